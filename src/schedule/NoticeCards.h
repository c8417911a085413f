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

} // namespace NoticeCards
