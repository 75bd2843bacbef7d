// "Impressão de Romaneio [sem ordem de produção]" of the sales form: an
// order delivered without a production order gets its packing list straight
// from the items being edited. The user's rooms and printed lines are
// rebuilt in the form's work transaction (the packing list reads them there,
// with the items as the form holds them), then, when the parameter record
// switches the list on (ROMANEIO "1"), TF_Romaneio shows in the preview; the
// rows are committed when the command ends. Nothing but the user's work rows
// is written.
#pragma once

#include "printing/dispatch/PrintedLines.h"

#include <QString>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Transaction;
}
namespace sales {
class TF_Vendas;
}

namespace printing {

inline const QString kRomaneioCancelado = QStringLiteral("Não se trada de pedido, romaneio cancelado");

// The slip's work rows, in `tr`: the rooms from the items in the form's
// order (`roomItems`), the printed lines of the slip from the user's items
// by room and set.
void buildDeliverySlipTables(kit::db::Transaction& tr, int user, const QVector<QVariantMap>& roomItems,
                             const LineOptions& options);

void ImpressodeRomaneiosemordemdeproduo1Click(sales::TF_Vendas& f);

}  // namespace printing
