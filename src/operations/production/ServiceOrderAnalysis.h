// The production and delivery analysis: the items of service orders in
// production or produced, and of delivery orders to deliver or delivered, in
// a period. Step 1 copies the headers concerned, once each, into the user's
// X_MOVENTREGA rows; step 2 lists their items per order with kind subtotals,
// or totals them per product, into the user's X_PRODUCAO lines. All in one
// transaction. The items are read once and kept by order: for the per-order
// lists of "Não Produzidos" and "Produzidos" the read that picks the headers
// is the one that lists them.
#pragma once

#include "operations/production/ProductionLines.h"

#include <QDate>

namespace kit::db {
class Database;
}

namespace operations::production {

struct AnalysisOptions {
    QDate from, to;
    enum class Option { NotProduced, Produced, AllProduction, ToDeliver, Delivered, AllDelivery };
    Option option = Option::NotProduced;
    // The ticked kind box: 0 "Todos" (also when none is ticked), 1 to 4 the kind.
    int kind = 0;
    bool perProduct = false;    // "Totalizado por Produto ..."
    bool consDesc = false;      // "Cons.Desc."
    std::optional<int> pedido;  // "Por Pedido:", already read as a number
};

// The discount percentage of a sales order: 100 − VALOR ÷ (VALOR + DESCONTO)
// × 100, both roundings to the cent; 0 for a gross of 0 or no order.
double discountPercent(kit::text::Money valor, kit::text::Money desconto);

// The print's title for the option and the kind box; empty when the box is
// not available for the option.
QString analysisTitle(AnalysisOptions::Option option, int kind);

class ServiceOrderAnalysis {
public:
    ServiceOrderAnalysis(kit::db::Database& db, int user);

    // "Processar". False when it stopped with a message (a failed write).
    bool process(const AnalysisOptions& o);
    // Step 1 steps once per header looked at, step 2 once per header listed.
    void setProgress(Progress step1, Progress step2)
    {
        step1_ = std::move(step1);
        step2_ = std::move(step2);
    }

    const ListTotals& totals() const { return totals_; }
    int headersCopied() const { return copied_; }

private:
    kit::db::Database& db_;
    int user_;
    ListTotals totals_;
    int copied_ = 0;
    Progress step1_, step2_;
};

}  // namespace operations::production
