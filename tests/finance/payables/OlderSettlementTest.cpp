#include "SettlementFixture.h"

#include "finance/cashcorrection/CashCorrection.h"
#include "finance/payables/U_Bpagar.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"

#include <chrono>
#include <memory>
#include <thread>

namespace financetest::oldersettlement {

// Names other finance tests of this batch may bring in too.
using namespace finance::payables;
using finance::payables::kConfirmaEstorno;
using finance::payables::kEstornoMaior;
using finance::payables::kEstornoZero;
using finance::payables::kInformarConta;
using finance::payables::Outcome;
using finance::payables::Payment;
using finance::payables::Reversal;
using finance::payables::Settlement;
using finance::payables::TitleAsRead;
using finance::payables::Window;

// What the older window ("Baixa de Contas a Pagar" from the payables entry)
// does apart from the newer one.
using OlderSettlementTest = PaySettlementTest;

TEST_F(OlderSettlementTest, AChequeUsedInOneWindowIsNotOfferedInTheOther)
{
    const int t = title("1000");
    const int u = title("1000");
    const int byNewer = cheque("000001", "100");
    const int byOlder = cheque("000002", "200");
    auto newer = window<TF_Bpagar01>(t);
    newer->ui->CheckBox2->setChecked(true);
    ASSERT_TRUE(newer->Qy_Cheques().locate("CODIGO", byNewer));
    newer->EvDBGrid3D2DblClick();
    pay(*newer, "100,00");

    auto older = window<TF_Bpagar>(u);
    EXPECT_EQ(older->objectName(), "TF_Bpagar");
    older->ui->CheckBox2->setChecked(true);
    EXPECT_FALSE(older->Qy_Cheques().locate("CODIGO", byNewer));
    ASSERT_TRUE(older->Qy_Cheques().locate("CODIGO", byOlder));
    older->EvDBGrid3D2DblClick();
    pay(*older, "200,00");
    EXPECT_EQ(col("CHEQUES", "PRED", byOlder).toString(), "1");
    EXPECT_EQ(col("CHEQUES", "BX", byOlder).toString(), "1");
    EXPECT_EQ(col("CHEQUES", "DESTINO", byOlder).toString(), "Pgto de ACME");

    newer->ui->CheckBox2->setChecked(false);
    newer->ui->CheckBox2->setChecked(true);
    EXPECT_TRUE(newer->Qy_Cheques().isEmpty());
    // The older window's postings carry no instalment label.
    EXPECT_EQ(count("CAIXA", "PARC is null"), 1);
    EXPECT_EQ(count("LANDEB", "RECUR is null"), 1);
}

TEST_F(OlderSettlementTest, ReversalGoesBackToTheAccountThatPaid)
{
    const int t = title("1000");
    exec("update CONTASP set CREDI = 400, DTPAG = '2024-03-02', CONTA = 'BB' where CODIGO = :c", {{"c", t}});
    auto w = window<TF_Bpagar>(t, "CX");
    w->BitBtn7Click();
    w->chooseAccount("CX");  // another account chosen meanwhile
    w->ui->RealEdit6->setText("400,00");
    prompts->expectConfirm(kConfirmaEstorno, true);
    w->BitBtn8Click();
    EXPECT_EQ(count("CAIXA", "CONTA = 'BB' and CREDI = 400"), 1);
    EXPECT_EQ(saldo("BB").toDouble(), 400);
    EXPECT_TRUE(saldo("CX").isNull());
}

TEST_F(OlderSettlementTest, TheOlderWindowKeepsTheAccountThatPaidAfterAWholeReversal)
{
    struct Case {
        Window window;
        const char* reversed;
        const char* conta;  // null: emptied
        bool dtpagKept;
    };
    const Case cases[] = {
        {Window::Newer, "1000,00", nullptr, false},
        {Window::Newer, "400,00", "BB", true},
        {Window::Older, "1000,00", "BB", false},
        {Window::Older, "400,00", "BB", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window == Window::Older ? "TF_Bpagar " : "TF_Bpagar01 ") + c.reversed);
        const int t = title("1000");
        const auto seen = [&] { return TitleAsRead{t, Money(1000), credi(t), pc(t)}; };
        Payment p;
        p.title = seen();
        p.conta = "BB";
        p.date = kSettlementPayDate;
        p.amount = Money(1000);
        prompts->expectConfirm(kConfirmaBaixa, true);
        ASSERT_EQ(Settlement(ctx, c.window).pay(p), Outcome::Done);
        Reversal r;
        r.title = seen();
        r.conta = "BB";
        r.date = kSettlementPayDate;
        r.amount = Money::parse(QString::fromLatin1(c.reversed)).value();
        prompts->expectConfirm(kConfirmaEstorno, true);
        ASSERT_EQ(Settlement(ctx, c.window).reverse(r), Outcome::Done);
        EXPECT_EQ(pc(t), "0");
        if (c.conta) {
            EXPECT_EQ(col("CONTASP", "CONTA", t).toString(), QString::fromLatin1(c.conta));
        } else
            EXPECT_TRUE(col("CONTASP", "CONTA", t).isNull());
        EXPECT_EQ(col("CONTASP", "DTPAG", t).toDate(), c.dtpagKept ? kSettlementPayDate : QDate());
    }
}

// ... and giving each title's payment back whole gives the title its own
// document back.
TEST_F(OlderSettlementTest, BatchWritesTheChequeNumberAsDocumentOnlyWhenTypedAndItsReversalGivesItBack)
{
    struct Case {
        QString nCheque;
        QString numd;
    };
    for (const Case& c : {Case{"", "NF1"}, Case{"CH 55", "CH 55"}}) {
        exec("delete from CONTASP");
        const int a = title("100");
        const int b = title("200");
        auto w = window<TF_Bpagar>(a);
        w->ui->CheckBox3->setChecked(true);
        for (int k : {a, b}) {
            stand(*w, k);
            w->EvDBGrid3D1DblClick();
        }
        w->chooseAccount("CX");
        w->ui->Edit4->setText(c.nCheque);
        prompts->expectConfirm(kConfirmaBaixa, true);
        w->BitBtn5Click();
        EXPECT_EQ(count("CONTASP", "PC = '1' and NUMD = :n", {{"n", c.numd}}), 2) << c.nCheque.toStdString();
        EXPECT_EQ(count("CAIXA", "PARC is null and DEBIT = 300"), c.nCheque.isEmpty() ? 1 : 2);
        for (int k : {a, b}) {
            Reversal r;
            r.title = TitleAsRead{k, Money::fromVariant(col("CONTASP", "DEBIT", k)), credi(k), pc(k)};
            r.conta = "CX";
            r.date = kSettlementPayDate;
            r.amount = r.title.credi;
            prompts->expectConfirm(kConfirmaEstorno, true);
            ASSERT_EQ(Settlement(ctx, Window::Older).reverse(r), Outcome::Done);
        }
        EXPECT_EQ(count("CONTASP", "PC = '0' and NUMD = 'NF1'"), 2) << c.nCheque.toStdString();
    }
}

// A payment whose cash-book row a master moved to another account and day
// in "Alterar Lançamentos do Caixa" (its money moved with it) is given back
// from where it stands now: the older window returns it to that account,
// the newer one's "Estorno" proposes that account, and in both windows what
// stays paid takes that account and day.
TEST_F(OlderSettlementTest, AReversalFollowsThePaymentsCashRowWhereAMasterMovedIt)
{
    struct Case {
        Window paidIn, reversedIn;
        bool whole;         // one payment of 500,00 given back, or the newer of 300,00 + 200,00
        Money cx, bb;       // the balances after the reversal
        const char* conta;  // the title's account after it, where part stays paid
        QDate dtpag;
        bool byWindow = false;  // "Estorno" of the window, with the account it proposes
    };
    const QDate moved(2024, 3, 8);
    const Case cases[] = {
        {Window::Older, Window::Older, true, Money(), Money(), nullptr, QDate()},
        {Window::Newer, Window::Older, true, Money(), Money(), nullptr, QDate()},
        {Window::Older, Window::Older, false, Money(), Money(-300), "BB", moved},
        {Window::Newer, Window::Newer, false, Money(), Money(-300), "BB", moved},
        {Window::Newer, Window::Newer, true, Money(), Money(), nullptr, QDate(), true},
        {Window::Newer, Window::Newer, false, Money(), Money(-300), "BB", moved, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paidIn == Window::Older ? "pago no TF_Bpagar, " : "pago no TF_Bpagar01, ") +
                     (c.reversedIn == Window::Older ? "estornado no TF_Bpagar " : "estornado no TF_Bpagar01 ") +
                     (c.whole ? "inteiro" : "em parte") + (c.byWindow ? " pela janela" : ""));
        exec("delete from BAIXAPAGAR");
        exec("delete from CONTASP");
        exec("delete from CAIXA");
        exec("delete from LANDEB");
        exec("update CONTAS set SALDO = null");
        const int t = title("500");
        const auto seen = [&] { return TitleAsRead{t, Money(500), credi(t), pc(t)}; };
        for (const Money& part :
             c.whole ? std::vector<Money>{Money(500)} : std::vector<Money>{Money(300), Money(200)}) {
            Payment p;
            p.title = seen();
            p.conta = "CX";
            p.date = kSettlementPayDate;
            p.amount = part;
            prompts->expectConfirm(kConfirmaBaixa, true);
            ASSERT_EQ(Settlement(ctx, c.paidIn).pay(p), Outcome::Done);
        }
        // The master moves the first payment's posting to BB, two days back.
        const int first = scalar("select min(CODCAIXA) from BAIXAPAGAR").toInt();
        const int journal = scalar("select min(CODLANDEB) from BAIXAPAGAR").toInt();
        finance::cashcorrection::CashRow row;
        {
            kit::db::Transaction tr(ctx.database(), kit::db::EndAction::Rollback);
            kit::db::Query q(
                tr, "select BANCO, CONTA, DTLAN, PLCON, HIST, HIST1, DEBIT, CREDI from CAIXA where CODIGO = :c");
            q.bind("c", first);
            q.open();
            ASSERT_FALSE(q.eof());
            row = {first,
                   q.field(0).value(),
                   q.field(1).value(),
                   q.field(2).value(),
                   q.field(3).value(),
                   q.field(4).value(),
                   q.field(5).value(),
                   q.field(6).value(),
                   q.field(7).value()};
        }
        ASSERT_EQ(
            finance::cashcorrection::correct(ctx.database(), row, finance::cashcorrection::Journal::Debit, journal,
                                             {"237", "BB", moved, {}, row.hist.toString(), row.hist1.toString()},
                                             {1, "MARIA", QDate(2024, 3, 12)}),
            finance::ledger::ActionEnd::Committed);

        if (c.byWindow) {
            auto w = window(0, "CX");
            w->ui->RadioButton3->setChecked(true);  // "Todos"
            w->listRadioClick();
            stand(*w, t);
            w->BitBtn7Click();
            // the newest payment standing: the one moved, or the 200,00 left on CX
            EXPECT_EQ(w->chosenAccount(), c.whole ? "BB" : "CX");
            w->ui->RealEdit6->setMoney(c.whole ? Money(500) : Money(200));
            prompts->expectConfirm(kConfirmaEstorno, true);
            w->BitBtn8Click();
            EXPECT_EQ(credi(t), c.whole ? Money() : Money(300));
        } else {
            Reversal r;
            r.title = seen();
            r.conta = "CX";  // the account the title names
            r.date = QDate(2024, 3, 12);
            r.amount = c.whole ? Money(500) : Money(200);
            prompts->expectConfirm(kConfirmaEstorno, true);
            ASSERT_EQ(Settlement(ctx, c.reversedIn).reverse(r), Outcome::Done);
        }
        EXPECT_EQ(Money::fromVariant(saldo("CX")), c.cx);
        EXPECT_EQ(Money::fromVariant(saldo("BB")), c.bb);
        EXPECT_EQ(cashSum("CX"), c.cx);
        EXPECT_EQ(cashSum("BB"), c.bb);
        if (c.conta) {
            EXPECT_EQ(col("CONTASP", "CONTA", t).toString(), QString::fromLatin1(c.conta));
        }
        EXPECT_EQ(col("CONTASP", "DTPAG", t).toDate(), c.dtpag);
    }
}

using OlderSettlementTwoSeats = PaySettlementTest;

// A master moves a payment's cash-book row to BB on another seat while the
// payment is given back in the older window (which returns each payment to
// the account its row stands on): the reversal waits for the correction and
// gives the money back to BB once it is committed; held past the lock
// time-out, the reversal is refused with nothing written.
TEST_F(OlderSettlementTwoSeats, AReversalWaitsForACorrectionOfThePaymentsCashRow)
{
    for (const bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "correção gravada durante a espera" : "correção presa além do tempo");
        exec("delete from BAIXAPAGAR");
        exec("delete from CONTASP");
        exec("delete from CAIXA");
        exec("delete from LANDEB");
        exec("update CONTAS set SALDO = null");
        const int t = title("500");
        Payment p;
        p.title = TitleAsRead{t, Money(500), Money(), "0"};
        p.conta = "CX";
        p.date = kSettlementPayDate;
        p.amount = Money(500);
        prompts->expectConfirm(kConfirmaBaixa, true);
        ASSERT_EQ(Settlement(ctx, Window::Newer).pay(p), Outcome::Done);
        const int row = scalar("select CODCAIXA from BAIXAPAGAR").toInt();
        const int journal = scalar("select CODLANDEB from BAIXAPAGAR").toInt();

        // The correction on the other seat, written and not yet committed:
        // the posting and its journal row moved to BB, and its money with them.
        auto other = openAnother();
        auto correction = std::make_shared<kit::db::Transaction>(*other);
        kit::db::execute(*correction, "update CAIXA set BANCO = '237', CONTA = 'BB' where CODIGO = :c", {{"c", row}});
        kit::db::execute(*correction, "update LANDEB set CONTA = 'BB' where CODIGO = :c", {{"c", journal}});
        kit::db::execute(*correction, "update CONTAS set SALDO = coalesce(SALDO, 0) + 500 where CONTA = 'CX'");
        kit::db::execute(*correction, "update CONTAS set SALDO = coalesce(SALDO, 0) - 500 where CONTA = 'BB'");
        std::thread commitLater;
        if (committed) {
            commitLater = std::thread([correction] {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                correction->commit();
            });
        } else {
            db().setLockTimeout(1);
        }

        Reversal r;
        r.title = TitleAsRead{t, Money(500), credi(t), pc(t)};
        r.conta = "CX";
        r.date = QDate(2024, 3, 12);
        r.amount = Money(500);
        prompts->expectConfirm(kConfirmaEstorno, true);
        if (!committed)
            prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere);
        const Outcome out = Settlement(ctx, Window::Older).reverse(r);
        if (committed) {
            commitLater.join();
        } else {
            correction->rollback();
            db().setLockTimeout(10);
        }
        if (committed) {
            EXPECT_EQ(out, Outcome::Done);
            EXPECT_EQ(credi(t), Money());
            EXPECT_EQ(Money::fromVariant(saldo("CX")), Money());
            EXPECT_EQ(Money::fromVariant(saldo("BB")), Money());
            EXPECT_EQ(cashSum("CX"), Money());
            EXPECT_EQ(cashSum("BB"), Money());
        } else {
            EXPECT_EQ(out, Outcome::Failed);
            EXPECT_EQ(credi(t), Money(500));
            EXPECT_EQ(count("CAIXA"), 1);
            EXPECT_EQ(count("BAIXAPAGAR"), 1);
            EXPECT_EQ(Money::fromVariant(saldo("CX")), Money(-500));
        }
    }
}

TEST_F(OlderSettlementTwoSeats, ClosingOneSeatsWindowLeavesAnothersPicks)
{
    auto other = openAnother();
    registers::Context second = ctx;
    second.db = other.get();
    const int t = title("1000");
    const int c = cheque("000009", "300");
    auto a = window<TF_Bpagar>(t);
    auto b = window<TF_Bpagar>(t, "CX", &second);
    for (auto* w : {a.get(), b.get()}) {
        w->ui->CheckBox2->setChecked(true);
        ASSERT_TRUE(w->Qy_Cheques().locate("CODIGO", c));
        w->EvDBGrid3D2DblClick();
    }
    a->close();
    a.reset();
    EXPECT_TRUE(b->picks().contains(c));
    EXPECT_TRUE(col("CHEQUES", "PRED", c).isNull());
    b->BitBtn6Click();
    pay(*b, "300,00");
    EXPECT_EQ(col("CHEQUES", "PRED", c).toString(), "1");
}

TEST_F(OlderSettlementTest, TheTimerLeavesATypedAmountAlone)
{
    const int t = title("1000");
    const int u = title("700");
    exec("update CONTASP set CREDI = 200 where CODIGO = :c", {{"c", t}});
    auto w = window<TF_Bpagar>(t);
    EXPECT_EQ(w->ui->RealEdit1->money(), Money(800));
    // Typed by the user (not set by the window).
    w->ui->RealEdit1->setText("150,00");
    Q_EMIT w->ui->RealEdit1->textEdited("150,00");
    w->Timer1Timer();
    EXPECT_EQ(w->ui->RealEdit1->money(), Money(150));
    // Another title proposes its own open part, which the timer keeps up.
    stand(*w, u);
    exec("update CONTASP set CREDI = 100 where CODIGO = :c", {{"c", u}});
    w->Timer1Timer();
    EXPECT_EQ(w->ui->RealEdit1->money(), Money(600));
}

}  // namespace financetest::oldersettlement
