#pragma once

#include <QString>
#include <QStringList>

// The texts spreadsheet cells give the cards.
namespace CellText {

/// A number stored by a spreadsheet ("12.5", "3.80260000123456E+14") as the
/// card writes it: whole numbers with all their digits, decimals with the
/// comma. Text that is no number comes back as it is.
QString number(const QString &stored);
/// A spreadsheet date serial (days since the epoch of the workbook, 1899-12-30
/// or 1904-01-01) as "dd/mm/yyyy"; empty when out of range.
QString dateFromSerial(QStringView stored, bool epoch1904);
/// An ISO date ("2024-03-02", maybe with a time) as "dd/mm/yyyy"; the text
/// itself when it is none.
QString dateFromIso(QStringView iso);
/// Drops the trailing empty cells of row.
void trimRow(QStringList &row);
/// Drops the trailing empty rows.
void trimRows(QList<QStringList> &rows);

} // namespace CellText
