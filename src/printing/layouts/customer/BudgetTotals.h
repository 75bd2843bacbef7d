// The closing band of the budgets (QRBand5), once after the last room: the
// money lines (sub-total, discount, IPI or freight, installation, total),
// the delivery time, the observations and the signatures of the seller and
// the client. The dot-matrix, brenol and vsn budgets write observations and
// signatures into labels; model 7 and the qrt budget write them as lines of
// a text under the observations (SignatureBlock.h). What of it prints the
// report set-up decides first ("Valores", "Totais", the IPI and
// installation amounts).
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts::customer {

class BudgetTotals : public BandPart {
public:
    explicit BudgetTotals(CustomerFrame& frame);

private:
    void beforePrint();
    CustomerFrame& f_;
};

}  // namespace printing::layouts::customer
