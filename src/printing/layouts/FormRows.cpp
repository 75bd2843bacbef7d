/*
 * Looks records up as plain maps, by scanning a list already open or by running a query in a short
 * transaction of its own, so callers hold values and not cursors.
 */
#include "printing/layouts/FormRows.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

namespace printing {

QVariantMap rowShown(const kit::db::DataSet& list, const QString& column, const QString& shown)
{
    if (shown.isEmpty())
        return {};
    // The match is exact, case included, and the first of several equal rows wins.
    for (const QVariantMap& row : kit::report::rowsOf(list))
        if (row.value(column).toString() == shown)
            return row;
    return {};
}

QVariantMap firstRowOf(kit::db::Database& db, const QString& sql)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    const QVector<QVariantMap> rows = kit::report::queryRows(tr, sql);
    return rows.isEmpty() ? QVariantMap() : rows.front();
}

QString textOf(const QVariantMap& row, const QString& column)
{
    const QVariant v = row.value(column);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace printing
