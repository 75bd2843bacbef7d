#include "reports/finance/dre/IncomeStatement.h"

#include "DreFixture.h"

#include "kit/db/Transaction.h"

using namespace reports::dre;

namespace {

const QDate kFrom(2024, 3, 1);
const QDate kTo(2024, 3, 31);

// Two orders of March with 100,00 of discount on 1.000,00 of items: one
// item of each kind 1 to 4 and one of kind 5 (a stone sold while out of
// use, raw material with the others). The chart: costs of sales
// (group 1, D.A. "0") with a material account, a freight account coded
// "4990" (below "5000" as text) and a tax account; administrative (group 2,
// D.A. "X") with the rent (fixed) and an account kept out of the DRE.
class IncomeStatementTest : public dretest::DreTest {
protected:
    void SetUp() override
    {
        DreTest::SetUp();
        order(101, QDateTime(QDate(2024, 3, 10), QTime(9, 0)), 800, 60, 25, 15);
        // On the last day of the period, after midday: it counts.
        order(102, QDateTime(QDate(2024, 3, 31), QTime(15, 30)), 200, 40);
        order(103, QDateTime(QDate(2024, 3, 12), QTime(10, 0)), 999, 99, 0, 0, 0, "1");  // a budget
        item(1, 101, QDateTime(QDate(2024, 3, 10), QTime(9, 0)), "1", 600, 1, 10, 30);
        item(2, 101, QDateTime(QDate(2024, 3, 10), QTime(9, 0)), "2", 200, 2, 0, 50);
        item(3, 102, QDateTime(QDate(2024, 3, 31), QTime(15, 30)), "3", 100, 1, 0, 20);
        item(4, 102, QDateTime(QDate(2024, 3, 31), QTime(15, 30)), "4", 50, 1, 0, 10);
        item(5, 102, QDateTime(QDate(2024, 3, 31), QTime(15, 30)), "5", 50, 1, 0, 0);
        item(6, 103, QDateTime(QDate(2024, 3, 12), QTime(10, 0)), "1", 999, 1, 1, 1, "1", "1");
        item(7, 101, QDateTime(QDate(2024, 4, 1), QTime(0, 0)), "1", 500, 1, 1, 1);

        group(1, "CUSTOS DIRETOS", "0");
        group(2, "ADMINISTRATIVO", "X");
        account(1, "5010", "ALUGUEL", 2, /*cl*/ true);
        account(2, "5020", "SIMPLES", 1, false, /*rt*/ true);
        account(3, "5030", "MATERIAL", 1);
        account(4, "4990", "FRETE ANTIGO", 1);
        account(5, "5040", "DISTRIBUICAO", 2, false, false, /*eadre*/ true);

        moved("CAIXA", "5010", QDate(2024, 3, 5), 300);
        moved("CAIXA", "5020", QDate(2024, 3, 6), 50);
        moved("CAIXA", "5020", QDate(2024, 3, 7), 0, 10);
        moved("CAIXA", "5030", QDate(2024, 3, 8), 200);
        moved("CAIXA", "5030", QDate(2024, 3, 31), 0, 20);
        moved("CAIXA", "4990", QDate(2024, 3, 9), 30);
        moved("CAIXA", "5040", QDate(2024, 3, 9), 999);
        moved("CAIXA", "5030", QDate(2024, 4, 1), 77);
        moved("CONTASP", "5010", QDate(2024, 3, 5), 310);
        moved("CONTASP", "5020", QDate(2024, 3, 6), 55);
        moved("CONTASP", "5030", QDate(2024, 3, 8), 210, 20);
        moved("CONTASP", "4990", QDate(2024, 3, 9), 35);
        moved("CONTASP", "5040", QDate(2024, 3, 9), 888);
    }

    QVector<DreLine> run(DreOptions o)
    {
        if (!o.from.isValid()) {
            o.from = kFrom;
            o.to = kTo;
        }
        kit::db::Transaction tr(db());
        return incomeStatement(tr, o);
    }
};

TEST_F(IncomeStatementTest, RevenueByKindWithItsDiscountShareAndTheCashBookAccounts)
{
    const QVector<DreLine> l = run({});
    // ΣT 1.000,00, ΣD 100,00: p = 10. Kind 5 counts with kind 1.
    struct Revenue {
        const char* text;
        double gross, discount, net;
        QChar shade;
    };
    for (const Revenue& r :
         {Revenue{"1.1 - MATERIA PRIMA ", 650, 65, 585, 'X'}, Revenue{"1.2 - PRODUTO DE REVENDA ", 200, 20, 180, 'Y'},
          Revenue{"1.3 - SERVIÇOS ", 100, 10, 90, 'X'}, Revenue{"1.4 - COLOCAÇÃO ", 50, 5, 45, 'Y'}}) {
        const DreLine* x = line(l, QString::fromUtf8(r.text));
        ASSERT_NE(x, nullptr) << r.text;
        EXPECT_EQ(x->text, QString(7, QLatin1Char(' ')) + QString::fromUtf8(r.text));
        EXPECT_DOUBLE_EQ(*x->vl2, r.gross);
        EXPECT_DOUBLE_EQ(*x->vl3, r.discount);
        EXPECT_DOUBLE_EQ(*x->vl1, r.net);
        EXPECT_EQ(x->cd2, r.shade) << r.text;
    }
    EXPECT_DOUBLE_EQ(value(l, "- TOTAL DA RECEITA"), 900);
    // No option: no direct expenses.
    EXPECT_EQ(line(l, "-  TOTAL DO C.M.V."), nullptr);
    EXPECT_EQ(line(l, "TOTAL DA DESPESA DIRETA"), nullptr);

    // TX: the tax account's debits only (50); its 10,00 back counts in VR.
    const DreLine* taxes = line(l, QString::fromUtf8("2.1 - IMPOSTOS E CONTRIBUIÇÕES INCIDENTES SOBRE VENDAS"));
    ASSERT_NE(taxes, nullptr);
    EXPECT_DOUBLE_EQ(*taxes->vl1, 50);
    EXPECT_EQ(taxes->cd2, QLatin1Char('X'));
    EXPECT_DOUBLE_EQ(value(l, "RECEITA LIQUIDA"), 850);  // R − CMV − TX

    // Section 3.0: the freight coded "4990" gets its line at 0, the tax
    // account none; the account lines alternate from "Y" through 4.0.
    const QStringList t = texts(l);
    const int costs = t.indexOf(QString::fromUtf8("3.0 - CUSTOS DAS VENDAS/SERVIÇOS"));
    ASSERT_GE(costs, 0);
    EXPECT_EQ(t.mid(costs + 1, 5),
              (QStringList{QStringLiteral("       CUSTOS DIRETOS"), QString(20, ' ') + "FRETE ANTIGO",
                           QString(20, ' ') + "MATERIAL", QString(49, ' ') + "SUB TOTAL", QString()}));
    EXPECT_DOUBLE_EQ(*l[costs + 2].vl1, 0);
    EXPECT_DOUBLE_EQ(*l[costs + 3].vl1, 180);
    EXPECT_EQ(l[costs + 2].cd2, QLatin1Char('Y'));
    EXPECT_EQ(l[costs + 3].cd2, QLatin1Char('X'));
    EXPECT_DOUBLE_EQ(*l[costs + 4].vl1, 180);
    EXPECT_EQ(l[costs + 4].cd1, QLatin1Char('A'));
    EXPECT_DOUBLE_EQ(value(l, QString::fromUtf8("CUSTOS DAS VENDAS/SERVIÇOS")), 180);
    EXPECT_EQ(line(l, "SIMPLES"), nullptr);
    // The account marked EADRE: nowhere, in no total.
    EXPECT_EQ(line(l, "DISTRIBUICAO"), nullptr);
    EXPECT_DOUBLE_EQ(value(l, "ALUGUEL"), 300);
    EXPECT_EQ(line(l, "ALUGUEL")->cd2, QLatin1Char('Y'));
    EXPECT_DOUBLE_EQ(value(l, "TOTAL DAS DESPESAS ADMINISTRATIVAS"), 350);  // TX + AD
    EXPECT_DOUBLE_EQ(value(l, "TOTAL DAS DESPESAS"), 530);                  // CS + AD + TX

    // FX 300, VR 40 + 180 + 30 = 250, M = 900 (already net of the discounts).
    EXPECT_NEAR(value(l, "PONTO DE EQUILIBRIO (%)"), 300.0 / 650 * 100, 1e-9);
    EXPECT_NEAR(value(l, "PONTO DE EQUILIBRIO (R$)"), 900 * 300.0 / 650, 1e-4);
    EXPECT_NEAR(value(l, "CUSTO FIXO (%)"), 300.0 / 530 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "CUSTO FIXO (R$)"), 300);
    EXPECT_NEAR(value(l, "CUSTO VARIAVEL (%)"), 250.0 / 530 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "CUSTO VARIAVEL (R$)"), 250);
    EXPECT_DOUBLE_EQ(value(l, QString::fromUtf8("TAXA DE MARCAÇÃO (R$)")), 0);
    EXPECT_DOUBLE_EQ(value(l, "MARKUP"), 0);
    EXPECT_DOUBLE_EQ(value(l, "LUCRO BRUTO"), 650);
    EXPECT_NEAR(value(l, QString::fromUtf8("IMC - MARGEM DE CONTRIBUIÇÃO:")), 650.0 / 900 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "LUCRO LIQUIDO:"), 350);
    // 6 revenue lines, 6 to "3.0", 4 of its group, 4 to "4.0", 3 of its group, 24 to the end.
    EXPECT_EQ(l.size(), 47);
}

TEST_F(IncomeStatementTest, ThePayablesBasisChangesOnlyTheAccountsNeverTheRevenue)
{
    DreOptions o;
    o.byCashBook = false;
    const QVector<DreLine> l = run(o);
    EXPECT_DOUBLE_EQ(value(l, "1.1 - MATERIA PRIMA"), 585);
    EXPECT_DOUBLE_EQ(value(l, QString::fromUtf8("2.1 - IMPOSTOS E CONTRIBUIÇÕES INCIDENTES SOBRE VENDAS")), 55);
    EXPECT_DOUBLE_EQ(value(l, "MATERIAL"), 210);  // the payables' debits only
    EXPECT_DOUBLE_EQ(value(l, "FRETE ANTIGO"), 0);
    EXPECT_DOUBLE_EQ(value(l, "ALUGUEL"), 310);
    EXPECT_DOUBLE_EQ(value(l, "CUSTO VARIAVEL (R$)"), 55 + 210 + 35);
}

TEST_F(IncomeStatementTest, DirectExpensesWithTheCostOfGoodsAndAnOptionAloneStillCountsTheSales)
{
    product(1, 10);
    DreOptions o;
    o.cmv = o.commissions = o.rt = o.taxes = true;
    const QVector<DreLine> l = run(o);
    // CMV: 10 m² × 30 + 2 × 50 + 20 + 10; the taxes: 10 % of each item of
    // an order with a value (VALOR_PGTO 0): 100,00 of the 1.000,00.
    EXPECT_DOUBLE_EQ(value(l, "-  TOTAL DO C.M.V."), 430);
    EXPECT_DOUBLE_EQ(value(l, QString::fromUtf8("-  TOTAL DE COMISSÕES")), 25);
    EXPECT_DOUBLE_EQ(value(l, "-  TOTAL DE R.T."), 15);
    EXPECT_DOUBLE_EQ(value(l, "-  TOTAL DE IMPOSTOS"), 100);
    const DreLine* direct = line(l, "TOTAL DA DESPESA DIRETA");
    ASSERT_NE(direct, nullptr);
    EXPECT_DOUBLE_EQ(*direct->vl1, 570);
    EXPECT_EQ(direct->cd1, QLatin1Char('Y'));
    EXPECT_EQ(direct->cd2, QLatin1Char('X'));  // the state "0" after the fourth kind
    EXPECT_DOUBLE_EQ(value(l, "RECEITA LIQUIDA"), 900 - 570);

    // "Comissões/Vendas" alone: the sales count as without options.
    DreOptions alone;
    alone.commissions = true;
    const QVector<DreLine> a = run(alone);
    EXPECT_DOUBLE_EQ(value(a, "1.1 - MATERIA PRIMA"), 585);
    EXPECT_DOUBLE_EQ(value(a, QString::fromUtf8("-  TOTAL DE COMISSÕES")), 25);
    EXPECT_EQ(line(a, "TOTAL DA DESPESA DIRETA"), nullptr);
}

// The revenue is already net of the orders' discounts: the indicators take
// it as it stands. One order of 1.000,00 with 100,00 off, the cost of goods
// c = 300 (10 m² at 30,00), a variable-cost account v = 200 and a fixed-cost
// account f = 150, in a period of its own.
TEST_F(IncomeStatementTest, TheIndicatorsTakeTheDiscountOnce)
{
    const QDateTime when(QDate(2024, 6, 3), QTime(10, 0));
    order(301, when, 1000, 100);
    item(31, 301, when, "1", 1000, 1, 10, 30);
    group(3, "DESPESAS DE JUNHO", "X");
    account(6, "6010", "ENERGIA", 3);
    account(7, "6020", "SALARIOS", 3, /*cl*/ true);
    moved("CAIXA", "6010", QDate(2024, 6, 4), 200);
    moved("CAIXA", "6020", QDate(2024, 6, 5), 150);
    DreOptions o;
    o.cmv = true;
    o.from = QDate(2024, 6, 1);
    o.to = QDate(2024, 6, 30);
    const QVector<DreLine> l = run(o);
    EXPECT_DOUBLE_EQ(value(l, "- TOTAL DA RECEITA"), 900);
    EXPECT_DOUBLE_EQ(value(l, "-  TOTAL DO C.M.V."), 300);
    // 900 − c − v, over 900 − c; less f; f over 900 − c − v.
    EXPECT_DOUBLE_EQ(value(l, "LUCRO BRUTO"), 400);
    EXPECT_NEAR(value(l, QString::fromUtf8("IMC - MARGEM DE CONTRIBUIÇÃO:")), 400.0 / 600 * 100, 1e-9);
    EXPECT_DOUBLE_EQ(value(l, "LUCRO LIQUIDO:"), 250);
    EXPECT_NEAR(value(l, "PONTO DE EQUILIBRIO (%)"), 150.0 / 400 * 100, 1e-9);
    EXPECT_NEAR(value(l, "PONTO DE EQUILIBRIO (R$)"), 600 * 150.0 / 400, 1e-4);
}

// A granite picked while out of use (kind "5"), 2 m² at 600,00 costing
// 40,00 the m², beside a sink of 400,00 costing 150,00 and 100,00 off the
// order: the stone is raw material with its cost, as a stone of kind "1".
TEST_F(IncomeStatementTest, AStoneSoldOutOfUseIsRawMaterialWithItsCost)
{
    const QDateTime when(QDate(2024, 7, 3), QTime(10, 0));
    order(401, when, 1000, 100);
    for (const char* kind : {"5", "1"}) {
        SCOPED_TRACE(kind);
        exec(QStringLiteral("delete from MOVIMENTO1 where N_VENDAS = 401"));
        item(41, 401, when, kind, 600, 1, 2, 40);
        item(42, 401, when, "2", 400, 1, 0, 150);
        DreOptions o;
        o.cmv = true;
        o.from = QDate(2024, 7, 1);
        o.to = QDate(2024, 7, 31);
        const QVector<DreLine> l = run(o);
        const DreLine* stone = line(l, QStringLiteral("1.1 - MATERIA PRIMA "));
        ASSERT_NE(stone, nullptr);
        EXPECT_DOUBLE_EQ(*stone->vl2, 600);
        EXPECT_DOUBLE_EQ(*stone->vl1, 540);
        EXPECT_DOUBLE_EQ(value(l, "- TOTAL DA RECEITA"), 900);
        EXPECT_DOUBLE_EQ(value(l, "-  TOTAL DO C.M.V."), 230);
    }
}

// A kind sold back (a return as a negative item) keeps its line, so the
// kinds printed add up to the revenue's total.
TEST_F(IncomeStatementTest, AKindWithANegativeNetStillPrintsSoTheKindsAddUp)
{
    const QDateTime when(QDate(2024, 6, 3), QTime(10, 0));
    order(301, when, 800, 80);
    item(31, 301, when, "1", 1000, 1, 10, 30);
    item(32, 301, when, "3", -200, -1, 0, 0);
    DreOptions o;
    o.from = QDate(2024, 6, 1);
    o.to = QDate(2024, 6, 30);
    const QVector<DreLine> l = run(o);
    // ΣT 800, ΣD 80: p = 10; the service gives back 200 less its 20 share.
    const DreLine* services = line(l, QString::fromUtf8("1.3 - SERVIÇOS"));
    ASSERT_NE(services, nullptr);
    EXPECT_DOUBLE_EQ(*services->vl2, -200);
    EXPECT_DOUBLE_EQ(*services->vl3, -20);
    EXPECT_DOUBLE_EQ(*services->vl1, -180);
    double kinds = 0;
    for (const DreLine& x : l)
        if (x.vl2)
            kinds += *x.vl1;
    EXPECT_DOUBLE_EQ(kinds, 720);
    EXPECT_DOUBLE_EQ(value(l, "- TOTAL DA RECEITA"), 720);
}

TEST_F(IncomeStatementTest, APeriodWithoutSalesOrMovementsDividesByNothing)
{
    DreOptions o;
    o.from = QDate(2023, 1, 1);
    o.to = QDate(2023, 12, 31);
    const QVector<DreLine> l = run(o);
    // ΣT = 0: p = 0; M = VR = 0: the break-even point is 0.
    EXPECT_EQ(line(l, "- TOTAL DA RECEITA"), nullptr);
    EXPECT_EQ(line(l, "1.1 - MATERIA PRIMA"), nullptr);
    EXPECT_DOUBLE_EQ(value(l, "PONTO DE EQUILIBRIO (%)"), 0);
    EXPECT_DOUBLE_EQ(value(l, "PONTO DE EQUILIBRIO (R$)"), 0);
    EXPECT_DOUBLE_EQ(value(l, "CUSTO FIXO (%)"), 0);
    for (const char* empty : {"CUSTO VARIAVEL (%)", "IMC - MARGEM DE CONTRIBUIÇÃO:", "LUCRO LIQUIDO:"}) {
        const DreLine* x = line(l, QString::fromUtf8(empty));
        ASSERT_NE(x, nullptr) << empty;
        EXPECT_FALSE(x->vl1.has_value()) << empty;
    }
    EXPECT_EQ(l.first().text, QStringLiteral("1.0 - RECEITA BRUTA"));
    EXPECT_EQ(l.last().text, QString(18, ' ') + "LUCRO LIQUIDO:");
}

}  // namespace
