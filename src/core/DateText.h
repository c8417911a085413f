#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>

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
inline unsigned codeOf(char c)
{
    return static_cast<unsigned char>(c);
}
} // namespace Detail

/// The day that text written "dd/mm/yyyy" names, as a Julian day (what
/// QDate holds); nothing for any other text, as parse(). Inline, and on a
/// record's bytes too: the scans of whole archives read a date from every record.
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
    const int day = int(digits[0] * 10 + digits[1]);
    const int month = int(digits[2] * 10 + digits[3]);
    const int year = int(digits[4] * 1000 + digits[5] * 100 + digits[6] * 10 + digits[7]);
    // Checked and counted here rather than by QDate's constructor, which goes
    // through the calendar system and costs as much again as the rest. Year 0
    // does not exist in QDate's calendar either: it is refused.
    constexpr int monthDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    const auto isLeapDay = [day, month, year] {
        return month == 2 && day == 29 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    };
    if (year == 0 || month < 1 || month > 12 || day < 1 || (day > monthDays[month - 1] && !isLeapDay()))
        return std::nullopt;
    // The Julian day of a Gregorian date (Fliegel and Van Flandern).
    const qint64 beforeMarch = month < 3 ? 1 : 0;
    const qint64 y = year + 4800 - beforeMarch;
    const qint64 m = month + 12 * beforeMarch - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

} // namespace DateText
