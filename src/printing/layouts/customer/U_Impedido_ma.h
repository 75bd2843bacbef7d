// TF_Impedido_ma: the budget of model 7 (PARAM.N_DIAS_LIM 7).
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts {

class TF_Impedido_ma : public CustomerFrame {
public:
    explicit TF_Impedido_ma(SalesPrintContext context) : CustomerFrame(customer::Member::Ma, std::move(context)) {}
};

}  // namespace printing::layouts
