#include "import/CellText.h"

#include "core/DateText.h"

#include <QDate>

#include <algorithm>
#include <cmath>
#include <optional>

namespace CellText {

QString number(const QString &stored)
{
    // Most numbers of a list are whole and short: they stay as stored.
    if (!stored.isEmpty() && stored.size() <= 15
        && std::all_of(stored.begin(), stored.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })
        && (stored.size() == 1 || stored.front() != u'0'))
        return stored;
    const QStringView text = QStringView(stored).trimmed();
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value))
        return stored;
    // Whole numbers below 10^15 are exact in a double: all their digits, so a
    // microchip or a registration number stored as a number stays whole.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    QString decimal = QString::number(value, 'g', 15);
    decimal.replace(u'.', u',');
    return decimal;
}

namespace {

    // A serial of whole days, as most are, read without the general number
    // parser, which cost more than the rest of a date cell.
    std::optional<double> wholeDays(QStringView stored)
    {
        if (stored.isEmpty() || stored.size() > 7)
            return std::nullopt;
        int days = 0;
        for (const QChar c : stored) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            days = days * 10 + (c.unicode() - u'0');
        }
        return days;
    }

} // namespace

QString dateFromSerial(QStringView stored, bool epoch1904)
{
    bool isNumber = true;
    const std::optional<double> whole = wholeDays(stored);
    const double serial = whole ? *whole : stored.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(serial) || serial < 0 || serial > 2'958'465) // up to 31/12/9999
        return {};
    const QDate epoch = epoch1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
    return DateText::format(epoch.addDays(qint64(std::floor(serial))));
}

QString dateFromIso(QStringView iso)
{
    const QDate date = QDate::fromString(iso.left(10).toString(), Qt::ISODate);
    return date.isValid() ? DateText::format(date) : iso.toString();
}

void trimRow(QStringList &row)
{
    while (!row.isEmpty() && row.constLast().isEmpty())
        row.removeLast();
}

void trimRows(QList<QStringList> &rows)
{
    while (!rows.isEmpty() && rows.constLast().isEmpty())
        rows.removeLast();
}

} // namespace CellText
