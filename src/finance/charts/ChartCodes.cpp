#include "finance/charts/ChartCodes.h"

#include "finance/ledger/Posting.h"
#include "kit/db/Database.h"
#include "kit/db/LockWait.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace finance::charts {

namespace {

struct ChartCodeRange {
    QString table;
    int first;
    int last;
};

ChartCodeRange chartRangeOf(Chart c)
{
    return c == Chart::Revenue ? ChartCodeRange{QStringLiteral("TABREC"), 1010, 4990}
                               : ChartCodeRange{QStringLiteral("TABDES"), 5010, 9990};
}

// The largest code as a number; 0 on an empty chart. Codes that are no
// number (typed by hand long ago) do not count.
int largestChartCode(kit::db::Transaction& tr, const QString& table)
{
    int top = 0;
    kit::db::Query q(tr, QStringLiteral("select PLCON from %1").arg(table));
    for (q.open(); !q.eof(); q.next()) {
        bool ok = false;
        const int n = q.field(0).asString().trimmed().toInt(&ok);
        if (ok && n > top)
            top = n;
    }
    return top;
}

}  // namespace

QString takeChartCode(kit::db::Transaction& tr, Chart chart)
{
    const ChartCodeRange r = chartRangeOf(chart);
    tr.start();
    return kit::db::againWhileLocked(tr, [&] {
        for (;;) {
            const int top = largestChartCode(tr, r.table);
            if (top > 0) {
                // Held to the end of the save: a seat saving at the same time
                // waits here and then reads the code this one took.
                kit::db::execute(tr, QStringLiteral("update %1 set PLCON = PLCON where PLCON = :p").arg(r.table),
                                 {{QStringLiteral("p"), QString::number(top)}});
                if (largestChartCode(tr, r.table) != top)
                    continue;
            }
            const int next = top > 0 ? top + 10 : r.first;
            if (next > r.last)
                throw ledger::Refused(kSemCodigos);
            return QString::number(next);
        }
    });
}

bool expenseCodeUsed(kit::db::Transaction& tr, const QString& plcon)
{
    return !kit::db::scalar(tr, QStringLiteral("select first 1 1 from CAIXA where PLCON = :p"),
                            {{QStringLiteral("p"), plcon}})
                .isNull();
}

bool groupUsed(kit::db::Transaction& tr, int codigo)
{
    return !kit::db::scalar(tr, QStringLiteral("select first 1 1 from TABDES where COD_GRU = :c"),
                            {{QStringLiteral("c"), codigo}})
                .isNull();
}

}  // namespace finance::charts
