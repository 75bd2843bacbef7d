// TF_Impevenda_lum: the order of the firm of CNPJ 90.000.025/0001-25, with the
// logo file and the company's name; it may sign with the company.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts {

class TF_Impevenda_lum : public CustomerFrame {
public:
    explicit TF_Impevenda_lum(SalesPrintContext context) : CustomerFrame(customer::Member::Lum, std::move(context)) {}
};

}  // namespace printing::layouts
