#include "export/SpreadsheetDocument.h"

#include "export/ExportError.h"
#include "export/ExportGrid.h"
#include "storage/ShortText.h"
#include "storage/Windows1252.h"

#include <QAbstractItemModel>
#include <QIODevice>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Pending bytes go to the device once they pass this size: each write costs
// a call into the system and the file system's own work, so a document of
// many megabytes goes in few of them.
constexpr qsizetype flushThreshold = 256 * 1024;

// The fixed pieces before the sheet's name, between it and the header row,
// and after the last row; written as one text with nothing between pieces.
constexpr QByteArrayView documentStart
    = "<html"
      " xmlns:o=\"urn:schemas-microsoft-com:office:office\""
      " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
      " xmlns=\"http://www.w3.org/TR/REC-html40\">"
      "<head>"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
      "<!--[if gte mso 9]><xml>"
      "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
      "<x:Name>";
constexpr QByteArrayView afterSheetName
    = "</x:Name>"
      "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
      "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes>"
      "<x:ProtectContents>False</x:ProtectContents>"
      "<x:ProtectObjects>False</x:ProtectObjects>"
      "<x:ProtectScenarios>False</x:ProtectScenarios>"
      "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
      "</xml><![endif]-->"
      // Excel keeps a cell of this class as typed ("@" is its text format).
      "<style>.text{mso-number-format:\"\\@\";}</style>"
      "</head><body><table x:str>";
constexpr QByteArrayView documentEnd = "</table></body></html>";
constexpr QByteArrayView headerCellStart = "<td style=\"text-align: left; font-weight: bold;\" width=";
// A text cell carries Excel's text class and LibreOffice's text format
// (language 1040, Italian; format "@", text), without which either program
// evaluates "=1+1" and reads "00184" as the number 184.
constexpr QByteArrayView textCellStart = "<td style=\"text-align: left;\" class=\"text\" sdnum=\"1040;0;@\">";
// An amount is left for the spreadsheet program to read as a number.
constexpr QByteArrayView amountCellStart = "<td style=\"text-align: left;\">";
constexpr QByteArrayView cellEnd = "</td>";

// The character of a text's element, whether a text of characters or of
// bytes in the code page, where both agree on the digits and the comma.
char16_t codeOf(QChar character)
{
    return character.unicode();
}
char16_t codeOf(char byte)
{
    return static_cast<unsigned char>(byte);
}

// An amount as the amount rules write it: digits, then possibly a comma and
// more digits. Anything else in an amount column is written as text.
template<typename View> bool isAmount(View text)
{
    qsizetype comma = -1;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t code = codeOf(text[at]);
        if (code == u',' && comma < 0)
            comma = at;
        else if (code < u'0' || code > u'9')
            return false;
    }
    return !text.isEmpty() && comma != 0 && comma != text.size() - 1;
}

// The three characters markup gives a meaning, as character references.
QByteArrayView markupReference(char32_t character)
{
    switch (character) {
    case U'&':
        return "&amp;";
    case U'<':
        return "&lt;";
    case U'>':
        return "&gt;";
    default:
        return {};
    }
}

// The bytes of the longest of them, "&amp;".
constexpr qsizetype longestReference = 5;

// bytes, in the code page, copied to out with markup's three characters as
// references; the end of what was written. Every other byte stands for its
// own character in the document's code page too.
char *copyEscaped(QByteArrayView bytes, char *out)
{
    const auto copyByte = [&out](char byte) {
        const QByteArrayView reference = markupReference(char32_t(static_cast<unsigned char>(byte)));
        if (reference.isEmpty())
            *out++ = byte;
        else
            out = std::copy(reference.begin(), reference.end(), out);
    };
    // Nearly every run of eight bytes holds none of the three, and is
    // copied whole (a byte is zero in x exactly when the formula's high
    // bit for it is set, whatever the other bytes).
    constexpr quint64 ones = 0x0101010101010101ULL;
    const auto holdsByte = [](quint64 eight, char byte) {
        const quint64 x = eight ^ (ones * static_cast<unsigned char>(byte));
        return ((x - ones) & ~x & (ones << 7)) != 0;
    };
    const char *in = bytes.data();
    const char *const end = in + bytes.size();
    for (; end - in >= 8; in += 8) {
        quint64 eight;
        std::memcpy(&eight, in, sizeof eight);
        if (holdsByte(eight, '&') || holdsByte(eight, '<') || holdsByte(eight, '>')) {
            std::for_each(in, in + 8, copyByte);
        } else {
            std::memcpy(out, in, sizeof eight);
            out += sizeof eight;
        }
    }
    std::for_each(in, end, copyByte);
    return out;
}

// Those three as references; a character the code page cannot hold, as its
// numeric reference.
constexpr auto escapeForHtml = [](char32_t character, Windows1252::EscapeRoom &room) -> QByteArrayView {
    if (const QByteArrayView reference = markupReference(character); !reference.isEmpty())
        return reference;
    if (character < 0x80 || (character >= 0xD800 && character <= 0xDFFF))
        return {}; // plain ASCII; a lone surrogate is no character and gets the substitute
    const int length = std::snprintf(room.data(), room.size(), "&#%u;", unsigned(character));
    return QByteArrayView(room.data(), length);
};

} // namespace

SpreadsheetWriter::SpreadsheetWriter(QIODevice &device, const SpreadsheetFormat &format)
    : m_device(device)
    , m_columns(format.columns)
{
    m_pending.resize(flushThreshold + 4096);
    append(documentStart);
    appendText(format.sheetName);
    append(afterSheetName);
    append("<tr>");
    for (const SpreadsheetColumn &column : format.columns) {
        append(headerCellStart);
        append(QByteArray::number(column.width));
        append(">");
        appendText(column.label);
        append(cellEnd);
    }
    append("</tr>");
    flushIfFull();
}

void SpreadsheetWriter::beginRow()
{
    append("<tr>");
    m_column = 0;
}

void SpreadsheetWriter::writeCell(QStringView text)
{
    const QStringView trimmed = trimmedView(text);
    append(nextCellStart(trimmed));
    appendText(trimmed);
    append(cellEnd);
}

void SpreadsheetWriter::writeStoredCell(QByteArrayView bytes)
{
    const QByteArrayView trimmed = trimmedView(bytes);
    const QByteArrayView start = nextCellStart(trimmed);
    // Room for the longest the cell can be, every byte a reference, then
    // the cell through a pointer: the archive exports write millions of cells.
    char *const room = roomFor(start.size() + trimmed.size() * longestReference + cellEnd.size());
    char *out = std::copy(start.begin(), start.end(), room);
    out = copyEscaped(trimmed, out);
    out = std::copy(cellEnd.begin(), cellEnd.end(), out);
    m_used += out - room;
}

template<typename View> QByteArrayView SpreadsheetWriter::nextCellStart(View trimmed)
{
    const bool amountColumn = m_column < m_columns.size() && m_columns[m_column].kind == CellKind::Amount;
    ++m_column;
    return amountColumn && isAmount(trimmed) ? amountCellStart : textCellStart;
}

void SpreadsheetWriter::endRow()
{
    append("</tr>");
    flushIfFull();
}

void SpreadsheetWriter::finish()
{
    append(documentEnd);
    flush();
}

char *SpreadsheetWriter::roomFor(qsizetype bytes)
{
    if (m_pending.size() - m_used < bytes)
        m_pending.resize(m_used + bytes);
    return m_pending.data() + m_used;
}

void SpreadsheetWriter::append(QByteArrayView bytes)
{
    std::copy(bytes.begin(), bytes.end(), roomFor(bytes.size()));
    m_used += bytes.size();
}

void SpreadsheetWriter::appendText(QStringView text)
{
    m_encoded.resize(0);
    Windows1252::appendEncoded(m_encoded, text, escapeForHtml);
    append(m_encoded);
}

void SpreadsheetWriter::flushIfFull()
{
    if (m_used >= flushThreshold)
        flush();
}

void SpreadsheetWriter::flush()
{
    if (m_device.write(m_pending.constData(), m_used) != m_used)
        throw ExportError("cannot write the spreadsheet document");
    m_used = 0;
}

void writeGridSpreadsheet(QIODevice &device, const SpreadsheetFormat &format, const QAbstractItemModel &grid,
    const std::function<void(int written, int rows)> &rowWritten)
{
    SpreadsheetWriter writer(device, format);
    const int columns = int(format.columns.size());
    // The archive grids hand their cells over as they hold them, without a
    // copy of each through the model's interface, and those read from an
    // archive in the bytes it stores them in.
    const auto *exportGrid = qobject_cast<const ExportGrid *>(&grid);
    const GridRows *rows
        = exportGrid && exportGrid->rows().columnCount() == columns ? &exportGrid->rows() : nullptr;
    const GridRows::StoredCellUse writeStored
        = [&writer](int, QByteArrayView cell) { writer.writeStoredCell(cell); };
    const GridRows::CellUse write = [&writer](int, QStringView cell) { writer.writeCell(cell); };
    for (int row = 0, count = grid.rowCount(); row < count; ++row) {
        writer.beginRow();
        if (rows) {
            if (!rows->readStoredRow(row, writeStored))
                rows->readRow(row, write);
        } else {
            for (int column = 1; column <= columns; ++column)
                writer.writeCell(grid.index(row, column).data().toString());
        }
        writer.endRow();
        if (rowWritten)
            rowWritten(row + 1, count);
    }
    writer.finish();
}
