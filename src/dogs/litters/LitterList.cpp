/*
 * Turns the litter table into the three columns that leave the window (name, sex and current
 * weight) both as spreadsheet rows and as fixed-width printed lines.
 */
#include "dogs/litters/LitterList.h"

#include "kennel/LitterTable.h"
#include "report/printing/ListReport.h"

namespace LitterList {

namespace {

    constexpr LitterTable::Column columns[] = { LitterTable::Nome, LitterTable::Sesso, LitterTable::PesoAttuale };
    // In characters: a name, the sex, a weight.
    constexpr int printedWidths[] = { 50, 6, 12 };

    // Both public functions build on this, so the export and the printout share the same columns
    // and row order.
    QList<QStringList> cellsOf(const LitterTable &table)
    {
        QList<QStringList> cells;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList line;
            for (const LitterTable::Column column : columns)
                line.append(table.text(row, column));
            cells.append(line);
        }
        return cells;
    }

} // namespace

ExportRows rows(const LitterTable &table)
{
    ExportRows rows(int(std::size(columns)));
    for (const QStringList &line : cellsOf(table))
        rows.append(line);
    return rows;
}

QStringList printedLines(const LitterTable &table)
{
    return columnLines({ QStringLiteral("Cucciolo"), QStringLiteral("Sesso"), QStringLiteral("Peso attuale") },
        printedWidths, cellsOf(table));
}

} // namespace LitterList
