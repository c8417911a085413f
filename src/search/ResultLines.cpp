#include "search/ResultLines.h"

#include "storage/DogRecord.h"
#include "storage/OwnerRecord.h"
#include "storage/Record.h"
#include "storage/ScheduleRecord.h"
#include "storage/ShortText.h"
#include "storage/Windows1252.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

namespace ResultLines {

namespace {

constexpr int literal = Piece::literal;
constexpr int whole = Piece::wholeField;

constexpr Piece text(const char16_t *literalText)
{
    return { literal, 0, literalText };
}

} // namespace

LineFormat::LineFormat(std::initializer_list<Piece> pieces)
{
    // A whole field holds at most 255 bytes, the most a length byte tells.
    constexpr qsizetype longestField = 255;
    m_steps.reserve(pieces.size());
    for (const Piece &piece : pieces) {
        m_steps.push_back({ piece.field, piece.width,
            piece.field == literal ? Windows1252::encode(QStringView(piece.text)) : QByteArray() });
        m_longest += piece.field == literal ? m_steps.back().literal.size()
            : piece.width == whole          ? longestField
                                            : piece.width;
    }
}

char *LineFormat::write(char *out, RecordView record) const
{
    for (const Step &step : m_steps) {
        if (step.field == literal) {
            out = std::copy(step.literal.begin(), step.literal.end(), out);
            continue;
        }
        const QByteArrayView value = record.storedBytes(step.field);
        if (step.width == whole) {
            out = std::copy(value.begin(), value.end(), out);
        } else {
            const qsizetype shown = std::min<qsizetype>(value.size(), step.width);
            out = std::copy_n(value.begin(), shown, out);
            out = std::fill_n(out, step.width - shown, ' ');
        }
    }
    return out;
}

const LineFormat &dogSearch()
{
    using namespace DogRecord;
    static const LineFormat format { { Nome, 30 }, text(u"  Razza: "), { Razza, 28 }, text(u"  Chip: "),
        { Microchip, 20 }, text(u"  Prop. "), { Proprietario, 30 }, text(u"  Tel. "), { Recapito, whole } };
    return format;
}

const LineFormat &ownerSearch()
{
    using namespace OwnerRecord;
    static const LineFormat format { { Cliente, 26 }, text(u"  Tel. "), { Recapito, 15 }, text(u"  "),
        { Occupazione, 25 }, text(u"  Cani: "), { CaniOra, 30 }, text(u"  "), { Note, whole } };
    return format;
}

const LineFormat &scheduleEntry()
{
    using namespace ScheduleRecord;
    static const LineFormat format { { Dettagli, 30 }, text(u"  Data: "), { Data, 10 }, text(u"  Ora: "),
        { Ora, 5 }, text(u"  Prop. "), { Proprietario, 28 }, text(u"  Cane: "), { Nome, 28 }, text(u"  € "),
        { Costo, whole } };
    return format;
}

const LineFormat &ownerToRecontact()
{
    using namespace OwnerRecord;
    static const LineFormat format { { Cliente, 26 }, text(u"  Tel. "), { Recapito, 15 }, text(u"  "),
        { Occupazione, 25 }, text(u"  Cani: "), { CaniOra, 30 }, text(u"  "), { Questioni, whole } };
    return format;
}

void Listing::append(const LineFormat &format, RecordView record, qint64 position)
{
    QVarLengthArray<char, 1024> line(format.longest());
    appendRow({ line.data(), format.write(line.data(), record) }, position);
}

void Listing::append(QStringView line, qint64 position)
{
    appendRow(Windows1252::encode(line), position);
}

void Listing::appendRow(QByteArrayView line, qint64 position)
{
    Q_ASSERT(position >= 0 && position <= std::numeric_limits<quint32>::max());
    auto bytes = std::make_unique_for_overwrite<char[]>(size_t(line.size()));
    std::copy(line.begin(), line.end(), bytes.get());
    m_rows.push_back({ std::move(bytes), quint32(line.size()), quint32(position) });
}

QString Listing::line(qsizetype row) const
{
    return Windows1252::decode(bytes(m_rows[size_t(row)]));
}

namespace {

    // Where each byte stands in the order of the list: its code, the letters a
    // to z as their capitals. A rank of 0 only stands for a NUL, which sorts like
    // the end of a shorter line.
    constexpr std::array<quint8, 256> listRanks = [] {
        std::array<quint8, 256> ranks {};
        for (int byte = 0; byte < 256; ++byte)
            ranks[size_t(byte)] = quint8(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
        return ranks;
    }();

    // How many ranks of a line an entry to sort holds.
    constexpr qsizetype headRanks = 12;

    // A line to sort: twelve of its ranks packed side by side, so that a
    // comparison reaches into no line, in 16 bytes with the row it stands for.
    struct SortEntry
    {
        quint64 head; // ranks 0 to 7, the first in the highest byte
        quint32 tail; // ranks 8 to 11
        quint32 row;
    };

    // Packs the ranks of bytes from..from+11 of the line into the entry.
    void packHead(SortEntry &entry, QByteArrayView line, qsizetype from)
    {
        quint64 head = 0;
        quint32 tail = 0;
        const qsizetype end = std::min<qsizetype>(line.size(), from + headRanks);
        for (qsizetype i = from; i < std::min<qsizetype>(end, from + 8); ++i)
            head |= quint64(listRanks[quint8(line[i])]) << (8 * (7 - (i - from)));
        for (qsizetype i = from + 8; i < end; ++i)
            tail |= quint32(listRanks[quint8(line[i])]) << (8 * (11 - (i - from)));
        entry.head = head;
        entry.tail = tail;
    }

    bool headLess(const SortEntry &a, const SortEntry &b)
    {
        return a.head != b.head ? a.head < b.head : a.tail < b.tail;
    }

    // Where two lines first differ in rank from `from` on, or `end` when
    // they agree up to it (at most the shorter's length). Eight bytes alike
    // are eight ranks alike: lines alike for long stretches are passed over
    // a word at a time.
    qsizetype rankDifference(QByteArrayView x, QByteArrayView y, qsizetype from, qsizetype end)
    {
        for (qsizetype i = from; i < end;) {
            if (end - i >= 8 && std::memcmp(x.data() + i, y.data() + i, 8) == 0)
                i += 8;
            else if (listRanks[quint8(x[i])] == listRanks[quint8(y[i])])
                ++i;
            else
                return i;
        }
        return end;
    }

    // Where the lines of entries, which agree before `from`, first differ in
    // rank, or where the shortest of them ends.
    template<typename LineOf>
    qsizetype agreedUntil(std::span<const SortEntry> entries, qsizetype from, const LineOf &lineOf)
    {
        const QByteArrayView first = lineOf(entries.front());
        qsizetype until = first.size();
        for (const SortEntry &entry : entries.subspan(1)) {
            const QByteArrayView line = lineOf(entry);
            until = rankDifference(line, first, from, std::min(until, line.size()));
            if (until == from)
                break;
        }
        return until;
    }

    // A run of entries this short is sorted by its lines themselves, as is
    // a run of lines that end within their heads.
    constexpr qsizetype fewLines = 16;

    // Compares the lines of two entries that agree before `from` as the list
    // orders them: by their ranks, then the shorter first, then the list's order.
    template<typename LineOf> auto linesLessFrom(qsizetype from, const LineOf &lineOf)
    {
        return [from, &lineOf](const SortEntry &a, const SortEntry &b) {
            const QByteArrayView x = lineOf(a);
            const QByteArrayView y = lineOf(b);
            const qsizetype end = std::min(x.size(), y.size());
            if (const qsizetype i = rankDifference(x, y, from, end); i < end)
                return listRanks[quint8(x[i])] < listRanks[quint8(y[i])];
            return x.size() != y.size() ? x.size() < y.size() : a.row < b.row;
        };
    }

    // Sorts entries whose heads hold the ranks from byte `from` on and whose
    // lines agree before it: by their heads, then each run of equal heads by the
    // next twelve ranks, and so on.
    template<typename LineOf>
    void sortFrom(std::span<SortEntry> entries, qsizetype from, const LineOf &lineOf)
    {
        if (entries.size() < 2)
            return;
        // Lines alike for a long stretch (a summary's reasons, one day's
        // entries) pass over it at once rather than twelve ranks at a time;
        // heads that differ tell so without a line read.
        const auto headAlike = [&entries](const SortEntry &e) { return !headLess(entries.front(), e); };
        if (std::all_of(entries.begin(), entries.end(), headAlike)) {
            if (const qsizetype agreed = agreedUntil(entries, from, lineOf); agreed >= from + headRanks) {
                from = agreed;
                for (SortEntry &entry : entries)
                    packHead(entry, lineOf(entry), from);
            }
        }
        std::sort(entries.begin(), entries.end(), headLess);
        for (auto run = entries.begin(); run != entries.end();) {
            const auto runEnd
                = std::find_if(run + 1, entries.end(), [&](const SortEntry &e) { return headLess(*run, e); });
            const std::span<SortEntry> alike(run, runEnd);
            const qsizetype next = from + headRanks;
            const auto endsBeforeNext = [&](const SortEntry &e) { return lineOf(e).size() <= next; };
            if (alike.size() <= fewLines || std::all_of(alike.begin(), alike.end(), endsBeforeNext)) {
                std::sort(alike.begin(), alike.end(), linesLessFrom(next, lineOf));
            } else {
                for (SortEntry &entry : alike)
                    packHead(entry, lineOf(entry), next);
                sortFrom(alike, next, lineOf);
            }
            run = runEnd;
        }
    }

} // namespace

void Listing::sortAsListed()
{
    std::vector<SortEntry> entries(m_rows.size());
    for (size_t row = 0; row < m_rows.size(); ++row) {
        entries[row].row = quint32(row);
        packHead(entries[row], bytes(m_rows[row]), 0);
    }
    sortFrom(entries, 0, [this](const SortEntry &entry) { return bytes(m_rows[entry.row]); });

    // The rows are put in their places along the cycles of the order, in
    // place: a second array of rows would cost its memory's page faults.
    // An entry whose row is its own place is done.
    for (quint32 start = 0; start < entries.size(); ++start) {
        if (entries[start].row == start)
            continue;
        Row moving = std::move(m_rows[start]);
        quint32 place = start;
        for (quint32 from = entries[place].row; from != start; from = entries[place].row) {
            m_rows[place] = std::move(m_rows[from]);
            entries[place].row = place;
            place = from;
        }
        m_rows[place] = std::move(moving);
        entries[place].row = place;
    }
}

QList<qint64> Listing::positionsAlike(qsizetype row) const
{
    const QByteArrayView picked = trimmedView(bytes(m_rows[size_t(row)]));
    QList<qint64> alike;
    for (const Row &listed : m_rows)
        if (trimmedView(bytes(listed)) == picked)
            alike.append(listed.position);
    std::sort(alike.begin(), alike.end());
    return alike;
}

} // namespace ResultLines
