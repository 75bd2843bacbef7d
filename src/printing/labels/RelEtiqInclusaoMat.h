// The client-material labels of the sales form's materials panel: one label
// of 100 x 30 mm per material of the document, the client, the room with
// the order's number at its right, and the description (the label grows
// with a long one). The preview prints them or saves them as a PDF.
#pragma once

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace printing {

class RelEtiqInclusaoMat : public kit::report::Report {
public:
    // The materials' rows (MAT_CLI), in the list's order.
    explicit RelEtiqInclusaoMat(QVector<QVariantMap> materials);

private:
    kit::report::VariantRows rows_;
};

}  // namespace printing
