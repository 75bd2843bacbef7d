/*
 * Stores a report's lines in a table shared by several users and reads them back. USUARIO
 * separates one user's rows from another's, and the generated key keeps the order in which they
 * were written.
 */
#include "reports/common/ScratchRows.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

namespace reports {

using kit::db::checkedIdentifier;

::finance::ledger::ActionEnd replaceUserRows(kit::db::Database& db, const ScratchTable& t, int user,
                                             const QVector<QVariantMap>& lines, const QString& failure)
{
    // Names and parameters grow in step: key CODIGO with columns MES and VALOR gives
    // (CODIGO,MES,VALOR,USUARIO) and (:k,:MES,:VALOR,:u). A column must therefore not be called k
    // or u, nor repeat USUARIO.
    QStringList names{checkedIdentifier(t.key)};
    QStringList params{QStringLiteral(":k")};
    for (const QString& c : t.columns) {
        names << checkedIdentifier(c);
        params << QLatin1Char(':') + c;
    }
    const QString insert = QStringLiteral("insert into %1 (%2, USUARIO) values (%3, :u)")
                               .arg(checkedIdentifier(t.table), names.join(u','), params.join(u','));
    return ::finance::ledger::runAction(
        db,
        [&](kit::db::Transaction& tr) {
            // Clears before inserting, or the delete would take the new lines as well.
            kit::db::execute(tr, QStringLiteral("delete from %1 where USUARIO = :u").arg(checkedIdentifier(t.table)),
                             {{QStringLiteral("u"), user}});
            kit::db::Query q(tr, insert);
            for (const QVariantMap& l : lines) {
                q.bind(QStringLiteral("k"), qint64(kit::db::nextValue(tr, t.generator)));
                for (const QString& c : t.columns)
                    q.bind(c, l.value(c));
                q.bind(QStringLiteral("u"), user);
                q.exec();
            }
        },
        failure);
}

// Runs in the caller's transaction and needs at least one listed column, or the select has no
// field list.
QVector<QVariantMap> userRows(kit::db::Transaction& tr, const ScratchTable& t, int user)
{
    QStringList names;
    for (const QString& c : t.columns)
        names << checkedIdentifier(c);
    return kit::report::queryRows(tr,
                                  QStringLiteral("select %1 from %2 where USUARIO = :u order by %3")
                                      .arg(names.join(u','), checkedIdentifier(t.table), checkedIdentifier(t.key)),
                                  {{QStringLiteral("u"), user}});
}

}  // namespace reports
