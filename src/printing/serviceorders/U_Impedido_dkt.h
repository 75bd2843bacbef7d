// TF_Impedido_dkt: the service order of the customer firm 90.000.008/0001-08,
// in landscape with the brand and quality-control columns.
#pragma once

#include "printing/serviceorders/U_Impedido_bs.h"

namespace printing::serviceorders {

class TF_Impedido_dkt : public TF_Impedido_bs {
public:
    explicit TF_Impedido_dkt(ServiceOrderPrintContext ctx) : TF_Impedido_bs(std::move(ctx), true) {}
};

}  // namespace printing::serviceorders
