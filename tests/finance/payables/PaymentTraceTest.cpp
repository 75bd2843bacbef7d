// A payable paid in one settlement window and reversed in another: each
// reversal undoes exactly what the payment did, so the account's balance and
// the own cheques end as they were before the payment.
#include "../PayablesFixture.h"

#include "finance/cheques/ChequeDestination.h"
#include "finance/cheques/OwnCheques.h"
#include "finance/ledger/OneAction.h"
#include "finance/payables/PaymentRecord.h"
#include "finance/payables/PaymentTrace.h"
#include "finance/payables/Settlement.h"
#include "finance/payablesc/PagarBaixa.h"
#include "shell/check/SchemaUpgrade.h"

namespace financetest::paymenttrace {

using finance::ledger::ActionEnd;
using finance::ledger::runAction;
using finance::payables::Outcome;
using finance::payables::Settlement;
using finance::payables::Window;

// The windows that pay and reverse: "Financeiro > Pagamentos", the older one
// of the payables entry, and the newer payables' dialogs.
enum class Seat { Pagamentos, Entrada, Dialogo };

// PARAM.LANCCHEQUECAIXA: never saved (the dialog's cheque goes to PRED and
// the cash book), " " (PRED only) and "X" (the cash book and the journal).
const QVariant kModes[] = {QVariant(), QVariant(QStringLiteral(" ")), QVariant(QStringLiteral("X"))};
const char* const kSeatNames[] = {"Pagamentos", "Entrada", "Dialogo"};
const Seat kSeats[] = {Seat::Pagamentos, Seat::Entrada, Seat::Dialogo};

std::string modeName(const QVariant& m)
{
    return m.isNull() ? "null" : "'" + m.toString().toStdString() + "'";
}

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
    // Empty books, account CX with 5.000,00, in one mode of the parameter.
    void fresh(const QVariant& mode)
    {
        for (const char* table : {"BAIXAPAGARCHEQUE", "BAIXAPAGAR", "PRED", "CAIXA", "LANDEB", "CONTASP"})
            exec(QStringLiteral("delete from %1").arg(QString::fromLatin1(table)));
        exec("update CONTAS set SALDO = 5000");
        exec("update PARAM set LANCCHEQUECAIXA = :m", {{"m", mode}});
    }
    // The account, the cash book, the journal and the own cheques as before
    // any payment (`kept` cheques issued apart stay).
    void expectAsBefore(int kept = 0)
    {
        EXPECT_EQ(Money::fromVariant(saldo()), Money(5000));
        EXPECT_EQ(money("select coalesce(sum(coalesce(CREDI, 0) - coalesce(DEBIT, 0)), 0) from CAIXA"), Money());
        EXPECT_EQ(money("select coalesce(sum(DEBIT), 0) from LANDEB"), Money());
        EXPECT_EQ(count("PRED"), kept);
    }
    // Pays `valor` of the title, with the received cheques given, on `day`;
    // `refusal` is the message expected instead of the payment.
    void pay(Seat by, int key, const QString& cheque, const Money& valor = Money(300), const QList<int>& received = {},
             const QDate& day = QDate(2024, 3, 12), const QString& refusal = {})
    {
        if (!refusal.isEmpty() && by != Seat::Dialogo)
            prompts->expectConfirm(finance::payables::kConfirmaBaixa, true);
        if (!refusal.isEmpty())
            prompts->expectInformation(refusal);
        if (by == Seat::Dialogo) {
            finance::payablesc::Pagamento p;
            p.lido = seen(key);
            p.conta = "CX";
            p.data = day;
            p.valor = valor;
            p.cheque = cheque;
            p.vencimentoCheque = day.addMonths(1);
            p.cheques = received;
            ASSERT_EQ(runAction(db(), [&](kit::db::Transaction& tr) { gravarPagamento(tr, ctx, p); }),
                      refusal.isEmpty() ? ActionEnd::Committed : ActionEnd::Refused);
        } else {
            finance::payables::Payment p;
            p.title = seen(key);
            p.conta = "CX";
            p.date = day;
            p.amount = valor;
            p.nCheque = cheque;
            p.cheques = received;
            if (refusal.isEmpty())
                prompts->expectConfirm(finance::payables::kConfirmaBaixa, true);
            ASSERT_EQ(Settlement(ctx, window(by)).pay(p), refusal.isEmpty() ? Outcome::Done : Outcome::Refused);
        }
        if (!recorded)
            forgetRecords();
    }
    // Reverses `valor` of the title; `refusal` is the message expected
    // instead of the reversal.
    void reverse(Seat by, int key, const Money& valor = Money(300), const QString& refusal = {})
    {
        if (by == Seat::Dialogo) {
            if (!refusal.isEmpty())
                prompts->expectInformation(refusal);
            finance::payablesc::Estorno e;
            e.lido = seen(key);
            e.conta = "CX";
            e.data = QDate(2024, 3, 20);
            e.valor = valor;
            ASSERT_EQ(runAction(db(), [&](kit::db::Transaction& tr) { gravarEstorno(tr, ctx, e); }),
                      refusal.isEmpty() ? ActionEnd::Committed : ActionEnd::Refused);
            return;
        }
        finance::payables::Reversal r;
        r.title = seen(key);
        r.conta = "CX";
        r.date = QDate(2024, 3, 20);
        r.amount = valor;
        prompts->expectConfirm(finance::payables::kConfirmaEstorno, true);
        if (!refusal.isEmpty())
            prompts->expectInformation(refusal);
        ASSERT_EQ(Settlement(ctx, window(by)).reverse(r), refusal.isEmpty() ? Outcome::Done : Outcome::Refused);
    }
    // Payments made before each payment was recorded (`recorded` false):
    // only their rows tell what they did.
    bool recorded = true;
    void forgetRecords()
    {
        exec("delete from BAIXAPAGARCHEQUE");
        exec("delete from BAIXAPAGAR");
    }
    // The rows a reversal wrote before reversals marked them: the payment's
    // rows still read as live.
    void unmarkReversals()
    {
        exec("update CAIXA set PC = 'S' where PC = 'E'");
        exec("update LANDEB set PC = 'S' where PC = 'E'");
    }
};

TEST_F(PaymentTraceTest, EachReversalUndoesWhatThePaymentDidInWhicheverWindow)
{
    // recorded payments, and those made before the record
    for (const bool withRecord : {true, false})
        for (const QVariant& mode : kModes)
            for (Seat payer : kSeats)
                for (Seat reverser : kSeats)
                    for (const QString& cheque : {QString(), QStringLiteral("000123")}) {
                        SCOPED_TRACE(modeName(mode) + " / " + kSeatNames[int(payer)] + " / " +
                                     kSeatNames[int(reverser)] + " / " + cheque.toStdString() +
                                     (withRecord ? "" : " / before the record"));
                        recorded = withRecord;
                        fresh(mode);
                        const int key = title("300,00");
                        // an older window's own cheque is issued apart ("Cheque Pré:"),
                        // with the same number: it is no part of the payment
                        const bool apart = payer != Seat::Dialogo && !cheque.isEmpty();
                        if (apart) {
                            ASSERT_EQ(Settlement(ctx, window(payer))
                                          .issuePreCheque({"CX", "ACME", QDate(2024, 3, 12), QDate(2024, 4, 12),
                                                           Money(300), cheque}),
                                      Outcome::Done);
                        }
                        pay(payer, key, cheque);
                        reverse(reverser, key);
                        expectAsBefore(apart ? 1 : 0);
                        EXPECT_EQ(money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}), Money());
                        EXPECT_EQ(col("CONTASP", "PC", key).toString(), "0");
                    }
}

TEST_F(PaymentTraceTest, AReversedPaymentIsNeverReadAgainByTheNextOnesReversal)
{
    // paid without a cheque, given back at once or in two parts, then paid
    // again the same day by the dialog's own cheque and reversed: the first
    // payment's rows are not read as the second's (recorded payments, and
    // those made before the record)
    for (const bool withRecord : {true, false})
        for (const QVariant& mode : kModes)
            for (Seat first : kSeats)
                for (Seat reverser : kSeats)
                    for (bool inParts : {false, true}) {
                        SCOPED_TRACE(modeName(mode) + " / " + kSeatNames[int(first)] + " / " +
                                     kSeatNames[int(reverser)] + (inParts ? " / in parts" : "") +
                                     (withRecord ? "" : " / before the record"));
                        recorded = withRecord;
                        fresh(mode);
                        const int key = title("300,00");
                        pay(first, key, "");
                        if (inParts) {
                            reverse(first, key, Money(100));
                            EXPECT_EQ(Money::fromVariant(saldo()), Money(4800));
                            reverse(reverser, key, Money(200));
                        } else {
                            reverse(first, key);
                        }
                        expectAsBefore();
                        pay(Seat::Dialogo, key, "000555");
                        reverse(reverser, key);
                        expectAsBefore();
                    }
}

TEST_F(PaymentTraceTest, TheDialogsOwnChequeInTheCashBookGivenBackInTwoParts)
{
    fresh(QStringLiteral("X"));
    const int key = title("300,00");
    pay(Seat::Dialogo, key, "000777");
    EXPECT_EQ(Money::fromVariant(saldo()), Money(5000));
    reverse(Seat::Dialogo, key, Money(120));
    reverse(Seat::Pagamentos, key, Money(180));
    expectAsBefore();
    // the cheque's rows are closed: a cheque followed apart from the cash
    // book (no rows of its own) the same day is never read as that one
    exec("update PARAM set LANCCHEQUECAIXA = ' '");
    pay(Seat::Dialogo, key, "000778");
    reverse(Seat::Entrada, key);
    expectAsBefore();
}

TEST_F(PaymentTraceTest, TwoSameDayChequesToOneSupplierEachReversedByItsOwnTitle)
{
    // A's cheque, then B's, both of the dialog, both to ACME on one day:
    // A's reversal takes A's cheque only, whatever B's value
    for (const QVariant& mode : kModes)
        for (const char* other : {"300,00", "250,00"})
            for (Seat reverser : kSeats) {
                SCOPED_TRACE(modeName(mode) + " / B " + other + " / " + kSeatNames[int(reverser)]);
                fresh(mode);
                const int a = title("300,00", QDate(2024, 3, 10), "NFA");
                const int b = title(other, QDate(2024, 3, 10), "NFB");
                pay(Seat::Dialogo, a, "000101");
                pay(Seat::Dialogo, b, "000102", Money::parse(other).value());
                reverse(reverser, a);
                if (!mode.isNull() && mode.toString() == "X") {
                    EXPECT_EQ(count("PRED"), 0);
                } else {
                    EXPECT_EQ(count("PRED"), 1);
                    EXPECT_EQ(scalar("select DOCUMENTO from PRED").toString(), "000102");
                }
                reverse(reverser, b, Money::parse(other).value());
                expectAsBefore();
            }
}

TEST_F(PaymentTraceTest, AChequeWhoseValueCameBackAtItsClearingsReversalIsCreditedOnce)
{
    // the dialog's own cheque written into the cash book, cleared and its
    // clearing reversed (the value comes back to the cash book then): the
    // payment's reversal, in whichever window, gives it back no second time
    for (Seat reverser : kSeats) {
        SCOPED_TRACE(kSeatNames[int(reverser)]);
        fresh(QVariant());
        const int key = title("300,00");
        pay(Seat::Dialogo, key, "000321");
        const int cheque = scalar("select CODIGO from PRED").toInt();
        prompts->expectConfirm(finance::cheques::kConfirmaBaixaCheque, true);
        ASSERT_TRUE(finance::cheques::toggleClearing(ctx, cheque, QDate(2024, 4, 12)));
        prompts->expectConfirm(finance::cheques::kConfirmaEstornoBaixa, true);
        ASSERT_TRUE(finance::cheques::toggleClearing(ctx, cheque, QDate(2024, 4, 15)));
        reverse(reverser, key);
        expectAsBefore();
    }
}

// The same under LANCCHEQUECAIXA " ": the payment wrote no cash-book row,
// so the reversal takes back the credit the clearing's undo gave, and the
// books are as before; for a recorded payment, one from before the record
// and one from before the marks (only the dialog reads those).
TEST_F(PaymentTraceTest, AChequeOnlyInTheControlTakesBackTheCreditOfItsUndoneClearing)
{
    enum class Kept { Recorded, Marked, Unmarked };
    struct Case {
        QVariant mode;
        Kept kept;
        Seat reverser;
    };
    std::vector<Case> cases;
    for (const QVariant& mode : {QVariant(), QVariant(QStringLiteral(" "))}) {
        for (Kept kept : {Kept::Recorded, Kept::Marked})
            for (Seat reverser : kSeats)
                cases.push_back({mode, kept, reverser});
        cases.push_back({mode, Kept::Unmarked, Seat::Dialogo});
    }
    const char* const keptNames[] = {"registrado", "marcado", "sem marcas"};
    for (const Case& c : cases) {
        SCOPED_TRACE(modeName(c.mode) + " / " + keptNames[int(c.kept)] + " / " + kSeatNames[int(c.reverser)]);
        fresh(c.mode);
        const int key = title("300,00");
        pay(Seat::Dialogo, key, "000321");
        const int cheque = scalar("select CODIGO from PRED").toInt();
        prompts->expectConfirm(finance::cheques::kConfirmaBaixaCheque, true);
        ASSERT_TRUE(finance::cheques::toggleClearing(ctx, cheque, QDate(2024, 4, 12)));
        prompts->expectConfirm(finance::cheques::kConfirmaEstornoBaixa, true);
        ASSERT_TRUE(finance::cheques::toggleClearing(ctx, cheque, QDate(2024, 4, 15)));
        EXPECT_EQ(money("select coalesce(sum(coalesce(CREDI, 0) - coalesce(DEBIT, 0)), 0) from CAIXA"),
                  c.mode.isNull() ? Money() : Money(300));
        if (c.kept != Kept::Recorded)
            forgetRecords();
        if (c.kept == Kept::Unmarked) {
            exec("update CAIXA set PC = null");
            exec("update PRED set PRED = null, CODCONTASP = null");
        }
        reverse(c.reverser, key);
        expectAsBefore();
    }
}

TEST_F(PaymentTraceTest, RowsGivenBackBeforeTheMarkAreNeverReadAsTheNextPayment)
{
    for (const QVariant& mode : kModes)
        for (Seat first : kSeats)
            for (Seat reverser : kSeats) {
                SCOPED_TRACE(modeName(mode) + " / " + kSeatNames[int(first)] + " / " + kSeatNames[int(reverser)]);
                // a payment reversed before reversals marked their rows, then
                // the dialog's cheque (which names its title) the same day
                fresh(mode);
                const int key = title("300,00");
                pay(first, key, "");
                reverse(first, key);
                unmarkReversals();
                pay(Seat::Dialogo, key, "000555");
                reverse(reverser, key);
                expectAsBefore();

                // the same with the cheque written before it named its title:
                // which payment it is cannot be told, and nothing is written
                if (mode.isNull() || mode.toString() != " ")
                    continue;
                fresh(mode);
                const int older = title("300,00");
                pay(first, older, "");
                reverse(first, older);
                unmarkReversals();
                pay(Seat::Dialogo, older, "000556");
                exec("update PRED set CODCONTASP = null");
                forgetRecords();
                const Money cash = money("select sum(CREDI - DEBIT) from CAIXA");
                reverse(reverser, older, Money(300), finance::payables::kPagamentoIncerto);
                EXPECT_EQ(Money::fromVariant(saldo()), Money(5000));
                EXPECT_EQ(money("select sum(CREDI - DEBIT) from CAIXA"), cash);
                EXPECT_EQ(count("PRED"), 1);
                EXPECT_EQ(money("select CREDI from CONTASP where CODIGO = :k", {{"k", older}}), Money(300));
            }
}

TEST_F(PaymentTraceTest, OlderChequesWithoutTheirTitleAreMatchedByValueToo)
{
    // two cheques of the dialog written before they named their title, same
    // supplier, account and day: the reversal takes the one of its value,
    // and refuses when both have it
    for (const char* other : {"250,00", "300,00"}) {
        SCOPED_TRACE(other);
        fresh(QStringLiteral(" "));
        const int a = title("300,00", QDate(2024, 3, 10), "NFA");
        const int b = title(other, QDate(2024, 3, 10), "NFB");
        pay(Seat::Dialogo, a, "000101");
        pay(Seat::Dialogo, b, "000102", Money::parse(other).value());
        exec("update PRED set CODCONTASP = null");
        forgetRecords();
        const bool equal = QString::fromLatin1(other) == "300,00";
        reverse(Seat::Dialogo, a, Money(300), equal ? finance::payables::kPagamentoIncerto : QString());
        EXPECT_EQ(count("PRED"), equal ? 2 : 1);
        EXPECT_EQ(count("PRED", "DOCUMENTO = '000102'"), 1);
    }
}

TEST_F(PaymentTraceTest, PaymentsFromBeforeTheMarkKeepTheRulesTheyHad)
{
    // a payment written before its rows were marked: the dialog's reversal
    // reads the cheque number as a payment that left the balance alone
    const int key = title("300,00");
    pay(Seat::Dialogo, key, "000321");
    exec("update CAIXA set PC = null");
    exec("update PRED set PRED = null, CODCONTASP = null");
    forgetRecords();
    reverse(Seat::Dialogo, key);
    EXPECT_EQ(Money::fromVariant(saldo()), Money());
    EXPECT_EQ(count("PRED"), 0);
    // and the older window's reversal gives back all three rows
    const int other = title("300,00", QDate(2024, 3, 10), "NF2");
    pay(Seat::Entrada, other, "");
    exec("update CAIXA set PC = null");
    exec("update LANDEB set PC = null");
    forgetRecords();
    reverse(Seat::Entrada, other);
    EXPECT_EQ(Money::fromVariant(saldo()), Money());
    EXPECT_EQ(count("CAIXA", "CREDI = 300 and NUMD = 'NF2'"), 1);
    EXPECT_EQ(count("LANDEB", "DEBIT = -300 and NUMD = 'NF2'"), 1);
}

// Received cheques handed over by a payment go back to hand, as they were,
// when the whole payment is given back, in whichever window either was made;
// while part stays paid they stay with the supplier only as long as what
// stays paid covers them. Payments made before each payment was recorded
// reverse as they always did: their cheques stay with the supplier.
TEST_F(PaymentTraceTest, AWholeReversalGivesTheReceivedChequesBack)
{
    for (Seat payer : kSeats)
        for (Seat reverser : kSeats) {
            SCOPED_TRACE(std::string(kSeatNames[int(payer)]) + " / " + kSeatNames[int(reverser)]);
            fresh(QVariant());
            const int key = title("500,00");
            const int a = cheque("000150", "150,00");
            const int b = cheque("000250", "250,00");
            exec("update CHEQUES set DESTINO = 'COFRE' where CODIGO = :c", {{"c", b}});
            pay(payer, key, "", Money(400), {a, b});
            EXPECT_EQ(count("CHEQUES", "BX = '1' and CODIGO in (:a, :b)", {{"a", a}, {"b", b}}), 2);
            // 300,00 would stay paid for 400,00 of cheques
            reverse(reverser, key, Money(100), finance::payables::kChequesDoPagamento);
            EXPECT_EQ(money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}), Money(400));
            EXPECT_EQ(Money::fromVariant(saldo()), Money(4600));
            reverse(reverser, key, Money(400));
            expectAsBefore();
            EXPECT_EQ(count("CHEQUES", "BX is null and PRED is null and DESTINO is null and CODIGO = :a", {{"a", a}}),
                      1);
            EXPECT_EQ(count("CHEQUES", "BX is null and PRED is null and DESTINO = 'COFRE' and CODIGO = :b", {{"b", b}}),
                      1);
            EXPECT_EQ(count("BAIXAPAGAR") + count("BAIXAPAGARCHEQUE"), 0);

            // cheques and money: part may come back while the cheques stay covered
            pay(payer, key, "", Money(500), {a, b});
            reverse(reverser, key, Money(100));
            EXPECT_EQ(count("CHEQUES", "BX = '1'"), 2);
            reverse(reverser, key, Money(400));
            expectAsBefore();
            EXPECT_EQ(count("CHEQUES", "BX is null and PRED is null"), 2);

            // before the record
            recorded = false;
            pay(payer, key, "", Money(400), {a, b});
            reverse(reverser, key, Money(400));
            recorded = true;
            expectAsBefore();
            EXPECT_EQ(count("CHEQUES", "BX = '1'"), 2);
            exec("delete from CHEQUES");
        }
}

// A cheque taken at the cash desk's cheque panel, handed to a supplier,
// whose receipt the cash desk then gave back in money (its link to the
// instalment at 0): returned by the supplier it is back in hand as the
// shop's, paid for with that money, and a write-off of it later, in
// "Destinação e Baixa", is undone like any other.
TEST_F(PaymentTraceTest, AChequeTheSupplierReturnsIsTheShopsAgain)
{
    for (Seat reverser : kSeats) {
        SCOPED_TRACE(kSeatNames[int(reverser)]);
        fresh(QVariant());
        exec("delete from RECEBECHEQUE");
        const int key = title("200,00");
        const int a = cheque("000012", "200,00");
        pay(Seat::Pagamentos, key, "", Money(200), {a});
        exec("insert into RECEBECHEQUE (CODCHEQUE, CODPARCELA, VALOR) values (:c, 1, 0)", {{"c", a}});
        reverse(reverser, key, Money(200));
        ASSERT_EQ(count("CHEQUES", "BX is null and PRED is null and CODIGO = :a", {{"a", a}}), 1);
        ASSERT_TRUE(finance::cheques::toggleWriteOff(ctx, a, QDate(2024, 3, 25)));
        prompts->expectConfirm(finance::cheques::kConfirmaExtorno, true);
        EXPECT_TRUE(finance::cheques::toggleWriteOff(ctx, a, QDate(2024, 3, 26)));
        EXPECT_EQ(count("CHEQUES", "BX is null and CODIGO = :a", {{"a", a}}), 1);
        exec("delete from CHEQUES");
    }
}

// A database made before payments were recorded gets their tables from the
// start's upgrade, and its payments from then on give their cheques back.
TEST_F(PaymentTraceTest, AnOlderDatabaseGetsThePaymentRecordAtStart)
{
    exec("drop table BAIXAPAGARCHEQUE");
    exec("drop table BAIXAPAGAR");
    exec("drop generator GEN_BAIXAPAGAR_ID");
    QStringList changed;
    for (const shell::SchemaUpgradeStep& step : shell::upgradeSchema(db())) {
        EXPECT_TRUE(step.applied) << step.what.toStdString();
        changed << step.what;
    }
    EXPECT_TRUE(changed.contains("BAIXAPAGAR") && changed.contains("BAIXAPAGARCHEQUE"))
        << changed.join(", ").toStdString();
    fresh(QVariant());
    const int key = title("400,00");
    const int a = cheque("000150", "150,00");
    pay(Seat::Pagamentos, key, "", Money(150), {a});
    reverse(Seat::Dialogo, key, Money(150));
    expectAsBefore();
    EXPECT_TRUE(col("CHEQUES", "BX", a).isNull());
}

// Received cheques pay part of the amount, never more: cheques of 3.000,00
// picked and 100,00 typed pay nothing, in every window, even when the value
// grew on another seat after the window listed it.
TEST_F(PaymentTraceTest, ReceivedChequesWorthMoreThanTheAmountPayNothing)
{
    for (Seat payer : kSeats) {
        SCOPED_TRACE(kSeatNames[int(payer)]);
        fresh(QVariant());
        exec("delete from CHEQUES");
        const int key = title("5000,00");
        const int big = cheque("003000", "3000,00");
        pay(payer, key, "", Money(100), {big}, QDate(2024, 3, 12), finance::cheques::kChequesMaiorQuePagamento);
        const int small = cheque("000050", "50,00");
        exec("update CHEQUES set VALOR = 120 where CODIGO = :c", {{"c", small}});  // corrected on another seat
        pay(payer, key, "", Money(100), {small}, QDate(2024, 3, 12), finance::cheques::kChequesMaiorQuePagamento);
        expectAsBefore();
        EXPECT_EQ(money("select CREDI from CONTASP where CODIGO = :k", {{"k", key}}), Money());
        EXPECT_EQ(count("CHEQUES", "BX is not null or DESTINO is not null"), 0);
        pay(payer, key, "", Money(120), {small});
        EXPECT_EQ(col("CHEQUES", "BX", small).toString(), "1");
    }
}

// A reversal that reaches past the newest payment over an older one paid by
// the dialog's own cheque cannot tell which part moved the balance: refused,
// nothing written; each payment given back by itself comes back exactly.
TEST_F(PaymentTraceTest, AReversalPastTheNewestPaymentOverAnOwnChequeIsRefused)
{
    for (const bool withRecord : {true, false})
        for (const QVariant& mode : kModes)
            for (Seat reverser : kSeats) {
                // with the cheque straight in the cash book nothing but the
                // record names that payment
                if (!withRecord && !mode.isNull() && mode.toString() == "X")
                    continue;
                SCOPED_TRACE(modeName(mode) + " / " + kSeatNames[int(reverser)] +
                             (withRecord ? "" : " / before the record"));
                recorded = withRecord;
                fresh(mode);
                const int key = title("500,00");
                pay(Seat::Dialogo, key, "000300", Money(300), {}, QDate(2024, 3, 11));
                pay(Seat::Pagamentos, key, "", Money(200), {}, QDate(2024, 3, 12));
                EXPECT_EQ(Money::fromVariant(saldo()), Money(4800));
                const Money cash = money("select coalesce(sum(coalesce(CREDI, 0) - coalesce(DEBIT, 0)), 0) from CAIXA");
                reverse(reverser, key, Money(500), finance::payables::kPagamentoIncerto);
                EXPECT_EQ(Money::fromVariant(saldo()), Money(4800));
                EXPECT_EQ(money("select coalesce(sum(coalesce(CREDI, 0) - coalesce(DEBIT, 0)), 0) from CAIXA"), cash);
                EXPECT_EQ(count("PRED"), mode.isNull() || mode.toString() != "X" ? 1 : 0);
                reverse(reverser, key, Money(200));
                EXPECT_EQ(Money::fromVariant(saldo()), Money(5000));
                // what stays paid is dated by its own payment
                EXPECT_EQ(col("CONTASP", "DTPAG", key).toDate(), withRecord ? QDate(2024, 3, 11) : QDate(2024, 3, 12));
                reverse(reverser, key, Money(300));
                expectAsBefore();
                recorded = true;
            }
}

// A later payment given back whole while an earlier one stays paid: the
// title takes the date of the payment that stays, and that payment's
// reversal, in any window, gives back what it took (the older window's
// cheque number on the later one made it no own cheque of the dialog's).
TEST_F(PaymentTraceTest, WhatStaysPaidIsReversedAsItsOwnPayment)
{
    for (Seat payer : {Seat::Pagamentos, Seat::Entrada})
        for (Seat reverser : kSeats) {
            SCOPED_TRACE(std::string(kSeatNames[int(payer)]) + " / " + kSeatNames[int(reverser)]);
            fresh(QStringLiteral(" "));
            const int key = title("300,00");
            pay(payer, key, "", Money(20), {}, QDate(2024, 3, 10));
            pay(payer, key, "700019", Money(10), {}, QDate(2024, 3, 12));
            reverse(reverser, key, Money(10));
            EXPECT_EQ(col("CONTASP", "DTPAG", key).toDate(), QDate(2024, 3, 10));
            reverse(Seat::Dialogo, key, Money(20));
            expectAsBefore();
        }
}

// Two instalments of one bill: the one the older window paid carries no
// instalment label in its rows, and is never read as the other's payment.
TEST_F(PaymentTraceTest, AnotherInstalmentsPaymentIsNeverReadAsThisOnes)
{
    for (Seat reverser : kSeats) {
        SCOPED_TRACE(kSeatNames[int(reverser)]);
        fresh(QStringLiteral("X"));
        const int first = title("400,00", QDate(2024, 3, 10), "NF2", "1/2");
        const int second = title("400,00", QDate(2024, 4, 10), "NF2", "2/2");
        pay(Seat::Dialogo, second, "", Money(150));
        pay(Seat::Dialogo, second, "000006", Money(50));  // the own cheque straight into the cash book
        pay(Seat::Entrada, first, "", Money(400));
        EXPECT_EQ(Money::fromVariant(saldo()), Money(4450));
        reverse(reverser, second, Money(50));
        EXPECT_EQ(Money::fromVariant(saldo()), Money(4450));
        reverse(reverser, second, Money(150));
        EXPECT_EQ(Money::fromVariant(saldo()), Money(4600));
        reverse(reverser, first, Money(400));
        expectAsBefore();
    }
}

// The older window's batch writes the cheque number as every title's
// document: one title's reversal never takes the others' payments with it,
// and the next one's never takes an own cheque issued apart ("Cheque Pré:")
// to the same supplier that day for its own.
TEST_F(PaymentTraceTest, EachTitleOfABatchIsGivenBackByItself)
{
    for (Seat first : kSeats)
        for (Seat second : kSeats) {
            SCOPED_TRACE(std::string(kSeatNames[int(first)]) + " / " + kSeatNames[int(second)]);
            fresh(QStringLiteral(" "));
            const int a = title("250,50", QDate(2024, 3, 18), "NF4", "1/1", "20", "BETA");
            const int b = title("1000,00", QDate(2024, 3, 12), "NF3", "1/1", "20", "BETA");
            finance::payables::Batch batch;
            batch.marked = {seen(a), seen(b)};
            batch.firstPlcon = "5010";
            batch.conta = "CX";
            batch.date = QDate(2024, 3, 12);
            batch.nCheque = "900008";
            prompts->expectConfirm(finance::payables::kConfirmaBaixa, true);
            ASSERT_EQ(Settlement(ctx, Window::Older).payMarked(batch), Outcome::Done);
            ASSERT_EQ(
                Settlement(ctx, Window::Older)
                    .issuePreCheque({"CX", "BETA", QDate(2024, 3, 12), QDate(2024, 4, 12), Money(1000), "700001"}),
                Outcome::Done);
            reverse(first, a, Money::parse("250,50").value());
            reverse(second, b, Money(1000));
            expectAsBefore(1);
        }
}

}  // namespace financetest::paymenttrace
