// The start-up check over every female's heats and matings: each archive
// read once, front to back, and of each record only the few bytes it needs
// (the female, a date, the notice, the result), so that the check costs
// little more than reading the archives.

#include "kennel/HeatLog.h"

#include "core/DateText.h"
#include "kennel/StoredFields.h"
#include "storage/HeatRecord.h"
#include "storage/MatingRecord.h"
#include "storage/RecordFile.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <climits>
#include <tuple>
#include <vector>

namespace HeatLog {

namespace {

// The largest position of a card the scan keeps a female at: a million
// cards of the dog archive would fill ten gigabytes, so a record naming one
// beyond is damaged, and passed over rather than given a slot.
constexpr qint64 largestDogPosition = 1'000'000;

// What the check needs of one female's heats: her different start days
// (Julian days; most females have few, the rest go to a list of their own)
// and the notice of her latest heat.
struct FemaleHeats
{
    static constexpr int inlineStarts = 6;
    std::array<int, inlineStarts> starts {};
    int count = 0;
    int spill = -1; // the starts beyond the inline ones, in spilled
    int latest = INT_MIN;
    int notice = defaultNoticeDays;
    qint64 dog = 0;
};

class Females
{
public:
    void add(qint64 dog, int start, int notice)
    {
        FemaleHeats &female = of(dog);
        if (start >= female.latest) {
            // Of two heats on one day the one stored later gives the notice.
            female.latest = start;
            female.notice = notice;
        }
        if (!has(female, start))
            keep(female, start);
    }

    // Calls visit(female, her earliest start) for every female met.
    template<typename Visit> void forEach(Visit visit) const
    {
        for (const FemaleHeats &female : m_females) {
            const int shown = std::min(female.count, FemaleHeats::inlineStarts);
            int earliest = *std::min_element(female.starts.begin(), female.starts.begin() + shown);
            if (female.spill >= 0) {
                const std::vector<int> &more = m_spilled[size_t(female.spill)];
                earliest = std::min(earliest, *std::min_element(more.begin(), more.end()));
            }
            visit(female, earliest);
        }
    }

private:
    FemaleHeats &of(qint64 dog)
    {
        if (size_t(dog) >= m_slotOf.size())
            m_slotOf.resize(std::max(size_t(dog) + 1, m_slotOf.size() * 2), -1);
        int &slot = m_slotOf[size_t(dog)];
        if (slot < 0) {
            slot = int(m_females.size());
            m_females.push_back({});
            m_females.back().dog = dog;
        }
        return m_females[size_t(slot)];
    }

    bool has(const FemaleHeats &female, int start) const
    {
        const int shown = std::min(female.count, FemaleHeats::inlineStarts);
        if (std::find(female.starts.begin(), female.starts.begin() + shown, start) != female.starts.begin() + shown)
            return true;
        if (female.spill < 0)
            return false;
        const std::vector<int> &more = m_spilled[size_t(female.spill)];
        return std::find(more.begin(), more.end(), start) != more.end();
    }

    void keep(FemaleHeats &female, int start)
    {
        if (female.count < FemaleHeats::inlineStarts) {
            female.starts[size_t(female.count)] = start;
        } else {
            if (female.spill < 0) {
                female.spill = int(m_spilled.size());
                m_spilled.emplace_back();
            }
            m_spilled[size_t(female.spill)].push_back(start);
        }
        ++female.count;
    }

    std::vector<int> m_slotOf; // by the female's position: her slot, or -1
    std::vector<FemaleHeats> m_females;
    std::vector<std::vector<int>> m_spilled;
};

// Calls visit(record, female) for every record of the archive at path whose
// female is readable, when the archive exists: a block of records at a time,
// so that a scan makes few system calls.
template<typename Visit> void scanArchive(const QString &path, const RecordLayout &layout, Visit visit)
{
    if (!QFileInfo::exists(path))
        return;
    RecordFile file;
    file.openOrCreate(path, layout.recordSize());
    file.refuseBeyond(maximumRecords);
    while (!file.atEnd()) {
        const QByteArrayView records = file.readManyInPlace(file.recordCount() - file.currentIndex());
        for (qsizetype at = 0; at < records.size(); at += layout.recordSize()) {
            const RecordView record(layout, records.data() + at);
            const std::optional<qint64> dog = StoredFields::wholeNumber(record, 0);
            if (dog && *dog >= 1 && *dog <= largestDogPosition)
                visit(record, *dog);
        }
    }
    file.closeFile();
}

// The Julian day of a date field, nothing when it is no day.
std::optional<qint64> julianDayOf(const RecordView &record, int field)
{
    return DateText::julianDay(record.storedBytes(field));
}

// The first matings whose whelping is announced on today, as Julian days:
// those from which the day expected, less the notice, is today or earlier,
// and the window's last day today or later.
struct MatingsToAnnounce
{
    qint64 first;
    qint64 last;

    explicit MatingsToAnnounce(QDate today)
        : first(today.toJulianDay() - HeatCycle::latestWhelpingDays)
        , last(today.toJulianDay() - HeatCycle::gestationDays + whelpingNoticeDays)
    {
    }

    bool contains(qint64 firstMating) const { return firstMating >= first && firstMating <= last; }
};

} // namespace

QList<Announcement> toAnnounce(const QString &heatsPath, const QString &matingsPath, QDate today)
{
    QList<Announcement> announced;

    Females females;
    scanArchive(heatsPath, HeatRecord::layout(), [&females](const RecordView &record, qint64 dog) {
        const std::optional<qint64> start = julianDayOf(record, HeatRecord::Inizio);
        if (!start)
            return;
        const std::optional<qint64> notice = StoredFields::wholeNumber(record, HeatRecord::Preavviso);
        females.add(dog, int(*start), notice ? int(*notice) : defaultNoticeDays);
    });
    females.forEach([&](const FemaleHeats &female, int earliest) {
        const QDate expected = HeatCycle::expectedNextHeat(QDate::fromJulianDay(earliest),
                                                           QDate::fromJulianDay(female.latest), female.count);
        const QDate from = expected.addDays(-female.notice);
        // A heat from the notice's first day on is the one expected, come early.
        if (female.latest < from.toJulianDay() && today >= from && today <= expected.addDays(heatGraceDays))
            announced.append({ Announcement::Heat, female.dog, expected });
    });

    const MatingsToAnnounce matingsToAnnounce(today);
    scanArchive(matingsPath, MatingRecord::layout(), [&](const RecordView &record, qint64 dog) {
        if (record.storedBytes(MatingRecord::Esito) == QByteArrayView(&MatingRecord::notTaken, 1))
            return;
        const std::optional<qint64> firstMating = julianDayOf(record, MatingRecord::Data1);
        if (firstMating && matingsToAnnounce.contains(*firstMating)) {
            const QDate expected = HeatCycle::whelpingAfter(QDate::fromJulianDay(*firstMating)).expected;
            announced.append({ Announcement::Whelping, dog, expected });
        }
    });

    std::stable_sort(announced.begin(), announced.end(), [](const Announcement &a, const Announcement &b) {
        return std::tie(a.date, a.dog, a.kind) < std::tie(b.date, b.dog, b.kind);
    });
    return announced;
}

QString announcement(const Announcement &announced, const QString &dogName)
{
    const char *what = announced.kind == Announcement::Heat ? "Calore atteso" : "Parto atteso";
    return QString::fromUtf8("%1 — %2, %3").arg(QString::fromUtf8(what), dogName, DateText::format(announced.date));
}

} // namespace HeatLog
