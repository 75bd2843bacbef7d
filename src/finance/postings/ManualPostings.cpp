/*
 * Posts credits, debits and transfers typed by hand. Each entry point first checks the input in a
 * transaction that is rolled back, telling the user what is wrong, and then writes through
 * ledger::runAction. Credits and debits share manualRefusal and manualPosting and ask for
 * confirmation between check and write; a transfer asks nothing here. A debit also files a paid
 * payable in the same action, and a transfer adds its audit line after the commit.
 */
#include "finance/postings/ManualPostings.h"

#include "finance/ledger/OneAction.h"
#include "finance/ledger/Posting.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"
#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

#include <optional>

namespace finance::postings {

using kit::db::Transaction;
using kit::ui::prompts;

namespace {

// The checks before the question. A choice missing or a date mistyped is
// told and the form stays as it was; a day without an open cash refuses the
// posting itself.
std::optional<PostingEnd> manualRefusal(const registers::Context& ctx, const ManualEntry& e)
{
    if (e.conta.isEmpty()) {
        prompts().information(kInformarConta);
        return PostingEnd::Incomplete;
    }
    if (e.plcon.isEmpty()) {
        prompts().information(kInformarPlano);
        return PostingEnd::Incomplete;
    }
    if (!e.date.isValid()) {
        prompts().information(kit::text::notADate(e.dateTyped));
        return PostingEnd::Incomplete;
    }
    // Opened only to read the cash day, and ended with the function, so it is not held open while
    // the confirmation question waits for an answer.
    Transaction tr(ctx.database(), kit::db::EndAction::Rollback);
    try {
        // A closed day is reported by an exception, turned here into a message and Refused. An
        // empty result means the posting may go on.
        ledger::checkCashDay(tr, e.date);
    } catch (const ledger::Refused& r) {
        prompts().information(r.text());
        return PostingEnd::Refused;
    }
    return std::nullopt;
}

// Both history fields get the same text. The journal follows the direction: a receipt goes to the
// credit journal, a payment to the debit one.
ledger::Posting manualPosting(const ManualEntry& e, ledger::Direction d)
{
    ledger::Posting p;
    p.conta = e.conta;
    p.date = e.date;
    p.amount = e.valor;
    p.direction = d;
    p.plcon = e.plcon;
    p.hist = e.historico;
    p.hist1 = e.historico;
    p.numd = e.doc;
    p.journal = d == ledger::Direction::Receipt ? ledger::Journal::Credit : ledger::Journal::Debit;
    return p;
}

// Every end other than Committed counts as Refused, the same answer as for a closed cash day.
PostingEnd postingEnd(ledger::ActionEnd end)
{
    return end == ledger::ActionEnd::Committed ? PostingEnd::Posted : PostingEnd::Refused;
}

}  // namespace

PostingEnd postCredit(const registers::Context& ctx, const ManualEntry& e)
{
    // A value here means stop, and carries the reason to the caller; the user has already been
    // told.
    if (const std::optional<PostingEnd> refused = manualRefusal(ctx, e))
        return *refused;
    if (!prompts().confirm(kConfirmaCredito))
        return PostingEnd::NotConfirmed;
    return postingEnd(ledger::runAction(
        ctx.database(), [&](Transaction& tr) { ledger::post(tr, manualPosting(e, ledger::Direction::Receipt)); }));
}

PostingEnd postDebit(const registers::Context& ctx, const ManualEntry& e)
{
    if (const std::optional<PostingEnd> refused = manualRefusal(ctx, e))
        return *refused;
    if (!prompts().confirm(kConfirmaDebito))
        return PostingEnd::NotConfirmed;
    // The ledger posting and the payable share tr, so they are kept or dropped together. A debit
    // of 150.00 on 10 March files DEBIT and CREDI of 150.00 with all three dates on 10 March,
    // which leaves nothing owing. NUMD and HIST1 are cut to 10 and 50 characters: a 12-character
    // document loses its last two there, while the posting receives it whole.
    return postingEnd(ledger::runAction(ctx.database(), [&](Transaction& tr) {
        ledger::Posting p = manualPosting(e, ledger::Direction::Payment);
        // The debit journal keeps the document as the cheque too.
        p.journalCheque = e.doc;
        ledger::post(tr, p);
        // The payable's HIST is the expense's description, not the history typed, which goes to
        // HIST1. A code without a row gives an empty text and does not stop the debit.
        const QString descri = kit::db::scalar(tr, QStringLiteral("select first 1 DESCRI from TABDES where PLCON = :p"),
                                               {{QStringLiteral("p"), e.plcon}})
                                   .toString();
        // Copied from the account debited, although the payable's own CONTA is filed as a blank.
        const QString recur = kit::db::scalar(tr, QStringLiteral("select RECUR from CONTAS where CONTA = :c"),
                                              {{QStringLiteral("c"), e.conta}})
                                  .toString();
        // Filed as a payable already paid, of no supplier in particular.
        kit::db::execute(tr,
                         QStringLiteral("insert into CONTASP (CODIGO, CONTA, CODFOR, NOMFOR, TITUL, RECUR, PLCON, "
                                        "HIST, DEBIT, CREDI, DTLAN, DTPAG, PRED, NUMD, HIST1, PC) values (:k, ' ', "
                                        "'99999', :nome, :nome, :recur, :plcon, :hist, :v, :v, :d, :d, :d, :numd, "
                                        ":hist1, '1')"),
                         {{QStringLiteral("k"), int(kit::db::nextValue(tr, QStringLiteral("GEN_CONTASP_ID")))},
                          {QStringLiteral("nome"), kFornecedorNaoInformado},
                          {QStringLiteral("recur"), recur},
                          {QStringLiteral("plcon"), e.plcon},
                          {QStringLiteral("hist"), descri},
                          {QStringLiteral("v"), e.valor},
                          {QStringLiteral("d"), e.date},
                          {QStringLiteral("numd"), e.doc.left(10)},
                          {QStringLiteral("hist1"), e.historico.left(50)}});
    }));
}

// False means the transfer was not made, whether a check or the write stopped it; true comes only
// after the commit and the audit line.
bool postTransfer(const registers::Context& ctx, const TransferEntry& e)
{
    if (!e.date.isValid()) {
        prompts().information(kit::text::notADate(e.dateTyped));
        return false;
    }
    {
        // The block ends this reading transaction before the writing one starts.
        Transaction tr(ctx.database(), kit::db::EndAction::Rollback);
        // An account without a row makes scalar return null, which counts as not existing.
        auto exists = [&](const QString& conta) {
            return !kit::db::scalar(tr, QStringLiteral("select 1 from CONTAS where CONTA = :c"),
                                    {{QStringLiteral("c"), conta}})
                        .isNull();
        };
        // The day is tested before the accounts, so with a closed day and an unknown source the
        // user hears only about the day.
        try {
            ledger::checkCashDay(tr, e.date);
        } catch (const ledger::Refused& r) {
            prompts().information(r.text());
            return false;
        }
        if (!exists(e.from)) {
            prompts().information(kOrigemInexistente);
            return false;
        }
        if (!exists(e.to)) {
            prompts().information(kDestinoInexistente);
            return false;
        }
    }
    const ledger::ActionEnd end = ledger::runAction(ctx.database(), [&](Transaction& tr) {
        // The leg holds what both sides have in common and names no account or direction; those
        // follow from the order of the last two arguments. With 200.00 from A to B, A must be
        // passed first, or the money would move the other way.
        ledger::Posting leg;
        leg.date = e.date;
        leg.amount = e.valor;
        leg.hist = e.historico;
        leg.hist1 = e.historico;
        leg.numd = e.doc;
        ledger::postTransfer(tr, leg, e.from, e.to);
    });
    // Leaving here keeps a failed transfer out of the audit trail.
    if (end != ledger::ActionEnd::Committed)
        return false;
    shell::appendAuditEntry(ctx.database(), {ctx.userCode, ctx.userName}, shell::audit::kTransferenciasEntreContas,
                            QStringLiteral(" - TRANSFERÊNCIA ENTRE AS CONTAS = ") + e.from +
                                QStringLiteral(" Para Conta = ") + e.to + QStringLiteral(" - DATA = ") +
                                kit::text::formatDate(e.date) + QStringLiteral(" - DOCUMENTO = ") + e.doc +
                                QStringLiteral(" - HISTORICO = ") + e.historico + QStringLiteral(" - VALOR R$ ") +
                                kit::text::money(e.valor) + u'.');
    return true;
}

}  // namespace finance::postings
