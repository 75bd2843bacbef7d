// Sold items of a period (MOVIMENTO1 rows of orders, TIPO "2"): their value
// per product group ("Vendas Por Grupo", with sale and cost per item) and the
// products sold to each client ("Relação de Produtos Vendidos por Cliente").
#pragma once

#include "reports/common/GroupedListing.h"

#include "kit/report/Charts.h"
#include "kit/text/Money.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Transaction;
}

namespace reports::sales {

struct GroupTotal {
    QString grupo;  // the items' GRUPO text as stored
    kit::text::Money total;
};

// The value sold per group text (one group only when `grupo` is not empty).
QVector<GroupTotal> groupTotals(kit::db::Transaction& tr, const QDate& from, const QDate& to, const QString& grupo);
// Bars in ascending order of value, one colour each.
kit::report::ChartSpec groupChart(QVector<GroupTotal> totals);
// The same in the print: legend at the bottom, background shaded.
kit::report::ChartSpec groupPrintChart(QVector<GroupTotal> totals);

// The printed groups (GRUPOS rows: CODIGO, DESCRICAO) with their items:
// quantity (the area when there is one), unit and total sale, running sale,
// unit cost (CUSTO + FRETE plus PERDA %, to the cent; 0 for a product no
// longer in the catalogue), total cost (quantity x unit cost, to the cent)
// and running cost (the sum of the total costs above).
QVector<ListingGroup> groupItems(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                 const QVector<QVariantMap>& groups);

// One group per client that bought in the period, the largest order total
// first; a line per product with the quantity (the area when it is not
// zero), unit, the value sold (TOTAL_VISTA) and the client's running value.
// `grandTotal` receives the sum of the values.
QVector<ListingGroup> clientProducts(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                     kit::text::Money& grandTotal);

}  // namespace reports::sales
