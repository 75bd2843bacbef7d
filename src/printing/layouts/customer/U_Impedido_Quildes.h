// TF_Impedido_Quildes: the quick budget's print for the firm of CNPJ
// 90.000.026/0001-26, under its letterhead.
#pragma once

#include "printing/layouts/customer/QuickBudget.h"

namespace printing::layouts {

class TF_Impedido_Quildes : public QuickBudget {
public:
    explicit TF_Impedido_Quildes(SalesPrintContext context) : QuickBudget(Firm::Quildes, std::move(context)) {}
};

}  // namespace printing::layouts
