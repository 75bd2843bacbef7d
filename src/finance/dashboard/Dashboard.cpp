/*
 * Turns the user's choice of years and months into grouped sums from the database, and those sums
 * into chart specifications. The query functions each open their own transaction and return plain
 * rows, which the chart functions shape without touching the database again. Years and months
 * reach the SQL as bound parameters, while table and column names are fixed text joined into it. A
 * month without records yields no row, so financeChart has to line up its two series itself.
 */
#include "finance/dashboard/Dashboard.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QMap>

namespace finance::dashboard {

using kit::text::Money;

namespace {

// " in (0, :y0, :y1 ...)": an empty choice still reads as valid SQL and
// matches nothing.
QString inList(const QString& prefix, const QVector<int>& values, QVariantMap& params)
{
    // The leading 0 is no real month, nor a year offered by years(), so it adds no match. With
    // prefix "y" and the values 2023 and 2024 the result is "(0, :y0, :y1)", with y0 = 2023 and y1
    // = 2024 added to params. Lists sharing one params map need different prefixes, or the later
    // values would replace the earlier ones.
    QString s = QStringLiteral("(0");
    for (int i = 0; i < values.size(); ++i) {
        const QString name = prefix + QString::number(i);
        s += QStringLiteral(", :") + name;
        params.insert(name, values[i]);
    }
    return s + QLatin1Char(')');
}

QVector<int> years(kit::db::Database& db, const QString& table, const QString& column)
{
    kit::db::Transaction tr(db);
    // Identifiers cannot be bound as parameters, so table and column must stay constants of the
    // callers. Rows with a null date drop out, since comparing a null year is never true. If the
    // current year is 2024, years from 1980 to 2025 pass, and the grouping leaves each one once.
    const QString y = QStringLiteral("extract(year from ") + column + QLatin1Char(')');
    kit::db::Query q(tr, QStringLiteral("select ") + y + QStringLiteral(" as ANO from ") + table +
                             QStringLiteral(" where ") + y + QStringLiteral(" >= 1980 and ") + y +
                             QStringLiteral(" <= extract(year from current_timestamp) + 1 group by 1 order by 1"));
    QVector<int> out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(0).asInt();
    return out;
}

// Sums by month and year of `column` (fixed by the caller, never typed).
QVector<MonthValue> byMonth(kit::db::Database& db, const QString& table, const QString& column, const QString& value,
                            const Choice& c)
{
    // Filled by the two inList calls while the SQL text is built, so bindAll has to come after
    // that text is complete.
    QVariantMap params;
    const QString mes = QStringLiteral("extract(month from ") + column + QLatin1Char(')');
    const QString ano = QStringLiteral("extract(year from ") + column + QLatin1Char(')');
    // Sorting by the second column and then the first puts the year before the month: 12/2023
    // comes ahead of 1/2024.
    const QString sql =
        QStringLiteral("select ") + mes + QStringLiteral(" as MES, ") + ano + QStringLiteral(" as ANO, sum(") + value +
        QStringLiteral(") from ") + table + QStringLiteral(" where ") + ano + QStringLiteral(" in ") +
        inList(QStringLiteral("y"), c.years, params) + QStringLiteral(" and ") + mes + QStringLiteral(" in ") +
        inList(QStringLiteral("m"), c.months, params) + QStringLiteral(" group by 1, 2 order by 2, 1");
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, sql);
    q.bindAll(params);
    QVector<MonthValue> out;
    for (q.open(); !q.eof(); q.next()) {
        MonthValue v;
        v.mes = q.field(0).asInt();
        v.ano = q.field(1).asInt();
        v.ref = QString::number(v.mes) + QLatin1Char('/') + QString::number(v.ano);
        v.valor = q.field(2).money();
        out << v;
    }
    return out;
}

// Due dates have one label for both series; the payment label differs between payables and
// receivables, so the caller supplies it as UTF-8 text.
QString byName(DateBy by, const char* payment)
{
    return by == DateBy::Vencimento ? QStringLiteral("Vencimento") : QString::fromUtf8(payment);
}

}  // namespace

QVector<int> payableYears(kit::db::Database& db)
{
    return years(db, QStringLiteral("CONTASP"), QStringLiteral("PRED"));
}

QVector<int> orderYears(kit::db::Database& db)
{
    return years(db, QStringLiteral("MOVIMENTO"), QStringLiteral("DATA"));
}

QStringList payableAccounts(kit::db::Database& db)
{
    kit::db::Transaction tr(db);
    // These texts become the tick list and return as bound values in spendingByAccount, which
    // compares them with HIST for equality. Altering them on the way would lose matches.
    kit::db::Query q(tr, QStringLiteral("select distinct HIST from CONTASP order by 1"));
    QStringList out;
    for (q.open(); !q.eof(); q.next())
        out << q.field(0).asString();
    return out;
}

QVector<MonthValue> payablesByMonth(kit::db::Database& db, const Choice& c, DateBy by)
{
    // The choice switches the amount column together with the date column. A payable due in March
    // and paid in April adds its DEBIT to month 3 in one view and its CREDI to month 4 in the
    // other.
    return by == DateBy::Vencimento
               ? byMonth(db, QStringLiteral("CONTASP"), QStringLiteral("PRED"), QStringLiteral("DEBIT"), c)
               : byMonth(db, QStringLiteral("CONTASP"), QStringLiteral("DTPAG"), QStringLiteral("CREDI"), c);
}

QVector<MonthValue> receivablesByMonth(kit::db::Database& db, const Choice& c, DateBy by)
{
    // Date and amount change as a pair here too, so expected amounts are never summed by receipt
    // date.
    return by == DateBy::Vencimento
               ? byMonth(db, QStringLiteral("CONTASR"), QStringLiteral("DTVEN"), QStringLiteral("VALOR_PA"), c)
               : byMonth(db, QStringLiteral("CONTASR"), QStringLiteral("DTPGTO"), QStringLiteral("VALOR_PG"), c);
}

QVector<AccountValue> spendingByAccount(kit::db::Database& db, const Choice& c, const QStringList& accounts)
{
    QVariantMap params;
    // The account list opens with a literal, so the statement stays valid when no account is
    // ticked. Accounts use the prefix "a" beside "y" and "m" in the same parameter map.
    QString sql = QStringLiteral("select HIST, sum(DEBIT) from CONTASP where extract(year from PRED) in ") +
                  inList(QStringLiteral("y"), c.years, params) + QStringLiteral(" and extract(month from PRED) in ") +
                  inList(QStringLiteral("m"), c.months, params) + QStringLiteral(" and HIST in (''");
    for (int i = 0; i < accounts.size(); ++i) {
        const QString name = QStringLiteral("a") + QString::number(i);
        sql += QStringLiteral(", :") + name;
        params.insert(name, accounts[i]);
    }
    sql += QStringLiteral(") group by 1 order by 1");
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, sql);
    q.bindAll(params);
    QVector<AccountValue> out;
    for (q.open(); !q.eof(); q.next())
        out << AccountValue{q.field(0).asString(), q.field(1).money()};
    return out;
}

QVector<OrderMonth> ordersByMonth(kit::db::Database& db, const Choice& c)
{
    QVariantMap params;
    // Rows are selected by DATA but grouped by ENTREGA, so the result can hold months outside the
    // choice: an order of December 2023 delivered in February 2024 is found under 12 and 2023 and
    // counted in 2/2024. In the last sum, a discount of 100, an architect's commission of 50 and a
    // null seller's commission give 150; without coalesce the null would make that order's whole
    // sum null and drop it.
    const QString sql =
        QStringLiteral(
            "select extract(month from ENTREGA), extract(year from ENTREGA), sum(VALOR), sum(DESCONTO), "
            "sum(COMISSAO_ARQ), sum(COMISSAO_VEN), "
            // an empty one counts 0, so an order without a commission keeps its
            // discount in "Descontos"
            "sum(coalesce(DESCONTO, 0) + coalesce(COMISSAO_ARQ, 0) + coalesce(COMISSAO_VEN, 0)) "
            "from MOVIMENTO where TIPO = '2' and extract(year from DATA) in ") +
        inList(QStringLiteral("y"), c.years, params) + QStringLiteral(" and extract(month from DATA) in ") +
        inList(QStringLiteral("m"), c.months, params) + QStringLiteral(" group by 1, 2 order by 2, 1");
    kit::db::Transaction tr(db);
    kit::db::Query q(tr, sql);
    q.bindAll(params);
    QVector<OrderMonth> out;
    for (q.open(); !q.eof(); q.next()) {
        OrderMonth o;
        // Orders without a delivery date form one group with a null month. It keeps mes and ano at
        // 0 and an empty ref, but its totals still count.
        if (!q.field(0).isNull()) {
            o.mes = q.field(0).asInt();
            o.ano = q.field(1).asInt();
            o.ref = QString::number(o.mes) + QLatin1Char('/') + QString::number(o.ano);
        }
        o.totValor = q.field(2).money();
        o.totDesconto = q.field(3).money();
        o.totArquiteto = q.field(4).money();
        o.totVendedor = q.field(5).money();
        o.totGastos = q.field(6).money();
        out << o;
    }
    return out;
}

kit::report::ChartSpec financeChart(const QVector<MonthValue>& pagar, const QVector<MonthValue>& receber,
                                    DateBy pagarBy, DateBy receberBy)
{
    // both series over the months either has, in calendar order
    QMap<std::pair<int, int>, QString> months;
    // The key is year first, then month, so the map's own order is calendar order, which the
    // "month/year" text would not give. A month found in both series is stored once.
    for (const QVector<MonthValue>* s : {&pagar, &receber})
        for (const MonthValue& v : *s)
            months.insert({v.ano, v.mes}, v.ref);
    kit::report::ChartSpec spec;
    spec.title = QStringLiteral("Análise Financeira");
    spec.categories = months.values();
    const auto series = [&](const QString& name, const QVector<MonthValue>& rows, const QColor& color) {
        // Every series starts with a zero for each month on the axis, and its rows then overwrite
        // their own positions. With payables in 12/2023 and 2/2024 and receivables in 1/2024, the
        // axis has three months and the payables read value, 0, value. indexOf always finds the
        // key, because the map was built from these same rows.
        kit::report::ChartSeries s{name, QVector<double>(months.size(), 0.0), color};
        const QList<std::pair<int, int>> keys = months.keys();
        for (const MonthValue& v : rows)
            s.values[keys.indexOf({v.ano, v.mes})] = v.valor.toDouble();
        return s;
    };
    spec.series << series(QStringLiteral("Pagar - ") + byName(pagarBy, "Pagamento"), pagar, QColor(Qt::red))
                << series(QStringLiteral("Receber - ") + byName(receberBy, "Recebimento"), receber, QColor(Qt::blue));
    return spec;
}

kit::report::ChartSpec spendingChart(const QVector<AccountValue>& rows)
{
    kit::report::ChartSpec spec;
    spec.kind = kit::report::ChartSpec::Kind::Pie;
    spec.title = QStringLiteral("Análise de Gastos");
    kit::report::ChartSeries s{QStringLiteral("Gastos"), {}, {}};
    for (const AccountValue& a : rows) {
        // Category and value are appended together, since a slice finds its label by position.
        spec.categories << a.conta;
        s.values << a.valor.toDouble();
    }
    spec.series << s;
    return spec;
}

kit::report::ChartSpec salesChart(const QVector<OrderMonth>& rows)
{
    kit::report::ChartSpec spec;
    spec.title = QStringLiteral("Total de Vendas");
    kit::report::ChartSeries total{QStringLiteral("Total"), {}, {}};
    kit::report::ChartSeries gastos{QStringLiteral("Descontos"), {}, {}};
    for (const OrderMonth& o : rows) {
        spec.categories << o.ref;
        total.values << o.totValor.toDouble();
        // totGastos holds the discount plus both commissions, so the series titled "Descontos" is
        // wider than totDesconto alone.
        gastos.values << o.totGastos.toDouble();
    }
    spec.series << total << gastos;
    return spec;
}

kit::report::ChartSpec salesCostsChart(const QVector<OrderMonth>& rows)
{
    kit::report::ChartSpec spec;
    spec.title = QStringLiteral("Análise de Gastos com Vendas");
    kit::report::ChartSeries desconto{QStringLiteral("Desconto"), {}, {}};
    kit::report::ChartSeries arquiteto{QStringLiteral("Arquiteto"), {}, {}};
    kit::report::ChartSeries vendedor{QStringLiteral("Vendedor"), {}, {}};
    // Shows side by side the three parts that salesChart draws as one sum. All three series get a
    // value for each row, which keeps them level with the categories.
    for (const OrderMonth& o : rows) {
        spec.categories << o.ref;
        desconto.values << o.totDesconto.toDouble();
        arquiteto.values << o.totArquiteto.toDouble();
        vendedor.values << o.totVendedor.toDouble();
    }
    spec.series << desconto << arquiteto << vendedor;
    return spec;
}

}  // namespace finance::dashboard
