// TF_Impedido_e: the budget of print model 6, model 5 without the measures:
// a wider description, a grey page header, and a short title (the client's
// name, phone, e-mail and contact, the work site's address).
#pragma once

#include "printing/layouts/budgets/BudgetLayout.h"

namespace printing::layouts {

class TF_Impedido_e : public BudgetLayout {
public:
    explicit TF_Impedido_e(SalesPrintContext context);
};

}  // namespace printing::layouts
