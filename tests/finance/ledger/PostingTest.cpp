/*
 * Posts sample entries through the ledger and reads back what reached the cash book CAIXA, the
 * journals LANCRE and LANDEB, and the balance in CONTAS. Each test starts from one sample receipt,
 * changes the fields it is about and posts it inside a transaction that the test itself commits or
 * rolls back. The tables are read after that, so the checks see what was kept. A refused posting
 * arrives as an exception, and the caller has to end the transaction.
 */
#include "finance/ledger/Posting.h"

#include "../FinanceFixture.h"
#include "kit/db/Transaction.h"

namespace financetest {

using finance::ledger::Direction;
using finance::ledger::Journal;
using finance::ledger::Posting;

namespace {

// Gives a receipt with a credit journal. The direction keeps its default, which raises the
// balance, so a test that wants a payment has to set the direction and, if it wants a journal, the
// debit one too. The credit block stays filled even then.
Posting receiptOf(Money amount, const QDate& day = QDate(2026, 12, 14))
{
    Posting p;
    p.conta = QStringLiteral("CX");
    p.date = day;
    p.amount = amount;
    p.plcon = finance::ledger::kPlconReceipts;
    p.hist = QStringLiteral("PEDIDO Nº 12- ANA");
    p.hist1 = QStringLiteral("PARCELA 1");
    p.numd = QStringLiteral("12");
    p.copyHolder = true;
    p.journal = Journal::Credit;
    p.credit.codfor = 1;
    p.credit.nomfor = QStringLiteral("ANA");
    p.credit.pedido = 12;
    p.credit.codven = 3;
    p.credit.vendedor = QStringLiteral("PEDRO");
    return p;
}

}  // namespace

using LedgerPostingTest = FinanceTest;

// The account starts with a null balance. In SQL null plus 990 is null, so reading 990 shows that
// the null was taken as zero.
TEST_F(LedgerPostingTest, ReceiptWritesCashBookJournalAndBalanceFromNull)
{
    kit::db::Transaction tr(db());
    const auto keys = finance::ledger::post(tr, receiptOf(Money::parse("990").value()));
    tr.commit();

    EXPECT_EQ(saldo().toDouble(), 990.0);
    EXPECT_EQ(count("CAIXA"), 1);
    EXPECT_EQ(count("LANCRE"), 1);
    // Looking the row up by the returned key ties that key to the row just written. The side a
    // posting does not use is null, not zero.
    EXPECT_EQ(count("CAIXA",
                    "CODIGO = :k and CREDI = 990 and DEBIT is null and PLCON = '1010' and TITUL = 'LOJA' "
                    "and RECUR = 'GERAL' and BANCO = '001' and DTLAN = '2026-12-14'",
                    {{"k", keys.caixa}}),
              1);
    // The journal repeats the cash-book row's leading values.
    EXPECT_EQ(count("LANCRE L join CAIXA C on C.CODIGO = :k",
                    "L.CODIGO = :j and L.CREDI = C.CREDI and L.HIST = C.HIST and L.HIST1 = C.HIST1 and L.PLCON = "
                    "C.PLCON and L.NUMD = C.NUMD and L.DTLAN = C.DTLAN and L.CONTA = C.CONTA and L.PEDIDO = 12 "
                    "and L.CODFOR = 1 and L.VENDEDOR = 'PEDRO'",
                    {{"k", keys.caixa}, {"j", keys.journal}}),
              1);
}

// From 100 a payment of 30 leaves 70, and the amount stands in the DEBIT column of both tables
// while LANCRE stays empty.
TEST_F(LedgerPostingTest, PaymentLowersBalanceAndWritesDebitJournal)
{
    exec("update CONTAS set SALDO = 100");
    Posting p = receiptOf(Money(30));
    p.direction = Direction::Payment;
    p.journal = Journal::Debit;
    p.plcon = QStringLiteral("2010");
    kit::db::Transaction tr(db());
    finance::ledger::post(tr, p);
    tr.commit();
    EXPECT_EQ(saldo().toDouble(), 70.0);
    EXPECT_EQ(count("CAIXA", "DEBIT = 30 and CREDI is null"), 1);
    // The sample carries codfor 1 in its credit block, yet the debit journal holds 0: that block
    // does not feed LANDEB.
    EXPECT_EQ(count("LANDEB", "DEBIT = 30 and CODFOR = 0"), 1);
    EXPECT_EQ(count("LANCRE"), 0);
}

// The journal's cheque has three states. Absent, the journal repeats the cash-book cheque; given,
// it replaces it, cut to ten characters, so DOC-1234567890 is stored as DOC-123456; given but
// empty, the journal column is null while CAIXA keeps 000123.
TEST_F(LedgerPostingTest, JournalChequeOverridesTheCashBookChequeInTheJournalOnly)
{
    struct Case {
        const char* name;
        QString nCheque;
        std::optional<QString> journalCheque;
        QVariant caixa;  // expected CAIXA.N_CHEQUE (null when invalid)
        QVariant journal;
    };
    const Case cases[] = {
        {"same cheque in both", QStringLiteral("000123"), std::nullopt, QStringLiteral("000123"),
         QStringLiteral("000123")},
        {"document in the journal only", QString(), QStringLiteral("DOC-1234567890"), QVariant(),
         QStringLiteral("DOC-123456")},
        {"journal left empty", QStringLiteral("000123"), QString(), QStringLiteral("000123"), QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs both tables empty, because the reads below name no key and must find
        // just the row of this case.
        exec("delete from CAIXA");
        exec("delete from LANDEB");
        Posting p = receiptOf(Money(30));
        p.direction = Direction::Payment;
        p.journal = Journal::Debit;
        p.nCheque = c.nCheque;
        p.journalCheque = c.journalCheque;
        kit::db::Transaction tr(db());
        finance::ledger::post(tr, p);
        tr.commit();
        EXPECT_EQ(scalar("select N_CHEQUE from CAIXA").toString(), c.caixa.toString());
        // A null also reads as empty text, so the comparison above cannot tell null from an empty
        // string; this one does.
        EXPECT_EQ(scalar("select N_CHEQUE from CAIXA").isNull(), !c.caixa.isValid());
        EXPECT_EQ(scalar("select N_CHEQUE from LANDEB").toString(), c.journal.toString());
        EXPECT_EQ(scalar("select N_CHEQUE from LANDEB").isNull(), !c.journal.isValid());
    }
}

// With the balance switched off the cash-book row is still written, and the null balance stays
// null instead of turning into zero.
TEST_F(LedgerPostingTest, AdvanceLikePostingLeavesBalance)
{
    Posting p = receiptOf(Money(50));
    p.moveBalance = false;
    p.journal = Journal::None;
    kit::db::Transaction tr(db());
    finance::ledger::post(tr, p);
    tr.commit();
    EXPECT_TRUE(saldo().isNull());
    EXPECT_EQ(count("CAIXA"), 1);
    EXPECT_EQ(count("LANCRE"), 0);
}

TEST_F(LedgerPostingTest, CashDayGuardRefusesDaysWithoutAnOpenDay)
{
    const QDate day(2026, 12, 14);
    controle1On({44});
    // Posts in a transaction of its own and ends it on both paths, so one call leaves nothing
    // pending for the next.
    auto refused = [&](const QDate& d) {
        kit::db::Transaction tr(db());
        try {
            finance::ledger::post(tr, receiptOf(Money(10), d));
        } catch (const finance::ledger::Refused& e) {
            EXPECT_EQ(e.text(), finance::ledger::kNoOpenCashDay);
            tr.rollback();
            return true;
        }
        tr.commit();
        return false;
    };
    EXPECT_TRUE(refused(day));  // never opened
    insert("CA_CAIXA", {{"CODIGO", 1}, {"DTABE", day.addDays(-1)}, {"DTFEC", day.addDays(-1)}});
    EXPECT_TRUE(refused(day.addDays(-1)));  // opened and closed again
    EXPECT_EQ(count("CAIXA"), 0);
    EXPECT_TRUE(saldo().isNull());

    // DTFEC is left out and so is null, which is what makes the day count as open.
    insert("CA_CAIXA", {{"CODIGO", 2}, {"DTABE", day}});
    EXPECT_FALSE(refused(day));
    EXPECT_EQ(count("CAIXA"), 1);

    controle1On({});
    EXPECT_FALSE(refused(QDate(2020, 1, 1)));  // the routine off: any date
}

TEST_F(LedgerPostingTest, UnknownAccountWritesNothing)
{
    Posting p = receiptOf(Money(10));
    p.conta = QStringLiteral("NADA");
    kit::db::Transaction tr(db());
    EXPECT_THROW(finance::ledger::post(tr, p), finance::ledger::Refused);
    tr.rollback();
    EXPECT_EQ(count("CAIXA"), 0);
}

// Both seats loaded the account before either posted: the balance moves in
// the database, so neither overwrites the other's receipt.
using LedgerPostingTwoSeats = FinanceTest;

// 100 received, 40 paid and 0,01 received give 60,01. The first seat commits before the second
// posts, so the two never hold uncommitted changes to the account at once.
TEST_F(LedgerPostingTwoSeats, TwoSeatsPostingToOneAccountKeepTheBalanceInvariant)
{
    auto other = openAnother();
    kit::db::Transaction a(db());
    kit::db::Transaction b(*other);
    finance::ledger::post(a, receiptOf(Money(100)));
    a.commit();
    Posting pay = receiptOf(Money(40));
    pay.direction = Direction::Payment;
    pay.journal = Journal::Debit;
    finance::ledger::post(b, pay);
    b.commit();
    finance::ledger::post(a, receiptOf(Money::parse("0,01").value()));
    a.commit();
    EXPECT_EQ(money("select SALDO from CONTAS"), Money::parse("60,01").value());
    // As the balance started empty, it must equal credits less debits over the whole cash book:
    // 100,01 - 40.
    EXPECT_EQ(money("select sum(coalesce(CREDI, 0)) - sum(coalesce(DEBIT, 0)) from CAIXA"),
              Money::parse("60,01").value());
}

}  // namespace financetest
