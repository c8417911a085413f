#pragma once

#include <QString>
#include <QStringList>

#include <span>

struct AppContext;
struct SpreadsheetFormat;
class ExportGrid;
class QWidget;

/// Prints the rows a grid window shows, in their order, as the printed list:
/// the spreadsheet's captions over columns of printedWidths characters (the
/// running number left out), whenEmpty in place of rows when there are none,
/// and the closing lines after a blank one.
void printGrid(AppContext &context, QWidget *owner, const QString &title, const ExportGrid &grid,
    const SpreadsheetFormat &format, std::span<const int> printedWidths, const QString &whenEmpty,
    const QStringList &closing = {});
