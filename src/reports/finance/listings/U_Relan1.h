// The prints of the journal listings (A4 portrait): "Relação de Lançamentos
// de Créditos e Débitos" (TF_Relan1: lines alternating white and #DFDFBB,
// the credits' and debits' totals) and "Relação de Recebimentos por
// Vendedor" (TF_Recfun1: one group per salesperson with its running total,
// the grand total).
#pragma once

#include "reports/common/GroupedListing.h"

namespace reports::financial {

// `lines` as listed (X_RECTEMP); `heading` the title with the period;
// `chosen` the client or supplier line (empty: none).
ListingSpec relan1Spec(const QVector<QVariantMap>& lines, const QString& company, const QString& heading,
                       const QString& chosen);

ListingSpec recfun1Spec(const QVector<QVariantMap>& lines, const QString& company, const QString& from,
                        const QString& to);

}  // namespace reports::financial
