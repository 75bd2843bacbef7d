/*
 * Drives TF_Pginstal, the window that pays installers, then checks both the form and the tables
 * behind it. Choosing an installer narrows the COMICOLO movements to his and proposes his balance
 * as the amount. A confirmed payment lowers the balance in CONTAS and adds a row to CAIXA and one
 * to COMICOLO; an extra entry adds its COMICOLO row and leaves CAIXA empty. Expected prompts are
 * scripted before the click that raises them. Amounts and codes in the tests follow from the
 * fixture's rows, so change them together.
 */
#include "operations/installation/U_Pginstal.h"

#include "operations/MeasureFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/RealEdit.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace operations::installation;
using kit::text::Money;

namespace {

class PginstalFormTest : public measuretest::MeasureTest {
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ANTONIO"}});
        insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "BENTO"}});
        // Marked "X", he is left out of the form's list, so index 0 is ANTONIO and index 1 is
        // BENTO.
        insertRow("TERCERIZADO", {{"CODIGO", 3}, {"NOME", "INATIVO"}, {"ATIVO", "X"}});
        insertRow("CONTAS", {{"CONTA", "001"}, {"BANCO", "237"}, {"DESCRI", "CAIXA"}, {"SALDO", 500.0}});
        insertRow("TABDES", {{"CODIGO", 1}, {"DESCRI", "MAO DE OBRA"}, {"PLCON", "3010"}});
        // BENTO starts with a credit of 120 and ANTONIO with no movement, which gives the proposed
        // balances 120 and 0.
        insertRow("COMICOLO",
                  {{"CODIGO", 1}, {"CODCOL", 2}, {"CREDI", 120.0}, {"DATA", QDateTime(QDate(2026, 12, 1), QTime())}});
        // The next code generated is 11, clear of the codes 1 and 2 inserted by hand.
        exec("set generator GEN_COMICOLO_ID to 10");
    }
};

TEST_F(PginstalFormTest, ProposesTheBalanceAndPays)
{
    TF_Pginstal f;
    EXPECT_EQ(f.DBLookupComboBox1->count(), 2);  // active installers only
    EXPECT_EQ(f.MaskEdit1->date(), QDate::currentDate());
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    f.DBLookupComboBox1->setCurrentIndex(0);  // ANTONIO: no movement
    // Setting the index from code is not a user's pick in Qt (no activated signal), so the handler
    // is called directly.
    f.installerChosen();
    EXPECT_EQ(f.RealEdit1->money(), Money(0));
    f.DBLookupComboBox1->setCurrentIndex(1);  // BENTO
    f.installerChosen();
    EXPECT_EQ(f.RealEdit1->money(), Money(120));
    EXPECT_EQ(f.movements().recordCount(), 1);
    f.DBLookupComboBox2->setCurrentIndex(0);
    f.DBLookupComboBox3->setCurrentIndex(0);
    f.Edit1->setText("PAGAMENTO SEMANAL");
    f.Edit2->setText("12");
    f.ConfirmaClick();
    // The proposed 120 is paid out of the account's 500, leaving 380.
    EXPECT_EQ(scalar("select SALDO from CONTAS").toDouble(), 380.0);
    EXPECT_EQ(scalar("select PLCON from CAIXA").toString(), "3010");
    // The credit of 120 and its payment are both listed now, and they cancel out to a balance of
    // 0.
    EXPECT_EQ(f.movements().recordCount(), 2);
    EXPECT_EQ(f.RealEdit1->money(), Money(0));
    EXPECT_TRUE(f.Edit1->text().isEmpty());
    EXPECT_EQ(f.DBLookupComboBox2->currentIndex(), -1);
}

TEST_F(PginstalFormTest, LeavingTheListsActsOnWhatTheyStandOn)
{
    // A credit for ANTONIO too, so that two movements narrowing to one shows the filter at work.
    insertRow("COMICOLO",
              {{"CODIGO", 2}, {"CODCOL", 1}, {"CREDI", 80.0}, {"DATA", QDateTime(QDate(2026, 12, 2), QTime())}});
    TF_Pginstal f;
    f.show();
    f.activateWindow();
    // Focus events reach only an active window; without this the setFocus calls below would not
    // make the form act on leaving a list.
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();
    EXPECT_EQ(f.movements().recordCount(), 2);  // every installer's until one is chosen
    // The form opens on the first installer: tabbing past him proposes his
    // balance and shows his movements.
    ASSERT_EQ(f.DBLookupComboBox1->currentText(), "ANTONIO");
    f.DBLookupComboBox1->setFocus(Qt::TabFocusReason);
    f.Edit1->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.RealEdit1->money(), Money(80));
    EXPECT_EQ(f.movements().recordCount(), 1);
    // Leaving "Despesa:" without a pick enables "&Confirma", which tells
    // what is missing.
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    f.DBLookupComboBox3->setFocus(Qt::TabFocusReason);
    f.Edit1->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    f.Edit1->setText("SEMANA");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Ficaram campos obrigatório sem preenchimento..."));
    f.ConfirmaClick();
    EXPECT_EQ(countRows("CAIXA"), 0);
}

TEST_F(PginstalFormTest, ExtraEntryKeepsItsBox)
{
    TF_Pginstal f;
    f.CheckBox2->setChecked(true);
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_FALSE(f.DBLookupComboBox2->isEnabled());
    f.CheckBox1->setChecked(true);
    EXPECT_FALSE(f.CheckBox2->isChecked());
    f.RealEdit1->setMoney(Money(30));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Histórico não pode ser em branco"));
    f.ConfirmaClick();
    f.Edit1->setText("BONUS");
    f.ConfirmaClick();
    EXPECT_EQ(scalar("select CREDI from COMICOLO where CODIGO = 11").toDouble(), 30.0);
    // No installer was picked here: the entry goes to ANTONIO, on whom the form opens.
    EXPECT_EQ(scalar("select CODCOL from COMICOLO where CODIGO = 11").toInt(), 1);
    EXPECT_TRUE(f.CheckBox1->isChecked());
    EXPECT_EQ(countRows("CAIXA"), 0);
}

// Another seat holds the account: the payment tells the window's text and
// then why; no part of it is written.
using PginstalFormTwoSeats = PginstalFormTest;

TEST_F(PginstalFormTwoSeats, AHeldAccountIsToldWithTheWindowsTextAndNothingIsPaid)
{
    // The lock is released further down by this same thread, so the wait must end by itself or
    // ConfirmaClick would never return.
    db().setLockTimeout(1);
    TF_Pginstal f;
    f.DBLookupComboBox1->setCurrentIndex(1);  // BENTO
    f.installerChosen();
    f.DBLookupComboBox2->setCurrentIndex(0);
    f.DBLookupComboBox3->setCurrentIndex(0);
    f.Edit1->setText("PAGAMENTO SEMANAL");
    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    // Changes no value, yet holds the account's row until this transaction ends.
    kit::db::execute(seat, QStringLiteral("update CONTAS set DESCRI = DESCRI"));
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kErroGravacaoPagamento + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
    f.ConfirmaClick();
    seat.rollback();
    EXPECT_EQ(scalar("select SALDO from CONTAS").toDouble(), 500.0);
    // Just the fixture's credit: the payment's own movement was not kept.
    EXPECT_EQ(countRows("COMICOLO"), 1);
    EXPECT_EQ(countRows("CAIXA"), 0);
    // the form is not reset: what was typed stays for another try
    EXPECT_EQ(f.RealEdit1->money(), Money(120));
    EXPECT_EQ(f.Edit1->text(), "PAGAMENTO SEMANAL");
}

}  // namespace
