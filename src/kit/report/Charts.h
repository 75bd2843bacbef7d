// Bar, line, point and pie charts of the statistics reports and the
// dashboard, with Qt Charts: shown in a form through a chart view, or drawn
// into a band.
#pragma once

#include "kit/report/Controls.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;
QT_BEGIN_NAMESPACE
class QChart;
class QChartView;
QT_END_NAMESPACE

namespace kit::report {

struct ChartSeries {
    QString name;
    QVector<double> values;  // one per category
    QColor color;            // invalid: the chart's own
};

struct ChartSpec {
    // Points: the first series' values as triangles of markerSize pixels,
    // one colour per point, each named after its category in the legend.
    enum class Kind { Bar, Line, Pie, Points };
    Kind kind = Kind::Bar;
    QString title;
    QStringList categories;       // the x axis, or the pie's slices
    QVector<ChartSeries> series;  // a pie shows the first
    bool legend = true;
    Qt::Alignment legendAt = Qt::AlignTop;
    bool sliceLabels = true;  // pie: "name: value" beside each slice
    double markerSize = 10;   // points
    // The left axis' labels in the kit's number format ("#,##0.####");
    // empty: whole numbers.
    QString axisFormat;
    bool gradientBars = false;        // each bar shaded from light to its colour
    bool gradientBackground = false;  // the chart's area shaded top to bottom
    // The first series' categories each in a colour of their own: one bar
    // per category (the legend then names the categories), or a line whose
    // points show, each in its colour.
    bool colourPerCategory = false;
    bool valueLabels = false;   // bars and lines: each value written at its bar or point
    bool legendValues = false;  // the legend lists the first series' categories as "label: value"
    // Lines and points in depth, in percent of the plot: each series drawn
    // over a shaded copy of itself that far up and to the right.
    double depth = 0;
};

// The colour of category `i` when each has its own (they cycle).
QColor categoryColour(int i);

// A new chart (the caller owns it).
QChart* makeChart(const ChartSpec& spec);
// A view over a new chart, for a form.
QChartView* makeChartView(const ChartSpec& spec, QWidget* parent = nullptr);
// A form's chart area: replaces what `host` shows with a view of `spec`
// (object name "ChartView"); a spec without categories leaves it empty.
void showChartIn(QWidget* host, const ChartSpec& spec);
// The chart laid out at `size` and drawn into a picture `scale` times as big.
QImage renderChart(const ChartSpec& spec, QSizeF size, double scale = 1.0);
// The figures a chart draws, one "series category: value" line each (value
// as "#,##0.00"), in drawing order; what a reader of the page as data finds
// on a chart's picture.
QString chartFigures(const ChartSpec& spec);

// A chart in a band: drawn at twice the report's resolution so it stays
// sharp on paper. Its item on the page is the picture, with the chart's
// figures (chartFigures) as its text.
class ChartBox : public Control {
public:
    ChartBox(const QRectF& r, ChartSpec s = {}) : Control(r), spec(std::move(s)) {}
    ChartSpec spec;
    void draw(Canvas& canvas, QPointF origin) override;
};

}  // namespace kit::report
