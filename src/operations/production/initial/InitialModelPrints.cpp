/*
 * Collects database rows into plain maps for the prints, so that a layout needs no query of its
 * own. The two read functions start from a production order, follow its N_VENDA to the sales order
 * in MOVIMENTO, and add the client and the items. The third reads the items of many production
 * orders for a list. All of them run in the caller's transaction and neither start nor commit it.
 */
#include "operations/production/initial/InitialModelPrints.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

namespace operations::production {

namespace {

QVariantMap rowWhere(kit::db::Transaction& tr, const QString& sql, const QVariant& key)
{
    // A key that matches nothing gives an empty map. Values looked up in it are then null, so a
    // missing production order leaves the order map empty too instead of stopping the print.
    const QVector<QVariantMap> rows = kit::report::queryRows(tr, sql, {{QStringLiteral("k"), key}});
    return rows.isEmpty() ? QVariantMap() : rows.first();
}

QVariantMap clientOf(kit::db::Transaction& tr, const QVariant& codcli)
{
    // CODCLI is converted from text: " 42 " looks up client 42, and a blank or non-numeric code
    // looks up 0.
    return rowWhere(tr, QStringLiteral("select * from CLIENTES where CLI_NUMERO = :k"),
                    codcli.toString().trimmed().toInt());
}

}  // namespace

ProductionOrderPrint readProductionOrderPrint(kit::db::Transaction& tr, int code, const QString& typist)
{
    ProductionOrderPrint p;
    p.typist = typist;
    p.production = rowWhere(tr, QStringLiteral("select * from MOVIPRO where CODIGO = :k"), code);
    p.order = rowWhere(tr, QStringLiteral("select * from MOVIMENTO where CODIGO = :k"),
                       p.production.value(QStringLiteral("N_VENDA")));
    p.client = clientOf(tr, p.order.value(QStringLiteral("CODCLI")));
    const QVector<QVariantMap> company =
        kit::report::queryRows(tr, QStringLiteral("select first 1 NOME, TELEFONE from EMPRESA"));
    if (!company.isEmpty())
        p.company = company.first();
    // The left join keeps a production item whose order item is gone; its ITEM_DESCRICAO is then
    // null.
    p.items = kit::report::queryRows(
        tr,
        QStringLiteral("select p.*, m.DESCRICAO as ITEM_DESCRICAO, m.DESCRICAO1 as ITEM_DESCRICAO1 from MOVIPRO1 p "
                       "left join MOVIMENTO1 m on m.I_VENDAS = p.N_ITEM where p.N_VENDA = :c order by p.SEQUENCIA"),
        {{QStringLiteral("c"), code}});
    // The production item keeps its description cut to its column; the
    // cutter reads the whole one (a stone's finish and thickness come last)
    // from the order's item, unless the production order's was changed.
    for (QVariantMap& i : p.items) {
        const QString stored = i.value(QStringLiteral("DESCRICAO")).toString();
        const QString whole = i.value(QStringLiteral("ITEM_DESCRICAO")).toString() + QStringLiteral(" - ") +
                              i.value(QStringLiteral("ITEM_DESCRICAO1")).toString();
        // A stored "Granite - Pol" is the start of "Granite - Polished 2 cm" and is replaced by
        // it. A stored "Marble" is not, so it was edited and stays.
        if (!i.value(QStringLiteral("ITEM_DESCRICAO")).isNull() && whole.size() > stored.size() &&
            whole.startsWith(stored))
            i.insert(QStringLiteral("DESCRICAO"), whole);
    }
    return p;
}

DeliveryOrderPrint readDeliveryOrderPrint(kit::db::Transaction& tr, int productionCode, int deliveryCode)
{
    DeliveryOrderPrint p;
    p.production = rowWhere(tr, QStringLiteral("select * from MOVIPRO where CODIGO = :k"), productionCode);
    p.delivery = rowWhere(tr, QStringLiteral("select * from MOVIENTR where CODIGO = :k"), deliveryCode);
    p.order = rowWhere(tr, QStringLiteral("select * from MOVIMENTO where CODIGO = :k"),
                       p.production.value(QStringLiteral("N_VENDA")));
    // The client comes from the production order's own CODCLI here, not from the sales order's.
    p.client = clientOf(tr, p.production.value(QStringLiteral("CODCLI")));
    p.items =
        kit::report::queryRows(tr, QStringLiteral("select * from MOVIENTR1 where N_VENDA = :c order by SEQUENCIA"),
                               {{QStringLiteral("c"), deliveryCode}});
    p.logo = kit::db::scalar(tr, QStringLiteral("select first 1 LOGO from EMPRESA")).toByteArray();
    return p;
}

QVector<QVariantMap> itemsOfProductionOrders(kit::db::Transaction& tr, const QVector<int>& codes, bool deliverableOnly)
{
    QVector<QVariantMap> all;
    // JUNTA is compared as text, so '1' and '2' pass while '3' and null do not.
    kit::db::Query q(tr, QStringLiteral("select * from MOVIPRO1 where N_VENDA = :c") +
                             (deliverableOnly ? QStringLiteral(" and JUNTA < '3'") : QString()) +
                             QStringLiteral(" order by CODIGO"));
    for (int code : codes) {
        // One query is rebound for each code, so the result follows the order of `codes`, and a
        // code given twice lists its items twice.
        q.bind(QStringLiteral("c"), code);
        for (q.open(); !q.eof(); q.next()) {
            QVariantMap r;
            for (const char* f : {"N_VENDA", "DESCRICAO", "OE", "M2_LANC", "M2_SAIDA", "M2_SALDO"})
                r.insert(QLatin1String(f), q.value(QLatin1String(f)));
            all << r;
        }
        q.close();
    }
    return all;
}

}  // namespace operations::production
