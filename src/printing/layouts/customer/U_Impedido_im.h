// TF_Impedido_im: the budget for the dot-matrix printer (CONTROLE position 16),
// Letter paper in a monospaced face.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts {

class TF_Impedido_im : public CustomerFrame {
public:
    explicit TF_Impedido_im(SalesPrintContext context) : CustomerFrame(customer::Member::ImBudget, std::move(context))
    {}
};

}  // namespace printing::layouts
