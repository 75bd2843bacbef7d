/*
 * Drives the form that shares an order's percentage between an architect and a seller, by setting
 * its widgets, clicking its buttons and then reading both the form and the tables. Each test
 * starts from order 500 and scripts the expected prompts before the click that raises them. A
 * slice goes to COMIARQ or COMISSOES and its index is added to the order's IND_RT; what remains of
 * IND_COMARQ is proposed again on both tabs and decides the row's colour. The two-seat tests open
 * one form per database connection, so that one form holds figures the other has already changed.
 */
#include "CommissionFixture.h"

#include "finance/commissions/shareout/U_DistRtc.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/RealEdit.h"
#include "ui_U_DistRtc.h"

#include <QApplication>
#include <QMouseEvent>

namespace financetest {

using namespace finance::commissions;

class OrderShareOutTest : public CommissionTest {
protected:
    void SetUp() override
    {
        CommissionTest::SetUp();
        // With 5 percent to share on a value of 1000, an index of 1,00 is worth 10,00, which the
        // amounts in the tests build on.
        order(500, 5, 1000);
    }
    void order(int codigo, double indComarq, double valor)
    {
        insert("MOVIMENTO", {{"CODIGO", codigo},
                             {"TIPO", "2"},
                             {"DATA", QDateTime(QDate(2026, 11, 10), QTime(0, 0))},
                             {"CODCLI", "77"},
                             {"NOMCLI", "ANA SOUZA"},
                             {"VENDEDOR", "JOAO"},
                             {"VALOR", valor},
                             {"IND_COMARQ", indComarq},
                             {"IND_RT", 0}});
    }
    // Adds a slice of `index` for the architect (or seller) under the cursor.
    void slice(TF_DistRtc& f, Payee p, const char* index, bool confirmAsked = true)
    {
        (p == Payee::Architect ? f.ui->RealEdit1 : f.ui->RealEdit3)->setText(index);
        // click() runs the handler before it returns, so the answer must be scripted first. Pass
        // false when the index is refused on entry: the refusal then comes without the question,
        // and a leftover expectation would not match.
        if (confirmAsked)
            prompts->expectConfirm(inclusionQuestion(p), true);
        (p == Payee::Architect ? f.ui->BitBtn1 : f.ui->BitBtn4)->click();
    }
    QColor colour(TF_DistRtc& f)
    {
        // The record number of the current order serves as the model row, so the cursor of
        // orders() decides whose colour is read.
        auto* m = f.ui->DbEd1->dataSetModel();
        return m->data(m->index(f.orders().recNo(), 0), Qt::BackgroundRole).value<QColor>();
    }
    double indRt(int codigo = 500)
    {
        return scalar("select IND_RT from MOVIMENTO where CODIGO = :c", {{"c", codigo}}).toDouble();
    }
};

TEST_F(OrderShareOutTest, SlicesUseTheOrdersPercentageUpAndGiveItBack)
{
    TF_DistRtc f(nullptr, ctx);
    ASSERT_EQ(f.orders().field("CODIGO").asInt(), 500);
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(5));
    EXPECT_EQ(colour(f), QColor(0, 128, 0));
    // 5 - 3,00 leaves 2,00, and both tabs propose it because architect and seller draw on the same
    // percentage. The amount in COMISSAO_ARQ is 3% of 1000, that is 30.
    slice(f, Payee::Architect, "3,00");
    EXPECT_EQ(f.ui->RealEdit1->text(), "2,00");
    EXPECT_EQ(f.ui->RealEdit3->text(), "2,00");
    EXPECT_EQ(colour(f), QColor(Qt::yellow));
    EXPECT_EQ(count("COMIARQ",
                    "TIPO = '2' and C_VENDA = 500 and CODVEN = '8' and VENDEDOR = 'CLARA' and "
                    "ARQUITETO = 'CLARA' and REP_COM = 'JOAO' and CODCLI = '77' and NOMCLI = 'ANA SOUZA' "
                    "and VALOR = 1000 and DESCONTO = 3 and COMISSAO_ARQ = 30 and HIST_PGTO = '0' and SEQ = 0 "
                    "and C_PARCELA = 1"),
              1);
    EXPECT_EQ(f.rows(Payee::Architect).recordCount(), 1);

    // 2,50 is more than the 2,00 left, so it is refused before any question; exactly 2,00 is
    // accepted and uses the order up (3 + 2 = 5, red).
    prompts->expectInformation(kIndiceMaior);
    slice(f, Payee::Seller, "2,50", false);
    slice(f, Payee::Seller, "2,00");
    EXPECT_EQ(count("COMISSOES", "CODVEN = '5' and VENDEDOR = 'JOAO' and ARQUITETO = 'JOAO' and COMISSAO_ARQ = 20"), 1);
    EXPECT_DOUBLE_EQ(indRt(), 5);
    EXPECT_EQ(colour(f), QColor(Qt::red));

    for (const char* bad : {"0,00", "-1,00"}) {
        prompts->expectInformation(kIndiceInvalido);
        slice(f, Payee::Architect, bad, false);
    }
    EXPECT_EQ(count("COMIARQ") + count("COMISSOES"), 2);

    // "Excluir" gives the slice's index back: red, then yellow, then green.
    prompts->expectConfirm(removalQuestion(Payee::Seller), true);
    // IND_RT goes from 5 to 3 here and from 3 to 0 with the architect's removal; yellow stands for
    // a percentage partly shared, green for one untouched.
    f.ui->BitBtn5->click();
    EXPECT_EQ(colour(f), QColor(Qt::yellow));
    prompts->expectConfirm(removalQuestion(Payee::Architect), true);
    f.ui->BitBtn2->click();
    EXPECT_EQ(colour(f), QColor(0, 128, 0));
    EXPECT_DOUBLE_EQ(indRt(), 0);
    EXPECT_EQ(count("COMIARQ") + count("COMISSOES"), 0);
    // With no slice left the button only informs; no confirmation is asked.
    prompts->expectInformation(kSemDadosExcluir);
    f.ui->BitBtn2->click();
}

TEST_F(OrderShareOutTest, ASliceIsItsIndexOfTheOrdersValueToTheCent)
{
    TF_DistRtc f(nullptr, ctx);
    slice(f, Payee::Architect, "2,50");
    EXPECT_EQ(money("select COMISSAO_ARQ from COMIARQ"), Money(25));
    // A remainder with more decimals than shown: adding what is shown passes it.
    exec("update MOVIMENTO set IND_RT = 1.333 where CODIGO = 500");
    // IND_RT was changed by SQL behind the form, so the list is read again before orderMoved()
    // proposes the new remainder.
    f.orders().refresh();
    f.orderMoved();
    EXPECT_EQ(f.ui->RealEdit1->text(), "3,67");
    // 5 - 1,333 is 3,667, shown as 3,67. Taking the shown figure would give 1,333 + 3,67 = 5,003,
    // above 5, so the check has to work on the exact remainder.
    prompts->expectInformation(kIndiceMaior);
    slice(f, Payee::Architect, "3,67", false);
}

// The architect's row keeps the register's whole name (40) under
// "ARQUITETO"; "VENDEDOR" holds the thirty its column gives.
TEST_F(OrderShareOutTest, TheArchitectsRowKeepsTheWholeName)
{
    // The last of the 40 letters differs from the rest, so losing even one character from
    // ARQUITETO would fail the comparison.
    const QString name = QString(39, u'A') + QStringLiteral("Z");
    Slice s;
    s.payee = Payee::Architect;
    s.order = 500;
    s.payeeCode = QStringLiteral("3");
    s.payeeName = name;
    s.index = Money(2);
    s.indComarqRead = 5;
    // addSlice() is called without a form here and still asks the inclusion question itself, so
    // the answer is scripted for it too.
    prompts->expectConfirm(inclusionQuestion(Payee::Architect), true);
    EXPECT_EQ(addSlice(ctx, s), SliceEnd::Done);
    EXPECT_EQ(scalar("select ARQUITETO from COMIARQ").toString(), name);
    EXPECT_EQ(scalar("select VENDEDOR from COMIARQ").toString(), name.left(30));
}

// What the tabs show (the remaining index proposed, the order's slices)
// stands for the order the list stands on, however it became current: 1200
// clicked, 1300 reached by a right-button press, "Incluir" gives 1300 a
// slice of its own remaining index, priced on its own value.
TEST_F(OrderShareOutTest, TheTabsFollowAnOrderReachedByARightClick)
{
    order(1200, 5, 1000);
    order(1300, 8, 3000);
    exec("update MOVIMENTO set IND_RT = 1 where CODIGO = 1200");
    insert("COMIARQ", {{"CODIGO", 90}, {"C_VENDA", 1200}, {"ARQUITETO", "CLARA"}, {"DESCONTO", 1}, {"VALOR", 1000}});
    TF_DistRtc f(nullptr, ctx);
    // The presses below aim at the centre of a cell's visual rectangle, so the grid is shown first
    // to have a layout.
    f.show();
    kit::ui::DbGrid* grid = f.ui->DbEd1;
    // The grid's rows are translated to data rows through dataRow() before the code is compared;
    // the result is a row of the grid's own model, as visualRect() needs.
    const auto rowOf = [&](int codigo) {
        for (int i = 0; i < grid->model()->rowCount(); ++i)
            if (f.orders().fieldAt(grid->dataSetModel()->dataRow(i), "CODIGO").asInt() == codigo)
                return i;
        return -1;
    };
    const auto press = [&](int codigo, Qt::MouseButton button) {
        const QPointF at = grid->visualRect(grid->model()->index(rowOf(codigo), 0)).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), button, button,
                         Qt::NoModifier);
        // The events go to the viewport, which is where an item view receives its mouse input,
        // with positions in viewport coordinates.
        QApplication::sendEvent(grid->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at), button, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &up);
    };
    press(1200, Qt::LeftButton);
    ASSERT_EQ(f.ui->RealEdit1->money(), Money(4));
    ASSERT_EQ(f.rows(Payee::Architect).recordCount(), 1);
    // Figures left over from 1200 would show here as 4 instead of 8, and as one listed slice
    // instead of none.
    press(1300, Qt::RightButton);
    ASSERT_EQ(f.orders().field("CODIGO").asInt(), 1300);
    EXPECT_EQ(f.ui->RealEdit1->money(), Money(8));
    EXPECT_EQ(f.ui->RealEdit3->money(), Money(8));
    EXPECT_EQ(f.rows(Payee::Architect).recordCount(), 0);

    // Nothing is typed: the proposed 8,00 itself is added. 8% of 3000 is 240, whereas the stale 4
    // would have given 120.
    prompts->expectConfirm(inclusionQuestion(Payee::Architect), true);
    f.ui->BitBtn1->click();
    EXPECT_DOUBLE_EQ(indRt(1300), 8);
    EXPECT_DOUBLE_EQ(indRt(1200), 1);
    EXPECT_EQ(money("select COMISSAO_ARQ from COMIARQ where C_VENDA = 1300"), Money(240));
}

// Only a slice added here gives its index back to the order: a row the
// sales save wrote carries the order's discount in money in `DESCONTO`, and
// removing it leaves the order's shared percentage as it was.
TEST_F(OrderShareOutTest, RemovingARowOfTheSalesSaveGivesNoIndexBack)
{
    struct Case {
        const char* name;
        Payee payee;
        bool fromSalesSave;
    };
    for (const Case& c :
         {Case{"architect's slice", Payee::Architect, false}, Case{"seller's slice", Payee::Seller, false},
          Case{"architect's row of the sale", Payee::Architect, true},
          Case{"seller's row of the sale", Payee::Seller, true}}) {
        SCOPED_TRACE(c.name);
        exec("delete from COMIARQ");
        exec("delete from COMISSOES");
        exec("update MOVIMENTO set IND_RT = 2 where CODIGO = 500");
        const QString table = c.payee == Payee::Architect ? "COMIARQ" : "COMISSOES";
        // The two kinds of row differ in C_PARCELA, SEQ and the meaning of DESCONTO: a slice has
        // 1, 0 and an index of 2, a row of the sale has 0, 1 and an amount of 150.
        insert(table, {{"CODIGO", 90},
                       {"TIPO", "2"},
                       {"C_VENDA", 500},
                       {"C_PARCELA", c.fromSalesSave ? 0 : 1},
                       {"SEQ", c.fromSalesSave ? 1 : 0},
                       {"CODVEN", c.payee == Payee::Architect ? "8" : "5"},
                       {"VALOR", 1000},
                       {"DESCONTO", c.fromSalesSave ? 150 : 2},
                       {"COMISSAO_ARQ", 20},
                       {"HIST_PGTO", "0"}});
        // The form is built after the row is inserted, once per case, so that it lists that row
        // and starts on it.
        TF_DistRtc f(nullptr, ctx);
        ASSERT_EQ(f.rows(c.payee).recordCount(), 1);
        prompts->expectConfirm(removalQuestion(c.payee), true);
        (c.payee == Payee::Architect ? f.ui->BitBtn2 : f.ui->BitBtn5)->click();
        EXPECT_EQ(count(table), 0);
        // A slice gives 2 back (2 - 2 = 0, 5 left to share). For a row of the sale IND_RT stays 2
        // and 3 are left; subtracting its 150 would have made it negative.
        EXPECT_DOUBLE_EQ(indRt(), c.fromSalesSave ? 2 : 0);
        EXPECT_EQ(f.ui->RealEdit1->money(), c.fromSalesSave ? Money(3) : Money(5));
    }
}

TEST_F(OrderShareOutTest, SearchesListTheOrdersOfACodeANameOrAPeriod)
{
    order(501, 0, 300);
    order(612, 4, 800);
    TF_DistRtc f(nullptr, ctx);
    EXPECT_EQ(f.orders().recordCount(), 2);  // the orders with a percentage
    EXPECT_EQ(f.orders().field("CODIGO").asInt(), 612);
    f.ui->Edit1->setText("50");
    // 501 matches the typed code as well but has no percentage, so only 500 is listed.
    EXPECT_EQ(f.orders().recordCount(), 1);
    f.ui->Edit2->setText("ana");
    EXPECT_EQ(f.orders().recordCount(), 3);  // by name, with or without one
    f.ui->MaskEdit1->setDate(QDate(2026, 11, 10));
    f.ui->MaskEdit2->setDate(QDate(2026, 11, 10));
    f.MaskEdit2Exit();
    // The period applies the percentage condition again: 501 has the same date and is left out.
    EXPECT_EQ(f.orders().recordCount(), 2);
    f.ui->Edit4->setText("cla");
    EXPECT_EQ(f.architects().recordCount(), 1);
    f.ui->Edit5->setText("6");
    EXPECT_EQ(f.sellers().recordCount(), 0);  // sector "6" sells nothing
}

using OrderShareOutTwoSeats = OrderShareOutTest;

TEST_F(OrderShareOutTwoSeats, TwoSeatsCannotPassTheOrdersPercentage)
{
    auto other = openAnother();
    // The second seat differs only in its connection. That connection is declared before the forms
    // and so outlives them.
    registers::Context second = ctx;
    second.db = other.get();
    TF_DistRtc a(nullptr, ctx), b(nullptr, second);
    slice(a, Payee::Architect, "3,00");
    // The second seat still shows 5 left; its slice of 3 is refused.
    EXPECT_EQ(b.ui->RealEdit1->money(), Money(5));
    // Seat b still believes 5 are left, so 3,00 passes the first check and the question is asked.
    // The refusal follows the confirmation, against what the order holds by then: 3 + 3 = 6 is
    // above 5.
    prompts->expectConfirm(inclusionQuestion(Payee::Seller), true).expectInformation(kIndiceMaior);
    b.ui->RealEdit3->setText("3,00");
    b.ui->BitBtn4->click();
    EXPECT_DOUBLE_EQ(indRt(), 3);
    EXPECT_EQ(count("COMIARQ") + count("COMISSOES"), 1);
    EXPECT_EQ(b.ui->RealEdit3->text(), "2,00");  // what the order holds now
}

TEST_F(OrderShareOutTwoSeats, ASliceRemovedOnTwoSeatsGivesItsIndexBackOnce)
{
    auto other = openAnother();
    registers::Context second = ctx;
    second.db = other.get();
    TF_DistRtc a(nullptr, ctx);
    slice(a, Payee::Architect, "3,00");
    slice(a, Payee::Architect, "1,00");
    TF_DistRtc b(nullptr, second);  // lists both slices
    ASSERT_DOUBLE_EQ(indRt(), 4);
    a.rows(Payee::Architect).first();  // both on the slice of 3,00
    b.rows(Payee::Architect).first();
    prompts->expectConfirm(removalQuestion(Payee::Architect), true);
    a.ui->BitBtn2->click();
    // Seat b still lists the slice, so it asks as usual and finds out only after the confirmation
    // that the row is gone; IND_RT must then stay untouched.
    prompts->expectConfirm(removalQuestion(Payee::Architect), true).expectInformation(kSemDadosExcluir);
    b.ui->BitBtn2->click();        // the same slice, gone meanwhile
    EXPECT_DOUBLE_EQ(indRt(), 1);  // 4 - 3, given back once
    EXPECT_EQ(count("COMIARQ"), 1);
}

}  // namespace financetest
