/*
 * Pays a commission or RT, or records an entry outside the cash desk, and supplies the texts for
 * its audit line. payCommission checks the entry first, then looks up the payee, posts to the
 * ledger, writes the payee's account row and uses the cheques within one action. Entries with
 * extraCaixa set skip the cash-day check, the ledger and the cheques, and write only the account
 * row. The audit line follows once the action has committed. PaymentEntry carries the data through
 * all the steps, and its payee kind selects the tables and wording.
 */
#include "finance/commissions/payment/CommissionPayment.h"

#include "finance/cheques/ChequePicks.h"
#include "finance/ledger/OneAction.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"
#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

#include <QDateTime>

namespace finance::commissions {

using kit::db::Transaction;
using kit::ui::prompts;

// Gives no name when the code is not a whole number or has no row: " 12 " is looked up as 12,
// while "12A" is turned away without a query. A seller must also have SETOR '1', so other
// FUNCIONARIOS rows count as not found.
std::optional<QString> payeeName(Transaction& tr, Payee payee, const QString& code)
{
    bool ok = false;
    const int codigo = code.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const QString sql = payee == Payee::Seller
                            ? QStringLiteral("select NOME from FUNCIONARIOS where SETOR = '1' and CODIGO = :c")
                            : QStringLiteral("select DESCRICAO from ARQUITETO where CODIGO = :c");
    kit::db::Query q(tr, sql);
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.field(0).asString();
}

// The credit flag matters only for extraCaixa entries; an ordinary payment takes the same header
// whatever it says.
QString auditHeader(const PaymentEntry& e)
{
    namespace a = shell::audit;
    const bool seller = e.payee == Payee::Seller;
    if (!e.extraCaixa)
        return seller ? a::kPagamentoComissoes : a::kPagamentoArquiteto;
    if (e.credit)
        return seller ? a::kComissoesExtraCaixaCredito : a::kRtExtraCaixaCredito;
    return seller ? a::kComissoesExtraCaixaDebito : a::kRtExtraCaixaDebito;
}

QString auditAction(const PaymentEntry& e)
{
    const bool seller = e.payee == Payee::Seller;
    QString prefix;
    if (!e.extraCaixa)
        prefix = seller ? QStringLiteral(" - PAGAMENTO DE COMISSOES - DATA = ")
                        : QStringLiteral(" - PAGAMENTO DE ARQUITETO - DATA = ");
    // The accents of the shop's own lines differ between the two forms.
    else if (e.credit)
        prefix = seller ? QStringLiteral(" - LANÇAMENTO À CREDITO DE COMISSÕES EXTRA CAIXA - DATA = ")
                        : QStringLiteral(" - LANÇAMENTO Á CREDITO DE RT EXTRA CAIXA - DATA = ");
    else
        prefix = seller ? QStringLiteral(" - LANÇAMENTO Á DEBITO DE COMISSÕES EXTRA CAIXA - DATA = ")
                        : QStringLiteral(" - LANÇAMENTO À DEBITO DE RT EXTRA CAIXA - DATA = ");
    // Date and amount go in as the texts the entry carries, not formatted again from the parsed
    // values. Code and name are joined by a hyphen, as in "7-ANA".
    return prefix + e.dateText + (seller ? QStringLiteral(" - NOME = ") : QStringLiteral(" - ARQUITETO = ")) +
           e.payeeCode + u'-' + e.payeeName + QStringLiteral(" - DOCUMENTO = ") + e.doc +
           QStringLiteral(" - CONTA CORRENTE = ") + e.conta + QStringLiteral(" - ") + e.contaDescri +
           QStringLiteral(" - PLANO CONTAS = ") + e.plcon + QStringLiteral(" - HISTORICO = ") + e.historico +
           QStringLiteral(" - VALOR R$ ") + e.amountText + u'.';
}

sales::Release extraCaixaRelease(const registers::Context& ctx, const QString& typed)
{
    Transaction tr(ctx.database(), kit::db::EndAction::Rollback);
    return sales::checkRelease(tr, typed, sales::kSomenteMaster);
}

namespace {

// An untouched date mask such as "  /  /    " counts as blank. One with a digit in it does not,
// and goes on to be refused as not being a date.
bool blank(const QString& dateText)
{
    return dateText.trimmed().remove(u'/').trimmed().isEmpty();
}

// The cash-day guard, read before the other checks as the form asks them;
// the posting runs it again inside its own transaction.
bool cashDayOpen(const registers::Context& ctx, const std::optional<QDate>& date)
{
    Transaction tr(ctx.database(), kit::db::EndAction::Rollback);
    try {
        // Without a usable date there is no day to check, so this refuses only when the cash day
        // is in use; otherwise the missing date is left for the later checks in payCommission.
        if (!date) {
            if (ledger::cashDayInUse(tr))
                throw ledger::Refused(ledger::kNoOpenCashDay);
        } else {
            ledger::checkCashDay(tr, *date);
        }
    } catch (const ledger::Refused& r) {
        // Only ledger::Refused becomes a message here; other exceptions pass on to the caller.
        prompts().information(r.text());
        return false;
    }
    return true;
}

void appendPaymentRow(Transaction& tr, const PaymentEntry& e, const QDate& date)
{
    // Credit is honoured only together with extraCaixa, so an ordinary payment is written as "0"
    // even if its credit flag is set.
    const QString tipo = e.extraCaixa && e.credit ? kTipoCredito : kTipoPagamento;
    // One date fills both DATA and DATA_PGTO, and one amount both COMISSAO_ARQ and VALOR_PGTO. The
    // payee code is cut to 7 characters and the history to 60. The key comes from the generator of
    // the same table the row goes into.
    kit::db::execute(tr,
                     QStringLiteral("insert into %1 (CODIGO, CODVEN, TIPO, NOMCLI, DATA, DATA_PGTO, VENDEDOR, "
                                    "COMISSAO_ARQ, VALOR_PGTO) values (:k, :codven, :tipo, :nomcli, :d, :d, :nome, "
                                    ":v, :v)")
                         .arg(accountTable(e.payee)),
                     {{QStringLiteral("k"), int(kit::db::nextValue(tr, accountGenerator(e.payee)))},
                      {QStringLiteral("codven"), e.payeeCode.left(7)},
                      {QStringLiteral("tipo"), tipo},
                      {QStringLiteral("nomcli"), e.historico.left(60)},
                      {QStringLiteral("d"), QDateTime(date, QTime(0, 0))},
                      {QStringLiteral("nome"), payeeNameInAccount(e.payee, e.payeeName)},
                      {QStringLiteral("v"), e.amount}});
}

ledger::Posting paymentPosting(const PaymentEntry& e, const QDate& date)
{
    ledger::Posting p;
    p.conta = e.conta;
    p.date = date;
    p.amount = e.amount;
    p.direction = ledger::Direction::Payment;
    p.plcon = e.plcon;
    // The two history lines swap places by payee: a seller's name stands in the first and the
    // typed history in the second, an architect's the other way round.
    if (e.payee == Payee::Seller) {
        p.hist = kHistPagamentoVendedor + e.payeeName;
        p.hist1 = e.historico;
    } else {
        p.hist = e.historico;
        p.hist1 = kHistPagamentoArquiteto + e.payeeName;
    }
    // The document number is given twice, once for the posting and once for the journal's cheque
    // field.
    p.numd = e.doc;
    p.journalCheque = e.doc;
    p.copyHolder = true;
    p.journal = ledger::Journal::Debit;
    p.debit.codfor = 0;
    return p;
}

}  // namespace

PaymentEnd payCommission(const registers::Context& ctx, const PaymentEntry& e)
{
    // Empty when the text is blank or cannot be read as a date; the two cases are told apart
    // further down, where each gets its own message.
    const std::optional<QDate> date = blank(e.dateText) ? std::nullopt : kit::text::parseDate(e.dateText);
    if (!e.extraCaixa) {
        if (!cashDayOpen(ctx, date))
            return PaymentEnd::Refused;
        // A payment of 0 is refused; a negative one is the payee handing
        // money back, posted as a negative debit.
        if (!e.contaChosen || e.conta.isEmpty() || !e.expenseChosen || e.amount.isZero() || blank(e.dateText)) {
            prompts().information(kCamposObrigatorios);
            return PaymentEnd::Refused;
        }
    } else if (!e.expenseChosen || e.amount <= Money() || blank(e.dateText)) {
        prompts().information(kCamposObrigatorios);
        return PaymentEnd::Refused;
    }
    // Blank dates were refused in both branches above, so what arrives here is typed text that is
    // not a date.
    if (!date) {
        prompts().information(kit::text::notADate(e.dateText));
        return PaymentEnd::Refused;
    }
    // A copy, because the action replaces the typed name with the registered one; the posting, the
    // account row, the cheques and the audit line then all carry the same name.
    PaymentEntry paid = e;
    const ledger::ActionEnd end = ledger::runAction(ctx.database(), [&](Transaction& tr) {
        // The payee is the one of the code, named as registered: a code
        // typed over another payee's name, or none, pays nobody.
        const std::optional<QString> name = payeeName(tr, e.payee, e.payeeCode);
        // Comes before the first write, so an unknown code leaves neither a posting nor an account
        // row.
        if (!name)
            throw ledger::Refused(kVendedorNaoLocalizado);
        paid.payeeName = *name;
        if (!paid.extraCaixa)
            ledger::post(tr, paymentPosting(paid, *date));
        appendPaymentRow(tr, paid, *date);
        if (!paid.extraCaixa && !paid.cheques.isEmpty())
            // the cheques pay part of the amount, never more than it: a
            // payee is never handed more than the payment is written for
            cheques::useCheques(tr, paid.cheques,
                                {.destino = kDestinoComissao + paid.payeeCode + u'-' + paid.payeeName,
                                 .markPred = false,
                                 .dtbx = std::nullopt,
                                 .paying = paid.amount});
    });
    // A payment that was not committed returns here and leaves no audit line.
    if (end != ledger::ActionEnd::Committed)
        return PaymentEnd::Refused;
    shell::appendAuditEntry(ctx.database(), {ctx.userCode, ctx.userName}, auditHeader(paid), auditAction(paid));
    return PaymentEnd::Paid;
}

}  // namespace finance::commissions
