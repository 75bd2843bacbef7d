// TF_Check_L ("Check List"): the installation quality check list, one page
// filled in by hand at the site: the company and the document on top, the
// client's phones and address, then the fixed list of checks with yes/no
// boxes and the site manager's signature.
#pragma once

#include "printing/layouts/SheetContext.h"

#include "kit/report/Report.h"

namespace printing {

class TF_Check_L : public kit::report::Report {
public:
    explicit TF_Check_L(const SheetContext& ctx);

private:
    using Band = kit::report::Band;
    using Label = kit::report::Label;

    void QRBand1BeforePrint(Band& band, bool& print);
    void QRBand3BeforePrint(Band& band, bool& print);

    const SheetContext& ctx_;
    Label *lbEmpresa, *lbTipo, *lbNumero, *lbData;
    Label *lbCliente, *lbTelefone, *lbCelular, *lbFax, *lbEndereco, *lbProfissional;
};

}  // namespace printing
