#pragma once

#include <QByteArrayView>
#include <QString>

#include <algorithm>

// A short text field of capacity N is N + 1 bytes: a length byte, then the text
// in Windows-1252.

/// Trims blanks and control characters (codes 0 to 32) at both ends.
QString trimmedText(QStringView text);
/// The same, as a view into text, for writers that need no copy.
QStringView trimmedView(QStringView text);
/// The same of text in Windows-1252, whose bytes 0 to 32 are the only ones
/// that stand for codes 0 to 32.
QByteArrayView trimmedView(QByteArrayView bytes);

// Case changes touch only the letters a to z; accented letters never change case.

/// The text with the letters a to z in capitals.
QString capitalsAtoZ(QStringView text);
/// The text with the letters A to Z in small letters.
QString smallLettersAtoZ(QStringView text);
/// Trimmed at both ends, letters a to z in capitals: how upper-case boxes keep their text.
QString trimmedCapitals(QStringView text);

/// Writes text into the N + 1 bytes at field: trimmed, encoded, cut to N bytes.
/// The bytes after the text are set to zero.
void toShortText(QStringView text, int capacity, char *field);

/// The field's text bytes (Windows-1252), trimmed, as fromShortText reads them.
/// Inline: the scans of whole archives read several fields of every record.
inline QByteArrayView shortTextBytes(const char *field, int capacity)
{
    // Bytes 0 to 32 are the only ones that decode to codes 0 to 32, so a
    // field can be trimmed before it is decoded.
    const auto isBlankOrControl = [field](int at) { return static_cast<unsigned char>(field[at]) <= 32; };
    int first = 1;
    int end = 1 + std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    while (first < end && isBlankOrControl(first))
        ++first;
    while (end > first && isBlankOrControl(end - 1))
        --end;
    return QByteArrayView(field + first, end - first);
}

/// Reads the field back as trimmed text. A length byte larger than the
/// capacity (a damaged or foreign file) is read as the capacity.
QString fromShortText(const char *field, int capacity);
