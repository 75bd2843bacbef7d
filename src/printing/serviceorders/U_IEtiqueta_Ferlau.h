// TF_IEtiqueta_Ferlau: the piece label of 92 x 50 mm, for the customer firm 90.000.016/0001-16.
#pragma once

#include "printing/serviceorders/PieceLabel.h"

namespace printing::serviceorders {

class TF_IEtiqueta_Ferlau : public PieceLabel {
public:
    explicit TF_IEtiqueta_Ferlau(const ServiceOrderPrintContext& ctx) : PieceLabel(ctx, Style::Ferlau) {}
};

}  // namespace printing::serviceorders
