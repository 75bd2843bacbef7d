/*
 * Reads the expense chart into a set of numbers and the candidate cash movements into a list, then
 * looks each movement up in memory. Both queries are read to the end before the first callback
 * runs.
 */
#include "access/maintenance/ExpenseAccountCheck.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QSet>
#include <QVector>

namespace admin::maintenance {

void checkExpenseAccounts(kit::db::Database& db, const std::function<void(const QString& line)>& line,
                          const std::function<void(int done, int total)>& progress)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    QSet<int> chart;
    {
        // A chart code that does not parse as a whole number is left out of the set, so no
        // movement can match it.
        kit::db::Query q(tr, QStringLiteral("select PLCON from TABDES"));
        for (q.open(); !q.eof(); q.next())
            if (const std::optional<int> code = kit::text::parseInt(q.field(0).asString()))
                chart.insert(*code);
    }
    // By text order "501" and "6" are picked up, while "5000" itself and "10000" are not.
    QVector<std::pair<QString, QString>> movements;
    {
        // a text comparison: every code that sorts after "5000"
        kit::db::Query q(tr, QStringLiteral("select PLCON, HIST from CAIXA where PLCON > '5000' order by PLCON"));
        for (q.open(); !q.eof(); q.next())
            movements.append({q.field(0).asString(), q.field(1).asString()});
    }
    int done = 0;
    for (const auto& [plcon, hist] : movements) {
        if (!chart.contains(kit::text::strToInt(plcon)))
            line(plcon + QStringLiteral(" - ") + hist);
        if (progress)
            progress(++done, int(movements.size()));
    }
}

}  // namespace admin::maintenance
