// TF_Conven ("Controle de Vendas"): one page kept with an order: the sale's
// figures for the sales control (when the shop keeps that sheet), a
// production quality-control section and, when the order carries an
// outsourced installation, the control of that service with its value.
#pragma once

#include "printing/layouts/SheetContext.h"

#include "kit/report/Report.h"

#include <vector>

namespace printing {

class TF_Conven : public kit::report::Report {
public:
    explicit TF_Conven(const SheetContext& ctx);

private:
    using Band = kit::report::Band;
    using Label = kit::report::Label;
    using Control = kit::report::Control;

    void QRBand1BeforePrint(Band& band, bool& print);

    const SheetContext& ctx_;
    Band* QRBand1;
    std::vector<Control*> vendaPart_, colocacaoPart_, valorColocacao_;
};

}  // namespace printing
