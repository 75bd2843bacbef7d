#include "operations/serviceorders/OsStatusActions.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/ui/Prompts.h"

namespace operations::serviceorders {

using kit::db::execute;
using kit::db::scalar;
using kit::db::Transaction;
using kit::db::updateOne;

namespace {

bool isNullColumn(Transaction& tr, const QString& sql, int key)
{
    return scalar(tr, sql, {{QStringLiteral("c"), key}}).isNull();
}

}  // namespace

StatusActionResult OsStatusActions::conclude(int codigo, const QDate& date)
{
    StatusActionResult r;
    auto& p = kit::ui::prompts();
    Transaction tr(db_);
    const QVariantMap key{{QStringLiteral("c"), codigo}};
    if (isNullColumn(tr, QStringLiteral("select DT_CONCLUSAO from MOVENTREGA where CODIGO = :c"), codigo)) {
        const QVariantMap dated{{QStringLiteral("c"), codigo}, {QStringLiteral("d"), date}};
        // The O.S. is held first: deleted meanwhile by another seat, nothing
        // is written; concluded meanwhile, its date stays.
        updateOne(tr, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where CODIGO = :c"), key);
        r.headerChanged =
            execute(
                tr,
                QStringLiteral("update MOVENTREGA set DT_CONCLUSAO = :d where CODIGO = :c and DT_CONCLUSAO is null"),
                dated) > 0;
        r.itemsChanged = execute(tr,
                                 QStringLiteral("update MOVENTREGA1 set DT_CONCLUSAO = :d, PARCIAL = 'C' "
                                                "where N_VENDAS = :c and DT_CONCLUSAO is null"),
                                 dated);
        tr.commit();
        return r;
    }
    if (!p.confirm(kEstornaConclusao))
        return r;
    const bool items = p.confirm(kEstornaParciais);
    r.headerChanged =
        updateOne(tr, QStringLiteral("update MOVENTREGA set DT_CONCLUSAO = null where CODIGO = :c"), key) > 0;
    if (items)
        r.itemsChanged = execute(
            tr, QStringLiteral("update MOVENTREGA1 set DT_CONCLUSAO = null, PARCIAL = null where N_VENDAS = :c"), key);
    tr.commit();
    return r;
}

StatusActionResult OsStatusActions::toggleItem(int item, const QDate& date)
{
    StatusActionResult r;
    Transaction tr(db_);
    if (isNullColumn(tr, QStringLiteral("select DT_CONCLUSAO from MOVENTREGA1 where I_VENDAS = :c"), item)) {
        // Concluded meanwhile by another seat, the item keeps its date;
        // deleted meanwhile, nothing is written.
        r.itemsChanged = updateOne(tr,
                                   QStringLiteral("update MOVENTREGA1 set DT_CONCLUSAO = coalesce(DT_CONCLUSAO, :d), "
                                                  "PARCIAL = 'C' where I_VENDAS = :c"),
                                   {{QStringLiteral("c"), item}, {QStringLiteral("d"), date}});
    } else {
        if (!kit::ui::prompts().confirm(kEstornaItem))
            return r;
        r.itemsChanged = updateOne(
            tr, QStringLiteral("update MOVENTREGA1 set DT_CONCLUSAO = null, PARCIAL = null where I_VENDAS = :c"),
            {{QStringLiteral("c"), item}});
    }
    tr.commit();
    return r;
}

StatusActionResult OsStatusActions::deliveryDate(int codigo, const QDate& date)
{
    StatusActionResult r;
    Transaction tr(db_);
    QVariantMap key{{QStringLiteral("c"), codigo}};
    if (isNullColumn(tr, QStringLiteral("select DT_ENTREGA from MOVENTREGA where CODIGO = :c"), codigo)) {
        updateOne(tr, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where CODIGO = :c"), key);
        key.insert(QStringLiteral("d"), date);
        r.headerChanged =
            execute(tr,
                    QStringLiteral("update MOVENTREGA set DT_ENTREGA = :d where CODIGO = :c and DT_ENTREGA is null"),
                    key) > 0;
        r.itemsChanged = execute(tr, QStringLiteral("update MOVENTREGA1 set DTENTREGA = :d where N_VENDAS = :c"), key);
    } else {
        if (!kit::ui::prompts().confirm(kEstornaEntrega))
            return r;
        r.headerChanged =
            updateOne(tr, QStringLiteral("update MOVENTREGA set DT_ENTREGA = null where CODIGO = :c"), key) > 0;
        r.itemsChanged =
            execute(tr, QStringLiteral("update MOVENTREGA1 set DTENTREGA = null where N_VENDAS = :c"), key);
    }
    tr.commit();
    return r;
}

StatusActionResult OsStatusActions::approveProject(int codigo, const QDate& date, int days)
{
    StatusActionResult r;
    Transaction tr(db_);
    const QVariantMap key{{QStringLiteral("c"), codigo}};
    const QVariant approved = scalar(tr, QStringLiteral("select DT_APEXEC from MOVENTREGA where CODIGO = :c"), key);
    // The O.S. is held first (deleted meanwhile by another seat: told so);
    // each write then asks of the O.S. what this seat read, so a seat that
    // approved or reversed meanwhile is never written over: refused.
    if (approved.isNull()) {
        updateOne(tr, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where CODIGO = :c"), key);
        // The forecast the approval replaces is kept for its reversal, and
        // the forecast it sets beside it.
        const QDate forecast = date.addDays(days);
        r.headerChanged =
            updateOne(tr,
                      QStringLiteral("update MOVENTREGA set DT_APEXEC = :d, ENTREGA_ANT = ENTREGA, "
                                     "ENTREGA = :e, ENTREGA_APEXEC = :e "
                                     "where CODIGO = :c and DT_APEXEC is null"),
                      {{QStringLiteral("c"), codigo}, {QStringLiteral("d"), date}, {QStringLiteral("e"), forecast}},
                      kit::db::kRowChangedText) > 0;
    } else {
        if (!kit::ui::prompts().confirm(kEstornaProjeto))
            return r;
        updateOne(tr, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where CODIGO = :c"), key);
        // The forecast before the approval comes back while the one it set
        // stands; one changed since stays as it was changed. An O.S.
        // approved before the approval kept its forecast is recognised by
        // the days set now.
        r.headerChanged =
            updateOne(tr,
                      QStringLiteral("update MOVENTREGA set ENTREGA = case when ENTREGA is not distinct from "
                                     "coalesce(ENTREGA_APEXEC, :e) then ENTREGA_ANT else ENTREGA end, "
                                     "ENTREGA_ANT = null, ENTREGA_APEXEC = null, DT_APEXEC = null "
                                     "where CODIGO = :c and DT_APEXEC = :a"),
                      {{QStringLiteral("c"), codigo},
                       {QStringLiteral("a"), approved},
                       {QStringLiteral("e"), approved.toDateTime().date().addDays(days)}},
                      kit::db::kRowChangedText) > 0;
    }
    tr.commit();
    return r;
}

}  // namespace operations::serviceorders
