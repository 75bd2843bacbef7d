// TF_Impetiz: the barcode loose label of 100 x 25 mm, two identical labels
// side by side, each the label's text over a Code 39 of the product code.
// A code the 134 x 33 pixel box cannot hold stops the print with the kit's
// message: a cut bar code would not read.
#pragma once

#include "kit/report/Report.h"

#include <QStringList>

namespace printing {

class TF_Impetiz : public kit::report::Report {
public:
    TF_Impetiz(const QString& code, const QStringList& text);
};

}  // namespace printing
