#include "core/DateText.h"

#include <iterator>

QString DateText::pattern()
{
    return QStringLiteral("dd/MM/yyyy");
}

QString DateText::format(QDate date)
{
    // Written by hand for the years of four digits: QDate::toString goes
    // through the locale and the calendar, microseconds a date, which were a
    // tenth of reading a workbook full of dates.
    int year = 0;
    int month = 0;
    int day = 0;
    date.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        return date.toString(pattern());
    const auto digit = [](int value) { return QChar(u'0' + value % 10); };
    const QChar text[] = { digit(day / 10), digit(day), u'/', digit(month / 10), digit(month), u'/',
        digit(year / 1000), digit(year / 100), digit(year / 10), digit(year) };
    return QString(text, std::size(text));
}

namespace {

// Read by hand rather than through QDate::fromString: the schedule judges
// every entry of a year file at start-up, and the general parser costs
// microseconds per date, more than reading the record from disk.
template<typename View> QDate parseDate(View text)
{
    const std::optional<qint64> day = DateText::julianDay(text);
    return day ? QDate::fromJulianDay(*day) : QDate();
}

} // namespace

QDate DateText::parse(QStringView text)
{
    return parseDate(text);
}

QDate DateText::parse(QLatin1StringView text)
{
    return parseDate(QByteArrayView(text.data(), text.size()));
}
