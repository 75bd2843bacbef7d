/*
 * Records an installer's payment or extra entry as a COMICOLO row with its audit line, adds the
 * ledger posting when money is paid out, and works out the balance from the same table.
 * payInstaller first makes the checks that need no database, then runs payOnce, which does the
 * rest in a transaction of its own and commits as its last step. A lock conflict therefore repeats
 * the whole of payOnce, date checks included. Refusals by the ledger are turned into EntryRefused,
 * the type the checks here throw too.
 */
#include "operations/installation/InstallerPayment.h"

#include "finance/ledger/Posting.h"
#include "shell/audit/ArqLog.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

namespace operations::installation {

using kit::db::Transaction;

// Payments are debits, so a positive result is what the installer still has to receive: credits of
// 750.50 against debits of 300.00 give 450.50.
Money installerBalance(kit::db::Database& db, int codcol)
{
    Transaction tr(db);
    const QVariantMap p{{QStringLiteral("c"), codcol}};
    const Money credi = Money::fromVariant(
        kit::db::scalar(tr, QStringLiteral("select sum(CREDI) as VALOR from COMICOLO where CODCOL = :c"), p));
    const Money debit = Money::fromVariant(
        kit::db::scalar(tr, QStringLiteral("select sum(DEBIT) as VALOR from COMICOLO where CODCOL = :c"), p));
    return (credi - debit).rounded(kit::text::kCents);
}

// Date and value go in as the form's own text, not formatted again from the parsed values. A label
// stays in the line even when its field is empty.
QString paymentAuditAction(const PaymentInput& in)
{
    const QString head = in.kind == PaymentKind::Payment
                             ? QStringLiteral(" - PAGAMENTO DE COLOCADORES - DATA = ")
                             : QStringLiteral(" - LANÇAMENTO EXTRA CAIXA - A CRÉDITO - DATA = ");
    return head + in.dateText + QStringLiteral(" - COLOCADOR = ") + QString::number(in.installer.code) +
           QLatin1Char('-') + in.installer.name + QStringLiteral(" - DOCUMENTO = ") + in.documento +
           QStringLiteral(" - CONTA CORRENTE = ") + in.conta + QStringLiteral(" - ") + in.contaDescri +
           QStringLiteral(" - PLANO CONTAS = ") + in.plcon + QStringLiteral(" - HISTORICO = ") + in.historico +
           QStringLiteral(" - VALOR R$ ") + in.valueText + QLatin1Char('.');
}

namespace {

void payOnce(kit::db::Database& db, const registers::Context& ctx, const PaymentInput& in)
{
    // A text that does not parse becomes a null QDate, so the checks below need only isValid().
    const std::optional<QDate> parsed = kit::text::parseDate(in.dateText);
    const QDate date = parsed ? *parsed : QDate();

    Transaction tr(db);
    tr.start();
    // The order of these checks decides the message. With an unreadable date, a payment is refused
    // for the cash day when cash days are in use, and for missing fields otherwise. A readable
    // date the cash day refuses is told before an empty account or expense plan.
    if (in.kind == PaymentKind::Payment) {
        // The guard reads the cash day in the payment's own transaction.
        if (finance::ledger::cashDayInUse(tr) && !date.isValid())
            throw EntryRefused(finance::ledger::kNoOpenCashDay);
        try {
            if (date.isValid())
                finance::ledger::checkCashDay(tr, date);
        } catch (const finance::ledger::Refused& r) {
            throw EntryRefused(r.text());
        }
        if (in.conta.isEmpty() || in.plcon.isEmpty() || !date.isValid())
            throw EntryRefused(kMissingFields);
    } else if (!date.isValid()) {
        // Extra entries post nothing to the ledger, so they need neither account nor expense plan,
        // only a date that can be read.
        throw EntryRefused(kit::text::notADate(in.dateText));
    }

    // Payment and ExtraDebit fill DEBIT, ExtraCredit fills CREDI, and the other column stays null.
    // A payment of 200.00 writes DEBIT 200.00 and so lowers installerBalance by 200.00.
    const bool debit = in.kind != PaymentKind::ExtraCredit;
    // The cuts to 50 and 60 characters apply to this row alone: the ledger posting and the audit
    // line receive the history text in full. CODIGO is drawn anew on each attempt.
    kit::db::execute(
        tr,
        QStringLiteral("insert into COMICOLO (CODIGO, VENDA, CLIENTE, CODCOL, COLOCADOR, HISTORICO, DEBIT, "
                       "CREDI, DATA) values (:k, 0, :cliente, :codcol, :colocador, :hist, :debit, :credi, :data)"),
        {{QStringLiteral("k"), static_cast<qint64>(kit::db::nextValue(tr, QStringLiteral("GEN_COMICOLO_ID")))},
         {QStringLiteral("cliente"), in.kind == PaymentKind::Payment ? QVariant(QStringLiteral("Pagamento"))
                                                                     : QVariant(QMetaType(QMetaType::QString))},
         {QStringLiteral("codcol"), in.installer.code},
         {QStringLiteral("colocador"), in.installer.name.left(50)},
         {QStringLiteral("hist"), in.historico.left(60)},
         {QStringLiteral("debit"), debit ? QVariant(in.value) : QVariant(QMetaType(QMetaType::Double))},
         {QStringLiteral("credi"), debit ? QVariant(QMetaType(QMetaType::Double)) : QVariant(in.value)},
         {QStringLiteral("data"), QDateTime(date, QTime(0, 0))}});
    if (in.kind == PaymentKind::Payment) {
        finance::ledger::Posting p;
        p.conta = in.conta;
        p.date = date;
        p.amount = in.value;
        p.direction = finance::ledger::Direction::Payment;
        p.plcon = in.plcon;
        // This form has no order number, so nothing follows the text.
        p.hist = kPaymentHist;
        p.hist1 = in.historico;
        p.numd = in.documento;
        // The document goes into the journal's cheque column only; the cash
        // book's stays empty.
        p.journalCheque = in.documento;
        p.copyHolder = true;
        p.journal = finance::ledger::Journal::Debit;
        p.debit.codfor = 0;
        // A refusal here comes after the COMICOLO insert. It must leave payOnce before the commit,
        // or the account would show a payment the ledger never took.
        try {
            finance::ledger::post(tr, p);
        } catch (const finance::ledger::Refused& r) {
            throw EntryRefused(r.text());
        }
    }
    // Written in the same transaction, ahead of the commit, so the audit line stands or falls with
    // the entry it tells of.
    shell::appendAuditEntry(tr, {ctx.userCode, ctx.userName},
                            in.kind == PaymentKind::Payment ? kPaymentAuditHeader : kExtraAuditHeader,
                            paymentAuditAction(in));
    tr.commit();
}

}  // namespace

void payInstaller(kit::db::Database& db, const registers::Context& ctx, const PaymentInput& in)
{
    // The kind alone says which way the entry goes, so the value has to be positive: a payment of
    // -50.00 would raise the balance instead of lowering it.
    if (in.value == Money(0))
        throw EntryRefused(kZeroValue);
    if (in.value < Money(0))
        throw EntryRefused(kNegative);
    // Trimmed only for this test; the text is stored with its blanks as typed.
    if (in.historico.trimmed().isEmpty())
        throw EntryRefused(kHistoryBlank);
    // A seat that met another seat's payment on the same account (its balance
    // row) starts again once that payment is committed.
    for (int attempt = 1;; ++attempt) {
        try {
            payOnce(db, ctx, in);
            return;
        } catch (const kit::db::DbError& e) {
            // Other database errors go to the caller at once, and so does the fifth lock conflict
            // in a row. Repeating is possible because a failed attempt shares no transaction with
            // the next.
            if (!e.isLockConflict() || attempt >= 5)
                throw;
        }
    }
}

}  // namespace operations::installation
