// "Analítico Vendedor" and "Analítico Arquiteto": the sold value per
// salesperson or architect of a period (the chart), the orders of the period
// with their client, discount and RT, and the commission or RT rows.
#pragma once

#include "kit/report/Charts.h"
#include "kit/text/Money.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Transaction;
}

namespace reports::sales {

struct PersonTotal {
    QString code;  // the architect's CODIGO as text ("0" when not registered)
    QString name;
    kit::text::Money total;
    // the last order's architect, RT index, commission and discount percent
    QString arquiteto;
    double indComarq = 0;
    QVariant comissaoPct;
    QVariant descontoPct;
};

// Commission percent of an order (COMISSAO_VEN / VALOR x 100) when it has a
// commission and a value; null otherwise.
QVariant commissionPercent(const QVariantMap& order);
// Discount percent of an order (DESCONTO / (VALOR + DESCONTO) x 100) when
// its value is positive; null otherwise.
QVariant discountOfSale(const QVariantMap& order);

// The sold value per salesperson (orders TIPO "2" of the period), by name.
QVector<PersonTotal> sellerTotals(kit::db::Transaction& tr, const QDate& from, const QDate& to);
// The sold value per architect, "SEM ARQUITETO" for orders without one; only
// orders with an RT unless `allOrders`. Largest first.
QVector<PersonTotal> architectTotals(kit::db::Transaction& tr, const QDate& from, const QDate& to, bool allOrders);

// Every sold order of the period by code, with CLIENTE (the register's name:
// empty, or `missingClient` when the client is not registered), COMISSAO_PCT,
// DESCONTO_PCT.
QVector<QVariantMap> periodOrders(kit::db::Transaction& tr, const QDate& from, const QDate& to,
                                  const QString& missingClient);

// A bar chart of the totals above zero, one coloured bar per person.
kit::report::ChartSpec personChart(const QVector<PersonTotal>& totals);
// The salespeople's form chart: background shaded, the left axis as
// "#,##0.####".
kit::report::ChartSpec sellersChart(const QVector<PersonTotal>& totals);

}  // namespace reports::sales
