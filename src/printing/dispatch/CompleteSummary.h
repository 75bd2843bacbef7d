// "Impressão do Resumo Completo" (the hidden button btResumo): the materials
// summary of the document, one line per product (X_MOVITEMP1) under the item
// kinds that occur (X_AMBIENTE), with the document's delivery freight
// (RealEdit46) and its production person-minutes (CustoAdm: each item's
// service group's minutes per unit times its people, times the item's m²
// for raw material or its quantity otherwise), then TF_Resumo in its
// complete kind. Without right 107 the tables are filled all the same and
// the summary is refused.
#pragma once

#include "kit/text/Money.h"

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

inline const QString kResumoNaoAutorizado = QStringLiteral("Usuário não atuorizado...");

// What the summary's cost lines are worked from: the document's delivery
// freight and its production person-minutes.
struct SummaryCosts {
    kit::text::Money freight;
    double productionMinutes = 0;
};

// The costs of `items` (X_MOVITEMP rows), the service groups read in `tr`.
SummaryCosts summaryCostsOf(kit::db::Transaction& tr, const QVector<QVariantMap>& items);

// Puts the costs where TF_Resumo reads them: RealEdit46 and CustoAdm. Every
// command that prints the summary sets them from the document it prints.
void showSummaryCosts(sales::TF_Vendas& f, const SummaryCosts& costs);

struct CompleteSummary {
    bool hasItems = false;
    SummaryCosts costs;
};

// Fills the user's summary tables in `tr` (nothing without items).
CompleteSummary buildCompleteSummary(kit::db::Transaction& tr, int user);

void btResumoClick(sales::TF_Vendas& f);

}  // namespace printing
