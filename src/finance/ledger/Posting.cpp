/*
 * Records money movements as rows of CAIXA, LANCRE and LANDEB and as a change of CONTAS.SALDO,
 * through a transaction that the caller owns. A posting passes the date check, the optional
 * cash-day guard and the account read before its first insert, and the balance moves last. Rules
 * are refused by throwing Refused, and nothing here commits or rolls back, so the caller must undo
 * the transaction when an exception leaves these functions. The cash-day locks rely on that same
 * transaction staying open until the whole action is written.
 */
#include "finance/ledger/Posting.h"

#include "kit/db/LockWait.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "shell/Switches.h"

namespace finance::ledger {

using kit::db::Query;
using kit::text::Money;

namespace {

// The switch that turns the daily cash routine on.
constexpr int kCashDaySwitch = 44;

struct AccountRow {
    QString banco;
    QString titul;
    QString recur;
};

// BANCO goes into every row that post writes, while TITUL and RECUR are used only when the posting
// asks for copyHolder.
AccountRow readAccount(kit::db::Transaction& tr, const QString& conta)
{
    Query q(tr, QStringLiteral("select BANCO, TITUL, RECUR from CONTAS where CONTA = :conta"));
    q.bind(QStringLiteral("conta"), conta);
    q.open();
    if (q.eof())
        throw Refused(QStringLiteral("Conta não encontrada!"));
    return {q.field(QStringLiteral("BANCO")).asString(), q.field(QStringLiteral("TITUL")).asString(),
            q.field(QStringLiteral("RECUR")).asString()};
}

QVariant orNull(const std::optional<int>& v)
{
    return v ? QVariant(*v) : QVariant();
}

// An empty cheque number is stored as null, not as empty text, and a longer one is cut:
// "123456789012" is stored as "1234567890".
QVariant chequeValue(const QString& cheque)
{
    return cheque.isEmpty() ? QVariant() : QVariant(cheque.left(10));
}

}  // namespace

bool cashDayInUse(kit::db::Transaction& tr)
{
    const QVariant c = kit::db::scalar(tr, QStringLiteral("select first 1 CONTROLE1 from PARAM"));
    return shell::switchOn(c.toString(), kCashDaySwitch);
}

void checkCashDay(kit::db::Transaction& tr, const QDate& date)
{
    if (!cashDayInUse(tr))
        return;
    if (!holdOpenCashDay(tr, date))
        throw Refused(kNoOpenCashDay);
}

bool holdOpenCashDay(kit::db::Transaction& tr, const QDate& date)
{
    // The open day's row is locked until the posting commits: a close on
    // another seat waits for it, and a posting after the close finds the day
    // closed.
    tr.start();  // a lock is taken in the read-write part
    // The query is built inside the lambda, so each new attempt after a lock conflict runs a fresh
    // statement. The result tells whether a row was found: no row means that no open day exists
    // for the date, and then nothing is locked either.
    return kit::db::againWhileLocked(tr, [&] {
        Query q(tr, QStringLiteral("select CODIGO from CA_CAIXA where DTABE = :d and DTFEC is null with lock"));
        q.bind(QStringLiteral("d"), date);
        q.open();
        return !q.eof();
    });
}

void holdCashDayOpenings(kit::db::Transaction& tr)
{
    // The parameter record is the one row every seat shares: two openings
    // take it in turn, so the second sees the day the first opened.
    tr.start();
    kit::db::againWhileLocked(tr, [&] {
        Query q(tr, QStringLiteral("select first 1 CODIGO from PARAM with lock"));
        q.open();
    });
}

// Needs a transaction already started by the caller, since unlike the two cash-day locks it does
// not start one itself.
void moveBalance(kit::db::Transaction& tr, const QString& conta, const Money& delta)
{
    Query q(tr, QStringLiteral("update CONTAS set SALDO = coalesce(SALDO, 0) + :v where CONTA = :conta"));
    q.bind(QStringLiteral("v"), delta).bind(QStringLiteral("conta"), conta);
    // An update that touches no row raises no database error, so the row count is the only sign of
    // an unknown account.
    if (q.exec() == 0)
        throw Refused(QStringLiteral("Conta não encontrada!"));
}

PostingKeys post(kit::db::Transaction& tr, const Posting& p)
{
    if (!p.date.isValid())
        throw Refused(QStringLiteral("Data inválida!"));
    // Everything below, the guard's read included, runs in the one
    // read-write transaction the caller commits.
    tr.start();
    // The guard comes before the inserts and takes its lock first, so the day is already held when
    // the rows dated on it are written.
    if (p.guardCashDay)
        checkCashDay(tr, p.date);
    const AccountRow acc = readAccount(tr, p.conta);

    const bool receipt = p.direction == Direction::Receipt;
    // The side that is not used is null, not zero. A receipt of 100 gives CREDI 100 and DEBIT
    // null, and a payment of 100 gives DEBIT 100 and CREDI null; the amount itself is not negated
    // for a payment.
    const QVariant credi = receipt ? QVariant(p.amount) : QVariant();
    const QVariant debit = receipt ? QVariant() : QVariant(p.amount);
    // The keys of this map are also the parameter names, so a column added here must be added to
    // kLeadCols and kLeadParams in the same order. Texts are cut to a fixed length before they are
    // bound.
    const QVariantMap lead{
        {QStringLiteral("BANCO"), acc.banco},
        {QStringLiteral("CONTA"), p.conta},
        {QStringLiteral("TITUL"), p.copyHolder ? QVariant(acc.titul) : QVariant()},
        {QStringLiteral("RECUR"), p.copyHolder ? QVariant(acc.recur) : QVariant()},
        {QStringLiteral("DEBIT"), debit},
        {QStringLiteral("CREDI"), credi},
        {QStringLiteral("DTLAN"), p.date},
        {QStringLiteral("HIST"), p.hist.left(50)},
        {QStringLiteral("HIST1"), p.hist1.left(50)},
        {QStringLiteral("PLCON"), p.plcon.left(5)},
        {QStringLiteral("NUMD"), p.numd.left(10)},
        {QStringLiteral("N_CHEQUE"), chequeValue(p.nCheque)},
    };
    static const QString kLeadCols =
        QStringLiteral("BANCO, CONTA, TITUL, RECUR, DEBIT, CREDI, DTLAN, HIST, HIST1, PLCON, NUMD, N_CHEQUE");
    static const QString kLeadParams = QStringLiteral(
        ":BANCO, :CONTA, :TITUL, :RECUR, :DEBIT, :CREDI, :DTLAN, :HIST, :HIST1, :PLCON, :NUMD, :N_CHEQUE");

    // The journal starts as a copy of the cash-book values, and the overrides change only this
    // copy; `lead` still feeds the CAIXA row below. An override that is set but empty still
    // replaces the cash-book text.
    QVariantMap journalLead = lead;
    if (p.journalCheque)
        journalLead.insert(QStringLiteral("N_CHEQUE"), chequeValue(*p.journalCheque));
    if (p.journalHist)
        journalLead.insert(QStringLiteral("HIST"), p.journalHist->left(50));
    if (p.journalHist1)
        journalLead.insert(QStringLiteral("HIST1"), p.journalHist1->left(50));
    if (p.journalRecur)
        journalLead.insert(QStringLiteral("RECUR"), p.journalRecur->left(30));

    PostingKeys keys;
    if (p.writeCashBook) {
        keys.caixa = int(kit::db::nextValue(tr, QStringLiteral("GEN_CAIXA_ID")));
        QVariantMap v = lead;
        v.insert(QStringLiteral("CODIGO"), keys.caixa);
        v.insert(QStringLiteral("PARC"), p.parc.isEmpty() ? QVariant() : QVariant(p.parc.left(10)));
        kit::db::execute(tr,
                         QStringLiteral("insert into CAIXA (CODIGO, %1, PARC) values (:CODIGO, %2, :PARC)")
                             .arg(kLeadCols, kLeadParams),
                         v);
    }

    if (p.journal == Journal::Credit) {
        keys.journal = int(kit::db::nextValue(tr, QStringLiteral("GEN_LANCRE_ID")));
        QVariantMap v = journalLead;
        v.insert(QStringLiteral("CODIGO"), keys.journal);
        // For the reversal of a receipt of 100, direction Payment puts 100 in the cash book's
        // DEBIT, and a journalCredit of -100 makes the journal row CREDI -100. DEBIT has to be
        // cleared because the copied values still carry the 100.
        if (p.journalCredit) {
            v.insert(QStringLiteral("CREDI"), QVariant(*p.journalCredit));
            v.insert(QStringLiteral("DEBIT"), QVariant());
        }
        v.insert(QStringLiteral("CODFOR"), p.credit.codfor);
        v.insert(QStringLiteral("NOMFOR"), p.credit.nomfor.left(60));
        v.insert(QStringLiteral("PEDIDO"), orNull(p.credit.pedido));
        v.insert(QStringLiteral("CODVEN"), orNull(p.credit.codven));
        v.insert(QStringLiteral("VENDEDOR"), p.credit.vendedor.left(50));
        kit::db::execute(tr,
                         QStringLiteral("insert into LANCRE (CODIGO, %1, CODFOR, NOMFOR, PEDIDO, CODVEN, VENDEDOR) "
                                        "values (:CODIGO, %2, :CODFOR, :NOMFOR, :PEDIDO, :CODVEN, :VENDEDOR)")
                             .arg(kLeadCols, kLeadParams),
                         v);
    } else if (p.journal == Journal::Debit) {
        keys.journal = int(kit::db::nextValue(tr, QStringLiteral("GEN_LANDEB_ID")));
        QVariantMap v = journalLead;
        v.insert(QStringLiteral("CODIGO"), keys.journal);
        // The mirror case: reversing a payment of 100 is a Receipt in the cash book, and a
        // journalDebit of -100 gives DEBIT -100 with the copied CREDI cleared.
        if (p.journalDebit) {
            v.insert(QStringLiteral("DEBIT"), QVariant(*p.journalDebit));
            v.insert(QStringLiteral("CREDI"), QVariant());
        }
        v.insert(QStringLiteral("CODFOR"), p.debit.codfor);
        v.insert(QStringLiteral("NOMFOR"), p.debit.nomfor.left(60));
        kit::db::execute(
            tr,
            QStringLiteral("insert into LANDEB (CODIGO, %1, CODFOR, NOMFOR) values (:CODIGO, %2, :CODFOR, :NOMFOR)")
                .arg(kLeadCols, kLeadParams),
            v);
    }

    // The balance follows the cash book, not the journal: a payment of 100 moves it by -100
    // whatever amount the journal overrides hold. With writeCashBook off, the moveBalance flag has
    // no effect.
    if (p.writeCashBook && p.moveBalance)
        moveBalance(tr, p.conta, receipt ? p.amount : -p.amount);
    return keys;
}

// `leg` is a copy, so the changes made here do not reach the caller's posting. Its other fields,
// such as the date, the amount and the guard and balance flags, apply to both sides. An unknown
// `to` account is refused only after the first leg has been written, so the caller has to roll
// back to remove that leg. The keys of the two cash-book rows are not returned.
void postTransfer(kit::db::Transaction& tr, Posting leg, const QString& from, const QString& to)
{
    leg.plcon = kPlconTransfer;
    leg.journal = Journal::None;
    leg.conta = from;
    leg.direction = Direction::Payment;
    post(tr, leg);
    leg.conta = to;
    leg.direction = Direction::Receipt;
    post(tr, leg);
}

}  // namespace finance::ledger
