// The three analyses: the general sales detail with its margin summary, the
// analytic report of a work and the marketing statistics.
#include "reports/sales/MarketingStats.h"
#include "reports/sales/SalesDetail.h"
#include "reports/sales/U_Relobra.h"
#include "reports/sales/U_Relobra1.h"
#include "reports/sales/U_Relvendam.h"
#include "reports/sales/U_Relvenp.h"
#include "reports/sales/U_Relvenp1.h"
#include "reports/sales/U_relvendam1.h"
#include "reports/sales/WorkAnalysis.h"

#include "ui_U_Relobra.h"
#include "ui_U_Relvendam.h"
#include "ui_U_Relvenp.h"

#include "registers/people/RenameCascade.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QChartView>

using namespace reports::sales;
using kit::report::Document;
using kit::text::Money;

namespace {

// Shared base for the analyses: it writes rows straight into the tables, fills in the columns that
// most tests leave alone, and scripts the dialogs that the windows open. WorkAnalysisTest builds
// its own scenario on top of it.
class SalesAnalysesTest : public testsupport::DbTest {
protected:
    void insert(const QString& table, const QVariantMap& row) { insertRow(table, row); }
    // Writes an order header, a sale of 10/03/2026 by PEDRO unless told otherwise. The values in
    // "more" replace defaults of the same key, so a test can turn the order into a budget by
    // passing another TIPO.
    void order(int codigo, const QVariantMap& more)
    {
        QVariantMap row{
            {"CODIGO", codigo}, {"TIPO", "2"}, {"DATA", QDate(2026, 3, 10)}, {"VENDEDOR", "PEDRO"}, {"NOMCLI", "ANA"}};
        row.insert(more);
        insert("MOVIMENTO", row);
    }
    // Writes a sold item: "id" is the item's own key and "codigo" ties it to the header written by
    // order(). Date, type and seller repeat the header's defaults, because items carry their own
    // copy of them; a test that changes one side must change the other as well if they are to
    // agree.
    void sold(int id, int codigo, const QVariantMap& more)
    {
        QVariantMap row{{"I_VENDAS", id},      {"N_VENDAS", codigo}, {"TIPO", "2"}, {"DATA", QDate(2026, 3, 10)},
                        {"VENDEDOR", "PEDRO"}, {"DESCRICAO", "ITEM"}};
        row.insert(more);
        insert("MOVIMENTO1", row);
    }
    // User 6 is the one whose working rows the tests count in the X_ tables; rows of user 8 stand
    // for somebody else's.
    reports::ReportContext context() { return {&db(), 6, QStringLiteral("MARMORARIA"), QDate(2026, 3, 20)}; }
    // Returns the text of the first item of that name, going through the pages in order. A name
    // that is not found gives "<nada>", so a missing label fails the comparison with a readable
    // text instead of looking like an empty one.
    static QString named(const Document& d, const char* name)
    {
        for (const auto& p : d.pages)
            if (const auto items = p.itemsNamed(QString::fromUtf8(name)); !items.isEmpty())
                return items[0]->text;
        return QStringLiteral("<nada>");
    }
    // Both guards need their expectations set before the click that raises the message or window,
    // since the click does not return until that dialog has been answered.
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
};

// The worked order of the margin summary: labour 200, discount 200, a raw
// material of 4 m² and a resale product, two expense movements.
TEST_F(SalesAnalysesTest, TheGeneralDetailWorksOutTheMarginOfThePeriod)
{
    // Half of the labour counts as cost: 200 x 50 % = 100 in the cost of goods below.
    exec("update PARAM set INDICE_COLOCACAO = 50");
    insert("PRODUTOS", {{"CODIGO", 10}, {"DESCRICAO", "GRANITO PRETO"}, {"ORIGEM", "1"}, {"PERDA", 10}});
    // The resale product costs its catalogue price plus freight, 40 + 10 = 50 a piece, so its two
    // pieces add 100.
    insert("PRODUTOS", {{"CODIGO", 20}, {"DESCRICAO", "CUBA"}, {"CUSTO", 40}, {"FRETE", 10}});
    order(1, {{"MAODEOBRA", 200}, {"DESCONTO", 200}, {"VALOR", 2400}});
    // The raw material is costed by its 4 m², not its 2 pieces: 100, plus 10 % of loss on that
    // cost, plus 5 of freight is 115, and 4 x 115 = 460. The freight bears no loss; with it the
    // line would be 462.
    sold(1, 1,
         {{"COD_PRODUTO", "10"},
          {"TIPO_ITEM", "1"},
          {"UM", "M2"},
          {"QTDE", 2},
          {"QTDE_M2", 4},
          {"TOTAL_VISTA", 2000},
          {"PR_CUSTO", 100},
          {"PR_ICMS_D", 0},
          {"PR_FRETE", 5}});
    sold(2, 1, {{"COD_PRODUTO", "20"}, {"TIPO_ITEM", "2"}, {"UM", "UN"}, {"QTDE", 2}, {"TOTAL_VISTA", 400}});
    // Only accounts marked in CL count as operating costs; R1 has no mark, so its 999 further down
    // stays out.
    insert("TABDES", {{"CODIGO", 1}, {"PLCON", "D1"}, {"CL", "X"}});
    insert("TABDES", {{"CODIGO", 2}, {"PLCON", "R1"}});
    insert("CAIXA", {{"CODIGO", 1}, {"DTLAN", QDate(2026, 3, 11)}, {"PLCON", "D1"}, {"DEBIT", 300}, {"CREDI", 0}});
    // Dated on the period's last day and holding only a credit: it must be found, and it reduces
    // the costs, 300 - 60 = 240.
    insert("CAIXA", {{"CODIGO", 2}, {"DTLAN", QDate(2026, 3, 31)}, {"PLCON", "D1"}, {"DEBIT", 0}, {"CREDI", 60}});
    insert("CAIXA", {{"CODIGO", 3}, {"DTLAN", QDate(2026, 3, 12)}, {"PLCON", "R1"}, {"DEBIT", 999}});
    // A document open in the sales form keeps its items.
    insert("X_MOVITEMP", {{"COD1", 1}, {"USUARIO", 6}, {"DESCRICAO", "EM EDICAO"}});

    TF_Relvenp w(context());
    w.ui->CheckBox3->setChecked(true);  // "Por vendedor:" with nobody chosen
    prompts->expectInformation(kSelecionarVendedor);
    w.ui->BitBtn2->click();
    // The refused click read nothing and left the button enabled, which the second click needs, as
    // a disabled button ignores click().
    EXPECT_TRUE(w.detail().products.isEmpty());
    w.ui->ComboBox1->setCurrentText(QStringLiteral("PEDRO"));
    // The test registers no employee, so the name is put in the box by hand and picked by its
    // index.
    w.ui->ComboBox1->addItem(QStringLiteral("PEDRO"));
    w.ui->ComboBox1->setCurrentIndex(w.ui->ComboBox1->count() - 1);
    w.ui->MaskEdit1->setText(QStringLiteral("01/03/2026"));
    w.ui->MaskEdit2->setText(QStringLiteral("31/03/2026"));
    w.ui->BitBtn2->click();
    EXPECT_FALSE(w.ui->BitBtn2->isEnabled());
    // Items 2.000 + 400, plus labour 200, less discount 200, make 2.400.
    EXPECT_EQ(w.ui->Label12->text(), QStringLiteral("2.400,00"));
    EXPECT_EQ(w.detail().figures.operatingCosts, Money(240));
    EXPECT_EQ(w.detail().chart.size(), 2);
    EXPECT_NE(w.ui->DBChart1->findChild<QChartView*>(), nullptr);
    // The row belongs to the same user who processed the report, so clearing the working table by
    // user would have lost it.
    EXPECT_EQ(scalar("select count(*) from X_MOVITEMP where USUARIO = 6").toInt(), 1);

    // The handler runs inside the click on BitBtn3 below, while the preview is open; accept()
    // closes it and lets that click return.
    forms->expect("PreviewDialog", [](QDialog& f) {
        const Document& d = static_cast<kit::report::PreviewDialog&>(f).document();
        // The figures follow from one another. Cost of goods is 460 + 100 + 100 = 660; margin
        // 2.400 - 660 = 1.740; result 1.740 - 240 = 1.500. Margin per m² is 1.740 / 4 = 435, gain
        // is 1.500 / 2.400 = 62,5 %, and the discount is 200 / 2.400 = 8,3333 %.
        const QList<std::pair<const char*, QString>> figures = {
            {"lbMateria", "2.000,00"},
            {"lbRevenda", "400,00"},
            {"lbSubTotal", "2.400,00"},
            {"lbDescontoCaption", "Desconto: (8,3333%)"},
            {"lbTotalGeral", "2.400,00"},
            {"lbVendas", "2.400,00"},
            {"lbCmv", "660,00"},
            {"lbMargem", "1.740,00"},
            {"lbCustos", "240,00"},
            {"lbResultado", "1.500,00"},
            {"lbM2", "4,00"},
            {"lbMargemM2", "435,00"},
            {"lbGanho", "62,50"},
            {"QRLabel3", "Referente ao Vendedor: PEDRO"},
            {"QRLabel4", "TOTAL DE VENDAS NO PERÍODO..........................................:2.400,00"}};
        for (const auto& [name, text] : figures)
            EXPECT_EQ(named(d, name), text) << name;
        f.accept();
    });
    w.ui->BitBtn3->click();
}

// A seller renamed in the employee register: her order's items carry the
// new name with its header, so the detail by the new name counts both.
TEST_F(SalesAnalysesTest, ARenamedSellersOrderCountsItsItemsUnderTheNewName)
{
    insert("PRODUTOS", {{"CODIGO", 10}, {"DESCRICAO", "GRANITO"}, {"ORIGEM", "1"}, {"LINHA", "1"}});
    order(1, {{"VALOR", 1100}, {"MAODEOBRA", 100}});
    sold(1, 1,
         {{"COD_PRODUTO", "10"},
          {"TIPO_ITEM", "1"},
          {"UM", "M2"},
          {"QTDE", 1},
          {"QTDE_M2", 2},
          {"TOTAL_VISTA", 1000},
          {"PR_CUSTO", 100},
          {"PR_ICMS_D", 0},
          {"PR_FRETE", 0}});
    {
        // The rename is committed and its transaction closed before the read below opens its own.
        kit::db::Transaction tr(db());
        registers::renameSeller(tr, QStringLiteral("PEDRO"), QStringLiteral("PEDRO HENRIQUE"));
        tr.commit();
    }
    kit::db::Transaction tr(db());
    const SalesDetail d = salesDetail(tr, {QDate(2026, 3, 1), QDate(2026, 3, 31), QStringLiteral("PEDRO HENRIQUE")});
    // The two amounts have different sources: the 1000 comes from MOVIMENTO1 and the labour of 100
    // from the header. Sales reach 1100 only when both tables answer to the new name.
    EXPECT_EQ(d.figures.itemsTotal, Money(1000));
    EXPECT_EQ(d.figures.labour, Money(100));
    EXPECT_EQ(d.figures.sales, Money(1100));
    EXPECT_EQ(d.products.size(), 1);
}

// A stone picked while out of use is stored as kind "5": it is counted and
// costed as the raw material it was sold as, so the kinds add up to the
// total.
TEST_F(SalesAnalysesTest, AStoneSoldWhileOutOfUseIsRawMaterialInTheDetail)
{
    insert("PRODUTOS", {{"CODIGO", 10}, {"DESCRICAO", "GRANITO ANTIGO"}, {"ORIGEM", "1"}, {"LINHA", "5"}});
    order(1, {{"VALOR", 1000}});
    sold(1, 1,
         {{"COD_PRODUTO", "10"},
          {"TIPO_ITEM", "5"},
          {"UM", "M2"},
          {"QTDE", 1},
          {"QTDE_M2", 2},
          {"TOTAL_VISTA", 1000},
          {"PR_CUSTO", 100},
          {"PR_ICMS_D", 0},
          {"PR_FRETE", 0}});
    kit::db::Transaction tr(db());
    // An empty seller takes everybody's sales; the last flag chooses whether products are charted
    // by m² instead of value.
    const SalesDetail d = salesDetail(tr, {QDate(2026, 3, 1), QDate(2026, 3, 31), {}, false});
    const SalesDetailSummary s = summarize(d);
    EXPECT_EQ(s.byKind[0], Money(1000));
    // The subtotal adds up the kinds, so a kind that belonged to none of them would leave it short
    // of the total, here 0 against 1000.
    EXPECT_EQ(s.subTotal, s.totalGeral);
    EXPECT_DOUBLE_EQ(s.rawM2, 2);
    // 2 m² at 100, with neither loss nor freight.
    EXPECT_EQ(d.figures.rawCost, Money(200));
}

TEST_F(SalesAnalysesTest, ImportedStoneExpensesGivenBackAndTheThirtyBestSellers)
{
    insert("DOLAR", {{"CODIGO", 1}, {"DATA", QDate(2026, 2, 1)}, {"VALOR", 5.0}});
    // Older by date but higher by number, so the two ways of choosing a quote give different
    // rates: by date the dollar is 5,0, by number it would be 4,0.
    insert("DOLAR", {{"CODIGO", 2}, {"DATA", QDate(2026, 1, 1)}, {"VALOR", 4.0}});
    insert("EURO", {{"CODIGO", 1}, {"DATA", QDate(2026, 2, 1)}, {"VALOR", 6.0}});
    insert("EURO", {{"CODIGO", 2}, {"DATA", QDate(2026, 1, 1)}, {"VALOR", 7.0}});  // the last registered
    // ORIGEM "2" prices the product in dollars and "3" in euros. The dollar stone costs 50 x 5 =
    // 250 in reais, its 10 % of loss adds 25, and the freight of 5 is added without conversion.
    insert("PRODUTOS", {{"CODIGO", 30}, {"DESCRICAO", "GRANITO IMPORTADO"}, {"ORIGEM", "2"}, {"PERDA", 10}});
    insert("PRODUTOS", {{"CODIGO", 31}, {"DESCRICAO", "MARMORE ITALIANO"}, {"ORIGEM", "3"}});
    order(1, {});
    sold(1, 1,
         {{"COD_PRODUTO", "30"},
          {"TIPO_ITEM", "1"},
          {"UM", "M2"},
          {"QTDE", 1},
          {"QTDE_M2", 3},
          {"TOTAL_VISTA", 3000},
          {"PR_CUSTO", 50},
          {"PR_ICMS_D", 0},
          {"PR_FRETE", 5}});
    // PR_ICMS_D and PR_FRETE are left null here and count as zero: the cost is just 10 x 7 = 70.
    sold(2, 1,
         {{"COD_PRODUTO", "31"},
          {"TIPO_ITEM", "1"},
          {"UM", "M2"},
          {"QTDE", 1},
          {"QTDE_M2", 1},
          {"TOTAL_VISTA", 900},
          {"PR_CUSTO", 10}});
    // A product gone costs in reais; a quantity of 0 prices at 0,01.
    sold(3, 1,
         {{"COD_PRODUTO", "99"},
          {"TIPO_ITEM", "1"},
          {"UM", "M2"},
          {"QTDE", 0},
          {"QTDE_M2", 2},
          {"TOTAL_VISTA", 500},
          {"PR_CUSTO", 7}});
    // Forty more products, at 10 to 49 each, take the list well past the thirty that the chart
    // holds.
    for (int p = 0; p < 40; ++p)
        sold(10 + p, 1,
             {{"COD_PRODUTO", QString::number(1000 + p)}, {"TIPO_ITEM", "3"}, {"QTDE", 1}, {"TOTAL_VISTA", 10 + p}});
    insert("TABDES", {{"CODIGO", 1}, {"PLCON", "D1"}, {"CL", "X"}});
    // A period with only credits gives negative costs, 0 - 100 = -100; they are not cut off at
    // zero.
    insert("CAIXA", {{"CODIGO", 1}, {"DTLAN", QDate(2026, 3, 11)}, {"PLCON", "D1"}, {"DEBIT", 0}, {"CREDI", 100}});

    kit::db::Transaction tr(db());
    const SalesDetail d = salesDetail(tr, {QDate(2026, 3, 1), QDate(2026, 3, 31), {}, false});
    // 3 x (25 + 250 + 5) by the dollar of the latest date, 1 x 70 by the
    // last euro registered, the gone product 2 x 7.
    EXPECT_EQ(d.figures.rawCost, Money(840 + 70 + 14));
    EXPECT_EQ(d.figures.operatingCosts, Money(-100));
    EXPECT_EQ(d.chart.size(), 30);
    // Largest value first: 3.000 against 900 for the next one.
    EXPECT_EQ(d.chart.first().value("DESCRICAO").toString(), QStringLiteral("GRANITO IMPORTADO"));
    // Looked up by its code, so the check does not depend on the order of the products.
    const auto gone = std::find_if(d.products.begin(), d.products.end(),
                                   [](const QVariantMap& r) { return r.value("COD_PRODUTO") == "99"; });
    // Stops the test here if the row is missing, because the lines below dereference the iterator.
    ASSERT_NE(gone, d.products.end());
    EXPECT_DOUBLE_EQ(gone->value("PRECO_UNIT").toDouble(), 0.01);
    // With no catalogue entry left to name it, the product shows the description stored in the
    // sold item.
    EXPECT_EQ(gone->value("DESCRICAO").toString(), QStringLiteral("ITEM"));
    // Charted by m², only what was sold by the m² shows.
    EXPECT_EQ(salesDetail(tr, {QDate(2026, 3, 1), QDate(2026, 3, 31), {}, true}).chart.size(), 3);

    // Nothing sold: every divisor is 0 and prints 0.
    const SalesDetailSummary none = summarize(SalesDetail{});
    EXPECT_EQ(none.discountPercent, 0);
    EXPECT_EQ(none.marginPerM2, 0);
    EXPECT_EQ(none.gainPercent, 0);
}

// One work, order 500, with everything its analysis reads: two service orders, a delivery order,
// stock withdrawals, receivables, payables and commissions. The tests change single rows of this
// scenario, so the amounts here are tied to the totals they expect.
class WorkAnalysisTest : public SalesAnalysesTest {
protected:
    void SetUp() override
    {
        SalesAnalysesTest::SetUp();
        exec("update PARAM set INDICE_COLOCACAO = 2");
        insert("DOLAR", {{"CODIGO", 1}, {"DATA", QDate(2026, 2, 1)}, {"VALOR", 5.0}});
        insert("DOLAR", {{"CODIGO", 2}, {"DATA", QDate(2026, 1, 1)}, {"VALOR", 4.0}});  // the last by number
        // The 5 % of loss belongs to the service, not to the product, and falls on cost plus
        // freight: (100 + 10) x 5 % = 5,50.
        insert("SERVICO", {{"CODIGO", 7}, {"DESCRICAO", "POLIDO"}, {"PERDA", 5}});
        insert("PRODUTOS", {{"CODIGO", 123}, {"DESCRICAO", "GRANITO"}, {"ORIGEM", "1"}, {"CUSTO", 1}});
        insert("PRODUTOS", {{"CODIGO", 124}, {"DESCRICAO", "CUBA"}, {"ORIGEM", "2"}, {"CUSTO", 10}, {"ICMS_D", 10}});
        order(500, {{"VALOR", 1000}, {"OBRA", "CASA DA PRAIA"}});
        sold(1, 500, {{"TIPO_ITEM", "1"}, {"QTDE_M2", 3}});
        // Both service orders use the same product, 1 m² each, under item keys 10 and 20; later
        // tests address them by those keys.
        for (int os : {1, 2}) {
            insert("MOVENTREGA", {{"CODIGO", os}, {"TIPO", "1"}, {"N_VENDA", 500}});
            insert("MOVENTREGA1", {{"I_VENDAS", os * 10},
                                   {"N_VENDAS", os},
                                   {"COD_PRODUTO", "123"},
                                   {"TIPO_ITEM", "1"},
                                   {"QTDE_M2", 1},
                                   {"QTDE", 1},
                                   {"PR_CUSTO", 100},
                                   {"PR_FRETE", 10},
                                   {"ITEM_SERV", 7},
                                   {"TOTAL_VISTA", 500}});
        }
        // The item has no cost of its own, so it takes the catalogue's: 10 dollars x 4,0 x 2
        // pieces = 80.
        insert("MOVENTREGA1", {{"I_VENDAS", 11},
                               {"N_VENDAS", 1},
                               {"COD_PRODUTO", "9999900124"},
                               {"TIPO_ITEM", "2"},
                               {"QTDE", 2},
                               {"PR_CUSTO", 0},
                               {"TOTAL_VISTA", 100}});
        insert("MOVENTREGA1", {{"I_VENDAS", 12},
                               {"N_VENDAS", 2},
                               {"COD_PRODUTO", "777"},
                               {"TIPO_ITEM", "3"},
                               {"QTDE", 1},
                               {"PR_CUSTO", 7}});
        insert("MOVENTREGA", {{"CODIGO", 3}, {"TIPO", "2"}, {"N_VENDA", 500}});  // a delivery order: not costed
        // 9 m² of the same stone: if the delivery order were costed, product 123 would go far
        // beyond 231 and the m² used beyond 2.
        insert("MOVENTREGA1", {{"I_VENDAS", 30},
                               {"N_VENDAS", 3},
                               {"COD_PRODUTO", "123"},
                               {"TIPO_ITEM", "1"},
                               {"QTDE_M2", 9},
                               {"PR_CUSTO", 100}});
        // The stock withdrawal is priced from this table: 3 x 2,50 = 7,50.
        insert("AMX_PRODUTO", {{"CODIGO", 1}, {"VALOR", 2.5}});
        insert("AMX_SAIDA1", {{"N_PEDIDO", 500}, {"N_SAIDA", 1}, {"COD_PRO", 1}, {"PRODUTO", "COLA"}, {"QTDE", 3}});
        // The receivables' total is what remains to be paid, 600 - 100 = 500.
        insert("CONTASR", {{"CODIGO", 1}, {"C_VENDA", 500}, {"VALOR_PA", 600}, {"VALOR_PG", 100}});
        // The expenses take the full debit of 50; the 20 credited is not deducted.
        insert("CONTASP", {{"CODIGO", 1}, {"PEDIDO", 500}, {"DEBIT", 50}, {"CREDI", 20}});
        insert("COMISSOES", {{"CODIGO", 1}, {"C_VENDA", 500}, {"COMISSAO_ARQ", 30}});
        // A commission of zero is not listed, so the analysis returns a single row.
        insert("COMISSOES", {{"CODIGO", 2}, {"C_VENDA", 500}, {"COMISSAO_ARQ", 0}});
        insert("COMIARQ", {{"CODIGO", 1}, {"C_VENDA", 500}, {"COMISSAO_ARQ", 20}});
        insert("X_MOVENTREGA2", {{"COD1", 9000}, {"USUARIO", 8}});  // another user's
    }
    // Runs the analysis of order 500 for user 6 and commits, so the working rows it leaves are
    // there for the next call and for the queries on other transactions.
    WorkAnalysis analyse(bool ignoreLoss)
    {
        kit::db::Transaction tr(db());
        WorkAnalysis w = workAnalysis(tr, {500, ignoreLoss, 6});
        tr.commit();
        return w;
    }
};

TEST_F(WorkAnalysisTest, WhatTheWorkCostAgainstWhatItSold)
{
    const WorkAnalysis w = analyse(false);
    ASSERT_EQ(w.materials.size(), 3);  // product 123 of both service orders in one row
    const QVariantMap stone = w.materials[0];
    EXPECT_EQ(stone.value("COD_PRODUTO").toString(), QStringLiteral("123"));
    EXPECT_EQ(Money::fromVariant(stone.value("PR_CUSTO")), Money(231));  // 2 x (100 + 10 + 5,5)
    EXPECT_DOUBLE_EQ(stone.value("QTDE").toDouble(), 2);
    // "99999…" costs as product 124 (dollar of the last quote by number),
    // grouped under its own code, with its tax.
    EXPECT_EQ(w.materials[1].value("COD_PRODUTO").toString(), QStringLiteral("9999900124"));
    EXPECT_EQ(Money::fromVariant(w.materials[1].value("PR_CUSTO")), Money(80));
    EXPECT_EQ(Money::fromVariant(w.materials[1].value("TOTAL_ICMS")), Money(10));
    EXPECT_EQ(Money::fromVariant(w.materials[2].value("PR_CUSTO")), Money(7));  // a product gone: its own cost
    // The 328 is the materials with their tax: 231 + 80 + 10 + 7.
    EXPECT_EQ(w.expenses, Money::fromCents(38550));                             // 7,50 + 328 + 50
    EXPECT_EQ(w.commissions.size(), 1);
    // The sale of 1.000 less expenses 385,50, commission 30, RT 20 and the administrative cost of
    // 6 leaves 558,50.
    EXPECT_EQ(w.result, Money::fromCents(55850));
    // User 8's row is still there, so the working table is cleared for the current user only.
    EXPECT_EQ(scalar("select count(*) from X_MOVENTREGA2 where USUARIO = 8").toInt(), 1);

    TF_Relobra1 layout(w);
    const Document d = layout.generate();
    // The percentages are shares of the sale of 1.000. The m² sold come from the order's own item
    // (3) and the m² used from the service orders (1 + 1), hence the difference of 1. The material
    // figure is the stone alone; the sink and the deleted product are not in it.
    const QList<std::pair<const char*, QString>> figures = {
        {"lbVenda", "1.000,00"},     {"lbVendaPct", "100,00"},
        {"lbDespesas", "385,50"},    {"lbDespesasPct", "38,55"},
        {"lbComissoes", "30,00"},    {"lbRT", "20,00"},
        {"lbCustoAdm", "6,00"},      {"lbResultado", "558,50"},
        {"lbResultadoPct", "55,85"}, {"lbM2Vendido", "3,00"},
        {"lbM2Utilizado", "2,00"},   {"lbDiferenca", "1,00"},
        {"lbMaterial", "231,00"},    {"QRLabel2", "OBRA: 500 - CASA DA PRAIA"}};
    for (const auto& [name, text] : figures)
        EXPECT_EQ(named(d, name), text) << name;
    EXPECT_EQ(named(d, "Relação de Contas a Receber e Recebidas - total"), QStringLiteral("500,00"));
    EXPECT_EQ(named(d, "Relação de materiais retirados no almoxarifado - total"), QStringLiteral("7,50"));

    // Without the loss the stone costs 2 x (100 + 10) = 220. The first run was committed for the
    // same user, so this also shows that a second run does not add to it.
    EXPECT_EQ(Money::fromVariant(analyse(true).materials[0].value("PR_CUSTO")), Money(220));
}

// A stone picked while out of use is stored as kind "5": it was sold as raw
// material, by its m², and the work's m² sold and used count it.
TEST_F(WorkAnalysisTest, AStoneSoldWhileOutOfUseCountsItsSquareMetres)
{
    sold(2, 500, {{"TIPO_ITEM", "5"}, {"QTDE_M2", 4}});
    // The second O.S.'s stone, of three pieces making 1 m².
    exec("update MOVENTREGA1 set TIPO_ITEM = '5', QTDE = 3 where I_VENDAS = 20");
    const WorkAnalysis w = analyse(false);
    // The fixture's 3 m² plus the 4 m² of the item added here.
    EXPECT_DOUBLE_EQ(w.m2Sold, 7);
    ASSERT_EQ(w.materials.size(), 3);
    // One O.S. item of 1 m² as "1", the other as "5": both by their m².
    EXPECT_EQ(Money::fromVariant(w.materials[0].value("PR_CUSTO")), Money(231));
    EXPECT_DOUBLE_EQ(w.m2Used, 2);
    EXPECT_EQ(w.materialTotal, Money(231));
}

// Two stones of 1,125 m² each, sold and used whole: the m² used are summed as
// the items carry them, not from the product's line kept to two decimals
// (1,13 + 1,13), so nothing differs.
TEST_F(WorkAnalysisTest, StonesUsedWholeDifferByNothing)
{
    insert("PRODUTOS", {{"CODIGO", 125}, {"DESCRICAO", "MARMORE"}, {"ORIGEM", "1"}, {"CUSTO", 1}});
    exec("update MOVIMENTO1 set COD_PRODUTO = '123', QTDE_M2 = 1.125 where I_VENDAS = 1");
    sold(2, 500, {{"TIPO_ITEM", "1"}, {"COD_PRODUTO", "125"}, {"QTDE_M2", 1.125}});
    exec("update MOVENTREGA1 set QTDE_M2 = 1.125 where I_VENDAS in (10, 20)");
    // The second stone gets another product so that each has a line of its own to round. Under a
    // single product the line would hold 2,25 exactly, and the rounding would go unnoticed.
    exec("update MOVENTREGA1 set COD_PRODUTO = '125' where I_VENDAS = 20");
    const WorkAnalysis w = analyse(false);
    const Document d = TF_Relobra1(w).generate();
    // Adding the rounded lines would print 2,26 used and a difference of one hundredth.
    for (const auto& [name, text] : QList<std::pair<const char*, QString>>{
             {"lbM2Vendido", "2,25"}, {"lbM2Utilizado", "2,25"}, {"lbDiferenca", "0,00"}})
        EXPECT_EQ(named(d, name), text) << name;
}

TEST_F(WorkAnalysisTest, TheWindowNarrowsToTheOrderAndClearsItsRowsOnClose)
{
    // A second, later order gives the window something to filter out when it narrows to order 500.
    order(501, {{"VALOR", 10}});
    {
        // The inner scope destroys the window before the counts at the end, which check what its
        // closing removes.
        TF_Relobra w(context());
        EXPECT_EQ(w.pos(), QPoint(120, 139));
        EXPECT_EQ(w.Qy_Movimento.field("CODIGO").asInt(), 501);  // on the last order
        w.Qy_Movimento.locate("CODIGO", 500);
        forms->expect("PreviewDialog", [](QDialog& f) {
            const Document& d = static_cast<kit::report::PreviewDialog&>(f).document();
            EXPECT_EQ(named(d, "lbMaterial"), QStringLiteral("231,00"));
            f.accept();
        });
        // The click fills the working table, opens the preview handled above and leaves the query
        // on the chosen order alone.
        w.ui->BitBtn1->click();
        EXPECT_EQ(w.ui->Edit1->text(), QStringLiteral("500"));
        EXPECT_EQ(w.Qy_Movimento.recordCount(), 1);
        EXPECT_TRUE(w.ui->BitBtn1->isEnabled());
        // One row per material of the analysis; they stay while the window is open.
        EXPECT_EQ(scalar("select count(*) from X_MOVENTREGA2 where USUARIO = 6").toInt(), 3);
    }
    EXPECT_EQ(scalar("select count(*) from X_MOVENTREGA2 where USUARIO = 6").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from X_MOVENTREGA2 where USUARIO = 8").toInt(), 1);
}

TEST_F(SalesAnalysesTest, MarketingCountsOrSumsByModality)
{
    // Documents 5 and 6 test the filters, a budget and a sale of value 0. The cents in the others
    // are chosen so that rounding each value gives a different result from rounding the sum.
    const struct {
        int codigo;
        const char* tipo;
        const char* modality;
        double valor;
    } docs[] = {{1, "2", "RADIO", 10.40}, {2, "2", "RADIO", 10.40}, {3, "2", "RADIO", 11.50}, {4, "2", "TV", 10.50},
                {5, "1", "RADIO", 99},    {6, "2", "RADIO", 0},     {7, "2", "Radio", 1}};
    for (const auto& d : docs)
        order(d.codigo, {{"TIPO", d.tipo}, {"COLOCADOR", d.modality}, {"VALOR", d.valor}});
    // Joins name and total in one text per modality, in the order returned, so one comparison
    // covers names, amounts and order.
    auto totals = [](const MarketingStats& s) {
        QStringList out;
        for (const PersonTotal& p : s.modalities)
            out << p.name + u'=' + p.total.toString();
        return out;
    };
    kit::db::Transaction tr(db());
    const QDate from(2026, 3, 1), to(2026, 3, 31);
    // Letter case makes another modality; value 0 and budgets stay out.
    MarketingStats s = marketingStats(tr, from, to, MarketingKind::Pedido, false);
    EXPECT_EQ(totals(s), (QStringList{"RADIO=3", "Radio=1", "TV=1"}));
    EXPECT_EQ(s.total, Money(5));
    // Each value rounded first, halves to the even: 10 + 10 + 12, and 10.
    s = marketingStats(tr, from, to, MarketingKind::Pedido, true);
    // RADIO is 32, while its plain sum is 32,30; TV's 10,50 goes down to 10. Radio with 1 still
    // comes before TV with 10, so the order follows the name and not the amount.
    EXPECT_EQ(totals(s), (QStringList{"RADIO=32", "Radio=1", "TV=10"}));
    // Taking every kind adds the budget, 5 + 1 = 6; the sale of value 0 remains out.
    EXPECT_EQ(marketingStats(tr, from, to, MarketingKind::Todos, false).total, Money(6));

    TF_Relvendam w(context());
    w.ui->MaskEdit1->setText(QStringLiteral("01/03/2026"));
    w.ui->MaskEdit2->setText(QStringLiteral("31/03/2026"));
    w.ui->CheckBox1->setChecked(true);
    w.ui->BitBtn2->click();
    // With the box checked the window sums values instead of counting documents: 32 + 1 + 10 = 43.
    EXPECT_EQ(w.ui->Label3->text(), QStringLiteral("43"));
    forms->expect("PreviewDialog", [](QDialog& f) {
        const Document& d = static_cast<kit::report::PreviewDialog&>(f).document();
        EXPECT_EQ(named(d, "QRLabel3"), QStringLiteral("ESTATISTICA POR VALOR VENDIDO"));
        EXPECT_EQ(named(d, "QRLabel2"),
                  QStringLiteral("Estatística de Marketing em PEDIDO no Período de:  01/03/2026    Até   31/03/2026"));
        EXPECT_FALSE(d.pages[0].itemsOfKind(kit::report::ItemKind::Image).isEmpty());  // the chart
        f.accept();
    });
    w.ui->BitBtn3->click();
}

}  // namespace
