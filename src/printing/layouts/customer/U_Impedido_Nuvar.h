// TF_Impedido_nuvar: the quick budget's print ("Orçamento e Pedido modelo
// Nuvar."), under the company's logo.
#pragma once

#include "printing/layouts/customer/QuickBudget.h"

namespace printing::layouts {

class TF_Impedido_nuvar : public QuickBudget {
public:
    explicit TF_Impedido_nuvar(SalesPrintContext context) : QuickBudget(Firm::Nuvar, std::move(context)) {}
};

}  // namespace printing::layouts
