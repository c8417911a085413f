#pragma once

#include "dogs/WeightChartMaker.h"

// The module "zampora_grafico": the weight chart drawn by Qt Charts.
class QtWeightChart final : public QObject, public WeightChartMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "it.zampora.WeightChartMaker/1")
    Q_INTERFACES(WeightChartMaker)

public:
    QWidget *makeView(QWidget *parent) override;
    void show(QWidget *view, const QList<WeightLog::Weighing> &weighings) override;
    QImage picture(const QList<WeightLog::Weighing> &weighings, QSize size, qreal scale) override;
};
