#pragma once

#include "import/SpreadsheetContent.h"

#include <QByteArrayView>

// Comma-separated values as spreadsheet programs save them in Italy and
// elsewhere: the separator (";", "," or a tab) is the one that splits the
// first lines alike; a field in double quotes may hold separators, line
// breaks and doubled quotes; the encoding is found from the bytes
// (TextBytes). Throws ImportError for a file beyond the limits.
namespace CsvReader {

SpreadsheetContent read(QByteArrayView bytes);
/// The separator found for text.
QChar separatorOf(QStringView text);

} // namespace CsvReader
