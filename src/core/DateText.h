#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QtEndian>

#include <optional>

// Dates as the application writes and reads them everywhere: "dd/mm/yyyy".
// The Italian locale's own short format has a two-digit year, so dates never
// go through QLocale's ShortFormat.
namespace DateText {

/// The pattern for QDate::toString and date editors' displayFormat.
QString pattern();
/// "03/02/2024"; empty for an invalid date.
QString format(QDate date);
/// The date written as "dd/mm/yyyy"; invalid for any other text.
QDate parse(QStringView text);
/// The same, for 8-bit text read straight from a record.
QDate parse(QLatin1StringView text);

namespace Detail {
inline unsigned codeOf(QChar c)
{
    return c.unicode();
}
inline unsigned codeOf(QLatin1Char c)
{
    return c.unicode();
}

// The Julian day of a Gregorian date (Fliegel and Van Flandern), which is
// what QDate holds; nothing for a day that does not exist. Checked and counted
// here rather than by QDate's constructor, which goes through the calendar
// system and costs as much again as reading the text. Year 0 does not exist
// in QDate's calendar either: it is refused.
inline std::optional<qint64> julianDayOf(int day, int month, int year)
{
    constexpr int monthDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const auto isLeapDay = [day, month, year] {
        return month == 2 && day == 29 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    };
    if (year == 0 || month < 1 || month > 12 || day < 1 || (day > monthDays[month - 1] && !isLeapDay()))
        return std::nullopt;
    const qint64 beforeMarch = month < 3 ? 1 : 0;
    const qint64 y = year + 4800 - beforeMarch;
    const qint64 m = month + 12 * beforeMarch - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}
} // namespace Detail

/// The day that text written "dd/mm/yyyy" names, as a Julian day (what
/// QDate holds); nothing for any other text, as parse().
template<typename View> std::optional<qint64> julianDay(View text)
{
    if (text.size() != 10 || Detail::codeOf(text[2]) != '/' || Detail::codeOf(text[5]) != '/')
        return std::nullopt;
    // Each character's value as a digit: anything else comes out above 9.
    const auto digit = [&text](int i) { return Detail::codeOf(text[i]) - unsigned('0'); };
    const unsigned digits[] = { digit(0), digit(1), digit(3), digit(4), digit(6), digit(7), digit(8), digit(9) };
    for (const unsigned value : digits) {
        if (value > 9)
            return std::nullopt;
    }
    return Detail::julianDayOf(int(digits[0] * 10 + digits[1]), int(digits[2] * 10 + digits[3]),
                               int(digits[4] * 1000 + digits[5] * 100 + digits[6] * 10 + digits[7]));
}

/// The same for a record's bytes, inline and their digits checked eight at a
/// time: the scans of whole archives read a date from every record.
inline std::optional<qint64> julianDay(QByteArrayView text)
{
    if (text.size() != 10)
        return std::nullopt;
    // "dd/mm/yy" in one word, byte i in bits 8i to 8i + 7, the last two digits in another.
    const quint64 head = qFromLittleEndian<quint64>(text.data());
    const quint64 tail = qFromLittleEndian<quint16>(text.data() + 8);
    constexpr quint64 slashBytes = 0x0000FF0000FF0000ULL; // bytes 2 and 5
    constexpr quint64 slashes = 0x00002F00002F0000ULL;
    // A digit's byte with the bits of '0' cleared is its value; any other
    // byte keeps a bit above the lowest four, or is above 9. Six added to a
    // value below 16 stays within its byte, and reaches 16 from 10 on.
    constexpr quint64 ones = 0x0101010101010101ULL;
    const quint64 headDigits = (head ^ 0x30 * ones) & ~slashBytes;
    const quint64 tailDigits = tail ^ 0x3030;
    const auto notDigits = [](quint64 values) { return (values | (values + 6 * ones)) & 0xF0 * ones; };
    if ((head & slashBytes) != slashes || notDigits(headDigits) || notDigits(tailDigits))
        return std::nullopt;
    const auto digit = [headDigits](int i) { return int((headDigits >> (8 * i)) & 0xF); };
    const int year = digit(6) * 1000 + digit(7) * 100 + int(tailDigits & 0xF) * 10 + int(tailDigits >> 8);
    return Detail::julianDayOf(digit(0) * 10 + digit(1), digit(3) * 10 + digit(4), year);
}

} // namespace DateText
