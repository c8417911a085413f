#pragma once

#include "kennel/DogLogFile.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The litters of the females and their puppies (the archives of
// storage/LitterRecord.h and storage/PuppyRecord.h) as the litter's window,
// its registration and the kennel view see them. A change or a deletion is
// written only over the record as it was read: another copy of the program
// may have changed it since, and then nothing is written.
namespace Litters {

struct Litter
{
    qint64 dam = 0;                 // the position of the dam's card
    qint64 mating = 0;              // its position among the matings; 0: none
    QDate born;
    std::optional<qint64> sireCard; // nothing: an outside stud, named only
    QString sireName;
    QString note;
    qint64 position = 0;            // 1-based, in the archive
    // The record as read, which a change or a deletion expects to find there
    // still; empty for a litter not read from the archive.
    QByteArray stored {};
};

struct Puppy
{
    qint64 litter = 0;              // the position of its litter
    QString name;
    QString sex;                    // "M" or "F"
    QString colour;
    QString markings;
    std::optional<int> birthGrams;  // nothing: not weighed
    QString note;
    qint64 card = 0;                // the position of its dog card; 0: not registered
    QString owner;                  // whom it was sold to; empty: not sold
    qint64 position = 0;            // 1-based, in the archive
    QByteArray stored {};           // as for Litter
};

/// The most records either archive may hold; a larger file is no archive
/// anyone kept and is refused unread.
inline constexpr qint64 maximumRecords = 1'000'000;

/// The archives: their records, their names and their largest size.
extern const DogLogFile::Format litterFormat;
extern const DogLogFile::Format puppyFormat;

// Each function below opens the archive it names, creating it empty when
// missing, and closes it; it throws RecordFileError, OversizedFileError for
// an archive beyond maximumRecords.

/// The dam's litters, in order of birth. A record that cannot be read as a
/// litter (a damaged or foreign file) is passed over.
QList<Litter> littersOf(const QString &path, qint64 dam);
/// The litter at position; nothing for an empty slot or a position beyond the archive.
std::optional<Litter> litterAt(const QString &path, qint64 position);
/// Stores a new litter in the first empty slot, else at the end. Returns its position.
qint64 add(const QString &path, const Litter &litter);
/// Writes litter over shown, a litter read. False, and nothing written, when
/// shown's record no longer holds what was read.
bool replace(const QString &path, const Litter &shown, const Litter &litter);
/// Deletes shown by emptying its record; false as for replace().
bool remove(const QString &path, const Litter &shown);

/// The puppies of the litter at litter, in file order.
QList<Puppy> puppiesOf(const QString &path, qint64 litter);
qint64 add(const QString &path, const Puppy &puppy);
bool replace(const QString &path, const Puppy &shown, const Puppy &puppy);
bool remove(const QString &path, const Puppy &shown);

/// The record of a puppy as the archive stores it.
Record recordOf(const Puppy &puppy);

/// Why a litter or a puppy cannot be stored: the Italian warning and its box.
struct Problem
{
    enum Box { Born, Name, Sex, Weight } box;
    QString message;
};

/// The date of birth exists as "dd/mm/yyyy".
std::optional<Problem> checkBorn(QStringView born);

/// A puppy typed: a name, the sex "M" or "F" (either case), a weight at
/// birth that WeightLog::parseGrams accepts or none; in that order.
std::optional<Problem> checkPuppy(QStringView name, QStringView sex, QStringView birthWeight);

/// The date of birth of every litter that names its mating, by the mating's
/// position, over the whole archive; reads without creating it.
QHash<qint64, QDate> birthsByMating(const QString &littersPath);

/// The litters born in a year over the whole archive, as the kennel view shows them.
struct Summary
{
    int litters = 0;
    int puppies = 0;
    int males = 0;
    int females = 0;
    /// Puppies per litter; 0 without litters.
    double averageSize() const { return litters == 0 ? 0.0 : double(puppies) / litters; }
    bool operator==(const Summary &) const = default;
};

/// Reads both archives without creating them (none: nothing born).
Summary summaryOf(const QString &littersPath, const QString &puppiesPath, int year);

} // namespace Litters
