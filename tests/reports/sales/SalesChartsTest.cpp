// The charts of the sales statistics, each as its window or print draws it:
// where the legend stands, how the left axis reads, and what is shaded.
#include "reports/sales/ItemSales.h"
#include "reports/sales/SalesMovement.h"
#include "reports/sales/SellerAnalytics.h"
#include "reports/sales/U_Relven1.h"
#include "reports/sales/U_Vencli.h"

#include "kit/report/Charts.h"

#include <gtest/gtest.h>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QSet>
#include <memory>

using namespace reports::sales;
using kit::report::ChartSpec;
using kit::text::Money;

// Table-driven: a row pairs the spec a window's chart function returns with what the drawn QChart
// must show. SCOPED_TRACE puts the window's name into a failure message, as the checks themselves
// are shared.
TEST(SalesCharts, EachChartDrawsLegendAxisAndShadesAsItsWindowDoes)
{
    // The sample values reach 1500 or more in each list, so a left axis labelled in thousands has
    // room for "1.000".
    const QVector<ClientRow> clients = {{"1", "ANA", QDate(2024, 3, 1), Money(1500)},
                                        {"2", "JOSE", QDate(2024, 3, 2), Money(900)}};
    const QVector<DayRow> days = {{QDate(2024, 3, 1), "ANA", Money(1500)}, {QDate(2024, 3, 2), "JOSE", Money(2500)}};
    const QVector<GroupTotal> groups = {{"PEDRAS", Money(1500)}, {"CUBAS", Money(400)}};
    PersonTotal joao;
    joao.code = "1";
    joao.name = "JOAO";
    joao.total = Money(1500);
    const QVector<PersonTotal> people = {joao};
    // legendAt is compared only when legend is true, so the AlignTop of TF_Relven and TF_Relven1
    // is not checked. gradientBars likewise counts only when the first series is a QBarSeries.
    struct Case {
        const char* window;
        ChartSpec spec;
        bool legend;
        Qt::Alignment legendAt;
        const char* axisLabel;  // a label of the left axis; empty: whole numbers
        bool gradientBars;
        bool gradientBackground;
        int pointColours;  // a line's points each in its colour: how many colours (0: a plain line)
    };
    // TF_Relven and TF_Relven1 share the same days, and TF_Relvenda and TF_Relvenda1 the same
    // groups, so what differs between the rows of a pair comes from the chart function, not from
    // the data.
    const Case cases[] = {
        {"TF_Vencli", topClientsChart(clients), true, Qt::AlignBottom, "1.000", true, false, 0},
        {"TF_Relven", dailyChart(days), false, Qt::AlignTop, "1.000", false, false, 0},
        {"TF_Relven1", dailyPrintChart(days), false, Qt::AlignTop, "1.000", false, true, 2},
        {"TF_Relvenda", groupChart(groups), true, Qt::AlignTop, "", false, false, 0},
        {"TF_Relvenda1", groupPrintChart(groups), true, Qt::AlignBottom, "", false, true, 0},
        {"TF_Relcomi", sellersChart(people), true, Qt::AlignTop, "1.000", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        std::unique_ptr<QChart> chart(kit::report::makeChart(c.spec));
        EXPECT_EQ(chart->legend()->isVisible(), c.legend);
        if (c.legend) {
            EXPECT_EQ(chart->legend()->alignment(), c.legendAt);
        }
        QAbstractAxis* y = chart->axes(Qt::Vertical).front();
        // An empty axisLabel ends at its first character and selects the whole-number check. The
        // ASSERT guards the dereference after it, and its failure leaves the whole test, not just
        // this case.
        if (*c.axisLabel) {
            auto* labelled = qobject_cast<QCategoryAxis*>(y);
            ASSERT_NE(labelled, nullptr);
            EXPECT_TRUE(labelled->categoriesLabels().contains(QString::fromLatin1(c.axisLabel)))
                << labelled->categoriesLabels().join('|').toStdString();
        } else {
            // QCategoryAxis derives from QValueAxis, so a cast to QValueAxis would accept both;
            // type() tells them apart.
            EXPECT_EQ(y->type(), QAbstractAxis::AxisTypeValue);
        }
        if (auto* bars = qobject_cast<QBarSeries*>(chart->series().front())) {
            for (QBarSet* set : bars->barSets())
                EXPECT_EQ(set->brush().gradient() != nullptr, c.gradientBars) << set->label().toStdString();
        }
        // Counts distinct colours, not points: the two days of TF_Relven1 give 2 only if their
        // colours differ. A line with hidden points stays at 0, while visible points without a
        // colour of their own would all read as black and give 1.
        int pointColours = 0;
        if (auto* line = qobject_cast<QLineSeries*>(chart->series().front()); line && line->pointsVisible()) {
            QSet<QRgb> colours;
            for (int i = 0; i < line->count(); ++i)
                colours
                    << line->pointConfiguration(i).value(QXYSeries::PointConfiguration::Color).value<QColor>().rgb();
            pointColours = int(colours.size());
        }
        EXPECT_EQ(pointColours, c.pointColours);
        // The background is judged by comparison: the same spec is drawn again with the gradient
        // off, and the brushes may differ only where the case expects a gradient.
        ChartSpec flat = c.spec;
        flat.gradientBackground = false;
        std::unique_ptr<QChart> plain(kit::report::makeChart(flat));
        EXPECT_EQ(chart->backgroundBrush() != plain->backgroundBrush(), c.gradientBackground);
    }
}
