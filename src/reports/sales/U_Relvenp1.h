// "Relatório de Vendas por Produtos": the products of the last "Processar" of
// "Detalhamento Geral de Vendas" with the period's margin summary.
#pragma once

#include "reports/sales/SalesDetail.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <QHash>

namespace reports::sales {

struct SalesDetailHeading {
    QString company;
    QString fromTyped, toTyped;  // the period as typed; both empty before any run
    QString seller;              // empty: no seller line
    QString salesTotal;          // "Total...:" as the window shows it
    bool byTotal = false;        // "Ordenar Impressão  por Vl.Total"
};

class TF_Relvenp1 : public kit::report::Report {
public:
    TF_Relvenp1(const SalesDetail& detail, const SalesDetailHeading& h);

    void QRBand4BeforePrint(kit::report::Band& band, bool& print);
    void QRBand3BeforePrint(kit::report::Band& band, bool& print);

private:
    using Label = kit::report::Label;
    SalesDetail detail_;
    SalesDetailSummary summary_;
    kit::report::VariantRows rows_;
    Label* lbQtde = nullptr;
    QHash<QString, Label*> figures_;
};

}  // namespace reports::sales
