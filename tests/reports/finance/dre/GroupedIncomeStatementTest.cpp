#include "reports/finance/dre/GroupedIncomeStatement.h"

#include "DreFixture.h"

#include "kit/db/Transaction.h"

using namespace reports::finance::dre;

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
    QVector<DreLine> run(DreOptions o)
    {
        o.from = QDate(2024, 5, 1);
        o.to = QDate(2024, 5, 31);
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
    // CF = 600; CV = 120 + 15 + 280 + 10 = 425 (no "5000" rule);
    // RL = 1.003,33 − (120 + 30) = 853,33.
    // E% = 600 / (853,33 − 425) × 100 = 140,0789…; line 24: 853,33 × 140,08 % = 1.195,34.
    EXPECT_NEAR(value(l, "PONTO DE EQUILIBRIO (%)"), 600 / (853.33 - 425) * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "PONTO DE EQUILIBRIO (R$)"), 1195.34);
    // 600 / 880 = 68,18 %; 425 / 880 = 48,30 %; marking 100 − 68,18 = 31,82; markup 100 / 31,82.
    EXPECT_NEAR(value(l, "CUSTO FIXO (%)"), 600.0 / 880 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "CUSTO FIXO (R$)"), 600);
    EXPECT_NEAR(value(l, "CUSTO VARIAVEL (%)"), 425.0 / 880 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "CUSTO VARIAVEL (R$)"), 425);
    EXPECT_NEAR(value(l, QString::fromUtf8("TAXA DE MARCAÇÃO (R$)")), 100 - 600.0 / 880 * 100, 1e-9);
    EXPECT_NEAR(value(l, "MARKUP"), 100 / (100 - 600.0 / 880 * 100), 1e-9);
    // Gross profit 853,33 − 425 = 428,33; margin 428,33 / 853,33; net 428,33 − 600.
    EXPECT_DOUBLE_EQ(value(l, "LUCRO BRUTO"), 428.33);
    EXPECT_NEAR(value(l, QString::fromUtf8("IMC - MARGEM DE CONTRIBUIÇÃO:")), 428.33 / 853.33 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "LUCRO LIQUIDO:"), -171.67);

    // The account lines alternate from "Y" across the three sections.
    QString shades;
    for (const DreLine& x : l)
        if (x.text.startsWith(QString(20, ' ')) && !x.text.startsWith(QString(21, ' ')))
            shades += x.cd2;
    EXPECT_EQ(shades, QStringLiteral("YXYXY"));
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
