#pragma once

#include "export/GridRows.h"
#include "export/SpreadsheetExports.h"

#include <QMutex>

#include <vector>

// The rows of an archive grid, read from the archive when they are asked
// for: row r is the record at position r + 1, each cell a field trimmed (or
// two joined, see CellSource). Making the rows counts the records (the file
// is created empty when missing) and reads none of them; a view asks for the
// rows it shows and an export for every row in file order, each read a block
// of about a megabyte at a time, so that the rows cost the same memory
// whatever the size of the archive. A record the file no longer holds, or a
// file that cannot be read, is a RecordFileError: the grid shows its cells
// empty, an export fails rather than write them so. The block that could not
// be read is not asked of the file again until another is, so that a file
// locked by another copy of the program holds up the window once, not at
// every cell. Rows may be read from any thread (an export reads them beside
// the window's own painting).
class ArchiveRows final : public GridRows
{
public:
    /// Throws nothing: an archive that cannot be read has no rows.
    ArchiveRows(QString path, const SpreadsheetExports::ArchiveExport &archive);

    int columnCount() const override { return int(m_archive.cells.size()); }
    int rowCount() const override { return m_rowCount; }
    qint64 number(int row) const override { return row + 1; }
    /// Throws RecordFileError.
    void readRow(int row, const CellUse &use) const override;
    QString cellText(int row, int column) const override;

private:
    /// The ends of the row's cells in the block read last, the block that
    /// holds the row read first when it is not; called under the lock.
    /// Throws RecordFileError.
    const quint32 *cellEnds(int row) const;
    /// Where the row's cell begins in the block read last.
    quint32 cellBegin(int row, const quint32 *ends, int column) const;
    void readBlock(int first) const;

    QString m_path;
    const SpreadsheetExports::ArchiveExport &m_archive;
    int m_rowCount = 0;
    int m_blockRows;

    // The block read last: its first row, how many of its rows were read,
    // their cells' texts one after the other and where each cell ends.
    mutable QMutex m_blockLock;
    mutable int m_blockFirst = -1;
    mutable int m_blockRead = 0;
    mutable QString m_text;
    mutable std::vector<quint32> m_ends;
};
