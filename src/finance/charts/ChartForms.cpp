/*
 * Numbers a new account inside the caller's save and gives the chart registers their list loading
 * and their records. numberNewAccount works in the transaction it is given, while chartHistory
 * opens and commits one of its own, so a history row stands apart from the save it tells of.
 */
#include "finance/charts/ChartForms.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"
#include "registers/pattern/History.h"
#include "shell/TableKeys.h"
#include "shell/audit/ArqLog.h"

namespace finance::charts {

void numberNewAccount(kit::db::Transaction& tr, kit::db::DataSet& row, const shell::TableKey& key, Chart chart)
{
    try {
        tr.start();
        row.setValue(QStringLiteral("CODIGO"), QVariant::fromValue(qint64(shell::takeKey(tr, key))));
        row.setValue(QStringLiteral("PLCON"), takeChartCode(tr, chart));
    } catch (...) {
        // Ends the hold on the chart's last code before the error goes on to the caller; start
        // itself may have failed, hence the check.
        if (tr.isActive())
            tr.rollback();
        throw;
    }
}

void relist(kit::db::DataSet& list, const QString& sql, const QVariantMap& params)
{
    list.close();
    list.setSql(sql);
    list.bindAll(params);
    list.open();
}

void searchList(kit::db::DataSet& list, const QString& sql, const QString& typed)
{
    // Typed "luz" is bound as "%LUZ%"; an empty box gives "%%", which LIKE matches on any text
    // that is not null.
    relist(list, sql, {{QStringLiteral("N"), QVariant(u'%' + typed.toUpper() + u'%')}});
    if (list.isEmpty())
        kit::ui::prompts().information(QStringLiteral("Nenhum registro encontrado!"));
}

void chartHistory(const registers::Context& ctx, const QString& place, const QString& text)
{
    kit::db::Transaction tr(ctx.database());
    registers::writeHistory(tr, ctx, place, text);
    kit::ui::commitOrTell(tr);
}

void chartAudit(const registers::Context& ctx, const QString& header, const QString& action)
{
    shell::appendAuditEntry(ctx.database(), {ctx.userCode, ctx.userName}, header,
                            action + kit::text::formatDate(QDate::currentDate()));
}

}  // namespace finance::charts
