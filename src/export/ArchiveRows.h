#pragma once

#include "export/ExportGrid.h"
#include "export/GridRows.h"
#include "export/SpreadsheetExports.h"

#include <QMutex>
#include <QStringList>

#include <functional>
#include <vector>

class RecordLayout;
class RecordView;

// The rows of a grid, read from record files when they are asked for: every
// record of an archive in file order, or the records a list chose, in the
// list's order, among rows it gives whole. Making the rows reads none of
// them (the rows of a list hold where each row lies, a few bytes a row); a
// view asks for the rows it shows and an export for every row in the grid's
// order, read a block of about a megabyte at a time, records that follow one
// another in the file in one read, so that the rows cost the same memory
// whatever the size of the archive. A record the file no longer holds, or a
// file that cannot be read, is a RecordFileError: the grid shows its cells
// empty, an export fails rather than write them so. The block that could not
// be read is not asked of the file again until another is, so that a file
// locked by another copy of the program holds up the window once, not at
// every cell. Rows may be read from any thread (an export reads them beside
// the window's own painting). A block holds its cells as the file stores
// them, in the code page: a view decodes the cells it shows, an export
// writes them as they are.
class ArchiveRows final : public GridRows
{
public:
    /// Turns a record into its row: appends each cell's bytes, in the code
    /// page, to bytes, and after each the size of bytes then to ends.
    using RecordCells
        = std::function<void(const RecordView &record, QByteArray &bytes, std::vector<quint32> &ends)>;

    /// Where a row lies: the record at index (0-based) of one of the files,
    /// or, for file givenRow, row index of the rows given whole.
    struct Place
    {
        static constexpr qint32 givenRow = -1;
        qint32 file;
        quint32 index;
        quint32 number; // the row's running number
    };

    /// Every record of the archive at path, in file order, numbered 1, 2,
    /// 3…: each cell a field trimmed (or two joined, see CellSource). The
    /// archive is created empty when missing. Throws nothing: an archive that
    /// cannot be read has no rows.
    ArchiveRows(QString path, const SpreadsheetExports::ArchiveExport &archive);
    /// The rows at places, in that order, of the record files at paths
    /// (records of layout, each turned into columns cells by cells) and of
    /// given.
    ArchiveRows(QStringList paths, const RecordLayout &layout, int columns, RecordCells cells,
        std::vector<Place> places, ExportRows given);

    int columnCount() const override { return m_columns; }
    int rowCount() const override { return m_rowCount; }
    qint64 number(int row) const override
    {
        return m_places.empty() ? row + 1 : m_places[size_t(row)].number;
    }
    /// Throws RecordFileError.
    void readRow(int row, const CellUse &use) const override;
    /// Throws RecordFileError.
    bool readStoredRow(int row, const StoredCellUse &use) const override;
    QString cellText(int row, int column) const override;

private:
    Place placeOf(int row) const
    {
        return m_places.empty() ? Place { 0, quint32(row), quint32(row) + 1 } : m_places[size_t(row)];
    }
    /// How many rows from row on lie in the records after its own, up to last.
    int followingRecords(int row, int last) const;
    /// The ends of the row's cells in the block read last, the block that
    /// holds the row read first when it is not; called under the lock.
    /// Throws RecordFileError.
    const quint32 *cellEnds(int row) const;
    /// Where the row's cell begins in the block read last.
    quint32 cellBegin(int row, const quint32 *ends, int column) const;
    /// The cell's bytes in the block read last.
    QByteArrayView storedCell(int row, const quint32 *ends, int column) const
    {
        const quint32 begin = cellBegin(row, ends, column);
        return QByteArrayView(m_bytes).sliced(begin, ends[column] - begin);
    }
    void readBlock(int first) const;

    QStringList m_paths;
    const RecordLayout &m_layout;
    int m_columns;
    RecordCells m_cells;
    std::vector<Place> m_places; // empty: every record of the one file, in order
    ExportRows m_given;
    int m_rowCount = 0;
    int m_blockRows;

    // The block read last: its first row, how many of its rows were read,
    // their cells' bytes one after the other and where each cell ends (a
    // row given whole has its cells there, empty, only to keep its place).
    mutable QMutex m_blockLock;
    mutable int m_blockFirst = -1;
    mutable int m_blockRead = 0;
    mutable QByteArray m_bytes;
    mutable std::vector<quint32> m_ends;
    mutable QString m_decoded; // the cells of the row read last, decoded
};
