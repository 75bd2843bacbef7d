// TF_Impevenda_im: the order ("Confirmação de Venda") for the dot-matrix printer
// (CONTROLE position 16), for any firm. Letter paper, a monospaced face at
// the printer's positions; it prints as every layout does (preview, printer,
// PDF).
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts {

class TF_Impevenda_im : public CustomerFrame {
public:
    explicit TF_Impevenda_im(SalesPrintContext context) : CustomerFrame(customer::Member::ImOrder, std::move(context))
    {}
};

}  // namespace printing::layouts
