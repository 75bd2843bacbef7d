/*
 * Tests a chart of sales, receipts and payments over a range of months or the days of one month.
 * The fixture inserts bare rows, runFatura() adds them up, stores the points under a user number
 * and returns them, and userChart() reads the stored points back. Later tests drive the window,
 * where the first month and year are filled, ComboBox1Exit carries them over to the end of the
 * period, and BitBtn1Click runs the chart. The drawn charts are then compared with the printed
 * ones, and the last test looks only at the value axis.
 */
#include "reports/ReportsForms.h"
#include "reports/finance/chart/RevenueChart.h"
#include "reports/finance/chart/U_Fatura.h"
#include "reports/finance/chart/U_Fatura1.h"

#include "ui_U_Fatura.h"

#include "kit/report/PreviewDialog.h"
#include "shell/FormRegistry.h"
#include "support/ChartLegend.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QScatterSeries>
#include <QSet>
#include <QValueAxis>
#include <algorithm>
#include <memory>

namespace reports::chart {
namespace {

class RevenueChartTest : public testsupport::DbTest {
protected:
    // d is a QVariant so that a sale can be saved with a plain date or with an hour. Type "2"
    // counts as revenue; a row of type "1" must not.
    void sale(int codigo, const QVariant& d, double valor, const char* tipo = "2")
    {
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, DATA, VALOR) values (:c, :t, :d, :v)"),
             {{"c", codigo}, {"t", QString::fromLatin1(tipo)}, {"d", d}, {"v", valor}});
    }
    void receipt(int codigo, const QDate& d, double v)
    {
        exec(QStringLiteral("insert into LANCRE (CODIGO, DTLAN, CREDI) values (:c, :d, :v)"),
             {{"c", codigo}, {"d", d}, {"v", v}});
    }
    void payment(int codigo, const QDate& d, double v)
    {
        exec(QStringLiteral("insert into LANDEB (CODIGO, DTLAN, DEBIT) values (:c, :d, :v)"),
             {{"c", codigo}, {"d", d}, {"v", v}});
    }
    // Keeps the order of the points, so the tests check the sequence of months or days as well as
    // their names.
    static QStringList labels(const QVector<ChartPoint>& rows)
    {
        QStringList out;
        for (const ChartPoint& p : rows)
            out << p.label;
        return out;
    }
};

TEST_F(RevenueChartTest, MonthsWalkedAcrossTheTurnOfTheYear)
{
    struct Case {
        FaturaRequest r;
        int months;
    };
    // The request reads first month, first year, last month, last year. November 2023 to February
    // 2024 is 12 + 2 - 11 + 1 = 4 months. May to March of one year would give -1, and the answer
    // is an empty list.
    const Case cases[] = {
        {{11, 2023, 2, 2024}, 4},
        {{1, 2023, 12, 2024}, 24},
        {{5, 2024, 3, 2024}, 0},  // the second month before the first, same year
        {{3, 2024, 3, 2024}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(monthsOf(c.r).size(), c.months);
    // January 2024 to January 2026 is 25 months and refused, as is an end before the start. The 24
    // months from January 2024 to December 2025 still pass.
    EXPECT_TRUE(periodInvalid({1, 2024, 1, 2026}));
    EXPECT_TRUE(periodInvalid({1, 2024, 1, 2023}));
    EXPECT_FALSE(periodInvalid({1, 2024, 12, 2025}));
    // Names must match the spelling of the window's month list, where the first month is JANEIRIO.
    // A name that is not in the list gives 0, which is no month.
    EXPECT_EQ(monthNumber(QStringLiteral("JANEIRIO")), 1);
    EXPECT_EQ(monthNumber(QStringLiteral("MARÇO")), 3);
    EXPECT_EQ(monthNumber(QStringLiteral("JANEIRO")), 0);
}

TEST_F(RevenueChartTest, MonthlyTotalsOfSoldOrdersReceiptsAndPayments)
{
    sale(1, QDate(2023, 11, 5), 1000);
    sale(2, QDateTime(QDate(2023, 11, 30), QTime(15, 0)), 500);  // the last day counts whole
    sale(3, QDate(2024, 2, 10), 300, "1");                       // a budget: no revenue
    receipt(1, QDate(2024, 1, 31), 250);
    payment(1, QDate(2024, 2, 29), 80);
    // The last argument is the user number the points are stored under.
    const FaturaChart c = runFatura(db(), {11, 2023, 2, 2024}, 3);
    EXPECT_EQ(labels(c.fatura), (QStringList{"NOV", "DEZ", "JAN", "FEV"}));
    // 1000 + 500 in November. February stays at 0 although it has a row of 300, because that row
    // is of type "1".
    EXPECT_EQ(c.fatura[0].valor, 1500);
    EXPECT_EQ(c.fatura[3].valor, 0);
    // The three series share the same months, so index 2 is January and index 3 is February in
    // each of them. Months without rows are present with 0.
    EXPECT_EQ(c.rcto[2].valor, 250);
    EXPECT_EQ(c.pgto[3].valor, 80);
    EXPECT_EQ(labels(c.resultado), (QStringList{"Fatura", "Rcto", "Pgto"}));
    EXPECT_EQ(c.resultado[0].valor, 1500);
    EXPECT_EQ(kit::text::Money(250), c.totalRcto);
}

TEST_F(RevenueChartTest, OneMonthDayByDayAndLeapFebruary)
{
    sale(1, QDateTime(QDate(2024, 2, 3), QTime(15, 0)), 700);  // saved with its hour
    receipt(1, QDate(2024, 2, 29), 40);
    // The fifth field asks for single days. The days are those of the last month, February, even
    // though the request starts in January.
    FaturaChart c = runFatura(db(), {1, 2024, 2, 2024, true}, 3);
    EXPECT_EQ(labels(c.fatura), QStringList{"03"});  // only days with sales
    // Unlike the sales, receipts and payments have a point for each day of the month, also where
    // nothing was booked.
    EXPECT_EQ(c.rcto.size(), 29);
    EXPECT_EQ(c.pgto.size(), 29);
    EXPECT_EQ(c.rcto.back().label, QStringLiteral("29"));
    EXPECT_EQ(c.rcto.back().valor, 40);
    // In 2023 February has 28 days; the rows of 2024 play no part.
    c = runFatura(db(), {1, 2023, 2, 2023, true}, 3);
    EXPECT_EQ(c.rcto.size(), 28);
}

TEST_F(RevenueChartTest, TwoUsersChartingAtOnceKeepTheirRows)
{
    sale(1, QDate(2024, 3, 5), 100);
    // User 3 gets twelve monthly points and user 5 a single one, so a run that cleared or mixed in
    // the other user's rows would change one of the counts below.
    runFatura(db(), {1, 2024, 12, 2024}, 3);
    runFatura(db(), {3, 2024, 3, 2024}, 5);
    EXPECT_EQ(userChart(db(), 3).fatura.size(), 12);
    EXPECT_EQ(userChart(db(), 5).fatura.size(), 1);
    EXPECT_EQ(userChart(db(), 3).resultado.size(), 3);
}

// Rows written under the same user while the run stands between its writes
// and its chart stay out of the chart: it shows this run's figures only.
// Such rows are stood in for by one that lands the moment this run writes
// its last total.
TEST_F(RevenueChartTest, TheChartIsWhatItsOwnRunWrote)
{
    sale(1, QDate(2024, 3, 5), 100);
    // The autonomous transaction commits its row apart from the run's own, so the row is in the
    // table while the run is still going. It carries the same user number and month, and its 7
    // would show up as a second point if the chart were read back by user.
    exec(
        "create trigger T_MEANWHILE for X_MESRES after insert as begin "
        "if (new.HIST = 'Pgto') then in autonomous transaction do "
        "insert into X_MESFAT (CODIGO, MES, VALOR, USUARIO) values (gen_id(GEN_X_MESFAT_ID, 1), 'MAR', 7, "
        "new.USUARIO); end");
    // One point of 100: the chart returned by the run does not contain the extra row.
    const FaturaChart c = runFatura(db(), {3, 2024, 3, 2024}, 3);
    ASSERT_EQ(c.fatura.size(), 1);
    EXPECT_EQ(c.fatura[0].valor, 100);
    EXPECT_EQ(userChart(db(), 3).fatura.size(), 2);  // the row written meanwhile stands in the table
}

TEST_F(RevenueChartTest, TheWindowRefusesABadPeriodAndDisablesProcessarAfterARun)
{
    reports::registerForms();
    EXPECT_TRUE(shell::isFormRegistered(QStringLiteral("TF_Fatura")));
    // The year lists run from ANOI to ANOF, so 2023 to 2025 gives the three entries checked below.
    exec(QStringLiteral("update PARAM set ANOI = 2023, ANOF = 2025"));
    sale(1, QDate(2024, 3, 5), 100);
    testsupport::ScriptedPromptsGuard prompts;
    TF_Fatura f(db(), 3);
    EXPECT_EQ(f.ui->ComboBox1->count(), 3);
    EXPECT_EQ(f.ui->ComboBox2->count(), 12);
    // Nothing has been chosen yet, so the first press must ask for month and year. The expected
    // message has to be set before the press that brings it up.
    prompts->expectInformation(kInformeMesAno);
    f.BitBtn1Click();
    f.ui->ComboBox2->setCurrentText(QStringLiteral("MARÇO"));
    f.ui->ComboBox1->setCurrentText(QStringLiteral("2023"));
    // Setting the text in code does not move the focus, so the exit handler is called by hand. It
    // carries the first month over to ComboBox3.
    f.ComboBox1Exit();
    EXPECT_EQ(f.ui->ComboBox3->currentText(), QStringLiteral("MARÇO"));
    // March 2023 to March 2025 is 25 months and is refused; the button stays enabled so that the
    // period can be corrected.
    f.ui->ComboBox4->setCurrentText(QStringLiteral("2025"));
    prompts->expectInformation(kPeriodoInvalido);
    f.BitBtn1Click();
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
    f.ui->ComboBox4->setCurrentText(QStringLiteral("2024"));
    f.BitBtn1Click();
    EXPECT_EQ(f.ui->Edit1->text(), QStringLiteral("100,00"));
    // March 2023 to March 2024, with both ends counted.
    EXPECT_EQ(f.chart.fatura.size(), 13);
    // March of both years: two points of the chart
    const QStringList categories = faturaChart(f.chart).categories;
    // The plain labels would hold MAR twice, and a Qt category axis takes each text only once, so
    // the categories must differ from one another.
    EXPECT_EQ(QSet<QString>(categories.begin(), categories.end()).size(), 13);
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    EXPECT_NE(f.ui->DBChart1->findChild<QWidget*>(QStringLiteral("ChartView")), nullptr);
    // "RESULTADO": the three totals as triangles of 10, each in its own
    // colour, drawn 5 % deep over their shaded copies
    const auto* result = f.ui->DBChart5->findChild<QChartView*>(QStringLiteral("ChartView"));
    ASSERT_NE(result, nullptr);
    const QList<QAbstractSeries*> drawn = result->chart()->series();
    ASSERT_EQ(drawn.size(), 6);
    QStringList names;
    QSet<QRgb> colours;
    // Of the six series the first three are the shaded copies and the last three the points
    // themselves. Later series are drawn over earlier ones, so this order keeps the triangles on
    // top.
    for (QAbstractSeries* a : drawn.mid(3)) {
        const auto* point = qobject_cast<QScatterSeries*>(a);
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->markerShape(), QScatterSeries::MarkerShapeTriangle);
        EXPECT_EQ(point->markerSize(), 10);
        EXPECT_EQ(point->count(), 1);
        names << point->name();
        colours << point->color().rgb();
    }
    EXPECT_EQ(names, (QStringList{"Fatura", "Rcto", "Pgto"}));
    EXPECT_EQ(colours.size(), 3);
    EXPECT_DOUBLE_EQ(qobject_cast<QScatterSeries*>(drawn[3])->at(0).y(), 100);
    // Changing the kind of chart makes the shown result out of date, so the button comes back.
    f.ui->CheckBox1->setChecked(true);
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());

    testsupport::ScriptedModalsGuard forms;
    // The preview is modal, so what happens inside it must be set up before BitBtn3Click. The
    // accept() at the end closes it; without that the click would not return. The cast below
    // relies on the dialog being matched by its class name first.
    forms->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(d).document();
        EXPECT_NE(doc.pages[0].findText(QStringLiteral("GRÁFICO REFERENTE AO PERÍODO DE: MARÇO/2023   ATÉ   "
                                                       "MARÇO/2024")),
                  nullptr);
        EXPECT_NE(doc.pages[0].findText(QStringLiteral("Total do Faturamento no Período:  100,00")), nullptr);
        d.accept();
    });
    f.BitBtn3Click();
}

// "FATURAMENTO": each month its bar in its own colour with its value on it,
// the legend naming the months with their values, on screen and on paper;
// the other printed legends give their values too.
TEST_F(RevenueChartTest, FaturamentoGivesEachMonthItsColourAndValueOnScreenAndOnPaper)
{
    exec(QStringLiteral("update PARAM set ANOI = 2023, ANOF = 2025"));
    sale(1, QDate(2024, 1, 10), 1500.5);
    sale(2, QDate(2024, 2, 10), 300);
    sale(3, QDate(2024, 3, 10), 80);
    testsupport::ScriptedPromptsGuard prompts;
    TF_Fatura f(db(), 3);
    f.ui->ComboBox2->setCurrentText(QStringLiteral("JANEIRIO"));
    f.ui->ComboBox1->setCurrentText(QStringLiteral("2024"));
    // Has to run before ComboBox3 is set, because it writes the first month there. The second year
    // is not set by the test at all: it comes from this call.
    f.ComboBox1Exit();
    f.ui->ComboBox3->setCurrentText(QStringLiteral("MARÇO"));
    f.BitBtn1Click();
    const QStringList months{"JAN: 1.500,50", "FEV: 300,00", "MAR: 80,00"};
    // Shared by screen and paper, so both must meet the same rules. An ASSERT leaves only this
    // lambda, not the test around it. Each month is a bar set of its own, which is what lets it
    // have its own colour and legend entry.
    const auto check = [&](QChart& chart) {
        ASSERT_EQ(chart.series().size(), 1);
        auto* bars = qobject_cast<QAbstractBarSeries*>(chart.series().front());
        ASSERT_NE(bars, nullptr);
        EXPECT_TRUE(bars->isLabelsVisible());
        QSet<QRgb> colours;
        for (QBarSet* set : bars->barSets())
            colours << set->color().rgb();
        EXPECT_EQ(colours.size(), 3);
        EXPECT_EQ(testsupport::shownLegend(chart), months);
    };
    const auto* view = f.ui->DBChart1->findChild<QChartView*>(QStringLiteral("ChartView"));
    ASSERT_NE(view, nullptr);
    {
        SCOPED_TRACE("on screen");
        check(*view->chart());
    }
    TF_Fatura1 print(QStringLiteral("GRÁFICO"), f.chart);
    QHash<QString, kit::report::ChartSpec> printed;
    // Picks the charts out of the title band by name; other controls in the band fail the cast and
    // are passed over.
    for (const auto& c : print.band(kit::report::BandKind::Title)->controls())
        if (const auto* box = dynamic_cast<const kit::report::ChartBox*>(c.get()))
            printed.insert(box->name, box->spec);
    ASSERT_TRUE(printed.contains(QStringLiteral("FATURAMENTO")));
    {
        SCOPED_TRACE("on paper");
        // makeChart() hands over a chart that the caller owns, hence the unique_ptr. The chart on
        // screen belongs to its view and is only borrowed.
        std::unique_ptr<QChart> chart(kit::report::makeChart(printed.value(QStringLiteral("FATURAMENTO"))));
        check(*chart);
        chart.reset(kit::report::makeChart(printed.value(QStringLiteral("RECEBIMENTO"))));
        // No receipts were inserted, and the legend still names the month with 0,00.
        EXPECT_EQ(testsupport::shownLegend(*chart).value(0), QStringLiteral("JAN: 0,00"));
        chart.reset(kit::report::makeChart(printed.value(QStringLiteral("RESULTADO"))));
        // 1500,50 + 300,00 + 80,00 = 1880,50.
        EXPECT_EQ(testsupport::shownLegend(*chart).value(0), QStringLiteral("Fatura: 1.880,50"));
    }
}

// The value axis starts at 0 unless a value is negative: then it goes as
// far below as that value, so a negative result stands on the plot. Every
// chart of the program draws its axis so.
TEST(RevenueChartAxis, GoesBelowZeroOnlyForANegativeValue)
{
    struct Case {
        QVector<double> values;
        bool belowZero;
    };
    // All zeros is the edge case: the lowest value is 0, so the axis must still begin exactly at
    // 0.
    const Case cases[] = {{{1500, 300, 1200}, false}, {{0, 0, 0}, false}, {{1500, 2300, -800}, true}};
    for (const Case& c : cases) {
        FaturaChart data;
        const char* const labels[] = {"Fatura", "Rcto", "Pgto"};
        for (int i = 0; i < 3; ++i)
            data.resultado << ChartPoint{QString::fromLatin1(labels[i]), c.values[i]};
        // The same three values go through both chart kinds: as the result, and as the sales of a
        // chart that has nothing else filled.
        for (const kit::report::ChartSpec& spec : {resultadoChart(data), faturaChart({data.resultado})}) {
            std::unique_ptr<QChart> chart(kit::report::makeChart(spec));
            const auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
            ASSERT_NE(axis, nullptr);
            const double low = *std::min_element(c.values.begin(), c.values.end());
            // With -800 the axis may start lower than the value, as at a rounder number, but not
            // above it. Without a negative value the start must be exactly 0.
            if (c.belowZero)
                EXPECT_LE(axis->min(), low) << spec.title.toStdString();
            else
                EXPECT_EQ(axis->min(), 0.0) << spec.title.toStdString();
            EXPECT_GE(axis->max(), *std::max_element(c.values.begin(), c.values.end()));
        }
    }
}

}  // namespace
}  // namespace reports::chart
