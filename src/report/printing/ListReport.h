#pragma once

#include "report/ReportTemplate.h"

#include <QList>
#include <QStringList>

#include <span>

struct AppContext;
class QWidget;

// The printed list every list window shares: a landscape page with the title
// bar at the top of the first page, the lines in a fixed-pitch font running
// on over as many pages as they need, and one date bar after the last line.

/// The list template filled with the title and the lines, in their order.
/// Every line prints as one line, literally and cut at the right edge.
Report::ReportTemplate listReport(const QString &title, const QStringList &lines);

/// Prints the list on the system's printer: no preview and no question.
void printList(AppContext &context, QWidget *owner, const QString &title, const QStringList &lines);

/// A list's lines in columns of fixed widths in characters, two apart: the
/// captions, a rule as wide as the columns, then one line per row. A cell
/// longer than its column is cut; a line ends with its last text.
QStringList columnLines(const QStringList &captions, std::span<const int> widths, const QList<QStringList> &rows);
