/*
 * Records a client's advance as a CONTASA row and a ledger posting in a single transaction. The
 * checks run first, and each one that fails rolls back, tells the user and returns without
 * writing. The client's name is then read, both rows are written and the commit is made. The audit
 * entry comes last, so it describes only an advance that was really saved.
 */
#include "finance/advances/AdvanceEntry.h"

#include "finance/ledger/Posting.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"
#include "shell/audit/ArqLog.h"

namespace finance::advances {

using kit::ui::prompts;

EntryResult recordAdvance(const registers::Context& ctx, const Advance& a)
{
    kit::db::Transaction tr(ctx.database());
    try {
        tr.start();
        ledger::checkCashDay(tr, a.date);
    } catch (const ledger::Refused& r) {
        // Here and in the refusals below the rollback comes before the message, so the transaction
        // is not held open while the user reads it.
        tr.rollback();
        prompts().information(r.text());
        return EntryResult::Refused;
    }
    if (a.conta.isEmpty()) {
        tr.rollback();
        prompts().information(kInformarConta);
        return EntryResult::Refused;
    }
    // 0 is the default of Advance::client and stands for no client given, so it is refused before
    // the register is searched.
    if (a.client == 0) {
        tr.rollback();
        prompts().information(kClienteNaoInformado);
        return EntryResult::RefusedEndingEntry;
    }
    if (a.value.isZero()) {
        tr.rollback();
        prompts().information(kValorInvalido);
        return EntryResult::RefusedEndingEntry;
    }
    // The name is the one the code names now, read in the same transaction:
    // an advance never carries one client's code and another's name, which
    // the cash desk would offer to the wrong client.
    QString clientName;
    {
        kit::db::Query q(tr, QStringLiteral("select CLI_NOME from CLIENTES where CLI_NUMERO = :c"));
        q.bind(QStringLiteral("c"), a.client);
        q.open();
        if (q.eof()) {
            tr.rollback();
            prompts().information(kClienteNaoEncontrado);
            return EntryResult::Refused;
        }
        clientName = q.field(QStringLiteral("CLI_NOME")).asString();
    }
    try {
        // The typed history goes into CONTABIL, while HIST_PGTO gets the fixed '0'. Name and
        // history are cut to 60 and 35 characters, an empty history is stored as null, and an
        // invalid due date falls back to the entry date. VALOR_PG starts at 0, so an advance of
        // 500.00 counts as having its whole 500.00 left.
        kit::db::execute(
            tr,
            QStringLiteral("insert into CONTASA (CODIGO, C_VENDA, C_CLIENTE, CLIENTE, DTLAN, DTVEN, VALOR_PA, "
                           "CONTABIL, VALOR_PG, HIST_PGTO, SEQU, TIPO) values (gen_id(GEN_CONTASA_ID, 1), :venda, "
                           ":cli, :nome, :dtlan, :dtven, :valor, :hist, 0, '0', 0, '0')"),
            {{QStringLiteral("venda"), a.order},
             {QStringLiteral("cli"), a.client},
             {QStringLiteral("nome"), clientName.left(60)},
             {QStringLiteral("dtlan"), a.date},
             {QStringLiteral("dtven"), a.due.isValid() ? a.due : a.date},
             {QStringLiteral("valor"), a.value},
             {QStringLiteral("hist"), a.history.isEmpty() ? QVariant() : QVariant(a.history.left(35))}});
        ledger::Posting p;
        p.conta = a.conta;
        p.date = a.date;
        p.amount = a.value;
        p.plcon = ledger::kPlconReceipts;
        p.hist = QStringLiteral("Adiantamento: - ") + clientName;
        p.hist1 = a.history;
        p.copyHolder = true;
        p.moveBalance = false;
        // The posting uses the same transaction as the insert, so a refusal or database error here
        // takes the CONTASA row back as well.
        ledger::post(tr, p);
    } catch (const ledger::Refused& r) {
        tr.rollback();
        prompts().information(r.text());
        return EntryResult::Refused;
    } catch (const kit::db::DbError&) {
        tr.rollback();
        prompts().information(kErroGravacaoAdiantamento);
        return EntryResult::Failed;
    }
    if (!kit::ui::commitOrTell(tr, kit::ui::KeepOpen::No, kErroGravacaoAdiantamento))
        return EntryResult::Failed;
    // The last arg() call passes name and value together, so both are put in at once and a "%4"
    // inside a client's name is not mistaken for the value's place.
    shell::appendAuditEntry(
        ctx.database(), {ctx.userCode, ctx.userName}, QStringLiteral("-FINANCEIRO - ADIANTAMENTOS"),
        // The shop's audit line names the due date by the word itself.
        QStringLiteral(" - LANÇAMENTO DE ADIANTAMENTOS =  - DATA = %1 - CLIENTE = %2-%3 - VENCIMENTO VENCIMENTO - "
                       "VALOR R$ %4.")
            .arg(kit::text::formatDate(a.date))
            .arg(a.client)
            .arg(clientName, kit::text::money(a.value)));
    return EntryResult::Saved;
}

}  // namespace finance::advances
