/*
 * Records where a received cheque went, and its write-off or the reversal of it. Both functions
 * take the same path: an action run by ledger::runAction locks and reads the cheque, then updates
 * it, and the audit line is appended only once that action has committed. toggleWriteOff also
 * reads the cheque beforehand without a lock, to choose between the two directions and question
 * the user, and compares that first reading with the locked one before it writes.
 */
#include "finance/cheques/ChequeDestination.h"

#include "finance/ledger/OneAction.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"
#include "shell/audit/ArqLog.h"
#include "shell/audit/AuditHeaders.h"

namespace finance::cheques {

using kit::db::Transaction;

namespace {

// The marks of one cheque as they stood when read; nothing refreshes them. reversible() does not
// look at givenBack, so a caller that reverses a write-off has to test both.
struct SeenCheque {
    QString documento, emitente, bx;
    kit::text::Money valor;
    bool dtbx = false;  // a write-off or transfer date stands
    bool pred = false;  // PRED "1": used by the older payables window, or transferred
    // Received at the cash desk's cheque panel and all it paid given back
    // there: the money went back to the client, so the cheque never returns
    // to hand.
    bool givenBack = false;

    // What "Baixa" may give back to hand: a write-off of this window (BX "1"
    // with its date) or a pick left behind (BX "X"). A cheque handed over in
    // a payment (no date) or transferred (PRED "1") went elsewhere with
    // money of its own: bringing it back would have it twice.
    bool reversible() const { return bx == QLatin1String("X") || (bx == QLatin1String("1") && dtbx && !pred); }
};

// Returns nothing when the cheque no longer exists. With `lock`, the update of CODIGO to itself
// changes no value but holds the row until the transaction ends, so it has to come before the
// select: what is read after it cannot be altered by another seat in the meantime.
std::optional<SeenCheque> readChequeMarks(Transaction& tr, int codigo, bool lock)
{
    if (lock)
        kit::db::execute(tr, QStringLiteral("update CHEQUES set CODIGO = CODIGO where CODIGO = :c"),
                         {{QStringLiteral("c"), codigo}});
    kit::db::Query q(
        tr, QStringLiteral("select DOCUMENTO, EMITENTE, BX, VALOR, DTBX, PRED from CHEQUES where CODIGO = :c"));
    q.bind(QStringLiteral("c"), codigo);
    q.open();
    if (q.eof())
        return std::nullopt;
    // The values fill the struct in the order its members are declared, so the select, this list
    // and the struct have to change together. givenBack stays false until the second query.
    SeenCheque c{q.field(0).asString(), q.field(1).asString(), q.field(2).asString(),
                 q.field(3).money(),    !q.field(4).isNull(),  q.field(5).asString() == QLatin1String("1")};
    kit::db::Query paid(tr, QStringLiteral("select count(*), coalesce(sum(VALOR), 0) from RECEBECHEQUE "
                                           "where CODCHEQUE = :c"));
    paid.bind(QStringLiteral("c"), codigo);
    paid.open();
    // The count tells a cheque with no receipts from one paid back, since both sum to 0. Rows of
    // 100 and -100 give a count of 2 and a sum of 0, so it was given back; 100 and -40 leave 60,
    // so it was not.
    c.givenBack = paid.field(0).asInt() > 0 && paid.field(1).money() <= kit::text::Money();
    return c;
}

// DATA is the day the audit line is written, not the date stored in DTBX.
QString chequeAuditTail(const SeenCheque& c)
{
    return c.documento + QStringLiteral("- DATA = ") + kit::text::formatDate(QDate::currentDate()) +
           QStringLiteral(" - EMITENTE = ") + c.emitente + QStringLiteral(" - VALOR = ") +
           kit::text::formatFloat(QStringLiteral("##########,0.00"), c.valor);
}

void auditCheque(const registers::Context& ctx, const QString& header, const QString& action)
{
    shell::appendAuditEntry(ctx.database(), {ctx.userCode, ctx.userName}, header, action);
}

}  // namespace

bool setDestination(const registers::Context& ctx, int codigo, const QString& destino)
{
    // Declared outside the action because the audit line needs it after the commit. A missing row
    // throws inside the action, so a committed end means it holds a value.
    std::optional<SeenCheque> c;
    const ledger::ActionEnd end = ledger::runAction(ctx.database(), [&](Transaction& tr) {
        c = readChequeMarks(tr, codigo, true);
        if (!c)
            throw kit::db::RowChangedError(kit::db::kRowDeletedText);
        kit::db::execute(tr, QStringLiteral("update CHEQUES set DESTINO = :d where CODIGO = :c"),
                         {{QStringLiteral("d"), destino.left(50)}, {QStringLiteral("c"), codigo}});
    });
    if (end != ledger::ActionEnd::Committed)
        return false;
    auditCheque(ctx, shell::audit::kDestinoCheques,
                QStringLiteral(" - INFORMAR O DESTINO DO CHEQUE N° ") + chequeAuditTail(*c));
    return true;
}

bool toggleWriteOff(const registers::Context& ctx, int codigo, const QDate& date)
{
    // The first reading has a transaction of its own that ends with this block, so none of it
    // stays open while the user answers.
    std::optional<SeenCheque> seen;
    {
        Transaction tr(ctx.database(), kit::db::EndAction::Rollback);
        seen = readChequeMarks(tr, codigo, false);
    }
    if (!seen)
        return false;
    // Anything in BX makes this a reversal. givenBack is tested before reversible() because a
    // cheque with BX "1" and its date may pass the latter and still have been paid back.
    const bool writeOff = seen->bx.isEmpty();
    if (!writeOff && seen->givenBack) {
        kit::ui::prompts().information(kChequeDevolvido);
        return false;
    }
    if (!writeOff && !seen->reversible()) {
        kit::ui::prompts().information(kChequeUtilizado);
        return false;
    }
    if (!writeOff && !kit::ui::prompts().confirm(kConfirmaExtorno))
        return false;
    if (writeOff && !date.isValid()) {
        kit::ui::prompts().information(kit::text::notADate(QString()));
        return false;
    }
    const ledger::ActionEnd end = ledger::runAction(ctx.database(), [&](Transaction& tr) {
        const std::optional<SeenCheque> now = readChequeMarks(tr, codigo, true);
        // A write-off needs only BX to be unchanged, that is, still empty. A reversal tests the
        // other marks again too, because PRED, DTBX or the receipts may have changed during the
        // question while BX kept its value.
        if (!now || now->bx != seen->bx || (!writeOff && (!now->reversible() || now->givenBack)))
            throw kit::db::RowChangedError(kit::db::kRowChangedText);
        if (writeOff)
            kit::db::execute(tr, QStringLiteral("update CHEQUES set BX = '1', DTBX = :d where CODIGO = :c"),
                             {{QStringLiteral("d"), date}, {QStringLiteral("c"), codigo}});
        else
            kit::db::execute(tr, QStringLiteral("update CHEQUES set BX = null, DTBX = null where CODIGO = :c"),
                             {{QStringLiteral("c"), codigo}});
    });
    if (end != ledger::ActionEnd::Committed)
        return false;
    auditCheque(
        ctx, shell::audit::kBaixaCheques,
        (writeOff ? QStringLiteral(" - BAIXA DO CHEQUE N° ") : QStringLiteral(" - EXTORNO DE BAIXA DO CHEQUE N° ")) +
            chequeAuditTail(*seen));
    return true;
}

}  // namespace finance::cheques
