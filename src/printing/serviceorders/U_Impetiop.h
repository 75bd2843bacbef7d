// TF_Impetiop: the piece label of 100 x 30 mm, with the company's trade name.
#pragma once

#include "printing/serviceorders/PieceLabel.h"

namespace printing::serviceorders {

class TF_Impetiop : public PieceLabel {
public:
    explicit TF_Impetiop(const ServiceOrderPrintContext& ctx) : PieceLabel(ctx, Style::Impetiop) {}
};

}  // namespace printing::serviceorders
