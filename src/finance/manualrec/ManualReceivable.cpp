#include "finance/manualrec/ManualReceivable.h"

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

QString listClientSql()
{
    return QStringLiteral("Select * from CONTASR Where C_CLIENTE = :c Order By CODIGO");
}

bool belongsToOrder(Transaction& tr, int cVenda)
{
    if (cVenda == 0)
        return false;
    return kit::db::scalar(tr, QStringLiteral("select count(*) from MOVIMENTO where CODIGO = :v"),
                           {{QStringLiteral("v"), cVenda}})
               .toInt() > 0;
}

bool mayChange(const registers::Context& ctx, int codigo)
{
    Transaction tr(ctx.database());
    tr.start();
    const auto row = receivables::readInstalment(tr, codigo);
    const bool ofOrder = row && belongsToOrder(tr, row->cVenda);
    tr.commit();
    if (!row) {
        prompts().information(kit::db::kRowDeletedText);
        return false;
    }
    if (!ctx.master && ofOrder) {
        prompts().information(kLancamentosRelacionados);
        return false;
    }
    // Settled with a discount alone, nothing was received, yet a change
    // would open the debt again: it is refused like a row with money.
    if (row->valorPg > Money() || row->settled()) {
        prompts().information(kRecebidoNaoAltera);
        return false;
    }
    return true;
}

Result save(const registers::Context& ctx, std::optional<int> codigo, const Entry& e)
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
    const int client = typed.toInt(&ok);
    QVariantMap v{{QStringLiteral("venda"), e.order},
                  {QStringLiteral("cli"), client},
                  {QStringLiteral("nome"), e.clientName.left(60)},
                  {QStringLiteral("dtlan"), e.dtlan},
                  {QStringLiteral("dtven"), e.dtven},
                  {QStringLiteral("valor"), e.value}};
    // An empty note keeps the row's old one.
    if (!e.history.trimmed().isEmpty())
        v.insert(QStringLiteral("hist"), e.history.left(35));
    const QString contabil = v.contains(QStringLiteral("hist")) ? QStringLiteral(":hist") : QStringLiteral("CONTABIL");
    const auto end = ledger::runAction(
        ctx.database(),
        [&](Transaction& tr) {
            if (!ok || kit::db::scalar(tr, QStringLiteral("select count(*) from CLIENTES where CLI_NUMERO = :c"),
                                       {{QStringLiteral("c"), client}})
                               .toInt() == 0)
                throw ledger::Refused(kClienteNaoEncontrado);
            if (!codigo) {
                kit::db::execute(tr,
                                 QStringLiteral("insert into CONTASR (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, "
                                                "DTVEN, VALOR_PA, CONTABIL, VALOR_PG, HIST_PGTO, SEQU, TIPO) values "
                                                "(gen_id(GEN_CONTASR_ID, 1), :venda, :cli, :nome, :dtlan, :dtven, "
                                                ":valor, %1, 0, '0', 0, '0')")
                                     .arg(v.contains(QStringLiteral("hist")) ? contabil : QStringLiteral("null")),
                                 v);
                return;
            }
            const auto row = lockedRow(tr, *codigo);
            const bool ofOrder = belongsToOrder(tr, row.cVenda);
            if (!ctx.master && ofOrder)
                throw ledger::Refused(kLancamentosRelacionados);
            if (row.valorPg > Money() || row.settled())
                throw ledger::Refused(kRecebidoNaoAltera);
            v.insert(QStringLiteral("c"), *codigo);
            // An order's instalment stays what it is to the cash desk and the
            // commission rows (SEQU, TIPO, its state); a manual row is reset
            // to an open manual receivable.
            const QString manualCols =
                ofOrder ? QString() : QStringLiteral(", VALOR_PG = 0, HIST_PGTO = '0', SEQU = 0, TIPO = '0'");
            kit::db::execute(tr,
                             QStringLiteral("update CONTASR set C_VENDA = :venda, C_CLIENTE = :cli, CLIENTE = :nome, "
                                            "DTLAN = :dtlan, DTVEN = :dtven, VALOR_PA = :valor, CONTABIL = %1%2 "
                                            "where CODIGO = :c")
                                 .arg(contabil, manualCols),
                             v);
        },
        kErroGravacao);
    if (end == ledger::ActionEnd::Refused)
        return Result::Refused;
    if (end == ledger::ActionEnd::Failed)
        return Result::Failed;
    audit(ctx, auditLine(QStringLiteral("INCLUSÃO"), e.dtlan, e));
    return Result::Saved;
}

Result remove(const registers::Context& ctx, int codigo, const Entry& shown)
{
    {
        Transaction tr(ctx.database());
        tr.start();
        const auto row = receivables::readInstalment(tr, codigo);
        const bool ofOrder = row && belongsToOrder(tr, row->cVenda);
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
    if (!prompts().confirm(kConfirmaExclusao))
        return Result::Refused;
    const auto end = ledger::runAction(
        ctx.database(),
        [&](Transaction& tr) {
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
