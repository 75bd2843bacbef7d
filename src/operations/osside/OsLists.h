// What the two lists of the service-order search print on each line and in
// their titles: the number with its key, the delivery status of a delivery
// order, the production status of a service order, and the title by the
// search's status and period.
#pragma once

#include "operations/osside/OsSearchView.h"

#include <QString>
#include <QVariantMap>

namespace operations::osside {

// ORC_ORIGEM + "-" + CODIGO.
QString osListNumber(const QVariantMap& row);
// "A Entregar" / "Entregue" for a delivery order, blank for a service order.
QString osDeliveryStatus(const QVariantMap& row);
// "Em Produção" / "Produzido" for a service order, blank for a delivery order.
QString osProductionStatus(const QVariantMap& row);

// The simple list's title: with "Data", the period as typed follows.
QString osListTitle(const OsSearchView& view);
// The detailed list's title (never with the period).
QString osDetailedListTitle(OsStatus status);

inline const QString kNothingToPrint = QStringLiteral("Não possui registros a serem impressos");

}  // namespace operations::osside
