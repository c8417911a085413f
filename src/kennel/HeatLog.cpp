/*
 * Reads and writes the heat and mating archives through DogLogFile: scan for reading, append for a
 * new record, and replace for both a change and a deletion, each given the record bytes read
 * earlier. heatOf and matingOf turn a record into a Heat or Mating, and the recordOf overloads
 * turn one back into a record with the same fields. readLog collects one female's records together
 * with the empty slots and a count of unreadable ones, while readEvery gathers every female's
 * records into one hash without creating the file. checkHeat and checkMating vet typed dates
 * before anything is stored, and notices are parsed as HealthBooklet parses them.
 */
#include "kennel/HeatLog.h"

#include "core/DateText.h"
#include "kennel/HealthBooklet.h"
#include "kennel/StoredFields.h"
#include "storage/HeatRecord.h"
#include "storage/MatingRecord.h"
#include "storage/ShortText.h"

#include <QFileInfo>

#include <algorithm>

namespace HeatLog {

// The name function ignores its argument, so every female shares one file per archive.
const DogLogFile::Format heatsFormat { HeatRecord::layout, [](int) { return HeatRecord::fileName(); },
                                       maximumRecords };
const DogLogFile::Format matingsFormat { MatingRecord::layout, [](int) { return MatingRecord::fileName(); },
                                         maximumRecords };

namespace {

// Index i here matches Mating::dates[i]; matingOf and recordOf walk both arrays with the same
// index, so their order and length must stay in step.
constexpr MatingRecord::Field dateFields[] = { MatingRecord::Data1, MatingRecord::Data2, MatingRecord::Data3 };

// A field with no stored bytes reads as a null string without going through value().
QString text(const RecordView &record, int field)
{
    return record.storedBytes(field).isEmpty() ? QString() : record.value(field);
}

// A zero position (no heat, or an outside stud) is stored as an empty field, which
// wholeNumber(...).value_or(0) reads back as 0. For example, sire 12 is stored as "12" and sire 0
// as "".
QString positionText(qint64 position)
{
    return position > 0 ? QString::number(position) : QString();
}

// Both archives name the female first: blank there is an empty slot.
bool isEmptySlot(const RecordView &record)
{
    return record.storedBytes(0).isEmpty();
}

// A heat's record read; nothing when its start cannot be read.
std::optional<Heat> heatOf(const RecordView &record, qint64 dog, qint64 position)
{
    const QDate start = StoredFields::date(record, HeatRecord::Inizio);
    if (!start.isValid())
        return std::nullopt;
    // A notice that is missing or not a whole number falls back to defaultNoticeDays instead of
    // refusing the heat.
    const std::optional<qint64> notice = StoredFields::wholeNumber(record, HeatRecord::Preavviso);
    return Heat { dog,
                  start,
                  StoredFields::date(record, HeatRecord::Fine),
                  text(record, HeatRecord::Note),
                  notice ? int(*notice) : defaultNoticeDays,
                  position,
                  QByteArray(record.data(), HeatRecord::recordSize) };
}

// A mating's record read; nothing when its first date cannot be read.
std::optional<Mating> matingOf(const RecordView &record, qint64 dog, qint64 position)
{
    // All three dates are read before the check, so a mating is refused only for its first date,
    // which keeps the rule that dates[0] is always valid.
    Mating mating;
    for (int i = 0; i < int(mating.dates.size()); ++i)
        mating.dates[i] = StoredFields::date(record, dateFields[i]);
    if (!mating.dates[0].isValid())
        return std::nullopt;
    mating.dog = dog;
    mating.heat = StoredFields::wholeNumber(record, MatingRecord::Calore).value_or(0);
    mating.sire = StoredFields::wholeNumber(record, MatingRecord::Stallone).value_or(0);
    mating.sireName = text(record, MatingRecord::NomeStallone);
    mating.sireOwner = text(record, MatingRecord::ProprietarioStallone);
    // Only the exact single marker byte counts as not taken; an empty field or any other content
    // reads as taken.
    mating.notTaken = record.storedBytes(MatingRecord::Esito) == QByteArrayView(&MatingRecord::notTaken, 1);
    mating.note = text(record, MatingRecord::Note);
    mating.position = position;
    // These are the whole record's bytes, which replace() later compares with the file to detect a
    // change made elsewhere.
    mating.stored = QByteArray(record.data(), MatingRecord::recordSize);
    return mating;
}

Record recordOf(const Heat &heat)
{
    Record record(HeatRecord::layout());
    record.setValue(HeatRecord::Cane, QString::number(heat.dog));
    record.setValue(HeatRecord::Inizio, DateText::format(heat.start));
    record.setValue(HeatRecord::Fine, DateText::format(heat.end));
    record.setValue(HeatRecord::Note, heat.note);
    record.setValue(HeatRecord::Preavviso, QString::number(heat.noticeDays));
    return record;
}

Record recordOf(const Mating &mating)
{
    Record record(MatingRecord::layout());
    record.setValue(MatingRecord::Cane, QString::number(mating.dog));
    record.setValue(MatingRecord::Calore, positionText(mating.heat));
    for (int i = 0; i < int(mating.dates.size()); ++i)
        record.setValue(dateFields[i], DateText::format(mating.dates[i]));
    record.setValue(MatingRecord::Stallone, positionText(mating.sire));
    record.setValue(MatingRecord::NomeStallone, mating.sireName);
    record.setValue(MatingRecord::ProprietarioStallone, mating.sireOwner);
    // The single marker character written here is exactly what matingOf compares against.
    record.setValue(MatingRecord::Esito, mating.notTaken ? QString(QLatin1Char(MatingRecord::notTaken)) : QString());
    record.setValue(MatingRecord::Note, mating.note);
    return record;
}

template<typename Item, typename Key> void sortBy(QList<Item> &items, Key sortKey)
{
    // A stable sort keeps records with equal keys in file order, which is the order the header
    // promises for heats or matings of one day.
    std::stable_sort(items.begin(), items.end(),
                     [&sortKey](const Item &a, const Item &b) { return sortKey(a) < sortKey(b); });
}

// One female's records of an archive, read by readOf, sorted by sortKey.
template<typename Item, typename ReadOf, typename Key>
Log<Item> readLog(const QString &path, const DogLogFile::Format &format, qint64 dog, ReadOf readOf, Key sortKey)
{
    Log<Item> log;
    // The female is matched by her decimal text compared byte for byte, with no parsing; dog 12
    // matches only the bytes "12".
    const QByteArray dogText = QByteArray::number(dog);
    DogLogFile::scan(path, format, [&](const RecordView &record, qint64 position) {
        if (isEmptySlot(record)) {
            log.emptySlots.append(position);
            return;
        }
        if (record.storedBytes(0) != dogText)
            return;
        // fieldsFit is checked first, so readOf never sees a malformed record; such a record, or
        // one readOf refuses, counts as unreadable for this female.
        if (std::optional<Item> item = record.fieldsFit() ? readOf(record, dog, position) : std::nullopt)
            log.items.append(std::move(*item));
        else
            ++log.unreadable;
    });
    sortBy(log.items, sortKey);
    return log;
}

// Every female's records of an archive, each female's sorted by sortKey; a
// record that cannot be read is passed over. Creates nothing.
template<typename Item, typename ReadOf, typename Key>
void readEvery(const QString &path, const DogLogFile::Format &format, ReadOf readOf, Key sortKey,
               QHash<qint64, Female> &females, QList<Item> Female::*items)
{
    // Returning before the scan means a missing archive is never created here.
    if (!QFileInfo::exists(path))
        return;
    DogLogFile::scan(path, format, [&](const RecordView &record, qint64 position) {
        // A blank or non-numeric female field, as in an empty slot, is skipped silently, unlike
        // readLog, which counts it.
        const std::optional<qint64> dog = StoredFields::wholeNumber(record, 0);
        if (!dog || !record.fieldsFit())
            return;
        if (std::optional<Item> item = readOf(record, *dog, position))
            (females[*dog].*items).append(std::move(*item));
    });
    for (Female &female : females)
        sortBy(female.*items, sortKey);
}

const auto byStart = [](const Heat &heat) { return heat.start; };
const auto byFirstDate = [](const Mating &mating) { return mating.dates[0]; };

// box is the index of the offending box; what names the date in Italian, and example is shown as a
// correct form.
Problem dateProblem(int box, const char *what, const char *example)
{
    return { box, QString::fromUtf8("Attenzione: la data %1 non esiste. Indicarla nella forma gg/mm/aaaa (per "
                                    "esempio %2).")
                      .arg(QString::fromUtf8(what), QString::fromLatin1(example)) };
}

} // namespace

Log<Heat> readHeats(const QString &path, qint64 dog)
{
    return readLog<Heat>(path, heatsFormat, dog, heatOf, byStart);
}

Log<Mating> readMatings(const QString &path, qint64 dog)
{
    return readLog<Mating>(path, matingsFormat, dog, matingOf, byFirstDate);
}

QHash<qint64, Female> everyFemale(const QString &heatsPath, const QString &matingsPath)
{
    QHash<qint64, Female> females;
    // Both passes fill the same hash, so a female with matings but no heats still gets an entry,
    // with an empty heat list.
    readEvery(heatsPath, heatsFormat, heatOf, byStart, females, &Female::heats);
    readEvery(matingsPath, matingsFormat, matingOf, byFirstDate, females, &Female::matings);
    return females;
}

QList<Mating> matingsOfHeat(const QList<Mating> &matings, qint64 heatPosition)
{
    QList<Mating> ofHeat;
    std::copy_if(matings.cbegin(), matings.cend(), std::back_inserter(ofHeat),
                 [heatPosition](const Mating &mating) { return mating.heat == heatPosition; });
    return ofHeat;
}

NextHeat nextHeat(const QList<Heat> &heats)
{
    QList<QDate> starts;
    for (const Heat &heat : heats)
        starts.append(heat.start);
    // The average is computed again the same way as in HeatCycle, over sorted distinct starts,
    // only to report it. For example, starts on days 0, 180 and 365 span 365 days across 2
    // intervals: 182.5 rounds to 183, and averageDays is 0 with fewer than two distinct starts.
    NextHeat next { HeatCycle::expectedNextHeat(starts), 0 };
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    if (starts.size() > 1)
        next.averageDays = int(std::llround(double(starts.first().daysTo(starts.last())) / double(starts.size() - 1)));
    return next;
}

std::optional<qint64> daysSincePrevious(const QList<Heat> &heats, int index)
{
    // Index 0 and any index out of range give nothing; the result is only meaningful when heats
    // are sorted by start.
    if (index <= 0 || index >= heats.size())
        return std::nullopt;
    return heats[index - 1].start.daysTo(heats[index].start);
}

HeatCycle::Whelping whelpingOf(const Mating &mating)
{
    return HeatCycle::whelpingAfter(mating.dates[0]);
}

std::optional<int> parseNotice(QStringView text)
{
    // Delegating means heats and health entries accept exactly the same notices.
    return HealthBooklet::parseNotice(text);
}

std::optional<Problem> checkHeat(QStringView start, QStringView end, QStringView notice)
{
    const QDate first = DateText::parse(trimmedView(start));
    if (!first.isValid())
        return dateProblem(0, "d'inizio del calore", "05/03/2026");
    // An end that is blank after trimming skips both end checks; an end on the start day itself is
    // accepted, since only a strictly earlier end is refused.
    if (!trimmedView(end).isEmpty()) {
        const QDate last = DateText::parse(trimmedView(end));
        if (!last.isValid())
            return dateProblem(1, "di fine del calore", "26/03/2026");
        if (last < first) {
            return Problem { 1, QString::fromUtf8("Attenzione: la fine del calore (%1) precede il suo inizio (%2). "
                                                  "Indicare una fine dal %2 in poi, o lasciarla vuota.")
                                    .arg(DateText::format(last), DateText::format(first)) };
        }
    }
    // The notice is checked last, so a bad date is reported before a bad notice.
    if (!parseNotice(notice))
        return Problem { 2, HealthBooklet::noticeWarning() };
    return std::nullopt;
}

std::optional<Problem> checkMating(const std::array<QStringView, 3> &dates)
{
    static const char *const names[] = { "del primo accoppiamento", "del secondo accoppiamento",
                                         "del terzo accoppiamento" };
    const QDate first = DateText::parse(trimmedView(dates[0]));
    if (!first.isValid())
        return dateProblem(0, names[0], "05/03/2026");
    // Boxes 1 and 2 are checked in order and blank ones are skipped; the first problem found is
    // returned. For example, a blank second date and a third date before the first gives box 2.
    for (int box = 1; box < int(dates.size()); ++box) {
        if (trimmedView(dates[box]).isEmpty())
            continue;
        const QDate other = DateText::parse(trimmedView(dates[box]));
        if (!other.isValid())
            return dateProblem(box, names[box], "07/03/2026");
        if (other < first) {
            return Problem { box, QString::fromUtf8("Attenzione: la data %1 (%2) precede quella del primo (%3).")
                                      .arg(QString::fromUtf8(names[box]), DateText::format(other),
                                           DateText::format(first)) };
        }
    }
    return std::nullopt;
}

qint64 add(const QString &path, const Heat &heat)
{
    // isEmptySlot lets DogLogFile reuse a deleted entry's slot before growing the file.
    return DogLogFile::append(path, heatsFormat, recordOf(heat), isEmptySlot);
}

qint64 add(const QString &path, const Mating &mating)
{
    return DogLogFile::append(path, matingsFormat, recordOf(mating), isEmptySlot);
}

bool replace(const QString &path, const Heat &shown, const Heat &heat)
{
    // The slot is found by shown.position and guarded by shown.stored, so a Heat not read from the
    // archive cannot be written this way.
    return DogLogFile::replace(path, heatsFormat, shown.position, shown.stored, recordOf(heat));
}

bool replace(const QString &path, const Mating &shown, const Mating &mating)
{
    return DogLogFile::replace(path, matingsFormat, shown.position, shown.stored, recordOf(mating));
}

bool remove(const QString &path, const Heat &shown)
{
    // A deletion overwrites the slot with a blank record of the layout at the same position, so
    // the positions that matings keep for heats stay valid.
    return DogLogFile::replace(path, heatsFormat, shown.position, shown.stored, Record(HeatRecord::layout()));
}

bool remove(const QString &path, const Mating &shown)
{
    return DogLogFile::replace(path, matingsFormat, shown.position, shown.stored, Record(MatingRecord::layout()));
}

} // namespace HeatLog
