// TF_Impedido_bsd2: the model D.A. service order or delivery note handed to
// the client: items per room, with values when asked, the totals, the
// discount, the carrier, the conference texts and the receipt.
#pragma once

#include "printing/serviceorders/ServiceOrderModel2.h"

namespace printing::serviceorders {

class TF_Impedido_bsd2 : public ServiceOrderModel2 {
public:
    explicit TF_Impedido_bsd2(ServiceOrderPrintContext ctx) : ServiceOrderModel2(std::move(ctx), true, true) {}
};

}  // namespace printing::serviceorders
