// TF_impevenda_brenol: the order ("Confirmação de Venda") of the firm of CNPJ
// 90.000.023/0001-23, under its letterhead, with the products' pictures.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts {

class TF_impevenda_brenol : public CustomerFrame {
public:
    explicit TF_impevenda_brenol(SalesPrintContext context)
        : CustomerFrame(customer::Member::BrenolOrder, std::move(context))
    {}
};

}  // namespace printing::layouts
