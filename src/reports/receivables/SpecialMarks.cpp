/*
 * Refreshes the marks with one correlated update, run in the caller's transaction and not
 * committed here.
 */
#include "reports/receivables/SpecialMarks.h"

#include "kit/db/Query.h"

namespace reports::receivables {

int refreshSpecialMarks(kit::db::Transaction& tr, const ReceivablesOptions& o)
{
    const QString col = QStringLiteral("r.") + periodColumn(o.period);
    const QString mark = QStringLiteral(
        "(select case when c.T_ESP = 'X' then 'X' end from CLIENTES c where c.CLI_NUMERO = r.C_CLIENTE)");
    // The same subquery sets and filters; "is distinct from" compares null as a value, so marks
    // gained and marks lost are both found.
    kit::db::Query q(tr, QStringLiteral("update CONTASR r set r.T_ESP = ") + mark + QStringLiteral(" where ") + col +
                             QStringLiteral(" >= :d1 and ") + col +
                             QStringLiteral(" <= :d2 and r.T_ESP is distinct from ") + mark);
    q.bind(QStringLiteral("d1"), o.from).bind(QStringLiteral("d2"), o.to);
    return q.exec();
}

}  // namespace reports::receivables
