/*
 * Checks that a client's advance (a CONTASA row) can pay an instalment, and that the payment can
 * be reversed. Helpers put an advance in the database and run a use of it through Collection; the
 * tests then read the tables back to see what moved. Refusals are checked by the prompt queued
 * beforehand and by rows left unchanged. The prompts and the database come from the fixture, so a
 * prompt has to be expected before the call that raises it.
 */
#include "ReceivablesFixture.h"

namespace financetest {

using namespace finance::receivables;

class AdvanceUseTest : public ReceivablesTest {
protected:
    // Inserts the advance straight into CONTASA and returns its key. What can still be used is pa
    // less pg: "500" with "200" leaves 300. Any client other than 1 is stored under the name
    // BRUNO.
    int advance(const char* pa, const char* pg = "0", int client = 1)
    {
        const int key = nextAdvance++;
        insert("CONTASA", {{"CODIGO", key},
                           {"C_VENDA", 0},
                           {"C_CLIENTE", client},
                           {"CLIENTE", client == 1 ? "ANA" : "BRUNO"},
                           {"DTLAN", QDate(2026, 10, 1)},
                           {"VALOR_PA", Money::parse(pa).value()},
                           {"VALOR_PG", Money::parse(pg).value()},
                           {"HIST_PGTO", "0"},
                           {"TIPO", "0"},
                           {"SEQU", 0}});
        return key;
    }
    // Each call builds a new Collection, so successive uses share only what the database holds.
    // The account defaults to CX; pass another to tell the use's postings apart from cash ones.
    Outcome use(int inst, int adv, const char* amount, const QString& conta = QStringLiteral("CX"))
    {
        AdvanceUse u;
        u.instalment = inst;
        u.advance = adv;
        u.amount = Money::parse(amount).value();
        u.date = QDate(2026, 12, 14);
        u.historico = QStringLiteral("USO");
        u.conta = conta;
        return Collection(ctx).settleFromAdvance(u);
    }
    // GoogleTest builds a new fixture object for each test, so keys restart at 1 in each.
    int nextAdvance = 1;
};

TEST_F(AdvanceUseTest, UsedBalanceLimitsTheOffer)
{
    order(12);
    const int k = instalment(12, 1, due1, "400", 1);
    const int a = advance("500", "200");
    EXPECT_EQ(amountToUse(Money(300), Money(400)), Money(300));
    // 450 exceeds both the 300 left in the advance and the 400 owed; the prompt expected is the
    // one about the advance.
    prompts->expectInformation(kAdiantamentoMaior);
    EXPECT_EQ(use(k, a, "450"), Outcome::Refused);
    EXPECT_EQ(use(k, a, "300"), Outcome::Done);
    // 200 + 300 reaches the advance's 500, which closes it, while the instalment has 300 of 400
    // and stays open, releasing no commission.
    EXPECT_EQ(scalar("select HIST_PGTO from CONTASA").toString(), "1");
    EXPECT_EQ(paid(k), Money(300));
    EXPECT_EQ(field(k, "HIST_PGTO"), "0");
    EXPECT_EQ(released(12, 1), 0);
}

TEST_F(AdvanceUseTest, AdvanceSettlesTheInstalmentWithoutTouchingTheCashBook)
{
    order(12);
    const int k = instalment(12, 1, due1, "400", 2);
    const int a = advance("1000");
    EXPECT_EQ(amountToUse(Money(1000), Money(400)), Money(400));
    // Here the advance has 1000 free, so 450 is too much only for the 400 instalment.
    prompts->expectInformation(kBaixaMaiorQueDevedor);
    EXPECT_EQ(use(k, a, "450"), Outcome::Refused);
    EXPECT_EQ(use(k, a, "400"), Outcome::Done);
    EXPECT_EQ(field(k, "HIST_PGTO"), "1");
    EXPECT_EQ(field(k, "TIPO"), "2");
    EXPECT_EQ(released(12, 1), 3);
    // The two counts are added, so the three commission rows may lie in either table.
    EXPECT_EQ(count("COMISSOES", "VALOR_PGTO = 400") + count("COMIARQ", "VALOR_PGTO = 400"), 3);
    EXPECT_EQ(money("select VALOR_PA - VALOR_PG from CONTASA"), Money(600));
    EXPECT_EQ(scalar("select HIST_PGTO from CONTASA").toString(), "0");
    // In CONTASA1, C_VENDA carries the advance's key; the order number is in N_PEDIDO.
    EXPECT_EQ(count("CONTASA1", "C_VENDA = :a and N_PEDIDO = 12 and DEBIT = 400", {{"a", a}}), 1);
    EXPECT_EQ(count("LANCRE", "CREDI = 400 and HIST1 = 'REFERENTE A BAIXA DE ADIANTAMENTOS' and PLCON = '1010'"), 1);
    EXPECT_EQ(count("CAIXA"), 0);
    // Null, not zero: no balance may be recorded for the account at all.
    EXPECT_TRUE(saldo().isNull());
    EXPECT_EQ(count("ARQLOG"), 1);
}

TEST_F(AdvanceUseTest, NoAccountIsRefused)
{
    order(12);
    const int k = instalment(12, 1, due1, "400");
    const int a = advance("1000");
    // Filled by hand because use() would supply CX; conta is left unset. The 100 fits both the
    // advance and the instalment, so only the account can cause the refusal.
    AdvanceUse u;
    u.instalment = k;
    u.advance = a;
    u.amount = Money(100);
    u.date = QDate(2026, 12, 14);
    prompts->expectInformation(finance::receivables::kInformarConta);
    EXPECT_EQ(Collection(ctx).settleFromAdvance(u), Outcome::Refused);
    EXPECT_EQ(count("CONTASA1"), 0);
}

// The advances panel may still show the client of an instalment picked
// before the list was read again: another client's advance pays nothing.
TEST_F(AdvanceUseTest, AnotherClientsAdvancePaysNothing)
{
    order(12);
    const int k = instalment(12, 1, due1, "400", 1);
    // 400 fits this advance and equals the debt, which leaves the differing client as the sole
    // ground for refusal.
    const int theirs = advance("1000", "0", 2);
    prompts->expectInformation(kAdiantamentoOutroCliente);
    EXPECT_EQ(use(k, theirs, "400"), Outcome::Refused);
    EXPECT_EQ(paid(k), Money(0));
    EXPECT_EQ(money("select VALOR_PG from CONTASA"), Money(0));
    EXPECT_EQ(count("CONTASA1") + count("LANCRE"), 0);
    EXPECT_EQ(released(12, 1), 0);
}

// An instalment closed with a discount alone, or protested, is not paid
// again out of an advance.
TEST_F(AdvanceUseTest, ASettledOrProtestedInstalmentTakesNoAdvance)
{
    order(12);
    const int k = instalment(12, 1, due1, "400", 1);
    const int mine = advance("1000");
    struct Case {
        const char* state;
        const char* cartorio;
        QString message;
    };
    // Nothing is paid in either state, so the refusal has to come from HIST_PGTO and not from the
    // paid amount. Both passes reuse the same rows, which works because a refusal changes nothing.
    for (const Case& c : {Case{"1", "400", kJaBaixada}, Case{"3", "0", kProtestado}}) {
        SCOPED_TRACE(c.state);
        exec("update CONTASR set HIST_PGTO = :h, CARTORIO = :d where CODIGO = :k",
             {{"h", c.state}, {"d", Money::parse(c.cartorio).value()}, {"k", k}});
        prompts->expectInformation(c.message);
        EXPECT_EQ(use(k, mine, "400"), Outcome::Refused);
        EXPECT_EQ(paid(k), Money(0));
        EXPECT_EQ(field(k, "HIST_PGTO"), c.state);
        EXPECT_EQ(money("select VALOR_PG from CONTASA"), Money(0));
        EXPECT_EQ(count("CONTASA1") + count("LANCRE"), 0);
    }
}

// A reversal gives back first what a client's advance paid of the
// instalment: the advance is open again for it, the use's credit journal row
// is undone on the account that took it, and only the rest leaves the cash
// (no account is needed when the advance covers it all).
TEST_F(AdvanceUseTest, AReversalGivesTheAdvanceItsShareBackAndTakesCashOnlyForTheRest)
{
    insert("CONTAS", {{"CONTA", "BB"}, {"BANCO", "237"}, {"DESCRI", "BANCO"}});
    // backToAdvance is the smaller of reversed and fromAdvance, and cashOut is the remainder.
    // Reversing 400 of 300 + 100 gives 300 back to the advance and 100 in cash; reversing 200
    // gives 200 and no cash.
    struct Case {
        const char* fromAdvance;
        const char* inCash;
        const char* reversed;
        const char* conta;
        const char* backToAdvance;
        const char* cashOut;
    };
    int o = 20;
    for (const Case& c : {Case{"400", "0", "400", "", "400", "0"}, Case{"300", "100", "400", "CX", "300", "100"},
                          Case{"300", "100", "200", "CX", "200", "0"}}) {
        SCOPED_TRACE(c.reversed);
        const auto m = [](const char* v) { return Money::parse(v).value(); };
        // A new order number per pass keeps the later LANCRE and CAIXA queries from picking up
        // rows of earlier passes.
        order(++o);
        const int k = instalment(o, 1, due1, "400", 1);
        const int a = advance("1000");
        if (m(c.inCash) > Money(0)) {
            prompts->expectConfirm(kConfirmaParcial, true).expectWarning(kSemQuitacao);
            ASSERT_EQ(settle(entry(k, c.inCash)), Outcome::Partial);
        }
        // The use goes to BB while the reversal names CX or no account, so the checks below can
        // tell which account each posting touched.
        ASSERT_EQ(use(k, a, c.fromAdvance, "BB"), Outcome::Done);
        // Read after the cash receipt and the use, so that the difference below is the reversal's
        // alone.
        const Money cashBefore = Money::fromVariant(saldo("CX"));

        prompts->expectConfirm(kConfirmaEstorno, true);
        EXPECT_EQ(Collection(ctx).reverse(k, QDate(2026, 12, 15), m(c.reversed), c.conta), Outcome::Done);

        const QVariantMap adv{{"a", a}};
        const QVariantMap ped{{"o", o}};
        EXPECT_EQ(paid(k), m(c.fromAdvance) + m(c.inCash) - m(c.reversed));
        EXPECT_EQ(money("select VALOR_PG from CONTASA where CODIGO = :a", adv), m(c.fromAdvance) - m(c.backToAdvance));
        EXPECT_EQ(scalar("select HIST_PGTO from CONTASA where CODIGO = :a", adv).toString(), "0");
        // The advance's movements still add up to what it has paid.
        EXPECT_EQ(money("select sum(DEBIT) from CONTASA1 where C_VENDA = :a", adv),
                  m(c.fromAdvance) - m(c.backToAdvance));
        EXPECT_EQ(money("select coalesce(sum(CREDI), 0) from LANCRE where CONTA = 'BB' and PEDIDO = :o", ped),
                  m(c.fromAdvance) - m(c.backToAdvance));
        EXPECT_EQ(count("CAIXA", "CONTA = 'BB'"), 0);
        EXPECT_TRUE(saldo("BB").isNull());
        EXPECT_EQ(Money::fromVariant(saldo("CX")), cashBefore - m(c.cashOut));
        // Without coalesce the sum would be null in the passes where no cash leaves and no row
        // matches.
        EXPECT_EQ(money("select coalesce(sum(DEBIT), 0) from CAIXA where HIST = :h", {{"h", kEstornoHist.arg(o)}}),
                  m(c.cashOut));
    }
}

}  // namespace financetest
