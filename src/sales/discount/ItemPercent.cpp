#include "sales/discount/ItemPercent.h"

#include "sales/load/SoldKind.h"

#include "kit/db/Query.h"
#include "kit/text/Money.h"

#include <QList>

namespace sales {

using kit::text::Money;

namespace {

struct ItemPercentRow {
    qint64 key;
    Money pending, unit, total;  // TOTAL_PRAZO, PRECO_UNIT, TOTAL_VISTA
};

int lowerItemRows(kit::db::Transaction& tr, const QString& where, const QVariantMap& params, double percent)
{
    QList<ItemPercentRow> rows;
    {
        kit::db::Query q(tr, QStringLiteral("select COD1, TOTAL_PRAZO, PRECO_UNIT, TOTAL_VISTA from X_MOVITEMP "
                                            "where USUARIO = :usuario and ") +
                                 where);
        for (auto it = params.begin(); it != params.end(); ++it)
            q.bind(it.key(), it.value());
        for (q.open(); !q.eof(); q.next())
            rows.append({q.field(QStringLiteral("COD1")).asInt64(), q.field(QStringLiteral("TOTAL_PRAZO")).money(),
                         q.field(QStringLiteral("PRECO_UNIT")).money(),
                         q.field(QStringLiteral("TOTAL_VISTA")).money()});
    }
    const QString update = QStringLiteral(
        "update X_MOVITEMP set TOTAL_PRAZO = :tp, PRECO_UNIT = :pu, TOTAL_VISTA = :tv where COD1 = :cod1");
    for (const ItemPercentRow& r : rows) {
        const Money pending = r.pending - r.pending.percent(percent);
        // The new unit price passes through a box of two decimals.
        const Money unit = (r.unit - r.unit.percent(percent)).rounded(kit::text::kCents);
        const Money total = r.total - r.total.percent(percent);
        kit::db::execute(tr, update,
                         {{QStringLiteral("tp"), QVariant(pending)},
                          {QStringLiteral("pu"), QVariant(unit)},
                          {QStringLiteral("tv"), QVariant(total)},
                          {QStringLiteral("cod1"), r.key}});
    }
    return int(rows.size());
}

}  // namespace

int spreadDiscount(kit::db::Transaction& tr, int user, double percent)
{
    // Every kind; a stone picked out of use ("5", until the document is
    // loaded again) is a stone and takes its share of the discount.
    return lowerItemRows(tr, sales::soldKindOf(QStringLiteral("LINHA")) + QStringLiteral(" < '5'"),
                         {{QStringLiteral("usuario"), user}}, percent);
}

int materialPercent(kit::db::Transaction& tr, int user, const QString& productCode, double percent)
{
    // The rows keep their MARCA: it holds the stone's brand, which the service order prints; the grid's marks
    // are kept apart from it.
    const QVariantMap params{{QStringLiteral("usuario"), user}, {QStringLiteral("produto"), productCode}};
    return lowerItemRows(tr, QStringLiteral("COD_PRODUTO = :produto"), params, percent);
}

int keyedItemsPercent(kit::db::Transaction& tr, int user, const QList<qint64>& keys, double percent)
{
    int changed = 0;
    for (qint64 key : keys)
        changed += lowerItemRows(tr, QStringLiteral("COD1 = :cod1"),
                                 {{QStringLiteral("usuario"), user}, {QStringLiteral("cod1"), key}}, percent);
    return changed;
}

}  // namespace sales
