// TF_Impetim: the piece label of 100 x 20 mm, compact.
#pragma once

#include "printing/serviceorders/PieceLabel.h"

namespace printing::serviceorders {

class TF_Impetim : public PieceLabel {
public:
    explicit TF_Impetim(const ServiceOrderPrintContext& ctx) : PieceLabel(ctx, Style::Impetim) {}
};

}  // namespace printing::serviceorders
