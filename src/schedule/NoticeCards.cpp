/*
 * Reads the dog cards the notices need and names each dog. read() narrows dogCardCells to their
 * dog fields and asks DogCards for those values only, giving no cards when the archive fails.
 * nameOf() takes the first value, which the static_assert ties to Nome, or else the card's number.
 */
#include "schedule/NoticeCards.h"

#include "kennel/DogCards.h"
#include "schedule/DogCardCells.h"
#include "storage/DogRecord.h"
#include "storage/ProgramFolder.h"
#include "storage/RecordFile.h"

#include <algorithm>
#include <iterator>

static_assert(
    dogCardCells[0].first == DogRecord::Nome, "a notice takes the name from the first of the card's values");

namespace NoticeCards {

QString unnamedDog(qint64 position)
{
    return QStringLiteral("cane n. %1").arg(position);
}

QHash<qint64, QStringList> read(const ProgramFolder &folder, const QList<qint64> &dogs)
{
    // Each cell's first member is the dog field it reads, and this array has one slot per cell.
    DogRecord::Field cardFields[std::size(dogCardCells)];
    std::transform(std::begin(dogCardCells), std::end(dogCardCells), cardFields,
        [](const auto &cell) { return cell.first; });
    try {
        return DogCards::values(folder.filePath(DogRecord::fileName), dogs, cardFields);
    } catch (const RecordFileError &) {
        return {};
    }
}

QString nameOf(const QStringList &card, qint64 dog)
{
    const QString name = card.isEmpty() ? QString() : card.at(0); // dogCardCells starts with the name
    // An empty name and a missing card end the same way: dog 7 with no name gives "cane n. 7".
    return name.isEmpty() ? unnamedDog(dog) : name;
}

} // namespace NoticeCards
