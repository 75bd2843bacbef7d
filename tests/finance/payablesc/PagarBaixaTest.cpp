/*
 * Pays and reverses payable instalments against a test database and checks the rows and balances
 * left behind. Some tests call the writing functions inside a ledger action, others drive the
 * payment and reversal dialogs as a cashier would. Both ways meet in the same tables: the title,
 * the cash book, the journal, the issued and received cheques and the account balance. The writers
 * get a snapshot of the title taken beforehand, so the moment a request is built matters as much
 * as the moment it is run. The last tests use a second connection to play another seat.
 */
#include "finance/cashcorrection/CashCorrection.h"
#include "finance/cheques/ChequePicks.h"
#include "finance/ledger/OneAction.h"
#include "finance/ledger/Posting.h"
#include "finance/payables/Settlement.h"
#include "finance/payablesc/PagarBaixa.h"
#include "finance/payablesc/untPagarBaixa.h"
#include "finance/payablesc/untPagarEstorno.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"

#include "ui_untPagarBaixa.h"
#include "ui_untPagarEstorno.h"

#include "kit/ui/Keys.h"

#include <chrono>
#include <memory>
#include <thread>

#include "../PayablesFixture.h"

namespace finance::payablesc {
namespace {

class PagarBaixaTest : public financetest::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        // Existing accounts start at 5000, so an expected balance reads as 5000 less what was
        // paid: 4700 after a payment of 300.
        exec("update CONTAS set SALDO = 5000");
    }
    // Builds a payment with the title's debit, credit and PC as they stand now. A request built
    // before another payment therefore carries an outdated snapshot, which the two-seat tests rely
    // on; build a new one to continue after a save.
    Pagamento pagamento(int key, const QString& valor, const QString& cheque = {})
    {
        Pagamento p;
        p.lido = {key, money("select DEBIT from CONTASP where CODIGO = :k", {{"k", key}}),
                  money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}),
                  scalar("select PC from CONTASP where CODIGO = :k", {{"k", key}}).toString()};
        p.conta = "CX";
        p.data = QDate(2024, 3, 12);
        p.valor = Money::parse(valor).value();
        p.cheque = cheque;
        p.vencimentoCheque = QDate(2024, 4, 12);
        return p;
    }
    // Runs the payment as one action and returns how it ended, so a test can tell a refusal by a
    // rule from a failure at the server. Passing a connection in "on" makes the payment come from
    // the other seat.
    finance::ledger::ActionEnd pay(const Pagamento& p, kit::db::Database* on = nullptr)
    {
        return finance::ledger::runAction(on ? *on : db(),
                                          [&](kit::db::Transaction& tr) { gravarPagamento(tr, ctx, p); });
    }
    finance::ledger::ActionEnd reverse(int key, const QString& valor)
    {
        Estorno e;
        // The payment is built only for its fresh snapshot of the title; its amount of zero is not
        // used.
        const Pagamento now = pagamento(key, "0");
        e.lido = now.lido;
        e.conta = "CX";
        e.data = QDate(2024, 3, 20);
        e.valor = Money::parse(valor).value();
        return finance::ledger::runAction(db(), [&](kit::db::Transaction& tr) { gravarEstorno(tr, ctx, e); });
    }
    testsupport::ScriptedModalsGuard forms;
};

TEST_F(PagarBaixaTest, WhatAPaymentWritesFollowsTheCashBookSwitchAndTheOwnCheque)
{
    struct Case {
        QVariant lcc;
        const char* cheque;
        int pred, caixa, landeb;
        const char* saldo;
    };
    // Without a cheque, 300,00 gives one cash-book row, one journal row and a balance of 4700
    // under each setting. With a cheque the balance stays at 5000 and the setting decides the
    // rows: "X" writes cash book and journal, a blank only the issued cheque, null the issued
    // cheque and the cash book.
    const Case cases[] = {
        {"X", "", 0, 1, 1, "4700"},       {"X", "000123", 0, 1, 1, "5000"}, {" ", "", 0, 1, 1, "4700"},
        {" ", "000123", 1, 0, 0, "5000"}, {{}, "", 0, 1, 1, "4700"},        {{}, "000123", 1, 1, 0, "5000"},
    };
    for (const Case& c : cases) {
        // Each case starts from empty tables and the full balance, so the counts below belong to
        // this one payment.
        exec("delete from PRED");
        exec("delete from CAIXA");
        exec("delete from LANDEB");
        exec("update CONTAS set SALDO = 5000");
        exec("update PARAM set LANCCHEQUECAIXA = :l", {{"l", c.lcc}});
        const int key = title("300,00");
        const QString label = c.lcc.toString() + "/" + c.cheque;
        ASSERT_EQ(pay(pagamento(key, "300,00", c.cheque)), finance::ledger::ActionEnd::Committed)
            << label.toStdString();
        EXPECT_EQ(count("PRED"), c.pred) << label.toStdString();
        EXPECT_EQ(count("CAIXA"), c.caixa) << label.toStdString();
        EXPECT_EQ(count("LANDEB"), c.landeb) << label.toStdString();
        EXPECT_EQ(Money::fromVariant(saldo()), Money::parse(c.saldo).value()) << label.toStdString();
        EXPECT_EQ(col("CONTASP", "PC", key), "1");
    }
    // Only the last case's rows are left here, the null setting with a cheque, so exactly one row
    // can match.
    EXPECT_EQ(count("CAIXA", "N_CHEQUE = '000123' and PARC = '1/1' and HIST = 'ACME'"), 1);
}

TEST_F(PagarBaixaTest, ExactRemainderSettlesLessAsksMoreIsRefused)
{
    const int key = title("1000,00");
    // The checks here write nothing, so the title still owes 1000,00 for each of them: the exact
    // amount settles, 600,00 does not, and one cent more is refused.
    EXPECT_TRUE(quita(pagamento(key, "1000,00")));
    EXPECT_FALSE(quita(pagamento(key, "600,00")));
    EXPECT_EQ(recusaPagamento(pagamento(key, "1000,01")), kBaixaMaior);
    EXPECT_EQ(recusaPagamento(pagamento(key, "0")), kBaixaZero);
    Pagamento noAccount = pagamento(key, "10");
    noAccount.conta.clear();
    EXPECT_EQ(recusaPagamento(noAccount), kSemConta);

    TfrmPagarBaixa form(ctx, key, QDate(2024, 3, 12));
    form.ui->edtConta->setCurrentIndex(form.ui->edtConta->findData("CX"));
    form.ui->edtValorPago->setText("600,00");
    // Answering no leaves the cash book empty and the dialog usable, so the same form can be saved
    // again with a yes.
    prompts->expectConfirm(kBaixaParcial, false);
    form.btnSalvarClick();
    EXPECT_EQ(count("CAIXA"), 0);
    prompts->expectConfirm(kBaixaParcial, true);
    form.btnSalvarClick();
    EXPECT_TRUE(form.saved());
    // CREDI holds the total paid so far, and PC stays "0" while part of the 1000 is still owed.
    EXPECT_EQ(money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}), Money(600));
    EXPECT_EQ(col("CONTASP", "PC", key), "0");
    EXPECT_EQ(count("HISTORICO", "HISLOCAL = 'Financeiro - Pagamento'"), 1);
}

// A further payment of a partly paid instalment is this payment, made
// today: the dialog opens on today's date, not on the earlier payment's, and
// the cash book and the journal carry today's date, whether the user's
// dates are locked or not.
TEST_F(PagarBaixaTest, ASecondPaymentOfAPartlyPaidInstalmentIsDatedToday)
{
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "dates locked" : "dates free");
        exec("delete from CAIXA");
        exec("delete from LANDEB");
        exec("delete from CONTASP");
        // "S" here leaves the payment date box disabled and "N" leaves it enabled; the proposed
        // date must be the same in both.
        ctx.libera[133] = locked ? u'S' : u'N';
        const int key = title("1000,00");
        // The earlier payment is put straight into the title, without cash-book or journal rows:
        // 600 of 1000 paid, so the dialog must propose 400.
        exec("update CONTASP set CREDI = 600, DTPAG = '2024-03-05', CONTA = 'CX', PC = '0' where CODIGO = :k",
             {{"k", key}});
        TfrmPagarBaixa form(ctx, key, QDate(2024, 3, 12));
        EXPECT_EQ(form.ui->edtDataPgto->date(), QDate(2024, 3, 12));
        EXPECT_EQ(form.ui->edtDataPgto->isEnabled(), !locked);
        EXPECT_EQ(form.ui->edtValorPago->money(), Money(400));
        form.ui->edtConta->setCurrentIndex(form.ui->edtConta->findData("CX"));
        form.btnSalvarClick();
        ASSERT_TRUE(form.saved());
        // The cash book carries this payment's 400, not the 1000 paid in total, while the title
        // becomes settled because 600 + 400 reaches its value.
        EXPECT_EQ(count("CAIXA", "DTLAN = '2024-03-12' and DEBIT = 400"), 1);
        EXPECT_EQ(count("LANDEB", "DTLAN = '2024-03-12'"), 1);
        EXPECT_EQ(col("CONTASP", "DTPAG", key).toDate(), QDate(2024, 3, 12));
        EXPECT_EQ(col("CONTASP", "PC", key), "1");
    }
}

// An own cheque is cleared by its due date: with a cheque number, an empty
// or impossible due date is refused before anything is written, and the
// cashier is put on the box.
TEST_F(PagarBaixaTest, AnOwnChequeNeedsItsDueDate)
{
    // With this setting an own cheque is written to PRED, the table that must stay empty while the
    // due date is missing.
    exec("update PARAM set LANCCHEQUECAIXA = ' '");
    const int key = title("1000,00");
    TfrmPagarBaixa form(ctx, key, QDate(2024, 3, 12));
    // Qt reports a focus widget only for an active window, so the form must be shown and active
    // before the focus can be checked.
    uitest::showActive(&form);
    form.ui->edtConta->setCurrentIndex(form.ui->edtConta->findData("CX"));
    form.ui->edtCheque->setText("123456");
    // An empty box and 31 February must end alike: typed text that is no real date counts as a
    // missing one.
    for (const char* typed : {"", "31/02/2024"}) {
        SCOPED_TRACE(typed);
        form.ui->edtChequeData->setText(typed);
        prompts->expectWarning("Campo Vencimento Cheque, deve ser preenchido obrigatoriamente...");
        form.btnSalvarClick();
        EXPECT_FALSE(form.saved());
        EXPECT_EQ(QApplication::focusWidget(), form.ui->edtChequeData);
        EXPECT_EQ(count("PRED"), 0);
        EXPECT_EQ(money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}), Money());
        EXPECT_EQ(count("HISTORICO"), 0);
    }
    // the rule itself never stores such a cheque
    Pagamento p = pagamento(key, "1000,00", "123456");
    // This goes past the dialog and hands the missing date straight to the writer, which has to
    // refuse by itself and with its own message.
    p.vencimentoCheque = QDate();
    prompts->expectInformation(finance::payables::kInformarData);
    EXPECT_EQ(pay(p), finance::ledger::ActionEnd::Refused);
    EXPECT_EQ(count("PRED"), 0);

    // The form that was refused twice is saved again with a valid date, which shows that a refusal
    // does not leave it stuck. The date must reach DTVEN unchanged.
    form.ui->edtChequeData->setDate(QDate(2024, 4, 12));
    form.btnSalvarClick();
    EXPECT_TRUE(form.saved());
    EXPECT_EQ(scalar("select DTVEN from PRED where DOCUMENTO = '123456'").toDate(), QDate(2024, 4, 12));
}

// The cashier types and presses Enter: from the account to the cheque's
// number and due date and on to "&Salvar", or from the payment date to the
// amount and on to "&Salvar".
TEST_F(PagarBaixaTest, EnterFollowsTheCashiersPath)
{
    const int key = title("1000,00");
    TfrmPagarBaixa form(ctx, key, QDate(2024, 3, 12));
    uitest::showActive(&form);
    struct Case {
        QWidget* box;
        QWidget* next;
    };
    const Case cases[] = {{form.ui->edtConta, form.ui->edtCheque},
                          {form.ui->edtCheque, form.ui->edtChequeData},
                          {form.ui->edtChequeData, form.ui->btnSalvar},
                          {form.ui->edtDataPgto, form.ui->edtValorPago},
                          {form.ui->edtValorPago, form.ui->btnSalvar}};
    for (const Case& c : cases) {
        // The focus is set by hand for each box, so each step is checked alone and a wrong one
        // does not mislead those after it.
        c.box->setFocus();
        uitest::pressEnter(c.box);
        EXPECT_EQ(QApplication::focusWidget(), c.next) << c.box->objectName().toStdString();
    }
}

TEST_F(PagarBaixaTest, ReceivedChequesAreHandedOverAtTheSave)
{
    const int key = title("300,00");
    const int c200 = cheque("000200", "200,00");
    const int c150 = cheque("000150", "150,00");
    TfrmPagarBaixa form(ctx, key, QDate(2024, 3, 12));
    form.ui->edtConta->setCurrentIndex(form.ui->edtConta->findData("CX"));
    form.ui->chkChequeTerceiro->setChecked(true);
    form.ui->edtDataIni->setDate(QDate(2024, 3, 1));
    form.ui->edtDataFim->setDate(QDate(2024, 3, 31));
    // Setting the dates in code does not leave the box as a cashier would, so the exit handler is
    // called directly before the cheques are looked up.
    form.edtDataFimExit();
    ASSERT_TRUE(form.qrCheques.locate("CODIGO", c200));
    form.gridChequesDblClick();
    ASSERT_TRUE(form.qrCheques.locate("CODIGO", c150));
    // With 200 already marked, adding 150 makes 350, more than the 300 owed. The second cheque is
    // turned down and the amount stays at 200.
    prompts->expectWarning(kChequeMaior);
    form.gridChequesDblClick();
    EXPECT_EQ(form.ui->edtValorPago->money(), Money(200));
    // Once a cheque is marked, the switch for received cheques can no longer be changed.
    EXPECT_FALSE(form.ui->chkChequeTerceiro->isEnabled());
    // nothing is written while picking
    EXPECT_TRUE(col("CHEQUES", "BX", c200).isNull());
    // a smaller amount typed over the marked cheques would give them away
    // for less than they are worth
    form.ui->edtValorPago->setMoney(Money(50));
    prompts->expectWarning(kChequesMaior);
    form.btnSalvarClick();
    EXPECT_TRUE(col("CHEQUES", "BX", c200).isNull());
    EXPECT_EQ(count("CAIXA"), 0);
    form.ui->edtValorPago->setMoney(Money(200));
    // The amount matches the marked cheque again, but 200 of 300 is still a part payment, so the
    // cashier is asked first.
    prompts->expectConfirm(kBaixaParcial, true);
    form.btnSalvarClick();
    EXPECT_EQ(col("CHEQUES", "BX", c200), "1");
    EXPECT_EQ(col("CHEQUES", "DESTINO", c200), "ACME");
    // The cheque that was turned down stays free for another payment. The one handed over lowers
    // the balance by its 200, from 5000 to 4800.
    EXPECT_TRUE(col("CHEQUES", "BX", c150).isNull());
    EXPECT_EQ(Money::fromVariant(saldo()), Money(4800));
}

TEST_F(PagarBaixaTest, AFailureAtTheBalanceChangesNothing)
{
    const int key = title("300,00");
    const int chq = cheque("000300", "100,00");
    // the account's balance refuses to move
    exec("create exception E_SALDO 'saldo bloqueado'");
    // The trigger makes each update of an account row fail, so the payment breaks at the server
    // instead of being refused by a rule.
    exec("create trigger T_SALDO for CONTAS before update as begin exception E_SALDO; end");
    Pagamento p = pagamento(key, "300,00");
    p.cheques = {chq};
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    EXPECT_EQ(pay(p), finance::ledger::ActionEnd::Failed);
    // Title, cash book, journal, history and cheque must all be as before: a payment is written
    // whole or not at all.
    EXPECT_EQ(money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}), Money());
    EXPECT_EQ(count("CAIXA") + count("LANDEB") + count("HISTORICO"), 0);
    EXPECT_TRUE(col("CHEQUES", "BX", chq).isNull());

    Pagamento unknown = pagamento(key, "300,00");
    // An account without a row is a refusal with its own message, unlike the server error above,
    // which ends as a failure.
    unknown.conta = "NAOEXISTE";
    prompts->expectInformation("Conta não encontrada!");
    EXPECT_EQ(pay(unknown), finance::ledger::ActionEnd::Refused);
}

TEST_F(PagarBaixaTest, ReversalGivesBackPartKeepingTheDateAndRefusesMoreThanPaid)
{
    const int key = title("1000,00");
    ASSERT_EQ(pay(pagamento(key, "1000,00")), finance::ledger::ActionEnd::Committed);
    EXPECT_EQ(reverse(key, "300,00"), finance::ledger::ActionEnd::Committed);
    // 1000 less 300 leaves 700 paid. The title keeps the payment's date of 12 March although the
    // reversal is dated 20 March, and it counts as open again.
    EXPECT_EQ(money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}), Money(700));
    EXPECT_EQ(col("CONTASP", "DTPAG", key).toDate(), QDate(2024, 3, 12));
    EXPECT_EQ(col("CONTASP", "PC", key), "0");
    // The two books record a reversal differently: the cash book as a positive credit of 300, the
    // journal as a negative debit of 300. The balance goes from 4000 to 4300.
    EXPECT_EQ(count("CAIXA", "CREDI = 300 and HIST = 'ESTORNO DE LANÇAMENTO'"), 1);
    EXPECT_EQ(count("LANDEB", "DEBIT = -300"), 1);
    EXPECT_EQ(Money::fromVariant(saldo()), Money(4300));

    Estorno e;
    e.lido = pagamento(key, "0").lido;
    // Only 700 is still paid, so 701 is too much. The check is called alone and writes nothing.
    e.valor = 701;
    e.conta = "CX";
    EXPECT_EQ(recusaEstorno(e), kEstornoMaior);
    EXPECT_EQ(reverse(key, "700,00"), finance::ledger::ActionEnd::Committed);
    // Giving back the last 700 leaves nothing paid, and only then is the payment date cleared. The
    // balance returns from 4300 to 5000.
    EXPECT_TRUE(col("CONTASP", "DTPAG", key).isNull());
    EXPECT_EQ(Money::fromVariant(saldo()), Money(5000));
}

TEST_F(PagarBaixaTest, ReversalMirrorsTheRowsThePaymentWrote)
{
    struct Case {
        QVariant lcc;
        int caixa, landeb, pred;  // rows left after the reversal
    };
    // "X": the cash book and the journal with the cheque number, no balance
    // move; never saved: the cash book and the issued cheque (taken back)
    const Case cases[] = {{"X", 2, 2, 0}, {{}, 2, 0, 0}};
    for (const Case& c : cases) {
        exec("delete from PRED");
        exec("delete from CAIXA");
        exec("delete from LANDEB");
        exec("update PARAM set LANCCHEQUECAIXA = :l", {{"l", c.lcc}});
        const int key = title("250,00");
        ASSERT_EQ(pay(pagamento(key, "250,00", "000555")), finance::ledger::ActionEnd::Committed);
        ASSERT_EQ(reverse(key, "250,00"), finance::ledger::ActionEnd::Committed);
        EXPECT_EQ(count("CAIXA"), c.caixa);
        EXPECT_EQ(count("LANDEB"), c.landeb);
        EXPECT_EQ(count("PRED"), c.pred);
        // Neither payment moved the balance, so the reversal must not add 250 to it; a result of
        // 5250 would mean money given back that never left.
        EXPECT_EQ(Money::fromVariant(saldo()), Money(5000));
        EXPECT_TRUE(col("CONTASP", "DTPAG", key).isNull());
    }
}

TEST_F(PagarBaixaTest, ReversalOfAnOwnChequePaymentTakesTheIssuedChequeAndLeavesTheBalance)
{
    exec("update PARAM set LANCCHEQUECAIXA = ' '");
    const int key = title("400,00");
    ASSERT_EQ(pay(pagamento(key, "400,00", "000777")), finance::ledger::ActionEnd::Committed);
    ASSERT_EQ(count("PRED"), 1);
    // An issued cheque is taken back whole: 100 of the 400 is refused, and the full 400 is
    // accepted.
    prompts->expectInformation(kEstornoCheque);
    EXPECT_EQ(reverse(key, "100,00"), finance::ledger::ActionEnd::Refused);
    EXPECT_EQ(reverse(key, "400,00"), finance::ledger::ActionEnd::Committed);
    EXPECT_EQ(count("PRED"), 0);
    // With the blank setting the payment wrote to neither book, so its reversal must not write
    // there either.
    EXPECT_EQ(count("CAIXA") + count("LANDEB"), 0);
    EXPECT_EQ(Money::fromVariant(saldo()), Money(5000));

    // a cleared cheque must be reversed first
    ASSERT_EQ(pay(pagamento(key, "400,00", "000778")), finance::ledger::ActionEnd::Committed);
    // The cheque is marked as cleared directly in the table. From then on even a reversal of the
    // full amount is refused, and the title stays paid.
    exec("update PRED set BAIXA = '1'");
    prompts->expectInformation(kChequeCompensado);
    EXPECT_EQ(reverse(key, "400,00"), finance::ledger::ActionEnd::Refused);
    EXPECT_EQ(col("CONTASP", "PC", key), "1");
}

// A payment whose cash-book row a master moved to another account in
// "Alterar Lançamentos do Caixa" (its money with it) is given back to that
// account: "Estornar" proposes it, not the account the title names.
TEST_F(PagarBaixaTest, AReversalProposesTheAccountAMasterMovedThePaymentTo)
{
    // The second account also starts at 5000, so a payment moved to it shows as a drop to 4000
    // there and a return to 5000 at CX.
    insert("CONTAS", {{"CONTA", "BB"}, {"BANCO", "237"}, {"DESCRI", "BANCO"}, {"SALDO", 5000}});
    const int key = title("1000,00");
    ASSERT_EQ(pay(pagamento(key, "1000,00")), finance::ledger::ActionEnd::Committed);
    ASSERT_EQ(money("select SALDO from CONTAS where CONTA = 'CX'"), Money(4000));
    {
        namespace cc = finance::cashcorrection;
        // This transaction only reads the cash-book row, so it ends with a rollback.
        kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);
        kit::db::Query q(tr,
                         "select CODIGO, BANCO, CONTA, DTLAN, PLCON, HIST, HIST1, DEBIT, CREDI from CAIXA "
                         "where DEBIT = 1000");
        q.open();
        ASSERT_FALSE(q.eof());
        // The fields are taken by position, so the order of the select list must match the order
        // of the row's members.
        const cc::CashRow row{q.field(0).asInt(), q.field(1).value(), q.field(2).value(),
                              q.field(3).value(), q.field(4).value(), q.field(5).value(),
                              q.field(6).value(), q.field(7).value(), q.field(8).value()};
        // min() returns one row even when nothing matches, with null as its value, and null is
        // passed on as no journal row.
        const QVariant journal = scalar("select min(CODIGO) from LANDEB where DEBIT = 1000");
        ASSERT_EQ(
            cc::correct(db(), row, cc::Journal::Debit,
                        journal.isNull() ? std::nullopt : std::optional<int>(journal.toInt()),
                        {"237", "BB", row.dtlan.toDate(), row.plconText(), row.hist.toString(), row.hist1.toString()},
                        {1, "MARIA", QDate(2024, 3, 12)}),
            finance::ledger::ActionEnd::Committed);
    }
    ASSERT_EQ(money("select SALDO from CONTAS where CONTA = 'CX'"), Money(5000));
    ASSERT_EQ(money("select SALDO from CONTAS where CONTA = 'BB'"), Money(4000));

    TfrmPagarEstorno d(ctx, key, QDate(2024, 3, 20));
    // The title was paid from CX, so BB can only come from following the cash-book row that was
    // moved.
    EXPECT_EQ(d.ui->edtConta->currentData().toString(), "BB");
    d.ui->edtValorEstorno->setMoney(Money(1000));
    d.btnEstornarClick();
    EXPECT_EQ(money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}), Money());
    // Giving the money to CX would leave 6000 there and 4000 at BB; both at 5000 shows that it
    // went where the payment now stands.
    EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'CX'"), Money(5000));
    EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'BB'"), Money(5000));
}

// Both dialogs show the title's payment form by its code, with its whole
// name; a title stored without a code, by the name it keeps.
TEST_F(PagarBaixaTest, BothDialogsShowThePaymentFormsWholeName)
{
    // The name in the table is longer than the text kept in the title, so seeing the whole name
    // proves that it was looked up by the code.
    insert("TABDESH", {{"CODIGO", 3}, {"DESCRI", "BOLETO BANCARIO ITAU 30 DIAS"}});
    const int boleto = title("1000,00");
    const int old = title("500,00");
    exec("update CONTASP set FORPGTO = 'BOLETO BANCARIO ITAU', COD_FPGTO = 3 where CODIGO = :k", {{"k", boleto}});
    exec("update CONTASP set FORPGTO = 'PIX' where CODIGO = :k", {{"k", old}});
    // A part payment gives the reversal dialog below an amount to open on, while the title still
    // owes enough for the payment dialog.
    ASSERT_EQ(pay(pagamento(boleto, "100,00")), finance::ledger::ActionEnd::Committed);
    const std::pair<int, const char*> cases[] = {{boleto, "BOLETO BANCARIO ITAU 30 DIAS"}, {old, "PIX"}};
    for (const auto& [key, shown] : cases) {
        SCOPED_TRACE(shown);
        TfrmPagarBaixa payment(ctx, key, QDate(2024, 3, 12));
        EXPECT_EQ(payment.ui->txtFormaPgto->text(), shown);
    }
    TfrmPagarEstorno reversal(ctx, boleto, QDate(2024, 3, 20));
    EXPECT_EQ(reversal.ui->txtFormaPgto->text(), "BOLETO BANCARIO ITAU 30 DIAS");
}

// Adds nothing to the fixture; it groups the tests in which a second connection acts as another
// seat.
class PagarBaixaTwoSeats : public PagarBaixaTest {};

TEST_F(PagarBaixaTwoSeats, PayingTheSameInstalmentMakesOnePayment)
{
    auto other = openAnother();
    const int key = title("1000,00");
    // Both requests are built before either is run, so the second still believes that nothing was
    // paid when it arrives after the first.
    const Pagamento mine = pagamento(key, "600,00");
    const Pagamento theirs = pagamento(key, "600,00");
    ASSERT_EQ(pay(mine), finance::ledger::ActionEnd::Committed);
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
    // The outdated snapshot stops the second payment, and the user is told that the row changed.
    // The title keeps 600 paid and the cash book one row.
    EXPECT_NE(pay(theirs, other.get()), finance::ledger::ActionEnd::Committed);
    EXPECT_EQ(money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}), Money(600));
    EXPECT_EQ(count("CAIXA"), 1);
}

TEST_F(PagarBaixaTwoSeats, PickingOneChequeUsesItOnce)
{
    auto other = openAnother();
    const int a = title("300,00");
    const int b = title("300,00", QDate(2024, 3, 10), "NF2");
    // One cheque is offered for two different titles. Paying the first does not touch the second,
    // so its snapshot stays true and only the cheque can be the reason for the refusal.
    const int chq = cheque("000900", "300,00");
    Pagamento p1 = pagamento(a, "300,00");
    p1.cheques = {chq};
    Pagamento p2 = pagamento(b, "300,00");
    p2.cheques = {chq};
    ASSERT_EQ(pay(p1), finance::ledger::ActionEnd::Committed);
    prompts->expectInformation(finance::cheques::chequeAlreadyUsed("000900"));
    EXPECT_EQ(pay(p2, other.get()), finance::ledger::ActionEnd::Refused);
    EXPECT_EQ(col("CONTASP", "PC", b), "0");
    EXPECT_EQ(count("CAIXA"), 1);
}

// With cash days in use, the list opens "Baixar"/"Estornar" only on today's
// open day; a close on another seat while the dialog stands open, or one
// that commits while the payment waits for the day, turns the save down.
TEST_F(PagarBaixaTwoSeats, APaymentIsNotWrittenIntoADayClosedMeanwhile)
{
    controle1On({44});
    const QDate today(2024, 3, 12);
    // The day is open because it has no DTFEC; the closes below fill that column.
    exec("insert into CA_CAIXA (CODIGO, DTABE) values (1, :d)", {{"d", today}});
    // This title is paid while the day is still open, so that there is a payment to reverse after
    // the close.
    const int paid = title("300,00", QDate(2024, 3, 5), "NF9");
    ASSERT_EQ(pay([&] {
                  Pagamento p = pagamento(paid, "300,00");
                  // The helper leaves this date unset, so it is filled in here for the check of
                  // the cash day.
                  p.hoje = today;
                  return p;
              }()),
              finance::ledger::ActionEnd::Committed);
    const int key = title("500,00");
    const Money caixa = money("select sum(DEBIT) from CAIXA");
    auto other = openAnother();
    std::thread commitLater;
    const std::function<void()> closes[] = {
        [&] {
            kit::db::Transaction tr(*other);
            kit::db::execute(tr, "update CA_CAIXA set DTFEC = DTABE");
            tr.commit();
        },
        // the close is written on the other seat but commits only while
        // this seat's save waits for the day
        [&] {
            // The transaction has to outlive this function, because the close must stay
            // uncommitted after it returns. The thread's copy of the pointer keeps it alive until
            // the commit.
            auto tr = std::make_shared<kit::db::Transaction>(*other);
            kit::db::execute(*tr, "update CA_CAIXA set DTFEC = DTABE");
            commitLater = std::thread([tr] {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                tr->commit();
            });
        },
    };
    for (const auto& close : closes) {
        // The pass before left the day closed, so it is opened again to let each close start from
        // an open day.
        exec("update CA_CAIXA set DTFEC = null");
        close();
        Pagamento p = pagamento(key, "500,00");
        p.hoje = today;
        prompts->expectInformation(finance::ledger::kNoOpenCashDay);
        EXPECT_EQ(pay(p), finance::ledger::ActionEnd::Refused);
        // Only the second close starts a thread. Joining it here makes sure the close is committed
        // before the reversal is tried, and a thread still joinable when destroyed would end the
        // program.
        if (commitLater.joinable())
            commitLater.join();
        // The reversal is built by hand because the helper uses another date and does not set the
        // cash day.
        Estorno e;
        e.lido = pagamento(paid, "0").lido;
        e.conta = "CX";
        e.data = today;
        e.valor = Money(300);
        e.hoje = today;
        prompts->expectInformation(finance::ledger::kNoOpenCashDay);
        EXPECT_EQ(finance::ledger::runAction(db(), [&](kit::db::Transaction& tr) { gravarEstorno(tr, ctx, e); }),
                  finance::ledger::ActionEnd::Refused);
        // Both titles keep their state and the cash book its one row with the same sum, so neither
        // the payment nor the reversal left anything in the closed day.
        EXPECT_EQ(col("CONTASP", "PC", key), "0");
        EXPECT_EQ(col("CONTASP", "PC", paid), "1");
        EXPECT_EQ(money("select sum(DEBIT) from CAIXA"), caixa);
        EXPECT_EQ(count("CAIXA"), 1);
    }
}

}  // namespace
}  // namespace finance::payablesc
