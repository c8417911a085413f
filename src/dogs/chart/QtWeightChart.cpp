/*
 * Implements the weight chart with Qt Charts: makeChart builds a chart with one line series, a
 * category date axis and a kilogram value axis, and showIn refills the series and axes from a list
 * of weighings. makeView wraps a chart in a view with a hover tooltip, show refills that view's
 * chart, and picture renders a fresh chart off-screen. showIn relies on makeChart's build: the
 * series is the chart's first, and each direction's first axis is the one makeChart added.
 */
#include "dogs/chart/QtWeightChart.h"

#include "kennel/WeightChart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QPainter>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>

using WeightLog::Weighing;

namespace {

const QColor lineColour(0xFF2F6A9A);

double msecsAtMidnight(QDate date)
{
    return double(QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch());
}

QLineSeries *series(QChart *chart)
{
    return static_cast<QLineSeries *>(chart->series().constFirst());
}

void showIn(QChart *chart, const QList<Weighing> &weighings)
{
    QList<QPointF> points;
    points.reserve(weighings.size());
    for (const Weighing &weighing : weighings)
        points.append(WeightChart::pointOf(weighing));
    series(chart)->replace(points);

    auto *dates = static_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).constFirst());
    auto *kilograms = static_cast<QValueAxis *>(chart->axes(Qt::Vertical).constFirst());
    // Old labels are removed before new marks are added, so marks from a previous call never
    // linger.
    for (const QString &label : dates->categoriesLabels())
        dates->remove(label);
    // An empty log shows the bare frame: its window says why.
    dates->setLabelsVisible(!weighings.isEmpty());
    kilograms->setLabelsVisible(!weighings.isEmpty());
    if (weighings.isEmpty()) {
        // With no weighing, the kilogram axis gets a fixed 0 to 10 range and the date range is
        // left as it was.
        kilograms->setRange(0, 10);
        return;
    }
    // A twentieth of the span (a day at least) of room on each side, so that
    // the first and last points are drawn whole inside the frame.
    const QDate first = weighings.constFirst().date;
    const QDate last = weighings.constLast().date;
    // First and last weighings 99 days apart give 99 / 20 = 4 days on each side; under 40 days
    // apart the quotient is 0 or 1, so room is 1.
    const qint64 room = std::max<qint64>(1, first.daysTo(last) / 20);
    const QDate from = first.addDays(-room);
    const QDate to = last.addDays(room);
    dates->setStartValue(msecsAtMidnight(from));
    // The range ends at midnight after the last day, so the whole last day lies inside it.
    dates->setRange(msecsAtMidnight(from), msecsAtMidnight(to.addDays(1)));
    for (const WeightChart::DateMark &mark : WeightChart::dateMarks(from, to))
        dates->append(mark.label, msecsAtMidnight(mark.date));
    const auto [lightest, heaviest] = std::minmax_element(weighings.cbegin(), weighings.cend(),
        [](const Weighing &a, const Weighing &b) { return a.grams < b.grams; });
    const double low = lightest->grams / 1000.0;
    const double high = heaviest->grams / 1000.0;
    // The margin is a tenth of the span but at least 0.5 kg: from 4.2 to 6.0 kg, 0.18 becomes 0.5,
    // giving 3.7 to 6.5 kg before nice numbers; the low end never drops under 0.
    const double margin = std::max(0.5, (high - low) * 0.1);
    kilograms->setRange(std::max(0.0, low - margin), high + margin);
    kilograms->applyNiceNumbers();
}

QChart *makeChart()
{
    auto *chart = new QChart;
    chart->setObjectName(QStringLiteral("grafico"));
    chart->legend()->hide();
    chart->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
    chart->setLocalizeNumbers(true);
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 8, 4));

    auto *series = new QLineSeries(chart);
    series->setObjectName(QStringLiteral("serPeso"));
    series->setName(QStringLiteral("Peso"));
    series->setPointsVisible(true);
    series->setMarkerSize(7);
    QPen pen(lineColour);
    pen.setWidthF(2);
    series->setPen(pen);
    series->setColor(lineColour);
    chart->addSeries(series);

    // A category axis, because it draws its lines where they are asked
    // for (on month starts, say), not evenly over the range.
    auto *dates = new QCategoryAxis(chart);
    dates->setObjectName(QStringLiteral("asseDate"));
    dates->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dates->setTitleText(QStringLiteral("Data"));
    chart->addAxis(dates, Qt::AlignBottom);
    series->attachAxis(dates);

    auto *kilograms = new QValueAxis(chart);
    kilograms->setObjectName(QStringLiteral("asseChili"));
    kilograms->setLabelFormat(QStringLiteral("%.1f"));
    kilograms->setTitleText(QStringLiteral("Peso (kg)"));
    chart->addAxis(kilograms, Qt::AlignLeft);
    series->attachAxis(kilograms);
    // A new chart starts in the no-weighing state, with hidden labels and a 0 to 10 kg axis.
    showIn(chart, {});
    return chart;
}

} // namespace

QWidget *QtWeightChart::makeView(QWidget *parent)
{
    auto *view = new QChartView(makeChart(), parent);
    view->setObjectName(QStringLiteral("grafPeso"));
    view->setRenderHint(QPainter::Antialiasing);
    // Repainting only the regions the scene reports leaves bits of the old
    // markers behind when the line is replaced; a chart this size repaints
    // whole at no cost.
    view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    QLineSeries *line = series(view->chart());
    // WeightChart::hoverText picks the text from the series points and the hovered point; an empty
    // text, or leaving the line, hides the tooltip.
    QObject::connect(line, &QLineSeries::hovered, view, [view, line](const QPointF &point, bool state) {
        const QString text = state ? WeightChart::hoverText(line->points(), point) : QString();
        view->setToolTip(text);
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(QCursor::pos(), text, view);
    });
    return view;
}

void QtWeightChart::show(QWidget *view, const QList<Weighing> &weighings)
{
    showIn(static_cast<QChartView *>(view)->chart(), weighings);
}

QImage QtWeightChart::picture(const QList<Weighing> &weighings, QSize size, qreal scale)
{
    QGraphicsScene scene;
    QChart *chart = makeChart(); // the scene owns it
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    showIn(chart, weighings);
    // Activating the layout now places the axes and plot area before rendering, as no event loop
    // runs in between.
    chart->layout()->activate();

    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // The pixel ratio lets painting use points while the image holds size times scale pixels: 744
    // by 400 at scale 3 is 2232 by 1200.
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}
