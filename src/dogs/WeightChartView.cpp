/*
 * Forwards each chart call to the chart module when it can be loaded, and otherwise falls back:
 * make gives a plain frame with the view's name, show does nothing, and picture gives a white
 * image of size times scale pixels.
 */
#include "dogs/WeightChartView.h"

#include "core/Modules.h"
#include "dogs/WeightChartMaker.h"

#include <QWidget>

namespace WeightChartView {

namespace {

    WeightChartMaker *charts()
    {
        // Looked up once, on the first call; the result, null included, is kept from then on.
        static WeightChartMaker *const maker
            = Modules::maker<WeightChartMaker>(QStringLiteral("zampora_grafico"));
        return maker;
    }

} // namespace

QWidget *make(QWidget *parent)
{
    if (WeightChartMaker *maker = charts())
        return maker->makeView(parent);
    auto *frame = new QWidget(parent);
    frame->setObjectName(QStringLiteral("grafPeso"));
    return frame;
}

void show(QWidget *view, const QList<WeightLog::Weighing> &weighings)
{
    if (WeightChartMaker *maker = charts())
        maker->show(view, weighings);
}

QImage picture(const QList<WeightLog::Weighing> &weighings, QSize size, qreal scale)
{
    if (WeightChartMaker *maker = charts())
        return maker->picture(weighings, size, scale);
    QImage blank(size * scale, QImage::Format_ARGB32_Premultiplied);
    blank.setDevicePixelRatio(scale);
    blank.fill(Qt::white);
    return blank;
}

} // namespace WeightChartView
