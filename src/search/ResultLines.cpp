#include "search/ResultLines.h"

#include "storage/DogRecord.h"
#include "storage/OwnerRecord.h"
#include "storage/Record.h"
#include "storage/ScheduleRecord.h"
#include "storage/ShortText.h"
#include "storage/Windows1252.h"

#include <algorithm>
#include <array>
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

QString build(RecordView record, std::initializer_list<Piece> pieces)
{
    // Room for the line exactly: a list may keep many thousands of them.
    qsizetype length = 0;
    for (const Piece &piece : pieces) {
        length += piece.field == literal ? QStringView(piece.text).size()
            : piece.width == whole       ? record.storedBytes(piece.field).size()
                                         : piece.width;
    }
    QString line;
    line.reserve(length);
    for (const Piece &piece : pieces) {
        if (piece.field == literal) {
            line += QStringView(piece.text);
            continue;
        }
        // The code page has one byte per character, so the field is cut
        // before it is decoded, straight into the line.
        const QByteArrayView value = record.storedBytes(piece.field);
        if (piece.width == whole) {
            Windows1252::appendDecoded(line, value);
        } else {
            const qsizetype shown = std::min<qsizetype>(value.size(), piece.width);
            Windows1252::appendDecoded(line, value.first(shown));
            line.resize(line.size() + piece.width - shown, u' ');
        }
    }
    return line;
}

QString dogSearch(RecordView dog)
{
    using namespace DogRecord;
    return build(dog,
        { { Nome, 30 }, text(u"  Razza: "), { Razza, 28 }, text(u"  Chip: "), { Microchip, 20 },
            text(u"  Prop. "), { Proprietario, 30 }, text(u"  Tel. "), { Recapito, whole } });
}

QString ownerSearch(RecordView owner)
{
    using namespace OwnerRecord;
    return build(owner,
        { { Cliente, 26 }, text(u"  Tel. "), { Recapito, 15 }, text(u"  "), { Occupazione, 25 },
            text(u"  Cani: "), { CaniOra, 30 }, text(u"  "), { Note, whole } });
}

QString scheduleEntry(RecordView entry)
{
    using namespace ScheduleRecord;
    return build(entry,
        { { Dettagli, 30 }, text(u"  Data: "), { Data, 10 }, text(u"  Ora: "), { Ora, 5 }, text(u"  Prop. "),
            { Proprietario, 28 }, text(u"  Cane: "), { Nome, 28 }, text(u"  € "), { Costo, whole } });
}

QString ownerToRecontact(RecordView owner)
{
    using namespace OwnerRecord;
    return build(owner,
        { { Cliente, 26 }, text(u"  Tel. "), { Recapito, 15 }, text(u"  "), { Occupazione, 25 },
            text(u"  Cani: "), { CaniOra, 30 }, text(u"  "), { Questioni, whole } });
}

namespace {

// Where each UTF-16 unit stands in the order of the list: its code in the
// archives' code page, so that a typographic apostrophe or the euro sign
// sorts where it stands there, not where Unicode puts it; the letters a to z
// as their capitals. Units outside the code page rank as the '?' they would
// be stored as.
const std::array<quint8, 65536> &listRanks()
{
    static const std::array<quint8, 65536> ranks = [] {
        std::array<quint8, 65536> table {};
        for (int unit = 0; unit < 65536; ++unit) {
            const QChar c = QChar(char16_t(unit));
            table[size_t(unit)] = c.isSurrogate()
                ? quint8(Windows1252::substitute)
                : quint8(Windows1252::encode(capitalsAtoZ(QStringView(&c, 1))).at(0));
        }
        return table;
    }();
    return ranks;
}

} // namespace

namespace {

    // A line to sort: sixteen of its ranks packed side by side, so that a
    // comparison reaches into none of the lines scattered over the heap, whose
    // cache misses would otherwise cost most of the sort. The line's place and
    // its record's position ride along, so that the positions are written back
    // in the new order without a walk in random order through them; each fits 32
    // bits (a file of 2^32 records would hold half a terabyte), which keeps an
    // entry 24 bytes.
    struct SortEntry
    {
        quint64 head[2];
        quint32 line;
        quint32 position;
    };

    using Ranks = std::array<quint8, 65536>;

    // Packs the ranks of characters from..from+15 of the line into its head. A
    // rank of 0 only stands for a NUL, which sorts like the end of a shorter line.
    void packHead(SortEntry &entry, const Ranks &ranks, QStringView line, qsizetype from)
    {
        entry.head[0] = entry.head[1] = 0;
        for (qsizetype i = from; i < std::min<qsizetype>(line.size(), from + 16); ++i)
            entry.head[(i - from) / 8] |= quint64(ranks[line.utf16()[i]]) << (8 * (7 - (i - from) % 8));
    }

    // Sorts entries whose heads hold the ranks from character `from` on and whose
    // lines agree before it: by their heads, then each run of equal heads by the
    // next sixteen ranks, and so on; lines that agree to the end of the longest
    // are in the order of their lengths, then in the file's.
    void sortFrom(std::span<SortEntry> entries, qsizetype from, const Ranks &ranks, const QStringList &lines)
    {
        const auto headLess = [](const SortEntry &a, const SortEntry &b) {
            return a.head[0] != b.head[0] ? a.head[0] < b.head[0] : a.head[1] < b.head[1];
        };
        std::sort(entries.begin(), entries.end(), headLess);
        for (auto run = entries.begin(); run != entries.end();) {
            const auto runEnd
                = std::find_if(run + 1, entries.end(), [&](const SortEntry &e) { return headLess(*run, e); });
            if (runEnd - run > 1) {
                qsizetype longest = 0;
                for (auto e = run; e != runEnd; ++e)
                    longest = std::max(longest, lines[e->line].size());
                if (longest <= from + 16) {
                    std::sort(run, runEnd, [&](const SortEntry &a, const SortEntry &b) {
                        const qsizetype aLength = lines[a.line].size();
                        const qsizetype bLength = lines[b.line].size();
                        return aLength != bLength ? aLength < bLength : a.line < b.line;
                    });
                } else {
                    for (auto e = run; e != runEnd; ++e)
                        packHead(*e, ranks, lines[e->line], from + 16);
                    sortFrom({ run, runEnd }, from + 16, ranks, lines);
                }
            }
            run = runEnd;
        }
    }

} // namespace

void sortAsListed(Listing &listing)
{
    QStringList &lines = listing.lines;
    Q_ASSERT(listing.positions.size() == lines.size());
    const Ranks &ranks = listRanks();
    std::vector<SortEntry> entries(size_t(lines.size()));
    for (qsizetype index = 0; index < lines.size(); ++index) {
        Q_ASSERT(index <= std::numeric_limits<quint32>::max()
                 && listing.positions[index] <= std::numeric_limits<quint32>::max());
        SortEntry &entry = entries[size_t(index)];
        entry.line = quint32(index);
        entry.position = quint32(listing.positions[index]);
        packHead(entry, ranks, lines[index], 0);
    }
    sortFrom(entries, 0, ranks, lines);

    QStringList sorted;
    sorted.reserve(lines.size());
    qint64 *position = listing.positions.data();
    for (const SortEntry &entry : entries) {
        sorted.append(std::move(lines[entry.line]));
        *position++ = entry.position;
    }
    lines = std::move(sorted);
}

QList<qint64> positionsAlike(const Listing &listing, qsizetype row)
{
    const QString picked = trimmedText(listing.lines[row]);
    QList<qint64> alike;
    for (qsizetype i = 0; i < listing.lines.size(); ++i)
        if (trimmedText(listing.lines[i]) == picked)
            alike.append(listing.positions[i]);
    std::sort(alike.begin(), alike.end());
    return alike;
}

} // namespace ResultLines
