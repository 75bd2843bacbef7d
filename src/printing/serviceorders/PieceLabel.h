// The piece labels of a service order, one label a page of a label printer:
// the order's number and work site, the room with the item number, the
// description and the piece's size. One label per row of the user's
// X_MOVITEMP2, in the order the rows were written. The five layouts differ
// in paper, fonts and lines (the trade name, the second description line).
#pragma once

#include "printing/serviceorders/ServiceOrderPrints.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace printing::serviceorders {

class PieceLabel : public kit::report::Report {
public:
    enum class Style {
        Impeti,    // 100 x 30 mm, the second description line
        Impetiop,  // 100 x 30 mm, the trade name
        Impetim,   // 100 x 20 mm, compact
        Impeti35,  // the parameter record's size, the trade name
        Ferlau,    // 92 x 50 mm, one customer firm
    };

protected:
    PieceLabel(const ServiceOrderPrintContext& ctx, Style style);

private:
    using Label = kit::report::Label;
    Label* line(kit::report::Band* b, const QString& name, double y, double h, const QFont& f, bool wrap = false);

    kit::report::VariantRows tMovitemp2;
    double labelWidth_ = 0;
};

}  // namespace printing::serviceorders
