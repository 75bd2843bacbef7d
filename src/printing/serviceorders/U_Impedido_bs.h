// TF_Impedido_bs: the plain service order (or installation order) of model 1:
// the client block with the production stages, per room its items with
// their sizes, and, when the O.S. has an internal-order picture or the
// client's materials are to be printed, the picture and the totals box.
// TF_Impedido_dkt is the same O.S. in landscape for one customer firm, with
// the brand and quality-control columns. The client and item lines are the
// romaneio's (ServiceOrderLines.cpp); the stages, the picture and the totals
// box are the O.S.'s own, where the romaneio prints the signatures.
#pragma once

#include "printing/serviceorders/ServiceOrderLayout.h"

namespace printing::serviceorders {

class TF_Impedido_bs : public ServiceOrderLayout {
public:
    explicit TF_Impedido_bs(ServiceOrderPrintContext ctx);

    void QuickRep1BeforePrint();

protected:
    TF_Impedido_bs(ServiceOrderPrintContext ctx, bool dkt);

private:
    void buildClientBlock();
    void buildRoomAndItems();
    void buildSummary();

    const bool dkt_;
    Band* QRBand3 = nullptr;
    Band* QRBand4 = nullptr;
    Band* QRSubDetail1 = nullptr;
    Band* QRBand5 = nullptr;
    kit::report::Image* imgOsi = nullptr;
    kit::report::Memo* mmRelacao = nullptr;
    Label *lbM2 = nullptr, *lbKg = nullptr, *lbPecas = nullptr;
};

}  // namespace printing::serviceorders
