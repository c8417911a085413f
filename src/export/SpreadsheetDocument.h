#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <span>

class QAbstractItemModel;
class QIODevice;

// What the cells of a column hold: text, which the spreadsheet program keeps
// exactly as written, or amounts, which it reads as numbers so that they can
// be summed.
enum class CellKind { Text, Amount };

// One column of a spreadsheet export: its header label, its width and what
// its cells hold.
struct SpreadsheetColumn
{
    QStringView label;
    int width;
    CellKind kind = CellKind::Text;
};

// What one export writes: the file, in the program folder, the sheet's name
// and its columns in order.
struct SpreadsheetFormat
{
    QStringView fileName;
    QStringView sheetName;
    std::span<const SpreadsheetColumn> columns;
};

// Writes the spreadsheet document (an HTML table with the workbook markup that
// spreadsheet programs open as a one-sheet workbook) in Windows-1252, piece by
// piece: at most a quarter megabyte is held before it goes to the device, so
// memory stays flat however many rows are written. Cells are written trimmed,
// with "&", "<" and ">" as character references; a character the code page
// cannot hold is written as its numeric reference (&#N;) so that nothing is
// lost. Every cell is marked as text for both spreadsheet programs, so that
// a name beginning with "=" is no formula and a code keeps its leading
// zeros, except a well-formed amount ("12,50") in an amount column, which
// stays a number. Throws ExportError when the device refuses a write.
class SpreadsheetWriter
{
public:
    /// Writes the document's head and the header row.
    SpreadsheetWriter(QIODevice &device, const SpreadsheetFormat &format);

    /// A data row is beginRow, one writeCell or writeStoredCell per column
    /// in order, endRow.
    void beginRow();
    void writeCell(QStringView text);
    /// A cell as an archive stores it, in Windows-1252: its bytes are
    /// written as they are, escaped, without being decoded and encoded again.
    void writeStoredCell(QByteArrayView bytes);
    void endRow();
    /// Closes the table and the document and hands every byte to the device.
    void finish();

private:
    /// The start of the next cell, which holds trimmed.
    template<typename View> QByteArrayView nextCellStart(View trimmed);
    /// Where the next bytes go, with room for bytes of them.
    char *roomFor(qsizetype bytes);
    void append(QByteArrayView bytes);
    void appendText(QStringView text);
    void flushIfFull();
    void flush();

    QIODevice &m_device;
    std::span<const SpreadsheetColumn> m_columns;
    size_t m_column = 0; // of the next cell in the row
    // The bytes not yet handed to the device are the first m_used: the
    // rest is room, written through a pointer.
    QByteArray m_pending;
    qsizetype m_used = 0;
    QByteArray m_encoded; // a text, encoded and escaped, before it joins them
};

/// Writes the rows of grid as a spreadsheet document to device: columns 1 to
/// the format's column count of each row, column 0 (the running number "N.")
/// skipped. The one export of every grid window (archives and deadline lists).
/// rowWritten, when given, is told the rows written of all after each row;
/// whatever it throws stops the writing, as does the RecordFileError of an
/// archive's rows that cannot be read.
void writeGridSpreadsheet(QIODevice &device, const SpreadsheetFormat &format, const QAbstractItemModel &grid,
    const std::function<void(int written, int rows)> &rowWritten = {});
