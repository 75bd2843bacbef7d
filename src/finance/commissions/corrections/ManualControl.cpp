/*
 * Builds the query that lists earned rows and applies releases or deletions to rows named by
 * CODIGO. The SQL and its parameters come from the same ControlFilter and must be used as a pair;
 * committing is left to the owner of the transaction.
 */
#include "finance/commissions/corrections/ManualControl.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QDateTime>

namespace finance::commissions {

QString controlListSql(const ControlFilter& f)
{
    // Stays empty for RowState::All, so HIST_PGTO is then not tested.
    QString state;
    if (f.state == RowState::Open)
        state = QStringLiteral(" and HIST_PGTO = '0'");
    else if (f.state == RowState::Released)
        state = QStringLiteral(" and HIST_PGTO = '1'");
    return QStringLiteral(
               "select * from %1 where DATA_VENCIMENTO >= :ini and DATA_VENCIMENTO < :fim and "
               "COMISSAO_ARQ > 0%2 order by C_VENDA, DATA_VENCIMENTO")
        .arg(accountTable(f.payee), state);
}

// A period of 01/03 to 31/03 binds midnight of 01/03 and midnight of 01/04, the latter shut out by
// the "<" in the SQL.
QVariantMap controlListParams(const ControlFilter& f)
{
    // The last day counts whole, whatever hour a row carries.
    return {{QStringLiteral("ini"), QDateTime(f.from, QTime(0, 0))},
            {QStringLiteral("fim"), QDateTime(f.to.addDays(1), QTime(0, 0))}};
}

int releaseRows(kit::db::Transaction& tr, Payee p, const QList<int>& codes)
{
    int n = 0;
    // A code already released or deleted matches no row and adds 0: three codes with one already
    // released return 2.
    for (int codigo : codes)
        n += kit::db::execute(tr,
                              // marked as the master's: a cash-desk reversal leaves it
                              QStringLiteral("update %1 set HIST_PGTO = '1', VALOR_PGTO = COMISSAO_ARQ, "
                                             "DATA_PGTO = DATA_VENCIMENTO, BAIXA_MANUAL = 'S' where CODIGO = :c and "
                                             "HIST_PGTO = '0'")
                                  .arg(accountTable(p)),
                              {{QStringLiteral("c"), codigo}});
    return n;
}

// Unlike releaseRows, this does not test HIST_PGTO.
int deleteRows(kit::db::Transaction& tr, Payee p, const QList<int>& codes)
{
    int n = 0;
    for (int codigo : codes)
        n += kit::db::execute(tr, QStringLiteral("delete from %1 where CODIGO = :c").arg(accountTable(p)),
                              {{QStringLiteral("c"), codigo}});
    return n;
}

}  // namespace finance::commissions
