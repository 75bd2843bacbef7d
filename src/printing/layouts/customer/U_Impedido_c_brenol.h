// TF_Impedido_c_brenol: the budget of the firm of CNPJ 90.000.023/0001-23.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts {

class TF_Impedido_c_brenol : public CustomerFrame {
public:
    explicit TF_Impedido_c_brenol(SalesPrintContext context)
        : CustomerFrame(customer::Member::BrenolBudget, std::move(context))
    {}
};

}  // namespace printing::layouts
