// A payable paid in one settlement window and reversed in another: each
// reversal undoes exactly what the payment did, so the account's balance and
// the own cheques end as they were before the payment.
#include "../PayablesFixture.h"

#include "finance/ledger/OneAction.h"
#include "finance/payables/PaymentTrace.h"
#include "finance/payables/Settlement.h"
#include "finance/payablesc/PagarBaixa.h"

namespace financetest::paymenttrace {

using finance::ledger::ActionEnd;
using finance::ledger::runAction;
using finance::payables::Outcome;
using finance::payables::Settlement;
using finance::payables::Window;

// The windows that pay and reverse: "Financeiro > Pagamentos", the older one
// of the payables entry, and the newer payables' dialogs.
enum class Seat { Pagamentos, Entrada, Dialogo };

class PaymentTraceTest : public PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        exec("update PARAM set LANCCHEQUECAIXA = null");  // the dialog's cheque: PRED and the cash book
    }
    finance::payables::TitleAsRead seen(int key)
    {
        return {key, money("select DEBIT from CONTASP where CODIGO = :k", {{"k", key}}),
                money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}),
                scalar("select PC from CONTASP where CODIGO = :k", {{"k", key}}).toString()};
    }
    static Window window(Seat s) { return s == Seat::Entrada ? Window::Older : Window::Newer; }
    void pay(Seat by, int key, const QString& cheque)
    {
        if (by == Seat::Dialogo) {
            finance::payablesc::Pagamento p;
            p.lido = seen(key);
            p.conta = "CX";
            p.data = QDate(2024, 3, 12);
            p.valor = Money(300);
            p.cheque = cheque;
            p.vencimentoCheque = QDate(2024, 4, 12);
            ASSERT_EQ(runAction(db(), [&](kit::db::Transaction& tr) { gravarPagamento(tr, ctx, p); }),
                      ActionEnd::Committed);
            return;
        }
        finance::payables::Payment p;
        p.title = seen(key);
        p.conta = "CX";
        p.date = QDate(2024, 3, 12);
        p.amount = Money(300);
        p.nCheque = cheque;
        prompts->expectConfirm(finance::payables::kConfirmaBaixa, true);
        ASSERT_EQ(Settlement(ctx, window(by)).pay(p), Outcome::Done);
    }
    void reverse(Seat by, int key)
    {
        if (by == Seat::Dialogo) {
            finance::payablesc::Estorno e;
            e.lido = seen(key);
            e.conta = "CX";
            e.data = QDate(2024, 3, 20);
            e.valor = Money(300);
            ASSERT_EQ(runAction(db(), [&](kit::db::Transaction& tr) { gravarEstorno(tr, ctx, e); }),
                      ActionEnd::Committed);
            return;
        }
        finance::payables::Reversal r;
        r.title = seen(key);
        r.conta = "CX";
        r.date = QDate(2024, 3, 20);
        r.amount = Money(300);
        prompts->expectConfirm(finance::payables::kConfirmaEstorno, true);
        ASSERT_EQ(Settlement(ctx, window(by)).reverse(r), Outcome::Done);
    }
};

TEST_F(PaymentTraceTest, EachReversalUndoesWhatThePaymentDidInWhicheverWindow)
{
    const Seat seats[] = {Seat::Pagamentos, Seat::Entrada, Seat::Dialogo};
    const char* names[] = {"Pagamentos", "Entrada", "Dialogo"};
    for (Seat payer : seats)
        for (Seat reverser : seats)
            for (const QString cheque : {QString(), QStringLiteral("000123")}) {
                const std::string label =
                    std::string(names[int(payer)]) + " / " + names[int(reverser)] + " / " + cheque.toStdString();
                SCOPED_TRACE(label);
                for (const char* table : {"PRED", "CAIXA", "LANDEB", "CONTASP"})
                    exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(table)));
                exec("update CONTAS set SALDO = 5000");
                const int key = title("300,00");
                // an older window's own cheque is issued apart ("Cheque Pré:"),
                // with the same number: it is no part of the payment
                const bool apart = payer != Seat::Dialogo && !cheque.isEmpty();
                if (apart)
                    ASSERT_EQ(
                        Settlement(ctx, window(payer))
                            .issuePreCheque({"CX", "ACME", QDate(2024, 3, 12), QDate(2024, 4, 12), Money(300), cheque}),
                        Outcome::Done);
                pay(payer, key, cheque);
                reverse(reverser, key);
                EXPECT_EQ(Money::fromVariant(saldo()), Money(5000));
                EXPECT_EQ(count("PRED"), apart ? 1 : 0);
                EXPECT_EQ(money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}), Money());
                EXPECT_EQ(col("CONTASP", "PC", key).toString(), "0");
            }
}

TEST_F(PaymentTraceTest, PaymentsFromBeforeTheMarkKeepTheRulesTheyHad)
{
    // a payment written before its rows were marked: the dialog's reversal
    // reads the cheque number as a payment that left the balance alone
    const int key = title("300,00");
    pay(Seat::Dialogo, key, "000321");
    exec("update CAIXA set PC = null");
    exec("update PRED set PRED = null");
    reverse(Seat::Dialogo, key);
    EXPECT_EQ(Money::fromVariant(saldo()), Money());
    EXPECT_EQ(count("PRED"), 0);
    // and the older window's reversal gives back all three rows
    const int other = title("300,00", QDate(2024, 3, 10), "NF2");
    pay(Seat::Entrada, other, "");
    exec("update CAIXA set PC = null");
    exec("update LANDEB set PC = null");
    reverse(Seat::Entrada, other);
    EXPECT_EQ(Money::fromVariant(saldo()), Money());
    EXPECT_EQ(count("CAIXA", "CREDI = 300 and NUMD = 'NF2'"), 1);
    EXPECT_EQ(count("LANDEB", "DEBIT = -300 and NUMD = 'NF2'"), 1);
}

}  // namespace financetest::paymenttrace
