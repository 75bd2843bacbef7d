// TF_Impedido_rm: the delivery romaneio: the client as registered, the
// architect, per room the materials and resale products to deliver, the
// delivery text and the signatures of the deliverer and of whoever receives
// the work. The client and item lines are the model 1 O.S.'s
// (ServiceOrderLines.cpp), read from the client register; the architect line
// and the delivery summary are the romaneio's own.
#pragma once

#include "printing/serviceorders/ServiceOrderLayout.h"

namespace printing::serviceorders {

class TF_Impedido_rm : public ServiceOrderLayout {
public:
    explicit TF_Impedido_rm(ServiceOrderPrintContext ctx);

    void QuickRep1BeforePrint();

private:
    void buildClientBlock();
    void buildRoomAndItems();
    void buildSummary();
};

}  // namespace printing::serviceorders
