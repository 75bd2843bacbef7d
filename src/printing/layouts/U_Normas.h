// TF_Normas ("Normas para execução do pedido"): the rules under which the
// order is carried out, for the client's signature: the shop's rules text
// (TEXTOS.NORMAS, or the sheet's own when the shop keeps none) followed by the
// extra rules typed for this document, then the client's and the seller's
// (or the company's) signature lines.
#pragma once

#include "printing/layouts/SheetContext.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace printing {

// The rules the sheet prints when the shop keeps no text of its own.
QString defaultOrderRules();

class TF_Normas : public kit::report::Report {
public:
    explicit TF_Normas(const SheetContext& ctx);

private:
    using Band = kit::report::Band;
    using Label = kit::report::Label;

    void QuickRep1BeforePrint();
    void QRBand3BeforePrint(Band& band, bool& print);
    void QRBand1BeforePrint(Band& band, bool& print);

    const SheetContext& ctx_;
    // The one row the text band prints: the band goes on over as many pages
    // as its memo needs.
    kit::report::VariantRows memoRow_;

    Band *QRBand4, *QRBand3, *QRBand1, *QRBand2;
    kit::report::Image* QRImage1;
    Label *lbEmpresa, *lbTipo, *lbNumero, *lbData;
    Label *lbCliente, *lbTelefone, *lbCelular, *lbEndereco, *lbProfissionalCap, *lbProfissional;
    kit::report::Memo* QRMemo1;
    Label *lbAssCliente, *lbAssVendedor, *lbAssCnpj;
};

}  // namespace printing
