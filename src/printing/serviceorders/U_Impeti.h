// TF_impeti: the piece label of 100 x 30 mm, with the second description line.
#pragma once

#include "printing/serviceorders/PieceLabel.h"

namespace printing::serviceorders {

class TF_impeti : public PieceLabel {
public:
    explicit TF_impeti(const ServiceOrderPrintContext& ctx) : PieceLabel(ctx, Style::Impeti) {}
};

}  // namespace printing::serviceorders
