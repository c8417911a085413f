#pragma once

#include "export/ExportGrid.h"

#include <QStringList>

class LitterTable;

// The litter's list as it is printed and exported: each puppy with its sex
// and its weight now.
namespace LitterList {

/// The rows of the spreadsheet (SpreadsheetExports::litter()), in the table's order.
ExportRows rows(const LitterTable &table);

/// The printed list: a heading and a rule, then one line per puppy.
QStringList printedLines(const LitterTable &table);

} // namespace LitterList
