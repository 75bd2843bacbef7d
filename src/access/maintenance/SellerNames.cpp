/*
 * Resolves seller codes to names in memory, then writes the names in two passes: by order number
 * on the sales items, by key on the commission rows. Everything is read before the first update,
 * and both passes share one transaction, so items and commissions are corrected together or not at
 * all.
 */
#include "access/maintenance/SellerNames.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

#include <QHash>
#include <QVector>

namespace admin::maintenance {

SellerNamesResult correctSellerNames(kit::db::Database& db, const std::function<void(int done, int total)>& progress)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    tr.start();
    QHash<int, QString> employees;
    {
        kit::db::Query q(tr, QStringLiteral("select CODIGO, NOME from FUNCIONARIOS"));
        for (q.open(); !q.eof(); q.next())
            employees.insert(q.field(0).asInt(), q.field(1).asString());
    }
    // the commission rows in key order: the first of an order names its seller
    struct Commission {
        QVariant codigo;
        int order;
        QString seller;  // empty: the code names no employee
    };
    QVector<Commission> commissions;
    QHash<int, QString> orderSeller;
    {
        kit::db::Query q(tr, QStringLiteral("select CODIGO, C_VENDA, CODVEN from COMISSOES order by CODIGO"));
        for (q.open(); !q.eof(); q.next()) {
            const std::optional<int> code = kit::text::parseInt(q.field(2).asString());
            // A code that is not a number and a code with no employee both end as an empty name,
            // which the two update loops skip.
            const QString seller = code ? employees.value(*code) : QString();
            const int order = q.field(1).asInt();
            commissions.append({q.field(0).value(), order, seller});
            // The first row settles the order even when its name is empty: a later row with a
            // valid seller does not replace it, and the items keep their name. A row without an
            // order number settles none.
            if (!q.field(1).isNull() && !orderSeller.contains(order))
                orderSeller.insert(order, seller);
        }
    }
    SellerNamesResult r;
    // One step per distinct order plus one per commission row: three rows over two orders make 5.
    const int total = int(orderSeller.size() + commissions.size());
    int done = 0;
    kit::db::Query items(tr, QStringLiteral("update MOVIMENTO1 set VENDEDOR = :nome where N_VENDAS = :pedido"));
    // The hash has no fixed order, which does not matter here: each pass touches the items of its
    // own order.
    for (auto it = orderSeller.begin(); it != orderSeller.end(); ++it) {
        if (!it.value().isEmpty())
            r.items += items.bind(QStringLiteral("nome"), it.value()).bind(QStringLiteral("pedido"), it.key()).exec();
        if (progress)
            progress(++done, total);
    }
    kit::db::Query rows(tr, QStringLiteral("update COMISSOES set VENDEDOR = :nome where CODIGO = :codigo"));
    for (const Commission& c : commissions) {
        if (!c.seller.isEmpty())
            r.commissions +=
                rows.bind(QStringLiteral("nome"), c.seller).bind(QStringLiteral("codigo"), c.codigo).exec();
        if (progress)
            progress(++done, total);
    }
    tr.commit();
    return r;
}

}  // namespace admin::maintenance
