#include "ReceivablesFixture.h"
#include "finance/commissions/corrections/ManualControl.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "registers/SeatAtTheQuestion.h"

#include <functional>

namespace financetest {

using namespace finance::receivables;

using CorrectionsTest = ReceivablesTest;

TEST_F(CorrectionsTest, ReversalOfPartOfASettlement)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 2);
    ASSERT_EQ(settle(entry(k, "1000")), Outcome::Done);
    Collection c(ctx);

    prompts->expectWarning(kEstornoMaior);
    EXPECT_EQ(c.reverse(k, QDate(2026, 12, 15), Money::parse("1000,01").value(), "CX"), Outcome::Refused);

    prompts->expectConfirm(kConfirmaEstorno, true);
    EXPECT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(300), "CX"), Outcome::Done);
    EXPECT_EQ(paid(k), Money(700));
    EXPECT_EQ(field(k, "HIST_PGTO"), "0");
    EXPECT_EQ(field(k, "TIPO"), "0");
    EXPECT_EQ(field(k, "DTPGTO"), "2026-12-14");
    EXPECT_EQ(count("CAIXA", "DEBIT = 300 and CREDI is null and HIST = 'ESTORNO DO RECEBIMENTO DO PEDIDO Nº 12'"), 1);
    EXPECT_EQ(count("LANCRE", "CREDI = -300 and DEBIT is null and PEDIDO = 12"), 1);
    EXPECT_EQ(saldo().toDouble(), 700.0);
    EXPECT_EQ(released(12, 1), 0);
    EXPECT_EQ(count("COMIARQ", "VALOR_PGTO = 700 and DATA_PGTO is null"), 2);
    EXPECT_EQ(count("COMISSOES", "VALOR_PGTO = 700"), 1);

    prompts->expectConfirm(kConfirmaEstorno, true);
    EXPECT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(700), "CX"), Outcome::Done);
    EXPECT_TRUE(scalar("select DTPGTO from CONTASR").isNull());
    EXPECT_TRUE(scalar("select DATAD from CONTASR").isNull());

    prompts->expectConfirm(kConfirmaEstorno, true).expectInformation(kEstornoSemConta);
    EXPECT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(0), ""), Outcome::Refused);
    prompts->expectConfirm(kConfirmaEstorno, true).expectInformation(kEstornoZero);
    EXPECT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(0), "CX"), Outcome::Refused);
}

// Two reversals of one settlement leave the commission rows' paid value at
// exactly 0, as money is counted, not at what float subtraction leaves.
TEST_F(CorrectionsTest, TwoReversalsLeaveTheCommissionsPaidValueAtExactlyNothing)
{
    order(12);
    const int k = instalment(12, 1, due1, "804,70", 1);
    ASSERT_EQ(settle(entry(k, "804,70")), Outcome::Done);
    for (const char* part : {"96,56", "708,14"}) {
        prompts->expectConfirm(kConfirmaEstorno, true);
        ASSERT_EQ(Collection(ctx).reverse(k, QDate(2026, 12, 15), Money::parse(part).value(), "CX"), Outcome::Done);
    }
    EXPECT_EQ(count("COMISSOES", "VALOR_PGTO = 0") + count("COMIARQ", "VALOR_PGTO = 0"), 2);
}

// Giving back part of the interest received leaves the instalment paid:
// it stays settled, released, with what is left of its interest; a
// reversal that reaches into its value opens it.
TEST_F(CorrectionsTest, AReversalOfPartOfTheInterestLeavesTheInstalmentSettled)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 1);
    auto e = entry(k, "1036");
    e.juros = Money(36);
    ASSERT_EQ(settle(e), Outcome::Done);
    Collection c(ctx);
    prompts->expectConfirm(kConfirmaEstorno, true);
    EXPECT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(20), "CX"), Outcome::Done);
    EXPECT_EQ(paid(k), Money(1016));
    EXPECT_EQ(field(k, "HIST_PGTO"), "1");
    EXPECT_EQ(field(k, "TIPO"), "2");
    EXPECT_EQ(money("select JUROS from CONTASR"), Money(16));
    EXPECT_EQ(field(k, "DTPGTO"), "2026-12-14");
    EXPECT_EQ(released(12, 1), 2);
    EXPECT_EQ(count("COMIARQ", "VALOR_PGTO = 1016"), 1);
    EXPECT_EQ(saldo().toDouble(), 1016.0);

    prompts->expectConfirm(kConfirmaEstorno, true);
    EXPECT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(30), "CX"), Outcome::Done);
    EXPECT_EQ(paid(k), Money(986));
    EXPECT_EQ(field(k, "HIST_PGTO"), "0");
    EXPECT_EQ(field(k, "TIPO"), "0");
    EXPECT_EQ(money("select JUROS from CONTASR"), Money(0));
    EXPECT_EQ(released(12, 1), 0);
}

TEST_F(CorrectionsTest, ReversalTakesItsOwnInstalmentsRowsWhenDueDatesCoincide)
{
    order(12);
    const int a = instalment(12, 1, due1, "100", 1);
    const int b = instalment(12, 2, due1, "100", 1);
    ASSERT_EQ(settle(entry(a, "100")), Outcome::Done);
    ASSERT_EQ(settle(entry(b, "100")), Outcome::Done);
    prompts->expectConfirm(kConfirmaEstorno, true);
    EXPECT_EQ(Collection(ctx).reverse(b, QDate(2026, 12, 15), Money(100), "CX"), Outcome::Done);
    EXPECT_EQ(released(12, 1), 2);
    EXPECT_EQ(released(12, 2), 0);
}

TEST_F(CorrectionsTest, DownPaymentBecomesOrdinaryAfterReversal)
{
    order(12);
    const int k = instalment(12, 0, due1, "100", 0, "1");
    ASSERT_EQ(settle(entry(k, "100")), Outcome::Done);
    prompts->expectConfirm(kConfirmaEstorno, true);
    EXPECT_EQ(Collection(ctx).reverse(k, QDate(2026, 12, 15), Money(100), "CX"), Outcome::Done);
    EXPECT_EQ(field(k, "TIPO"), "0");
}

TEST_F(CorrectionsTest, ProtestBlocksSettlementUntilRemoved)
{
    order(12);
    const int k = instalment(12, 1, due1, "100");
    Collection c(ctx);
    prompts->expectConfirm(kConfirmaProtesto, true);
    EXPECT_EQ(c.protest(k), Outcome::Done);
    EXPECT_EQ(field(k, "HIST_PGTO"), "3");
    prompts->expectInformation(kProtestado);
    EXPECT_EQ(settle(entry(k, "100")), Outcome::Refused);
    prompts->expectConfirm(kRetirarProtesto, true);
    EXPECT_EQ(c.protest(k), Outcome::Done);
    EXPECT_EQ(field(k, "HIST_PGTO"), "0");
}

// "&Protestado" on an instalment settled (on this seat or, meanwhile, on
// another) never opens it again: its receipt stays posted and released.
TEST_F(CorrectionsTest, ASettledInstalmentIsNotTakenOutOfProtest)
{
    order(12);
    const int k = instalment(12, 1, due1, "100", 1);
    auto other = openAnother();
    registers::Context second = ctx;
    second.db = other.get();
    ASSERT_EQ(Collection(second).settle(entry(k, "100")), Outcome::Done);
    prompts->expectWarning(kJaBaixada);
    EXPECT_EQ(Collection(ctx).protest(k), Outcome::Refused);
    EXPECT_EQ(field(k, "HIST_PGTO"), "1");
    EXPECT_EQ(released(12, 1), 2);
}

TEST_F(CorrectionsTest, DueDateChangeMovesTheSellerAndEveryRtRow)
{
    order(12);
    const int k = instalment(12, 1, due1, "100", 2);
    instalment(12, 2, due1, "100", 1);  // same due date, another instalment
    Collection c(ctx);
    EXPECT_TRUE(c.mayRedate(k));
    EXPECT_EQ(c.redate(k, QDate(2027, 3, 10), "2"), Outcome::Done);
    EXPECT_EQ(field(k, "DTVEN"), "2027-03-10");
    EXPECT_EQ(field(k, "FPGTO"), "2");
    EXPECT_EQ(count("COMISSOES", "SEQ = 1 and DATA_VENCIMENTO = '2027-03-10'") +
                  count("COMIARQ", "SEQ = 1 and DATA_VENCIMENTO = '2027-03-10'"),
              3);
    EXPECT_EQ(count("COMIARQ", "SEQ = 2 and DATA_VENCIMENTO = '2026-12-01'"), 1);

    exec("update CONTASR set VALOR_PG = 10 where CODIGO = :k", {{"k", k}});
    prompts->expectInformation(kPossuiRecebimento);
    EXPECT_FALSE(c.mayRedate(k));
    exec("update CONTASR set VALOR_PG = 0 where CODIGO = :k", {{"k", k}});
    controle1On({26});
    prompts->expectInformation(kAlteracaoNaoAutorizada);
    EXPECT_FALSE(c.mayRedate(k));
    controle1On({});
    ctx.libera[164] = u'N';
    prompts->expectInformation(kUsuarioNaoAutorizado);
    EXPECT_FALSE(Collection(ctx).mayRedate(k));
}

TEST_F(CorrectionsTest, SupportQuitSettlesWithoutMoney)
{
    order(12);
    const int k = instalment(12, 1, due1, "100", 1);
    prompts->expectConfirm(kConfirmaQuitacao, true);
    EXPECT_EQ(Collection(ctx).quit(k, Money(100)), Outcome::Done);
    EXPECT_EQ(field(k, "HIST_PGTO"), "1");
    EXPECT_EQ(paid(k), Money(100));
    EXPECT_EQ(count("CAIXA"), 0);
    EXPECT_EQ(released(12, 1), 2);  // settled: released as by a receipt
    EXPECT_EQ(count("HISTORICO", "HISLOCAL = 'Recebimento - Quitar'"), 1);
}

// "Quitar" on an instalment partly received in money counts the rest as
// received, never less than it owes, and only once; its reversal gives the
// quit's part back first and takes out of the account only the money that
// came into it.
TEST_F(CorrectionsTest, AQuitAfterAPartialReceiptIsReversedWithoutTheMoneyItNeverBrought)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 1);
    prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
    ASSERT_EQ(settle(entry(k, "400")), Outcome::Partial);
    Collection c(ctx);
    prompts->expectInformation(kQuitacaoMenor);
    EXPECT_EQ(c.quit(k, Money(300)), Outcome::Refused);
    EXPECT_EQ(field(k, "HIST_PGTO"), "0");
    prompts->expectConfirm(kConfirmaQuitacao, true);
    EXPECT_EQ(c.quit(k, Money(600)), Outcome::Done);
    EXPECT_EQ(paid(k), Money(1000));
    EXPECT_EQ(field(k, "HIST_PGTO"), "1");
    EXPECT_EQ(released(12, 1), 2);
    prompts->expectWarning(kJaBaixada);
    EXPECT_EQ(c.quit(k, Money(600)), Outcome::Refused);
    EXPECT_EQ(saldo().toDouble(), 400.0);

    prompts->expectConfirm(kConfirmaEstorno, true);
    EXPECT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(700), "CX"), Outcome::Done);
    EXPECT_EQ(paid(k), Money(300));
    EXPECT_EQ(saldo().toDouble(), 300.0);  // 600 of the quit, 100 of money
    EXPECT_EQ(released(12, 1), 0);
    prompts->expectConfirm(kConfirmaEstorno, true);
    EXPECT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(300), "CX"), Outcome::Done);
    EXPECT_EQ(paid(k), Money(0));
    EXPECT_EQ(saldo().toDouble(), 0.0);
    EXPECT_EQ(money("select sum(DEBIT) from CAIXA"), Money(400));
    EXPECT_EQ(money("select coalesce(QUITADO, 0) from CONTASR"), Money(0));

    // Nothing of money to give back: no account is needed.
    prompts->expectConfirm(kConfirmaQuitacao, true);
    ASSERT_EQ(c.quit(k, Money(1000)), Outcome::Done);
    prompts->expectConfirm(kConfirmaEstorno, true);
    EXPECT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(1000), ""), Outcome::Done);
    EXPECT_EQ(saldo().toDouble(), 0.0);
    EXPECT_EQ(field(k, "HIST_PGTO"), "0");
}

// A quit partly reversed opens the instalment with the rest of the quit in
// it; money received after that is the newest part, and a reversal of it
// takes it out of the account again before it touches the quit. A second
// "Quitar" over that money is refused: the quit's part would no longer be
// the newest.
TEST_F(CorrectionsTest, MoneyReceivedAfterAPartlyReversedQuitIsGivenBackFirst)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 1);
    Collection c(ctx);
    prompts->expectConfirm(kConfirmaQuitacao, true);
    ASSERT_EQ(c.quit(k, Money(1000)), Outcome::Done);
    prompts->expectConfirm(kConfirmaEstorno, true);
    ASSERT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(300), "CX"), Outcome::Done);
    EXPECT_EQ(saldo().toDouble(), 0.0);  // the quit's part: no money
    prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
    ASSERT_EQ(settle(entry(k, "100")), Outcome::Partial);
    EXPECT_EQ(saldo().toDouble(), 100.0);
    prompts->expectInformation(kQuitacaoAposRecebimento);
    EXPECT_EQ(c.quit(k, Money(200)), Outcome::Refused);
    ASSERT_EQ(settle(entry(k, "200")), Outcome::Done);
    EXPECT_EQ(saldo().toDouble(), 300.0);

    // The 300 received in money go back to the client: out of the account.
    prompts->expectConfirm(kConfirmaEstorno, true);
    ASSERT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(300), "CX"), Outcome::Done);
    EXPECT_EQ(saldo().toDouble(), 0.0);
    EXPECT_EQ(paid(k), Money(700));
    EXPECT_EQ(money("select QUITADO from CONTASR"), Money(700));
    // Only the quit is left: it goes back without money, and then "Quitar"
    // may close the instalment again.
    prompts->expectConfirm(kConfirmaEstorno, true);
    ASSERT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(200), "CX"), Outcome::Done);
    EXPECT_EQ(saldo().toDouble(), 0.0);
    prompts->expectConfirm(kConfirmaQuitacao, true);
    EXPECT_EQ(c.quit(k, Money(500)), Outcome::Done);

    // Reached together: the money after the quit first, then the quit.
    prompts->expectConfirm(kConfirmaEstorno, true);
    ASSERT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(600), "CX"), Outcome::Done);
    prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
    ASSERT_EQ(settle(entry(k, "250")), Outcome::Partial);
    EXPECT_EQ(saldo().toDouble(), 250.0);
    prompts->expectConfirm(kConfirmaEstorno, true);
    ASSERT_EQ(c.reverse(k, QDate(2026, 12, 15), Money(650), "CX"), Outcome::Done);
    EXPECT_EQ(saldo().toDouble(), 0.0);  // 250 of money, 400 of the quit
    EXPECT_EQ(money("select coalesce(QUITADO, 0) from CONTASR"), Money(0));
    EXPECT_EQ(paid(k), Money(0));
}

// A partial receipt never released the commission rows: its reversal
// leaves their paid value at nothing, never below 0, and a protested
// instalment stays protested once its money is given back.
TEST_F(CorrectionsTest, AReversalOfAPartialReceiptOfAProtestedInstalment)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 1);
    prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
    ASSERT_EQ(settle(entry(k, "300")), Outcome::Partial);
    ctx.master = true;
    prompts->expectConfirm(kConfirmaProtesto, true);
    ASSERT_EQ(Collection(ctx).protest(k), Outcome::Done);

    prompts->expectConfirm(kConfirmaEstorno, true);
    EXPECT_EQ(Collection(ctx).reverse(k, QDate(2026, 12, 15), Money(300), "CX"), Outcome::Done);
    EXPECT_EQ(paid(k), Money(0));
    EXPECT_EQ(field(k, "HIST_PGTO"), "3");
    EXPECT_EQ(count("COMISSOES", "coalesce(VALOR_PGTO, 0) <> 0") + count("COMIARQ", "coalesce(VALOR_PGTO, 0) <> 0"), 0);
}

// A receipt that leaves the instalment open releases nothing, so giving it
// back leaves the commission rows as they stand: rows a master released by
// hand stay released, with their own amount and due date.
TEST_F(CorrectionsTest, AReversalOfAPartialReceiptLeavesRowsReleasedByHand)
{
    order(12);
    const int k = instalment(12, 1, due1, "1000", 1);
    {
        kit::db::Transaction tr(db());
        finance::commissions::releaseRows(tr, finance::commissions::Payee::Seller, {1});
        finance::commissions::releaseRows(tr, finance::commissions::Payee::Architect, {2});
        tr.commit();
    }
    prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
    ASSERT_EQ(settle(entry(k, "300")), Outcome::Partial);

    prompts->expectConfirm(kConfirmaEstorno, true);
    EXPECT_EQ(Collection(ctx).reverse(k, QDate(2026, 12, 15), Money(300), "CX"), Outcome::Done);
    EXPECT_EQ(paid(k), Money(0));
    EXPECT_EQ(field(k, "HIST_PGTO"), "0");
    for (const char* table : {"COMISSOES", "COMIARQ"})
        EXPECT_EQ(count(table, "HIST_PGTO = '1' and VALOR_PGTO = 10 and DATA_PGTO = :d", {{"d", due1}}), 1) << table;
}

// Released by hand before the instalment was settled, the rows owe nothing to
// the receipt that closed it: giving that receipt back, in part or whole,
// reopens only the rows it released (here the second architect's) and leaves
// the master's as released, with their own amount and due date.
TEST_F(CorrectionsTest, AReversalOfASettlementLeavesRowsReleasedByHandBeforeIt)
{
    for (const int back : {700, 1000}) {
        SCOPED_TRACE(back);
        order(12 + back);
        const int k = instalment(12 + back, 1, due1, "1000", 2);
        {
            // the seller's row and the first architect's, by hand
            kit::db::Transaction tr(db());
            finance::commissions::releaseRows(
                tr, finance::commissions::Payee::Seller,
                {scalar("select CODIGO from COMISSOES where C_VENDA = :v", {{"v", 12 + back}}).toInt()});
            finance::commissions::releaseRows(
                tr, finance::commissions::Payee::Architect,
                {scalar("select min(CODIGO) from COMIARQ where C_VENDA = :v", {{"v", 12 + back}}).toInt()});
            tr.commit();
        }
        prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
        ASSERT_EQ(settle(entry(k, "300")), Outcome::Partial);
        ASSERT_EQ(settle(entry(k, "700")), Outcome::Done);
        ASSERT_EQ(count("COMIARQ", "C_VENDA = :v and HIST_PGTO = '1'", {{"v", 12 + back}}), 2);

        prompts->expectConfirm(kConfirmaEstorno, true);
        EXPECT_EQ(Collection(ctx).reverse(k, QDate(2026, 12, 15), Money(back), "CX"), Outcome::Done);
        EXPECT_EQ(field(k, "HIST_PGTO"), "0");
        const QVariantMap mine{{"v", 12 + back}, {"d", due1}};
        EXPECT_EQ(count("COMISSOES", "C_VENDA = :v and HIST_PGTO = '1' and VALOR_PGTO = 10 and DATA_PGTO = :d", mine),
                  1);
        EXPECT_EQ(count("COMIARQ", "C_VENDA = :v and HIST_PGTO = '1' and VALOR_PGTO = 10 and DATA_PGTO = :d", mine), 1);
        EXPECT_EQ(count("COMIARQ", "C_VENDA = :v and HIST_PGTO = '0' and DATA_PGTO is null", {{"v", 12 + back}}), 1);
    }
}

TEST_F(CorrectionsTest, SupportQuitRefusesAPaidValueNotAboveZero)
{
    order(12);
    const int k = instalment(12, 1, due1, "100", 1);
    for (const char* typed : {"0", "-10"}) {
        SCOPED_TRACE(typed);
        prompts->expectInformation(kQuitacaoSemValor);
        EXPECT_EQ(Collection(ctx).quit(k, Money::parse(typed).value()), Outcome::Refused);
        EXPECT_EQ(field(k, "HIST_PGTO"), "0");
        EXPECT_EQ(paid(k), Money(0));
    }
    EXPECT_EQ(count("HISTORICO"), 0);
}

// The cashier's question holds nothing: another seat works on the
// instalment meanwhile without waiting. The instalment is held once the
// question is answered and read again: changed meanwhile, the action is
// told and writes nothing.
class CollectionTwoSeats : public ReceivablesTest {};

TEST_F(CollectionTwoSeats, AQuestionHoldsNothingAndAChangeMeanwhileWritesNothing)
{
    order(12);
    ctx.master = true;
    auto other = openAnother();
    other->setLockTimeout(1);
    struct Case {
        const char* action;
        bool settledFirst;
        QString question;
        std::function<Outcome(Collection&, int)> act;
        Outcome done;
    };
    const std::vector<Case> cases{
        {"partial receipt", false, kConfirmaParcial, [this](Collection& c, int k) { return c.settle(entry(k, "600")); },
         Outcome::Partial},
        {"reversal", true, kConfirmaEstorno,
         [](Collection& c, int k) { return c.reverse(k, QDate(2026, 12, 15), Money(300), "CX"); }, Outcome::Done},
        {"protest", false, kConfirmaProtesto, [](Collection& c, int k) { return c.protest(k); }, Outcome::Done},
        {"quit", false, kConfirmaQuitacao, [](Collection& c, int k) { return c.quit(k, Money(1000)); }, Outcome::Done},
    };
    int sequ = 0;
    for (const Case& c : cases) {
        for (const bool changed : {false, true}) {
            SCOPED_TRACE(std::string(c.action) + (changed ? ", changed meanwhile" : ", touched meanwhile"));
            const int k = instalment(12, ++sequ, due1, "1000");
            if (c.settledFirst) {
                ASSERT_EQ(settle(entry(k, "1000")), Outcome::Done);
            }
            const QString state = field(k, "HIST_PGTO");
            const int postings = count("CAIXA");
            registerstest::SeatAtTheQuestion seat;
            seat.meanwhile = [&] {
                EXPECT_NO_THROW({
                    kit::db::Transaction tr(*other);
                    kit::db::execute(tr,
                                     changed
                                         ? QStringLiteral("update CONTASR set VALOR_PG = VALOR_PG + 1 where "
                                                          "CODIGO = :k")
                                         : QStringLiteral("update CONTASR set COMENTARIO = 'LIGOU' where CODIGO = :k"),
                                     {{QStringLiteral("k"), k}});
                    tr.commit();
                });
            };
            seat.expectConfirm(c.question, true);
            if (c.question == kConfirmaParcial)
                seat.expectWarning(kSemQuitacao);
            if (changed)
                seat.expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
            Collection col(ctx);
            EXPECT_EQ(c.act(col, k), changed ? Outcome::Failed : c.done);
            EXPECT_TRUE(seat.pending().isEmpty());
            if (changed) {
                EXPECT_EQ(field(k, "HIST_PGTO"), state);
                EXPECT_EQ(count("CAIXA"), postings);
            }
        }
    }
}

}  // namespace financetest
