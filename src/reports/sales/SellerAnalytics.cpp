/*
 * Turns the sold orders of a period into totals per person, orders with their derived percentages,
 * and chart data. The order queries share one reader, ordersOf, and both totals functions rely on
 * its sort: a new person starts where the name differs from the row before, so rows of one name
 * must arrive together. The percent helpers work on a single order row and give null where no
 * percent can be formed. The chart functions take finished totals and need no database.
 */
#include "reports/sales/SellerAnalytics.h"

#include "kit/db/Query.h"
#include "kit/report/RowSource.h"

#include <QHash>
#include <algorithm>

namespace reports::sales {

using kit::text::Money;

// With VALOR 200 and COMISSAO_VEN 10 the result is 5. A field absent from the row reads as 0 and
// so ends in null, not in a division by zero.
QVariant commissionPercent(const QVariantMap& order)
{
    const double valor = order.value(QStringLiteral("VALOR")).toDouble();
    const double com = order.value(QStringLiteral("COMISSAO_VEN")).toDouble();
    if (com > 0 && valor != 0)
        return com / valor * 100.0;
    return {};
}

// VALOR is taken as the value after the discount, so the discount is added back for the base:
// VALOR 90 and DESCONTO 10 give 10 / 100, which is 10 percent.
QVariant discountOfSale(const QVariantMap& order)
{
    const double valor = order.value(QStringLiteral("VALOR")).toDouble();
    if (valor > 0)
        return order.value(QStringLiteral("DESCONTO")).toDouble() /
               (valor + order.value(QStringLiteral("DESCONTO")).toDouble()) * 100.0;
    return {};
}

namespace {

// `extra` and `order` are joined into the SQL text as they are, so callers pass fixed text, and
// `extra` must begin with " and ". The end bound is the day after `to`, excluded: for a period
// ending on the 31st, a sale at 18:30 that day still counts.
QVector<QVariantMap> ordersOf(kit::db::Transaction& tr, const QDate& from, const QDate& to, const QString& extra,
                              const QString& order)
{
    return kit::report::queryRows(tr,
                                  QStringLiteral("select * from MOVIMENTO where DATA >= :d1 and DATA < :d2 and "
                                                 "TIPO = '2'") +
                                      extra + QStringLiteral(" order by ") + order,
                                  {{QStringLiteral("d1"), from}, {QStringLiteral("d2"), to.addDays(1)}});
}

}  // namespace

QVector<PersonTotal> sellerTotals(kit::db::Transaction& tr, const QDate& from, const QDate& to)
{
    QVector<PersonTotal> out;
    for (const QVariantMap& o : ordersOf(tr, from, to, {}, QStringLiteral("VENDEDOR, CODIGO"))) {
        const QString seller = o.value(QStringLiteral("VENDEDOR")).toString();
        // Sellers A, A, B give two entries; without the sort by VENDEDOR a name that came back
        // later would open a second entry.
        if (out.isEmpty() || out.last().name != seller)
            out.append(PersonTotal{});
        PersonTotal& p = out.last();
        p.name = seller;
        p.arquiteto = o.value(QStringLiteral("ARQUITETO")).toString();
        p.indComarq = o.value(QStringLiteral("IND_COMARQ")).toDouble();
        // An order without a commission leaves the percent of an earlier order standing, so this
        // figure can come from another order than `arquiteto`, which each order overwrites. The
        // discount below follows the same rule.
        if (const QVariant c = commissionPercent(o); c.isValid())
            p.comissaoPct = c;
        p.total += Money::fromVariant(o.value(QStringLiteral("VALOR")));
        if (const QVariant d = discountOfSale(o); d.isValid())
            p.descontoPct = d;
    }
    return out;
}

QVector<PersonTotal> architectTotals(kit::db::Transaction& tr, const QDate& from, const QDate& to, bool allOrders)
{
    QHash<QString, QString> codes;
    kit::db::Query a(tr, QStringLiteral("select CODIGO, DESCRICAO from ARQUITETO"));
    for (a.open(); !a.eof(); a.next())
        codes.insert(a.field(1).asString(), a.field(0).asString());
    QVector<PersonTotal> out;
    const QString extra = allOrders ? QString() : QStringLiteral(" and COMISSAO_ARQ > 0");
    // A blank architect sorts as an empty name, equal to the initial `previous`. Without this flag
    // such a first order would open no entry and last() would be called on an empty list.
    bool first = true;
    QString previous;
    for (const QVariantMap& o : ordersOf(tr, from, to, extra, QStringLiteral("ARQUITETO, CODIGO"))) {
        const QString arq = o.value(QStringLiteral("ARQUITETO")).toString().trimmed();
        if (first || arq != previous) {
            PersonTotal p;
            p.name = arq.isEmpty() ? QStringLiteral("SEM ARQUITETO") : arq;
            p.code = codes.value(arq, QStringLiteral("0"));
            out.append(p);
        }
        first = false;
        previous = arq;
        out.last().total += Money::fromVariant(o.value(QStringLiteral("VALOR")));
    }
    // Stable, so architects with equal totals keep the name order of the query.
    std::stable_sort(out.begin(), out.end(),
                     [](const PersonTotal& x, const PersonTotal& y) { return x.total > y.total; });
    return out;
}

QVector<QVariantMap> periodOrders(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                  const QString& missingClient)
{
    QHash<int, QString> names;
    kit::db::Query c(tr, QStringLiteral("select CLI_NUMERO, CLI_NOME from CLIENTES"));
    for (c.open(); !c.eof(); c.next())
        names.insert(c.field(0).asInt(), c.field(1).asString());
    QVector<QVariantMap> out = ordersOf(tr, from, to, {}, QStringLiteral("CODIGO"));
    for (QVariantMap& o : out) {
        // toInt gives 0 for text that is no number; without `ok` such an order would be matched to
        // a client numbered 0.
        bool ok = false;
        const int code = o.value(QStringLiteral("CODCLI")).toString().trimmed().toInt(&ok);
        // The test is on the code, not on the name found, so a registered client with an empty
        // name stays empty and does not turn into `missingClient`.
        o.insert(QStringLiteral("CLIENTE"), ok && names.contains(code) ? names.value(code) : missingClient);
        o.insert(QStringLiteral("COMISSAO_PCT"), commissionPercent(o));
        o.insert(QStringLiteral("DESCONTO_PCT"), discountOfSale(o));
    }
    return out;
}

kit::report::ChartSpec personChart(const QVector<PersonTotal>& totals)
{
    kit::report::ChartSpec spec;
    spec.kind = kit::report::ChartSpec::Kind::Bar;
    for (const PersonTotal& p : totals) {
        if (p.total <= Money())
            continue;
        kit::report::ChartSeries s;
        // Each person is a series of one value, not a point in a shared series, which is what
        // gives each bar its own colour.
        s.name = p.name;
        s.values << p.total.toDouble();
        spec.series << s;
    }
    // One blank category matches the single value of each series; with nothing above zero the
    // chart stays without series and categories.
    if (!spec.series.isEmpty())
        spec.categories << QString();
    return spec;
}

kit::report::ChartSpec sellersChart(const QVector<PersonTotal>& totals)
{
    kit::report::ChartSpec spec = personChart(totals);
    spec.gradientBackground = true;
    spec.axisFormat = QStringLiteral("#,##0.####");
    return spec;
}

}  // namespace reports::sales
