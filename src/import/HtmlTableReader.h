#pragma once

#include "import/SpreadsheetContent.h"

#include <QByteArrayView>

// A spreadsheet saved as an HTML table, as the program's own exports are
// (".xls" files that spreadsheet programs open as one sheet): each "tr" a
// row, each "td" or "th" a cell, character references decoded. The
// character set is the one the document declares, or found from the bytes.
namespace HtmlTableReader {

/// Whether bytes begin as an HTML document or table.
bool looksLikeHtml(QByteArrayView bytes);
SpreadsheetContent read(QByteArrayView bytes);

} // namespace HtmlTableReader
