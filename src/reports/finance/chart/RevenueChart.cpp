/*
 * Computes billing, receipts and payments over a period, by month or by day, and shapes them into
 * charts. A run clears the user's rows in four scratch tables, sums each range, and writes each
 * figure through a writer that also keeps it as a chart point. After the commit those points
 * become the result, from which the chart functions build their specifications without touching
 * the database. The stored rows can also be loaded again later as the same kind of result.
 */
#include "reports/finance/chart/RevenueChart.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QDate>

namespace reports::chart {

using kit::text::Money;

namespace {

const QStringList kAbbrev = {QStringLiteral("JAN"), QStringLiteral("FEV"), QStringLiteral("MAR"),
                             QStringLiteral("ABR"), QStringLiteral("MAI"), QStringLiteral("JUN"),
                             QStringLiteral("JUL"), QStringLiteral("AGO"), QStringLiteral("SET"),
                             QStringLiteral("OUT"), QStringLiteral("NOV"), QStringLiteral("DEZ")};

// "RECEITA/DESPESA" and "RESULTADO" stand out from the page: 5 % deep.
constexpr double kChartDepth = 5;

// The three sums of a range of days; an empty sum is 0.
class RangeSums {
public:
    // The three queries are built once and run again with new dates for each range. Their upper
    // bound is exclusive, while the methods below take an inclusive last day.
    explicit RangeSums(kit::db::Transaction& tr)
        : fat_(tr, QStringLiteral("select sum(VALOR) from MOVIMENTO where DATA >= :d1 and DATA < :d2 and TIPO = '2'")),
          rec_(tr, QStringLiteral("select sum(CREDI) from LANCRE where DTLAN >= :d1 and DTLAN < :d2")),
          dep_(tr, QStringLiteral("select sum(DEBIT) from LANDEB where DTLAN >= :d1 and DTLAN < :d2"))
    {}
    Money fatura(const QDate& a, const QDate& b) { return sum(fat_, a, b); }
    Money rcto(const QDate& a, const QDate& b) { return sum(rec_, a, b); }
    Money pgto(const QDate& a, const QDate& b) { return sum(dep_, a, b); }

private:
    static Money sum(kit::db::Query& q, const QDate& a, const QDate& b)
    {
        // Sales carry the time of day: the last day counts whole, as in every
        // other report of a period.
        q.bind(QStringLiteral("d1"), a).bind(QStringLiteral("d2"), b.addDays(1));
        // For 1 to 31 March the bounds are 1 March and 1 April. The query is closed after reading
        // so that the next range can bind and open it again.
        q.open();
        const Money m = q.eof() ? Money() : q.field(0).money();
        q.close();
        return m;
    }
    kit::db::Query fat_;
    kit::db::Query rec_;
    kit::db::Query dep_;
};

// Inserts one user's points into a scratch table and keeps a copy of each in memory, so table and
// chart hold the same sequence.
class Writer {
public:
    // Names cannot be bound as parameters, so they are joined into the SQL text; the callers here
    // pass literals. gen_id gives each row the next key, which is what makes ordering by CODIGO
    // return the rows as written.
    Writer(kit::db::Transaction& tr, const QString& table, const QString& label, const QString& generator, int user)
        : q_(tr, QStringLiteral("insert into ") + table + QStringLiteral(" (CODIGO, ") + label +
                     QStringLiteral(", VALOR, USUARIO) values (gen_id(") + generator +
                     QStringLiteral(", 1), :l, :v, :u)")),
          user_(user)
    {}
    void put(const QString& label, const Money& v)
    {
        q_.bind(QStringLiteral("l"), label).bind(QStringLiteral("v"), QVariant(v)).bind(QStringLiteral("u"), user_);
        q_.exec();
        // The table receives the Money value; only the chart's copy becomes a double. Totals are
        // added up by the caller in Money, not from these points.
        points_ << ChartPoint{label, v.toDouble()};
    }
    // The rows this run wrote, in their order.
    const QVector<ChartPoint>& points() const { return points_; }

private:
    kit::db::Query q_;
    int user_;
    QVector<ChartPoint> points_;
};

// Reads label and value by position, so the label must stay first in the select. A user without
// rows gets an empty list.
QVector<ChartPoint> rowsOf(kit::db::Transaction& tr, const QString& table, const QString& label, int user)
{
    kit::db::Query q(tr, QStringLiteral("select ") + label + QStringLiteral(", VALOR from ") + table +
                             QStringLiteral(" where USUARIO = :u order by CODIGO"));
    q.bind(QStringLiteral("u"), user);
    QVector<ChartPoint> out;
    for (q.open(); !q.eof(); q.next())
        out << ChartPoint{q.field(0).asString(), q.field(1).asDouble()};
    return out;
}

// Categories of the chart: a month that comes round again (thirteen months
// and more) stays its own point, still reading "MAR".
QStringList categoriesOf(const QVector<ChartPoint>& rows)
{
    QStringList out;
    for (const ChartPoint& p : rows) {
        QString label = p.label;
        // Trailing spaces make a repeated label unique: March to the next March gives "MAR" and
        // then "MAR " as separate categories.
        while (out.contains(label))
            label += QLatin1Char(' ');
        out << label;
    }
    return out;
}

// Builds a chart of one line. Values follow the row order, which keeps each one at the index of
// its category.
kit::report::ChartSpec lineChart(const QString& title, const QVector<ChartPoint>& rows, const QString& name,
                                 const QColor& color, bool legend)
{
    kit::report::ChartSpec spec;
    spec.kind = kit::report::ChartSpec::Kind::Line;
    spec.title = title;
    spec.legend = legend;
    spec.legendAt = Qt::AlignBottom;
    spec.categories = categoriesOf(rows);
    kit::report::ChartSeries s{name, {}, color};
    for (const ChartPoint& p : rows)
        s.values << p.valor;
    spec.series << s;
    return spec;
}

}  // namespace

// Counts from 1, and gives 0 for a name not in the list, because indexOf returns -1.
int monthNumber(const QString& name)
{
    return int(kMonthNames.indexOf(name)) + 1;
}

// Compares years only: the end year must be the start year or the one after. With 2023 as the
// start, 2023 and 2024 pass while 2022 and 2025 do not.
bool periodInvalid(const FaturaRequest& r)
{
    return r.year2 < r.year1 || r.year2 > r.year1 + 1;
}

// Lists month and year pairs with both ends included: November 2023 to February 2024 gives
// 11/2023, 12/2023, 1/2024 and 2/2024. A start after the end gives an empty list.
QVector<std::pair<int, int>> monthsOf(const FaturaRequest& r)
{
    QVector<std::pair<int, int>> out;
    int m = r.month1;
    int y = r.year1;
    while (y < r.year2 || (y == r.year2 && m <= r.month2)) {
        out.push_back({m, y});
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return out;
}

FaturaChart runFatura(kit::db::Database& db, const FaturaRequest& r, int user)
{
    kit::db::Transaction tr(db);
    tr.start();
    const QVariantMap u{{QStringLiteral("u"), user}};
    // Old rows go first, in the transaction that writes the new ones, so the commit replaces the
    // user's figures in all four tables together.
    for (const char* table : {"X_MESFAT", "X_MESREC", "X_MESDEP", "X_MESRES"})
        kit::db::execute(
            tr, QStringLiteral("delete from ") + QLatin1String(table) + QStringLiteral(" where USUARIO = :u"), u);
    Writer fat(tr, QStringLiteral("X_MESFAT"), QStringLiteral("MES"), QStringLiteral("GEN_X_MESFAT_ID"), user);
    Writer rec(tr, QStringLiteral("X_MESREC"), QStringLiteral("MES"), QStringLiteral("GEN_X_MESREC_ID"), user);
    Writer dep(tr, QStringLiteral("X_MESDEP"), QStringLiteral("MES"), QStringLiteral("GEN_X_MESDEP_ID"), user);
    Writer res(tr, QStringLiteral("X_MESRES"), QStringLiteral("HIST"), QStringLiteral("GEN_X_MESRES_ID"), user);
    RangeSums sums(tr);
    Money tf;
    Money tr_;
    Money tp;
    // The daily view covers the end month alone; month1 and year1 play no part in it.
    if (r.lastMonth) {
        const int days = QDate(r.year2, r.month2, 1).daysInMonth();
        for (int d = 1; d <= days; ++d) {
            const QDate day(r.year2, r.month2, d);
            // Padded to two digits, so day 7 reads "07".
            const QString label = QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
            // a day without sales gets no bar; every day its receipts and payments
            const Money f = sums.fatura(day, day);
            // Skipped days make the billing series shorter than the other two, so its points must
            // be matched by label, not by index.
            if (f > Money()) {
                fat.put(label, f);
                tf += f;
            }
            const Money c = sums.rcto(day, day);
            rec.put(label, c);
            tr_ += c;
            const Money p = sums.pgto(day, day);
            dep.put(label, p);
            tp += p;
        }
    } else {
        for (const auto& [m, y] : monthsOf(r)) {
            const QDate first(y, m, 1);
            const QDate last(y, m, first.daysInMonth());
            // The month must be 1 to 12 to index the list. The year is not in the label, so two
            // Marches are stored with the same text.
            const QString label = kAbbrev[m - 1];
            const Money f = sums.fatura(first, last);
            const Money c = sums.rcto(first, last);
            const Money p = sums.pgto(first, last);
            fat.put(label, f);
            rec.put(label, c);
            dep.put(label, p);
            tf += f;
            tr_ += c;
            tp += p;
        }
    }
    // The result table takes the three totals in this order, which is also the order of the points
    // in the result chart.
    res.put(QStringLiteral("Fatura"), tf);
    res.put(QStringLiteral("Rcto"), tr_);
    res.put(QStringLiteral("Pgto"), tp);
    tr.commit();
    // The chart is what this run wrote, as it wrote it: nothing read back
    // afterwards can mix in rows written under the same user meanwhile.
    FaturaChart c;
    c.fatura = fat.points();
    c.rcto = rec.points();
    c.pgto = dep.points();
    c.resultado = res.points();
    c.totalFatura = tf;
    c.totalRcto = tr_;
    c.totalPgto = tp;
    return c;
}

// Loads what the user's last stored run left in the four tables. Only the point lists are filled
// here; the totals are not recomputed.
FaturaChart userChart(kit::db::Database& db, int user)
{
    kit::db::Transaction tr(db);
    FaturaChart c;
    c.fatura = rowsOf(tr, QStringLiteral("X_MESFAT"), QStringLiteral("MES"), user);
    c.rcto = rowsOf(tr, QStringLiteral("X_MESREC"), QStringLiteral("MES"), user);
    c.pgto = rowsOf(tr, QStringLiteral("X_MESDEP"), QStringLiteral("MES"), user);
    c.resultado = rowsOf(tr, QStringLiteral("X_MESRES"), QStringLiteral("HIST"), user);
    return c;
}

kit::report::ChartSpec faturaChart(const FaturaChart& c)
{
    kit::report::ChartSpec spec;
    spec.title = QStringLiteral("FATURAMENTO");
    spec.legendAt = Qt::AlignBottom;
    // Each month its bar in its own colour with its value on it; the
    // legend names the months with their values.
    spec.colourPerCategory = true;
    spec.valueLabels = true;
    spec.legendValues = true;
    spec.categories = categoriesOf(c.fatura);
    // The series has no colour of its own, since the bars are coloured per category.
    kit::report::ChartSeries s{QStringLiteral("Faturamento"), {}, {}};
    for (const ChartPoint& p : c.fatura)
        s.values << p.valor;
    spec.series << s;
    return spec;
}

kit::report::ChartSpec recebimentoChart(const FaturaChart& c, bool legend)
{
    return lineChart(QStringLiteral("RECEBIMENTO"), c.rcto, QStringLiteral("Recebimento"), Qt::blue, legend);
}

kit::report::ChartSpec pagamentosChart(const FaturaChart& c, bool legend)
{
    return lineChart(QStringLiteral("PAGAMENTOS"), c.pgto, QStringLiteral("Pagamentos"), Qt::red, legend);
}

// Puts payments as a second line on the receipts' chart, whose categories come from the receipts
// alone.
kit::report::ChartSpec receitaDespesaChart(const FaturaChart& c, const QString& title)
{
    kit::report::ChartSpec spec = lineChart(title, c.rcto, QStringLiteral("Recebimento"), Qt::blue, false);
    kit::report::ChartSeries p{QStringLiteral("Pagamentos"), {}, Qt::red};
    for (const ChartPoint& x : c.pgto)
        p.values << x.valor;
    // Fits the payments to the number of categories: missing values at the end become 0 and extra
    // ones are cut. Matching is by position, so both lists should cover the same days or months.
    p.values.resize(spec.categories.size());
    spec.series << p;
    spec.depth = kChartDepth;
    return spec;
}

kit::report::ChartSpec resultadoChart(const FaturaChart& c)
{
    kit::report::ChartSpec spec;
    spec.kind = kit::report::ChartSpec::Kind::Points;
    spec.title = QStringLiteral("RESULTADO");
    spec.depth = kChartDepth;
    spec.legendAt = Qt::AlignBottom;
    kit::report::ChartSeries s{QStringLiteral("Resultado"), {}, {}};
    for (const ChartPoint& p : c.resultado) {
        // The labels go in as they are: a run writes three different ones, so none needs to be
        // made unique.
        spec.categories << p.label;
        s.values << p.valor;
    }
    spec.series << s;
    return spec;
}

}  // namespace reports::chart
