/*
 * Reads the sold orders of a period and folds them into one row per day or per client, which can
 * then be written to X_MOVITEMP3 for one user. The fold looks only at the last row made, so
 * dayRows needs soldOrders with byClient false and clientRows needs it with byClient true. The
 * discount functions stand apart and work on a single order row.
 */
#include "reports/sales/SalesMovement.h"

#include "sales/discount/DiscountBands.h"

#include "kit/db/Query.h"
#include "kit/report/RowSource.h"

#include <algorithm>

namespace reports::sales {

using kit::text::Money;

QVector<QVariantMap> soldOrders(kit::db::Transaction& tr, const QDate& from, const QDate& to, bool byClient)
{
    // The end is the day after `to`, excluded, so orders at any hour of the last day count. Within
    // a client the DATA and CODIGO keys put the newest order last, which clientRows relies on for
    // name and date.
    return kit::report::queryRows(
        tr,
        QStringLiteral("select * from MOVIMENTO where DATA >= :d1 and DATA < :d2 and "
                       "TIPO = '2' and VALOR > 0 order by ") +
            (byClient ? QStringLiteral("CODCLI, DATA, CODIGO") : QStringLiteral("DATA, CODIGO")),
        {{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to.addDays(1)}});
}

Money orderAmount(const QVariantMap& order)
{
    return Money::fromVariant(order.value(QStringLiteral("VALOR"))) +
           Money::fromVariant(order.value(QStringLiteral("MAODEOBRA")));
}

QVector<DayRow> dayRows(const QVector<QVariantMap>& ordersByDate, const std::function<void(int, int)>& progress)
{
    QVector<DayRow> out;
    const int n = int(ordersByDate.size());
    for (int i = 0; i < n; ++i) {
        const QVariantMap& o = ordersByDate[i];
        const QDate d = o.value(QStringLiteral("DATA")).toDate();
        // Orders on the 3rd, 3rd and 4th give two rows; a day returning after another would open a
        // second row for it.
        if (out.isEmpty() || out.last().data != d)
            out.append({d, {}, {}});
        out.last().cliente = o.value(QStringLiteral("NOMCLI")).toString();
        out.last().total += orderAmount(o);
        if (progress)
            progress(i + 1, n);
    }
    return out;
}

QVector<ClientRow> clientRows(const QVector<QVariantMap>& ordersByClient, const std::function<void(int, int)>& progress)
{
    QVector<ClientRow> out;
    const int n = int(ordersByClient.size());
    for (int i = 0; i < n; ++i) {
        const QVariantMap& o = ordersByClient[i];
        const QString code = o.value(QStringLiteral("CODCLI")).toString();
        if (out.isEmpty() || out.last().codcli != code)
            out.append({code, {}, {}, {}});
        out.last().nome = o.value(QStringLiteral("NOMCLI")).toString();
        out.last().data = o.value(QStringLiteral("DATA")).toDate();
        out.last().total += orderAmount(o);
        if (progress)
            progress(i + 1, n);
    }
    // Sorted only after the grouping, which needs client order; clients with equal totals stay in
    // code order.
    std::stable_sort(out.begin(), out.end(), [](const ClientRow& a, const ClientRow& b) { return a.total > b.total; });
    return out;
}

namespace {

// Deletes the user's rows as soon as it is called and hands back the insert ready to bind, so both
// writers replace rather than append, and an empty list just clears the user's rows.
kit::db::Query dayRowInsert(kit::db::Transaction& tr, int user)
{
    kit::db::execute(tr, QStringLiteral("delete from X_MOVITEMP3 where USUARIO = :u"), {{QStringLiteral("u"), user}});
    return kit::db::Query(tr, QStringLiteral("insert into X_MOVITEMP3 (COD1, N_VENDAS, DATA, CODCLI, DESCRICAO, "
                                             "TOTAL_VISTA, GL, USUARIO) values (next value for GEN_X_MOVITEMP3_ID, "
                                             ":n, :d, :c, :ds, :t, 0, :u)"));
}

}  // namespace

void writeDayRows(kit::db::Transaction& tr, int user, const QVector<DayRow>& days)
{
    kit::db::Query ins = dayRowInsert(tr, user);
    for (const DayRow& d : days) {
        ins.bind(QStringLiteral("n"), d.data.day())
            .bind(QStringLiteral("d"), d.data)
            .bind(QStringLiteral("c"), QVariant())
            .bind(QStringLiteral("ds"), d.cliente.left(60))
            .bind(QStringLiteral("t"), QVariant(d.total))
            .bind(QStringLiteral("u"), user);
        ins.exec();
    }
}

void writeClientRows(kit::db::Transaction& tr, int user, const QVector<ClientRow>& clients)
{
    kit::db::Query ins = dayRowInsert(tr, user);
    for (const ClientRow& c : clients) {
        // N_VENDAS gets the day of the client's latest order, and code and name are cut to 10 and
        // 60 characters.
        ins.bind(QStringLiteral("n"), c.data.day())
            .bind(QStringLiteral("d"), c.data)
            .bind(QStringLiteral("c"), c.codcli.left(10))
            .bind(QStringLiteral("ds"), c.nome.left(60))
            .bind(QStringLiteral("t"), QVariant(c.total))
            .bind(QStringLiteral("u"), user);
        ins.exec();
    }
}

double discountPercent(const QVariantMap& order)
{
    const double valor = order.value(QStringLiteral("VALOR")).toDouble();
    // An order without a positive value yields 0 instead of a division by zero; 50 off 1000 gives
    // 5.
    return valor > 0 ? order.value(QStringLiteral("DESCONTO")).toDouble() / valor * 100.0 : 0.0;
}

bool discountOverLimit(const QVariantMap& order, double limit)
{
    // Compared exactly: a discount of exactly the limit is not over it.
    const kit::text::Money valor = kit::text::Money::fromVariant(order.value(QStringLiteral("VALOR")));
    if (valor.sign() <= 0)
        return false;
    // With a limit of 5, a discount of 50 on 1000 compares as equal and gives false, while 51
    // gives true.
    return ::sales::DiscountShare(kit::text::Money::fromVariant(order.value(QStringLiteral("DESCONTO"))), valor)
               .compare(limit) > 0;
}

}  // namespace reports::sales
