// TF_Impedido_a: the budget of print model 2. Measures (length "X" width),
// a quantity cell that becomes the m² value, the quantities of each room by
// item kind, the installation line, the payment conditions beside the
// delivery forecast, the client with address, contact and e-mail, and the
// work site (dropped by CONTROLE position 30).
#pragma once

#include "printing/layouts/budgets/BudgetLayout.h"

namespace printing::layouts {

class TF_Impedido_a : public BudgetLayout {
public:
    explicit TF_Impedido_a(SalesPrintContext context) : BudgetLayout(std::move(context), BudgetModel::Model2)
    {
        buildClientAndSiteTitle();
    }
};

}  // namespace printing::layouts
