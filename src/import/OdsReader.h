#pragma once

#include "import/SpreadsheetContent.h"

class ZipPackage;

// An OpenDocument spreadsheet (.ods). A cell's value type says what it
// holds: a date's value is the date, a number's value the number, a text's
// paragraphs the text. Repeated rows and cells are repeated only up to the
// last one holding something, so the million empty rows a sheet declares
// after its data cost nothing. Throws ImportError for a damaged document.
namespace OdsReader {

/// Whether the container holds a document of this kind.
bool isSpreadsheet(const ZipPackage &package);
/// The parts a read needs, for ZipPackage.
bool isNeededPart(const QString &name);
/// The sheet at index sheet (0 the first) with every sheet's name.
SpreadsheetContent read(const ZipPackage &package, int sheet);

} // namespace OdsReader
