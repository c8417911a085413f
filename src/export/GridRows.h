#pragma once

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

    virtual ~GridRows() = default;
    virtual int columnCount() const = 0;
    virtual int rowCount() const = 0;
    /// The running number of a row, shown in the grid's column "N.".
    virtual qint64 number(int row) const = 0;
    /// Hands every cell of a row to use. Throws RecordFileError for a row
    /// read from an archive that cannot be read.
    virtual void readRow(int row, const CellUse &use) const = 0;
    /// The text of one cell; throws as readRow.
    virtual QString cellText(int row, int column) const = 0;
};
