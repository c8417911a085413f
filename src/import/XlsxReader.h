#pragma once

#include "import/SpreadsheetContent.h"

class ZipPackage;

// An Office Open XML workbook (.xlsx). Cells come from the shared strings,
// from inline strings or as numbers; a number whose cell style has a date
// format is a date. A text cell keeps its leading zeros, as the workbook
// holds it. Throws ImportError for a damaged workbook.
namespace XlsxReader {

/// Whether the container holds a workbook of this kind.
bool isWorkbook(const ZipPackage &package);
/// The parts a read needs, for ZipPackage.
bool isNeededPart(const QString &name);
/// The sheet at index sheet (0 the first) with every sheet's name.
SpreadsheetContent read(const ZipPackage &package, int sheet);

} // namespace XlsxReader
