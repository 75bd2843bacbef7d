// "Confirma" pays the title the window shows, with the amount proposed for
// it, whatever the window did to the list meanwhile: the print and the tick
// of several titles turned off put the list back on its first title, and the
// boxes, the amount and the payment follow it; a list moved by the window
// keeps the payment date typed; a reversal proposes the title as it is left.
// Both settlement windows.
#include "SettlementFixture.h"

#include "finance/payables/U_Bpagar.h"
#include "support/ScriptedPromptsGuard.h"

#include <QApplication>
#include <QMouseEvent>

namespace financetest::chosentitle {

using finance::payables::kConfirmaBaixa;
using finance::payables::TF_Bpagar;
using finance::payables::TF_Bpagar01;

template <class W>
class ChosenTitleTest : public PaySettlementTest {
protected:
    // A click on the list's row, as the user picks a title.
    static void click(W& w, int row)
    {
        kit::ui::DbGrid* grid = w.ui->EvDBGrid3D1;
        const QPointF at = grid->visualRect(grid->model()->index(row, 1)).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, grid->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &up);
    }
    // The window over March 2024 with titles A 1.000,00 (listed first),
    // B 150,00 and C 80,00, no account chosen.
    std::unique_ptr<W> opened()
    {
        a = title("1000", QDate(2024, 3, 5), "NFA");
        b = title("150", QDate(2024, 3, 20), "NFB");
        c = title("80", QDate(2024, 3, 28), "NFC");
        auto w = std::make_unique<W>(nullptr, ctx);
        w->resize(1000, 700);
        w->show();
        w->Timer1().stop();
        w->ui->MaskEdit1->setDate(QDate(2024, 3, 1));
        w->ui->MaskEdit2->setDate(QDate(2024, 3, 31));
        w->MaskEdit2Exit();
        w->Timer1().stop();
        QApplication::processEvents();
        return w;
    }
    // An account chosen as the user picks it, "Confirma", "Sim".
    void confirm(W& w)
    {
        w.chooseAccount("CX");
        Q_EMIT w.ui->DBLookupComboBox1->activated(w.ui->DBLookupComboBox1->currentIndex());
        w.Timer1().stop();
        ASSERT_TRUE(w.ui->BitBtn1->isEnabled());
        prompts->expectConfirm(kConfirmaBaixa, true);
        w.ui->BitBtn1->click();
    }
    int a = 0, b = 0, c = 0;
};

using Windows = ::testing::Types<TF_Bpagar01, TF_Bpagar>;
TYPED_TEST_SUITE(ChosenTitleTest, Windows);

TYPED_TEST(ChosenTitleTest, APrintPutsTheListOnItsFirstTitleAndConfirmaPaysThatTitle)
{
    auto w = this->opened();
    ASSERT_EQ(w->Qy_Contasp().field("CODIGO").asInt(), this->a);
    this->click(*w, 1);
    ASSERT_EQ(w->ui->RealEdit1->money(), Money(150));
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) { d.reject(); });
        w->ui->BitBtn3->click();
    }
    w->Timer1().stop();
    // the list stands on A: the amount proposed and the payment are A's
    EXPECT_EQ(w->Qy_Contasp().field("CODIGO").asInt(), this->a);
    EXPECT_EQ(w->ui->RealEdit1->money(), Money(1000));
    this->confirm(*w);
    EXPECT_EQ(this->credi(this->a), Money(1000));
    EXPECT_EQ(this->pc(this->a), "1");
    EXPECT_EQ(this->credi(this->b), Money());
    EXPECT_EQ(this->pc(this->b), "0");
    EXPECT_EQ(this->credi(this->c), Money());
    EXPECT_EQ(this->cashSum(), Money(-1000));
    EXPECT_EQ(this->count("LANDEB", "DEBIT = 1000"), 1);
}

TYPED_TEST(ChosenTitleTest, TheSeveralTitlesTickTurnedOffProposesTheFirstTitle)
{
    auto w = this->opened();
    this->click(*w, 1);
    ASSERT_EQ(w->ui->RealEdit1->money(), Money(150));
    w->ui->CheckBox3->setChecked(true);
    w->ui->CheckBox3->setChecked(false);
    w->Timer1().stop();
    // the list stands on A again: the amount, "Estorno" and the payment
    // stand for A
    ASSERT_EQ(w->Qy_Contasp().field("CODIGO").asInt(), this->a);
    EXPECT_EQ(w->ui->RealEdit1->money(), Money(1000));
    this->confirm(*w);
    EXPECT_EQ(this->credi(this->a), Money(1000));
    EXPECT_EQ(this->pc(this->a), "1");
    EXPECT_EQ(this->credi(this->b), Money());
}

// Only the user's own choice of a title sets "Dt. Pgto:" to today: a list
// the window reads again (a list radio, a sort, a search) proposes the title
// reached and leaves the date typed, which the payment then carries.
TYPED_TEST(ChosenTitleTest, AListReadAgainKeepsThePaymentDateTyped)
{
    const QDate typed(2024, 3, 20);
    this->ctx.master = true;  // "Dt. Pgto:" open to him
    auto w = this->opened();
    ASSERT_TRUE(w->ui->MaskEdit3->isEnabled());
    w->ui->MaskEdit3->setDate(QDate(2024, 3, 1));
    this->click(*w, 1);
    ASSERT_EQ(w->ui->MaskEdit3->date(), QDate::currentDate()) << "a click sets today";
    w->ui->MaskEdit3->setDate(typed);
    w->ui->RadioButton3->click();  // "Todos"
    w->Timer1().stop();
    ASSERT_EQ(w->Qy_Contasp().field("CODIGO").asInt(), this->a);
    EXPECT_EQ(w->ui->RealEdit1->money(), Money(1000));
    EXPECT_EQ(w->ui->MaskEdit3->date(), typed);
    this->confirm(*w);
    EXPECT_EQ(this->col("CONTASP", "DTPAG", this->a).toDate(), typed);
    EXPECT_EQ(this->scalar("select DTLAN from CAIXA where DEBIT = 1000").toDate(), typed);
    EXPECT_EQ(this->scalar("select DTLAN from LANDEB where DEBIT = 1000").toDate(), typed);
}

// After "Estorno" the title is proposed as the reversal left it: what is open
// of it now, never the open part read before the reversal; "Estorno" is off.
TYPED_TEST(ChosenTitleTest, AReversalProposesTheTitleAsItIsLeft)
{
    auto w = this->opened();
    this->exec("update CONTASP set CREDI = 400, DTPAG = '2024-03-02', CONTA = 'CX' where CODIGO = :c",
               {{"c", this->a}});
    w->ui->RadioButton1->click();
    w->Timer1().stop();
    this->click(*w, 0);
    ASSERT_EQ(w->ui->RealEdit1->money(), Money(600));
    w->chooseAccount("CX");
    Q_EMIT w->ui->DBLookupComboBox1->activated(w->ui->DBLookupComboBox1->currentIndex());
    w->Timer1().stop();
    ASSERT_TRUE(w->ui->BitBtn7->isEnabled());
    w->ui->BitBtn7->click();
    w->Timer1().stop();
    w->ui->RealEdit6->setText("400,00");
    this->prompts->expectConfirm(finance::payables::kConfirmaEstorno, true);
    w->ui->BitBtn8->click();
    w->Timer1().stop();
    ASSERT_EQ(this->credi(this->a), Money());
    ASSERT_EQ(w->Qy_Contasp().field("CODIGO").asInt(), this->a);
    EXPECT_EQ(w->ui->RealEdit1->money(), Money(1000));
    EXPECT_FALSE(w->ui->BitBtn7->isEnabled());
    this->confirm(*w);
    EXPECT_EQ(this->credi(this->a), Money(1000));
    EXPECT_EQ(this->pc(this->a), "1");
}

}  // namespace financetest::chosentitle
