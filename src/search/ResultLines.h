#pragma once

#include "ui/ListedLines.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

class RecordView;

// The one-line, fixed-column description of a record that list windows show:
// each field trimmed, padded on the right with blanks and cut to its width,
// literal texts between the fields, the last field whole. A list keeps beside
// each line the position of its record, which a pick reads again.
namespace ResultLines {

// One piece of a line: a field at a width, a field whole (width wholeField),
// or a literal text (field literal).
struct Piece
{
    static constexpr int literal = -1;
    static constexpr int wholeField = -1;

    int field;
    int width;
    const char16_t *text = nullptr;
};

// The pieces of a line, joined in the archives' code page: the stored bytes
// of a field go into the line as they are, so a line is made without
// decoding a field.
class LineFormat
{
public:
    LineFormat(std::initializer_list<Piece> pieces);

    /// Writes the record's line from out on, which has room for longest()
    /// bytes, and returns where the line ends.
    char *write(char *out, RecordView record) const;
    /// The length of the longest line this format makes.
    qsizetype longest() const { return m_longest; }

private:
    struct Step
    {
        int field;
        int width;
        QByteArray literal; // in the code page
    };
    std::vector<Step> m_steps;
    qsizetype m_longest = 0;
};

/// Name, breed, microchip, owner and telephone of a dog (dog search).
const LineFormat &dogSearch();
/// Name, telephone, occupation, dogs owned now and notes of an owner (owner search).
const LineFormat &ownerSearch();
/// Reason, date, time, owner, dog and amount of a schedule entry (schedule
/// search and the payment and confirmation summaries).
const LineFormat &scheduleEntry();
/// Name, telephone, occupation, dogs owned now and pending questions of an
/// owner (the owners to recontact).
const LineFormat &ownerToRecontact();

// The lines of a list, each beside the 1-based position of the record it
// describes. A line is kept in the code page, a byte a character, and is
// decoded only when it is asked for: a list of 100,000 lines makes no text
// of its own until it is shown, and then only of the lines on screen.
class Listing : public ListedLines
{
public:
    /// Appends the line of the record at position.
    void append(const LineFormat &format, RecordView record, qint64 position);
    /// Appends a line given as text; a character the code page lacks is kept
    /// as the '?' a record would store.
    void append(QStringView line, qint64 position);

    qsizetype count() const override { return qsizetype(m_rows.size()); }
    QString line(qsizetype row) const override;
    std::optional<qint64> position(qsizetype row) const override { return m_rows[size_t(row)].position; }

    /// Sorts the lines as the sorted list boxes do, each position following
    /// its line: ascending by character code in the code page once the
    /// letters a to z are turned into capitals. Lines equal in that order
    /// keep their order.
    void sortAsListed();

    /// The positions, in file order, of every line that reads as the line of
    /// row once both are trimmed: records whose lines are equal cannot be
    /// told apart in the list, so a pick of one stands for all of them.
    QList<qint64> positionsAlike(qsizetype row) const;

private:
    struct Row
    {
        // Each line in memory of its own: freed, it is taken again by the
        // next list's lines of its size, where a large block given back to
        // the system would cost a page fault every 4 KB to fill again.
        std::unique_ptr<char[]> bytes;
        quint32 length;
        // Fits 32 bits: a file of 2^32 records would hold half a terabyte.
        quint32 position;
    };

    static QByteArrayView bytes(const Row &row) { return { row.bytes.get(), row.length }; }
    void appendRow(QByteArrayView line, qint64 position);

    std::vector<Row> m_rows;
};

} // namespace ResultLines
