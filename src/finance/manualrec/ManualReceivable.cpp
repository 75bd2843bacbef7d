/*
 * Lists, adds, changes and deletes receivables typed by hand in CONTASR, keeping them apart from
 * the instalments of orders. A change starts with beginChange, whose EditedRow goes to save; save
 * without one inserts a new row. Checks made before the user edits or confirms are repeated on the
 * locked row inside the action, because the row may have changed in between. Refusals inside an
 * action are thrown as ledger::Refused, and an audit line is written only after the action has
 * ended well.
 */
#include "finance/manualrec/ManualReceivable.h"

#include "finance/ledger/EditedRow.h"
#include "finance/ledger/OneAction.h"
#include "finance/ledger/Posting.h"
#include "finance/receivables/Instalment.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"
#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

namespace finance::manualrec {

using kit::db::Transaction;
using kit::ui::prompts;

namespace {

// The audit line of an inclusion (also written for a change, as the shop's
// log always had it) and of a deletion.
QString auditLine(const QString& what, const QDate& date, const Entry& e)
{
    // All six texts go in through one arg call, which replaces the markers in a single pass. With
    // chained calls, a client name containing "%5" would itself be filled with the due date.
    return QStringLiteral(
               " - %1 DE CONTAS A RECEBER, MANUALMENTE =  - DATA = %2 - CLIENTE = %3-%4 - VENCIMENTO %5 - "
               "VALOR R$ %6.")
        .arg(what, kit::text::formatDate(date), e.clientText.trimmed(), e.clientName, kit::text::formatDate(e.dtven),
             kit::text::money(e.value));
}

void audit(const registers::Context& ctx, const QString& line)
{
    shell::appendAuditEntry(ctx.database(), {ctx.userCode, ctx.userName}, shell::audit::kFinanceiroContasAReceber,
                            line);
}

// The row to change or delete, held until the action ends; gone → refused.
receivables::Instalment lockedRow(Transaction& tr, int codigo)
{
    auto row = receivables::readInstalment(tr, codigo, receivables::Lock::Yes);
    if (!row)
        throw ledger::Refused(kit::db::kRowDeletedText);
    return *row;
}

}  // namespace

QString listAllSql()
{
    return QStringLiteral("Select * from CONTASR Where C_VENDA = 0 Order By CODIGO");
}

// Has no filter on C_VENDA, unlike listAllSql, so a client's order instalments are listed beside
// the manual rows.
QString listClientSql()
{
    return QStringLiteral("Select * from CONTASR Where C_CLIENTE = :c Order By CODIGO");
}

// Zero means no order and needs no query. A number whose order is no longer in MOVIMENTO also
// gives false, so such a row is treated as a manual one.
bool belongsToOrder(Transaction& tr, int cVenda)
{
    if (cVenda == 0)
        return false;
    return kit::db::scalar(tr, QStringLiteral("select count(*) from MOVIMENTO where CODIGO = :v"),
                           {{QStringLiteral("v"), cVenda}})
               .toInt() > 0;
}

// Returns the row opened for editing, or null once the user has been told why not. The checks run
// in a short transaction of their own, without a lock, and save repeats them under one. A master
// may open an order's instalment, but nobody a row that has money received or is settled.
std::unique_ptr<ledger::EditedRow> beginChange(const registers::Context& ctx, int codigo)
{
    auto changing = std::make_unique<ledger::EditedRow>(ctx.database(), QStringLiteral("CONTASR"),
                                                        QStringLiteral("CODIGO"), codigo);
    Transaction tr(ctx.database());
    tr.start();
    const auto row = receivables::readInstalment(tr, codigo);
    const bool ofOrder = row && belongsToOrder(tr, row->cVenda);
    tr.commit();
    if (!row || !changing->found()) {
        prompts().information(kit::db::kRowDeletedText);
        return nullptr;
    }
    if (!ctx.master && ofOrder) {
        prompts().information(kLancamentosRelacionados);
        return nullptr;
    }
    // Settled with a discount alone, nothing was received, yet a change
    // would open the debt again: it is refused like a row with money.
    if (row->valorPg > Money() || row->settled()) {
        prompts().information(kRecebidoNaoAltera);
        return nullptr;
    }
    return changing;
}

// A null `changing` inserts a row; otherwise the row opened by beginChange is rewritten. Refused
// covers both the early checks and a refusal inside the action, while Failed means that the action
// itself did not go through.
Result save(const registers::Context& ctx, ledger::EditedRow* changing, const Entry& e)
{
    // A missing client or amount is told and the entry stays as typed, to
    // be completed: the dates, order and note typed are not lost.
    const QString typed = e.clientText.trimmed();
    if (typed.isEmpty()) {
        prompts().information(kClienteNaoInformado);
        return Result::Refused;
    }
    if (e.value.isZero()) {  // a negative amount is a credit the client has: accepted
        prompts().information(kValorInvalido);
        return Result::Refused;
    }
    bool ok = false;
    // Text such as "12a" leaves ok false and client at 0. It is not refused here but by
    // knownClient, which runs first in both actions, so that 0 is never written.
    const int client = typed.toInt(&ok);
    auto knownClient = [&](Transaction& tr) {
        if (!ok || kit::db::scalar(tr, QStringLiteral("select count(*) from CLIENTES where CLI_NUMERO = :c"),
                                   {{QStringLiteral("c"), client}})
                           .toInt() == 0)
            throw ledger::Refused(kClienteNaoEncontrado);
    };
    // An empty note keeps the row's old one.
    const bool withNote = !e.history.trimmed().isEmpty();
    ledger::ActionEnd end;
    if (!changing) {
        QVariantMap v{{QStringLiteral("venda"), e.order},
                      {QStringLiteral("cli"), client},
                      {QStringLiteral("nome"), e.clientName.left(60)},
                      {QStringLiteral("dtlan"), e.dtlan},
                      {QStringLiteral("dtven"), e.dtven},
                      {QStringLiteral("valor"), e.value}};
        // The hist value is bound only when there is a note; without one the insert below carries
        // a literal null in place of :hist, so SQL and parameters must change together.
        if (withNote)
            v.insert(QStringLiteral("hist"), e.history.left(35));
        end = ledger::runAction(
            ctx.database(),
            [&](Transaction& tr) {
                knownClient(tr);
                // The code comes from a Firebird generator, which a rollback does not turn back:
                // an insert that fails leaves a gap in the numbers, and no number is handed out
                // twice.
                kit::db::execute(tr,
                                 QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, "
                                                "DTVEN, VALOR_PA, CONTABIL, VALOR_PG, HIST_PGTO, SEQU, TIPO) values "
                                                "(gen_id(GEN_CONTASR_ID, 1), :venda, :cli, :nome, :dtlan, :dtven, "
                                                ":valor, %1, 0, '0', 0, '0')")
                                     .arg(withNote ? QStringLiteral(":hist") : QStringLiteral("null")),
                                 v);
            },
            kErroGravacao);
    } else {
        const int codigo = changing->asRead(QStringLiteral("CODIGO")).toInt();
        end = changing->run(
            [&](Transaction& tr) {
                knownClient(tr);
                // From here on the decisions rest on the locked row, so a payment recorded while
                // the form was open is seen before anything is overwritten.
                const auto row = lockedRow(tr, codigo);
                // Judged by the order number stored in the row, not by the one typed in e.order:
                // typing 0 over an order's number does not make its instalment a manual row for
                // this save.
                const bool ofOrder = belongsToOrder(tr, row.cVenda);
                if (!ctx.master && ofOrder)
                    throw ledger::Refused(kLancamentosRelacionados);
                if (row.valorPg > Money() || row.settled())
                    throw ledger::Refused(kRecebidoNaoAltera);
                QVariantMap v{{QStringLiteral("C_VENDA"), e.order},
                              {QStringLiteral("C_CLIENTE"), client},
                              {QStringLiteral("CLIENTE"), e.clientName.left(60)},
                              {QStringLiteral("DTLAN"), e.dtlan},
                              {QStringLiteral("DTVEN"), e.dtven},
                              {QStringLiteral("VALOR_PA"), e.value}};
                if (withNote)
                    v.insert(QStringLiteral("CONTABIL"), e.history.left(35));
                // An order's instalment stays what it is to the cash desk and
                // the commission rows (SEQU, TIPO, its state); a manual row is
                // reset to an open manual receivable, a protested one kept
                // protested: only a master takes a title out of protest, in
                // the collection screen.
                if (!ofOrder) {
                    v.insert(QStringLiteral("VALOR_PG"), 0);
                    if (!row.protested())
                        v.insert(QStringLiteral("HIST_PGTO"), QStringLiteral("0"));
                    v.insert(QStringLiteral("SEQU"), 0);
                    v.insert(QStringLiteral("TIPO"), QStringLiteral("0"));
                }
                changing->write(v);
            },
            kErroGravacao);
    }
    if (end == ledger::ActionEnd::Refused)
        return Result::Refused;
    if (end == ledger::ActionEnd::Failed)
        return Result::Failed;
    // Reached only after a successful action, so a refused or failed one leaves no audit line. The
    // entry is logged as typed: the client's name is not cut to the 60 characters stored in the
    // row.
    audit(ctx, auditLine(QStringLiteral("INCLUSÃO"), e.dtlan, e));
    return Result::Saved;
}

// Deletes a row that belongs to no order; unlike a change, this holds for a master too. `shown`
// serves only for the audit line, while the checks and the delete go by codigo.
Result remove(const registers::Context& ctx, int codigo, const Entry& shown)
{
    {
        Transaction tr(ctx.database());
        tr.start();
        const auto row = receivables::readInstalment(tr, codigo);
        const bool ofOrder = row && belongsToOrder(tr, row->cVenda);
        // The values needed are already copied out, so the transaction ends here and does not stay
        // open during the question below.
        tr.commit();
        if (!row) {
            prompts().information(kit::db::kRowDeletedText);
            return Result::Refused;
        }
        if (ofOrder) {
            prompts().information(kLancamentosRelacionados);
            return Result::Refused;
        }
    }
    // Answering no is returned as Refused, without a further message.
    if (!prompts().confirm(kConfirmaExclusao))
        return Result::Refused;
    const auto end = ledger::runAction(
        ctx.database(),
        [&](Transaction& tr) {
            // The row is read again under a lock: while the question was open, it may have been
            // deleted, tied to an order or paid.
            const auto row = lockedRow(tr, codigo);
            if (belongsToOrder(tr, row.cVenda))
                throw ledger::Refused(kLancamentosRelacionados);
            if (row.valorPg > Money())
                throw ledger::Refused(kRecebidoNaoExclui);
            kit::db::execute(tr, QStringLiteral("delete from CONTASR where CODIGO = :c"),
                             {{QStringLiteral("c"), codigo}});
        },
        kErroExclusao);
    if (end == ledger::ActionEnd::Refused)
        return Result::Refused;
    if (end == ledger::ActionEnd::Failed)
        return Result::Failed;
    audit(ctx, auditLine(QStringLiteral("EXCLUSÃO"), QDate::currentDate(), shown));
    return Result::Saved;
}

}  // namespace finance::manualrec
