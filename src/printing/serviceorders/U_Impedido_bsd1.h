// TF_Impedido_bsd1: the work sheet of a model D.A. service order, printed
// where the shop prints model 2 (CONTROLE 6 not "F"): the production lines
// to fill in, the items per room without values, the totals of area, weight
// and pieces, the internal-order picture or the tombstone text.
#pragma once

#include "printing/serviceorders/ServiceOrderModel2.h"

namespace printing::serviceorders {

class TF_Impedido_bsd1 : public ServiceOrderModel2 {
public:
    explicit TF_Impedido_bsd1(ServiceOrderPrintContext ctx) : ServiceOrderModel2(std::move(ctx), false, true) {}
};

}  // namespace printing::serviceorders
