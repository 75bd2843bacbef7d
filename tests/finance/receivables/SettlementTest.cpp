/*
 * Checks what settling an instalment writes and what a refused or failed settlement leaves alone.
 * The tests set up an order and its instalments, queue the prompts they expect, call settle and
 * then read the tables back: the instalment in CONTASR, the postings in CAIXA and LANCRE, the
 * balance in CONTAS, the history, and the commission rows in COMISSOES and COMIARQ. The panel
 * figures and the discount limit are checked without settling anything. The last tests open a
 * second connection to show how two seats meet on one instalment.
 */
#include "ReceivablesFixture.h"

#include "finance/ledger/Posting.h"
#include "finance/receivables/SettlementPanel.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"

namespace financetest {

using namespace finance::receivables;

using SettlementTest = ReceivablesTest;

TEST_F(SettlementTest, FullSettlementWithDiscountPostsAndReleases)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 2);
    // 990 received + 10 discount = 1000 closes the instalment. The discount is kept in CARTORIO,
    // while the cash posting, the balance and the commission rows carry the 990 actually received.
    EXPECT_EQ(settle(entry(k, "990", "10")), Outcome::Done);
    EXPECT_EQ(field(k, "HIST_PGTO"), "1");
    EXPECT_EQ(paid(k), Money(990));
    EXPECT_EQ(money("select CARTORIO from CONTASR"), Money(10));
    EXPECT_EQ(field(k, "TIPO"), "2");
    EXPECT_EQ(field(k, "DTPGTO"), "2026-12-14");
    EXPECT_EQ(count("CAIXA", "CREDI = 990 and PLCON = '1010' and HIST = 'PEDIDO Nº 12- ANA' and HIST1 = HIST"), 1);
    EXPECT_EQ(count("LANCRE", "CREDI = 990 and PEDIDO = 12 and CODVEN = 3 and VENDEDOR = 'PEDRO' and CODFOR = 1"), 1);
    EXPECT_EQ(saldo().toDouble(), 990.0);
    // One COMISSOES row and the two COMIARQ rows asked for by the last argument of instalment.
    EXPECT_EQ(released(12, 1), 3);
    EXPECT_EQ(count("COMIARQ", "VALOR_PGTO = 990 and DATA_PGTO = '2026-12-14'"), 2);
    EXPECT_EQ(count("HISTORICO", "HISTEXTO starting with 'Recebimento de contas, sistema padrão: Cliente = 1-ANA'"), 1);
}

TEST_F(SettlementTest, ToleranceAndPartialReceipts)
{
    order(12);
    const int a = instalment(12, 1, due1, "1000");
    // One cent short of 1000 still counts as full payment and raises no question; the 995 further
    // down is five short and has to be confirmed.
    EXPECT_EQ(settle(entry(a, "999,99")), Outcome::Done);
    EXPECT_EQ(field(a, "HIST_PGTO"), "1");

    const int b = instalment(12, 2, due1.addMonths(1), "1000");
    // Answering no to the partial receipt ends in Refused with nothing written, so the same entry
    // can be tried again below with the answer yes.
    prompts->expectConfirm(kConfirmaParcial, false).expectWarning(kNaoEfetuado);
    EXPECT_EQ(settle(entry(b, "995")), Outcome::Refused);
    EXPECT_EQ(paid(b), Money(0));
    EXPECT_EQ(count("CAIXA"), 1);

    prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
    EXPECT_EQ(settle(entry(b, "995")), Outcome::Partial);
    EXPECT_EQ(field(b, "HIST_PGTO"), "0");
    EXPECT_EQ(paid(b), Money(995));
    EXPECT_EQ(released(12, 2), 0);  // nothing released by a partial receipt
    // 999.99 from the first instalment + 995 from the second: the balance takes what was received,
    // not the face value.
    EXPECT_EQ(saldo().toDouble(), 1994.99);
}

TEST_F(SettlementTest, InterestToleranceAndRefusals)
{
    order(12);
    const int k = instalment(12, 1, due1, "100");
    auto withJuros = [&](const char* v) {
        auto e = entry(k, v);
        e.juros = Money(5);
        return e;
    };
    prompts->expectInformation(kBaixaInconsistente);
    // The amount due is 100 + 5 interest = 105. One cent over is accepted, two are not. The
    // refusal leaves the row open, which lets the next line settle it.
    EXPECT_EQ(settle(withJuros("105,02")), Outcome::Refused);
    EXPECT_EQ(settle(withJuros("105,01")), Outcome::Done);
    EXPECT_EQ(paid(k), Money::parse("105,01").value());

    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString message;
    };
    const int o = instalment(12, 2, due1, "1000");
    QString received = "999";
    QString desconto = "1";
    // The cases share one instalment and run in order. The lambdas change the locals, the fixture
    // or the row itself, so whatever a new case alters must be put back at the end of the loop. In
    // the first case 999 + 1 discount covers the 1000, yet with 26 on the receipt is still refused
    // as an unauthorised partial.
    const std::vector<Case> cases{
        {"no partial", [&] { controle1On({26}); }, kParcialNaoAutorizada},
        {"protested",
         [&] {
             exec("update CONTASR set HIST_PGTO = '3' where CODIGO = :k", {{"k", o}});
         },
         kProtestado},
        {"boleto issued",
         [&] {
             exec("update CONTASR set IE_B = '1' where CODIGO = :k", {{"k", o}});
             ctx.libera[122] = u'S';
         },
         kDocumentoEmitido},
        {"no cash day", [&] { controle1On({44}); }, finance::ledger::kNoOpenCashDay},
        // Money taken back goes through "Estorno", with its postings and
        // the commission rows: never as a negative receipt or discount.
        {"negative amount", [&] { received = "-100"; }, kBaixaInconsistente},
        {"negative discount", [&] { desconto = "-1"; }, kBaixaInconsistente},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to run before the entry is built, since the negative cases work by changing the
        // strings the entry is made from.
        c.arrange();
        prompts->expectInformation(c.message);
        auto e = entry(o, received);
        e.desconto = Money::parse(desconto).value();
        // The entry has its values by now, so the defaults return here for the next case.
        received = "999";
        desconto = "1";
        EXPECT_EQ(settle(e), Outcome::Refused);
        EXPECT_EQ(paid(o), Money(0));
        EXPECT_EQ(money("select CARTORIO from CONTASR where CODIGO = :k", {{"k", o}}), Money(0));
        // Undoes the marks set by the protested and boleto cases; left in place, they could refuse
        // a later case for the wrong reason.
        exec("update CONTASR set HIST_PGTO = '0', IE_B = null where CODIGO = :k", {{"k", o}});
        controle1On({});
        ctx.libera[122] = u'N';
    }
    // The single cash row is the 105,01 receipt from the start of the test; no refused case added
    // one.
    EXPECT_EQ(count("CAIXA"), 1);
}

TEST_F(SettlementTest, DiscountAloneSettlesWithoutPosting)
{
    order(12);
    const int k = instalment(12, 1, due1, "50", 1);
    EXPECT_EQ(settle(entry(k, "0", "50")), Outcome::Done);
    EXPECT_EQ(field(k, "HIST_PGTO"), "1");
    EXPECT_EQ(count("CAIXA"), 0);
    EXPECT_EQ(count("LANCRE"), 0);
    // Null rather than zero: with no money received, the balance is never written.
    EXPECT_TRUE(saldo().isNull());
    EXPECT_EQ(released(12, 1), 2);
    EXPECT_EQ(
        count("HISTORICO", "HISTEXTO starting with 'Simplesmente zerando o saldo a receber com desconto: Cliente = '"),
        1);
}

TEST_F(SettlementTest, ReleaseTakesOnlyTheSettledInstalmentsRows)
{
    // Down payment + three instalments, two architects each.
    order(20);
    instalment(20, 0, QDate(2026, 11, 1), "250", 2, "1");
    instalment(20, 1, QDate(2026, 12, 1), "250", 2);
    const int second = instalment(20, 2, QDate(2027, 1, 1), "250", 2);
    instalment(20, 3, QDate(2027, 2, 1), "250", 2);
    const int cash = instalment(21, 99, QDate(2026, 11, 1), "300", 1, "3");
    order(21);

    prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
    EXPECT_EQ(settle(entry(second, "100")), Outcome::Partial);
    EXPECT_EQ(released(20, 2), 0);
    // 100 + 150 = 250 closes the instalment, and the rows held back by the partial receipt are
    // released now.
    EXPECT_EQ(settle(entry(second, "150")), Outcome::Done);
    EXPECT_EQ(released(20, 2), 3);
    // The same count without the order and instalment filter: it would pass 3 if a neighbouring
    // instalment or the down payment were released too.
    EXPECT_EQ(count("COMISSOES", "HIST_PGTO = '1'") + count("COMIARQ", "HIST_PGTO = '1'"), 3);
    EXPECT_EQ(count("COMIARQ", "SEQ = 2 and VALOR_PGTO = 150"), 2);

    EXPECT_EQ(settle(entry(cash, "300")), Outcome::Done);
    EXPECT_EQ(released(21, 99), 2);
    // Created with kind 3 and turned to 2 by the settlement, unlike a down payment, which stays 1.
    EXPECT_EQ(field(cash, "TIPO"), "2");
}

TEST_F(SettlementTest, DownPaymentKeepsItsKind)
{
    order(12);
    const int k = instalment(12, 0, due1, "100", 0, "1");
    EXPECT_EQ(settle(entry(k, "100")), Outcome::Done);
    EXPECT_EQ(field(k, "TIPO"), "1");
}

TEST_F(SettlementTest, FailureAtTheBalanceLeavesEverythingAsItWas)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 2);
    exec("create exception E_TESTE 'falha'");
    // Makes the server refuse the balance update in the middle of a settlement. The checks below
    // then show that the instalment, postings, history and commission rows are undone together
    // with it.
    exec("create trigger TG_TESTE for CONTAS before update as begin exception E_TESTE; end");
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    EXPECT_EQ(settle(entry(k, "1000")), Outcome::Failed);
    EXPECT_EQ(field(k, "HIST_PGTO"), "0");
    EXPECT_EQ(paid(k), Money(0));
    EXPECT_EQ(released(12, 1), 0);
    EXPECT_EQ(count("CAIXA"), 0);
    EXPECT_EQ(count("LANCRE"), 0);
    EXPECT_EQ(count("HISTORICO"), 0);
}

TEST_F(SettlementTest, AlreadySettledShowsTheWarningOnly)
{
    order(12);
    const int k = instalment(12, 1, due1, "100");
    EXPECT_EQ(settle(entry(k, "100")), Outcome::Done);
    prompts->expectWarning(kJaBaixada);
    EXPECT_EQ(settle(entry(k, "100")), Outcome::AlreadySettled);
    EXPECT_EQ(count("CAIXA"), 1);
}

TEST_F(SettlementTest, PanelInterestAndDiscountLimit)
{
    Instalment i;
    i.valorPa = Money(1000);
    i.dtven = QDate(2026, 12, 4);
    i.histPgto = QStringLiteral("0");
    // Ten days late at 0.1 percent a day on 1000 gives 10 of interest, so 1010 to receive.
    const PanelFigures f = panelFor(i, QDate(2026, 12, 14), true, 0.1);
    EXPECT_EQ(f.daysLate, 10);
    EXPECT_EQ(f.juros, Money(10));
    EXPECT_EQ(f.vlBaixa, Money(1010));
    EXPECT_EQ(panelFor(i, QDate(2026, 12, 1), true, 0.1).juros, Money(0));  // not late
    i.histPgto = QStringLiteral("1");
    i.juros = Money(7);
    EXPECT_EQ(panelFor(i, QDate(2026, 12, 14), true, 0.1).juros, Money(7));  // a settled row keeps its own

    // The limit is 500 × 10,5 / 100 = 52,50, less this instalment's share of the order's discount,
    // 500 × 100 / (900 + 100) = 50, plus 2: 4,50. A discount equal to the limit is allowed.
    const DiscountLimit limit(Money(500), 10, OrderDiscount{Money(900), Money(100)});
    EXPECT_EQ(limit.shown(), Money::parse("4,50").value());
    EXPECT_FALSE(limit.exceeded(Money::parse("4,50").value()));
    EXPECT_TRUE(limit.exceeded(Money::parse("4,5001").value()));
    EXPECT_TRUE(limit.exceeded(Money(5)));
    // An order of a third off: the limit is not a rounded figure, yet the
    // comparison is exact on either side of it.
    const DiscountLimit third(Money(100), 0, OrderDiscount{Money(200), Money(100)});
    // 100 × 0,5 / 100 − 100 / 3 + 2 < 0: any discount exceeds.
    EXPECT_TRUE(third.exceeded(Money::fromRaw(1)));
    // With no order discount nothing is taken off: 52,50 + 2 = 54,50.
    EXPECT_FALSE(DiscountLimit(Money(500), 10, std::nullopt).exceeded(Money::parse("54,50").value()));
    EXPECT_TRUE(DiscountLimit(Money(500), 10, std::nullopt).exceeded(Money::parse("54,5001").value()));
}

using SettlementTwoSeats = ReceivablesTest;

TEST_F(SettlementTwoSeats, TwoSeatsOnOneInstalmentMakeOneReceipt)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 1);
    auto other = openAnother();
    // A copy of the first seat's context that differs in its connection alone. It borrows the
    // pointer, so other must outlive it.
    registers::Context second = ctx;
    second.db = other.get();

    EXPECT_EQ(settle(entry(k, "1000")), Outcome::Done);
    prompts->expectWarning(kJaBaixada);
    EXPECT_EQ(Collection(second).settle(entry(k, "1000")), Outcome::AlreadySettled);
    EXPECT_EQ(count("CAIXA"), 1);

    const int p = instalment(12, 2, due1, "1000");
    prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
    EXPECT_EQ(settle(entry(p, "600")), Outcome::Partial);
    prompts->expectInformation(kBaixaInconsistente);
    // The second seat's entry would fit a fresh instalment, but 600 are already paid: 600 + 600
    // passes 1000, so it is refused as inconsistent rather than taken as another partial.
    EXPECT_EQ(Collection(second).settle(entry(p, "600")), Outcome::Refused);
    EXPECT_EQ(paid(p), Money(600));
    EXPECT_EQ(money("select SALDO from CONTAS"), Money(1600));
    // The cash rows must add up to the account balance, 1000 + 600. The coalesce matters when
    // DEBIT is null in every row, as the sum would then be null and so would the difference.
    EXPECT_EQ(money("select sum(CREDI) - sum(coalesce(DEBIT, 0)) from CAIXA"), Money(1600));
}

TEST_F(SettlementTwoSeats, AnInstalmentAnotherSeatHoldsIsToldAndLeftAsItWas)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000");
    // Set on the seat that settles, as it is the one that waits for the row; a short wait keeps
    // the test quick.
    db().setLockTimeout(1);
    auto other = openAnother();
    // Left uncommitted on purpose: the update below holds the row for as long as this transaction
    // stays open.
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QStringLiteral("update CONTASR set CLIENTE = 'OUTRO TERMINAL' where CODIGO = :k"),
                     {{QStringLiteral("k"), k}});
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowHeldElsewhere);
    EXPECT_EQ(settle(entry(k, "1000")), Outcome::Failed);
    // Let go after the settlement has given up; any earlier and there would be no conflict to
    // report.
    seat.rollback();
    EXPECT_EQ(field(k, "HIST_PGTO"), "0");
    EXPECT_EQ(paid(k), Money(0));
    EXPECT_EQ(count("CAIXA"), 0);
}

}  // namespace financetest
