// "Contas a Receber": the detailed layout of the receivables report, one
// line per instalment with the totals and the open amount per payment form.
#pragma once

#include "reports/receivables/ReceivablesOptions.h"
#include "reports/receivables/ReceivablesPrint.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace reports::receivables {

// The title by period and condition, d1 and d2 as typed.
QString ctarecTitle(const ReceivablesOptions& o);

class TF_Ctarec1 : public kit::report::Report {
public:
    // `obraLine`: "Obra: " + code + " - " + name with "Por Obra", else empty.
    // `withPaymentForms` off for the salesperson report.
    TF_Ctarec1(const ReceivablesOptions& o, const ReceivablesPrintData& data, const QString& obraLine,
               bool withPaymentForms);

private:
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);

    kit::report::VariantRows rows_;
    std::vector<kit::report::TextControl*> lineTexts_;
};

}  // namespace reports::receivables
