// TF_Impeti35: the piece label of the size of the parameter record (ETI_COMP x ETI_ALTU), with the trade name.
#pragma once

#include "printing/serviceorders/PieceLabel.h"

namespace printing::serviceorders {

class TF_Impeti35 : public PieceLabel {
public:
    explicit TF_Impeti35(const ServiceOrderPrintContext& ctx) : PieceLabel(ctx, Style::Impeti35) {}
};

}  // namespace printing::serviceorders
