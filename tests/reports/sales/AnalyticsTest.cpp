#include "reports/sales/SellerAnalytics.h"
#include "reports/sales/U_Relarqui.h"
#include "reports/sales/U_Relcomi.h"

#include "ui_U_Relarqui.h"
#include "ui_U_Relcomi.h"

#include "support/DbFixture.h"

#include "kit/report/PageModel.h"
#include "kit/text/Format.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <functional>

using namespace reports::sales;

namespace {

class AnalyticsTest : public testsupport::DbTest {
protected:
    void sold(int codigo, const char* vendedor, const char* arquiteto, double valor, double desconto,
              const char* codcli = "1", double rt = 10, const QDate& data = QDate(2024, 3, 5))
    {
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, DATA, VENDEDOR, ARQUITETO, CODCLI, VALOR, DESCONTO, "
                            "COMISSAO_ARQ) values (:c, '2', :dt, :v, :a, :cc, :val, :d, :rt)"),
             {{"c", codigo},
              {"dt", data},
              {"v", QString::fromLatin1(vendedor)},
              {"a", QString::fromLatin1(arquiteto)},
              {"cc", QString::fromLatin1(codcli)},
              {"val", valor},
              {"d", desconto},
              {"rt", rt}});
    }
    reports::ReportContext context() { return {&db(), 5, QStringLiteral("MARMORARIA"), QDate(2024, 3, 31)}; }
    template <class F>
    void period(F& form)
    {
        form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
        form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    }
    template <class F>
    void april(F& form)
    {
        form.ui->MaskEdit1->setText(QStringLiteral("01/04/2024"));
        form.ui->MaskEdit2->setText(QStringLiteral("30/04/2024"));
    }
    // The bars of a print's chart: "name value" each.
    static QStringList bars(const reports::ListingSpec& spec)
    {
        QStringList out;
        if (spec.chart)
            for (const kit::report::ChartSeries& b : spec.chart->series)
                out << b.name + u' ' + QString::number(b.values.value(0));
        return out;
    }
};

TEST_F(AnalyticsTest, SellerOrdersShowTheDiscountPercentInRedAboveTheLimit)
{
    exec(QStringLiteral("update PARAM set LIMITE_C5 = 10"));
    exec(QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, SETOR, DTADM) values (1, 'JOAO', '1', '2020-01-01')"));
    exec(
        QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, SETOR, DTADM) values (2, 'MARIA', '1', '2020-01-01')"));
    exec(
        QStringLiteral("insert into CLIENTES (CLI_NUMERO, CLI_TIPO, CLI_DATA_CADASTRO, CLI_NOME, CLI_CPF) "
                       "values (1, 1, '2024-01-01', 'ANA', '')"));
    sold(1, "JOAO", "", 500, 100);                  // 100 / 600: 16,67
    sold(2, "JOAO", "", 1000, 1000.0 / 9.0, "77");  // 10 % exactly: black; client not registered
    TF_Relcomi form(context());
    period(form);
    form.BitBtn2Click();
    ASSERT_EQ(form.totals().size(), 1);
    EXPECT_EQ(kit::text::money(form.totals()[0].total), "1.500,00");
    // the form's chart: background shaded, left axis as "#,##0.####"
    const auto* view = form.ui->DBChart1->findChild<QChartView*>(QStringLiteral("ChartView"));
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->chart()->backgroundBrush(), QChart().backgroundBrush());
    EXPECT_NE(qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Vertical).front()), nullptr);
    form.ui->CheckBox4->setChecked(true);
    reports::GroupedListing layout(form.printSpec());
    const auto doc = layout.generate();
    const auto pct = doc.pages[0].itemsNamed(QStringLiteral("DESCONTO_TXT"));
    ASSERT_EQ(pct.size(), 2);
    EXPECT_EQ(pct[0]->text, "16,67%");
    EXPECT_EQ(pct[0]->color, QColor(Qt::red));
    EXPECT_EQ(pct[1]->color, QColor(Qt::black));
    const auto clients = doc.pages[0].itemsNamed(QStringLiteral("CLIENTE"));
    ASSERT_EQ(clients.size(), 1);  // the unregistered client prints no name
    EXPECT_EQ(clients[0]->text, "ANA");
    // every salesperson of the sector has a group, MARIA without lines too
    QStringList groups;
    for (const auto* it : doc.pages[0].itemsNamed(QStringLiteral("QRGrupo")))
        if (!it->text.isEmpty())
            groups << it->text;
    EXPECT_TRUE(groups.contains("2  MARIA"));
}

TEST_F(AnalyticsTest, ADiscountOfExactlyTheLimitIsBlack)
{
    exec(QStringLiteral("update PARAM set LIMITE_C5 = 7"));
    exec(QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, SETOR, DTADM) values (1, 'JOAO', '1', '2020-01-01')"));
    sold(1, "JOAO", "", 930, 70);      // 70 of 1.000: 7 % exactly
    sold(2, "JOAO", "", 929.9, 70.1);  // 7,01 %
    TF_Relcomi form(context());
    period(form);
    form.BitBtn2Click();
    form.ui->CheckBox4->setChecked(true);
    reports::GroupedListing layout(form.printSpec());
    const auto pct = layout.generate().pages[0].itemsNamed(QStringLiteral("DESCONTO_TXT"));
    ASSERT_EQ(pct.size(), 2);
    EXPECT_EQ(pct[0]->text, "7,00%");
    EXPECT_EQ(pct[0]->color, QColor(Qt::black));
    EXPECT_EQ(pct[1]->color, QColor(Qt::red));
}

// "Por Valor Vendido/RT": the architect's R.T. index prints with its
// decimals, like every figure of the print.
TEST_F(AnalyticsTest, TheRtColumnKeepsItsDecimals)
{
    exec(QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, SETOR, DTADM) values (1, 'JOAO', '1', '2020-01-01')"));
    sold(1, "JOAO", "LIA", 500, 0);
    exec(QStringLiteral("update MOVIMENTO set IND_COMARQ = 2.5 where CODIGO = 1"));
    TF_Relcomi form(context());
    period(form);
    form.BitBtn2Click();
    form.ui->CheckBox5->setChecked(true);
    reports::GroupedListing layout(form.printSpec());
    const auto rt = layout.generate().pages[0].itemsNamed(QStringLiteral("IND_COMARQ"));
    ASSERT_EQ(rt.size(), 1);
    EXPECT_EQ(rt[0]->text, "2,50");
}

TEST_F(AnalyticsTest, OrdersWithoutArchitectAndUnknownClients)
{
    exec(QStringLiteral("insert into ARQUITETO (CODIGO, DESCRICAO) values (7, 'LIA')"));
    sold(1, "JOAO", "LIA", 300, 0);
    sold(2, "JOAO", "", 200, 0, "99");
    sold(3, "JOAO", "NOVO", 100, 0);
    sold(4, "JOAO", "LIA", 900, 0, "1", 0);  // no RT: out of the totals unless by sold value
    TF_Relarqui form(context());
    period(form);
    form.BitBtn2Click();
    ASSERT_EQ(form.totals().size(), 3);
    EXPECT_EQ(form.totals()[0].name, "LIA");
    EXPECT_EQ(form.totals()[0].code, "7");
    EXPECT_EQ(form.totals()[1].name, "SEM ARQUITETO");
    EXPECT_EQ(form.totals()[1].code, "0");
    EXPECT_EQ(form.totals()[2].code, "0");
    EXPECT_EQ(form.orders().size(), 4);
    EXPECT_EQ(form.orders()[1].value("CLIENTE").toString(), kClienteNaoLocalizado);

    form.ui->CheckBox4->setChecked(true);
    form.BitBtn2Click();
    EXPECT_EQ(kit::text::money(form.totals()[0].total), "1.200,00");
    form.ui->RadioButton1->setChecked(true);
    reports::GroupedListing layout(form.printSpec());
    EXPECT_EQ(layout.generate().pages[0].itemsNamed(QStringLiteral("QRTotal"))[0]->text, "1.500,00");
}

// The seller's commission rows and the architect's RT rows print alike: one
// group per person of the register (also one without rows), the rows of the
// period by date (or by payment date, unpaid rows left out) with the running
// total, the grand total; the chart only when everybody is printed.
TEST_F(AnalyticsTest, CommissionAndRtRowsPrintOneGroupPerPersonWithTheRunningTotal)
{
    exec(QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, SETOR, DTADM) values (1, 'JOAO', '1', '2020-01-01')"));
    exec(
        QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, SETOR, DTADM) values (2, 'MARIA', '1', '2020-01-01')"));
    exec(QStringLiteral("insert into ARQUITETO (CODIGO, DESCRICAO) values (1, 'LIA')"));
    exec(QStringLiteral("insert into ARQUITETO (CODIGO, DESCRICAO) values (2, 'BIA')"));
    for (const char* table : {"COMISSOES", "COMIARQ"}) {
        const QString sql = QStringLiteral(
                                "insert into %1 (CODIGO, TIPO, DATA, DATA_PGTO, CODVEN, COMISSAO_ARQ) "
                                "values (:c, :t, :d, :p, '1', :v)")
                                .arg(QString::fromLatin1(table));
        exec(sql, {{"c", 1}, {"t", "1"}, {"d", QDate(2024, 3, 9)}, {"p", QDate(2024, 3, 20)}, {"v", 10.10}});
        exec(sql, {{"c", 2}, {"t", "1"}, {"d", QDate(2024, 3, 2)}, {"p", QVariant()}, {"v", 20.20}});
        exec(sql, {{"c", 3}, {"t", "0"}, {"d", QDate(2024, 3, 3)}, {"p", QDate(2024, 3, 3)}, {"v", 99}});  // a payment
        exec(sql, {{"c", 4}, {"t", "1"}, {"d", QDate(2024, 4, 1)}, {"p", QDate(2024, 3, 5)}, {"v", 5}});
    }
    struct Case {
        bool byPayment;
        QStringList runs;
        QString total;
    };
    const Case cases[] = {{false, {"20,20", "30,30"}, "30,30"}, {true, {"5,00", "15,10"}, "15,10"}};
    // `withRows`: the group of the person with code 1 (the grid is in name order).
    const auto check = [](auto& form, const Case& c, int withRows, const QString& emptyHeading) {
        form.ui->CheckBox2->setChecked(c.byPayment);
        reports::ListingSpec spec = form.printSpec();
        ASSERT_EQ(spec.groups.size(), 2);
        EXPECT_EQ(spec.groups[1 - withRows].heading, emptyHeading);  // no rows, a group all the same
        EXPECT_TRUE(spec.groups[1 - withRows].rows.isEmpty());
        QStringList runs;
        for (const QVariantMap& r : spec.groups[withRows].rows)
            runs << kit::text::money(kit::text::Money::fromVariant(r.value("_RUN")));
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(spec.summaryValue, c.total);
        EXPECT_TRUE(spec.chart.has_value());
        form.ui->CheckBox1->setChecked(true);  // only the person under the cursor: no chart
        spec = form.printSpec();
        EXPECT_EQ(spec.groups.size(), 1);
        EXPECT_FALSE(spec.chart.has_value());
        form.ui->CheckBox1->setChecked(false);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byPayment ? "by payment date" : "by date");
        TF_Relcomi seller(context());
        period(seller);
        seller.BitBtn2Click();
        check(seller, c, 0, QStringLiteral("2  MARIA"));
        // The architects' hidden "Comissão Liquida" chooses nothing: their RT
        // rows go by date whatever it holds.
        TF_Relarqui architect(context());
        period(architect);
        architect.BitBtn2Click();
        check(architect, cases[0], 1, QStringLiteral("2  BIA"));
        architect.ui->CheckBox2->setChecked(c.byPayment);
        EXPECT_EQ(architect.printSpec().summaryValue, cases[0].total);
    }
    // March processed, April typed before the print: the lines are April's,
    // as the title says.
    const auto april = [](auto& form, int withRows) {
        form.ui->MaskEdit1->setText(QStringLiteral("01/04/2024"));
        form.ui->MaskEdit2->setText(QStringLiteral("30/04/2024"));
        const reports::ListingSpec spec = form.printSpec();
        ASSERT_EQ(spec.groups.size(), 2);
        ASSERT_EQ(spec.groups[withRows].rows.size(), 1);
        EXPECT_EQ(spec.groups[withRows].rows[0].value("DATA").toDate(), QDate(2024, 4, 1));
        EXPECT_EQ(spec.summaryValue, "5,00");
    };
    TF_Relcomi seller(context());
    period(seller);
    seller.BitBtn2Click();
    april(seller, 0);
    TF_Relarqui architect(context());
    period(architect);
    architect.BitBtn2Click();
    april(architect, 1);
}

// The architects' RT print after "Por Valor Vendido" was ticked and
// unticked again, or "Relação de R.T." unticked: every RT row of the period
// by its date, as a fresh window prints it under the same title.
TEST_F(AnalyticsTest, TheArchitectsRtRowsGoByTheirDateWhateverBoxesWereTicked)
{
    exec(QStringLiteral("insert into ARQUITETO (CODIGO, DESCRICAO) values (1, 'LIA')"));
    const QString sql = QStringLiteral(
        "insert into COMIARQ (CODIGO, TIPO, DATA, DATA_PGTO, CODVEN, COMISSAO_ARQ) values (:c, '1', :d, :p, '1', :v)");
    exec(sql, {{"c", 1}, {"d", QDate(2024, 3, 9)}, {"p", QDate(2024, 3, 20)}, {"v", 10.10}});
    exec(sql, {{"c", 2}, {"d", QDate(2024, 3, 2)}, {"p", QVariant()}, {"v", 20.20}});  // not paid yet
    const auto rtPrint = [](TF_Relarqui& form) -> QString {
        const reports::ListingSpec spec = form.printSpec();
        return spec.heading + u' ' + spec.summaryValue;
    };
    TF_Relarqui fresh(context());
    period(fresh);
    fresh.BitBtn2Click();
    const QString expected = rtPrint(fresh);
    EXPECT_TRUE(expected.endsWith(QStringLiteral(" 30,30"))) << expected.toStdString();

    const std::function<void(TF_Relarqui&)> roads[] = {
        [](TF_Relarqui& f) {
            f.ui->CheckBox4->setChecked(true);  // "Por Valor Vendido"
            f.ui->CheckBox4->setChecked(false);
        },
        [](TF_Relarqui& f) { f.ui->CheckBox3->setChecked(false); },  // "Relação de R.T."
    };
    for (const auto& road : roads) {
        TF_Relarqui form(context());
        period(form);
        form.BitBtn2Click();
        road(form);
        EXPECT_EQ(rtPrint(form), expected);
    }
}

// March processed, April typed before the print: the orders, their totals
// and the chart above them are April's, like the lines and the title (the
// page reads the boxes as they stand, all of it).
TEST_F(AnalyticsTest, OrdersTotalsAndChartFollowThePeriodTypedAtThePrint)
{
    exec(QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, SETOR, DTADM) values (1, 'JOAO', '1', '2020-01-01')"));
    exec(QStringLiteral("insert into ARQUITETO (CODIGO, DESCRICAO) values (1, 'LIA')"));
    sold(1, "JOAO", "LIA", 500, 0);
    sold(2, "JOAO", "LIA", 700, 0, "1", 10, QDate(2024, 4, 9));
    sold(3, "JOAO", "LIA", 40, 0, "1", 0, QDate(2024, 4, 10));  // no RT: only "Por Valor Vendido" counts it

    TF_Relcomi seller(context());
    period(seller);
    seller.BitBtn2Click();
    april(seller);
    reports::ListingSpec rows = seller.printSpec();  // the commission rows
    EXPECT_EQ(bars(rows), QStringList{"JOAO 740"});
    seller.ui->CheckBox4->setChecked(true);  // "Por Valor Vendido"
    reports::ListingSpec orders = seller.printSpec();
    EXPECT_EQ(orders.heading, QStringLiteral("Vendas no Período de: 01/04/2024    Até   30/04/2024"));
    EXPECT_EQ(bars(orders), QStringList{"JOAO 740"});
    ASSERT_EQ(orders.groups.size(), 1);
    ASSERT_EQ(orders.groups[0].rows.size(), 2);
    EXPECT_EQ(orders.groups[0].rows[0].value("CODIGO").toInt(), 2);
    EXPECT_EQ(kit::text::money(kit::text::Money::fromVariant(orders.groups[0].rows[1].value("_RUN"))), "740,00");

    // The architects' totals follow "Por Valor Vendido" as it stands at the
    // print: processed without it (RT orders only), printed with it.
    TF_Relarqui architect(context());
    period(architect);
    architect.BitBtn2Click();
    april(architect);
    EXPECT_EQ(bars(architect.printSpec()), QStringList{"LIA 700"});  // RT rows: orders with an RT
    architect.ui->CheckBox4->setChecked(true);
    architect.ui->RadioButton1->setChecked(true);  // "Totalizado"
    const reports::ListingSpec totals = architect.printSpec();
    EXPECT_EQ(bars(totals), QStringList{"LIA 740"});
    ASSERT_EQ(totals.groups.size(), 1);
    ASSERT_EQ(totals.groups[0].rows.size(), 1);
    EXPECT_EQ(kit::text::money(kit::text::Money::fromVariant(totals.groups[0].rows[0].value("TOTAL_VISTA"))), "740,00");
    EXPECT_EQ(totals.summaryValue, "740,00");
}

}  // namespace
