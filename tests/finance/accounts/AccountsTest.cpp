/*
 * Exercises the account register window, the balance listing and its printed layout against a real
 * database. The register tests drive the window's button handlers, answer its questions through
 * scripted prompts and then read CONTAS back by SQL, so what is checked is the stored row and not
 * only the screen. An account's code is the thing guarded: postings in other tables name it, so
 * deleting or recoding is refused once one does, both before the question and again inside the
 * save. The listing tests rely on the two accounts of the set-up differing in balance and in the
 * CONTABIL mark.
 */
#include "../FinanceFixture.h"

#include "finance/accounts/AccountUse.h"
#include "finance/accounts/U_Conta.h"
#include "finance/accounts/U_Disponibilidade.h"
#include "finance/accounts/U_Relconta.h"
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/ScriptedPrompts.h"
#include "ui_U_Conta.h"
#include "ui_U_Disponibilidade.h"

#include <QPushButton>

namespace financetest {

using namespace finance::accounts;

class AccountsTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(200, u'S');
        ctx.companyName = QStringLiteral("MARMORARIA TESTE");
        // BB differs from the fixture's CX on purpose: it has a balance of 150.50 and the CONTABIL
        // mark, while CX has a null balance and no mark.
        insert("CONTAS", {{"CONTA", "BB"}, {"BANCO", "001"}, {"DESCRI", "BANCO"}, {"SALDO", 150.5}, {"CONTABIL", "X"}});
    }
    registers::Context ctx;
};

TEST_F(AccountsTest, AnAccountWithMovementIsNotDeleted)
{
    // The credit is zero: it is the row naming CX that blocks the deletion, not an amount of
    // money.
    insert("CAIXA", {{"CODIGO", 1}, {"CONTA", "CX"}, {"CREDI", 0}});
    TF_Conta f(nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.query().locate("CONTA", "CX"));
    prompts->expectInformation(kContaComMovimento);
    EXPECT_FALSE(f.bt_excluirClick());
    EXPECT_EQ(count("CONTAS"), 2);
    // BB has no posting, so the same button now asks the question and removes it, leaving CX
    // alone.
    ASSERT_TRUE(f.query().locate("CONTA", "BB"));
    prompts->expectConfirm("Confirma a exclusão?", true);
    EXPECT_TRUE(f.bt_excluirClick());
    EXPECT_EQ(count("CONTAS"), 1);
}

TEST_F(AccountsTest, NewAccountHasNoBalanceAndTheMarksToggle)
{
    TF_Conta f(nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.bt_incluiClick());
    f.ui->DBEdit1->setText("ITAU");
    f.ui->DBEdit3->setText("ITAU CC");
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f.bt_gravaClick());
    // The balance of a new account is stored as null, not as 0.
    EXPECT_TRUE(scalar("select SALDO from CONTAS where CONTA = 'ITAU'").isNull());
    ASSERT_TRUE(f.query().locate("CONTA", "ITAU"));
    // The marks are "X" or null: the first toggle writes "X", the second goes back to null and not
    // to an empty string.
    EXPECT_TRUE(f.toggleActive());
    EXPECT_EQ(scalar("select ATIVA from CONTAS where CONTA = 'ITAU'").toString(), "X");
    EXPECT_TRUE(f.toggleActive());
    EXPECT_TRUE(scalar("select ATIVA from CONTAS where CONTA = 'ITAU'").isNull());
    EXPECT_TRUE(f.toggleAccounting());
    EXPECT_EQ(scalar("select CONTABIL from CONTAS where CONTA = 'ITAU'").toString(), "X");
}

TEST_F(AccountsTest, BalanceListingLeavesAccountingAccountsOutUnlessAll)
{
    TF_Disponibilidade f(nullptr, ctx);
    // BB carries the CONTABIL mark, so the listing opens with CX alone; checking RadioButton1
    // brings both in without reopening the window.
    EXPECT_EQ(f.Qy_Contas().recordCount(), 1);
    f.ui->RadioButton1->setChecked(true);
    EXPECT_EQ(f.Qy_Contas().recordCount(), 2);
    TF_Relconta layout(f.Qy_Contas(), ctx.companyName);
    const QStringList texts = layout.generate().allTexts();
    EXPECT_TRUE(texts.contains("SALDO DAS CONTAS"));
    EXPECT_EQ(texts.count("150,50"), 2);  // the line and the total, a null balance counting 0
}

TEST_F(AccountsTest, BalancePrintShadesEveryOtherLineAndKeepsAPrePrintedHeaderBlank)
{
    // A third account gives the bands a full turn: white, shaded, white.
    insert("CONTAS", {{"CONTA", "DD"}, {"BANCO", "237"}, {"DESCRI", "BRADESCO"}, {"SALDO", 10}});
    ctx.nvias = 120;  // as the session read PARAM
    double firstLineTop[2] = {0, 0};
    for (const bool prePrinted : {false, true}) {
        SCOPED_TRACE(prePrinted ? "pre-printed paper" : "plain paper");
        // Thirteen "F" and then a "V" switch on position 14 alone, which marks the paper as
        // pre-printed; the empty string of the other pass leaves it off.
        ctx.controle = prePrinted ? QString(13, u'F') + u'V' : QString();
        TF_Disponibilidade f(nullptr, ctx);
        f.ui->RadioButton1->setChecked(true);
        testsupport::ScriptedModalsGuard forms;
        forms->expect("PreviewDialog", [&](QDialog& d) {
            const auto& page = static_cast<kit::report::PreviewDialog&>(d).document().pages.at(0);
            // The band fills of the three account lines, top to bottom.
            QList<const kit::report::Item*> fills;
            // Rectangles without a valid fill are skipped, so that only the bands behind the lines
            // are counted.
            for (const kit::report::Item* it : page.itemsOfKind(kit::report::ItemKind::Rect))
                if (it->fill.isValid())
                    fills.append(it);
            ASSERT_EQ(fills.size(), 3);
            EXPECT_EQ(fills[0]->fill, QColor(Qt::white));
            EXPECT_EQ(fills[1]->fill, QColor(223, 223, 187));
            EXPECT_EQ(fills[2]->fill, QColor(Qt::white));
            // Each comparison covers both passes: the text must be found on plain paper and be
            // absent on pre-printed paper.
            EXPECT_EQ(page.findText("SALDO DAS CONTAS") == nullptr, prePrinted);
            EXPECT_EQ(page.findText("MARMORARIA TESTE") == nullptr, prePrinted);
            EXPECT_EQ(page.findText("JUROS(%)") == nullptr, prePrinted);
            // The top of the first band shows where the header ended: 120 pixels of blank header
            // against 70 of the plain one puts it 50 lower.
            firstLineTop[prePrinted ? 1 : 0] = fills[0]->rect.top();
            d.accept();
        });
        f.ui->Button1->click();
    }
    // The plain header is 70 pixels tall, the blank one NVIAS.
    EXPECT_NEAR(firstLineTop[1] - firstLineTop[0], 50.0, 0.5);
}

// An account whose code any of its money rows names keeps that code: the
// alteration is told why before the question and stays as typed; the
// other columns still save, and an account nothing names may be recoded.
TEST_F(AccountsTest, AnAccountNamedByItsPostingsKeepsItsCode)
{
    for (const char* table : {"CAIXA", "LANCRE", "LANDEB", "PRED", "CONTASP", "CONTASR", "CONTASA"}) {
        SCOPED_TRACE(table);
        // Emptied before and after each pass, so that the table under test is the only one naming
        // CX and a refusal can only come from it.
        exec(QStringLiteral("delete from %1").arg(table));
        insert(table, {{"CODIGO", 1}, {"CONTA", "CX"}});
        TF_Conta f(nullptr, ctx);
        f.show();
        ASSERT_TRUE(f.query().locate("CONTA", "CX"));
        ASSERT_TRUE(f.bt_alterarClick());
        f.ui->DBEdit1->setText("CX2");
        f.ui->DBEdit3->setText("CAIXA LOJA");
        prompts->expectInformation(finance::accounts::kContaCodigoComMovimento);
        EXPECT_FALSE(f.bt_gravaClick());
        // The refusal leaves the record in edit, so putting the old code back is enough to save
        // the new description.
        EXPECT_TRUE(f.query().isEditing());
        EXPECT_EQ(f.ui->DBEdit3->text(), "CAIXA LOJA");
        f.ui->DBEdit1->setText("CX");
        prompts->expectConfirm("Confirma a gravação?", true);
        EXPECT_TRUE(f.bt_gravaClick());
        EXPECT_EQ(count("CONTAS", "CONTA = 'CX' and DESCRI = 'CAIXA LOJA'"), 1);
        exec(QStringLiteral("delete from %1").arg(table));
    }
    TF_Conta f(nullptr, ctx);
    f.show();
    // No posting names BB, so here the changed code goes through the question and is stored.
    ASSERT_TRUE(f.query().locate("CONTA", "BB"));
    ASSERT_TRUE(f.bt_alterarClick());
    f.ui->DBEdit1->setText("BB2");
    prompts->expectConfirm("Confirma a gravação?", true);
    EXPECT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(count("CONTAS", "CONTA = 'BB2'"), 1);
}

using AccountsTwoSeats = AccountsTest;

// A posting another seat writes under the old code while the question is
// open keeps the account's code: the save is refused inside its own
// transaction and nothing is recoded.
TEST_F(AccountsTwoSeats, APostingWrittenDuringTheQuestionKeepsTheCode)
{
    // The second seat is a connection of its own, so its insert is committed apart from whatever
    // the window's connection is doing.
    auto other = openAnother();
    // Runs the other seat's work at the moment the question is shown, then gives the scripted
    // answer. The posting thus lands after the check made before the question and before the save,
    // the gap this test is about.
    struct Meanwhile : kit::ui::ScriptedPrompts {
        std::function<void()> atQuestion;
        bool confirm(const QString& text, const QString& caption) override
        {
            atQuestion();
            return ScriptedPrompts::confirm(text, caption);
        }
    } meanwhile;
    // Puts the former prompts back on leaving the scope. It is declared after meanwhile and so
    // destroyed before it, which keeps the installed pointer from outliving its object.
    struct Installed {
        kit::ui::Prompts* previous;
        ~Installed() { kit::ui::installPrompts(previous); }
    } installed{kit::ui::installPrompts(&meanwhile)};
    meanwhile.atQuestion = [&] {
        kit::db::Transaction tr(*other);
        // BB has no posting until this insert, so the first check finds nothing and the question
        // does get asked.
        kit::db::execute(tr, "insert into CAIXA (CODIGO, CONTA, CREDI) values (1, 'BB', 10)");
        tr.commit();
    };
    TF_Conta f(nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.query().locate("CONTA", "BB"));
    ASSERT_TRUE(f.bt_alterarClick());
    f.ui->DBEdit1->setText("BB2");
    meanwhile.expectConfirm("Confirma a gravação?", true);
    // The reason follows the general save error, which tells this refusal from the one given
    // before the question, where the reason stands alone.
    meanwhile.expectInformation(QStringLiteral("Houve erro na gravação!\n") +
                                finance::accounts::kContaCodigoComMovimento);
    EXPECT_FALSE(f.bt_gravaClick());
    EXPECT_EQ(count("CONTAS", "CONTA = 'BB'"), 1);
    EXPECT_EQ(count("CONTAS", "CONTA = 'BB2'"), 0);
    // Both the question and the message must have been used up, which proves the save was tried
    // and not stopped earlier.
    EXPECT_TRUE(meanwhile.pending().isEmpty());
}

// "Desativar/Ativar" waits with the list while an account is typed.
TEST_F(AccountsTest, WhileAnAccountIsTypedItsActiveMarkWaits)
{
    TF_Conta f(nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.bt_alterarClick());
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    EXPECT_FALSE(f.ui->DBGrid1->isEnabled());
    // Giving up the edit is itself confirmed; once it is, the button is available again.
    prompts->expectConfirm("Cancelar a edição?", true);
    ASSERT_TRUE(f.bt_cancelaClick());
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
}

}  // namespace financetest
