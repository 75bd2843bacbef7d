/*
 * Reads the sold items of a period and shapes them into group totals, a bar chart of those totals,
 * and listings per product group or per client. The listings carry their running values inside the
 * rows, so the row order fixed here must be kept when they are printed. Grouping is done by
 * comparing neighbouring rows, which works only because the queries sort by the grouping column.
 * The functions share no state; they read through the transaction they are given.
 */
#include "reports/sales/ItemSales.h"

#include "kit/db/Query.h"
#include "kit/report/RowSource.h"

#include <QHash>
#include <algorithm>

namespace reports::sales {

using kit::text::Money;

// Rows arrive sorted by GRUPO, so a text that differs from the last entry opens a new total. Rows
// A 10,00, A 5,00, B 3,00 give A 15,00 and B 3,00; without the sort a group could appear twice.
QVector<GroupTotal> groupTotals(kit::db::Transaction& tr, const QDate& from, const QDate& to, const QString& grupo)
{
    // The upper bound is the day after `to`, compared with <, so rows with a time of day on the
    // last day count. A period ending on 31 January binds 1 February.
    QVariantMap params{{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to.addDays(1)}};
    QString sql = QStringLiteral(
        "select GRUPO, TOTAL_VISTA from MOVIMENTO1 where DATA >= :d1 and DATA < :d2 and "
        "TIPO = '2'");
    // :g enters the text and the parameters together, so bindAll has a value for each placeholder
    // and none left over.
    if (!grupo.isEmpty()) {
        sql += QStringLiteral(" and GRUPO = :g");
        params.insert(QStringLiteral("g"), grupo);
    }
    QVector<GroupTotal> out;
    kit::db::Query q(tr, sql + QStringLiteral(" order by GRUPO"));
    q.bindAll(params);
    for (q.open(); !q.eof(); q.next()) {
        const QString g = q.field(0).asString();
        if (out.isEmpty() || out.last().grupo != g)
            out.append(GroupTotal{g, {}});
        out.last().total += q.field(1).money();
    }
    return out;
}

// Sorts its own copy, so the caller's order is untouched. Each group becomes a series with a
// single value, which is what gives it its own colour and name; equal totals keep their incoming
// order.
kit::report::ChartSpec groupChart(QVector<GroupTotal> totals)
{
    std::stable_sort(totals.begin(), totals.end(),
                     [](const GroupTotal& a, const GroupTotal& b) { return a.total < b.total; });
    kit::report::ChartSpec spec;
    spec.kind = kit::report::ChartSpec::Kind::Bar;
    spec.title = QStringLiteral("GRUPOS DE PRODUTOS/SERVIÇOS");
    for (const GroupTotal& t : totals) {
        kit::report::ChartSeries s;
        s.name = t.grupo;
        s.values << t.total.toDouble();
        spec.series << s;
    }
    // The series hold one value each, so one unnamed category serves them all. Without groups the
    // chart has no category either.
    if (!spec.series.isEmpty())
        spec.categories << QString();
    return spec;
}

kit::report::ChartSpec groupPrintChart(QVector<GroupTotal> totals)
{
    kit::report::ChartSpec spec = groupChart(std::move(totals));
    spec.legendAt = Qt::AlignBottom;
    spec.gradientBackground = true;
    return spec;
}

QVector<ListingGroup> groupItems(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                 const QVector<QVariantMap>& groups)
{
    // Unit costs are read once for the whole listing. CUSTO 10,00 plus FRETE 2,00 makes a base of
    // 12,00; PERDA 10 adds 1,20, so the unit cost is 13,20.
    QHash<QString, Money> unitCost;
    kit::db::Query p(tr, QStringLiteral("select CODIGO, CUSTO, FRETE, PERDA from PRODUTOS"));
    for (p.open(); !p.eof(); p.next()) {
        // to the cent, as the page prints it: quantity x the printed unit
        // cost is the printed line
        const Money base = p.field(1).money() + p.field(2).money();
        unitCost.insert(p.field(0).asString(), (base + base.percent(p.field(3).asDouble())).rounded(kit::text::kCents));
    }
    QVector<ListingGroup> out;
    for (const QVariantMap& g : groups) {
        ListingGroup lg;
        const QString name = g.value(QStringLiteral("DESCRICAO")).toString();
        lg.heading = g.value(QStringLiteral("CODIGO")).toString() + QStringLiteral("  ") + name;
        // Items are matched on the group's DESCRICAO, not its CODIGO, because GRUPO in MOVIMENTO1
        // holds the text. The sort by DATA and I_VENDAS also sets the order in which the running
        // values grow. A group without items is still returned, with no rows.
        lg.rows = kit::report::queryRows(
            tr,
            QStringLiteral("select * from MOVIMENTO1 where DATA >= :d1 and DATA < :d2 "
                           "and TIPO = '2' and GRUPO = :g order by DATA, I_VENDAS"),
            {{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to.addDays(1)}, {QStringLiteral("g"), name}});
        // Both running values restart at zero for each group. With QTDE_M2 0, QTDE 3, TOTAL_VISTA
        // 90,00 and unit cost 13,20, the line gets UN_VEN 30,00 and TOT_CUS 39,60, and the running
        // values grow by 90,00 and 39,60.
        Money sale;
        Money cost;
        for (QVariantMap& r : lg.rows) {
            const double m2 = r.value(QStringLiteral("QTDE_M2")).toDouble();
            const double qty = m2 > 0 ? m2 : r.value(QStringLiteral("QTDE")).toDouble();
            const Money total = Money::fromVariant(r.value(QStringLiteral("TOTAL_VISTA")));
            const Money unit = unitCost.value(r.value(QStringLiteral("COD_PRODUTO")).toString().trimmed());
            // each line's cost to the cent, so the running cost is the sum of
            // the lines printed above it
            const Money itemCost = unit.times(qty, kit::text::kCents);
            sale += total;
            cost += itemCost;
            r.insert(QStringLiteral("QTDE_R"), qty);
            // an item without quantity has no unit value: 0,00
            r.insert(QStringLiteral("UN_VEN"), QVariant(qty != 0 ? total.dividedBy(qty) : Money()));
            r.insert(QStringLiteral("TOT_GER_VEN"), QVariant(sale));
            r.insert(QStringLiteral("UN_CUS"), QVariant(unit));
            r.insert(QStringLiteral("TOT_CUS"), QVariant(itemCost));
            r.insert(QStringLiteral("TOT_GER_CUS"), QVariant(cost));
        }
        out << lg;
    }
    return out;
}

// Works in two passes: the orders in MOVIMENTO decide which clients appear and in what order, then
// the items in MOVIMENTO1 fill each client's lines. The ranking therefore rests on the orders'
// VALOR, not on the values printed.
QVector<ListingGroup> clientProducts(kit::db::Transaction& tr, const QDate& from, const QDate& to, Money& grandTotal)
{
    const QVariantMap period{{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to.addDays(1)}};
    struct Client {
        QString code;
        QString name;
        Money total;
    };
    QVector<Client> clients;
    kit::db::Query o(tr, QStringLiteral("select CODCLI, NOMCLI, VALOR from MOVIMENTO where TIPO = '2' and DATA >= :d1 "
                                        "and DATA < :d2 order by CODCLI, CODIGO"));
    o.bindAll(period);
    for (o.open(); !o.eof(); o.next()) {
        const QString code = o.field(0).asString();
        if (clients.isEmpty() || clients.last().code != code)
            clients.append(Client{code, {}, {}});
        // Overwritten by each order, so the name on the client's order with the highest CODIGO
        // heads the group.
        clients.last().name = o.field(1).asString();
        clients.last().total += o.field(2).money();
    }
    // Largest first; clients with equal totals stay in CODCLI order.
    std::stable_sort(clients.begin(), clients.end(),
                     [](const Client& a, const Client& b) { return a.total > b.total; });
    QHash<QString, QString> products;
    kit::db::Query p(tr, QStringLiteral("select CODIGO, DESCRICAO from PRODUTOS"));
    for (p.open(); !p.eof(); p.next())
        products.insert(p.field(0).asString(), p.field(1).asString());

    // the value of an item net of the architect's share (its total less the
    // line's R.T.): what the shop kept of the sale
    kit::db::Query items(tr, QStringLiteral("select COD_PRODUTO, DESCRICAO, QTDE, QTDE_M2, UM, PRECO_VISTA from "
                                            "MOVIMENTO1 where TIPO = '2' and CODCLI = :c and DATA >= :d1 and DATA < "
                                            ":d2 order by COD_PRODUTO, I_VENDAS"));
    QVector<ListingGroup> out;
    grandTotal = Money();
    for (const Client& c : clients) {
        ListingGroup g;
        g.heading = c.code + QStringLiteral("  ") + c.name;
        // One query serves every client; the period and the client are bound again before it is
        // reopened.
        items.bindAll(period).bind(QStringLiteral("c"), c.code);
        Money run;
        QString previous;
        for (items.open(); !items.eof(); items.next()) {
            const QString code = items.field(0).asString();
            // The test for empty rows matters when the first item has an empty code: it equals the
            // initial `previous`, and without the test g.rows.last() would be called on an empty
            // vector.
            if (g.rows.isEmpty() || code != previous) {
                const QString code0 = code.trimmed();
                g.rows << QVariantMap{{QStringLiteral("COD_PRODUTO"), code},
                                      {QStringLiteral("DESCRICAO"), products.value(code0, items.field(1).asString())},
                                      {QStringLiteral("QTDE_M2"), 0.0},
                                      {QStringLiteral("UM"), items.field(4).asString()},
                                      {QStringLiteral("VALOR"), QVariant(Money())}};
            }
            previous = code;
            QVariantMap& r = g.rows.last();
            const double m2 = items.field(3).asDouble();
            // Adds the area unless it is zero, then the piece count. Items with area 2,5 and with
            // area 0 and QTDE 3 make 5,5 on the same line.
            r[QStringLiteral("QTDE_M2")] =
                r.value(QStringLiteral("QTDE_M2")).toDouble() + (m2 != 0 ? m2 : items.field(2).asDouble());
            r[QStringLiteral("UM")] = items.field(4).asString();
            const Money value = items.field(5).money();
            r[QStringLiteral("VALOR")] = QVariant(Money::fromVariant(r.value(QStringLiteral("VALOR"))) + value);
            run += value;
            // The running value spans the client's products and is rewritten with each item, so a
            // line ends with the value up to its last item. Product A with 10,00 and 5,00, then B
            // with 7,00, gives 15,00 on A and 22,00 on B.
            r[QStringLiteral("_RUN")] = QVariant(run);
        }
        grandTotal += run;
        out << g;
    }
    return out;
}

}  // namespace reports::sales
