#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class ProgramFolder;

// The dogs' cards as the start-up notices name them: the values of
// dogCardCells of each dog a notice concerns, read only at the positions
// named, and the name a line gives each dog. Shared by the health booklets'
// notices and the breeding ones.
namespace NoticeCards {

/// The name a line gives a dog whose card has no name or lies beyond the
/// archive: the card's number, which the dog archive's window shows too.
QString unnamedDog(qint64 position);

/// The values of dogCardCells of each of dogs the archive holds. A dog
/// archive that cannot be read gives none: the notices matter more than the
/// names, and each dog goes by its number.
QHash<qint64, QStringList> read(const ProgramFolder &folder, const QList<qint64> &dogs);

/// The name of dog on its card (values of dogCardCells), or unnamedDog.
QString nameOf(const QStringList &card, qint64 dog);

/// The notices of the items due, in their order: each item with its dog's
/// name, its line (lineOf(item, name)) and its card's values, the cards read
/// once for all of them. Notice is built as { item, name, line, card }.
template<typename Notice, typename Item, typename DogOf, typename LineOf>
QList<Notice> noticesOf(const ProgramFolder &folder, const QList<Item> &due, DogOf dogOf, LineOf lineOf)
{
    if (due.isEmpty())
        return {};
    QList<qint64> dogs;
    dogs.reserve(due.size());
    for (const Item &item : due)
        dogs.append(dogOf(item));
    const QHash<qint64, QStringList> cards = read(folder, dogs);
    QList<Notice> notices;
    notices.reserve(due.size());
    for (const Item &item : due) {
        QStringList card = cards.value(dogOf(item));
        QString name = nameOf(card, dogOf(item));
        QString line = lineOf(item, name);
        notices.append({ item, std::move(name), std::move(line), std::move(card) });
    }
    return notices;
}

} // namespace NoticeCards
