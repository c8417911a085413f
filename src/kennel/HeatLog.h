#pragma once

#include "kennel/DogLogFile.h"
#include "kennel/HeatCycle.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>

// A female's heats and matings (the archives of storage/HeatRecord.h and
// storage/MatingRecord.h) as her window, the kennel view and the start-up
// check see them: her heats in date order and the next one expected, the
// matings of each heat and the whelping each lets expect, and every
// female's heats and whelpings near enough to be announced.
namespace HeatLog {

/// The days of notice a new heat is given before the next one expected.
inline constexpr int defaultNoticeDays = 7;

/// The days after the expected heat during which it is still announced
/// when no heat was recorded since.
inline constexpr int heatGraceDays = 15;

/// The days before the expected whelping from which it is announced.
inline constexpr int whelpingNoticeDays = 7;

/// The most records either archive may hold: a hundred heats or matings for
/// each of ten thousand females. A larger file is no archive anyone kept
/// and is refused unread.
inline constexpr qint64 maximumRecords = 1'000'000;

/// The archives: their records, their names (one for every female) and
/// their largest size.
extern const DogLogFile::Format heatsFormat;
extern const DogLogFile::Format matingsFormat;

struct Heat
{
    qint64 dog = 0; // the position of the female's card
    QDate start;
    QDate end; // invalid: not known yet
    QString note;
    int noticeDays = defaultNoticeDays;
    qint64 position = 0; // 1-based, in the archive
    // The record as read from the archive, which a change or a deletion
    // expects to find there still; empty for a heat not read from it.
    QByteArray stored {};
};

struct Mating
{
    qint64 dog = 0; // the position of the female's card
    qint64 heat = 0; // the position of her heat; 0: none
    std::array<QDate, 3> dates; // the first always valid, the others invalid when none
    qint64 sire = 0; // the position of the sire's card; 0: an outside stud
    QString sireName;
    QString sireOwner; // of an outside stud
    bool notTaken = false;
    QString note;
    qint64 position = 0; // 1-based, in the archive
    QByteArray stored {}; // as for a heat
};

/// One female's records of either archive, the empty slots a deletion left
/// (of any female) and how many of her records could not be read.
template<typename Item> struct Log
{
    QList<Item> items;
    QList<qint64> emptySlots;
    qint64 unreadable = 0;
};

/// The heats of one female, in order of start (heats of one day in file
/// order). Creates the archive empty when missing. Throws RecordFileError,
/// OversizedFileError for an archive of more than maximumRecords records,
/// as every function below that opens an archive.
Log<Heat> readHeats(const QString &path, qint64 dog);

/// The matings of one female, in order of first mating (then file order).
Log<Mating> readMatings(const QString &path, qint64 dog);

/// One female's heats and matings, in the orders readHeats and readMatings give.
struct Female
{
    QList<Heat> heats;
    QList<Mating> matings;
};

/// Every female's heats and matings, by the position of her card, in one
/// pass of each archive; a record that cannot be read is passed over.
/// Creates neither archive when missing.
QHash<qint64, Female> everyFemale(const QString &heatsPath, const QString &matingsPath);

/// The matings of matings (one female's) that belong to the heat at heatPosition.
QList<Mating> matingsOfHeat(const QList<Mating> &matings, qint64 heatPosition);

/// The next heat expected after heats (one female's, any order), and how it was found.
struct NextHeat
{
    QDate expected; // invalid without heats
    int averageDays = 0; // the average interval; 0 with a single heat (six months on)
};
NextHeat nextHeat(const QList<Heat> &heats);

/// The days from the heat before heat (in heats, one female's in order of
/// start) to it; nothing for her first.
std::optional<qint64> daysSincePrevious(const QList<Heat> &heats, int index);

/// The whelping the first mating lets expect.
HeatCycle::Whelping whelpingOf(const Mating &mating);

/// Why a heat or a mating cannot be stored: the Italian warning and the box
/// it concerns (its index in the order the check names them).
struct Problem
{
    int box;
    QString message;
};

/// The notice typed: a whole number of days from 0 to 365, trimmed.
std::optional<int> parseNotice(QStringView text);

/// Checks a heat before it is stored, in this order (boxes 0 to 2): the
/// start exists as "dd/mm/yyyy"; the end, when given, exists and is not
/// before the start; the notice is a whole number of days parseNotice accepts.
std::optional<Problem> checkHeat(QStringView start, QStringView end, QStringView notice);

/// Checks a mating's dates before it is stored (boxes 0 to 2): the first is
/// required, every one given exists and none precedes the first.
std::optional<Problem> checkMating(const std::array<QStringView, 3> &dates);

// Each function below opens and closes its archive.

/// Stores a new heat or mating in the first empty slot, else at the end.
/// Returns its position.
qint64 add(const QString &path, const Heat &heat);
qint64 add(const QString &path, const Mating &mating);

/// Writes the new over shown, one read. False, and nothing written, when
/// shown's record no longer holds what was read: another copy of the
/// program changed or deleted it, and its slot may hold another.
bool replace(const QString &path, const Heat &shown, const Heat &heat);
bool replace(const QString &path, const Mating &shown, const Mating &mating);

/// Deletes shown, one read, by emptying its record: no record moves. False,
/// and nothing written, as for replace().
bool remove(const QString &path, const Heat &shown);
bool remove(const QString &path, const Mating &shown);

/// A heat or a whelping the start-up check announces.
struct Announcement
{
    enum Kind { Heat, Whelping } kind;
    qint64 dog;
    QDate date; // the heat or whelping expected
    bool operator==(const Announcement &) const = default;
};

/// Every female's expected heat and expected whelping to announce on today,
/// in order of date (then female, heats first). A heat: from its notice
/// (her latest heat's) before the day expected to heatGraceDays after it,
/// unless a heat of hers starts from the notice's first day on. A whelping:
/// from whelpingNoticeDays before the day expected to the last day of the
/// window, unless the mating is marked not taken. Reads each archive once,
/// without creating either when missing.
QList<Announcement> toAnnounce(const QString &heatsPath, const QString &matingsPath, QDate today);

/// "Calore atteso — Luna, 14/03/2026" or "Parto atteso — Luna, 14/03/2026".
QString announcement(const Announcement &announced, const QString &dogName);

} // namespace HeatLog
