/*
 * Tests the windows that post by hand to the cash book: a debit, a credit and a transfer between
 * accounts. The tests fill a window, confirm it, and compare the CAIXA rows with what goes along
 * with them, namely LANDEB or LANCRE, a paid payable for a debit, account balances and the log.
 * The debit and credit windows share one way of being filled and confirmed through posting(); the
 * transfer window has its own steps, where leaving an account box looks the account up, one button
 * proposes the history and another saves. Refusals are checked together with the absence of rows,
 * since a posting has to be written whole or not at all.
 */
#include "../PayablesFixture.h"

#include "finance/postings/ManualPostings.h"
#include "finance/postings/U_Lancre.h"
#include "finance/postings/U_Landeb.h"
#include "finance/postings/U_Transfere.h"
#include "kit/db/Error.h"
#include "kit/ui/CommitOrTell.h"
#include "ui_U_Lancre.h"
#include "ui_U_Landeb.h"
#include "ui_U_Transfere.h"

namespace financetest::postingstest {

// Names other finance tests of this batch may bring in too.
using namespace finance::postings;
using finance::postings::kInformarConta;

// Adds to the payables fixture the accounts and chart entries that the postings need. BB starts at
// 500 so that balance changes show against a known figure, and OLD is marked inactive to check
// where such an account is still accepted.
class PostingsTest : public PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        insert("CONTAS", {{"CONTA", "BB"}, {"BANCO", "237"}, {"DESCRI", "BRADESCO"}, {"SALDO", 500}});
        insert("CONTAS", {{"CONTA", "OLD"}, {"BANCO", "104"}, {"DESCRI", "ANTIGA"}, {"ATIVA", "X"}});
        expense(1, "5010", "ALUGUEL");
        insert("TABREC", {{"CODIGO", 1}, {"PLCON", "1020"}, {"DESCRI", "SUCATA"}});
    }
    // A template because the debit and credit windows are separate classes whose boxes carry the
    // same names. An empty account or chart leaves that choice missing, which the refusal tests
    // rely on.
    template <class F>
    void fill(F& f, const QString& conta, const QString& plcon)
    {
        f.posting().chooseAccount(conta);
        f.posting().chooseChart(plcon);
        f.ui->MaskEdit1->setDate(QDate(2024, 3, 5));
        f.ui->RealEdit1->setText("50,00");
        f.ui->Edit1->setText("DOC1");
        f.ui->Edit2->setText("CONTA DE LUZ");
    }
};

TEST_F(PostingsTest, DebitIsPostedAndFiledAsAPaidPayable)
{
    TF_Landeb f(nullptr, ctx);
    f.show();
    EXPECT_EQ(f.ui->DBLookupComboBox1->findData("OLD"), -1);  // inactive accounts are not offered
    // The button is off on an empty window, and the click below works only because fill() has
    // woken it.
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    fill(f, "CX", "5010");
    prompts->expectConfirm(kConfirmaDebito, true);
    f.ui->BitBtn1->click();
    EXPECT_EQ(count("CAIXA",
                    "CONTA = 'CX' and DEBIT = 50 and PLCON = '5010' and HIST = 'CONTA DE LUZ' and "
                    "NUMD = 'DOC1'"),
              1);
    // The same posting names no supplier in two ways: CODFOR is 0 in LANDEB and '99999' in the
    // payable, where a fixed supplier name goes with it.
    EXPECT_EQ(count("LANDEB", "DEBIT = 50 and CODFOR = 0 and N_CHEQUE = 'DOC1'"), 1);
    // The payable is born settled: PC is '1', DEBIT and CREDI are both 50, and the entry, payment
    // and PRED dates are the day typed. HIST takes the description of the chart entry, while the
    // typed history goes to HIST1.
    EXPECT_EQ(count("CONTASP",
                    "PC = '1' and DEBIT = 50 and CREDI = 50 and CODFOR = '99999' and "
                    "NOMFOR = 'Fornecedor Não Informado' and TITUL = 'Fornecedor Não Informado' and "
                    "HIST = 'ALUGUEL' and HIST1 = 'CONTA DE LUZ' and CONTA = ' ' and RECUR = 'GERAL' and "
                    "DTLAN = '2024-03-05' and DTPAG = '2024-03-05' and PRED = '2024-03-05'"),
              1);
    EXPECT_EQ(saldo().toDouble(), -50);
    // The fields are ready for the next one.
    EXPECT_EQ(f.ui->DBLookupComboBox1->currentIndex(), -1);
    EXPECT_TRUE(f.ui->Edit1->text().isEmpty());
    // Today, not the 5 March typed before, so a date does not carry over to the next posting.
    EXPECT_EQ(f.ui->MaskEdit1->date(), QDate::currentDate());
}

TEST_F(PostingsTest, CreditRefusalsAndTheCashDay)
{
    TF_Lancre f(nullptr, ctx);
    f.show();
    // a choice missing is told and "&Confirma" stays awake for another try
    fill(f, "", "1020");
    prompts->expectInformation(kInformarConta);
    f.posting().confirm();
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
    fill(f, "BB", "");
    prompts->expectInformation(kInformarPlano);
    f.posting().confirm();
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
    // Switch 44 makes a posting need an open cash day, and none was opened for 5 March. Unlike a
    // missing choice, this refusal puts the button to sleep.
    controle1On({44});
    fill(f, "BB", "1020");
    prompts->expectInformation("Não possui Caixa Aberto para esta Data");
    f.posting().confirm();
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    controle1On({});
    prompts->expectConfirm(kConfirmaCredito, false);
    // Called directly because the button is off by now and a click on it would do nothing.
    f.posting().confirm();
    EXPECT_EQ(count("CAIXA"), 0);
    // The window is not filled again: answering no must have kept what was typed, or this second
    // try would be refused.
    prompts->expectConfirm(kConfirmaCredito, true);
    f.posting().confirm();
    EXPECT_EQ(count("LANCRE", "CREDI = 50 and PLCON = '1020' and CODFOR = 0"), 1);
    // Only a debit is filed as a payable; a credit stays in CAIXA and LANCRE.
    EXPECT_EQ(count("CONTASP"), 0);
    // The opening 500 plus the 50 posted.
    EXPECT_EQ(saldo("BB").toDouble(), 550);
}

TEST_F(PostingsTest, TransferMovesBetweenAccountsAndNothingOnFailure)
{
    TF_Transfere f(nullptr, ctx);
    f.show();
    f.ui->Edit1->setText("CX");
    // The argument tells which box was left: true for the source account, false for the target.
    f.accountExit(true);
    f.ui->Edit2->setText("OLD");
    f.accountExit(false);
    // An inactive account, which the debit window does not offer, is still found when typed here.
    EXPECT_EQ(f.ui->Label8->text(), "ANTIGA");
    f.BitBtn1Click();
    EXPECT_EQ(f.ui->Edit3->text(), "TRANSF. DA C/ CX P/ C/: OLD");
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 5));
    f.ui->RealEdit1->setText("100,00");
    f.BitBtn3Click();
    // One row per account, both under chart 0000, and no LANCRE or LANDEB row: a transfer is
    // neither income nor expense.
    EXPECT_EQ(count("CAIXA", "PLCON = '0000'"), 2);
    EXPECT_EQ(count("LANCRE") + count("LANDEB"), 0);
    // The total stays at the 500 BB began with: CX goes down to -100, OLD up to 100.
    EXPECT_EQ(money("select sum(SALDO) from CONTAS"), Money(500));
    EXPECT_EQ(saldo("OLD").toDouble(), 100);
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'TRANSFERÊNCIA ENTRE AS CONTAS = CX Para Conta = OLD'"), 1);

    f.ui->Edit2->setText("ZZ");
    // Leaving the box only tells that the account is unknown and the window goes on, so the save
    // has to check the target again and refuses with a text of its own.
    prompts->expectInformation(kContaNaoExiste);
    f.accountExit(false);
    f.BitBtn1Click();
    f.ui->MaskEdit1->setDate(QDate(2024, 3, 5));
    prompts->expectInformation(kDestinoInexistente);
    f.BitBtn3Click();

    // A refusal after the source leg leaves nothing of the transfer.
    exec("create exception E_CREDITO 'falha'");
    // The trigger turns down only rows that carry CREDI. The debit leg of the source therefore
    // goes in first and the failure falls on the second leg, which is the case where a half
    // transfer could remain.
    exec(
        "create trigger T_CREDITO for CAIXA before insert as begin if (new.CREDI is not null) then exception "
        "E_CREDITO; end");
    f.ui->Edit2->setText("BB");
    f.ui->RealEdit1->setText("30,00");
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    f.BitBtn3Click();
    // Rows, balance and log are those of the first transfer: CX stands at -100, not at -130.
    EXPECT_EQ(count("CAIXA"), 2);
    EXPECT_EQ(saldo("CX").toDouble(), -100);
    EXPECT_EQ(count("ARQLOG"), 1);
}

// The history "&Incluir" proposes names the accounts of the transfer: an
// account changed (typed or picked in the list) before "&Gravar" is named
// in it too, unless the user typed a history of their own.
TEST_F(PostingsTest, TheProposedHistoryFollowsTheAccountsOfTheTransfer)
{
    struct Case {
        const char* name;
        const char* fromAtIncluir;
        const char* toAtIncluir;
        const char* typedHistory;  // nothing: the proposal kept
        const char* written;
    };
    // The accounts finally saved are CX and BB in all the cases; what differs is what stood in the
    // boxes when the history was proposed. In the second case both were empty, so the proposal has
    // to be completed afterwards.
    const Case cases[] = {
        {"target changed", "CX", "OLD", nullptr, "TRANSF. DA C/ CX P/ C/: BB"},
        {"both typed after Incluir", "", "", nullptr, "TRANSF. DA C/ CX P/ C/: BB"},
        {"history typed", "CX", "OLD", "ACERTO DE CAIXA", "ACERTO DE CAIXA"},
    };
    int day = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TF_Transfere f(nullptr, ctx);
        f.show();
        f.ui->Edit1->setText(c.fromAtIncluir);
        f.accountExit(true);
        f.ui->Edit2->setText(c.toAtIncluir);
        f.accountExit(false);
        f.BitBtn1Click();
        if (c.typedHistory)
            f.ui->Edit3->setText(c.typedHistory);
        f.ui->Edit1->setText("CX");
        f.accountExit(true);
        // "Para Conta:" picked in the list
        f.showGrid(false);
        ASSERT_TRUE(f.accounts().locate("CONTA", "BB"));
        // Picking from the list has to refresh the proposal just as leaving the box does; no
        // accountExit(false) follows here.
        f.DBGrid1DblClick();
        EXPECT_EQ(f.ui->Edit2->text(), "BB");
        // Gives the cases the days 11, 12 and 13. CAIXA keeps the rows of earlier cases, and the
        // date is what tells them apart in the count.
        f.ui->MaskEdit1->setDate(QDate(2024, 3, 10 + ++day));
        f.ui->RealEdit1->setText("10,00");
        f.BitBtn3Click();
        // The history is looked for in HIST and HIST1 alike, and on both legs, hence 2.
        EXPECT_EQ(
            count("CAIXA", QStringLiteral("PLCON = '0000' and DTLAN = '2024-03-%1' and HIST = '%2' and HIST1 = '%2'")
                               .arg(10 + day)
                               .arg(c.written)),
            2);
    }
}

}  // namespace financetest::postingstest
