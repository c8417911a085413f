#include "schedule/DeadlineLists.h"

#include "core/DateText.h"
#include "core/ScheduleRules.h"
#include "export/ArchiveRows.h"
#include "schedule/DogCardCells.h"
#include "schedule/HealthNotices.h"
#include "storage/ProgramFolder.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "storage/ScheduleRecord.h"
#include "storage/Windows1252.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <optional>

namespace DeadlineLists {

namespace {

    using namespace ScheduleRecord;

    // The fields of a row, in the spreadsheet's order; the key follows them.
    constexpr Field rowFields[] = { Data, Ora, Proprietario, CodFisc, Recapito, Nome, DataNasc, Razza, Mantello,
        Microchip, Segni, Persona, Dettagli, Officina, Costo, Contatto, DaConfermare, Effettuata, Note };
    constexpr int cellCount = int(std::size(rowFields)) + 1;
    constexpr int keyColumn = cellCount - 1;

    // An entry's row: its fields as stored, then its chronological key.
    void appendCells(const RecordView &entry, QByteArray &bytes, std::vector<quint32> &ends)
    {
        for (const Field field : rowFields) {
            bytes += entry.storedBytes(field);
            ends.push_back(quint32(bytes.size()));
        }
        ScheduleRules::appendChronologicalKey(bytes, entry);
        ends.push_back(quint32(bytes.size()));
    }

    // Which entries a list takes, judged on their stored bytes, with what
    // they are compared against made once for the whole file.
    class Selection
    {
    public:
        Selection(Kind kind, QDate day)
            : m_kind(kind)
            , m_day(day)
            , m_month(day.month())
            , m_date(DateText::format(day).toLatin1())
            , m_year(m_date.sliced(6, 4))
        {
        }

        /// Nothing when the entry cannot be judged.
        std::optional<bool> takes(const RecordView &entry)
        {
            switch (m_kind) {
            case Kind::Imminent:
                return ScheduleRules::isImminentOn(entry, m_day);
            case Kind::Day:
                return entry.storedBytes(Data) == m_date;
            case Kind::Month:
                return entry.storedBytes(Anno) == m_year && monthOf(entry.storedBytes(Mese)) == m_month;
            }
            return false;
        }

    private:
        // A file spells its months a few ways only: each spelling is read
        // once, not at every entry.
        std::optional<int> monthOf(QByteArrayView stored)
        {
            const auto known = std::find_if(m_months.cbegin(), m_months.cend(),
                [stored](const auto &month) { return month.first == stored; });
            if (known != m_months.cend())
                return known->second;
            const std::optional<int> month = monthNumber(Windows1252::decode(stored));
            if (m_months.size() < maxSpellings)
                m_months.emplace_back(stored.toByteArray(), month);
            return month;
        }

        static constexpr size_t maxSpellings = 64;
        Kind m_kind;
        QDate m_day;
        int m_month; // of day
        QByteArray m_date;
        QByteArray m_year;
        std::vector<std::pair<QByteArray, std::optional<int>>> m_months;
    };

    // An entry the list takes: where it lies, what orders it and, for
    // merging the health rows, its day. A few bytes each, as a list may take
    // every entry of a large file.
    struct Listed
    {
        // Its year file, its key (see Scan::keyOf) and its number, so that
        // comparing two orders compares the three in turn.
        quint64 order;
        quint32 index; // in its year file
        qint32 day; // a Julian day, for the imminent list only

        static quint64 orderOf(int yearFile, quint32 key, quint32 number)
        {
            return quint64(yearFile) << 63 | quint64(key) << 32 | number;
        }
        int yearFile() const { return int(order >> 63); }
        quint32 key() const { return quint32(order >> 32) & 0x7FFF'FFFF; }
        quint32 number() const { return quint32(order); }
        bool hasOddKey() const { return key() & oddKey; }
        // Eight digits make a number below this.
        static constexpr quint32 oddKey = 0x4000'0000;
    };

    // The entries a list takes from its year files, with the keys that are
    // no eight digits.
    struct Scan
    {
        std::vector<Listed> listed;
        QStringList oddKeys;

        // What orders an entry in its list: its chronological key. A key of
        // eight digits, as every entry saved by the schedule has, is kept as
        // its number, which orders it as its text would; another (an entry
        // written by another program) is kept as text, and its place among
        // the odd keys is marked.
        quint32 keyOf(const RecordView &entry)
        {
            const QByteArrayView date = entry.storedBytes(Data);
            const QByteArrayView month = date.size() > 3
                ? date.sliced(3, std::min<qsizetype>(2, date.size() - 3))
                : QByteArrayView();
            quint32 number = 0;
            int digits = 0;
            bool eightDigits = true;
            for (const QByteArrayView part : { month, entry.storedBytes(Giorno), entry.storedBytes(OreApp),
                     entry.storedBytes(MinutiApp) }) {
                for (const char byte : part) {
                    eightDigits = eightDigits && byte >= '0' && byte <= '9' && digits < 8;
                    number = number * 10 + quint32(byte - '0');
                    ++digits;
                }
            }
            if (eightDigits && digits == 8)
                return number;
            QByteArray key;
            ScheduleRules::appendChronologicalKey(key, entry);
            oddKeys.append(Windows1252::decode(key));
            return Listed::oddKey | quint32(oddKeys.size() - 1);
        }

        QString keyText(quint32 key) const
        {
            return key & Listed::oddKey ? oddKeys.at(qsizetype(key & ~Listed::oddKey))
                                        : QStringLiteral("%1").arg(key, 8, 10, QLatin1Char('0'));
        }

        // After the rows of earlier year files (a later year sorts after an
        // earlier one whatever its keys, which have no year), then by key,
        // then in file order.
        void sort()
        {
            if (oddKeys.isEmpty()) {
                std::sort(listed.begin(), listed.end(),
                    [](const Listed &a, const Listed &b) { return a.order < b.order; });
                return;
            }
            std::sort(listed.begin(), listed.end(), [this](const Listed &a, const Listed &b) {
                if (a.yearFile() != b.yearFile() || (!a.hasOddKey() && !b.hasOddKey()))
                    return a.order < b.order;
                if (const int order = keyText(a.key()).compare(keyText(b.key())))
                    return order < 0;
                return a.number() < b.number();
            });
        }
    };

    // Every entry of the list's year files the list takes, sorted. A file
    // that cannot be read ends the reading silently: the entries read before
    // it are listed.
    Scan scan(const QStringList &yearFiles, Kind kind, QDate day)
    {
        Selection selection(kind, day);
        Scan scanned;
        try {
            for (int yearFile = 0; yearFile < yearFiles.size(); ++yearFile) {
                RecordFile file;
                file.openOrCreate(yearFiles[yearFile], recordSize);
                // Room a list of every entry would need, which costs nothing
                // until the entries fill it.
                scanned.listed.reserve(scanned.listed.size() + size_t(file.recordCount()));
                while (!file.atEnd()) {
                    const auto index = quint32(file.currentIndex());
                    const RecordView entry(layout(), file.readNextInPlace());
                    // An entry that cannot be judged (written by another
                    // program, or damaged) must not hide the deadlines stored
                    // after it.
                    if (!selection.takes(entry).value_or(false))
                        continue;
                    // An imminent entry's date is a day, or it could not be judged.
                    const auto dayNumber = kind == Kind::Imminent
                        ? qint32(DateText::julianDay(entry.storedBytes(Data)).value_or(0))
                        : 0;
                    const auto number = quint32(scanned.listed.size() + 1);
                    scanned.listed.push_back(
                        { Listed::orderOf(yearFile, scanned.keyOf(entry), number), index, dayNumber });
                }
                file.closeFile();
            }
        } catch (const RecordFileError &) {
            // Not reported: the list shows the entries read before the failure.
        }
        scanned.sort();
        return scanned;
    }

// The cells a health row fills, by the row's fields; the others stay empty.
void appendHealthRow(ExportRows &rows, const HealthNotices::Notice &notice, qint64 number)
{
    QList<std::pair<Field, QString>> filled = {
        { Data, DateText::format(notice.entry.due) },
        { Persona, notice.entry.veterinarian },
        { Dettagli, QStringLiteral("Libretto sanitario: ") + notice.line },
        { Note, notice.entry.note },
    };
    // The dog as its card is now, under the name the line gives it.
    for (qsizetype cell = 0; cell < qsizetype(std::size(dogCardCells)); ++cell) {
        const Field field = dogCardCells[cell].second;
        filled.append({ field, field == Nome ? notice.dogName : notice.card.value(cell) });
    }
    QString text;
    std::vector<quint32> ends(cellCount);
    for (int column = 0; column < cellCount; ++column) {
        for (const auto &[field, value] : filled) {
            if (column < keyColumn && rowFields[column] == field)
                text += value;
        }
        ends[size_t(column)] = quint32(text.size());
    }
    rows.append(text, ends, number);
}

// The booklets' entries the imminent list takes; none when the booklets'
// archive cannot be read, as a year file that cannot be read.
QList<HealthNotices::Notice> healthNotices(const ProgramFolder &folder, Kind kind, QDate day)
{
    if (kind != Kind::Imminent)
        return {};
    try {
        return HealthNotices::read(folder, day);
    } catch (const RecordFileError &) {
        return {};
    }
}

} // namespace

Rows read(const ProgramFolder &folder, Kind kind, QDate day)
{
    const QStringList yearFiles = kind == Kind::Imminent
        ? ScheduleRules::imminentYearFiles(folder, day)
        : QStringList { folder.filePath(fileNameForYear(day.year())) };
    const Scan scanned = scan(yearFiles, kind, day);
    const QList<HealthNotices::Notice> notices = healthNotices(folder, kind, day);

    // Both runs are in date order: merged, a health row goes before the
    // first schedule row of a later day.
    std::vector<ArchiveRows::Place> places;
    places.reserve(scanned.listed.size() + size_t(notices.size()));
    ExportRows given(cellCount);
    QHash<int, HealthPlace> health;
    auto scheduled = scanned.listed.cbegin();
    const auto placeScheduledUpTo = [&](qint64 lastDay) {
        for (; scheduled != scanned.listed.cend() && scheduled->day <= lastDay; ++scheduled)
            places.push_back({ scheduled->yearFile(), scheduled->index, scheduled->number() });
    };
    for (int i = 0; i < notices.size(); ++i) {
        const HealthNotices::Notice &notice = notices.at(i);
        placeScheduledUpTo(notice.entry.due.toJulianDay());
        const auto number = quint32(scanned.listed.size() + size_t(i) + 1);
        health.insert(int(places.size()), { notice.entry.dog, notice.entry.position });
        places.push_back({ ArchiveRows::Place::givenRow, quint32(given.rowCount()), number });
        appendHealthRow(given, notice, number);
    }
    placeScheduledUpTo(std::numeric_limits<qint64>::max());
    return { std::make_unique<ArchiveRows>(
                 yearFiles, layout(), cellCount, appendCells, std::move(places), std::move(given)),
        std::move(health) };
}

} // namespace DeadlineLists
