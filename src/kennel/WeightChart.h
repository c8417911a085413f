#pragma once

#include "kennel/WeightLog.h"

#include <QList>
#include <QPointF>

// The weight chart's arithmetic: where a weighing is drawn, where the date
// axis is marked, and what the point under the mouse tells. The chart module
// draws with it (dogs/WeightChartMaker.h).
namespace WeightChart {

/// A mark of the date axis: its date (the line is drawn at its midnight)
/// and its label.
struct DateMark
{
    QDate date;
    QString label;
    bool operator==(const DateMark &) const = default;
};

/// Where the date axis of a chart spanning the days from..to is marked: on
/// month starts ("mar 2024"), every one, two, three, six or twelve months,
/// when three or more fall in the span; else on Mondays ("04/03"), every
/// one, two or four weeks; else on days. Never more than six marks, so that
/// their labels fit side by side.
QList<DateMark> dateMarks(QDate from, QDate to);

/// The point of a weighing: milliseconds since the epoch at noon of its
/// date (local time, as the date axis reads it), kilograms.
QPointF pointOf(const WeightLog::Weighing &weighing);

/// What the tooltip says of the point nearest in time to where the mouse
/// is over the line: "05/03/2024: 12,35 kg"; empty without points.
QString hoverText(const QList<QPointF> &points, QPointF at);

} // namespace WeightChart
