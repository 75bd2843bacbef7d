// TF_Impedido_bs3: the measuring form of a service order, one page filled in
// by hand: the work site, the people, the production stages, the assembly,
// the sink and the taps, the materials and a questionnaire on the site with
// the client's signature. No items print.
#pragma once

#include "printing/serviceorders/ServiceOrderLayout.h"

namespace printing::serviceorders {

class TF_Impedido_bs3 : public ServiceOrderLayout {
public:
    explicit TF_Impedido_bs3(ServiceOrderPrintContext ctx);

    void QuickRep1BeforePrint();

private:
    void buildTitle();
    void buildFooter();
    // A box to tick followed by its caption; returns the x after it.
    double tick(Band* b, double x, double y, const QString& caption, double w = kit::report::mm(4.5),
                double h = kit::report::mm(4.2));
};

}  // namespace printing::serviceorders
