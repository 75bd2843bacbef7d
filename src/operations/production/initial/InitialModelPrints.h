// What the prints of the initial production model read: each gathers its
// rows once, from the window's current production (or delivery) order, so a
// layout never walks the window's lists.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Transaction;
}

namespace operations::production {

struct ProductionOrderPrint {
    QVariantMap production, order, client, company;
    QVector<QVariantMap> items;  // by SEQUENCIA
    QString typist;              // the logged-in user's name
};
ProductionOrderPrint readProductionOrderPrint(kit::db::Transaction& tr, int code, const QString& typist);

struct DeliveryOrderPrint {
    QVariantMap production, delivery, order, client;
    QVector<QVariantMap> items;  // by SEQUENCIA
    QByteArray logo;
};
DeliveryOrderPrint readDeliveryOrderPrint(kit::db::Transaction& tr, int productionCode, int deliveryCode);

// The items of the production orders listed (`codes`), each with N_VENDA its
// production order; only raw material and resale products when
// `deliverableOnly`.
QVector<QVariantMap> itemsOfProductionOrders(kit::db::Transaction& tr, const QVector<int>& codes, bool deliverableOnly);

}  // namespace operations::production
