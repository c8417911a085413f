#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

// The rows a grid shows, prints and exports: each with its running number
// and one text a column. They are held in memory (ExportRows) or read from
// an archive when they are asked for (ArchiveRows).
class GridRows
{
public:
    /// Takes the cells of a row in column order, columns counted from 0; a
    /// text is valid during the call only.
    using CellUse = std::function<void(int column, QStringView text)>;
    /// Takes the cells of a row as an archive stores them, in Windows-1252;
    /// the bytes are valid during the call only.
    using StoredCellUse = std::function<void(int column, QByteArrayView bytes)>;

    virtual ~GridRows() = default;
    virtual int columnCount() const = 0;
    virtual int rowCount() const = 0;
    /// The running number of a row, shown in the grid's column "N.".
    virtual qint64 number(int row) const = 0;
    /// Hands every cell of a row to use. Throws RecordFileError for a row
    /// read from an archive that cannot be read.
    virtual void readRow(int row, const CellUse &use) const = 0;
    /// Hands every cell of a row to use as its stored bytes, for a writer
    /// in the same code page to copy without decoding, and returns true; a
    /// row held as texts hands nothing and returns false (see readRow).
    /// Throws as readRow.
    virtual bool readStoredRow(int row, const StoredCellUse &use) const
    {
        Q_UNUSED(row);
        Q_UNUSED(use);
        return false;
    }
    /// The text of one cell; throws as readRow.
    virtual QString cellText(int row, int column) const = 0;
};
