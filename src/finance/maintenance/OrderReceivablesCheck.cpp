#include "finance/maintenance/OrderReceivablesCheck.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"

namespace finance::maintenance {

using kit::text::Money;

namespace {

// Sold orders with a value, from 1 January 2019: DATA carries a time of day,
// so an order of 31/12/2018 at any hour stays out.
const QString kOrdersWhere =
    QStringLiteral(" from MOVIMENTO m where m.TIPO = '2' and m.VALOR > 0 and m.DATA >= '2019-01-01'");

// Tolerance of the sum above the order's value, in money, not a percentage.
const Money kTolerance = Money::fromCents(1000);

}  // namespace

QStringList checkOrders(kit::db::Transaction& tr, OrderCheck check,
                        const std::function<void(int done, int total)>& progress)
{
    const int total = kit::db::scalar(tr, QStringLiteral("select count(*)") + kOrdersWhere).toInt();
    if (progress)
        progress(0, total);
    // Every receivable of the order counts, whatever its kind or state.
    kit::db::Query q(tr, QStringLiteral("select m.CODIGO, m.CODCLI, m.NOMCLI, m.DATA, m.VALOR, "
                                        "(select count(*) from CONTASR r where r.C_VENDA = m.CODIGO) as N, "
                                        "(select sum(r.VALOR_PA) from CONTASR r where r.C_VENDA = m.CODIGO) as SOMA") +
                             kOrdersWhere + QStringLiteral(" order by m.CODIGO"));
    QStringList lines;
    int done = 0;
    for (q.open(); !q.eof(); q.next()) {
        const Money valor = q.field(QStringLiteral("VALOR")).money();
        const Money soma = q.field(QStringLiteral("SOMA")).money();
        const bool listed = check == OrderCheck::ReceivablesAbove ? soma > valor + kTolerance
                                                                  : q.field(QStringLiteral("N")).asInt() == 0;
        if (listed) {
            QString line =
                QStringLiteral("*Pedido n. ") + q.field(QStringLiteral("CODIGO")).asString() + QStringLiteral(" - ") +
                q.field(QStringLiteral("CODCLI")).asString() + QStringLiteral(" - ") +
                q.field(QStringLiteral("NOMCLI")).asString() + QStringLiteral("    Data:  ") +
                kit::text::formatDate(q.field(QStringLiteral("DATA")).asDate()) + QStringLiteral("    Valor:   ") +
                kit::text::formatFloat(QStringLiteral("###########,0.00"), valor);
            if (check == OrderCheck::ReceivablesAbove)
                line += QStringLiteral(" *** VLR. CONTAS A REC. =  ") +
                        kit::text::formatFloat(QStringLiteral("0.00"), soma);
            lines << line;
        }
        ++done;
        if (progress)
            progress(done, total);
    }
    return lines;
}

}  // namespace finance::maintenance
