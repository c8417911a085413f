#pragma once

#include <QList>
#include <QStringList>

// What a reader makes of a spreadsheet: the names of its sheets and the
// cells of the one read, row by row, each cell as the text the card would
// hold (a date as "dd/mm/yyyy", a number with the comma). Rows are ragged:
// trailing empty cells and trailing empty rows are left out.
struct SpreadsheetContent
{
    QStringList sheetNames;
    QList<QStringList> rows;
};

// Limits beyond which a file is no list anyone kept (a damaged file, or a
// zip made to unpack into gigabytes): refused before it fills the memory.
namespace SpreadsheetLimits {
inline constexpr qint64 fileBytes = qint64(256) << 20;
inline constexpr qint64 unpackedBytes = qint64(256) << 20;
inline constexpr int rows = 1'000'000;
inline constexpr int columns = 1'024;
} // namespace SpreadsheetLimits
