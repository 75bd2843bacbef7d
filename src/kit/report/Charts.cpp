#include "kit/report/Charts.h"

#include "kit/text/Format.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <iterator>

namespace kit::report {

namespace {

// The classic chart palette, white and black left out: a bar or a point in
// them stands out on the white paper.
const QColor kCategoryColours[] = {{255, 0, 0},   {0, 128, 0},   {255, 255, 0},   {0, 0, 255},  {128, 128, 128},
                                   {255, 0, 255}, {0, 128, 128}, {0, 0, 128},     {128, 0, 0},  {0, 255, 0},
                                   {128, 128, 0}, {128, 0, 128}, {192, 192, 192}, {0, 255, 255}};

QString categoryOf(const ChartSpec& spec, int i)
{
    return i < spec.categories.size() ? spec.categories[i] : QString();
}

// A legend entry or a slice's label: "label: value".
QString labelAndValue(const QString& label, double value)
{
    return label + QStringLiteral(": ") + kit::text::money(value);
}

// Values written on the chart read as the shop writes them ("1.500,5"),
// to the cent where they have cents.
void brazilianNumbers(QChart* chart)
{
    chart->setLocalizeNumbers(true);
    chart->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

double maxValue(const ChartSpec& spec)
{
    double m = 0;
    for (const ChartSeries& s : spec.series)
        for (double v : s.values)
            m = std::max(m, v);
    return m;
}

// The lowest value, 0 when none is negative.
double minValue(const ChartSpec& spec)
{
    double m = 0;
    for (const ChartSeries& s : spec.series)
        for (double v : s.values)
            m = std::min(m, v);
    return m;
}

// The value axis: ticks on round values, so the labels stand where they
// say; labelled in the chart's own number format when it gives one.
QAbstractAxis* valueAxis(const ChartSpec& spec)
{
    auto* y = new QValueAxis;
    // From 0, or below it when a value is negative (a month that paid out
    // more than it took in), so that every point stands on the plot.
    const double low = minValue(spec) < 0 ? minValue(spec) * 1.1 : 0.0;
    const double high = maxValue(spec) > 0 ? maxValue(spec) * 1.1 : (low < 0 ? 0.0 : 1.0);
    y->setRange(low, high);
    y->setLabelFormat(QStringLiteral("%.0f"));
    y->applyNiceNumbers();
    if (spec.axisFormat.isEmpty())
        return y;
    auto* labelled = new QCategoryAxis;
    const double niceLow = y->min();
    const double niceHigh = y->max();
    const int ticks = std::max(2, y->tickCount());
    delete y;
    labelled->setRange(niceLow, niceHigh);
    labelled->setStartValue(niceLow);
    labelled->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int i = 0; i < ticks; ++i) {
        const double v = niceLow + (niceHigh - niceLow) * i / (ticks - 1);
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

// One bar set per category, its value at its own category and nothing at
// the others: stacked, each category shows one full bar in its own colour,
// and the legend names the categories.
QAbstractBarSeries* barsPerCategory(const ChartSpec& spec)
{
    auto* series = new QStackedBarSeries;
    const QVector<double>& values = spec.series.front().values;
    for (int i = 0; i < values.size(); ++i) {
        const QString label = categoryOf(spec, i);
        auto* set = new QBarSet(spec.legendValues ? labelAndValue(label, values[i]) : label);
        for (int k = 0; k < values.size(); ++k)
            *set << (k == i ? values[i] : 0.0);
        set->setColor(categoryColour(i));
        series->append(set);
    }
    return series;
}

QAbstractBarSeries* barsPerSeries(const ChartSpec& spec)
{
    auto* series = new QBarSeries;
    for (const ChartSeries& s : spec.series) {
        auto* set = new QBarSet(s.name);
        for (double v : s.values)
            *set << v;
        if (s.color.isValid())
            set->setColor(s.color);
        series->append(set);
    }
    return series;
}

// A series the legend leaves out (a marker's own visibility reads true only
// once the chart is laid out, so the series says it too).
const char* const kOffTheLegend = "offTheLegend";

void offTheLegend(QChart* chart, QAbstractSeries* series)
{
    series->setProperty(kOffTheLegend, true);
    for (QLegendMarker* m : chart->legend()->markers(series))
        m->setVisible(false);
}

// A legend of values is long, and the chart's own legend keeps to one row,
// cutting its entries short. At the bottom it runs on in rows instead, the
// plot making room above them; placed again whenever the chart's size
// changes.
void legendInRows(QChart* chart)
{
    QLegend* legend = chart->legend();
    if (!legend->isVisible() || legend->alignment() != Qt::AlignBottom)
        return;
    legend->detachFromChart();
    legend->setBackgroundVisible(false);
    legend->setAlignment(Qt::AlignTop);  // the rows read from the top down
    const QMargins base = chart->margins();
    const auto place = [chart, legend, base] {
        const QRectF area = chart->rect();
        if (area.isEmpty())
            return;  // not laid out yet
        const QFontMetricsF fm(legend->font());
        const double width = area.width() - base.left() - base.right();
        // An entry: its marker, a gap, its text and the room around it.
        const double rowHeight = fm.height() + 6;
        int rows = 0;
        double x = width;
        for (QLegendMarker* m : legend->markers()) {
            if (m->series()->property(kOffTheLegend).toBool())
                continue;
            const double w = fm.height() + fm.horizontalAdvance(m->label()) + 20;
            if (x + w > width) {
                ++rows;
                x = 0;
            }
            x += w;
        }
        const double height = rows * rowHeight + 4;
        QMargins margins = base;
        margins.setBottom(int(std::ceil(height)) + 2);
        chart->setMargins(margins);
        if (chart->layout())
            chart->layout()->activate();  // the plot makes room now, before the chart is drawn
        legend->setGeometry(QRectF(area.left() + base.left(), area.bottom() - height - 2, width, height));
        legend->update();
    };
    place();
    QObject::connect(chart, &QGraphicsWidget::geometryChanged, legend, place);
}

// The shaded copy of a line or of a point series, shifted by `shift`.
QXYSeries* shadedCopy(const QXYSeries* original, QPointF shift)
{
    QXYSeries* copy = nullptr;
    if (const auto* points = qobject_cast<const QScatterSeries*>(original)) {
        auto* s = new QScatterSeries;
        s->setMarkerShape(points->markerShape());
        s->setMarkerSize(points->markerSize());
        s->setBorderColor(points->color().darker(160));
        copy = s;
    } else {
        copy = new QLineSeries;
    }
    QPen pen = original->pen();
    pen.setColor(original->color().darker(160));
    copy->setPen(pen);
    copy->setColor(pen.color());
    for (const QPointF& p : original->points())
        copy->append(p + shift);
    return copy;
}

// Depth: every line or point series drawn over its shaded copy. The copies
// go in first, so they lie behind; the series keep the colours the chart
// gave them.
void addDepth(QChart* chart, const ChartSpec& spec)
{
    if (spec.depth <= 0)
        return;
    const double high = maxValue(spec) > 0 ? maxValue(spec) * 1.1 : 1.0;
    const QPointF shift(spec.depth / 100.0 * std::max<qsizetype>(1, spec.categories.size()), spec.depth / 100.0 * high);
    const QList<QAbstractSeries*> originals = chart->series();
    QList<QAbstractSeries*> copies;
    for (QAbstractSeries* s : originals) {
        if (auto* xy = qobject_cast<QXYSeries*>(s))
            copies << shadedCopy(xy, shift);
        chart->removeSeries(s);
    }
    for (QAbstractSeries* c : copies)
        chart->addSeries(c);
    for (QAbstractSeries* s : originals)
        chart->addSeries(s);
    for (QAbstractSeries* c : copies)
        offTheLegend(chart, c);
}

// A line's legend as "label: value" of each category: the lines' own entries
// give way to one empty series per category, in the point's colour.
void legendOfValues(QChart* chart, const ChartSpec& spec, const QColor& lineColour)
{
    for (QAbstractSeries* s : chart->series())
        offTheLegend(chart, s);
    const QVector<double>& values = spec.series.front().values;
    for (int i = 0; i < values.size(); ++i) {
        auto* entry = new QLineSeries;
        entry->setName(labelAndValue(categoryOf(spec, i), values[i]));
        entry->setColor(spec.colourPerCategory ? categoryColour(i) : lineColour);
        chart->addSeries(entry);
    }
}

}  // namespace

QColor categoryColour(int i)
{
    return kCategoryColours[i % int(std::size(kCategoryColours))];
}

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
        QAbstractBarSeries* series =
            spec.colourPerCategory && !spec.series.isEmpty() ? barsPerCategory(spec) : barsPerSeries(spec);
        if (spec.valueLabels) {
            // over each bar, so a short one shows its value too
            series->setLabelsVisible(true);
            series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
            series->setLabelsPrecision(15);
            for (QBarSet* set : series->barSets())
                set->setLabelColor(Qt::black);
            brazilianNumbers(chart);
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
        QLineSeries* first = nullptr;
        for (const ChartSeries& s : spec.series) {
            auto* line = new QLineSeries;
            if (!first)
                first = line;
            line->setName(s.name);
            for (int i = 0; i < s.values.size(); ++i)
                line->append(i, s.values[i]);
            if (s.color.isValid())
                line->setColor(s.color);
            if (spec.colourPerCategory && line == first) {
                line->setPointsVisible(true);
                line->setMarkerSize(8);
                for (int i = 0; i < s.values.size(); ++i)
                    line->setPointConfiguration(i, QXYSeries::PointConfiguration::Color, categoryColour(i));
            }
            if (spec.valueLabels) {
                line->setPointLabelsVisible(true);
                line->setPointLabelsFormat(QStringLiteral("@yPoint"));
                brazilianNumbers(chart);
            }
            chart->addSeries(line);
        }
        if (spec.series.isEmpty())
            break;
        addDepth(chart, spec);
        if (spec.legendValues)
            legendOfValues(chart, spec, first->color());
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
            point->setName(spec.legendValues ? labelAndValue(categoryOf(spec, i), s.values[i]) : categoryOf(spec, i));
            point->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
            point->setMarkerSize(spec.markerSize);
            point->append(i, s.values[i]);
            chart->addSeries(point);
        }
        addDepth(chart, spec);
        if (!chart->series().isEmpty())
            addAxes(chart, spec, chart->series().front());
        break;
    }
    case ChartSpec::Kind::Pie: {
        auto* pie = new QPieSeries;
        if (!spec.series.isEmpty()) {
            const ChartSeries& s = spec.series.front();
            for (int i = 0; i < s.values.size(); ++i) {
                const QString label = categoryOf(spec, i);
                QPieSlice* slice = pie->append(label, s.values[i]);
                if (spec.sliceLabels) {
                    slice->setLabel(labelAndValue(label, s.values[i]));
                    slice->setLabelVisible(true);
                }
            }
        }
        chart->addSeries(pie);
        break;
    }
    }
    if (spec.legendValues && spec.kind != ChartSpec::Kind::Pie)
        legendInRows(chart);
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

QString chartFigures(const ChartSpec& spec)
{
    QStringList lines;
    for (const ChartSeries& s : spec.series)
        for (qsizetype i = 0; i < s.values.size(); ++i)
            lines << QString(s.name + u' ' + spec.categories.value(i)).trimmed() + QStringLiteral(": ") +
                         kit::text::formatFloat(QStringLiteral("#,##0.00"), s.values[i]);
    return lines.join(u'\n');
}

void ChartBox::draw(Canvas& canvas, QPointF origin)
{
    if (canvas.discards())
        return;
    Item it;
    it.kind = ItemKind::Image;
    it.name = name;
    it.rect = rect.translated(origin);
    it.text = chartFigures(spec);
    it.image = renderChart(spec, rect.size(), 2.0);
    canvas.add(std::move(it));
}

}  // namespace kit::report
