/*
 * Copies each grid row's cells into strings in order and lays them out with columnLines under the
 * captions of the spreadsheet format's columns, at the printed widths. It then appends the empty
 * notice and the closing lines and hands the text to printList.
 */
#include "dogs/GridPrinting.h"

#include "export/ExportGrid.h"
#include "report/printing/ListReport.h"

void printGrid(AppContext &context, QWidget *owner, const QString &title, const ExportGrid &grid,
    const SpreadsheetFormat &format, std::span<const int> printedWidths, const QString &whenEmpty,
    const QStringList &closing)
{
    QStringList captions;
    for (const SpreadsheetColumn &column : format.columns)
        captions.append(column.label.toString());
    const GridRows &rows = grid.rows();
    QList<QStringList> cells;
    cells.reserve(rows.rowCount());
    for (int row = 0; row < rows.rowCount(); ++row) {
        QStringList &line = cells.emplace_back();
        rows.readRow(row, [&line](int, QStringView cell) { line.append(cell.toString()); });
    }
    QStringList lines = columnLines(captions, printedWidths, cells);
    if (cells.isEmpty())
        lines.append(whenEmpty);
    if (!closing.isEmpty()) {
        // The blank separator appears only when closing lines follow.
        lines.append(QString());
        lines += closing;
    }
    printList(context, owner, title, lines);
}
