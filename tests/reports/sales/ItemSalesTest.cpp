#include "reports/sales/ItemSales.h"
#include "reports/sales/SalesMovement.h"
#include "reports/sales/SalesUtilities.h"
#include "reports/sales/SellerAnalytics.h"
#include "reports/sales/U_Proven.h"
#include "reports/sales/U_Relarqui.h"
#include "reports/sales/U_Relcomi.h"
#include "reports/sales/U_Relvenda.h"

#include "ui_U_Proven.h"
#include "ui_U_Relarqui.h"
#include "ui_U_Relcomi.h"
#include "ui_U_Relvenda.h"

#include "SalesItemsFixture.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "kit/report/RowSource.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"
#include "registers/people/RenameCascade.h"

#include <functional>

using namespace reports::sales;
using reportstest::SoldItem;

namespace {

using ItemSalesTest = reportstest::SalesItemsTest;

const QDate kItemDay(2024, 3, 5);

QString moneyText(const QVariant& v)
{
    return kit::text::money(kit::text::Money::fromVariant(v));
}

TEST_F(ItemSalesTest, GroupsTotalTheirItemsAndPrintSaleAndCost)
{
    product(1, "GRANITO", "PEDRAS", 100, 10, 10);  // unit cost 121
    item({.id = 1, .order = 1, .data = kItemDay, .produto = "1", .grupo = "PEDRAS", .qtde = 1, .m2 = 2, .total = 600});
    item({.id = 2, .order = 1, .data = kItemDay, .produto = "9", .grupo = "PEDRAS", .qtde = 0, .total = 50});
    item({.id = 3, .order = 2, .data = kItemDay, .tipo = "1", .grupo = "PEDRAS", .total = 999});  // budget
    item({.id = 4, .order = 1, .data = kItemDay, .grupo = "pedras", .qtde = 1, .total = 10});     // another case
    kit::db::Transaction tr(db());
    const auto totals = groupTotals(tr, kItemDay, kItemDay, {});
    ASSERT_EQ(totals.size(), 2);
    EXPECT_EQ(totals[0].grupo, "PEDRAS");
    EXPECT_EQ(kit::text::money(totals[0].total), "650,00");
    EXPECT_EQ(groupTotals(tr, kItemDay, kItemDay, QStringLiteral("PEDRAS")).size(), 1);
    EXPECT_EQ(groupChart(totals).series.first().name, "pedras");  // ascending

    const auto groups = groupItems(tr, kItemDay, kItemDay, {{{"CODIGO", 1}, {"DESCRICAO", "PEDRAS"}}});
    ASSERT_EQ(groups[0].rows.size(), 2);
    const QVariantMap& slab = groups[0].rows[0];
    EXPECT_EQ(slab.value("QTDE_R").toDouble(), 2.0);  // the area, not the pieces
    EXPECT_EQ(moneyText(slab.value("UN_VEN")), "300,00");
    EXPECT_EQ(moneyText(slab.value("UN_CUS")), "121,00");
    EXPECT_EQ(moneyText(slab.value("TOT_CUS")), "242,00");
    const QVariantMap& none = groups[0].rows[1];
    EXPECT_EQ(moneyText(none.value("UN_VEN")), "0,00");  // no quantity: no division
    EXPECT_EQ(moneyText(none.value("UN_CUS")), "0,00");  // no longer in the catalogue
    EXPECT_EQ(moneyText(none.value("TOT_GER_VEN")), "650,00");

    // Printed on Letter paper, turned, every column within its margins.
    exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (1, 'PEDRAS')"));
    TF_Relvenda form(reports::ReportContext{&db(), 5, QStringLiteral("MARMORARIA"), kItemDay});
    form.ui->MaskEdit1->setText(QStringLiteral("05/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("05/03/2024"));
    reports::ListingSpec spec;
    ASSERT_TRUE(form.printSpec(spec));
    const auto doc = reports::GroupedListing(spec).generate();
    const auto& page = doc.pages[0];
    EXPECT_NEAR(page.size.width(), kit::report::mm(279.4), 0.5);
    EXPECT_NEAR(page.size.height(), kit::report::mm(215.9), 0.5);
    ASSERT_EQ(page.itemsNamed(QStringLiteral("TOT_GER_CUS")).size(), 2);
    for (const auto& it : page.items)
        EXPECT_LE(it.rect.right(), kit::report::mm(279.4 - 10) + 0.5) << it.text.toStdString();
}

// The cost columns as printed add up: the unit cost to the cent (10,05 and
// 10 % of loss is 11,06), each line's cost quantity x that unit cost to the
// cent, and the running cost the sum of the lines printed above it. Kept to
// four decimals, two lines of 1,5 m² at 10,01 printed 15,02 each and ran to
// 30,03. A stone sold by 0,825 m² prints its quantity with the three
// decimals its cost is worked from: 0,825 x 10,01 = 8,26 (printed 0,83 the
// line would not be its quantity times its unit).
TEST_F(ItemSalesTest, ThePrintedCostsOfAGroupAddUp)
{
    product(1, "GRANITO", "PEDRAS", 10.01);
    product(2, "MARMORE", "PEDRAS", 10.05, 0, 10);
    item({.id = 1, .order = 1, .data = kItemDay, .produto = "1", .grupo = "PEDRAS", .m2 = 1.5, .total = 30});
    item({.id = 2, .order = 1, .data = kItemDay, .produto = "1", .grupo = "PEDRAS", .m2 = 1.5, .total = 30});
    item({.id = 3, .order = 1, .data = kItemDay, .produto = "2", .grupo = "PEDRAS", .m2 = 2, .total = 40});
    item({.id = 4, .order = 1, .data = kItemDay, .produto = "1", .grupo = "PEDRAS", .m2 = 0.825, .total = 20});
    exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (1, 'PEDRAS')"));
    TF_Relvenda form(reports::ReportContext{&db(), 5, QStringLiteral("MARMORARIA"), kItemDay});
    form.ui->MaskEdit1->setText(QStringLiteral("05/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("05/03/2024"));
    reports::ListingSpec spec;
    ASSERT_TRUE(form.printSpec(spec));
    const auto doc = reports::GroupedListing(spec).generate();
    QStringList quantities, units, lines, running;
    for (const auto& page : doc.pages) {
        for (const auto* it : page.itemsNamed(QStringLiteral("QTDE_R")))
            quantities << it->text;
        for (const auto* it : page.itemsNamed(QStringLiteral("UN_CUS")))
            units << it->text;
        for (const auto* it : page.itemsNamed(QStringLiteral("TOT_CUS")))
            lines << it->text;
        for (const auto* it : page.itemsNamed(QStringLiteral("TOT_GER_CUS")))
            running << it->text;
    }
    EXPECT_EQ(units, (QStringList{"10,01", "10,01", "11,06", "10,01"}));
    EXPECT_EQ(lines, (QStringList{"15,02", "15,02", "22,12", "8,26"}));
    EXPECT_EQ(running, (QStringList{"15,02", "30,04", "52,16", "60,42"}));
    ASSERT_EQ(quantities.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto figure = [](const QString& t) { return kit::text::Money::parse(t).value_or(kit::text::Money(-1)); };
        EXPECT_EQ(figure(units[i]).times(figure(quantities[i]).toDouble(), kit::text::kCents), figure(lines[i]))
            << quantities[i].toStdString() << " x " << units[i].toStdString();
    }
}

// A sale of the period's last day saved with its hour counts in every sales
// report of the period, as it counts in the revenue chart and the product
// sales: the orders by day and by client, the groups, the products per
// client, the salespeople's and architects' totals and orders, and their
// commission and RT rows of that day.
TEST_F(ItemSalesTest, ASaleOfTheLastDayAtAnyHourCountsInEverySalesReport)
{
    const QDateTime lastDay(QDate(2024, 3, 31), QTime(15, 0));
    exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VENDEDOR, ARQUITETO, VALOR, "
                        "COMISSAO_ARQ) values (1, '2', :d, '1', 'ANA', 'JOAO', 'LIA', 500, 50)"),
         {{"d", lastDay}});
    item({.id = 1,
          .order = 1,
          .data = lastDay,
          .produto = "1",
          .grupo = "PEDRAS",
          .qtde = 1,
          .preco = 500,
          .total = 500});
    exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (1, 'PEDRAS')"));
    exec(QStringLiteral("insert into FUNCIONARIOS (CODIGO, NOME, SETOR, DTADM) values (1, 'JOAO', '1', '2020-01-01')"));
    exec(QStringLiteral("insert into ARQUITETO (CODIGO, DESCRICAO) values (1, 'LIA')"));
    for (const char* table : {"COMISSOES", "COMIARQ"})
        exec(QStringLiteral("insert into %1 (CODIGO, TIPO, DATA, DATA_PGTO, CODVEN, COMISSAO_ARQ) values (1, '1', :d, "
                            ":d, '1', 25)")
                 .arg(QLatin1String(table)),
             {{"d", lastDay}});

    // the item's finishing service, counted by "Total de Peças por Serviço";
    // a slab of the lot sold that day
    exec(QStringLiteral("insert into SERVICO (CODIGO, DESCRICAO, CHAVE) values (7, 'POLIMENTO', 'X')"));
    exec(QStringLiteral("update MOVIMENTO1 set ITEM_SERV = 7 where I_VENDAS = 1"));
    exec(QStringLiteral("insert into CHAPA (CODIGO, NLOTE, STATUS, DATA, VL_VENDA) values (1, 12, '2', :d, 900)"),
         {{"d", lastDay}});

    const QDate from(2024, 3, 1);
    const QDate to(2024, 3, 31);
    const reports::ReportContext ctx{&db(), 5, QStringLiteral("MARMORARIA"), to};
    // the commission or RT rows a person's print lists, by date or payment date
    const auto rows = [&](auto& form, bool byPayment) {
        form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
        form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
        form.BitBtn2Click();
        form.ui->CheckBox2->setChecked(byPayment);
        int n = 0;
        for (const reports::ListingGroup& g : form.printSpec().groups)
            n += int(g.rows.size());
        return n;
    };
    const struct {
        const char* report;
        std::function<int(kit::db::Transaction&)> counted;
    } cases[] = {
        {"Vendas Diarias por Periodo", [&](auto& tr) { return int(soldOrders(tr, from, to, false).size()); }},
        {"Vendas totalizadas por cliente", [&](auto& tr) { return int(soldOrders(tr, from, to, true).size()); }},
        {"Vendas Por Grupo: chart", [&](auto& tr) { return int(groupTotals(tr, from, to, {}).size()); }},
        {"Vendas Por Grupo: print",
         [&](auto& tr) {
             return int(groupItems(tr, from, to, {{{"CODIGO", 1}, {"DESCRICAO", "PEDRAS"}}}).value(0).rows.size());
         }},
        {"Produtos por Cliente",
         [&](auto& tr) {
             kit::text::Money total;
             const auto groups = clientProducts(tr, from, to, total);
             return groups.isEmpty() ? 0 : int(groups[0].rows.size());
         }},
        {"Analitico Vendedor: totals", [&](auto& tr) { return int(sellerTotals(tr, from, to).size()); }},
        {"Analitico Arquiteto: totals", [&](auto& tr) { return int(architectTotals(tr, from, to, false).size()); }},
        {"Analitico: orders", [&](auto& tr) { return int(periodOrders(tr, from, to, {}).size()); }},
        {"Analitico Vendedor: commissions by date",
         [&](auto&) {
             TF_Relcomi f(ctx);
             return rows(f, false);
         }},
        {"Analitico Vendedor: commissions by payment",
         [&](auto&) {
             TF_Relcomi f(ctx);
             return rows(f, true);
         }},
        {"Analitico Arquiteto: RT by date",
         [&](auto&) {
             TF_Relarqui f(ctx);
             return rows(f, false);
         }},
        {"Total de Peças por Serviço",
         [&](auto& tr) {
             bool noGroups = false;
             return int(piecesPerService(tr, from, to, noGroups).size());
         }},
        {"Chapas Vendidas", [&](auto& tr) { return int(slabsSold(tr, from, to, QStringLiteral("12")).size()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        kit::db::Transaction tr(db());
        EXPECT_EQ(c.counted(tr), 1);
    }
}

// The groups' print reads its items for the period and group chosen at the
// print, and its chart with them: empty before any "&Processar", then the
// chart of what the page lists, whatever period was processed.
TEST_F(ItemSalesTest, TheGroupsChartIsOfThePeriodAndGroupPrinted)
{
    exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (1, 'PEDRAS')"));
    exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (2, 'CUBAS')"));
    item({.id = 1, .order = 1, .data = kItemDay, .grupo = "PEDRAS", .qtde = 1, .total = 600});
    item({.id = 2, .order = 2, .data = QDate(2024, 4, 9), .grupo = "PEDRAS", .qtde = 1, .total = 70});
    item({.id = 3, .order = 2, .data = QDate(2024, 4, 9), .grupo = "CUBAS", .qtde = 1, .total = 90});
    TF_Relvenda form(reports::ReportContext{&db(), 5, QStringLiteral("MARMORARIA"), kItemDay});
    const auto chart = [&form] {
        reports::ListingSpec spec;
        EXPECT_TRUE(form.printSpec(spec));
        QStringList bars;
        for (const kit::report::ChartSeries& s : spec.chart.value_or(kit::report::ChartSpec{}).series)
            bars << s.name + u' ' + QString::number(s.values.value(0));
        return bars;
    };
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    EXPECT_TRUE(chart().isEmpty());
    form.BitBtn2Click();
    EXPECT_EQ(chart(), QStringList{"PEDRAS 600"});
    form.ui->MaskEdit1->setText(QStringLiteral("01/04/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("30/04/2024"));
    EXPECT_EQ(chart(), (QStringList{"PEDRAS 70", "CUBAS 90"}));
    form.ui->CheckBox1->setChecked(true);  // only the group under the cursor: PEDRAS (by code)
    EXPECT_EQ(chart(), QStringList{"PEDRAS 70"});
}

// A group renamed in its register after its sales: the register's save
// carries the new name into the sold items, so the chart, the page and the
// choice of that group alone find the earlier sales under it.
TEST_F(ItemSalesTest, ARenamedGroupKeepsItsEarlierSales)
{
    exec(QStringLiteral("insert into GRUPOS (CODIGO, DESCRICAO) values (1, 'PEDRAS')"));
    product(1, "GRANITO", "PEDRAS", 100);
    item({.id = 1, .order = 1, .data = kItemDay, .produto = "1", .grupo = "PEDRAS", .qtde = 1, .total = 600});
    {
        kit::db::Transaction tr(db());
        kit::db::execute(tr, QStringLiteral("update GRUPOS set DESCRICAO = 'PEDRAS NATURAIS' where CODIGO = 1"));
        registers::renameProductGroup(tr, QStringLiteral("PEDRAS"), QStringLiteral("PEDRAS NATURAIS"));
        tr.commit();
    }
    TF_Relvenda form(reports::ReportContext{&db(), 5, QStringLiteral("MARMORARIA"), kItemDay});
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    form.BitBtn2Click();
    const auto page = [&form](QStringList& bars, QStringList& groups) {
        reports::ListingSpec spec;
        ASSERT_TRUE(form.printSpec(spec));
        for (const kit::report::ChartSeries& s : spec.chart.value_or(kit::report::ChartSpec{}).series)
            bars << s.name + u' ' + QString::number(s.values.value(0));
        for (const reports::ListingGroup& g : spec.groups)
            groups << g.heading + QStringLiteral(" items=") + QString::number(g.rows.size());
    };
    QStringList bars, groups;
    page(bars, groups);
    EXPECT_EQ(bars, QStringList{"PEDRAS NATURAIS 600"});
    EXPECT_EQ(groups, QStringList{"1  PEDRAS NATURAIS items=1"});
    form.ui->CheckBox1->setChecked(true);  // only the group under the cursor
    bars.clear();
    groups.clear();
    page(bars, groups);
    EXPECT_EQ(bars, QStringList{"PEDRAS NATURAIS 600"});
    EXPECT_EQ(groups, QStringList{"1  PEDRAS NATURAIS items=1"});
}

TEST_F(ItemSalesTest, ProductsPerClientSumTheirTotalsLargestClientFirst)
{
    product(1, "GRANITO PRETO");
    orderRow(1, kItemDay, "1", "ANA", 100);
    orderRow(2, kItemDay, "2", "BIA", 900);
    // an item of 100 carrying an architect's R.T. of 10 %: the shop's value is 90
    item({.id = 1, .order = 1, .data = kItemDay, .codcli = "1", .produto = "1", .m2 = 1.5, .preco = 90, .total = 100});
    item({.id = 2, .order = 1, .data = kItemDay, .codcli = "1", .produto = "1", .qtde = 2, .preco = 60, .total = 60});
    item({.id = 3,
          .order = 1,
          .data = kItemDay,
          .codcli = "1",
          .produto = "8",
          .descricao = "PIA AVULSA",
          .qtde = 1,
          .preco = 5,
          .total = 5});
    item({.id = 4, .order = 2, .data = kItemDay.addDays(-40), .codcli = "2", .produto = "1", .qtde = 1, .total = 1});
    kit::db::Transaction tr(db());
    kit::text::Money total;
    const auto groups = clientProducts(tr, kItemDay, kItemDay, total);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].heading, "2  BIA");
    EXPECT_TRUE(groups[0].rows.isEmpty());  // its item is dated outside the period
    ASSERT_EQ(groups[1].rows.size(), 2);
    EXPECT_EQ(groups[1].rows[0].value("DESCRICAO").toString(), "GRANITO PRETO");
    EXPECT_DOUBLE_EQ(groups[1].rows[0].value("QTDE_M2").toDouble(), 3.5);
    EXPECT_EQ(moneyText(groups[1].rows[0].value("VALOR")), "150,00");
    EXPECT_EQ(moneyText(groups[1].rows[0].value("_RUN")), "150,00");
    EXPECT_EQ(groups[1].rows[1].value("DESCRICAO").toString(), "PIA AVULSA");
    EXPECT_EQ(moneyText(groups[1].rows[1].value("_RUN")), "155,00");
    EXPECT_EQ(kit::text::money(total), "155,00");

    // Printed: each client's band carries the titles of its figures.
    TF_Proven form(reports::ReportContext{&db(), 5, QStringLiteral("MARMORARIA"), kItemDay});
    form.ui->MaskEdit1->setText(QStringLiteral("05/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("05/03/2024"));
    reports::ListingSpec spec;
    ASSERT_TRUE(form.printSpec(spec));
    const auto doc = reports::GroupedListing(spec).generate();
    QStringList titles;
    for (const auto* it : doc.pages[0].itemsNamed(QStringLiteral("QRGrupoTitulo")))
        titles << it->text;
    EXPECT_EQ(titles, (QStringList{"Qtde", "UN", "Valor", "Total:", "Qtde", "UN", "Valor", "Total:"}));
    // The page header: the company, the title with the period and the page
    // number; the figures' titles only in the clients' bands.
    for (const auto& it : doc.pages[0].items) {
        EXPECT_FALSE(it.text.startsWith(QStringLiteral("Data:")) || it.text.startsWith(QStringLiteral("Hora:")))
            << it.text.toStdString();
        if (QStringList{"Qtde", "UN", "Valor", "Total:", "Código", "Descrição"}.contains(it.text)) {
            EXPECT_EQ(it.name, QStringLiteral("QRGrupoTitulo")) << it.text.toStdString();
        }
    }
    EXPECT_NE(doc.pages[0].findText(QStringLiteral("Pag.:")), nullptr);
}

}  // namespace
