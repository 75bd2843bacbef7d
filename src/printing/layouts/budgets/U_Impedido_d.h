// TF_impedido_d: the budget of print model 5: the pieces at the left, the
// measures, a "Qtde" column (m², the quantity or the linear metres), the
// quantities of each room by kind, the marketing line, the client with
// address, contact and e-mail, and the work site (dropped by CONTROLE
// position 30 or CONTROLE1 position 79).
#pragma once

#include "printing/layouts/budgets/BudgetLayout.h"

namespace printing::layouts {

class TF_impedido_d : public BudgetLayout {
public:
    explicit TF_impedido_d(SalesPrintContext context) : BudgetLayout(std::move(context), BudgetModel::Model5)
    {
        buildClientAndSiteTitle();
    }
};

}  // namespace printing::layouts
