#include "core/DateText.h"

QString DateText::pattern()
{
    return QStringLiteral("dd/MM/yyyy");
}

QString DateText::format(QDate date)
{
    return date.toString(pattern());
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
