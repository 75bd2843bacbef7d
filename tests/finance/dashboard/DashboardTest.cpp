/*
 * Checks the dashboard figures at two levels. The first cases store payables, receivables and
 * orders in a test database, pass a Choice of years and months to the query functions and compare
 * the month rows that come back; one also feeds such rows to financeChart. The last case builds
 * the window itself, works its tabs, year list and month buttons, and reads the result from its
 * charts array. Its order is stored before the window is built, so the year is there to be ticked.
 */
#include "finance/FinanceForms.h"
#include "finance/dashboard/Dashboard.h"
#include "finance/dashboard/untDashboard.h"

#include "ui_untDashboard.h"

#include "kit/text/Format.h"
#include "shell/FormRegistry.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QListWidget>

namespace finance::dashboard {
namespace {

class DashboardTest : public testsupport::DbTest {
protected:
    // An invalid QDate stands for an unpaid debt and is bound as a null that still carries the
    // date type.
    void payable(int codigo, const QDate& due, double debit, const QDate& paid, double credi, const char* hist)
    {
        exec(QStringLiteral("insert into CONTASP (CODIGO, PRED, DEBIT, DTPAG, CREDI, HIST) values (:c, :p, :d, :dp, "
                            ":cr, :h)"),
             {{"c", codigo},
              {"p", due},
              {"d", debit},
              {"dp", paid.isValid() ? QVariant(paid) : QVariant(QMetaType(QMetaType::QDate))},
              {"cr", credi},
              {"h", QString::fromLatin1(hist)}});
    }
    void receivable(int codigo, const QDate& due, double pa, const QDate& paid, double pg)
    {
        exec(QStringLiteral("insert into CONTASR (CODIGO, DTVEN, VALOR_PA, DTPGTO, VALOR_PG) values (:c, :v, :pa, "
                            ":dp, :pg)"),
             {{"c", codigo},
              {"v", due},
              {"pa", pa},
              {"dp", paid.isValid() ? QVariant(paid) : QVariant(QMetaType(QMetaType::QDate))},
              {"pg", pg}});
    }
    // Each order starts with the fixed commissions 10 and 20, so its spending is desconto + 30
    // unless a case changes them afterwards.
    void order(int codigo, const QDate& data, const QDate& entrega, double valor, double desconto)
    {
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, DATA, ENTREGA, VALOR, DESCONTO, COMISSAO_ARQ, "
                            "COMISSAO_VEN) values (:c, '2', :d, :e, :v, :ds, 10, 20)"),
             {{"c", codigo},
              {"d", data},
              {"e", entrega.isValid() ? QVariant(entrega) : QVariant(QMetaType(QMetaType::QDate))},
              {"v", valor},
              {"ds", desconto}});
    }
    // Turns each row into one string such as 1/2024=150,00, the month without a leading zero, so a
    // single comparison covers label, amount and row order.
    static QStringList refs(const QVector<MonthValue>& rows)
    {
        QStringList out;
        for (const MonthValue& v : rows)
            out << v.ref + QLatin1Char('=') + kit::text::money(v.valor);
        return out;
    }
};

TEST_F(DashboardTest, DueMonthsSumTheDebtsAndPaymentMonthsWhatWasPaid)
{
    payable(1, QDate(2024, 1, 10), 100, QDate(2024, 2, 5), 60, "ALUGUEL");
    payable(2, QDate(2024, 1, 20), 50, QDate(), 0, "ENERGIA");
    payable(3, QDate(2023, 1, 20), 999, QDate(), 0, "ENERGIA");  // another year
    receivable(1, QDate(2024, 1, 15), 300, QDate(2024, 3, 1), 280);
    const Choice c{{2024}, {1, 2, 3}};
    struct Case {
        DateBy by;
        QStringList pagar;
        QStringList receber;
    };
    // By due date the two 2024 debts give 100 + 50 = 150 in January, paid or not. By payment date
    // only payable 1 counts, with the 60 paid and in February; the unpaid one has no payment
    // month. The receivable moves likewise from 300 in January to 280 in March.
    const Case cases[] = {
        {DateBy::Vencimento, {"1/2024=150,00"}, {"1/2024=300,00"}},
        {DateBy::Pagamento, {"2/2024=60,00"}, {"3/2024=280,00"}},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(refs(payablesByMonth(db(), c, k.by)), k.pagar);
        EXPECT_EQ(refs(receivablesByMonth(db(), c, k.by)), k.receber);
    }
    // no year ticked: an empty chart, never an error
    EXPECT_TRUE(payablesByMonth(db(), Choice{{}, {1}}, DateBy::Vencimento).isEmpty());
    const kit::report::ChartSpec spec =
        financeChart(payablesByMonth(db(), c, DateBy::Pagamento), receivablesByMonth(db(), c, DateBy::Pagamento),
                     DateBy::Pagamento, DateBy::Pagamento);
    // The categories join the months of both lists, and a list without a month gets 0 there, so
    // each series has one value per category: 60 and 0 for payables, 0 and 280 for receivables.
    EXPECT_EQ(spec.categories, (QStringList{"2/2024", "3/2024"}));
    EXPECT_EQ(spec.series[0].name, QStringLiteral("Pagar - Pagamento"));
    EXPECT_EQ(spec.series[1].name, QStringLiteral("Receber - Recebimento"));
    EXPECT_EQ(spec.series[0].values, (QVector<double>{60, 0}));
    EXPECT_EQ(spec.series[1].values, (QVector<double>{0, 280}));

    const QVector<AccountValue> spent = spendingByAccount(db(), c, {QStringLiteral("ALUGUEL")});
    ASSERT_EQ(spent.size(), 1);
    EXPECT_EQ(spent[0].conta, QStringLiteral("ALUGUEL"));
    EXPECT_TRUE(spendingByAccount(db(), c, {}).isEmpty());
}

TEST_F(DashboardTest, OrdersChosenByTheirDateSummedByDeliveryMonth)
{
    order(1, QDate(2024, 1, 5), QDate(2024, 3, 1), 1000, 50);
    order(2, QDate(2024, 1, 25), QDate(2024, 3, 20), 500, 0);
    order(3, QDate(2024, 1, 26), QDate(), 200, 0);
    order(4, QDate(2024, 2, 1), QDate(2024, 3, 2), 700, 0);  // February not chosen
    // The month choice is tested against DATA, while grouping goes by ENTREGA: order 4 is also
    // delivered in March but stays out.
    const QVector<OrderMonth> rows = ordersByMonth(db(), Choice{{2024}, {1}});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].ref, QString());  // without delivery date: one group, no label
    EXPECT_EQ(rows[1].ref, QStringLiteral("3/2024"));
    EXPECT_EQ(kit::text::money(rows[1].totValor), QStringLiteral("1.500,00"));
    // Discounts 50 + 0 plus two times the commissions 10 + 20 make 110.
    EXPECT_EQ(kit::text::money(rows[1].totGastos), QStringLiteral("110,00"));
    EXPECT_EQ(orderYears(db()), QVector<int>{2024});
}

// An order without an architect's or a seller's commission (empty, as the
// earlier program left some) still counts its discount in "Descontos", the
// three sums of "Gastos com Vendas" adding up to it.
TEST_F(DashboardTest, AnOrderWithAnEmptyCommissionKeepsItsDiscountInTheSpending)
{
    order(1, QDate(2024, 1, 5), QDate(2024, 3, 1), 1000, 50);
    order(2, QDate(2024, 1, 6), QDate(2024, 3, 2), 800, 100);
    // Adding the three amounts row by row in SQL would give null for this order and lose its 100
    // and 20 from the sum.
    exec(QStringLiteral("update MOVIMENTO set COMISSAO_ARQ = null where CODIGO = 2"));
    const QVector<OrderMonth> rows = ordersByMonth(db(), Choice{{2024}, {1}});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(kit::text::money(rows[0].totDesconto), QStringLiteral("150,00"));
    EXPECT_EQ(kit::text::money(rows[0].totGastos),
              kit::text::money(rows[0].totDesconto + rows[0].totArquiteto + rows[0].totVendedor));
    // Order 1 gives 50 + 10 + 20 = 80 and order 2 gives 100 + 0 + 20 = 120.
    EXPECT_EQ(kit::text::money(rows[0].totGastos), QStringLiteral("200,00"));
}

TEST_F(DashboardTest, TabsFollowTheRightsAndAllMonthsOffKeepThePreviousChart)
{
    finance::registerForms();
    EXPECT_TRUE(shell::isFormRegistered(QStringLiteral("frmDashboard")));
    order(1, QDate(2024, 1, 5), QDate(2024, 3, 1), 1000, 50);
    testsupport::ScriptedPromptsGuard prompts;
    TfrmDashboard f(db(), DashboardContext{true, false, false});
    f.show();
    EXPECT_EQ(f.ui->controle->currentIndex(), 3);
    EXPECT_TRUE(f.ui->controle->isTabVisible(0));
    EXPECT_FALSE(f.ui->controle->isTabVisible(1));
    EXPECT_FALSE(f.ui->controle->isTabVisible(2));
    ASSERT_EQ(f.ui->filtroComercialGastosAno->count(), 1);
    EXPECT_TRUE(f.charts[3].categories.isEmpty());  // no year ticked yet
    f.ui->filtroComercialGastosAno->item(0)->setCheckState(Qt::Checked);
    EXPECT_EQ(f.charts[3].categories, QStringList{"3/2024"});
    // The 10 is the order's COMISSAO_ARQ, told apart from the discount 50 and the other commission
    // 20 because the three amounts differ.
    EXPECT_EQ(f.charts[3].series[1].values, QVector<double>{10});
    EXPECT_NE(f.ui->dbGraficoComercialGastos->findChild<QWidget*>(QStringLiteral("ChartView")), nullptr);

    // every month but January left out: the January orders still chart
    QAbstractButton* months[] = {f.ui->mesComercialGastosFev, f.ui->mesComercialGastosMar, f.ui->mesComercialGastosAbr,
                                 f.ui->mesComercialGastosMai, f.ui->mesComercialGastosJun, f.ui->mesComercialGastosJul,
                                 f.ui->mesComercialGastosAgo, f.ui->mesComercialGastosSet, f.ui->mesComercialGastosOut,
                                 f.ui->mesComercialGastosNov, f.ui->mesComercialGastosDez};
    for (QAbstractButton* m : months)
        m->click();
    EXPECT_EQ(f.charts[3].categories, QStringList{"3/2024"});
    prompts->expectWarning(kSelecioneMes);
    // January is the last month still pressed; turning it off leaves no month to query, so the
    // warning appears and the chart keeps what it had.
    f.ui->mesComercialGastosJan->click();
    EXPECT_EQ(f.charts[3].categories, QStringList{"3/2024"});

    // a tab whose year list is empty says so
    prompts->expectWarning(kSelecioneAno);
    // The one stored row is an order, which gives tab 0 no year to offer; entering the tab is
    // enough to raise the warning.
    f.ui->controle->setCurrentIndex(0);
}

}  // namespace
}  // namespace finance::dashboard
