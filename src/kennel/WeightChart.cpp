/*
 * Places the date-axis marks and converts between weighings and chart points. dateMarks tries
 * month steps, then week steps from the first Monday, then day steps, and takes the first step
 * that gives enough marks. Each step goes through marksFrom, which drops a step that would need a
 * seventh mark. pointOf and hoverText undo each other, so the tooltip gets back the date and whole
 * grams of a drawn point.
 */
#include "kennel/WeightChart.h"

#include "core/DateText.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace WeightChart {

namespace {

    constexpr int mostMarks = 6;

    // The marks from first on, each next(previous) after the one before, up to
    // to; empty when there would be more than mostMarks.
    template<typename Next> QList<DateMark> marksFrom(QDate first, QDate to, Next next, const QString &format)
    {
        static const QLocale italian(QLocale::Italian, QLocale::Italy);
        QList<DateMark> marks;
        for (QDate date = first; date <= to; date = next(date)) {
            // A seventh date within the span discards the marks gathered so far, so an empty
            // result means either too many dates or none.
            if (marks.size() == mostMarks)
                return {};
            marks.append({ date, italian.toString(date, format) });
        }
        return marks;
    }

} // namespace

QList<DateMark> dateMarks(QDate from, QDate to)
{
    const QDate monthStart = QDate(from.year(), from.month(), 1);
    for (int months : { 1, 2, 3, 6, 12, 24, 48, 96 }) {
        QDate first = monthStart < from ? monthStart.addMonths(1) : monthStart;
        // Aligns the first mark to the step, counting months from year 0. With 3, February 2024
        // (24289) moves to April (24291); with 24, every mark is a January of an even year.
        while ((first.year() * 12 + first.month() - 1) % months != 0)
            first = first.addMonths(1);
        const QList<DateMark> marks = marksFrom(
            first, to, [months](QDate date) { return date.addMonths(months); }, QStringLiteral("MMM yyyy"));
        if (marks.size() >= 3)
            return marks;
        // An empty list while first is within the span means more than six marks, so the loop goes
        // on to a longer step.
        if (!marks.isEmpty() || first > to)
            break; // fewer months than that: a shorter step is for weeks
    }
    // Adds no days when from is a Monday, 6 for a Tuesday (day 2) and 1 for a Sunday (day 7).
    const QDate monday = from.addDays((8 - from.dayOfWeek()) % 7);
    for (int weeks : { 1, 2, 4 }) {
        const QList<DateMark> marks = marksFrom(
            monday, to, [weeks](QDate date) { return date.addDays(7 * weeks); }, QStringLiteral("dd/MM"));
        if (marks.size() >= 2)
            return marks;
    }
    for (int days : { 1, 2, 3 }) {
        const QList<DateMark> marks = marksFrom(
            from, to, [days](QDate date) { return date.addDays(days); }, QStringLiteral("dd/MM"));
        if (!marks.isEmpty())
            return marks;
    }
    return {};
}

QPointF pointOf(const WeightLog::Weighing &weighing)
{
    return QPointF(
        double(QDateTime(weighing.date, QTime(12, 0)).toMSecsSinceEpoch()), weighing.grams / 1000.0);
}

QString hoverText(const QList<QPointF> &points, QPointF at)
{
    if (points.isEmpty())
        return {};
    const auto nearest = std::min_element(points.cbegin(), points.cend(),
        [at](QPointF a, QPointF b) { return std::abs(a.x() - at.x()) < std::abs(b.x() - at.x()); });
    const QDate date = QDateTime::fromMSecsSinceEpoch(qint64(nearest->x())).date();
    // Rounding back to grams undoes the binary error of the division: 12.35 * 1000 may come out
    // just under 12350, and lround restores it.
    return DateText::format(date) + QStringLiteral(": ")
        + WeightLog::kilograms(int(std::lround(nearest->y() * 1000))) + QStringLiteral(" kg");
}

} // namespace WeightChart
