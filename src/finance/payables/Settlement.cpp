/*
 * Pays and reverses payables, one title or a marked batch, and issues own cheques. The payments
 * and the reversal follow one path: passes checks the input in a transaction that ends before the
 * question, the user confirms, and runAction writes in a second transaction that locks the titles
 * afresh, as they can change while the prompt is open. There CONTASP is updated first, then
 * ledger::post writes the money rows. The keys it returns for a payment go to markPayment, and
 * title by title to recordPayment, which leave the traces that reverse looks for. window_ picks
 * the rules where the two windows differ.
 */
#include "finance/payables/Settlement.h"

#include "finance/payables/PaymentRecord.h"
#include "finance/payables/PaymentTrace.h"

#include "finance/cheques/ChequePicks.h"
#include "finance/ledger/OneAction.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Cuts.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"
#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

namespace finance::payables {

using kit::db::Transaction;
using kit::ui::prompts;

namespace {

const QString kSettlementAuditAmount = QStringLiteral("##########,0.00");

// Leaves a check or a running action by exception, so no statement after it runs. Inside passes
// the text is shown and the answer is false; inside runAction the end comes back as
// ActionEnd::Refused.
void refuseSettlement(const QString& text)
{
    throw ledger::Refused(text);
}

// The cash day of a posting date: with the daily cash routine on, a date
// left empty has no open day either.
void guardPaymentDate(Transaction& tr, const QDate& date)
{
    // With the routine off any date passes, even an invalid one, so callers still need their own
    // isValid check.
    if (!ledger::cashDayInUse(tr))
        return;
    if (!date.isValid())
        refuseSettlement(ledger::kNoOpenCashDay);
    ledger::checkCashDay(tr, date);
}

}  // namespace

// The cash book names the supplier first and keeps the title's own history
// beside it when it says something else; a title without a supplier posts
// its own histories.
TitleHistories cashBookHistories(const Title& t)
{
    if (t.nomfor.isEmpty())
        return {t.hist, t.hist1};
    // Supplier "A" with hist "RENT" and hist1 "MARCH" gives "A" and "MARCH"; with hist1 empty or
    // also "RENT" it gives "A" twice.
    if (t.hist1.isEmpty() || t.hist1 == t.hist)
        return {t.nomfor, t.nomfor};
    return {t.nomfor, t.hist1};
}

// Unlike the cash book, the journal drops the title's own hist1 as soon as there is a supplier:
// "A" with hist1 "MARCH" gives "A" twice.
TitleHistories journalHistories(const Title& t)
{
    if (t.nomfor.isEmpty())
        return {t.hist, t.hist1};
    return {t.nomfor, t.nomfor};
}

// Runs in the caller's transaction and commits nothing itself. Its refusals are exceptions, so a
// caller must be inside runAction or catch ledger::Refused.
int writePreCheque(kit::db::Transaction& tr, const PreCheque& c)
{
    // The cheques to clear are listed by due date: a cheque without one
    // would never be cleared nor reach the bank's balance.
    if (!c.dtven.isValid())
        refuseSettlement(kInformarData);
    kit::db::Query a(tr, QStringLiteral("select BANCO, DESCRI, AGENCIA from CONTAS where CONTA = :c"));
    a.bind(QStringLiteral("c"), c.conta);
    a.open();
    if (a.eof())
        refuseSettlement(QStringLiteral("Conta não encontrada!"));
    // Taken before the insert because the key is both written as CODIGO and returned to the
    // caller.
    const int key = int(kit::db::nextValue(tr, QStringLiteral("GEN_PRED_ID")));
    // The map's names must match the placeholders of the insert below. BAIXA is missing here
    // because the statement writes it as the literal '0'. A new column has to be added to the
    // column list, the values and this map together.
    const QVariantMap row{
        {QStringLiteral("CODIGO"), key},
        {QStringLiteral("BANCO"), a.field(QStringLiteral("BANCO")).asString()},
        {QStringLiteral("N_BANCO"), a.field(QStringLiteral("DESCRI")).asString()},
        // the cheque's paper widths: cut on purpose
        {QStringLiteral("AGENCIA"),
         kit::db::shapedCut(a.field(QStringLiteral("AGENCIA")).asString(), 5, "PRED", "AGENCIA")},
        {QStringLiteral("CONTA"), c.conta},
        {QStringLiteral("EMITENTE"), kit::db::shapedCut(c.emitente, 40, "PRED", "EMITENTE")},
        {QStringLiteral("DATA"), c.date},
        {QStringLiteral("DTVEN"), c.dtven},
        {QStringLiteral("VALOR"), c.valor},
        {QStringLiteral("DOCUMENTO"), c.documento.left(10)},
        {QStringLiteral("PRED"), c.ofPayment ? QVariant(kPaymentCheque) : QVariant()},
        {QStringLiteral("CODCONTASP"), c.ofPayment && c.titulo ? QVariant(c.titulo) : QVariant()},
    };
    // The bank's fields are read from the open query while the row is built, so the close has to
    // come after the map and not before it.
    a.close();
    kit::db::execute(tr,
                     QStringLiteral("insert into PRED (CODIGO, BANCO, N_BANCO, AGENCIA, CONTA, EMITENTE, DATA, "
                                    "DTVEN, VALOR, DOCUMENTO, BAIXA, PRED, CODCONTASP) values (:CODIGO, :BANCO, "
                                    ":N_BANCO, :AGENCIA, :CONTA, :EMITENTE, :DATA, :DTVEN, :VALOR, :DOCUMENTO, '0', "
                                    ":PRED, :CODCONTASP)"),
                     row);
    return key;
}

QString paymentAuditLine(const QString& head, const Title& t, const QDate& date)
{
    using kit::text::formatDate;
    return head + formatDate(date) + QStringLiteral(" - FORNECEDOR = ") + t.codfor + u'-' + t.nomfor +
           QStringLiteral(" - VENCIMENTO ") + formatDate(t.pred) + QStringLiteral(" DOCUMENTO = ") + t.numd +
           QStringLiteral(" - HISTORICO = ") + t.hist + QStringLiteral(" - ") + t.hist1 +
           QStringLiteral(" - VALOR R$ ") + kit::text::formatFloat(kSettlementAuditAmount, t.debit) + u'.';
}

// Gives the posting as a payment, with histories and supplier left for the caller to fill.
// payMarked then switches the cash-book row off, and reverse turns the direction round and makes
// the journal amount negative.
ledger::Posting Settlement::titlePosting(const Title& t, const QString& conta, const QDate& date, const Money& amount,
                                         const QString& nCheque) const
{
    ledger::Posting p;
    p.conta = conta;
    p.date = date;
    p.amount = amount;
    p.direction = ledger::Direction::Payment;
    p.plcon = t.plcon;
    p.numd = t.numd;
    p.nCheque = nCheque;
    p.journal = ledger::Journal::Debit;
    if (newer()) {
        p.parc = t.parc;
        p.journalRecur = t.parc;
    } else {
        p.guardCashDay = false;
    }
    return p;
}

Settlement::Settlement(registers::Context ctx, Window window) : ctx_(std::move(ctx)), window_(window) {}

// The transaction is only for reading and is never committed here; it ends when this returns, so
// it is not held open during the confirmation that follows. The first check that throws ends the
// run, so the order of the checks decides which message the user sees.
bool Settlement::passes(const std::function<void(Transaction&)>& checks)
{
    Transaction tr(ctx_.database());
    try {
        checks(tr);
    } catch (const ledger::Refused& r) {
        prompts().information(r.text());
        return false;
    } catch (const kit::db::DbError& e) {
        prompts().error(e.message());
        return false;
    }
    return true;
}

void Settlement::audit(const QString& action)
{
    shell::appendAuditEntry(ctx_.database(), {ctx_.userCode, ctx_.userName}, shell::audit::kFinanceiroPagamentos,
                            action);
}

Outcome Settlement::pay(const Payment& p)
{
    const bool ok = passes([&](Transaction& tr) {
        // Comes before the other checks, so with the cash routine on an empty date is answered
        // with kNoOpenCashDay, and kInformarData is reached only when the guard lets the date
        // through.
        if (newer())
            guardPaymentDate(tr, p.date);
        const std::optional<Title> t = readTitle(tr, p.title.codigo, false);
        if (!t)
            throw kit::db::RowChangedError(kit::db::kRowDeletedText);
        if (t->paid())
            refuseSettlement(kParcelaBaixada);
        if (p.conta.isEmpty())
            refuseSettlement(kInformarConta);
        if (!p.date.isValid())
            refuseSettlement(kInformarData);
        if (!p.periodGiven)
            refuseSettlement(kInformarPeriodo);
        // A negative amount would pay nothing and raise the balance.
        if (p.amount <= Money())
            refuseSettlement(kValorZero);
    });
    if (!ok)
        return Outcome::Refused;
    if (!prompts().confirm(kConfirmaBaixa))
        return Outcome::NotConfirmed;

    // Filled as the last step of the action and read only after the commit, for the audit line.
    Title paid;
    const ledger::ActionEnd end = ledger::runAction(ctx_.database(), [&](Transaction& tr) {
        Title t = lockAsRead(tr, p.title);
        const int codfor = supplierNumber(t);
        // The title stays open while something is left to pay. With debit 100.00 and credi 30.00,
        // paying 50.00 compares 100.00 > 80.00 and gives "0"; paying 70.00 compares 100.00 >
        // 100.00 and gives "1". This must run before credi is raised, or the amount would count
        // twice.
        t.pc = t.debit > t.credi + p.amount ? QStringLiteral("0") : QStringLiteral("1");
        t.credi += p.amount;
        kit::db::execute(tr,
                         QStringLiteral("update CONTASP set PC = :pc, DTPAG = :d, CONTA = :conta, CREDI = :credi "
                                        "where CODIGO = :c"),
                         {{QStringLiteral("pc"), t.pc},
                          {QStringLiteral("d"), p.date},
                          {QStringLiteral("conta"), p.conta},
                          {QStringLiteral("credi"), t.credi},
                          {QStringLiteral("c"), t.codigo}});

        ledger::Posting post = titlePosting(t, p.conta, p.date, p.amount, p.nCheque);
        const TitleHistories cash = cashBookHistories(t);
        const TitleHistories journal = journalHistories(t);
        post.hist = cash.hist;
        post.hist1 = cash.hist1;
        post.journalHist = journal.hist;
        post.journalHist1 = journal.hist1;
        post.debit = {codfor, t.nomfor};
        const ledger::PostingKeys keys = ledger::post(tr, post);
        markPayment(tr, keys, true);

        std::vector<cheques::UsedCheque> handed;
        if (!p.cheques.isEmpty()) {
            cheques::ChequeUse use;
            use.destino = newer() ? t.nomfor : QStringLiteral("Pgto de ") + t.nomfor;
            use.markPred = !newer();
            // the cheques pay part of the amount, never more than it
            use.paying = p.amount;
            handed = cheques::useCheques(tr, p.cheques, use);
        }
        // Has to follow both the posting and useCheques, since it stores the keys of the one and
        // the cheques handed over by the other; handed stays empty when no cheque was given.
        recordPayment(tr, {t.codigo, p.amount, true, p.conta, p.date, keys, 0}, handed);
        paid = t;
    });
    if (end != ledger::ActionEnd::Committed)
        return end == ledger::ActionEnd::Refused ? Outcome::Refused : Outcome::Failed;
    audit(paymentAuditLine(QStringLiteral(" - PAGAMENTO DE CONTAS, SISTEMA PADRÃO  - DATA = "), paid, p.date));
    return Outcome::Done;
}

Outcome Settlement::payMarked(const Batch& b)
{
    const bool ok = passes([&](Transaction& tr) {
        if (b.conta.isEmpty())
            refuseSettlement(kInformarConta);
        if (!b.date.isValid())
            refuseSettlement(kInformarData);
        if (!b.periodGiven)
            refuseSettlement(kInformarPeriodo);
        // An empty selection adds up to zero and is refused by the same test. This sum serves only
        // the check: the action adds up its own total from the locked titles.
        Money total;
        for (const TitleAsRead& t : b.marked)
            total += t.debit;
        if (total <= Money())
            refuseSettlement(kValorZero);
        // Runs last here, after the date is known to be valid, so an empty date is answered with
        // kInformarData.
        if (newer())
            guardPaymentDate(tr, b.date);
    });
    if (!ok)
        return Outcome::Refused;
    if (!prompts().confirm(kConfirmaBaixa))
        return Outcome::NotConfirmed;

    QList<Title> paid;
    // All titles and the shared cash-book row are one action: a refusal on the third title also
    // takes back the first two.
    const ledger::ActionEnd end = ledger::runAction(ctx_.database(), [&](Transaction& tr) {
        Money total;
        for (const TitleAsRead& seen : b.marked) {
            Title t = lockAsRead(tr, seen);
            const int codfor = supplierNumber(t);
            // The older window writes the cheque number as the titles'
            // document; an empty number leaves the document as it was. The
            // payment keeps the document it replaced for its reversal.
            QVariant numdBefore;
            // Done before the update and the posting, so that CONTASP and the journal row both get
            // the new document. numdBefore stays a null QVariant when nothing was replaced, which
            // keeps that case apart from the blank.
            if (!newer() && !b.nCheque.isEmpty()) {
                // a blank stands for a title that had none
                numdBefore = t.numd.isEmpty() ? QStringLiteral(" ") : t.numd;
                // The document takes ten characters, so "123456789012" becomes "1234567890", while
                // the posting's nCheque gets the number whole.
                t.numd = b.nCheque.left(10);
            }
            kit::db::execute(tr,
                             QStringLiteral("update CONTASP set DTPAG = :d, PC = '1', CONTA = :conta, CREDI = DEBIT, "
                                            "BX = null, NUMD = :numd where CODIGO = :c"),
                             {{QStringLiteral("d"), b.date},
                              {QStringLiteral("conta"), b.conta},
                              {QStringLiteral("numd"), t.numd},
                              {QStringLiteral("c"), t.codigo}});
            ledger::Posting j = titlePosting(t, b.conta, b.date, t.debit, b.nCheque);
            const TitleHistories h = journalHistories(t);
            j.hist = h.hist;
            j.hist1 = h.hist1;
            // Only the journal is written per title. Titles of 120.00 and 80.00 leave two journal
            // rows here and a single cash-book row of 200.00 after the loop; leaving this on would
            // enter the money in the cash book twice.
            j.writeCashBook = false;
            // The day is not checked once per title: for the newer window passes has checked it,
            // and the cash-book posting after the loop keeps its guard.
            j.guardCashDay = false;
            j.debit = {codfor, t.nomfor};
            const ledger::PostingKeys keys = ledger::post(tr, j);
            markPayment(tr, keys, true);
            recordPayment(tr, {t.codigo, t.debit, true, b.conta, b.date, keys, 0, numdBefore});
            total += t.debit;
            // Brings the copy in line with what the update wrote.
            t.credi = t.debit;
            t.pc = QStringLiteral("1");
            paid << t;
        }
        // One cash-book row pays them all, for the sum of the titles.
        ledger::Posting cash;
        // Built from nothing and not through titlePosting, because it belongs to no single title:
        // no supplier is set, and the chart code is the one the batch brings. The journal is not
        // set either, since the loop has posted those rows.
        cash.conta = b.conta;
        cash.date = b.date;
        cash.amount = total;
        cash.direction = ledger::Direction::Payment;
        cash.plcon = b.firstPlcon;
        cash.hist = kHistVariosTitulos;
        cash.hist1 = kHistVariosTitulos;
        cash.numd = b.nCheque;
        cash.nCheque = b.nCheque;
        if (newer())
            cash.parc = kParcBatch;
        else
            cash.guardCashDay = false;
        markPayment(tr, ledger::post(tr, cash), true);
    });
    if (end != ledger::ActionEnd::Committed)
        return end == ledger::ActionEnd::Refused ? Outcome::Refused : Outcome::Failed;
    for (const Title& t : paid)
        audit(paymentAuditLine(QStringLiteral(" - PAGAMENTO DE CONTAS, SISTEMA VÁRIOS TITULOS  - DATA = "), t, b.date));
    return Outcome::Done;
}

Outcome Settlement::reverse(const Reversal& r)
{
    const bool ok = passes([&](Transaction& tr) {
        if (newer())
            guardPaymentDate(tr, r.date);
        if (r.conta.isEmpty())
            refuseSettlement(kInformarConta);
        if (!r.date.isValid())
            refuseSettlement(kInformarData);
    });
    if (!ok)
        return Outcome::Refused;
    if (!prompts().confirm(kConfirmaEstorno))
        return Outcome::NotConfirmed;
    // These two limits are tested after the confirmation, but still before anything is written.
    // With credi 80.00 a reversal of 80.00 passes and one of 80.01 is refused.
    if (r.amount <= Money()) {
        prompts().information(kEstornoZero);
        return Outcome::Refused;
    }
    if (r.amount > r.title.credi) {
        prompts().information(kEstornoMaior);
        return Outcome::Refused;
    }

    Title reversed;
    const ledger::ActionEnd end = ledger::runAction(ctx_.database(), [&](Transaction& tr) {
        Title t = lockAsRead(tr, r.title, false);
        const Title paid = t;  // its account and date find the payment's rows
        // The amount is above zero by now, so part of the title is always open again and pc goes
        // to "0" even for a partial reversal: credi 80.00 less 30.00 leaves 50.00 paid.
        t.credi -= r.amount;
        t.pc = QStringLiteral("0");
        // A reversal of part of the payment keeps the date and the account
        // of what stays paid; the older window keeps the account that paid
        // also when the whole payment comes back.
        const bool whole = t.credi.isZero();
        QString cleared;
        if (whole)
            cleared = newer() ? QStringLiteral(", DTPAG = null, CONTA = null") : QStringLiteral(", DTPAG = null");
        kit::db::execute(tr,
                         QStringLiteral("update CONTASP set CREDI = :credi, PC = '0'%1 where CODIGO = :c").arg(cleared),
                         {{QStringLiteral("credi"), t.credi}, {QStringLiteral("c"), t.codigo}});
        // The money comes back: a cash-book credit, kept in the debit
        // journal as a negative debit.
        ledger::Posting post = titlePosting(t, r.conta, r.date, r.amount, r.nCheque);
        post.direction = ledger::Direction::Receipt;
        post.journalDebit = -r.amount;
        post.hist = kHistEstorno;
        post.hist1 = kHistEstorno;
        if (!t.nomfor.isEmpty())
            post.debit = {supplierNumber(t), t.nomfor};
        // a payment of the newer dialog made with an own cheque gets back
        // only what it took; the window's own payments (and those from
        // before the mark) get all three rows
        if (!undoRecordedPayments(tr, paid, post, !newer()) && !undoMarkedPayment(tr, paid, post))
            ledger::post(tr, post);
        reversed = t;
    });
    if (end != ledger::ActionEnd::Committed)
        return end == ledger::ActionEnd::Refused ? Outcome::Refused : Outcome::Failed;
    audit(paymentAuditLine(QStringLiteral(" - ESTORNO DE CONTAS  - DATA = "), reversed, r.date));
    return Outcome::Done;
}

// Asks no question and writes no audit line. A missing due date is not caught by these checks but
// by writePreCheque, inside the action, and so comes back as Refused too.
Outcome Settlement::issuePreCheque(const PreCheque& c)
{
    const bool ok = passes([&](Transaction&) {
        if (c.conta.isEmpty())
            refuseSettlement(kInformarConta);
        if (!c.date.isValid())
            refuseSettlement(kInformarData);
    });
    if (!ok)
        return Outcome::Refused;
    const ledger::ActionEnd end = ledger::runAction(ctx_.database(), [&](Transaction& tr) { writePreCheque(tr, c); });
    if (end != ledger::ActionEnd::Committed)
        return end == ledger::ActionEnd::Refused ? Outcome::Refused : Outcome::Failed;
    return Outcome::Done;
}

}  // namespace finance::payables
