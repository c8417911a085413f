#include "kennel/HealthBooklet.h"

#include "core/DateText.h"
#include "kennel/StoredFields.h"
#include "storage/HealthRecord.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/ShortText.h"

#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace HealthBooklet {

const DogLogFile::Format format { HealthRecord::layout, [](int) { return HealthRecord::fileName(); },
                                  maximumRecords };

namespace {

using HealthRecord::Field;

using StoredFields::wholeNumber;

// The field's stored bytes (see RecordView::storedBytes) where the layout
// puts it, its place known when compiled: the whole-archive scan reads
// several fields of every record.
QByteArrayView storedAt(const char *record, Field field)
{
    return shortTextBytes(record + HealthRecord::fields[field].offset, HealthRecord::fields[field].capacity);
}

// The bytes of one field folded into hash, eight at a time, with its length
// first, so that no field's text runs on into the next one's.
template<typename Fold> quint64 hashed(quint64 hash, QByteArrayView bytes, Fold fold)
{
    const auto mix = [&hash](quint64 word) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
        hash ^= hash >> 32;
    };
    mix(quint64(bytes.size()));
    for (qsizetype at = 0; at < bytes.size(); at += 8) {
        quint64 word = 0;
        if (bytes.size() - at >= 8)
            std::memcpy(&word, bytes.data() + at, 8);
        else
            std::memcpy(&word, bytes.data() + at, size_t(bytes.size() - at));
        mix(fold(word));
    }
    return hash;
}

// Eight bytes of Windows-1252 with their letters in lower case: the ASCII
// ones all at once, a word with any other byte one byte at a time.
quint64 lowerCase(quint64 word)
{
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highBits = 0x80 * ones;
    if (!(word & highBits)) {
        // Each byte below 0x80 plus these stays below 0x100: its high bit
        // tells whether it is from 'A', and whether it is beyond 'Z'.
        const quint64 fromA = word + (0x80 - 'A') * ones;
        const quint64 beyondZ = word + (0x80 - 'Z' - 1) * ones;
        return word | ((fromA & ~beyondZ & highBits) >> 2);
    }
    quint64 lower = 0;
    for (int i = 0; i < 8; ++i) {
        const auto byte = static_cast<unsigned char>(word >> (8 * i));
        const bool upper = (byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7);
        lower |= quint64(upper ? byte + 0x20 : byte) << (8 * i);
    }
    return lower;
}

// The series of a record: its kind and its vaccine or product with the
// letters of Windows-1252 folded to lower case, hashed, so that a scan of the
// whole archive compares two numbers, not two texts.
quint64 seriesOf(const char *record)
{
    const quint64 kind = hashed(14695981039346656037ULL, storedAt(record, HealthRecord::Tipo),
                                [](quint64 word) { return word; });
    return hashed(kind, storedAt(record, HealthRecord::Cosa), lowerCase);
}

// The series of the records met lately, by the bytes of the record that
// hold their kind and their vaccine or product, as stored: an archive names
// few of them over and over, so that the scan mostly finds a record's series
// here, for a comparison of eight words, rather than working it out again.
// The bytes are compared whole, those beyond either text too: two records
// whose bytes differ there only are told apart and miss, never mistaken.
// Each series is given a small number, in the order first met, so that a
// dog's series can be kept in a few bytes and compared as one number.
class KnownSeries
{
public:
    /// The number of the record's series.
    quint32 numberOf(const char *record)
    {
        const Stored stored = storedOf(record);
        Known &known = m_known[indexOf(stored)];
        quint64 differ = 0;
        for (size_t i = 0; i < stored.size(); ++i)
            differ |= stored[i] ^ known.stored[i];
        if (differ != 0 || !known.number) {
            known.stored = stored;
            known.number = numberOfSeries(seriesOf(record));
        }
        return *known.number;
    }

private:
    static constexpr int first = HealthRecord::fields[HealthRecord::Tipo].offset;
    static constexpr int end = HealthRecord::fields[HealthRecord::Cosa].offset + 1
        + HealthRecord::fields[HealthRecord::Cosa].capacity;
    static constexpr int words = (end - first + 7) / 8;
    static_assert(first + 8 * words <= HealthRecord::recordSize);
    using Stored = std::array<quint64, words>;

    static Stored storedOf(const char *record)
    {
        Stored stored;
        for (int i = 0; i < words; ++i)
            stored[i] = qFromLittleEndian<quint64>(record + first + 8 * i);
        // The last word's bytes beyond the vaccine's field belong to the next one.
        stored[words - 1] &= ~quint64(0) >> (8 * (8 * words - (end - first)));
        return stored;
    }

    static size_t indexOf(const Stored &stored)
    {
        return size_t(((stored[0] ^ stored[2] ^ stored[3]) * 0x9E3779B97F4A7C15ULL) >> 56);
    }

    quint32 numberOfSeries(quint64 series)
    {
        return m_numbers.try_emplace(series, quint32(m_numbers.size())).first->second;
    }

    struct Known
    {
        Stored stored {};
        std::optional<quint32> number;
    };
    std::array<Known, 256> m_known {};
    std::unordered_map<quint64, quint32> m_numbers; // by the series' hash
};

QString text(const RecordView &record, Field field)
{
    return record.storedBytes(field).isEmpty() ? QString() : record.value(field);
}

// The entry a record holds; nothing when its date or kind cannot be read.
std::optional<Entry> entryOf(const RecordView &record, qint64 dog, qint64 position)
{
    const QDate date = StoredFields::date(record, HealthRecord::Data);
    const std::optional<HealthDue::Kind> kind = kindNamed(text(record, HealthRecord::Tipo));
    if (!date.isValid() || !kind)
        return std::nullopt;
    const std::optional<qint64> notice = wholeNumber(record.storedBytes(HealthRecord::Preavviso));
    return Entry { dog,
                   date,
                   *kind,
                   text(record, HealthRecord::Cosa),
                   text(record, HealthRecord::Lotto),
                   text(record, HealthRecord::Veterinario),
                   text(record, HealthRecord::Esito),
                   text(record, HealthRecord::Note),
                   StoredFields::date(record, HealthRecord::Scadenza),
                   notice ? int(*notice) : HealthDue::defaultNoticeDays,
                   position,
                   QByteArray(record.data(), HealthRecord::recordSize),
                   seriesOf(record.data()) };
}

} // namespace

bool isEmptySlot(const RecordView &record)
{
    return record.storedBytes(HealthRecord::Cane).isEmpty();
}

Record recordOf(const Entry &entry)
{
    Record record(HealthRecord::layout());
    record.setValue(HealthRecord::Cane, QString::number(entry.dog));
    record.setValue(HealthRecord::Data, DateText::format(entry.date));
    record.setValue(HealthRecord::Tipo, HealthDue::kindNames().at(int(entry.kind)));
    record.setValue(HealthRecord::Cosa, entry.what);
    record.setValue(HealthRecord::Lotto, entry.batch);
    record.setValue(HealthRecord::Veterinario, entry.veterinarian);
    record.setValue(HealthRecord::Esito, entry.result);
    record.setValue(HealthRecord::Note, entry.note);
    record.setValue(HealthRecord::Scadenza, DateText::format(entry.due));
    record.setValue(HealthRecord::Preavviso, QString::number(entry.noticeDays));
    return record;
}

namespace {

// A date "dd/mm/yyyy" as a number in the order of the days: its year, month
// and day from its ten bytes, whether or not they are digits, so that the
// scan can tell a record is no later than one met before checking its date.
qint32 dayOrder(QByteArrayView date)
{
    Q_ASSERT(date.size() == 10);
    const auto digit = [&date](int i) { return qint32(static_cast<unsigned char>(date[i])) - '0'; };
    const qint32 year = digit(6) * 1000 + digit(7) * 100 + digit(8) * 10 + digit(9);
    return (year * 16 + digit(3) * 10 + digit(4)) * 32 + digit(0) * 10 + digit(1);
}

// Whether later comes after earlier in the booklet: by date, then in file order.
template<typename Day> bool isLater(Day laterDate, qint64 laterPosition, Day earlierDate, qint64 earlierPosition)
{
    return laterDate > earlierDate || (laterDate == earlierDate && laterPosition > earlierPosition);
}

// The latest entry of one dog's series met so far by the whole-archive scan:
// only it can be due, every earlier one being repeated.
struct LatestOfSeries
{
    qint32 day = 0; // the entry's date, as dayOrder() gives it
    quint32 position = 0; // 0: none met yet
};

// The latest entry of every dog's series, for the whole-archive scan, which
// looks one up for every record: each dog's series in a short list, found
// from the dog's card position, so that the lists of dogs met in their
// order lie in the order the cache reads ahead. A series is known by its
// place, which stays while the scan goes on.
class LatestOfEachSeries
{
public:
    /// The place of the dog's series (see KnownSeries); its position is 0
    /// when not met yet.
    quint32 placeOf(qint64 dog, quint32 series)
    {
        quint32 &first = firstOf(dog);
        for (quint32 at = first; at != none; at = m_series[at].next) {
            if (m_series[at].series == series)
                return at;
        }
        m_series.push_back({ series, first, {} });
        first = quint32(m_series.size() - 1);
        return first;
    }

    LatestOfSeries &at(quint32 place) { return m_series[place].latest; }

private:
    static constexpr quint32 none = ~quint32(0);
    // Card positions up to here are looked up straight away: the dog
    // archive's cards are counted from 1, and a number beyond (a damaged
    // record) is rare enough for a hash.
    static constexpr qint64 directDogs = 1 << 20;

    struct DogSeries
    {
        quint32 series;
        quint32 next; // the dog's next series, or none
        LatestOfSeries latest;
    };
    static_assert(sizeof(DogSeries) == 16);

    quint32 &firstOf(qint64 dog)
    {
        if (dog >= directDogs)
            return m_firstOfFarDog.try_emplace(dog, none).first->second;
        if (size_t(dog) >= m_firstOfDog.size())
            m_firstOfDog.resize(std::max(size_t(dog) + 1, 2 * m_firstOfDog.size()), none);
        return m_firstOfDog[size_t(dog)];
    }

    std::vector<quint32> m_firstOfDog; // by the dog's card position
    std::unordered_map<qint64, quint32> m_firstOfFarDog;
    std::vector<DogSeries> m_series;
};

// Copies of the records the scan found due when it met them, each the
// latest of its series then: read from here, rather than from the file again,
// for those still the latest at the end of the scan.
class DueRecords
{
public:
    void keep(quint32 place, qint64 position, const char *record)
    {
        m_kept.push_back({ place, position, m_bytes.size() });
        m_bytes.append(record, HealthRecord::recordSize);
    }

    /// Calls visit(place, position, record) for every record kept.
    template<typename Visit> void forEach(Visit visit) const
    {
        for (const Kept &kept : m_kept)
            visit(kept.place, kept.position,
                  RecordView(HealthRecord::layout(), m_bytes.constData() + kept.offset));
    }

private:
    struct Kept
    {
        quint32 place;
        qint64 position;
        qsizetype offset;
    };
    std::vector<Kept> m_kept;
    QByteArray m_bytes;
};

// The dog a record names.
std::optional<qint64> dogOf(const char *record)
{
    return StoredFields::wholeNumberAt(record + HealthRecord::fields[HealthRecord::Cane].offset,
                                       HealthRecord::fields[HealthRecord::Cane].capacity);
}

// The whole-archive scan of every dog's due entries: judges the records a
// block at a time, keeps the latest entry of each dog's series and a copy of
// each one due when met (whether its due date isDue accepts, given its notice).
template<typename IsDue> class DueScan
{
public:
    explicit DueScan(IsDue isDue)
        : m_isDue(isDue)
    {
    }

    /// Judges records (whole ones, one after the other), the first at
    /// firstPosition (1-based), the last first: see dueEntries.
    void judge(QByteArrayView records, qint64 firstPosition)
    {
        for (qsizetype at = records.size() - HealthRecord::recordSize; at >= 0; at -= HealthRecord::recordSize)
            judgeRecord(records.data() + at, firstPosition + at / HealthRecord::recordSize);
    }

    /// The entries due, of any dog and not repeated, once every record is
    /// judged: those found due when met that are their series' latest still,
    /// by due date, then dog, then place in the archive. The records are put
    /// in order before their entries are made, which are costly to move.
    QList<Entry> entries()
    {
        struct Due
        {
            qint64 dueDay;
            qint64 dog;
            qint64 position;
            RecordView record;
        };
        std::vector<Due> due;
        m_dueRecords.forEach([&](quint32 place, qint64 position, const RecordView &record) {
            if (m_latest.at(place).position != position)
                return;
            // Kept only when due, so its due date is a day.
            due.push_back({ *DateText::julianDay(record.storedBytes(HealthRecord::Scadenza)),
                            *wholeNumber(record.storedBytes(HealthRecord::Cane)), position, record });
        });
        std::sort(due.begin(), due.end(), [](const Due &a, const Due &b) {
            return std::tie(a.dueDay, a.dog, a.position) < std::tie(b.dueDay, b.dog, b.position);
        });
        QList<Entry> entries;
        entries.reserve(qsizetype(due.size()));
        for (const Due &kept : due) {
            if (std::optional<Entry> entry = kept.record.fieldsFit() ? entryOf(kept.record, kept.dog, kept.position)
                                                                   : std::nullopt)
                entries.append(std::move(*entry));
        }
        return entries;
    }

private:
    // The record, kept when it is the latest of its series so far (and
    // copied when it is due). A record that names no dog is passed over
    // here, one whose date is not a day only once it would be kept: most
    // records are older entries of a series met already, and the order of
    // the digits is enough to pass them over.
    void judgeRecord(const char *record, qint64 position)
    {
        const std::optional<qint64> dog = dogOf(record);
        const QByteArrayView date = storedAt(record, HealthRecord::Data);
        if (!dog || date.size() != 10)
            return;
        const quint32 place = m_latest.placeOf(*dog, m_knownSeries.numberOf(record));
        LatestOfSeries &series = m_latest.at(place);
        const qint32 day = dayOrder(date);
        const bool latest = series.position == 0 || isLater(day, position, series.day, series.position);
        // Without a date a record is no entry and repeats none.
        if (latest && DateText::julianDay(date)) {
            series = { day, quint32(position) };
            if (isDueRecord(record))
                m_dueRecords.keep(place, position, record);
        }
    }

    bool isDueRecord(const char *record) const
    {
        const std::optional<qint64> dueDay = DateText::julianDay(storedAt(record, HealthRecord::Scadenza));
        const std::optional<qint64> notice = wholeNumber(storedAt(record, HealthRecord::Preavviso));
        return dueDay
            && m_isDue(QDate::fromJulianDay(*dueDay), notice ? int(*notice) : HealthDue::defaultNoticeDays);
    }

    IsDue m_isDue;
    KnownSeries m_knownSeries;
    LatestOfEachSeries m_latest;
    DueRecords m_dueRecords;
};

// Every entry of any dog, not repeated, whose due date isDue accepts (given
// its notice). The archive is read once, each record judged where it lies and
// only a few numbers kept of it: the latest date of each dog's series and
// whether that entry is due, and a copy of each record due.
//
// It is read from its end back to its start, a block at a time: a keeper adds
// the entries as they are given, so the first entry met of a series is nearly
// always its latest, and the earlier ones met after it are passed over at
// once. Only the few entries found due when met are copied (each series' most
// recent); read front to back, nearly every entry would be the latest so far,
// and most of them overdue, until a booster came to repeat it.
template<typename IsDue> QList<Entry> dueEntries(const QString &path, IsDue isDue)
{
    if (!QFileInfo::exists(path))
        return {};
    RecordFile file;
    file.openOrCreate(path, HealthRecord::recordSize);
    file.refuseBeyond(maximumRecords);
    DueScan<IsDue> scan(isDue);
    for (qint64 end = file.recordCount(), first = 0; end > 0; end = first) {
        first = std::max<qint64>(0, end - file.recordsReadAtOnce());
        file.seekRecord(first);
        for (qint64 index = first; index < end; index = file.currentIndex())
            scan.judge(file.readManyInPlace(end - index), index + 1);
    }
    file.closeFile();
    return scan.entries();
}

} // namespace

std::optional<HealthDue::Kind> kindNamed(QStringView text)
{
    // Built once: the scans ask for the kind of every entry they read.
    static const QStringList names = HealthDue::kindNames();
    const qsizetype index = names.indexOf(text);
    if (index < 0)
        return std::nullopt;
    return HealthDue::Kind(index);
}

Booklet read(const QString &path, qint64 dog)
{
    Booklet booklet;
    const QByteArray dogText = QByteArray::number(dog);
    DogLogFile::scan(path, format, [&](const RecordView &record, qint64 position) {
        if (isEmptySlot(record)) {
            booklet.emptySlots.append(position);
            return;
        }
        if (record.storedBytes(HealthRecord::Cane) != dogText)
            return;
        if (std::optional<Entry> entry = record.fieldsFit() ? entryOf(record, dog, position) : std::nullopt)
            booklet.entries.append(std::move(*entry));
        else
            ++booklet.unreadable;
    });
    std::stable_sort(booklet.entries.begin(), booklet.entries.end(),
                     [](const Entry &a, const Entry &b) { return a.date < b.date; });
    return booklet;
}

bool isRepeated(const Entry &entry, const QList<Entry> &booklet)
{
    return std::any_of(booklet.cbegin(), booklet.cend(), [&entry](const Entry &other) {
        return other.dog == entry.dog && other.series == entry.series
            && isLater(other.date, other.position, entry.date, entry.position);
    });
}

HealthDue::State state(const Entry &entry, const QList<Entry> &booklet, QDate today)
{
    if (isRepeated(entry, booklet))
        return HealthDue::State::None;
    return HealthDue::state(entry.due, today, entry.noticeDays);
}

std::optional<int> parseNotice(QStringView text)
{
    const std::optional<qint64> days = wholeNumber(trimmedView(text).toLatin1());
    if (!days || *days > 365)
        return std::nullopt;
    return int(*days);
}

QString noticeWarning()
{
    return QString::fromUtf8("Attenzione: il preavviso va indicato in giorni, con un numero intero da 0 a 365.");
}

std::optional<Problem> check(QStringView date, QStringView due, QStringView notice)
{
    const QDate day = DateText::parse(trimmedView(date));
    if (!day.isValid()) {
        return Problem { Problem::Date,
                         QString::fromUtf8("Attenzione: la data indicata non esiste. Indicare la data del "
                                           "trattamento nella forma gg/mm/aaaa (per esempio 05/03/2024).") };
    }
    if (!trimmedView(due).isEmpty()) {
        const QDate dueDay = DateText::parse(trimmedView(due));
        if (!dueDay.isValid()) {
            return Problem { Problem::Due,
                             QString::fromUtf8("Attenzione: la data della prossima scadenza non esiste. Indicarla "
                                               "nella forma gg/mm/aaaa (per esempio 05/03/2025), o lasciarla vuota "
                                               "se il trattamento non va ripetuto.") };
        }
        if (dueDay < day) {
            return Problem { Problem::Due,
                             QString::fromUtf8("Attenzione: la prossima scadenza (%1) precede la data del "
                                               "trattamento (%2). Indicare una scadenza dal %2 in poi.")
                                 .arg(DateText::format(dueDay), DateText::format(day)) };
        }
    }
    if (!parseNotice(notice)) {
        return Problem { Problem::Notice, noticeWarning() };
    }
    return std::nullopt;
}

Entry booster(const Entry &given, QDate today, QDate birth)
{
    Entry next;
    next.dog = given.dog;
    next.date = today;
    next.kind = given.kind;
    next.what = given.what;
    next.veterinarian = given.veterinarian;
    next.noticeDays = given.noticeDays;
    next.due = HealthDue::dueAfter(today, HealthDue::defaultInterval(given.kind, today, birth));
    return next;
}

qint64 add(const QString &path, const Entry &entry)
{
    return DogLogFile::append(path, format, recordOf(entry), isEmptySlot);
}

bool replace(const QString &path, const Entry &shown, const Entry &entry)
{
    return DogLogFile::replace(path, format, shown.position, shown.stored, recordOf(entry));
}

bool remove(const QString &path, const Entry &shown)
{
    return DogLogFile::replace(path, format, shown.position, shown.stored, Record(HealthRecord::layout()));
}

QList<Entry> toAnnounce(const QString &path, QDate today)
{
    return dueEntries(path, [today](QDate due, int noticeDays) { return today.daysTo(due) <= noticeDays; });
}

QList<Entry> dueBetween(const QString &path, QDate first, QDate last)
{
    return dueEntries(path, [first, last](QDate due, int) { return due >= first && due <= last; });
}

QString announcement(const Entry &entry, const QString &dogName)
{
    QString what = entry.kind == HealthDue::Kind::Vaccinazione
        ? QStringLiteral("Richiamo ") + (entry.what.isEmpty() ? QStringLiteral("vaccinazione") : entry.what)
        : HealthDue::kindNames().at(int(entry.kind)) + (entry.what.isEmpty() ? QString() : u' ' + entry.what);
    return QString::fromUtf8("%1 — %2, %3").arg(what, dogName, DateText::format(entry.due));
}

} // namespace HealthBooklet
