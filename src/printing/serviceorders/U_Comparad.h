// TF_Comparad ("Movimentação Diária"): the print of the comparison of an
// order with its service orders, one line per result line of the user's
// X_MOVDIA, styled by the line's print code, the legend of the status
// letters at each page's foot. With "Não Imprimir Vlr Perido/ O.S" the sold
// and executed values, the balance and the letter stay out.
#pragma once

#include "printing/serviceorders/ServiceOrderPrints.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace printing::serviceorders {

class TF_Comparad : public kit::report::Report {
public:
    explicit TF_Comparad(const ServiceOrderPrintContext& ctx);

private:
    void QuickRep1BeforePrint();
    void DetailBeforePrint();

    using Label = kit::report::Label;
    ServiceOrderPrintContext ctx_;
    kit::report::VariantRows Qy_Movdia;
    Label* QRLabel7 = nullptr;  // HISTORICO
    Label* cells_[8] = {};      // CP1..CP8: QRLabel8..10, QRLabel1..4, QRLabel12
    Label* lbPagina = nullptr;
    kit::report::Shape *QRShape1 = nullptr, *QRShape2 = nullptr;
    QString style_;  // the print code of the last styled line
};

}  // namespace printing::serviceorders
