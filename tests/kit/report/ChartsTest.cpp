// Charts of the statistics reports, in a form and in a band.
#include "kit/report/Charts.h"
#include "kit/report/Report.h"
#include "support/ChartLegend.h"

#include <gtest/gtest.h>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QSet>
#include <memory>

using namespace kit::report;

namespace {
// Shared input of the tests: two series over three categories. The first has an invalid colour, so
// none is asked for; the second asks for dark green. The values all differ, so a swapped series or
// category shows up as a wrong number.
ChartSpec sales(ChartSpec::Kind kind)
{
    ChartSpec s;
    s.kind = kind;
    s.title = "Vendas por mês";
    s.categories = {"Jan", "Fev", "Mar"};
    s.series = {{"2023", {100, 250, 175}, QColor()}, {"2024", {120, 90, 300}, Qt::darkGreen}};
    return s;
}
}  // namespace

TEST(Charts, BarChartHasOneSetPerSeriesWithItsValues)
{
    // makeChart hands back a raw pointer and the test takes ownership. Series, sets and axes read
    // from the chart belong to it and are valid only while it lives.
    std::unique_ptr<QChart> chart(makeChart(sales(ChartSpec::Kind::Bar)));
    EXPECT_EQ(chart->title(), "Vendas por mês");
    ASSERT_EQ(chart->series().size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(chart->series().front());
    ASSERT_NE(bars, nullptr);
    ASSERT_EQ(bars->barSets().size(), 2);
    EXPECT_EQ(bars->barSets()[1]->label(), "2024");
    // Index 2 is the third category, so the second set must give 300, the "Mar" value of "2024".
    EXPECT_DOUBLE_EQ(bars->barSets()[1]->at(2), 300);
    EXPECT_EQ(bars->barSets()[1]->color(), QColor(Qt::darkGreen));
}

TEST(Charts, LineChartHasOneLinePerSeriesAndPieTheFirstSeriesAsSlices)
{
    std::unique_ptr<QChart> line(makeChart(sales(ChartSpec::Kind::Line)));
    ASSERT_EQ(line->series().size(), 2);
    auto* l = qobject_cast<QLineSeries*>(line->series()[0]);
    ASSERT_NE(l, nullptr);
    // A point's x is the index of its category and its y the value: "Fev" is index 1, giving (1,
    // 250).
    EXPECT_EQ(l->at(1), QPointF(1, 250));

    std::unique_ptr<QChart> pie(makeChart(sales(ChartSpec::Kind::Pie)));
    auto* p = qobject_cast<QPieSeries*>(pie->series().front());
    ASSERT_NE(p, nullptr);
    // Three slices, not six: the second series adds nothing to a pie.
    ASSERT_EQ(p->slices().size(), 3);
    EXPECT_EQ(p->slices()[1]->label(), "Fev: 250,00");
    EXPECT_DOUBLE_EQ(p->slices()[1]->value(), 250);
}

TEST(Charts, AChartInABandIsDrawnIntoItsBox)
{
    Report r;
    // The band is 300 high, enough for the box, which starts at 10 and ends at 260. With no rows
    // the detail still prints once, hence the single item expected below.
    r.setDetail(nullptr, 300);
    r.detail().detail->add<ChartBox>(QRectF(10, 10, 400, 250), sales(ChartSpec::Kind::Bar))->name = "grafico";
    const Document doc = r.generate();
    const auto items = doc.pages[0].itemsNamed("grafico");
    ASSERT_EQ(items.size(), 1);
    const QImage& img = items.front()->image;
    // The picture has twice the box's size in each direction: 400 x 250 becomes 800 x 500.
    EXPECT_EQ(img.size(), QSize(800, 500));
    // Something besides the white background was drawn.
    int dark = 0;
    // Every fourth pixel each way gives 200 x 125 = 25,000 samples; each one with a grey level
    // under 200 adds one to the count.
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4)
            dark += qGray(img.pixel(x, y)) < 200;
    EXPECT_GT(dark, 100);
}

TEST(Charts, AViewShowsTheChartInAForm)
{
    // A QChartView owns its chart, so deleting the view is enough.
    std::unique_ptr<QChartView> view(makeChartView(sales(ChartSpec::Kind::Pie)));
    ASSERT_NE(view->chart(), nullptr);
    EXPECT_EQ(view->chart()->series().size(), 1);
}

TEST(Charts, AxisFormatAndGradientsWhenTheChartAsksForThem)
{
    ChartSpec spec = sales(ChartSpec::Kind::Bar);
    // Values in the thousands push the axis past 1000, so that a label with a thousands separator
    // has to appear.
    spec.series = {{"A", {1500, 2750, 900}, QColor()}, {"B", {10, 20, 30}, Qt::darkGreen}};
    std::unique_ptr<QChart> plain(makeChart(spec));
    EXPECT_EQ(plain->axes(Qt::Vertical).front()->type(), QAbstractAxis::AxisTypeValue);
    const QList<QBarSet*> plainSets = qobject_cast<QBarSeries*>(plain->series().front())->barSets();
    EXPECT_EQ(plainSets[0]->brush().gradient(), nullptr);

    // A format replaces the numeric axis by a category axis, whose labels are ready-made text. The
    // optional decimals vanish for whole numbers, so zero reads "0" and a thousand "1.000".
    spec.axisFormat = "#,##0.####";
    spec.gradientBars = true;
    spec.gradientBackground = true;
    std::unique_ptr<QChart> chart(makeChart(spec));
    auto* y = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).front());
    ASSERT_NE(y, nullptr);
    const QStringList labels = y->categoriesLabels();
    EXPECT_EQ(labels.front(), "0");
    EXPECT_TRUE(labels.contains("1.000")) << labels.join('|').toStdString();
    EXPECT_GE(y->max(), 2750);
    const QList<QBarSet*> sets = qobject_cast<QBarSeries*>(chart->series().front())->barSets();
    for (int i = 0; i < sets.size(); ++i) {
        ASSERT_NE(sets[i]->brush().gradient(), nullptr) << i;
        // shaded into the bar's own colour
        EXPECT_EQ(sets[i]->brush().gradient()->stops().back().second, plainSets[i]->color());
    }
    EXPECT_NE(chart->backgroundBrush(), plain->backgroundBrush());
}

// One colour per category: a bar per category in its colour with its value
// written on it, the legend giving each category with its value; on a line,
// each point in its colour.
TEST(Charts, OneColourPerCategoryWithValuesOnTheBarsAndInTheLegend)
{
    ChartSpec spec = sales(ChartSpec::Kind::Bar);
    spec.series = {{"Faturamento", {1500.5, 250, 175}, QColor()}};
    spec.colourPerCategory = true;
    spec.valueLabels = true;
    spec.legendValues = true;
    std::unique_ptr<QChart> chart(makeChart(spec));
    ASSERT_EQ(chart->series().size(), 1);
    auto* bars = qobject_cast<QAbstractBarSeries*>(chart->series().front());
    // The cast goes to the abstract base, so the test does not depend on which kind of bar series
    // is used.
    ASSERT_NE(bars, nullptr);
    EXPECT_TRUE(bars->isLabelsVisible());
    ASSERT_EQ(bars->barSets().size(), 3);
    // A set drops duplicates, so a size of three proves that no two categories share a colour.
    QSet<QRgb> colours;
    for (QBarSet* set : bars->barSets())
        colours << set->color().rgb();
    EXPECT_EQ(colours.size(), 3);
    const QStringList legend{"Jan: 1.500,50", "Fev: 250,00", "Mar: 175,00"};
    EXPECT_EQ(testsupport::shownLegend(*chart), legend);
    // Each category shows its own bar, whole: "Fev" has only its set's value.
    EXPECT_DOUBLE_EQ(bars->barSets()[1]->at(1), 250);
    // QBarSet::at gives 0 for an index out of range as well, so this holds whether the set stores
    // zeros or has no entry there.
    EXPECT_DOUBLE_EQ(bars->barSets()[1]->at(0) + bars->barSets()[1]->at(2), 0);

    // The spec is reused with its three options still on. The series gets its own blue, to tell
    // the line's colour from those of its points.
    spec.kind = ChartSpec::Kind::Line;
    spec.series.front().color = Qt::blue;
    std::unique_ptr<QChart> line(makeChart(spec));
    auto* l = qobject_cast<QLineSeries*>(line->series().front());
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->pointsVisible());
    EXPECT_TRUE(l->pointLabelsVisible());
    colours.clear();
    // A point without a colour of its own would yield an invalid QColor, the same value each time,
    // and the count would fall below three.
    for (int i = 0; i < l->count(); ++i)
        colours << l->pointConfiguration(i).value(QXYSeries::PointConfiguration::Color).value<QColor>().rgb();
    EXPECT_EQ(colours.size(), 3);
    EXPECT_EQ(l->color(), QColor(Qt::blue));
    EXPECT_EQ(testsupport::shownLegend(*line), legend);
}

// Depth: each line or point series drawn over a darker copy of itself,
// shifted up and to the right by the depth's share of the plot, left out of
// the legend; the series keep their colours.
TEST(Charts, DepthDrawsAShadedCopyBehindEachSeries)
{
    for (ChartSpec::Kind kind : {ChartSpec::Kind::Line, ChartSpec::Kind::Points}) {
        SCOPED_TRACE(int(kind));
        ChartSpec spec = sales(kind);
        std::unique_ptr<QChart> flat(makeChart(spec));
        // Only the depth differs between the two charts, so the flat one serves as the reference
        // for colours and legend.
        spec.depth = 5;
        std::unique_ptr<QChart> deep(makeChart(spec));
        const QList<QAbstractSeries*> before = flat->series();
        const QList<QAbstractSeries*> after = deep->series();
        ASSERT_EQ(after.size(), 2 * before.size());
        // With two series the deep chart lists copies at 0 and 1 and the real series at 2 and 3,
        // so copy i belongs to series n + i.
        const int n = int(before.size());
        for (int i = 0; i < n; ++i) {
            auto* copy = qobject_cast<QXYSeries*>(after[i]);  // drawn first: behind
            auto* series = qobject_cast<QXYSeries*>(after[n + i]);
            auto* plain = qobject_cast<QXYSeries*>(before[i]);
            ASSERT_TRUE(copy && series && plain);
            EXPECT_EQ(series->color(), plain->color());
            EXPECT_EQ(copy->color(), plain->color().darker(160));
            ASSERT_EQ(copy->count(), series->count());
            // 5 % of the three categories across, of the axis' 300 x 1,1 up
            EXPECT_NEAR(copy->at(0).x() - series->at(0).x(), 0.15, 1e-9);
            // The largest value, 300, puts the axis top at 330, so each copy sits 0.05 x 330 =
            // 16.5 higher: over the value 100 it lies at 116.5.
            EXPECT_NEAR(copy->at(0).y() - series->at(0).y(), 0.05 * 330, 1e-9);
        }
        EXPECT_EQ(testsupport::shownLegend(*deep), testsupport::shownLegend(*flat));
    }
}
