// TF_Resumo_rm: the class summary of the "Mod. B" comparison. The user's
// X_AMBIENTE rows name the item classes present ("1" MATERIA PRIMA, "2"
// PRODUTOS DE REVENDA, "3" SERVIÇOS, "4" MÃO DE OBRA); under each, the
// user's X_MOVITEMP1 rows of that class with the ordered and the delivered
// figures and their difference, blue when nothing is missing, red when it is.
#pragma once

#include "printing/serviceorders/ServiceOrderPrints.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace printing::serviceorders {

class TF_Resumo_rm : public kit::report::Report {
public:
    explicit TF_Resumo_rm(const ServiceOrderPrintContext& ctx);

private:
    using Label = kit::report::Label;
    ServiceOrderPrintContext ctx_;
    QVariantMap cliente_;
    kit::report::VariantRows tAmbiente;
    kit::report::VariantRows tMovitemp1;
};

// The caption of an item class.
QString itemClassCaption(const QString& linha);

}  // namespace printing::serviceorders
