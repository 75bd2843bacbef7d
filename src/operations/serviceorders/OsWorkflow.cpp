#include "operations/serviceorders/OsWorkflow.h"

#include "operations/serviceorders/OsDocument.h"

#include "kit/db/LockWait.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/text/Format.h"
#include "kit/ui/Prompts.h"

#include "sales/save/StockMovement.h"

namespace operations::serviceorders {

using kit::db::Query;
using kit::db::Transaction;

namespace {

bool mayDo(const registers::Context& ctx, int right)
{
    return ctx.master || ctx.granted(right);
}

QString statusOf(Transaction& tr, int codigo, const char* column)
{
    return kit::db::scalar(tr, QStringLiteral("select %1 from MOVENTREGA where CODIGO = :c").arg(QLatin1String(column)),
                           {{QStringLiteral("c"), codigo}})
        .toString()
        .trimmed();
}

// The step's guarded update touched nothing: another seat moved the O.S.
// along the chain (or back, or deleted it) since its buttons were offered.
// Told from the status stored now; nothing is written.
WorkflowOutcome refuseStepMovedOn(Transaction& tr, int codigo, bool authorising)
{
    const bool gone = kit::db::scalar(tr, QStringLiteral("select count(*) from MOVENTREGA where CODIGO = :c"),
                                      {{QStringLiteral("c"), codigo}})
                          .toInt() == 0;
    const bool authorised = statusOf(tr, codigo, "AUTORIZA") == QLatin1String("1");
    const bool conferred = statusOf(tr, codigo, "LIBERA") == QLatin1String("1");
    tr.rollback();
    if (gone)
        throw kit::db::RowChangedError(kit::db::kRowDeletedText);
    if (authorised) {
        kit::ui::prompts().information(kPedidoAutorizado);
        return WorkflowOutcome::Refused;
    }
    if (authorising && !conferred) {
        kit::ui::prompts().information(kPedidoNaoConferido);
        return WorkflowOutcome::Refused;
    }
    // Conferred meanwhile by another seat: its conference stands.
    throw kit::db::RowChangedError(kit::db::kRowChangedText);
}

// The O.S.'s order is taken before the step reads what its items and the
// order's keep, as the order's save, its cancel and its return to budget
// take it first: one of those under way at another seat finishes before the
// step, which then reads what it stored, so the stone is neither taken by
// both nor by neither.
void takeTheOrder(Transaction& tr, int codigo)
{
    kit::db::takeRows(tr,
                      QStringLiteral("update MOVIMENTO set CODIGO = CODIGO "
                                     "where CODIGO = (select N_VENDA from MOVENTREGA where CODIGO = :c)"),
                      {{QStringLiteral("c"), codigo}});
}

}  // namespace

// The stock an authorised O.S. holds is that of its items as stored (a
// delivery order's, what it delivered); each item keeps what the
// authorisation took for it, and that is what comes back, whatever the
// product or the switches became since. An alteration typed on some screen
// and not saved is no part of it.
void moveOsStock(Transaction& tr, int codigo, const sales::StockSwitches& now, sales::StockDirection dir)
{
    if (dir == sales::StockDirection::Lower)
        sales::lowerServiceOrderStock(tr, codigo, now);
    else
        sales::giveBackServiceOrderStock(tr, codigo, now);
}

WorkflowOutcome OsWorkflow::confer(int codigo, const QDate& today)
{
    auto& p = kit::ui::prompts();
    if (!mayDo(ctx_, kRightConferencia)) {
        p.information(kUsuarioNaoAutorizado);
        return WorkflowOutcome::Refused;
    }
    if (!p.confirm(kConfirmaConferencia))
        return WorkflowOutcome::Declined;
    Transaction tr(ctx_.database());
    // Conferred once, and only an O.S. not yet authorised.
    if (kit::db::againWhileLocked(tr, [&] {
            return kit::db::execute(tr,
                                    QStringLiteral("update MOVENTREGA set LIBERA = '1', LIBERANTE = :n, DTLIBERA = :d "
                                                   "where CODIGO = :c and LIBERA is distinct from '1' "
                                                   "and AUTORIZA is distinct from '1'"),
                                    {{QStringLiteral("n"), ctx_.userName.left(40)},
                                     {QStringLiteral("d"), today},
                                     {QStringLiteral("c"), codigo}});
        }) == 0)
        return refuseStepMovedOn(tr, codigo, false);
    tr.commit();
    return WorkflowOutcome::Done;
}

WorkflowOutcome OsWorkflow::authorise(int codigo, const QDate& today)
{
    auto& p = kit::ui::prompts();
    if (!mayDo(ctx_, kRightAutorizacao)) {
        p.information(kUsuarioNaoAutorizado);
        return WorkflowOutcome::Refused;
    }
    if (!p.confirm(kConfirmaAutorizacao))
        return WorkflowOutcome::Declined;
    Transaction tr(ctx_.database());
    takeTheOrder(tr, codigo);
    // The cancel stepped the order's O.S.s back and gave their stone back
    // with the order's: one left "Conferido" on a cancelled order is not
    // authorised, the stone it would take having no sale to come back with.
    if (kit::db::scalar(tr,
                        QStringLiteral("select count(*) from MOVIMENTO where TIPO = '3' and "
                                       "CODIGO = (select N_VENDA from MOVENTREGA where CODIGO = :c)"),
                        {{QStringLiteral("c"), codigo}})
            .toInt() > 0) {
        tr.rollback();
        p.information(kPedidoCancelado);
        return WorkflowOutcome::Refused;
    }
    // Authorised once, and only a conferred O.S.: a second seat's
    // authorisation lowers no stock again, and one another seat returned to
    // its initial status meanwhile is not authorised.
    if (kit::db::againWhileLocked(tr, [&] {
            return kit::db::execute(
                tr,
                QStringLiteral("update MOVENTREGA set AUTORIZA = '1', DTAUTORIZA = :d "
                               "where CODIGO = :c and LIBERA = '1' and AUTORIZA is distinct from '1'"),
                {{QStringLiteral("d"), today}, {QStringLiteral("c"), codigo}});
        }) == 0)
        return refuseStepMovedOn(tr, codigo, true);
    // It takes the stone where the order's save left it to the authorisation.
    sales::StockSwitches now{ctx_.controleOn(49), ctx_.controle1On(11)};
    now.atAuthorisation = sales::authorisationTakesStock(tr, codigo, now);
    moveOsStock(tr, codigo, now, sales::StockDirection::Lower);
    tr.commit();
    return WorkflowOutcome::Done;
}

WorkflowOutcome OsWorkflow::backToInitial(int codigo)
{
    if (!mayDo(ctx_, kRightRetorno))
        return WorkflowOutcome::Refused;
    auto& p = kit::ui::prompts();
    Transaction tr(ctx_.database());
    if (statusOf(tr, codigo, "AUTORIZA") == QLatin1String("1")) {
        p.information(kPedidoAutorizado);
        return WorkflowOutcome::Refused;
    }
    if (statusOf(tr, codigo, "LIBERA") != QLatin1String("1")) {
        p.information(kPedidoNaoConferido);
        return WorkflowOutcome::Refused;
    }
    if (!p.confirm(kConfirmaRetornoInicial))
        return WorkflowOutcome::Declined;
    // Authorised or deleted by another seat while the question was on
    // screen: nothing is written.
    kit::db::updateOne(tr,
                       QStringLiteral("update MOVENTREGA set LIBERA = null, LIBERANTE = null, DTLIBERA = null "
                                      "where CODIGO = :c and AUTORIZA is distinct from '1'"),
                       {{QStringLiteral("c"), codigo}}, kit::db::kRowChangedText);
    tr.commit();
    return WorkflowOutcome::Done;
}

WorkflowOutcome OsWorkflow::backToConferred(int codigo)
{
    if (!mayDo(ctx_, kRightRetorno))
        return WorkflowOutcome::Refused;
    auto& p = kit::ui::prompts();
    Transaction tr(ctx_.database());
    if (statusOf(tr, codigo, "AUTORIZA") != QLatin1String("1")) {
        p.information(kPedidoNaoAutorizado);
        return WorkflowOutcome::Refused;
    }
    if (!p.confirm(kConfirmaRetornoLiberado))
        return WorkflowOutcome::Declined;
    takeTheOrder(tr, codigo);
    // Authorised once more, the O.S. lowers its stock again: what this
    // authorisation lowered comes back with the step, in its transaction.
    // Stepped back or deleted by another seat while the question was on
    // screen: nothing is written, no stock given back twice.
    kit::db::updateOne(tr,
                       QStringLiteral("update MOVENTREGA set AUTORIZA = null, DTAUTORIZA = null "
                                      "where CODIGO = :c and AUTORIZA = '1'"),
                       {{QStringLiteral("c"), codigo}}, kit::db::kRowChangedText);
    // Its authorised delivery orders hold again what they delivered.
    sales::stepBackServiceOrderStock(tr, codigo, {ctx_.controleOn(49), ctx_.controle1On(11)});
    tr.commit();
    return WorkflowOutcome::Done;
}

void OsWorkflow::setForecast(int codigo, const QDate& date)
{
    Transaction tr(ctx_.database());
    kit::db::updateOne(
        tr, QStringLiteral("update MOVENTREGA set ENTREGA = :d where CODIGO = :c"),
        {{QStringLiteral("d"), date.isValid() ? QVariant(date) : QVariant()}, {QStringLiteral("c"), codigo}});
    tr.commit();
}

}  // namespace operations::serviceorders
