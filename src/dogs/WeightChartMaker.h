#pragma once

#include "kennel/WeightLog.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>

class QWidget;

// The weight chart of a dog's weight log: the weight in kilograms over the
// dates of the weighings, one visible point a weighing joined by a line. The
// root object of the module that links Qt Charts (see core/Modules.h); the
// window shows the chart in a view, the printed page draws it into a picture.
class WeightChartMaker
{
public:
    virtual ~WeightChartMaker() = default;

    /// A chart view "grafPeso" showing no weighing yet, its line series
    /// "serPeso", its date axis and its kilogram axis, numbers written the
    /// Italian way. The mouse over the line shows the nearest weighing in a
    /// tooltip.
    virtual QWidget *makeView(QWidget *parent) = 0;

    /// Shows the weighings (in date order) in a view made by makeView(): one
    /// point each, at noon of its date, and both axes fitted to them; no
    /// weighing leaves the frame without labels.
    virtual void show(QWidget *view, const QList<WeightLog::Weighing> &weighings) = 0;

    /// The chart of the weighings drawn at size (in points, the chart's own
    /// unit) with scale pixels a point: the picture a printed page carries.
    virtual QImage picture(const QList<WeightLog::Weighing> &weighings, QSize size, qreal scale) = 0;
};

Q_DECLARE_INTERFACE(WeightChartMaker, "it.zampora.WeightChartMaker/1")
