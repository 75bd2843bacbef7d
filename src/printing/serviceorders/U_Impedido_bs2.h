// TF_Impedido_bs2: the delivery order, and the service order printed with
// its values.
#pragma once

#include "printing/serviceorders/ServiceOrderModel2.h"

namespace printing::serviceorders {

class TF_Impedido_bs2 : public ServiceOrderModel2 {
public:
    explicit TF_Impedido_bs2(ServiceOrderPrintContext ctx) : ServiceOrderModel2(std::move(ctx), true) {}
};

}  // namespace printing::serviceorders
