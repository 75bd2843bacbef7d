// TF_Impevenda_vsn: the order of the firm of CNPJ 90.000.024/0001-24, under
// its letterhead, with the products' pictures.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts {

class TF_Impevenda_vsn : public CustomerFrame {
public:
    explicit TF_Impevenda_vsn(SalesPrintContext context) : CustomerFrame(customer::Member::VsnOrder, std::move(context))
    {}
};

}  // namespace printing::layouts
