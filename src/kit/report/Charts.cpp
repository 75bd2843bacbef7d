#include "kit/report/Charts.h"

#include "kit/text/Format.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QLineSeries>
#include <QLinearGradient>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

namespace kit::report {

namespace {

double maxValue(const ChartSpec& spec)
{
    double m = 0;
    for (const ChartSeries& s : spec.series)
        for (double v : s.values)
            m = std::max(m, v);
    return m;
}

// The value axis: ticks on round values, so the labels stand where they
// say; labelled in the chart's own number format when it gives one.
QAbstractAxis* valueAxis(const ChartSpec& spec)
{
    auto* y = new QValueAxis;
    y->setRange(0, maxValue(spec) > 0 ? maxValue(spec) * 1.1 : 1.0);
    y->setLabelFormat(QStringLiteral("%.0f"));
    y->applyNiceNumbers();
    if (spec.axisFormat.isEmpty())
        return y;
    auto* labelled = new QCategoryAxis;
    const double low = y->min();
    const double high = y->max();
    const int ticks = std::max(2, y->tickCount());
    delete y;
    labelled->setRange(low, high);
    labelled->setStartValue(low);
    labelled->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int i = 0; i < ticks; ++i) {
        const double v = low + (high - low) * i / (ticks - 1);
        labelled->append(kit::text::formatFloat(spec.axisFormat, v), v);
    }
    return labelled;
}

void addAxes(QChart* chart, const ChartSpec& spec, QAbstractSeries* anySeries)
{
    auto* x = new QBarCategoryAxis;
    x->append(spec.categories);
    QAbstractAxis* y = valueAxis(spec);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : chart->series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    (void)anySeries;
}

}  // namespace

QChart* makeChart(const ChartSpec& spec)
{
    auto* chart = new QChart;
    chart->setTitle(spec.title);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setVisible(spec.legend);
    chart->legend()->setAlignment(spec.legendAt);
    chart->setBackgroundRoundness(0);
    if (spec.gradientBackground) {
        QLinearGradient back(0, 0, 0, 1);
        back.setCoordinateMode(QGradient::ObjectBoundingMode);
        back.setColorAt(0, Qt::white);
        back.setColorAt(1, QColor(192, 192, 192));
        chart->setBackgroundBrush(back);
    }
    switch (spec.kind) {
    case ChartSpec::Kind::Bar: {
        auto* series = new QBarSeries;
        for (const ChartSeries& s : spec.series) {
            auto* set = new QBarSet(s.name);
            for (double v : s.values)
                *set << v;
            if (s.color.isValid())
                set->setColor(s.color);
            series->append(set);
        }
        chart->addSeries(series);
        addAxes(chart, spec, series);
        // after the theme gave each bar its colour
        if (spec.gradientBars)
            for (QBarSet* set : series->barSets()) {
                QLinearGradient shade(0, 0, 0, 1);
                shade.setCoordinateMode(QGradient::ObjectBoundingMode);
                shade.setColorAt(0, set->color().lighter(170));
                shade.setColorAt(1, set->color());
                set->setBrush(shade);
            }
        break;
    }
    case ChartSpec::Kind::Line: {
        for (const ChartSeries& s : spec.series) {
            auto* line = new QLineSeries;
            line->setName(s.name);
            for (int i = 0; i < s.values.size(); ++i)
                line->append(i, s.values[i]);
            if (s.color.isValid())
                line->setColor(s.color);
            chart->addSeries(line);
        }
        if (!spec.series.isEmpty())
            addAxes(chart, spec, chart->series().front());
        break;
    }
    case ChartSpec::Kind::Points: {
        if (spec.series.isEmpty())
            break;
        // a series per point: the chart's theme gives each its own colour
        const ChartSeries& s = spec.series.front();
        for (int i = 0; i < s.values.size(); ++i) {
            auto* point = new QScatterSeries;
            point->setName(i < spec.categories.size() ? spec.categories[i] : QString());
            point->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
            point->setMarkerSize(spec.markerSize);
            point->append(i, s.values[i]);
            chart->addSeries(point);
        }
        if (!chart->series().isEmpty())
            addAxes(chart, spec, chart->series().front());
        break;
    }
    case ChartSpec::Kind::Pie: {
        auto* pie = new QPieSeries;
        if (!spec.series.isEmpty()) {
            const ChartSeries& s = spec.series.front();
            for (int i = 0; i < s.values.size(); ++i) {
                const QString label = i < spec.categories.size() ? spec.categories[i] : QString();
                QPieSlice* slice = pie->append(label, s.values[i]);
                if (spec.sliceLabels) {
                    slice->setLabel(label + QStringLiteral(": ") + kit::text::money(s.values[i]));
                    slice->setLabelVisible(true);
                }
            }
        }
        chart->addSeries(pie);
        break;
    }
    }
    return chart;
}

QChartView* makeChartView(const ChartSpec& spec, QWidget* parent)
{
    auto* view = new QChartView(makeChart(spec), parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

void showChartIn(QWidget* host, const ChartSpec& spec)
{
    auto* layout = qobject_cast<QVBoxLayout*>(host->layout());
    if (!layout) {
        layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (spec.categories.isEmpty())
        return;
    QChartView* view = makeChartView(spec, host);
    view->setObjectName(QStringLiteral("ChartView"));
    layout->addWidget(view);
}

QImage renderChart(const ChartSpec& spec, QSizeF size, double scale)
{
    QImage img((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QGraphicsScene scene;
    QChart* chart = makeChart(spec);
    scene.addItem(chart);  // the scene owns and deletes it
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    scene.render(&p, QRectF(QPointF(0, 0), QSizeF(img.size())), QRectF(QPointF(0, 0), size));
    p.end();
    return img;
}

void ChartBox::draw(Canvas& canvas, QPointF origin)
{
    if (canvas.discards())
        return;
    Item it;
    it.kind = ItemKind::Image;
    it.name = name;
    it.rect = rect.translated(origin);
    it.image = renderChart(spec, rect.size(), 2.0);
    canvas.add(std::move(it));
}

}  // namespace kit::report
