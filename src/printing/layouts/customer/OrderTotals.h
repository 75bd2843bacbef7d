// The closing band of the customer order layouts, once after the last room:
// the payment block (payment form, down payment, twelve instalment slots or
// two summary lines past twelve), the delivery period, the totals, the terms
// text, the observations and the signatures of the seller (or the company)
// and of the client.
#pragma once

#include "printing/layouts/customer/CustomerFrame.h"

namespace printing::layouts::customer {

// The summary of a plan too long for the twelve slots. Instalments 2 to n
// all equal: " 1 Parcela de Valor de R$  " + the first and " + " + (n - 1) +
// " Parcelas no Valor de R$  " + the second; otherwise n + " Parcelas" alone
// (the second line empty). The first instalment takes no part in the test.
struct PlanSummary {
    QString first, second;
};
PlanSummary planSummary(const QVector<QVariantMap>& instalments);

// The delivery period as printed: " Dias Úteis" after it unless CONTROLE 13.
QString deliveryPeriod(const SalesPrintContext& c);

class OrderTotals : public BandPart {
public:
    explicit OrderTotals(CustomerFrame& frame);

private:
    void beforePrint();
    void fillInstalments(bool paymentShown);
    CustomerFrame& f_;
};

}  // namespace printing::layouts::customer
