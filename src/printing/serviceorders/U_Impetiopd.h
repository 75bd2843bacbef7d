// TF_Impetiopd: the piece label of model D.A., 100 x 30 mm with the
// company's trade name, one a piece.
#pragma once

#include "printing/serviceorders/PieceLabel.h"

namespace printing::serviceorders {

class TF_Impetiopd : public PieceLabel {
public:
    explicit TF_Impetiopd(const ServiceOrderPrintContext& ctx) : PieceLabel(ctx, Style::Impetiop)
    {
        title = QStringLiteral("Impressão de Etiqueta");
    }
};

}  // namespace printing::serviceorders
