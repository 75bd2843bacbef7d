/*
 * Runs the two payables settlement windows against a database with a scripted prompt queue. Each
 * test writes titles and cheques by SQL, opens a window that reads them, acts by calling its
 * handlers or clicking its widgets, then reads the tables back. Rows must exist before the window
 * lists them, or the list has to be read again. Each prompt has to be queued, in the order it will
 * appear, before the call that raises it. Later tests repeat the same body for both window classes
 * and for a second connection standing in for another seat.
 */
#include "SettlementFixture.h"

#include "finance/cheques/ChequePicks.h"
#include "finance/payables/PaymentReceipt.h"
#include "finance/payables/U_Bpagar.h"
#include "finance/payables/U_Bpagar01.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/CommitOrTell.h"
#include "shell/CallerCodes.h"
#include "ui_U_Bpagar01.h"

#include <functional>

namespace financetest::paysettlement {

// Names other finance tests of this batch may bring in too.
using namespace finance::payables;
using finance::payables::kConfirmaEstorno;
using finance::payables::kEstornoMaior;
using finance::payables::kEstornoZero;
using finance::payables::kInformarConta;
using finance::payables::Outcome;

// A title paid in part proposes what is left of it however it becomes
// current, so "Confirma" with the proposal never pays its paid part again.
TEST_F(PaySettlementTest, APartlyPaidTitleProposesItsRestOnEveryRoad)
{
    // `reach` gets a window that already stands on the 1000 title and must leave it standing there
    // again, since the payment afterwards is made on the current title.
    struct Road {
        const char* name;
        std::function<void(PayablesSettlementWindow&)> reach;
    };
    const Road roads[] = {
        {"Todos", [](PayablesSettlementWindow& w) { w.ui->RadioButton3->click(); }},
        {"Em Aberto", [](PayablesSettlementWindow& w) { w.ui->RadioButton1->click(); }},
        {"o navegador",
         [](PayablesSettlementWindow& w) {
             // window() has already proposed 600, so the road first goes to the other title to
             // replace that proposal. Only a fresh calculation on the way back through the
             // navigator can show 600 again.
             w.Qy_Contasp().last();
             w.EvDBGrid3D1CellClick();
             w.Qy_Contasp().first();
             w.DBNavigator1Click();
         }},
        {"Finalizar", [](PayablesSettlementWindow& w) { w.BitBtn10Click(); }},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        // Every road starts from its own two titles, so first() and last() can only land on these.
        exec("delete from CONTASP");
        const int t = title("1000", QDate(2024, 3, 5));
        title("300", QDate(2024, 3, 20));
        // The part payment is stored before window() reads the list: 1000 less 400 leaves 600 to
        // propose.
        exec("update CONTASP set CREDI = 400 where CODIGO = :c", {{"c", t}});
        auto w = window(t);
        r.reach(*w);
        // An amount checked on the wrong title would prove nothing, so the test stops here if the
        // road ended elsewhere.
        ASSERT_EQ(w->Qy_Contasp().field("CODIGO").asInt(), t);
        EXPECT_EQ(w->ui->RealEdit1->money(), Money(600));
        // Account, date and button state are set again after every road, so that the payment
        // depends on nothing but the proposed amount.
        w->chooseAccount("CX");
        w->ui->MaskEdit3->setDate(kSettlementPayDate);
        w->ui->BitBtn1->setEnabled(true);
        prompts->expectConfirm(kConfirmaBaixa, true);
        w->BitBtn1Click();
        // 400 already paid plus the proposed 600 closes the title at 1000. A proposal of the full
        // value would have left 1400 here.
        EXPECT_EQ(credi(t), Money(1000));
        EXPECT_EQ(pc(t), "1");
    }
}

// Pays one title with 400 and then 600, tries it a third time, and pays a second title with more
// than its value. The cash checks at the end cover all of these together.
TEST_F(PaySettlementTest, PartialFullAndOverPayments)
{
    const int t = title("1000");
    auto w = window(t);
    EXPECT_EQ(w->ui->RealEdit1->money(), Money(1000));
    pay(*w, "400,00");
    EXPECT_EQ(pc(t), "0");
    EXPECT_EQ(credi(t), Money(400));
    // A part payment already stores its date and account on the title, although PC stays "0" until
    // nothing is left open.
    EXPECT_EQ(col("CONTASP", "DTPAG", t).toDate(), kSettlementPayDate);
    EXPECT_EQ(col("CONTASP", "CONTA", t).toString(), "CX");
    // The inputs are cleared; the title stays in view and proposes the rest.
    EXPECT_TRUE(w->chosenAccount().isEmpty());
    EXPECT_TRUE(w->ui->BitBtn10->isEnabled());
    // stand() also sets the payment date again, which a completed payment clears along with the
    // account.
    stand(*w, t);
    EXPECT_EQ(w->ui->RealEdit1->money(), Money(600));
    w->chooseAccount("CX");
    pay(*w, "600,00");
    EXPECT_EQ(pc(t), "1");
    w->chooseAccount("CX");
    stand(*w, t);
    // Account, date and a positive amount are all in place, so the paid state of the title is the
    // only ground for refusal. No question is queued, because the message comes before it.
    w->ui->RealEdit1->setText("600,00");
    prompts->expectInformation(kParcelaBaixada);
    w->BitBtn1Click();

    // More than the open balance: interest paid with the title.
    const int u = title("1000");
    // The second title was inserted after the window had read its list. The list must be read
    // again here, or the locate in stand() would fail.
    w->BitBtn10Click();
    stand(*w, u);
    w->chooseAccount("CX");
    pay(*w, "1.200,00");
    EXPECT_EQ(pc(u), "1");
    // CREDI takes the whole amount and is not capped at the title's value: 1200 is stored against
    // 1000.
    EXPECT_EQ(credi(u), Money(1200));

    // Three payments went through, 400, 600 and 1200, and the refused attempt added no row.
    EXPECT_EQ(count("CAIXA"), 3);
    EXPECT_EQ(count("LANDEB", "CODFOR = 10 and RECUR = '1/1' and NOMFOR = 'ACME' and PLCON = '5010'"), 3);
    EXPECT_EQ(count("CAIXA", "PARC = '1/1' and HIST = 'ACME' and HIST1 = 'ALUGUEL MARÇO'"), 3);
    // The account balance is 0 - 400 - 600 - 1200 = -2200. The sum over the cash rows must give
    // the same figure, because the balance is kept separately from the rows it summarises.
    EXPECT_EQ(saldo().toDouble(), -2200);
    EXPECT_EQ(cashSum(), Money(-2200));
    // Three payments made through one window leave a single line of this text in the log, not one
    // for each payment.
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'PAGAMENTO DE CONTAS, SISTEMA PADRÃO'"), 1);
}

TEST_F(PaySettlementTest, CashBookHistoriesByTheTitlesNames)
{
    // The first two fields go into the title, and the last two are what CAIXA must then hold in
    // HIST and HIST1.
    struct Case {
        QString nomfor, hist1, hist, histOne;
    };
    // HIST takes the supplier's name, or the title's own text when there is none. HIST1 takes the
    // title's HIST1, but falls back to the supplier when that is empty or only repeats the title's
    // own text, as "ALUGUEL" does in the third case.
    const QList<Case> cases{{"ACME", "", "ACME", "ACME"},
                            {"ACME", "LOJA", "ACME", "LOJA"},
                            {"ACME", "ALUGUEL", "ACME", "ACME"},
                            {"", "LOJA", "ALUGUEL", "LOJA"}};
    for (const Case& c : cases) {
        const int t = title("10");
        // An empty string in the case table is bound as a null QVariant, so these rounds test NULL
        // columns and not empty text.
        exec("update CONTASP set NOMFOR = :n, HIST1 = :h where CODIGO = :c",
             {{"n", c.nomfor.isEmpty() ? QVariant() : QVariant(c.nomfor)},
              {"h", c.hist1.isEmpty() ? QVariant() : QVariant(c.hist1)},
              {"c", t}});
        auto w = window(t);
        pay(*w, "10,00");
        // Rows of earlier rounds stay in both tables, so the highest CODIGO picks the row that
        // this round's payment has just written.
        const QString where = QStringLiteral("CODIGO = (select max(CODIGO) from %1)");
        EXPECT_EQ(scalar("select HIST from CAIXA where " + where.arg("CAIXA")).toString(), c.hist);
        EXPECT_EQ(scalar("select HIST1 from CAIXA where " + where.arg("CAIXA")).toString(), c.histOne);
        // The journal names the supplier in both lines, or keeps the title's.
        const QString journal = c.nomfor.isEmpty() ? "ALUGUEL" : c.nomfor;
        EXPECT_EQ(scalar("select HIST from LANDEB where " + where.arg("LANDEB")).toString(), journal);
    }
}

// Provokes one refusal after another in the same window, removing the previous cause each time.
// The order of the messages therefore shows the order of the checks, and all of them come before
// the question.
TEST_F(PaySettlementTest, RefusalsBeforeAnythingIsWritten)
{
    const int t = title("1000");
    // The one firm that classifies stops first, even without a cash day.
    ctx.companyCnpj = kFirmaClassificacao;
    // The cash day check is switched on while the classification is also missing. The first click
    // must report the classification, which proves that it is tested first.
    controle1On({44});
    auto w = window(t);
    prompts->expectInformation(kSemClassificacao);
    w->BitBtn1Click();
    // With a classification chosen, the same click gets one check further and stops at the cash
    // day.
    w->ui->ComboBox1->setCurrentText("NORMAL");
    prompts->expectInformation("Não possui Caixa Aberto para esta Data");
    w->BitBtn1Click();
    // The setting is changed while the window is open and counts from the next click, so the
    // window does not keep the value it had when it opened.
    controle1On({});
    // A negative amount is refused with the same message as zero.
    w->ui->RealEdit1->setText("-5,00");
    prompts->expectInformation(kValorZero);
    w->BitBtn1Click();
    // No new amount is typed after the refused one, yet the message is about the account, so a
    // missing account is reported ahead of the amount.
    w->chooseAccount({});
    prompts->expectInformation(kInformarConta);
    w->BitBtn1Click();
    // "Não" writes nothing and clears the inputs.
    w->chooseAccount("CX");
    w->ui->RealEdit1->setText("10,00");
    prompts->expectConfirm(kConfirmaBaixa, false);
    w->BitBtn1Click();
    EXPECT_TRUE(w->chosenAccount().isEmpty());
    // Neither count can be negative, so a sum of zero means that both tables are empty.
    EXPECT_EQ(count("CAIXA") + count("LANDEB"), 0);
    EXPECT_EQ(credi(t), Money());
}

// Lets a payment fail at two different points and checks that title, cheque, cash book, journal
// and log all stand as before. They have to be written in one transaction for this to hold.
TEST_F(PaySettlementTest, AFailureRollsTheWholePaymentBack)
{
    const int t = title("1000");
    const int c = cheque("000123", "300");
    // The trigger refers to this exception by name, so the exception has to be created first.
    exec("create exception E_SALDO 'saldo travado'");
    // Every update of CONTAS now fails, so the payment breaks when it comes to the account
    // balance, and anything it wrote before that must be undone.
    exec("create trigger T_SALDO for CONTAS before update as begin exception E_SALDO; end");
    auto w = window(t);
    w->ui->CheckBox2->setChecked(true);
    ASSERT_TRUE(w->Qy_Cheques().locate("CODIGO", c));
    // The double click picks the cheque the list stands on, and BitBtn6 then carries the sum of
    // the picks into the amount to pay: 300 replaces the proposed 1000.
    w->EvDBGrid3D2DblClick();
    w->BitBtn6Click();
    EXPECT_EQ(w->ui->RealEdit1->money(), Money(300));
    // The question is answered first and the failure appears only afterwards, so the two are
    // queued in that order.
    prompts->expectConfirm(kConfirmaBaixa, true)
        .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    w->BitBtn1Click();
    EXPECT_EQ(credi(t), Money());
    EXPECT_EQ(count("CAIXA") + count("LANDEB"), 0);
    // The cheque must stay available. If BX were kept, it would count as handed over for a payment
    // that never happened.
    EXPECT_TRUE(col("CHEQUES", "BX", c).isNull());
    EXPECT_EQ(count("ARQLOG"), 0);

    // A supplier code that is no number cannot be journalled: all rolled back.
    exec("drop trigger T_SALDO");
    exec("update CONTASP set CODFOR = 'X1' where CODIGO = :c", {{"c", t}});
    w->chooseAccount("CX");
    stand(*w, t);
    w->ui->RealEdit1->setText("100,00");
    prompts->expectConfirm(kConfirmaBaixa, true).expectInformation("Houve erro na gravação!");
    w->BitBtn1Click();
    EXPECT_EQ(credi(t), Money());
    EXPECT_EQ(count("CAIXA"), 0);
}

// Follows one title through two kinds of cheque. A received cheque goes to the supplier with a
// real payment, while an own post-dated cheque is only noted in PRED and leaves title and cash
// book alone.
TEST_F(PaySettlementTest, ReceivedChequesPayAndOwnPostDatedChequeSettlesNothing)
{
    const int t = title("1000");
    const int a = cheque("000123", "300");
    const int b = cheque("000124", "200");
    // A cheque with BX = '1' has already been used, so the list must offer only the first one.
    exec("update CHEQUES set BX = '1' where CODIGO = :c", {{"c", b}});
    auto w = window(t, "BB");
    w->ui->CheckBox2->setChecked(true);
    EXPECT_EQ(w->Qy_Cheques().recordCount(), 1);  // only cheques in hand
    w->EvDBGrid3D2DblClick();
    // RealEdit4 adds up the picked cheques and RealEdit5 shows what the title still needs beyond
    // them: 1000 - 300 = 700.
    EXPECT_EQ(w->ui->RealEdit4->money(), Money(300));
    EXPECT_EQ(w->ui->RealEdit5->money(), Money(700));
    // The mark exists only in the window's own rows. The table is touched when the payment is
    // written, so a pick that is given up leaves nothing to undo.
    EXPECT_EQ(w->Qy_Cheques().value("MARCA").toString(), "X");
    EXPECT_TRUE(col("CHEQUES", "BX", a).isNull());  // the pick is never written
    w->BitBtn6Click();
    pay(*w, "300,00");
    // The payment marks the cheque as used and stores the supplier as its destination. PRED stays
    // null, because that column is not filled for a received cheque.
    EXPECT_EQ(col("CHEQUES", "BX", a).toString(), "1");
    EXPECT_EQ(col("CHEQUES", "DESTINO", a).toString(), "ACME");
    EXPECT_TRUE(col("CHEQUES", "PRED", a).isNull());
    EXPECT_FALSE(w->ui->CheckBox2->isChecked());

    // "Cheque Pré:": one PRED row, no posting, the title as it was.
    exec("update CONTASP set NOMFOR = :n where CODIGO = :c", {{"n", QString(45, u'N')}, {"c", t}});
    // The supplier's name was changed by SQL, so the list is read again before the cheque is
    // written with it.
    w->BitBtn10Click();
    w->chooseAccount("BB");
    stand(*w, t);
    w->ui->CheckBox1->setChecked(true);
    w->ui->MaskEdit4->setDate(QDate(2024, 4, 10));
    w->ui->RealEdit2->setText("450,00");
    w->ui->Edit3->setText("850001");
    w->BitBtn4Click();
    // Bank number and name come from the CONTAS row of BB. AGENCIA keeps only the first five
    // characters of '1234-56789', which gives '1234-'. DATA is the payment date and DTVEN the date
    // typed for the cheque.
    EXPECT_EQ(count("PRED",
                    "BANCO = '237' and N_BANCO = 'BRADESCO' and AGENCIA = '1234-' and CONTA = 'BB' and "
                    "DATA = '2024-03-10' and DTVEN = '2024-04-10' and VALOR = 450 and "
                    "DOCUMENTO = '850001' and BAIXA = '0'"),
              1);
    // The name has 45 characters and is cut to 40 when it is stored as EMITENTE.
    EXPECT_EQ(scalar("select char_length(EMITENTE) from PRED").toInt(), 40);
    // The single cash row is the one from the 300 payment above, and CREDI is still that 300. The
    // 450 of the post-dated cheque appears in neither.
    EXPECT_EQ(count("CAIXA"), 1);
    EXPECT_EQ(credi(t), Money(300));
    // The button goes off once the cheque is written although its box stays ticked, so a second
    // click cannot store the same cheque again.
    EXPECT_FALSE(w->ui->BitBtn4->isEnabled());
    EXPECT_TRUE(w->ui->CheckBox1->isChecked());
}

// Marks three untouched titles, tries a fourth that is partly paid, and settles the marked ones
// together. Each title is closed and journalled on its own, but the cash book gets one row for the
// total.
TEST_F(PaySettlementTest, BatchOfMarkedTitles)
{
    const int a = title("100", QDate(2024, 3, 5), "NF1", "1/3");
    const int b = title("250", QDate(2024, 3, 6), "NF2", "2/3");
    const int c = title("50", QDate(2024, 3, 7), "NF3", "3/3");
    const int part = title("80", QDate(2024, 3, 8));
    // With 10 already paid, this title cannot join a batch, which settles each title at its full
    // value.
    exec("update CONTASP set CREDI = 10 where CODIGO = :c", {{"c", part}});
    auto w = window(a);
    prompts->expectInformation(kVariosDesmarcado);
    // While CheckBox3 is off, a double click marks nothing and only tells the user to switch it
    // on.
    w->EvDBGrid3D1DblClick();
    w->ui->CheckBox3->setChecked(true);
    // Ticking the box turns the single payment button off, so the two ways of paying are not open
    // at the same time.
    EXPECT_FALSE(w->ui->BitBtn1->isEnabled());
    for (int k : {a, b, c, part}) {
        stand(*w, k);
        // Only the partly paid title raises a message. The other three must be marked in silence.
        if (k == part)
            prompts->expectInformation(kExisteBaixa);
        w->EvDBGrid3D1DblClick();
    }
    // Marking and unmarking gives the total back.
    stand(*w, b);
    w->EvDBGrid3D1DblClick();
    // The marks add up to 100 + 250 + 50 = 400. Removing the 250 leaves 150, and marking it again
    // brings back 400. The refused title never enters the sum.
    EXPECT_EQ(w->ui->RealEdit3->money(), Money(150));
    w->EvDBGrid3D1DblClick();
    EXPECT_EQ(w->ui->RealEdit3->money(), Money(400));
    // Marks are held by the window. BX of the titles stays null, so marking here changes nothing
    // that another seat would read.
    EXPECT_EQ(count("CONTASP", "BX is not null"), 0);

    w->chooseAccount("CX");
    w->ui->MaskEdit3->setDate(kSettlementPayDate);
    w->ui->Edit4->clear();
    prompts->expectConfirm(kConfirmaBaixa, true);
    w->BitBtn5Click();
    // CREDI = DEBIT checks that each title was paid its own value rather than a share of the
    // total. The partly paid title does not match and keeps its 10.
    EXPECT_EQ(count("CONTASP", "PC = '1' and CREDI = DEBIT and CONTA = 'CX' and DTPAG = '2024-03-10'"), 3);
    EXPECT_EQ(count("CONTASP", "PC = '1' and NUMD in ('NF1', 'NF2', 'NF3')"), 3);
    EXPECT_EQ(count("LANDEB"), 3);
    EXPECT_EQ(money("select sum(DEBIT) from LANDEB where RECUR in ('1/3', '2/3', '3/3')"), Money(400));
    // One row of 400 stands for the whole batch, with PARC '999' and a general text in place of
    // one title's data. The journal rows above keep the parcel of each title.
    EXPECT_EQ(count("CAIXA"), 1);
    EXPECT_EQ(count("CAIXA",
                    "DEBIT = 400 and PARC = '999' and HIST = 'Referente liquidação de vários titulos' and "
                    "PLCON = '5010'"),
              1);
    EXPECT_EQ(saldo().toDouble(), -400);
    EXPECT_EQ(w->ui->RealEdit3->money(), Money());
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'SISTEMA VÁRIOS TITULOS'"), 1);
}

// The payment of several titles checks the cash day as the single payment
// does: with the cash day in use and no cash open for the date, nothing is
// paid.
TEST_F(PaySettlementTest, TheBatchChecksTheCashDay)
{
    const int a = title("100", QDate(2024, 3, 5), "NF1", "1/2");
    const int b = title("250", QDate(2024, 3, 6), "NF2", "2/2");
    // The check is switched on with no cash day open, and everything else the batch needs is
    // supplied below, so nothing else can stop it.
    controle1On({44});
    auto w = window(a);
    prompts->expectInformation(kVariosDesmarcado);
    w->EvDBGrid3D1DblClick();
    w->ui->CheckBox3->setChecked(true);
    for (int k : {a, b}) {
        stand(*w, k);
        w->EvDBGrid3D1DblClick();
    }
    w->chooseAccount("CX");
    w->ui->MaskEdit3->setDate(kSettlementPayDate);
    w->ui->Edit4->clear();
    // Only the message is queued. A confirmation appearing here would mean that the cash day is
    // checked too late.
    prompts->expectInformation("Não possui Caixa Aberto para esta Data");
    w->BitBtn5Click();
    EXPECT_EQ(count("CONTASP", "PC = '1'"), 0);
    EXPECT_EQ(count("CAIXA") + count("LANDEB"), 0);
}

// "Total a Baixar" is what "Baixar Vários Títulos (marcados)" pays: the marks
// of the titles listed. A title marked and then left out of the list by
// another period keeps its mark, but neither its value in the total nor its
// place in the payment until it is listed again.
TEST_F(PaySettlementTest, TheTotalToPayCountsTheMarkedTitlesListed)
{
    const int early = title("300", QDate(2024, 3, 5), "NF1");
    const int late = title("50", QDate(2024, 3, 20), "NF2");
    // Each factory wraps one window class behind the common base pointer, so a single body tests
    // both. It is called only after the tables are reset, because the window reads the list as it
    // opens.
    for (auto make : {std::function<std::unique_ptr<PayablesSettlementWindow>()>(
                          [&] { return std::unique_ptr<PayablesSettlementWindow>(window<TF_Bpagar01>(early)); }),
                      std::function<std::unique_ptr<PayablesSettlementWindow>()>(
                          [&] { return std::unique_ptr<PayablesSettlementWindow>(window<TF_Bpagar>(early)); })}) {
        exec("delete from CAIXA");
        exec("delete from LANDEB");
        // The first round pays one of the titles, so titles, cash rows and balance go back to
        // their start before the second window class is tried.
        exec("update CONTASP set CREDI = 0, PC = '0', DTPAG = null, CONTA = null");
        exec("update CONTAS set SALDO = 0");
        auto w = make();
        SCOPED_TRACE(w->objectName().toStdString());
        w->ui->CheckBox3->setChecked(true);
        for (int k : {early, late}) {
            stand(*w, k);
            w->EvDBGrid3D1DblClick();
        }
        EXPECT_EQ(w->ui->RealEdit3->money(), Money(350));
        // the list of the second half of the month
        w->ui->MaskEdit1->setDate(QDate(2024, 3, 15));
        // Only the first date changed, so leaving the second date box now lists 15 to 31 March,
        // and the title due on the 5th drops out.
        w->MaskEdit2Exit();
        // Listing can leave the timer running. It is stopped so that its handler does not run at a
        // moment the test has not chosen.
        w->Timer1().stop();
        // 350 less the 300 of the title that is no longer listed.
        EXPECT_EQ(w->ui->RealEdit3->money(), Money(50));
        w->chooseAccount("CX");
        w->ui->MaskEdit3->setDate(kSettlementPayDate);
        prompts->expectConfirm(kConfirmaBaixa, true);
        w->BitBtn5Click();
        // The batch must follow the displayed total. Paying every mark held by the window would
        // debit 350.
        EXPECT_EQ(money("select sum(DEBIT) from CAIXA"), Money(50));
        EXPECT_EQ(saldo().toDouble(), -50);
        EXPECT_EQ(pc(early), "0");
        EXPECT_EQ(pc(late), "1");
        // the whole month again: the early title is still marked
        w->ui->MaskEdit1->setDate(QDate(2024, 3, 1));
        w->MaskEdit2Exit();
        w->Timer1().stop();
        EXPECT_TRUE(w->marked(early));
        // The 50 is paid and its mark is gone, while the 300 counts again now that its title is
        // back in the list.
        EXPECT_EQ(w->ui->RealEdit3->money(), Money(300));
    }
}

// Reverses one title completely and another in part, and checks what each leaves on the title, in
// the cash book and in the journal.
TEST_F(PaySettlementTest, ReversalsWholeAndInPart)
{
    const int t = title("1000");
    // The paid state is written straight to the title, without cash rows or a change of balance,
    // so everything found there later comes from the reversal.
    exec("update CONTASP set CREDI = 1000, PC = '1', DTPAG = '2024-03-02', CONTA = 'BB' where CODIGO = :c", {{"c", t}});
    // Key 0 leaves the list where it opens, since a paid title could not be located before the
    // list is widened, and the empty account lets the proposal of the reversal show.
    auto w = window(0, "");
    w->ui->RadioButton3->setChecked(true);
    // setChecked() does not emit clicked(), so the handler that reads the list again is called
    // directly.
    w->listRadioClick();
    stand(*w, t);
    EXPECT_TRUE(w->ui->BitBtn7->isEnabled());
    // The reversal proposes the account that paid.
    w->BitBtn7Click();
    EXPECT_EQ(w->chosenAccount(), "BB");
    EXPECT_TRUE(w->ui->Panel3->isVisibleTo(w.get()));
    // The amount is tested only after the question has been answered. On refusal the panel stays
    // open, so the amount can be corrected there.
    prompts->expectConfirm(kConfirmaEstorno, true).expectInformation(kEstornoZero);
    w->BitBtn8Click();
    EXPECT_TRUE(w->ui->Panel3->isVisibleTo(w.get()));
    w->ui->RealEdit6->setText("1.000,00");
    prompts->expectConfirm(kConfirmaEstorno, true);
    w->BitBtn8Click();
    EXPECT_FALSE(w->ui->Panel3->isVisibleTo(w.get()));
    EXPECT_EQ(credi(t), Money());
    EXPECT_EQ(pc(t), "0");
    // Nothing remains paid, so the date and account of the old payment are removed as well.
    EXPECT_TRUE(col("CONTASP", "DTPAG", t).isNull());
    EXPECT_TRUE(col("CONTASP", "CONTA", t).isNull());
    EXPECT_EQ(count("CAIXA", "CONTA = 'BB' and CREDI = 1000 and DEBIT is null and HIST = 'ESTORNO DE LANÇAMENTO'"), 1);
    // The two books record the reversal differently: the cash book as a credit of 1000, the
    // journal as a debit of -1000 with an empty CREDI.
    EXPECT_EQ(count("LANDEB",
                    "CONTA = 'BB' and DEBIT = -1000 and CREDI is null and HIST1 = 'ESTORNO DE LANÇAMENTO' "
                    "and CODFOR = 10 and RECUR = '1/1'"),
              1);
    // The original payment was never taken from this balance, so giving 1000 back moves it from 0
    // to 1000.
    EXPECT_EQ(saldo("BB").toDouble(), 1000);

    // 300 of 1000 paid, reversed by 100: the rest stays paid on its date.
    const int u = title("1000");
    exec("update CONTASP set CREDI = 300, DTPAG = '2024-03-02', CONTA = 'CX' where CODIGO = :c", {{"c", u}});
    w->listRadioClick();
    stand(*w, u);
    w->BitBtn7Click();
    // One real above the 300 paid is enough to be refused, and the panel stays open for the next
    // amount.
    w->ui->RealEdit6->setText("301,00");
    prompts->expectConfirm(kConfirmaEstorno, true).expectInformation(kEstornoMaior);
    w->BitBtn8Click();
    w->ui->RealEdit6->setText("100,00");
    prompts->expectConfirm(kConfirmaEstorno, true);
    w->BitBtn8Click();
    // 300 - 100 = 200 is still paid, which is why the date and account below are kept, unlike
    // after a full reversal.
    EXPECT_EQ(credi(u), Money(200));
    EXPECT_EQ(col("CONTASP", "DTPAG", u).toDate(), QDate(2024, 3, 2));
    EXPECT_EQ(col("CONTASP", "CONTA", u).toString(), "CX");
    // The log carries the date chosen in the window, which stand() set to 10 March, and not the
    // date of the payment being reversed.
    EXPECT_EQ(count("ARQLOG", "TEXTO containing ' - ESTORNO DE CONTAS  - DATA = 10/03/2024'"), 1);
}

// "Estorno" proposes the account that paid the title only while its panel is
// open: however the panel closes, the account the user chose for today's
// payments comes back, and the next payment is drawn from it.
TEST_F(PaySettlementTest, AReversalPanelGivesTheChosenAccountBack)
{
    // `close` ends an open reversal panel in one particular way. What follows is the same for all
    // of them.
    struct Case {
        const char* closedBy;
        std::function<void(TF_Bpagar01&)> close;
    };
    const QList<Case> cases{
        {"Sair", [](TF_Bpagar01& w) { w.BitBtn9Click(); }},
        {"Não",
         [this](TF_Bpagar01& w) {
             prompts->expectConfirm(kConfirmaEstorno, false);
             w.BitBtn8Click();
         }},
        {"a reversal written",
         [this](TF_Bpagar01& w) {
             // The account has to come back after a successful reversal too, here of 100 out of
             // the 1000 paid.
             w.ui->RealEdit6->setText("100,00");
             prompts->expectConfirm(kConfirmaEstorno, true);
             w.BitBtn8Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closedBy);
        // The counts at the end of a round look at the whole table, so rows of earlier rounds must
        // not remain.
        exec("delete from CAIXA");
        exec("delete from LANDEB");
        const int paid = title("1000");
        exec("update CONTASP set CREDI = 1000, PC = '1', DTPAG = '2024-03-02', CONTA = 'BB' where CODIGO = :c",
             {{"c", paid}});
        const int open = title("500");
        auto w = window(0, "CX");
        w->ui->RadioButton3->setChecked(true);
        w->listRadioClick();
        stand(*w, paid);
        w->BitBtn7Click();
        // The title was paid from BB, which temporarily takes the place of the CX chosen by the
        // user.
        EXPECT_EQ(w->chosenAccount(), "BB");
        c.close(*w);
        EXPECT_FALSE(w->ui->Panel3->isVisibleTo(w.get()));
        EXPECT_EQ(w->chosenAccount(), "CX");
        stand(*w, open);
        // No account is chosen again before this payment. If BB had stayed selected, the 500 would
        // be drawn from the wrong account.
        pay(*w, "500,00");
        EXPECT_EQ(count("CAIXA", "CONTA = 'CX' and DEBIT = 500"), 1);
        // A reversal that was written leaves a row for BB, but only with a credit, so the
        // condition on DEBIT singles out payments.
        EXPECT_EQ(count("CAIXA", "CONTA = 'BB' and DEBIT is not null"), 0);
        EXPECT_EQ(col("CONTASP", "CONTA", open).toString(), "CX");
    }
}

// A typed search stands the list on the first title it finds: "Vlr. Pgto:"
// proposes that title's open part, empty when nothing is found, in both
// windows and for each of the three searches.
TEST_F(PaySettlementTest, ATypedSearchProposesTheOpenPartOfTheTitleFound)
{
    const int a = title("1000", QDate(2024, 3, 8), "NF1", "1/1", "10", "ACME");
    const int b = title("700", QDate(2024, 3, 9), "DUP77", "1/1", "11", "PEDREIRA SUL");
    // 700 less 200 leaves 500, different from both the title's value and the 1000 of the other
    // title, so the proposal cannot be right by accident.
    exec("update CONTASP set CREDI = 200, HIST1 = 'FRETE' where CODIGO = :c", {{"c", b}});
    struct Case {
        // A function picks the radio button because each window has its own widgets. `inEdit1`
        // tells which box that search reads, `found` matches only the second title and `none`
        // matches nothing.
        QRadioButton* (*radio)(Ui::TF_Bpagar01&);
        bool inEdit1;
        const char* found;
        const char* none;
    };
    const Case cases[] = {
        {[](Ui::TF_Bpagar01& u) { return u.RadioButton5; }, true, "DUP", "XYZ"},
        {[](Ui::TF_Bpagar01& u) { return u.RadioButton6; }, false, "FRE", "XYZ"},
        {[](Ui::TF_Bpagar01& u) { return u.RadioButton7; }, false, "PEDRE", "XYZ"},
    };
    // The window is passed by value as a unique_ptr of either class, so it is destroyed when the
    // check ends and before the next one opens.
    const auto check = [&](auto w) {
        for (const Case& c : cases) {
            // Starting on the first title with 1000 proposed makes sure that the amounts seen
            // later were set by the search.
            stand(*w, a);
            ASSERT_EQ(w->ui->RealEdit1->money(), Money(1000));
            c.radio(*w->ui)->click();
            QLineEdit* box = c.inEdit1 ? w->ui->Edit1 : w->ui->Edit2;
            w->ui->MaskEdit1->setDate(QDate(2024, 3, 1));
            w->ui->MaskEdit2->setDate(QDate(2024, 3, 31));
            box->setText(c.found);
            // setText() does not emit textEdited(), which only real typing does, so the signal is
            // sent by hand to start the search.
            Q_EMIT box->textEdited(box->text());
            EXPECT_EQ(w->Qy_Contasp().field("CODIGO").asInt(), b) << c.found;
            EXPECT_EQ(w->ui->RealEdit1->money(), Money(500)) << c.found;
            box->setText(c.none);
            prompts->expectInformation("Nenhum registro encontrado!");
            Q_EMIT box->textEdited(box->text());
            // With nothing found there is no title to pay, so the amount of the previous match
            // must not remain.
            EXPECT_EQ(w->ui->RealEdit1->money(), Money()) << c.found;
            box->clear();
            // The failed search leaves an empty list, so the full list is brought back before the
            // next case stands on the first title.
            w->ui->RadioButton4->click();
            w->MaskEdit2Exit();
        }
    };
    check(window(a));
    check(window<TF_Bpagar>(a));
}

// The reversal panel holds the list in both settlement windows: nothing
// moves, re-lists or settles it while the amount is typed, a refused
// "Confirma" included, and the title reversed is the one "Estorno" opened on.
TEST_F(PaySettlementTest, TheReversalPanelHoldsTheListAndReversesItsOwnTitle)
{
    const int a = title("1000", QDate(2024, 3, 8));
    const int b = title("1000", QDate(2024, 3, 9));
    // Both titles get the same paid state, so a reversal aimed at the wrong one would succeed and
    // show up in its CREDI.
    exec("update CONTASP set CREDI = 1000, PC = '1', DTPAG = '2024-03-02', CONTA = 'BB'");
    const auto check = [&](auto w) {
        // Widgets that could move the list, read it again or settle a title. They are checked when
        // the panel opens and once more after a refusal.
        const auto movers = [&] {
            return std::vector<QWidget*>{w->ui->EvDBGrid3D1,  w->ui->DBNavigator1, w->ui->RadioButton1,
                                         w->ui->RadioButton3, w->ui->RadioButton5, w->ui->MaskEdit2,
                                         w->ui->BitBtn1,      w->ui->BitBtn3,      w->ui->BitBtn7};
        };
        w->ui->RadioButton3->click();
        stand(*w, a);
        w->BitBtn7Click();
        ASSERT_TRUE(w->ui->Panel3->isVisibleTo(w.get()));
        for (QWidget* m : movers())
            EXPECT_FALSE(m->isEnabled()) << m->objectName().toStdString();
        prompts->expectConfirm(kConfirmaEstorno, true).expectInformation(kEstornoZero);
        w->BitBtn8Click();
        for (QWidget* m : movers())
            EXPECT_FALSE(m->isEnabled()) << m->objectName().toStdString();
        // Wherever the list stands by "Confirma", A is reversed.
        w->Qy_Contasp().locate("CODIGO", b);
        // The list was moved by code, past the disabled widgets, and now stands on the other
        // title. The reversal must use the title remembered when the panel opened, not the current
        // row.
        w->ui->RealEdit6->setText("100,00");
        prompts->expectConfirm(kConfirmaEstorno, true);
        w->BitBtn8Click();
        EXPECT_FALSE(w->ui->Panel3->isVisibleTo(w.get()));
        EXPECT_TRUE(w->ui->EvDBGrid3D1->isEnabled());
        EXPECT_TRUE(w->ui->RadioButton1->isEnabled());
    };
    check(window(0, "BB"));
    // The first window takes 100 off the 1000 of the first title, and the second window takes
    // another 100, ending at 800. The other title must stay at 1000 both times.
    EXPECT_EQ(credi(a), Money(900));
    EXPECT_EQ(credi(b), Money(1000));
    check(window<TF_Bpagar>(0, "BB"));
    EXPECT_EQ(credi(a), Money(800));
    EXPECT_EQ(credi(b), Money(1000));
}

// In the reversal tests above, BB could be proposed because it exists in CONTAS. ZZ does not, so
// there is neither a proposal nor a chosen account to fall back on, and the panel stays shut
// before any question.
TEST_F(PaySettlementTest, AReversalWithoutAnAccountToGiveBackToIsRefused)
{
    // paid from an account the list no longer has, and none chosen: the
    // reversal does not open
    const int t = title("500");
    exec("update CONTASP set CREDI = 500, PC = '1', DTPAG = '2024-03-02', CONTA = 'ZZ' where CODIGO = :c", {{"c", t}});
    auto w = window(0, "");
    w->ui->RadioButton3->setChecked(true);
    w->listRadioClick();
    stand(*w, t);
    prompts->expectWarning("Selecione uma conta para efetuar o Estorno...");
    w->BitBtn7Click();
    EXPECT_FALSE(w->ui->Panel3->isVisibleTo(w.get()));
    EXPECT_EQ(w->chosenAccount(), "");
    EXPECT_EQ(credi(t), Money(500));
}

TEST_F(PaySettlementTest, ReceiptOfTheTitleFullValue)
{
    ReceiptCompany c{"MARMORARIA PEDRA", "RUA A, 10", "90.000.001/0001-01", "CENTRO", "VITORIA", "ES"};
    // The amount is printed without a thousands separator, and its value in words goes between the
    // brackets.
    const QString text = receiptText(c, Money(1500), "ALUGUEL MARÇO");
    EXPECT_TRUE(
        text.startsWith("Recebi (emos) de MARMORARIA PEDRA, RUA A, 10, CNPJ 90.000.001/0001-01, CENTRO, "
                        "VITORIA - ES, o valor de R$ 1500,00 ( "))
        << text.toStdString();
    EXPECT_TRUE(text.contains("QUINHENTOS REAIS")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(" ), referente a ALUGUEL MARÇO.")) << text.toStdString();
    // An invalid first date falls back to the second one, while a valid first date wins. The day
    // is written with two digits.
    EXPECT_EQ(receiptDate(QDate(), QDate(2024, 3, 5)), "05 de Março de 2024");
    EXPECT_EQ(receiptDate(QDate(2024, 12, 1), QDate(2024, 3, 5)), "01 de Dezembro de 2024");

    exec("update EMPRESA set NOME = 'MARMORARIA PEDRA', CIDADE = 'VITORIA'");
    const int t = title("1500");
    auto w = window(t);
    // The preview is modal and would block the click, so the guard that inspects and accepts it
    // must be in place beforehand.
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& f) {
        const auto& doc = static_cast<kit::report::PreviewDialog&>(f).document();
        EXPECT_EQ(doc.title, "Recibo Contas a Pagar");
        EXPECT_NE(doc.pages[0].findText("R E C I B O"), nullptr);
        f.accept();
    });
    w->btnReciboClick();
}

// A payment, a batch or a reversal refused after its question because
// another seat changed the title: both windows read the title again, so the
// list and "Vlr. Pgto:" show what a fresh look shows (the open part now, a
// mark over figures no longer stored dropped), and the next "Confirma" acts
// on them.
TEST_F(PaySettlementTest, ARefusalByAnotherSeatsChangeShowsTheTitleAsStored)
{
    // The message has two parts: that saving failed, and the reason, here that the row no longer
    // matches what was read.
    const QString refused = kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText;
    const auto older = [&](int key) { return std::unique_ptr<PayablesSettlementWindow>(window<TF_Bpagar>(key)); };
    const auto newer = [&](int key) { return std::unique_ptr<PayablesSettlementWindow>(window<TF_Bpagar01>(key)); };
    for (const auto& make : {std::function<std::unique_ptr<PayablesSettlementWindow>(int)>(newer),
                             std::function<std::unique_ptr<PayablesSettlementWindow>(int)>(older)}) {
        exec("delete from CONTASP");
        exec("delete from CHEQUES");
        // One title, paid with a received cheque of 100,00.
        {
            const int t = title("100");
            const int c = cheque("000123", "100");
            auto w = make(t);
            w->ui->CheckBox2->setChecked(true);
            ASSERT_TRUE(w->Qy_Cheques().locate("CODIGO", c));
            w->EvDBGrid3D2DblClick();
            w->BitBtn6Click();
            ASSERT_EQ(w->ui->RealEdit1->money(), Money(100));
            // Changing the row after the window has read it plays the part of the other seat. The
            // window still believes that 100 is open.
            exec("update CONTASP set CREDI = 60 where CODIGO = :c", {{"c", t}});
            prompts->expectConfirm(kConfirmaBaixa, true).expectInformation(refused);
            w->BitBtn1Click();
            ASSERT_TRUE(w->Qy_Contasp().locate("CODIGO", t));
            EXPECT_EQ(w->Qy_Contasp().field("CREDI").money(), Money(60));
            // 100 - 60 = 40 is proposed after the refusal. The cheque of 100 no longer fits, so
            // its pick is dropped with the old amount.
            EXPECT_EQ(w->ui->RealEdit1->money(), Money(40));
            EXPECT_FALSE(w->ui->CheckBox2->isChecked());
            // The timer's handler is run by hand to show that a late tick does not bring the old
            // proposal back.
            w->Timer1Timer();
            EXPECT_EQ(w->ui->RealEdit1->money(), Money(40));
            // The next "Confirma" pays what is open now.
            prompts->expectConfirm(kConfirmaBaixa, true);
            w->BitBtn1Click();
            // 60 from the other seat plus 40 from here. The cheque stays unused, since its pick
            // was dropped.
            EXPECT_EQ(credi(t), Money(100));
            EXPECT_TRUE(col("CHEQUES", "BX", c).isNull());
        }
        // Two titles marked, one of them partly paid meanwhile.
        {
            const int a = title("100", QDate(2024, 3, 5), "NF1", "1/2");
            const int b = title("250", QDate(2024, 3, 6), "NF2", "2/2");
            auto w = make(a);
            w->ui->CheckBox3->setChecked(true);
            for (int k : {a, b}) {
                stand(*w, k);
                w->EvDBGrid3D1DblClick();
            }
            ASSERT_EQ(w->ui->RealEdit3->money(), Money(350));
            exec("update CONTASP set CREDI = 50 where CODIGO = :c", {{"c", b}});
            w->chooseAccount("CX");
            w->ui->MaskEdit3->setDate(kSettlementPayDate);
            // Three prompts in a row: the question, the refusal of the whole batch, and the name
            // of the title whose mark was removed.
            prompts->expectConfirm(kConfirmaBaixa, true)
                .expectInformation(refused)
                .expectInformation(kTitulosDesmarcados + "\nDOC. NF2 - ACME - VENC. 06/03/2024");
            w->BitBtn5Click();
            // Only the untouched title is still marked, so the total falls from 350 to 100 and the
            // next batch can go through.
            EXPECT_EQ(w->ui->RealEdit3->money(), Money(100));
            ASSERT_TRUE(w->Qy_Contasp().locate("CODIGO", b));
            EXPECT_EQ(w->Qy_Contasp().field("CREDI").money(), Money(50));
            prompts->expectConfirm(kConfirmaBaixa, true);
            w->BitBtn5Click();
            EXPECT_EQ(credi(a), Money(100));
            EXPECT_EQ(credi(b), Money(50));
        }
    }
    // A reversal over a title another seat paid more of meanwhile.
    exec("delete from CONTASP");
    const int u = title("1000");
    exec("update CONTASP set CREDI = 300, DTPAG = '2024-03-02', CONTA = 'CX' where CODIGO = :c", {{"c", u}});
    auto w = window(0, "CX");
    w->ui->RadioButton3->setChecked(true);
    w->listRadioClick();
    stand(*w, u);
    w->BitBtn7Click();
    w->ui->RealEdit6->setText("100,00");
    // The panel was opened over 300 paid. The other seat raises it to 500, so the reversal would
    // be calculated from a figure that is no longer stored.
    exec("update CONTASP set CREDI = 500 where CODIGO = :c", {{"c", u}});
    prompts->expectConfirm(kConfirmaEstorno, true).expectInformation(refused);
    w->BitBtn8Click();
    ASSERT_TRUE(w->Qy_Contasp().locate("CODIGO", u));
    EXPECT_EQ(w->Qy_Contasp().field("CREDI").money(), Money(500));
    // The proposal is the open part, 1000 - 500, and happens to equal the amount paid.
    EXPECT_EQ(w->ui->RealEdit1->money(), Money(500));
    EXPECT_EQ(credi(u), Money(500));
}

// A title another seat paid whole or deleted is refused, and the window reads
// the list again: the title leaves the open list, a mark over it is dropped
// and named, and the next "Baixar Vários Títulos (marcados)" pays the others.
TEST_F(PaySettlementTest, ATitlePaidWholeOrDeletedElsewhereLeavesTheOpenList)
{
    const auto older = [&](int key) { return std::unique_ptr<PayablesSettlementWindow>(window<TF_Bpagar>(key)); };
    const auto newer = [&](int key) { return std::unique_ptr<PayablesSettlementWindow>(window<TF_Bpagar01>(key)); };
    // locate() searches only what the window has loaded, so false means that the title has left
    // the list, not the table.
    const auto listed = [](PayablesSettlementWindow& w, int key) { return w.Qy_Contasp().locate("CODIGO", key); };
    for (const auto& make : {std::function<std::unique_ptr<PayablesSettlementWindow>(int)>(newer),
                             std::function<std::unique_ptr<PayablesSettlementWindow>(int)>(older)}) {
        exec("delete from CONTASP");
        // Two titles marked; another seat pays B whole.
        {
            const int a = title("100", QDate(2024, 3, 5), "NF1", "1/2");
            const int b = title("250", QDate(2024, 3, 6), "NF2", "2/2");
            auto w = make(a);
            w->ui->CheckBox3->setChecked(true);
            for (int k : {a, b}) {
                stand(*w, k);
                w->EvDBGrid3D1DblClick();
            }
            ASSERT_EQ(w->ui->RealEdit3->money(), Money(350));
            // PC = '1' makes this a title paid whole, which gets its own message instead of the
            // general one about a changed row.
            exec("update CONTASP set CREDI = 250, PC = '1', DTPAG = '2024-03-04' where CODIGO = :c", {{"c", b}});
            w->chooseAccount("CX");
            w->ui->MaskEdit3->setDate(kSettlementPayDate);
            prompts->expectConfirm(kConfirmaBaixa, true)
                .expectInformation(kParcelaBaixada)
                .expectInformation(kTitulosDesmarcados + "\nDOC. NF2 - ACME - VENC. 06/03/2024");
            w->BitBtn5Click();
            EXPECT_FALSE(w->marked(b));
            EXPECT_TRUE(w->marked(a));
            EXPECT_EQ(w->ui->RealEdit3->money(), Money(100));
            EXPECT_FALSE(listed(*w, b));
            prompts->expectConfirm(kConfirmaBaixa, true);
            w->BitBtn5Click();
            // The second batch pays the title that kept its mark, and the other seat's 250 remains
            // as it was.
            EXPECT_EQ(credi(a), Money(100));
            EXPECT_EQ(credi(b), Money(250));
        }
        // One title paid whole elsewhere, another deleted elsewhere.
        for (const bool deleted : {false, true}) {
            exec("delete from CONTASP");
            const int t = title("100");
            const int u = title("40", QDate(2024, 3, 12), "NF3");
            auto w = make(t);
            ASSERT_EQ(w->ui->RealEdit1->money(), Money(100));
            if (deleted) {
                exec("delete from CONTASP where CODIGO = :c", {{"c", t}});
                // A deleted title is reported as an error and a paid one as information. Neither
                // case queues a question, because the stored title is looked at before asking.
                prompts->expectError(kit::db::kRowDeletedText);
            } else {
                exec("update CONTASP set CREDI = 100, PC = '1', DTPAG = '2024-03-04' where CODIGO = :c", {{"c", t}});
                prompts->expectInformation(kParcelaBaixada);
            }
            w->BitBtn1Click();
            EXPECT_FALSE(listed(*w, t));
            ASSERT_TRUE(listed(*w, u));
            // The window has already moved its proposal to the title that is left, 40, instead of
            // keeping the 100 of the one that vanished.
            EXPECT_EQ(w->ui->RealEdit1->money(), Money(40));
        }
    }
}

// A title acted on here loses its mark; the other marks stay. Paid in part:
// marked, left out of the list while "Baixar Vários" was unticked (its mark
// stays) and paid. Reversed: marked, paid in part by another seat, the list
// read again and the payment reversed. The grid shows it unmarked, as a fresh
// load would, "Total a Baixar" counts the other marks only, and the next
// batch pays those and names no title as changed by another terminal.
TEST_F(PaySettlementTest, ATitlePaidOrReversedHereLosesItsMark)
{
    struct Titles {
        int nf1, nf2, nf3;
    };
    // What a road reports back: the title it paid or reversed, the titles whose marks must
    // survive, and the total these must show.
    struct Acted {
        int title;
        QList<int> stillMarked;
        Money total;
    };
    struct Road {
        const char* name;
        std::function<Acted(PayablesSettlementWindow&, const Titles&)> act;
    };
    const Road roads[] = {
        {"pago em parte",
         [&](PayablesSettlementWindow& w, const Titles& t) -> Acted {
             w.ui->CheckBox3->setChecked(true);
             stand(w, t.nf1);
             w.EvDBGrid3D1DblClick();
             EXPECT_TRUE(w.marked(t.nf1));
             // the second half of the month, "Baixar Vários" unticked, the whole month again
             w.ui->MaskEdit1->setDate(QDate(2024, 3, 15));
             w.MaskEdit2Exit();
             w.Timer1().stop();
             // The first title is due on the 5th and not listed at this moment, so unticking the
             // box does not reach its mark.
             w.ui->CheckBox3->setChecked(false);
             w.ui->MaskEdit1->setDate(QDate(2024, 3, 1));
             w.MaskEdit2Exit();
             w.Timer1().stop();
             EXPECT_TRUE(w.marked(t.nf1));

             stand(w, t.nf1);
             w.chooseAccount("CX");
             w.ui->MaskEdit3->setDate(kSettlementPayDate);
             // Only 40 of the 100 is paid, so the title stays in the open list, where a leftover
             // mark would be visible.
             w.ui->RealEdit1->setMoney(Money(40));
             prompts->expectConfirm(kConfirmaBaixa, true);
             w.BitBtn1Click();
             w.Timer1().stop();
             EXPECT_EQ(credi(t.nf1), Money(40));
             return {t.nf1, {}, Money()};
         }},
        {"estornado",
         [&](PayablesSettlementWindow& w, const Titles& t) -> Acted {
             w.ui->CheckBox3->setChecked(true);
             for (int k : {t.nf2, t.nf3}) {
                 stand(w, k);
                 w.EvDBGrid3D1DblClick();
             }
             EXPECT_EQ(w.ui->RealEdit3->money(), Money(320));
             // another seat pays 30,00 of NF2; the list is read again
             exec("update CONTASP set CREDI = 30, DTPAG = '2024-03-04', CONTA = 'CX' where CODIGO = :c",
                  {{"c", t.nf2}});
             // Reading the list again keeps the mark even though 30 is now paid, so it is the
             // reversal that has to remove it.
             w.MaskEdit2Exit();
             w.Timer1().stop();
             EXPECT_TRUE(w.marked(t.nf2));

             stand(w, t.nf2);
             w.BitBtn7Click();
             w.ui->RealEdit6->setText("30,00");
             prompts->expectConfirm(kConfirmaEstorno, true);
             w.BitBtn8Click();
             w.Timer1().stop();
             EXPECT_EQ(credi(t.nf2), Money());
             // Of the 320 marked, only the 70 of the third title is left.
             return {t.nf2, {t.nf3}, Money(70)};
         }},
    };
    const auto older = [&](int key) { return std::unique_ptr<PayablesSettlementWindow>(window<TF_Bpagar>(key)); };
    const auto newer = [&](int key) { return std::unique_ptr<PayablesSettlementWindow>(window<TF_Bpagar01>(key)); };
    for (const Road& road : roads)
        for (const auto& make : {std::function<std::unique_ptr<PayablesSettlementWindow>(int)>(newer),
                                 std::function<std::unique_ptr<PayablesSettlementWindow>(int)>(older)}) {
            exec("delete from CONTASP");
            exec("delete from CAIXA");
            exec("delete from LANDEB");
            // The due dates matter: the first title falls outside the second half of March, which
            // one of the roads relies on to hide it.
            const Titles t{title("100", QDate(2024, 3, 5), "NF1"), title("250", QDate(2024, 3, 20), "NF2"),
                           title("70", QDate(2024, 3, 25), "NF3")};
            auto w = make(t.nf1);
            SCOPED_TRACE(std::string(road.name) + " / " + w->objectName().toStdString());
            const Acted a = road.act(*w, t);
            EXPECT_FALSE(w->marked(a.title));
            for (int k : a.stillMarked)
                EXPECT_TRUE(w->marked(k)) << k;
            EXPECT_EQ(w->ui->RealEdit3->money(), a.total);

            // The next batch pays the titles still marked, and only those.
            QMap<int, Money> before;
            // Amounts are noted before the batch, since the roads leave different ones behind and
            // every unmarked title must keep exactly its own.
            for (int k : {t.nf1, t.nf2, t.nf3})
                before.insert(k, credi(k));
            const int cashRows = count("CAIXA");
            w->ui->CheckBox3->setChecked(true);
            w->chooseAccount("CX");
            w->ui->MaskEdit3->setDate(kSettlementPayDate);
            // Without marks the total is zero and the batch stops with a message, with no question
            // asked.
            if (a.stillMarked.isEmpty())
                prompts->expectInformation(kValorZero);
            else
                prompts->expectConfirm(kConfirmaBaixa, true);
            w->BitBtn5Click();
            w->Timer1().stop();
            for (int k : {t.nf1, t.nf2, t.nf3}) {
                if (a.stillMarked.contains(k)) {
                    EXPECT_EQ(pc(k), "1") << k;
                } else {
                    EXPECT_EQ(credi(k), before.value(k)) << k;
                }
            }
            if (a.stillMarked.isEmpty()) {
                EXPECT_EQ(count("CAIXA"), cashRows);
            }
        }
}

using PaySettlementTwoSeats = PaySettlementTest;

// Both seats open the title while it is unpaid, and the first one pays. The second must be stopped
// whether the title is now closed or only partly paid.
TEST_F(PaySettlementTwoSeats, OneTitleTwoSeatsOnePayment)
{
    auto other = openAnother();
    registers::Context second = ctx;
    // The context holds a plain pointer to the second connection. `other` is declared before the
    // windows that use it, so it is destroyed after them.
    second.db = other.get();
    for (const QString amount : {"1.000,00", "600,00"}) {
        exec("delete from CONTASP");
        const int t = title("1000");
        auto a = window(t);
        auto b = window(t, "CX", &second);
        pay(*a, amount);
        b->ui->RealEdit1->setText(amount);
        // Paid in full: said before the question; paid in part meanwhile:
        // the title is no longer as this seat read it.
        if (amount == "1.000,00")
            prompts->expectInformation(kParcelaBaixada);
        else
            prompts->expectConfirm(kConfirmaBaixa, true)
                .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
        b->BitBtn1Click();
        // The amount is stored once. If the second payment of 600 had gone through as well, 1200
        // would stand here.
        EXPECT_EQ(credi(t), Money::parse(amount).value());
    }
    EXPECT_EQ(count("CAIXA"), 2);
    // Two payments, 1000 and 600, bring both the stored balance and the sum of the cash rows to
    // -1600.
    EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'CX'"), cashSum());
}

// Two windows on different titles compete for the same cheque, first by listing it after use and
// then by paying with a pick that has gone stale.
TEST_F(PaySettlementTwoSeats, OneChequeHandedOverOnce)
{
    auto other = openAnother();
    registers::Context second = ctx;
    second.db = other.get();
    const int t = title("1000");
    const int u = title("1000");
    const int c = cheque("000777", "500");
    auto a = window(t);
    auto b = window(u, "CX", &second);
    for (auto* w : {a.get(), b.get()}) {
        w->ui->CheckBox2->setChecked(true);
        ASSERT_TRUE(w->Qy_Cheques().locate("CODIGO", c));
        w->EvDBGrid3D2DblClick();
        w->BitBtn6Click();
    }
    // Closing one seat's window leaves the other's pick.
    b.reset();
    b = window(u, "CX", &second);
    pay(*a, "500,00");
    b->ui->CheckBox2->setChecked(true);
    // Ticking the box reads the cheques from the table, where the first seat's payment has marked
    // this one as used.
    EXPECT_FALSE(b->Qy_Cheques().locate("CODIGO", c));
    a = window(t, "CX");
    a->ui->CheckBox2->setChecked(true);
    EXPECT_TRUE(a->Qy_Cheques().isEmpty());

    // A payment whose picked cheque was used meanwhile is refused whole.
    const int d = cheque("000778", "200");
    // The new cheque was inserted after both lists were read, so the box is switched off and on
    // again to load it.
    a->ui->CheckBox2->setChecked(false);
    a->ui->CheckBox2->setChecked(true);
    b->ui->CheckBox2->setChecked(false);
    b->ui->CheckBox2->setChecked(true);
    for (auto* w : {a.get(), b.get()}) {
        ASSERT_TRUE(w->Qy_Cheques().locate("CODIGO", d));
        w->EvDBGrid3D2DblClick();
        w->BitBtn6Click();
    }
    b->chooseAccount("CX");
    stand(*b, u);
    pay(*b, "200,00");
    a->chooseAccount("CX");
    stand(*a, t);
    a->ui->RealEdit1->setText("200,00");
    // The refusal names the cheque by its number. It comes after the question, when the payment is
    // being written.
    prompts->expectConfirm(kConfirmaBaixa, true).expectInformation(finance::cheques::chequeAlreadyUsed("000778"));
    a->BitBtn1Click();
    EXPECT_EQ(credi(t), Money(500));
    EXPECT_EQ(credi(u), Money(200));
    EXPECT_EQ(col("CHEQUES", "DESTINO", d).toString(), "ACME");
    // One row for the 500 and one for the 200. The refused payment adds none, and its title stays
    // at 500.
    EXPECT_EQ(count("CAIXA"), 2);
}

// A payment that fails while the title stands as read (another seat only
// holds it) keeps the amount typed and the cheques picked: the retry the
// message asks for pays what was typed, with those cheques.
TEST_F(PaySettlementTwoSeats, AFailureOverATitleHeldElsewhereKeepsWhatWasTyped)
{
    auto other = openAnother();
    const auto older = [&](int key) { return std::unique_ptr<PayablesSettlementWindow>(window<TF_Bpagar>(key)); };
    const auto newer = [&](int key) { return std::unique_ptr<PayablesSettlementWindow>(window<TF_Bpagar01>(key)); };
    for (const auto& make : {std::function<std::unique_ptr<PayablesSettlementWindow>(int)>(newer),
                             std::function<std::unique_ptr<PayablesSettlementWindow>(int)>(older)}) {
        exec("delete from CONTASP");
        exec("delete from CHEQUES");
        const int t = title("1000");
        const int c = cheque("000123", "100");
        auto w = make(t);
        w->ui->CheckBox2->setChecked(true);
        ASSERT_TRUE(w->Qy_Cheques().locate("CODIGO", c));
        w->EvDBGrid3D2DblClick();
        w->BitBtn6Click();
        // The amount typed differs from both the cheque's 100 and the open 1000, so any
        // recalculation after the failure would show.
        w->ui->RealEdit1->setText("300,00");
        {
            // The other seat's own payment under way, given up.
            kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
            // The update is not committed, so the row is held without its stored value having
            // changed. The window's payment therefore fails on the hold and not on a changed
            // title.
            kit::db::execute(seat, QStringLiteral("update CONTASP set CREDI = 500 where CODIGO = :c"),
                             {{QStringLiteral("c"), t}});
            prompts->expectConfirm(kConfirmaBaixa, true)
                .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere);
            w->BitBtn1Click();
            // Giving up the other payment frees the row with CREDI as it was, so the retry below
            // finds the title just as it was read.
            seat.rollback();
        }
        EXPECT_EQ(w->ui->RealEdit1->money(), Money(300));
        EXPECT_TRUE(w->ui->CheckBox2->isChecked());
        EXPECT_TRUE(w->picks().codes().contains(c));
        prompts->expectConfirm(kConfirmaBaixa, true);
        w->BitBtn1Click();
        // 300 and not 800, because the other seat's 500 was never stored.
        EXPECT_EQ(credi(t), Money(300));
        EXPECT_FALSE(col("CHEQUES", "BX", c).isNull());
    }
    // A reversal likewise: the panel stays open with the amount typed.
    exec("delete from CONTASP");
    const int u = title("1000");
    exec("update CONTASP set CREDI = 300, DTPAG = '2024-03-02', CONTA = 'CX' where CODIGO = :c", {{"c", u}});
    auto w = window(0, "CX");
    w->ui->RadioButton3->setChecked(true);
    w->listRadioClick();
    stand(*w, u);
    w->BitBtn7Click();
    w->ui->RealEdit6->setText("100,00");
    {
        kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
        kit::db::execute(seat, QStringLiteral("update CONTASP set CREDI = 500 where CODIGO = :c"),
                         {{QStringLiteral("c"), u}});
        prompts->expectConfirm(kConfirmaEstorno, true)
            .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere);
        w->BitBtn8Click();
        seat.rollback();
    }
    // The panel and its 100 survive the failure, so the retry needs only a second "Confirma" and
    // leaves 300 - 100 = 200 paid.
    EXPECT_TRUE(w->ui->Panel3->isVisible());
    EXPECT_EQ(w->ui->RealEdit6->money(), Money(100));
    prompts->expectConfirm(kConfirmaEstorno, true);
    w->BitBtn8Click();
    EXPECT_EQ(credi(u), Money(200));
}

}  // namespace financetest::paysettlement
