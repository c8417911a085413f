#pragma once

#include "import/SpreadsheetContent.h"

#include <QByteArrayView>
#include <QString>

// Reads any spreadsheet the import takes, telling its kind from its bytes,
// not from its name: an .xlsx or .ods workbook, the program's own export (an
// HTML table), or CSV. Every failure is an ImportError with the Italian
// message the window shows; nothing else escapes.
namespace SpreadsheetReader {

/// The sheet at index sheet (0 the first) of the spreadsheet in bytes.
SpreadsheetContent read(QByteArrayView bytes, int sheet = 0);
/// The same for the file at path, refused unread beyond the size limit.
SpreadsheetContent readFile(const QString &path, int sheet = 0);

} // namespace SpreadsheetReader
