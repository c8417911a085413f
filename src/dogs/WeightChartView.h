#pragma once

#include "kennel/WeightLog.h"

#include <QImage>
#include <QList>
#include <QSize>

class QWidget;

// The weight chart through the chart module (dogs/WeightChartMaker.h),
// loaded when the first chart is made. An installation without the module
// shows an empty frame and prints a blank picture in the chart's place.
namespace WeightChartView {

/// A chart view "grafPeso" showing no weighing yet.
QWidget *make(QWidget *parent);

/// Shows the weighings (in date order) in a view made by make().
void show(QWidget *view, const QList<WeightLog::Weighing> &weighings);

/// The chart of the weighings drawn at size with scale pixels a point.
QImage picture(const QList<WeightLog::Weighing> &weighings, QSize size, qreal scale);

} // namespace WeightChartView
