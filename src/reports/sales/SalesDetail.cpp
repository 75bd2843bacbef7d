/*
 * Totals the sold items of a period into one line per product, costs each line and derives margin,
 * chart and summary. salesDetail sums the order headers first, then folds the items, then prices
 * the folded lines with the catalogue and the latest quotes. Its result holds all that the later
 * steps need: printedProducts sorts a copy of the lines and summarize turns lines and figures into
 * totals and percentages, neither touching the database.
 */
#include "reports/sales/SalesDetail.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Query.h"
#include "kit/report/RowSource.h"

#include <QHash>
#include <algorithm>

namespace reports::sales {

using kit::text::Money;

namespace {

struct CatalogueEntry {
    QString description, origem;
    double perda = 0;
    Money custo, frete;
};

// The catalogue by code, as the items name it (text).
QHash<QString, CatalogueEntry> catalogue(kit::db::Transaction& tr)
{
    QHash<QString, CatalogueEntry> out;
    kit::db::Query q(tr, QStringLiteral("select CODIGO, DESCRICAO, ORIGEM, PERDA, CUSTO, FRETE from PRODUTOS"));
    for (q.open(); !q.eof(); q.next())
        out.insert(QString::number(q.field(0).asInt()),
                   {q.field(1).asString(), q.field(2).asString(), q.field(3).asDouble(), q.field(4).money(),
                    q.field(5).money()});
    return out;
}

// Columns carried from item to line unchanged. The costing reads PR_CUSTO, PR_ICMS_D and PR_FRETE
// back from the line, so those three must stay in this list.
const char* const kPriceComposition[] = {"PR_FRETE",         "PR_ICMS_D",    "PR_CUSTO_PRODUCAO", "PR_CUSTO_FIXO",
                                         "PR_CUSTO_INSUMOS", "PR_GANHO_LIQ", "PR_CUSTO"};

}  // namespace

SalesDetail salesDetail(kit::db::Transaction& tr, const SalesDetailRequest& r,
                        const std::function<void(int, int)>& progress)
{
    SalesDetail d;
    SalesDetailFigures& f = d.figures;
    // The end is the midnight after the last day and is compared with <, so 1 to 31 March becomes
    // 1 March 00:00 up to, but not including, 1 April 00:00, and sales at any hour of the 31st
    // count.
    QVariantMap p{{QStringLiteral("d1"), QDateTime(r.from, QTime(0, 0))},
                  {QStringLiteral("d2"), QDateTime(r.to.addDays(1), QTime(0, 0))}};
    QString bySeller;
    if (!r.seller.isEmpty()) {
        bySeller = QStringLiteral(" and VENDEDOR = :vendedor");
        p.insert(QStringLiteral("vendedor"), r.seller);
    }
    const double indice =
        kit::db::scalar(tr, QStringLiteral("select first 1 INDICE_COLOCACAO from PARAM order by CODIGO")).toDouble();
    {
        kit::db::Query h(tr, QStringLiteral("select MAODEOBRA, DESCONTO from MOVIMENTO where DATA >= :d1 and "
                                            "DATA < :d2 and TIPO = '2'") +
                                 bySeller);
        h.bindAll(p);
        for (h.open(); !h.eof(); h.next()) {
            f.labour += h.field(0).money();
            f.discount += h.field(1).money();
        }
    }
    f.installationCost = f.labour.percent(indice);

    // Items by their own date, kind and seller, product by product.
    const QHash<QString, CatalogueEntry> products = catalogue(tr);
    // The fold below compares each item only with the last line, so equal codes must arrive
    // together. I_VENDAS then settles which item of a product comes last, and that item supplies
    // the unit, kind and prices of the line.
    const QVector<QVariantMap> items = kit::report::queryRows(
        tr,
        QStringLiteral("select COD_PRODUTO, DESCRICAO, TIPO_ITEM, TOTAL_VISTA, QTDE, UM, PR_FRETE, PR_ICMS_D, "
                       "PR_CUSTO_PRODUCAO, PR_CUSTO_FIXO, PR_CUSTO_INSUMOS, PR_GANHO_LIQ, PR_CUSTO, QTDE_M2 from "
                       "MOVIMENTO1 where DATA >= :d1 and DATA < :d2 and TIPO = '2'") +
            bySeller + QStringLiteral(" order by COD_PRODUTO, I_VENDAS"),
        p);
    int done = 0;
    for (const QVariantMap& i : items) {
        const QString code = i.value(QStringLiteral("COD_PRODUTO")).toString();
        if (d.products.isEmpty() || d.products.last().value(QStringLiteral("COD_PRODUTO")).toString() != code)
            d.products.append({{QStringLiteral("COD_PRODUTO"), code},
                               {QStringLiteral("TOTAL_VISTA"), QVariant(Money())},
                               {QStringLiteral("QTDE"), 0.0},
                               {QStringLiteral("QTDE_M2"), 0.0}});
        QVariantMap& row = d.products.last();
        const auto product = products.constFind(code.trimmed());
        row.insert(
            QStringLiteral("DESCRICAO"),
            (product != products.constEnd() ? product->description : i.value(QStringLiteral("DESCRICAO")).toString())
                .left(45));
        // A stone sold while out of use was sold as raw material.
        row.insert(QStringLiteral("LINHA"), ::sales::soldKind(i.value(QStringLiteral("TIPO_ITEM")).toString()));
        row.insert(QStringLiteral("UM"), i.value(QStringLiteral("UM")));
        // Each item overwrites these values, so the last one prices the whole quantity: 2 m² at a
        // PR_CUSTO of 10 followed by 3 m² at 12 are costed as 5 m² at 12.
        for (const char* c : kPriceComposition)
            row.insert(QLatin1String(c), i.value(QLatin1String(c)));
        const Money total = Money::fromVariant(i.value(QStringLiteral("TOTAL_VISTA")));
        const double qtde = i.value(QStringLiteral("QTDE")).toDouble();
        row.insert(QStringLiteral("TOTAL_VISTA"),
                   QVariant(Money::fromVariant(row.value(QStringLiteral("TOTAL_VISTA"))) + total));
        row.insert(QStringLiteral("QTDE"), row.value(QStringLiteral("QTDE")).toDouble() + qtde);
        if (i.value(QStringLiteral("UM")).toString() == QLatin1String("M2"))
            row.insert(QStringLiteral("QTDE_M2"),
                       row.value(QStringLiteral("QTDE_M2")).toDouble() + i.value(QStringLiteral("QTDE_M2")).toDouble());
        // Also the last item's price, not an average; 0.01 is used when the quantity is zero or
        // less, which avoids dividing by zero.
        row.insert(QStringLiteral("PRECO_UNIT"), qtde > 0 ? total.toDouble() / qtde : 0.01);
        if (progress)
            progress(++done, int(items.size()));
    }

    // What each product cost.
    // The dollar of the latest date; the euro as the work's analysis takes it.
    const double dollar = latestQuote(tr, QStringLiteral("DOLAR"), QuoteBy::Date);
    const double euro = latestQuote(tr, QStringLiteral("EURO"), QuoteBy::Code);
    for (const QVariantMap& row : d.products) {
        const QString kind = row.value(QStringLiteral("LINHA")).toString();
        const auto product = products.constFind(row.value(QStringLiteral("COD_PRODUTO")).toString().trimmed());
        const bool known = product != products.constEnd();
        // Only kinds 1 and 2 get a cost here; lines of other kinds, and resale products no longer
        // in the catalogue, add to itemsTotal alone.
        if (kind == QLatin1String("1")) {
            // A product gone, or of an origin without a quote, costs in reais.
            const QString origem = known ? product->origem : QString();
            const double quote = origem == QLatin1String("2") ? dollar : origem == QLatin1String("3") ? euro : 1.0;
            const Money c = Money::fromVariant(row.value(QStringLiteral("PR_CUSTO"))).times(quote);
            const double icmsD = row.value(QStringLiteral("PR_ICMS_D")).toDouble();
            // A nonzero PR_ICMS_D on the line takes precedence over the catalogue's PERDA, which
            // is the fallback; with neither, the loss is 0.
            const double loss = icmsD != 0 ? icmsD : (known ? product->perda : 0.0);
            // The quote applies to the cost only, and the loss to the converted cost: 20 at a
            // dollar of 5 is 100, a 10 % loss makes 110, freight of 4 makes 114 per m², and 3 m²
            // add 342 to rawCost.
            const Money unit = c + c.percent(loss) + Money::fromVariant(row.value(QStringLiteral("PR_FRETE")));
            f.rawCost += unit.times(row.value(QStringLiteral("QTDE_M2")).toDouble());
        } else if (kind == QLatin1String("2") && known) {
            f.resaleCost += (product->custo + product->frete).times(row.value(QStringLiteral("QTDE")).toDouble());
        }
        f.itemsTotal += Money::fromVariant(row.value(QStringLiteral("TOTAL_VISTA")));
    }

    // The chart: the best sellers by value, or by m² among those sold in m².
    QVector<QVariantMap> ranked;
    for (const QVariantMap& row : d.products)
        if (!r.chartByM2 || row.value(QStringLiteral("QTDE_M2")).toDouble() > 0)
            ranked << row;
    const QString by = r.chartByM2 ? QStringLiteral("QTDE_M2") : QStringLiteral("TOTAL_VISTA");
    std::stable_sort(ranked.begin(), ranked.end(), [&by](const QVariantMap& a, const QVariantMap& b) {
        return Money::fromVariant(a.value(by)) > Money::fromVariant(b.value(by));
    });
    for (int n = 0; n < std::min<qsizetype>(ranked.size(), 30); ++n)
        d.chart.append({{QStringLiteral("DESCRICAO"), ranked[n].value(QStringLiteral("DESCRICAO"))},
                        {QStringLiteral("TOTAL_VISTA"), ranked[n].value(by)}});

    // These three need the sums above finished and follow from each other in this order: items
    // 1000, labour 200 and discount 50 give sales of 1150, and a cmv of 700 leaves a margin of
    // 450.
    f.sales = f.itemsTotal + f.labour - f.discount;
    f.cmv = f.rawCost + f.installationCost + f.resaleCost;
    f.grossMargin = f.sales - f.cmv;

    // A credit on an expense account gives back; a debit spends.
    kit::db::Query cash(tr, QStringLiteral("select DEBIT, CREDI from CAIXA where DTLAN >= :d1 and DTLAN <= :d2 and "
                                           "PLCON in (select PLCON from TABDES where CL = 'X')"));
    // Whole dates with an inclusive end here, unlike the sales queries, and no seller clause: the
    // expenses of the period are taken in full even when one seller is chosen.
    cash.bind(QStringLiteral("d1"), r.from).bind(QStringLiteral("d2"), r.to);
    for (cash.open(); !cash.eof(); cash.next()) {
        const Money credit = cash.field(1).money();
        // A positive credit decides the row and its debit is then ignored: a credit of 30 lowers
        // the costs by 30, a debit of 80 without credit raises them by 80.
        f.operatingCosts += credit > Money() ? Money() - credit : cash.field(0).money();
    }
    return d;
}

double latestQuote(kit::db::Transaction& tr, const QString& table, QuoteBy by)
{
    // A table name cannot be a bound parameter, so it goes into the text through
    // checkedIdentifier. By date, the greater CODIGO wins between quotes of the same day.
    return kit::db::scalar(tr, QStringLiteral("select first 1 VALOR from %1 order by %2")
                                   .arg(kit::db::checkedIdentifier(table),
                                        by == QuoteBy::Date ? QStringLiteral("DATA desc, CODIGO desc")
                                                            : QStringLiteral("CODIGO desc")))
        .toDouble();
}

QVector<QVariantMap> printedProducts(const SalesDetail& d, bool byTotal)
{
    // Sorted on a copy, so the lines in d keep their code order. Descriptions compare by character
    // code, so plain capitals sort before small letters.
    QVector<QVariantMap> rows = d.products;
    std::stable_sort(rows.begin(), rows.end(), [byTotal](const QVariantMap& a, const QVariantMap& b) {
        if (byTotal)
            return Money::fromVariant(a.value(QStringLiteral("TOTAL_VISTA"))) <
                   Money::fromVariant(b.value(QStringLiteral("TOTAL_VISTA")));
        return a.value(QStringLiteral("DESCRICAO")).toString() < b.value(QStringLiteral("DESCRICAO")).toString();
    });
    return rows;
}

SalesDetailSummary summarize(const SalesDetail& d)
{
    SalesDetailSummary s;
    Money running;
    for (const QVariantMap& row : d.products) {
        const Money total = Money::fromVariant(row.value(QStringLiteral("TOTAL_VISTA")));
        const int kind = row.value(QStringLiteral("LINHA")).toString().toInt();
        // Guards the four-element array: kind 1 goes to index 0, kind 4 to index 3. A line of
        // another kind is left out of subTotal but still reaches totalGeral through running.
        if (kind >= 1 && kind <= 4)
            s.byKind[kind - 1] += total;
        if (kind == 1)
            s.rawM2 += row.value(QStringLiteral("QTDE_M2")).toDouble();
        running += total;
    }
    for (const Money& m : s.byKind)
        s.subTotal += m;
    const SalesDetailFigures& f = d.figures;
    s.discountPercent = s.subTotal.isZero() ? 0 : f.discount / s.subTotal * 100.0;
    s.totalGeral = running + f.labour - f.discount;
    s.result = f.grossMargin - f.operatingCosts;
    // The caption's figure: the gross margin per m² of raw material.
    s.marginPerM2 = s.rawM2 == 0 ? 0 : f.grossMargin.toDouble() / s.rawM2;
    // A result of 230 on a total of 1150 gives 20 percent.
    s.gainPercent = s.totalGeral.isZero() ? 0 : s.result / s.totalGeral * 100.0;
    return s;
}

}  // namespace reports::sales
