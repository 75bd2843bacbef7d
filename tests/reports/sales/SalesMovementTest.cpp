/*
 * Runs the sales movement windows and their print against a test database and compares what they
 * show with orders inserted beforehand. A test writes rows into MOVIMENTO, fills the two date
 * edits, calls the button's handler directly, then reads the window's lists, labels or work
 * tables; the dates must be in place before the handler runs. The print layout and the discount
 * rule are also called without a window. The last two tests open a second connection, to show that
 * reports spare another seat's rows and that a refused group update changes nothing.
 */
#include "reports/sales/SalesMovement.h"
#include "reports/sales/U_Relven.h"
#include "reports/sales/U_Relven1.h"
#include "reports/sales/U_Relvenda.h"
#include "reports/sales/U_Vencli.h"
#include "reports/sales/U_Vendia.h"

#include "ui_U_Relven.h"
#include "ui_U_Relvenda.h"
#include "ui_U_Vencli.h"
#include "ui_U_Vendia.h"

#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "kit/text/Format.h"

using namespace reports::sales;

namespace {

// Both the report context and the rows written from the second seat carry this user, so a clean-up
// by USUARIO alone would reach the other seat's rows too.
constexpr int kMovUser = 4;

class SalesMovementTest : public testsupport::DbTest {
protected:
    // valor and mao go to separate columns, and the day's total adds them. tipo comes before
    // desconto, so a discounted order must spell out its "2".
    void sold(int codigo, const QDate& d, const char* codcli, const QString& cliente, double valor, double mao,
              const char* tipo = "2", double desconto = 0)
    {
        exec(QStringLiteral("insert into MOVIMENTO (CODIGO, TIPO, DATA, CODCLI, NOMCLI, VALOR, MAODEOBRA, DESCONTO) "
                            "values (:c, :t, :d, :cc, :n, :v, :m, :ds)"),
             {{"c", codigo},
              {"t", QString::fromLatin1(tipo)},
              {"d", d},
              {"cc", QString::fromLatin1(codcli)},
              {"n", cliente},
              {"v", valor},
              {"m", mao},
              {"ds", desconto}});
    }
    // The date is fixed, so what a window derives from it does not change with the day the tests
    // run.
    reports::ReportContext context() { return {&db(), kMovUser, QStringLiteral("MARMORARIA"), QDate(2024, 3, 31)}; }
};

// 5 March adds 1000 + 200 + 500 = 1.700,00, and 2 April brings the whole to 1.780,00. The budget
// and the order without value leave 6 March without a row, even though the latter has 900 of
// labour.
TEST_F(SalesMovementTest, OrdersOfOneDayMakeOneRowAndOnlySoldPositiveOrdersCount)
{
    const QDate d(2024, 3, 5);
    sold(1, d, "10", "ANA", 1000, 200);
    sold(2, d, "11", "BIA", 500, 0);
    sold(3, d.addDays(1), "10", "ANA", 300, 0, "1");  // budget
    sold(4, d.addDays(1), "10", "ANA", 0, 900);       // no value
    sold(5, QDate(2024, 4, 2), "12", "CAIO", 80, 0);  // another month: charted by date
    TF_Relven form(context());
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("30/04/2024"));
    form.BitBtn2Click();
    ASSERT_EQ(form.days().size(), 2);
    // The day's row carries the client of its later order, number 2, not of the first.
    EXPECT_EQ(form.days()[0].cliente, "BIA");
    EXPECT_EQ(kit::text::money(form.days()[0].total), "1.700,00");
    EXPECT_EQ(form.ui->Label12->text(), "1.780,00");
    // Three orders count but two rows are stored, so the work table holds one row per day, not per
    // order.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from X_MOVITEMP3 where USUARIO = :u"), {{"u", kMovUser}}).toInt(),
              2);
    const auto chart = dailyChart(form.days());
    // The period spans two months, so the label needs the month as well as the day.
    EXPECT_EQ(chart.categories, (QStringList{"05/03", "02/04"}));
    // a single day is drawn too
    EXPECT_EQ(dailyChart({form.days()[0]}).series[0].values.size(), 1);
}

// The limit is the layout's last argument, 10: order 1 has 100 / 500 = 20 % and prints red, order
// 2 has 50 / 500 = 10 % and stays black.
TEST_F(SalesMovementTest, DiscountOverTheLimitPrintsInRedAndNoSalesReadsZero)
{
    const QDate d(2024, 3, 5);
    sold(1, d, "10", "ANA", 500, 0, "2", 100);  // 20 %
    sold(2, d, "11", "BIA", 500, 0, "2", 50);   // 10 %: equal to the limit
    kit::db::Transaction tr(db());
    const auto orders = soldOrders(tr, d, d, false);
    TF_Relven1 layout(QStringLiteral("MARMORARIA"), "05/03/2024", "05/03/2024", orders, dayRows(orders), 10);
    const auto doc = layout.generate();
    const auto names = doc.pages[0].itemsNamed(QStringLiteral("NOMCLI"));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0]->color, QColor(Qt::red));
    EXPECT_EQ(names[1]->color, QColor(Qt::black));
    // The total percentage is taken over the sums, (100 + 50) / (500 + 500) = 15 %.
    EXPECT_EQ(doc.pages[0].itemsNamed(QStringLiteral("QRPercDesc"))[0]->text, "15,00");

    // Equal is black, to the last decimal: 70 on 1.000 with a limit of 7.
    EXPECT_FALSE(discountOverLimit({{"VALOR", 1000.0}, {"DESCONTO", 70.0}}, 7));
    // 70.01 on 1000 is 7.001 %, which would read 7,00 at two decimals, so the comparison must not
    // use the rounded figure.
    EXPECT_TRUE(discountOverLimit({{"VALOR", 1000.0}, {"DESCONTO", 70.01}}, 7));
    // An order without value has no percentage to compare, so it is never over the limit.
    EXPECT_FALSE(discountOverLimit({{"VALOR", 0.0}, {"DESCONTO", 70.0}}, 7));

    // With no orders the layout must still produce a first page, and the percentage must come out
    // as zero although there is no total to divide by.
    TF_Relven1 empty(QStringLiteral("MARMORARIA"), "01/01/2024", "01/01/2024", {}, {}, 10);
    EXPECT_EQ(empty.generate().pages[0].itemsNamed(QStringLiteral("QRPercDesc"))[0]->text, "0,00");
}

// Both orders belong to code 10 but carry different names. They make one client, which shows the
// name and date of the later order.
TEST_F(SalesMovementTest, ClientsFromTheLargestAndASingleClientIsShown)
{
    sold(1, QDate(2024, 3, 5), "10", "ANA", 100, 0);
    sold(2, QDate(2024, 3, 9), "10", "ANA SILVA", 100, 50);
    TF_Vencli form(context());
    form.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    form.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    form.BitBtn2Click();
    ASSERT_EQ(form.clients().size(), 1);
    EXPECT_EQ(form.clients()[0].nome, "ANA SILVA");
    EXPECT_EQ(form.clients()[0].data, QDate(2024, 3, 9));
    EXPECT_EQ(form.ui->DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(topClientsChart(form.clients()).series.size(), 1);

    // BIA's 900 exceeds ANA's 100 + 100 + 50 of labour, so she moves to the front. The second
    // click on the same window has to read the orders again.
    sold(3, QDate(2024, 3, 9), "11", "BIA", 900, 0);
    form.BitBtn2Click();
    EXPECT_EQ(form.clients()[0].nome, "BIA");
}

using SalesMovementTwoSeats = SalesMovementTest;

// The alias reuses the fixture under a suite name of its own. Here a second connection of the same
// user holds a line in X_MOVITEMP while four report windows run.
TEST_F(SalesMovementTwoSeats, ReportLeavesTheSalesFormsItemsOfAnotherSeat)
{
    sold(1, QDate(2024, 3, 5), "10", "ANA", 100, 0);
    auto seat2 = openAnother();
    {
        kit::db::Transaction tr(*seat2);
        kit::db::execute(tr, QStringLiteral("insert into X_MOVITEMP (COD1, USUARIO, DESCRICAO) values (1, :u, 'PIA')"),
                         {{QStringLiteral("u"), kMovUser}});
        // Committed so that the row is visible to the reports' connection; left uncommitted, a
        // deletion by them could not be told from a row they never saw.
        tr.commit();
    }
    TF_Relven relven(context());
    relven.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    relven.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    relven.BitBtn2Click();
    TF_Vencli vencli(context());
    vencli.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    vencli.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    vencli.BitBtn2Click();
    // the group and product reports keep their lines to themselves
    TF_Relvenda relvenda(context());
    relvenda.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    relvenda.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    relvenda.BitBtn2Click();
    TF_Vendia vendia(context());
    vendia.ui->MaskEdit1->setText(QStringLiteral("01/03/2024"));
    vendia.ui->MaskEdit2->setText(QStringLiteral("31/03/2024"));
    vendia.BitBtn1Click();
    // A new transaction, begun after the four windows have run, so it sees whatever they
    // committed.
    kit::db::Transaction tr(*seat2);
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select count(*) from X_MOVITEMP where USUARIO = :u"),
                              {{QStringLiteral("u"), kMovUser}})
                  .toInt(),
              1);
}

// "Atualização" while another seat holds a sold item: the window's text,
// then why; no item takes its product's group, none half way.
TEST_F(SalesMovementTwoSeats, GroupsRefusedByAHeldItemAreToldAndNoneChange)
{
    // Product 5 is in CUBAS while both its items still say ANTIGO, so an item that was updated
    // would show at once. Only item 2 gets held: item 1 is free, which is what would expose a
    // half-done update.
    exec(QStringLiteral("insert into PRODUTOS (CODIGO, LINHA, DESCRICAO, GRUPO) values (5, '2', 'CUBA', 'CUBAS')"));
    for (const int item : {1, 2})
        exec(QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, COD_PRODUTO, GRUPO) values (:i, 100, "
                            "'2', '5', 'ANTIGO')"),
             {{"i", item}});
    // The lock is released further down by this same thread, after the click returns. Without a
    // limit on the wait, the click could wait for it forever.
    db().setLockTimeout(1);
    testsupport::ScriptedPromptsGuard prompts;
    TF_Vendia vendia(context());
    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    // Setting N_VENDAS to itself holds the row without altering its data.
    kit::db::execute(seat, QStringLiteral("update MOVIMENTO1 set N_VENDAS = N_VENDAS where I_VENDAS = 2"));
    // Must be registered before the click, because the message appears while the handler is
    // running.
    prompts->expectInformation(kErroGravacao + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
    vendia.BitBtn1Click();
    seat.rollback();
    EXPECT_EQ(scalar(QStringLiteral("select list(GRUPO) from MOVIMENTO1")).toString(), QStringLiteral("ANTIGO,ANTIGO"));
    // After the refusal the bar is back at its minimum, not stopped part way.
    EXPECT_EQ(vendia.ui->ProgressBar1->value(), vendia.ui->ProgressBar1->minimum());
}

}  // namespace
