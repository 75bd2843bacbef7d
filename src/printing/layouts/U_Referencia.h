// TF_Conferencia ("Relatório de Conferencia"): the document's items room by
// room, each with its total quantity (its area in m², or its count), for
// checking an order before it goes to production. Reads the user's
// X_AMBIENTE rooms and X_MOVITEMP items in the sales form's work
// transaction, so it sees the rows of the print before they are committed.
#pragma once

#include "printing/layouts/SheetContext.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace printing {

class TF_Conferencia : public kit::report::Report {
public:
    explicit TF_Conferencia(const SheetContext& ctx);

private:
    using Band = kit::report::Band;
    using Label = kit::report::Label;

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(Band& band, bool& print);
    void QRBand3BeforePrint(Band& band, bool& print);
    void QRBand4BeforePrint(Band& band, bool& print);
    void QRSubDetail1BeforePrint(Band& band, bool& print);

    const SheetContext& ctx_;
    kit::report::VariantRows tAmbiente;
    kit::report::VariantRows tMovitemp;

    Label *lbEmpresa, *lbTipo, *lbNumero, *lbData;
    Label *lbCliente, *lbEndereco, *lbBairro, *lbCidade, *lbCep, *lbUf, *lbTelefone, *lbCelular, *lbFax;
    Label *lbArquiteto, *lbArqCelular, *lbArqTelefone;
    Label* lbAmbiente;
    Label *cQtde, *cDescricao, *cDescricao1, *cUm, *cComprimento, *cX, *cLargura, *cTotal;
};

}  // namespace printing
