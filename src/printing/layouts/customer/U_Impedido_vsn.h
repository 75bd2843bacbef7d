// TF_Impedido_vsn: the budget of the firm of CNPJ 90.000.024/0001-24.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts {

class TF_Impedido_vsn : public CustomerFrame {
public:
    explicit TF_Impedido_vsn(SalesPrintContext context) : CustomerFrame(customer::Member::VsnBudget, std::move(context))
    {}
};

}  // namespace printing::layouts
