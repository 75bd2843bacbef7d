// TF_Impedido_qrt: the budget of the firm of CNPJ 90.000.019/0001-19.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts {

class TF_Impedido_qrt : public CustomerFrame {
public:
    explicit TF_Impedido_qrt(SalesPrintContext context) : CustomerFrame(customer::Member::QrtBudget, std::move(context))
    {}
};

}  // namespace printing::layouts
