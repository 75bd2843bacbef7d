/*
 * Fills two work tables with the orders due in a period and their items, for a report to print. It
 * clears the user's earlier rows, reads the orders into memory, then writes one header row per
 * order followed by its item rows. Three statements are built once and bound anew for each order
 * or item. Everything runs in the caller's transaction and nothing is committed here, so the
 * caller decides whether the old rows are really replaced.
 */
#include "sales/consult/lists/ServicesToDeliver.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

namespace sales::consult {

namespace {

// The client's code as X_RELENTRE keeps it, a number: one that is no whole
// number is left empty and the order is listed all the same.
QVariant wholeClientCode(const QVariant& codcli)
{
    // Spaces around the number are accepted: " 42 " gives 42. "12A" or an empty code gives a null
    // that still carries the integer type.
    bool ok = false;
    const int n = codcli.toString().trimmed().toInt(&ok);
    return ok ? QVariant(n) : QVariant(QMetaType(QMetaType::Int));
}

}  // namespace

int fillServicesToDeliver(kit::db::Transaction& tr, const ServicesToDeliverRequest& r,
                          const std::function<void(int, int)>& progress)
{
    const QVariantMap user{{QStringLiteral("u"), r.user}};
    // Restricted to this user, because other users' rows share both tables.
    kit::db::execute(tr, QStringLiteral("delete from X_RELENTRE where CODUSU = :u"), user);
    kit::db::execute(tr, QStringLiteral("delete from X_MOVPRAZO1 where USUARIO = :u"), user);

    // The upper bound is exclusive. For 1 to 31 March, d1 is 1 March 00:00 and d2 is 1 April
    // 00:00, so a delivery on 31 March at 18:30 is included. Orders without a delivery date match
    // neither comparison and stay out.
    QString sql = QStringLiteral(
        "select CODIGO, CODCLI, NOMCLI, DT_ENTREGA, ORC_ORIGEM, CIDADE, UF from MOVIMENTO "
        "where DT_ENTREGA >= :d1 and DT_ENTREGA < :d2 and TIPO = '2'");
    // An order of no value is a gift: listed only when asked for.
    if (!r.considerGifts)
        sql += QStringLiteral(" and VALOR > 0");
    // Appended last because the optional condition above must come before it. CODIGO settles the
    // order of deliveries promised for the same moment.
    sql += QStringLiteral(" order by DT_ENTREGA, CODIGO");
    // The last day whole: a promise may carry an hour.
    const QVector<QVariantMap> orders =
        kit::report::queryRows(tr, sql,
                               {{QStringLiteral("d1"), QDateTime(r.from, QTime(0, 0))},
                                {QStringLiteral("d2"), QDateTime(r.to.addDays(1), QTime(0, 0))}});

    // Raw material (a stone sold while out of use among it) and resale
    // products: what is delivered.
    kit::db::Query items(tr, QStringLiteral("select DESCRICAO, QTDE, COMPRIMENTO, LARGURA, QTDE_M2, TIPO_ITEM, "
                                            "AMBIENTE from MOVIMENTO1 where N_VENDAS = :c and (TIPO_ITEM < '3' or "
                                            "%1) order by AMBIENTE, I_VENDAS")
                                 .arg(sales::soldAsRawMaterial(QStringLiteral("TIPO_ITEM"))));
    // The row's key comes from a generator; PEDIDO and N_VENDAS both carry the order's CODIGO,
    // which links an order to its items across the two tables.
    kit::db::Query order(tr, QStringLiteral("insert into X_RELENTRE (CODIGO, DATA, CODOS, PEDIDO, CODCLI, NOMCLI, "
                                            "PREVI, NUMOS, CIDADE, UF, CODUSU) values (gen_id(GEN_X_RELENTRE_ID, 1), "
                                            ":data, :codos, :pedido, :codcli, :nomcli, :previ, :numos, :cidade, "
                                            ":uf, :u)"));
    kit::db::Query item(tr, QStringLiteral("insert into X_MOVPRAZO1 (COD1, N_VENDAS, DESCRICAO, QTDE, COMPRIMENTO, "
                                           "LARGURA, QTDE_M2, TIPO_ITEM, AMBIENTE, USUARIO) values "
                                           "(gen_id(GEN_X_MOVPRAZO1_ID, 1), :n, :descricao, :qtde, :comprimento, "
                                           ":largura, :m2, :tipo, :ambiente, :u)"));
    int done = 0;
    for (const QVariantMap& o : orders) {
        auto v = [&o](const char* c) { return o.value(QLatin1String(c)); };
        // DATA is the day given in the request, the same for the whole run; the promised delivery
        // goes into PREVI.
        order.bind(QStringLiteral("data"), QDateTime(r.today, QTime(0, 0)))
            .bind(QStringLiteral("codos"), v("CODIGO").toString())
            .bind(QStringLiteral("pedido"), v("CODIGO"))
            .bind(QStringLiteral("codcli"), wholeClientCode(v("CODCLI")))
            .bind(QStringLiteral("nomcli"), v("NOMCLI"))
            .bind(QStringLiteral("previ"), v("DT_ENTREGA"))
            .bind(QStringLiteral("numos"), v("ORC_ORIGEM"))
            .bind(QStringLiteral("cidade"), v("CIDADE"))
            .bind(QStringLiteral("uf"), v("UF"))
            .bind(QStringLiteral("u"), r.user);
        // Runs before the items are read, so an order without matching items still gets its row.
        order.exec();
        items.bind(QStringLiteral("c"), v("CODIGO"));
        for (items.open(); !items.eof(); items.next()) {
            auto i = [&items](const char* c) { return items.value(QLatin1String(c)); };
            // The kind is passed through soldKind before it is stored, since the query above also
            // accepts the kinds matched by soldAsRawMaterial.
            item.bind(QStringLiteral("n"), v("CODIGO"))
                .bind(QStringLiteral("descricao"), i("DESCRICAO"))
                .bind(QStringLiteral("qtde"), i("QTDE"))
                .bind(QStringLiteral("comprimento"), i("COMPRIMENTO"))
                .bind(QStringLiteral("largura"), i("LARGURA"))
                .bind(QStringLiteral("m2"), i("QTDE_M2"))
                .bind(QStringLiteral("tipo"), sales::soldKind(i("TIPO_ITEM").toString()))
                .bind(QStringLiteral("ambiente"), i("AMBIENTE"))
                .bind(QStringLiteral("u"), r.user);
            item.exec();
        }
        // The cursor is closed so that the next order can bind its own code and open it again.
        items.close();
        // The counter advances only when there is a callback, so it must not serve as the result.
        // For three orders the calls are (1, 3), (2, 3) and (3, 3).
        if (progress)
            progress(++done, int(orders.size()));
    }
    // Counts orders, not items. An empty period returns 0, with the user's earlier rows already
    // deleted.
    return int(orders.size());
}

}  // namespace sales::consult
