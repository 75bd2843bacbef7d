// TF_Impevenda_qrt: the order of the firm of CNPJ 90.000.019/0001-19, a copy of
// its budget with the order's payment block and totals; its item lines, room
// numbers and stone summary are the qrt budget's.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts {

class TF_Impevenda_qrt : public CustomerFrame {
public:
    explicit TF_Impevenda_qrt(SalesPrintContext context) : CustomerFrame(customer::Member::QrtOrder, std::move(context))
    {}
};

}  // namespace printing::layouts
