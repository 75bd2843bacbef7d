// TF_impedido_c: the budget of print model 4, the richest: the quantity at
// the left of each row and an "M2" column, the product's picture, each
// room's text under its name, the "M.M.(%)" that lengthens the raw-material
// pieces, the "S/Inform." print of the rooms without their rows, the zebra
// rows (CONTROLE1 position 23), the company signing instead of the seller
// (CONTROLE1 position 34) and the compact closing block (position 61).
#pragma once

#include "printing/layouts/budgets/BudgetLayout.h"

namespace printing::layouts {

class TF_impedido_c : public BudgetLayout {
public:
    explicit TF_impedido_c(SalesPrintContext context) : BudgetLayout(std::move(context), BudgetModel::Model4)
    {
        buildClientAndSiteTitle();
    }
};

}  // namespace printing::layouts
