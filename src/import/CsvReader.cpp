/*
 * Reads CSV bytes into SpreadsheetContent in two steps over the decoded text. separatorOf first
 * counts, for each candidate separator, how often it splits each of the first lines outside
 * quotes, and picks the one whose counts agree most with the header line. read then walks every
 * character once, switching between a quoted and an unquoted state, and ends fields at the
 * separator and rows at CR, LF or CRLF. Each row loses its trailing empty cells as it is stored,
 * and the trailing empty rows go at the end.
 */
#include "import/CsvReader.h"

#include "import/CellText.h"
#include "import/ImportError.h"
#include "import/TextBytes.h"

#include <array>

namespace CsvReader {

namespace {

    // On a full tie the earlier candidate wins, because separatorOf replaces its choice only on a
    // strictly better score.
    constexpr std::array<char16_t, 3> candidates { u';', u'\t', u',' };
    // The lines looked at to find the separator.
    constexpr int sampleLines = 20;

    // How many times each candidate splits each of the first lines, quoted
    // text left out.
    std::array<QList<int>, candidates.size()> countsPerLine(QStringView text)
    {
        // One list per candidate with one entry per line; all lists grow together, so
        // counts[0].size() is the number of lines seen.
        std::array<QList<int>, candidates.size()> counts;
        std::array<int, candidates.size()> line {};
        bool quoted = false;
        const auto endLine = [&] {
            for (size_t i = 0; i < candidates.size(); ++i)
                counts[i].append(std::exchange(line[i], 0));
        };
        // Stops after sampleLines finished lines. A doubled quote inside a field toggles quoted
        // twice and leaves it as it was.
        for (qsizetype i = 0; i < text.size() && counts[0].size() < sampleLines; ++i) {
            const QChar c = text[i];
            if (c == u'"')
                quoted = !quoted;
            else if (!quoted && c == u'\n')
                endLine();
            else if (!quoted) {
                for (size_t k = 0; k < candidates.size(); ++k)
                    line[k] += c == candidates[k];
            }
        }
        // The last line of a short sample has no newline after it, so it is counted here; a text
        // that ends with a newline gets an extra line of zeros.
        if (counts[0].size() < sampleLines)
            endLine();
        return counts;
    }

} // namespace

QChar separatorOf(QStringView text)
{
    // The separator splits the header as often as the lines after it; a
    // comma inside an amount ("12,50") splits them unevenly.
    const auto counts = countsPerLine(text);
    // If no candidate splits the header, best stays 0 and the semicolon is returned.
    size_t best = 0;
    int bestAlike = -1;
    int bestFirst = 0;
    for (size_t k = 0; k < candidates.size(); ++k) {
        const int first = counts[k].value(0);
        if (first == 0)
            continue;
        int alike = 0;
        // The header line counts itself, so alike is at least 1.
        for (const int count : counts[k])
            alike += count == first;
        // Header "Nome;Peso" with lines "Fido;12,5" and "Rex;8": ';' counts 1,1,1 (alike 3), and
        // ',' is skipped for splitting the header 0 times. Equal alike goes to the candidate that
        // splits the header more often.
        if (alike > bestAlike || (alike == bestAlike && first > bestFirst)) {
            best = k;
            bestAlike = alike;
            bestFirst = first;
        }
    }
    return candidates[best];
}

SpreadsheetContent read(QByteArrayView bytes)
{
    // The size is checked before any decoding.
    if (bytes.size() > SpreadsheetLimits::fileBytes)
        throw ImportError::tooLarge();
    const QString text = TextBytes::decode(bytes);
    const QChar separator = separatorOf(text);

    SpreadsheetContent content;
    content.sheetNames = { QString() };
    QStringList row;
    QString field;
    bool quoted = false;
    // Set when the current field opened with a quote. A later quote then cannot reopen quoting,
    // and an empty quoted field ("") still counts at the end of the text.
    bool wasQuoted = false;
    const auto endField = [&] {
        row.append(std::exchange(field, QString()));
        wasQuoted = false;
    };
    const auto endRow = [&] {
        endField();
        CellText::trimRow(row);
        // Checked before appending, so at most SpreadsheetLimits::rows rows are ever held.
        if (content.rows.size() >= SpreadsheetLimits::rows)
            throw ImportError::tooLarge();
        content.rows.append(std::exchange(row, QStringList()));
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < size && text[i + 1] == u'"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
            // Quoting starts only at the very start of a field; in ab"c the quote falls to the
            // last branch and stays a character.
            quoted = wasQuoted = true;
        } else if (c == separator) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            // CRLF ends one row, not two; a lone CR also ends a row.
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            endRow();
        } else {
            // The rest of an unquoted field at once: a quote within it is
            // its own character.
            qsizetype end = i + 1;
            while (end < size && text[end] != separator && text[end] != u'\r' && text[end] != u'\n')
                ++end;
            field += QStringView(text).sliced(i, end - i);
            // The loop's ++i then lands on the separator or line break at end.
            i = end - 1;
        }
    }
    // A text ending in a line break adds no empty last row, but a final "" field still makes one.
    if (!field.isEmpty() || !row.isEmpty() || wasQuoted)
        endRow();
    CellText::trimRows(content.rows);
    return content;
}

} // namespace CsvReader
