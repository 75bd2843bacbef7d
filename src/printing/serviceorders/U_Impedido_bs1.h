// TF_impedido_bs1: the service order of model 2 (CONTROLE position 6 not "F").
#pragma once

#include "printing/serviceorders/ServiceOrderModel2.h"

namespace printing::serviceorders {

class TF_impedido_bs1 : public ServiceOrderModel2 {
public:
    explicit TF_impedido_bs1(ServiceOrderPrintContext ctx) : ServiceOrderModel2(std::move(ctx), false) {}
};

}  // namespace printing::serviceorders
