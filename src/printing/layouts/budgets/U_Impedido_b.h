// TF_Impedido_b: the budget of print model 3, model 2's sibling: the client
// by name and documents only, the work site closed by its contact and
// engineer, the item's own unit price without the model boxes, large
// picture rows under "Ocultar N° Ped/Orç", and no payment conditions.
#pragma once

#include "printing/layouts/budgets/BudgetLayout.h"

namespace printing::layouts {

class TF_Impedido_b : public BudgetLayout {
public:
    explicit TF_Impedido_b(SalesPrintContext context);
};

}  // namespace printing::layouts
