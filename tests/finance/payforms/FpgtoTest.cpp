/*
 * Drives the payment-form register window against a test database and checks the outcome in
 * TABDESH rows and in the ARQLOG log. A test seeds rows, opens the window with the shared ctx,
 * queues the dialogs it expects on prompts, presses a button through its handler or widget, and
 * then counts rows. An expectation has to be queued before the press that raises it, and ctx has
 * to be changed before the window is opened. The two-seat tests write through a second connection
 * while a question is open, to show that the rules are checked again when the answer is carried
 * out.
 */
#include "../FinanceFixture.h"
#include "finance/payforms/PayFormRules.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "registers/SeatAtTheQuestion.h"

#include "finance/payforms/U_Fpgto.h"
#include "kit/db/DataSet.h"
#include "ui_U_Fpgto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace financetest {

using finance::payforms::TF_Fpgto;

class FpgtoTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        // Rights are one character per position, 'S' for granted, so 200 of them let the user do
        // whatever a test presses. Right n sits at index n - 1: the test that takes away right 29
        // overwrites index 28.
        ctx.libera = QString(200, u'S');
    }
    std::unique_ptr<TF_Fpgto> open()
    {
        // The window has no parent, so the returned pointer is its only owner and closes it at the
        // end of the test.
        auto f = std::make_unique<TF_Fpgto>(nullptr, ctx);
        f->show();
        return f;
    }
    registers::Context ctx;
};

TEST_F(FpgtoTest, NewFormTakesItsMarksFromTheButtonsAndItsCodeFromTheGenerator)
{
    auto f = open();
    ASSERT_TRUE(f->bt_incluiClick());
    // The code box is still empty while the form is being typed; the CODIGO > 0 checked below is
    // therefore given by the save, not by "Incluir".
    EXPECT_TRUE(f->ui->DBEdit1->text().isEmpty());
    f->ui->DBEdit2->setText("CHEQUE PRE");
    // Only this button is touched. It turns into PLCONC = 'X', while the marks left alone are
    // written as null rather than as some other letter.
    f->ui->RadioButton3->setChecked(true);
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f->bt_gravaClick());
    EXPECT_EQ(
        count("TABDESH", "DESCRI = 'CHEQUE PRE' and PLCON is null and PLCONC = 'X' and PLCONH is null and CODIGO > 0"),
        1);
    // The save leaves exactly one log row, so entering editing logs nothing of its own.
    EXPECT_EQ(count("ARQLOG"), 1);
}

// The first Incluir of a new shop, clicked on the window as a user does:
// the register enters editing and writes nothing until "Gravar".
TEST_F(FpgtoTest, TheFirstIncluirOnAnEmptyRegisterEntersEditing)
{
    auto f = open();
    f->activateWindow();
    // focusWidget() below answers only for the active window, so the window is made active by hand
    // before the click.
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(f->buttons().inclui->isEnabled());
    f->buttons().inclui->click();
    // Lets focus changes and other queued work finish before the state is read, as they would
    // between a user's click and the first key.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->query().isEditing());
    EXPECT_EQ(count("TABDESH"), 0);
    // The keys go wherever the window put the focus, which is what a user would get; DBEdit2 is
    // only the fallback when nothing has it.
    QWidget* box = QApplication::focusWidget() ? QApplication::focusWidget() : f->ui->DBEdit2;
    for (QChar c : QStringLiteral("DINHEIRO")) {
        // The key code is 0 because the edit box takes the character from the event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(count("TABDESH"), 0);
    prompts->expectConfirm("Confirma a gravação?", true);
    f->buttons().grava->click();
    EXPECT_EQ(count("TABDESH", "DESCRI = 'DINHEIRO'"), 1);
    // The second count catches a blank row left beside the right one, which the count by name
    // would miss.
    EXPECT_EQ(count("TABDESH"), 1);
}

TEST_F(FpgtoTest, AlterarStartsFromTheRowsMarks)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "DINHEIRO"}, {"PLCON", "X"}, {"PLCONH", "X"}});
    auto f = open();
    ASSERT_TRUE(f->bt_alterarClick());
    // The stored marks X, null, X come up as buttons 1, 4 and 5, all three checked together, so a
    // null mark has a button of its own. If the buttons were not loaded from the row, the save
    // below, which changes only the name, would overwrite the marks.
    EXPECT_TRUE(f->ui->RadioButton1->isChecked());
    EXPECT_TRUE(f->ui->RadioButton4->isChecked());
    EXPECT_TRUE(f->ui->RadioButton5->isChecked());
    f->ui->DBEdit2->setText("ESPECIE");
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f->bt_gravaClick());
    EXPECT_EQ(count("TABDESH", "DESCRI = 'ESPECIE' and PLCON = 'X' and PLCONC is null and PLCONH = 'X'"), 1);
}

TEST_F(FpgtoTest, RightsAndTheNfeCode)
{
    ctx.libera[28] = u'N';  // 29: Incluir
    auto f = open();
    prompts->expectInformation("Usuário Não Autorizado..., Acesso Negado...");
    EXPECT_FALSE(f->bt_incluiClick());
    EXPECT_FALSE(f->ui->DBEdit3->isVisibleTo(f.get()));

    // The switch is turned on through the fixture and also in ctx, the copy handed to the window:
    // 84 times F and then V puts the V at position 85.
    controle1On({85});
    ctx.controle1 = QString(84, u'F') + u'V';
    // A second window is needed because the first was opened with the switch off.
    auto g = open();
    EXPECT_TRUE(g->ui->DBEdit3->isVisibleTo(g.get()));
    g->ui->SpeedButton1->click();
    EXPECT_TRUE(g->ui->Memo2->isVisibleTo(g.get()));
    // The same button that opens the memo changes its caption to "X" once the memo is showing.
    EXPECT_EQ(g->ui->SpeedButton1->text(), "X");
}

// The sales form finds a form by its name: a second form of one name, new
// or renamed, is refused and stays as typed; the form itself keeps its name.
TEST_F(FpgtoTest, TwoFormsNeverShareAName)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "BOLETO"}});
    insert("TABDESH", {{"CODIGO", 2}, {"DESCRI", "DINHEIRO"}});
    auto f = open();
    ASSERT_TRUE(f->bt_incluiClick());
    f->ui->DBEdit2->setText("BOLETO");
    // No question is queued before this message: a name already stored is refused before "Confirma
    // a gravação?" is asked.
    prompts->expectInformation(finance::payforms::kFormaRepetida);
    EXPECT_FALSE(f->bt_gravaClick());
    EXPECT_TRUE(f->query().isEditing());
    // The refused save left the form in editing, so leaving it takes the cancel question; without
    // that the next "Alterar" would not start from a browsed row.
    prompts->expectConfirm(registers::kConfirmCancel, true);
    ASSERT_TRUE(f->bt_cancelaClick());

    ASSERT_TRUE(f->query().locate(QStringLiteral("CODIGO"), 2));
    ASSERT_TRUE(f->bt_alterarClick());
    f->ui->DBEdit2->setText("BOLETO");
    prompts->expectInformation(finance::payforms::kFormaRepetida);
    EXPECT_FALSE(f->bt_gravaClick());
    // Typing the stored name back must pass. The check has to leave out the row being edited,
    // otherwise form 2 would collide with its own DINHEIRO.
    f->ui->DBEdit2->setText("DINHEIRO");
    prompts->expectConfirm("Confirma a gravação?", true);
    EXPECT_TRUE(f->bt_gravaClick());
    EXPECT_EQ(count("TABDESH", "DESCRI = 'BOLETO'"), 1);
    EXPECT_EQ(count("TABDESH"), 2);
}

// A payment form that receivables (an order's instalments), advances or
// payables still name is kept; one that nothing names is deleted.
TEST_F(FpgtoTest, AFormInUseIsNotDeleted)
{
    for (int c = 1; c <= 4; ++c)
        insert("TABDESH", {{"CODIGO", c}, {"DESCRI", QStringLiteral("FORMA %1").arg(c)}});
    // One user of a form per table: receivable for form 1, advance for 2, payable for 3, none for
    // 4. The first two hold the code as text in FPGTO, the payable as a number in COD_FPGTO, so
    // the check has to cope with both.
    insert("CONTASR", {{"CODIGO", 1}, {"C_VENDA", 12}, {"VALOR_PA", 100}, {"HIST_PGTO", "0"}, {"FPGTO", "1"}});
    insert("CONTASA", {{"CODIGO", 1}, {"C_CLIENTE", 1}, {"VALOR_PA", 100}, {"FPGTO", "2"}});
    insert("CONTASP", {{"CODIGO", 1}, {"DEBIT", 100}, {"COD_FPGTO", 3}});
    auto f = open();
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(f->query().locate(QStringLiteral("CODIGO"), c));
        // The refusal comes alone, without "Confirma a exclusão?": a form already in use is turned
        // down before anything is asked.
        prompts->expectInformation(finance::payforms::kFormaComMovimento);
        EXPECT_FALSE(f->bt_excluirClick());
        EXPECT_EQ(count("TABDESH", "CODIGO = :c", {{"c", c}}), 1);
    }
    // The control case: without it a register that refused to delete anything would pass the loop
    // above.
    ASSERT_TRUE(f->query().locate(QStringLiteral("CODIGO"), 4));
    prompts->expectConfirm("Confirma a exclusão?", true);
    EXPECT_TRUE(f->bt_excluirClick());
    EXPECT_EQ(count("TABDESH"), 3);
}

// An order saved on another seat with the form while "Confirma a exclusão?"
// is open keeps it: the delete asks again inside its own transaction.
class FpgtoTwoSeats : public FpgtoTest {};

TEST_F(FpgtoTwoSeats, AnInstalmentSavedWhileTheDeleteIsAskedKeepsTheForm)
{
    insert("TABDESH", {{"CODIGO", 7}, {"DESCRI", "BOLETO"}});
    auto f = open();
    auto other = openAnother();
    // This script stands in for prompts here: it runs meanwhile while the question is open and
    // then gives the answer.
    registerstest::SeatAtTheQuestion seat;
    seat.meanwhile = [&] {
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, VALOR_PA, HIST_PGTO, FPGTO) "
                                            "values (1, 12, 100, '0', '7')"));
        // Committed before the question is answered, because the deleting transaction could not
        // see an uncommitted instalment.
        tr.commit();
    };
    // The reason follows kDeleteError on a second line, which tells this refusal, raised during
    // the delete, from the one given before the question, where the reason stands alone.
    seat.expectConfirm("Confirma a exclusão?", true)
        .expectInformation(registers::kDeleteError + u'\n' + finance::payforms::kFormaComMovimento);
    EXPECT_FALSE(f->bt_excluirClick());
    // Nothing may be left in the script: a delete refused before the question would also return
    // false, but would leave the question unasked.
    EXPECT_TRUE(seat.pending().isEmpty());
    EXPECT_EQ(count("TABDESH"), 1);
    // The log count shows that a refused delete leaves no trace of having happened.
    EXPECT_EQ(count("ARQLOG"), 0);
}

// A form of the same name saved on another seat while "Confirma a
// gravação?" is open: the save asks again inside its transaction.
TEST_F(FpgtoTwoSeats, ANameTakenWhileTheSaveIsAskedIsRefused)
{
    auto f = open();
    auto other = openAnother();
    ASSERT_TRUE(f->bt_incluiClick());
    f->ui->DBEdit2->setText("PIX");
    registerstest::SeatAtTheQuestion seat;
    seat.meanwhile = [&] {
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("insert into TABDESH (CODIGO, DESCRI) values (50, 'PIX')"));
        tr.commit();
    };
    // The name was free when "Gravar" was pressed, so the question is asked; the refusal comes
    // from the second look, and its reason follows the general save failure.
    seat.expectConfirm("Confirma a gravação?", true)
        .expectInformation(kit::ui::kSaveFailed + u'\n' + finance::payforms::kFormaRepetida);
    EXPECT_FALSE(f->bt_gravaClick());
    EXPECT_TRUE(seat.pending().isEmpty());
    // The one PIX is the row with code 50 from the other seat; a second would mean that the save
    // went through.
    EXPECT_EQ(count("TABDESH", "DESCRI = 'PIX'"), 1);
}

}  // namespace financetest
