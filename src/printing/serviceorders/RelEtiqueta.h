// The 100 x 30 mm labels of the service-order editor's pop-up, one per item
// row of the user's X_MOVITEMP2: the O.S. number and the client, the room,
// the item key, the description and the sizes; with the shop's logo
// (logoEtiq.jpg of the configured folder) at the left, or across the whole
// label without it. The preview offers the PDF.
#pragma once

#include "printing/serviceorders/ServiceOrderPrints.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace printing::serviceorders {

class RelEtiqueta : public kit::report::Report {
public:
    RelEtiqueta(const ServiceOrderPrintContext& ctx, bool withLogo);

    kit::report::Image* RelLogo = nullptr;  // null without logo

private:
    kit::report::VariantRows tMovitemp2;
};

}  // namespace printing::serviceorders
