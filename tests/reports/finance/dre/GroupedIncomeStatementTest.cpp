#include "reports/finance/dre/GroupedIncomeStatement.h"

#include "DreFixture.h"

#include "kit/db/Transaction.h"

using namespace reports::dre;

namespace {

const QDateTime kMay10(QDate(2024, 5, 10), QTime(11, 0));

// The chart of the firm: deductions (group 10, CODEMP 1) with the sales tax
// "5110" and the returns coded "4100"; costs of sales (group 20, D.A. "0")
// with the material "5200" and a tax account "5210" (RT); administrative
// (group 30, D.A. "X") with the rent "5300" and the insurance "4300", both
// fixed costs.
class GroupedIncomeStatementTest : public dretest::DreTest {
protected:
    void SetUp() override
    {
        DreTest::SetUp();
        group(10, "DEDUCOES", "0", 1);
        group(20, "CUSTOS", "0");
        group(30, "ADMINISTRATIVAS", "X");
        account(1, "5110", "ICMS", 10);
        account(2, "4100", "DEVOLUCOES", 10);
        account(3, "5200", "MATERIAL", 20);
        account(4, "5210", "IMPOSTO RT", 20, false, /*rt*/ true);
        account(5, "5300", "ALUGUEL", 30, /*cl*/ true);
        account(6, "4300", "SEGURO", 30, /*cl*/ true);
        account(7, "5400", "FORA DO DRE", 30, false, false, /*eadre*/ true);
        const QDate d(2024, 5, 15);
        moved("CAIXA", "5110", d, 120);
        moved("CAIXA", "4100", d, 15);
        moved("CAIXA", "5200", d, 300);
        moved("CAIXA", "5200", d, 50, 20);  // money back: only the 20,00 counts, subtracted
        moved("CAIXA", "5210", d, 10);
        moved("CAIXA", "5300", d, 500);
        moved("CAIXA", "4300", d, 100);
        moved("CAIXA", "5400", d, 999);
        moved("LANDEB", "5200", d, 77);
        moved("LANDEB", "5300", d, 450);
    }
    void worked()
    {
        product(1, 12);
        product(2, 0);
        order(201, kMay10, 1000, 30, 40, 20, 10);
        item(1, 201, kMay10, "1", 700, 1, 7.5, 33.33, "1");
        item(2, 201, kMay10, "2", 333.33, 3, 0, 41.17, "2");
    }
    QVector<DreLine> run(DreOptions o, QDate from = QDate(2024, 5, 1), QDate to = QDate(2024, 5, 31))
    {
        o.from = from;
        o.to = to;
        kit::db::Transaction tr(db());
        return groupedIncomeStatement(tr, o);
    }
};

TEST_F(GroupedIncomeStatementTest, AWorkedPeriodWithTheCostOfGoods)
{
    worked();
    DreOptions o;
    o.cmv = o.commissions = o.rt = o.taxes = true;
    const QVector<DreLine> l = run(o);
    // SV 1.033,33, DESC 30: P = 100 − 1.003,33 / 1.033,33 × 100 = 2,9032 (four decimals).
    // D1 = 700 × 2,9032 % = 20,32, L1 = 679,68; D2 = 333,33 × 2,9032 % = 9,68, L2 = 323,65.
    EXPECT_DOUBLE_EQ(value(l, "1.1 - MATERIA PRIMA"), 679.68);
    EXPECT_DOUBLE_EQ(*line(l, "1.1 - MATERIA PRIMA")->vl3, 20.32);
    EXPECT_DOUBLE_EQ(value(l, "1.2 - PRODUTO DE REVENDA"), 323.65);
    EXPECT_DOUBLE_EQ(*line(l, "1.2 - PRODUTO DE REVENDA")->vl2, 333.33);
    EXPECT_DOUBLE_EQ(value(l, "- TOTAL DA RECEITA"), 1003.33);
    // CMV: 33,33 × 7,5 m² = 249,98 (to the cent) + 41,17 × 3 = 123,51.
    EXPECT_DOUBLE_EQ(value(l, "-  TOTAL DO C.M.V."), 373.49);
    EXPECT_DOUBLE_EQ(value(l, QString::fromUtf8("-  TOTAL DE COMISSÕES")), 40);
    EXPECT_DOUBLE_EQ(value(l, "-  TOTAL DE R.T."), 20);
    // Taxes: base 700 − 10 % paid = 630, 12 % = 75,60; the product at 0 % adds nothing.
    EXPECT_DOUBLE_EQ(value(l, "-  TOTAL DE IMPOSTOS"), 75.60);
    EXPECT_DOUBLE_EQ(value(l, "TOTAL DA DESPESA DIRETA"), 509.09);
    // Deductions: ICMS 120, the returns coded "4100" at 0: DED 120.
    EXPECT_DOUBLE_EQ(value(l, "ICMS"), 120);
    EXPECT_DOUBLE_EQ(value(l, "DEVOLUCOES"), 0);
    // RECEITA LIQUIDA = 1.003,33 − 120 − (40 + 20 + 75,60); the CMV is not subtracted.
    EXPECT_DOUBLE_EQ(value(l, "RECEITA LIQUIDA"), 747.73);
    // Costs: the material 300 − 20 = 280; the RT account not listed.
    EXPECT_DOUBLE_EQ(value(l, "MATERIAL"), 280);
    EXPECT_EQ(line(l, "IMPOSTO RT"), nullptr);
    EXPECT_DOUBLE_EQ(value(l, QString::fromUtf8("CUSTOS DAS VENDAS/SERVIÇOS")), 280);
    // Administrative, without the "5000" rule: 500 + 100; EADRE nowhere.
    EXPECT_DOUBLE_EQ(value(l, "SEGURO"), 100);
    EXPECT_EQ(line(l, "FORA DO DRE"), nullptr);
    EXPECT_DOUBLE_EQ(value(l, "TOTAL DAS DESPESAS ADMINISTRATIVAS"), 600);
    EXPECT_DOUBLE_EQ(value(l, "TOTAL DAS DESPESAS"), 880);
    // CF = 600; CV = 15 + 280 + 10 = 305 (no "5000" rule): the ICMS's 120
    // came off among the deductions and is not counted again, the returns
    // coded "4100" took nothing off there and count here;
    // RL = 1.003,33 − 120 = 883,33 (the sales are already net of the discount).
    // E% = 600 / (883,33 − 305) × 100 = 103,7469…; line 24: 883,33 × 103,75 % = 916,45.
    EXPECT_NEAR(value(l, "PONTO DE EQUILIBRIO (%)"), 600 / (883.33 - 305) * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "PONTO DE EQUILIBRIO (R$)"), 916.45);
    // 600 / 880 = 68,18 %; 305 / 880 = 34,66 %; marking 100 − 68,18 = 31,82; markup 100 / 31,82.
    EXPECT_NEAR(value(l, "CUSTO FIXO (%)"), 600.0 / 880 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "CUSTO FIXO (R$)"), 600);
    EXPECT_NEAR(value(l, "CUSTO VARIAVEL (%)"), 305.0 / 880 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "CUSTO VARIAVEL (R$)"), 305);
    EXPECT_NEAR(value(l, QString::fromUtf8("TAXA DE MARCAÇÃO (R$)")), 100 - 600.0 / 880 * 100, 1e-9);
    EXPECT_NEAR(value(l, "MARKUP"), 100 / (100 - 600.0 / 880 * 100), 1e-9);
    // Gross profit 883,33 − 305 = 578,33; margin 578,33 / 883,33; net 578,33 − 600.
    EXPECT_DOUBLE_EQ(value(l, "LUCRO BRUTO"), 578.33);
    EXPECT_NEAR(value(l, QString::fromUtf8("IMC - MARGEM DE CONTRIBUIÇÃO:")), 578.33 / 883.33 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "LUCRO LIQUIDO:"), -21.67);

    // The account lines alternate from "Y" across the three sections.
    QString shades;
    for (const DreLine& x : l)
        if (x.text.startsWith(QString(20, ' ')) && !x.text.startsWith(QString(21, ' ')))
            shades += x.cd2;
    EXPECT_EQ(shades, QStringLiteral("YXYXY"));
}

// The net sales are already net of the orders' discounts: the indicators
// take them as they stand. One order of 1.000,00 with 100,00 off, the cost
// of goods c = 300 (10 m² at 30,00, which this statement lists but never
// takes from its net sales), a variable-cost account v = 200 and a
// fixed-cost account f = 150, in a period of their own.
TEST_F(GroupedIncomeStatementTest, TheIndicatorsTakeTheDiscountOnce)
{
    const QDateTime when(QDate(2024, 6, 3), QTime(10, 0));
    order(401, when, 1000, 100);
    item(41, 401, when, "1", 1000, 1, 10, 30);
    group(40, "DESPESAS DE JUNHO", "X");
    account(8, "6010", "ENERGIA", 40);
    account(9, "6020", "SALARIOS", 40, /*cl*/ true);
    moved("CAIXA", "6010", QDate(2024, 6, 4), 200);
    moved("CAIXA", "6020", QDate(2024, 6, 5), 150);
    DreOptions o;
    o.cmv = true;
    const QVector<DreLine> l = run(o, QDate(2024, 6, 1), QDate(2024, 6, 30));
    EXPECT_DOUBLE_EQ(value(l, "- TOTAL DA RECEITA"), 900);
    EXPECT_DOUBLE_EQ(value(l, "-  TOTAL DO C.M.V."), 300);
    EXPECT_DOUBLE_EQ(value(l, "RECEITA LIQUIDA"), 900);
    // 900 − v, over 900; less f; f over 900 − v.
    EXPECT_DOUBLE_EQ(value(l, "LUCRO BRUTO"), 700);
    EXPECT_NEAR(value(l, QString::fromUtf8("IMC - MARGEM DE CONTRIBUIÇÃO:")), 700.0 / 900 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "LUCRO LIQUIDO:"), 550);
    EXPECT_NEAR(value(l, "PONTO DE EQUILIBRIO (%)"), 150.0 / 700 * 100, 1e-9);
    // 900 × 21,43 %.
    EXPECT_DOUBLE_EQ(value(l, "PONTO DE EQUILIBRIO (R$)"), 192.87);
}

// An amount the deductions take off the revenue is not taken off again
// among the costs, whatever the account's fixed mark: one order of
// 1.000,00, a sales tax of 100,00 among the deductions, a variable-cost
// account v = 200 and a fixed one f = 150, in a period of their own.
TEST_F(GroupedIncomeStatementTest, ADeductionIsTakenOffTheRevenueOnce)
{
    const QDateTime when(QDate(2024, 6, 3), QTime(10, 0));
    order(401, when, 1000, 0);
    item(41, 401, when, "1", 1000, 1, 10, 30);
    group(40, "DESPESAS DE JUNHO", "X");
    account(8, "6010", "ENERGIA", 40);
    account(9, "6020", "SALARIOS", 40, /*cl*/ true);
    moved("CAIXA", "6010", QDate(2024, 6, 4), 200);
    moved("CAIXA", "6020", QDate(2024, 6, 5), 150);
    moved("CAIXA", "6100", QDate(2024, 6, 6), 100);
    for (const bool fixedMark : {false, true}) {
        SCOPED_TRACE(fixedMark ? "the sales tax marked fixed" : "the sales tax without the fixed mark");
        exec(QStringLiteral("delete from TABDES where CODIGO = 10"));
        account(10, "6100", "IMPOSTO SOBRE VENDAS", 10, fixedMark);
        const QVector<DreLine> l = run({}, QDate(2024, 6, 1), QDate(2024, 6, 30));
        EXPECT_DOUBLE_EQ(value(l, "IMPOSTO SOBRE VENDAS"), 100);
        EXPECT_DOUBLE_EQ(value(l, "RECEITA LIQUIDA"), 900);
        EXPECT_DOUBLE_EQ(value(l, "CUSTO VARIAVEL (R$)"), 200);
        EXPECT_DOUBLE_EQ(value(l, "CUSTO FIXO (R$)"), 150);
        // 900 − v; less f; f over 900 − v.
        EXPECT_DOUBLE_EQ(value(l, "LUCRO BRUTO"), 700);
        EXPECT_NEAR(value(l, QString::fromUtf8("IMC - MARGEM DE CONTRIBUIÇÃO:")), 700.0 / 900 * 100, 1e-9);
        EXPECT_DOUBLE_EQ(value(l, "LUCRO LIQUIDO:"), 550);
        EXPECT_NEAR(value(l, "PONTO DE EQUILIBRIO (%)"), 150.0 / 700 * 100, 1e-9);
    }
}

// A kind sold back (a return as a negative item) keeps its line, so the
// kinds printed add up to the revenue's total.
TEST_F(GroupedIncomeStatementTest, AKindWithANegativeNetStillPrintsSoTheKindsAddUp)
{
    const QDateTime when(QDate(2024, 6, 3), QTime(10, 0));
    order(401, when, 800, 80);
    item(41, 401, when, "1", 1000, 1, 10, 30);
    item(42, 401, when, "4", -200, -1, 0, 0);
    const QVector<DreLine> l = run({}, QDate(2024, 6, 1), QDate(2024, 6, 30));
    const DreLine* labour = line(l, QString::fromUtf8("1.4 - COLOCAÇÃO"));
    ASSERT_NE(labour, nullptr);
    EXPECT_DOUBLE_EQ(*labour->vl2, -200);
    EXPECT_DOUBLE_EQ(*labour->vl3, -20);
    EXPECT_DOUBLE_EQ(*labour->vl1, -180);
    double kinds = 0;
    for (const DreLine& x : l)
        if (x.vl2)
            kinds += *x.vl1;
    EXPECT_DOUBLE_EQ(kinds, 720);
    EXPECT_DOUBLE_EQ(value(l, "- TOTAL DA RECEITA"), 720);
}

TEST_F(GroupedIncomeStatementTest, WithoutOrdersOrWithAnOptionAloneNoSalesLines)
{
    worked();
    for (bool commissionsAlone : {false, true}) {
        DreOptions o;
        o.commissions = commissionsAlone;
        QVector<DreLine> l;
        if (commissionsAlone) {
            l = run(o);
        } else {
            o.from = QDate(2023, 5, 1);
            o.to = QDate(2023, 5, 31);
            kit::db::Transaction tr(db());
            l = groupedIncomeStatement(tr, o);
        }
        const QStringList t = texts(l);
        EXPECT_EQ(t.first(), QStringLiteral("1.0 - RECEITA BRUTA"));
        EXPECT_EQ(t.at(1), QString::fromUtf8("2.0 - DEDUÇÕES DA RECEITA BRUTA")) << commissionsAlone;
        EXPECT_EQ(line(l, QString::fromUtf8("-  TOTAL DE COMISSÕES")), nullptr);
        for (const char* heading : {"DEDUCOES", "3.0 - CUSTOS DAS VENDAS/SERVIÇOS", "CUSTOS",
                                    "4.0 - DESPESAS ADMINISTRATIVAS", "ADMINISTRATIVAS", "MARKUP"})
            EXPECT_NE(line(l, QString::fromUtf8(heading)), nullptr) << heading;
        EXPECT_EQ(t.last(), QString(18, ' ') + "LUCRO LIQUIDO:");
    }
}

TEST_F(GroupedIncomeStatementTest, AMissingOrderOrProductCountsOnlyItsOwnTermsAsZero)
{
    product(1, 10);
    order(301, kMay10, 500, 0, 0, 0, 50);
    // First an item of a known order and product, then one whose order and
    // product are gone: its sales and cost count, no tax of the item before.
    item(1, 301, kMay10, "1", 400, 1, 2, 10, "1");
    item(2, 999, kMay10, "3", 100, 1, 0, 10, "77");
    DreOptions o;
    o.cmv = o.taxes = true;
    const QVector<DreLine> l = run(o);
    EXPECT_DOUBLE_EQ(value(l, "1.3 - SERVIÇOS"), 100);
    EXPECT_DOUBLE_EQ(value(l, "-  TOTAL DO C.M.V."), 30);
    // 400 − 50 % paid = 200, 10 % = 20; nothing for the orphan item.
    EXPECT_DOUBLE_EQ(value(l, "-  TOTAL DE IMPOSTOS"), 20);
}

TEST_F(GroupedIncomeStatementTest, TheJournalBasisReadsLandeb)
{
    DreOptions o;
    o.byCashBook = false;
    const QVector<DreLine> l = run(o);
    EXPECT_DOUBLE_EQ(value(l, "MATERIAL"), 77);
    EXPECT_DOUBLE_EQ(value(l, "ALUGUEL"), 450);
    EXPECT_DOUBLE_EQ(value(l, "ICMS"), 0);
    // Nothing sold: RL 0, so no margin and no net profit; CF 450 of 527.
    EXPECT_FALSE(line(l, QString::fromUtf8("IMC - MARGEM DE CONTRIBUIÇÃO:"))->vl1.has_value());
    EXPECT_FALSE(line(l, "LUCRO LIQUIDO:")->vl1.has_value());
    EXPECT_DOUBLE_EQ(value(l, "PONTO DE EQUILIBRIO (%)"), 0);
}

}  // namespace
