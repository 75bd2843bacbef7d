// "Relação de Orçamentos e Pedidos" of the service-order search: one line per
// document of the search's list as shown (TF_Relped_rm), and the detailed
// list with every document's items, its running subtotal and the grand total
// (TF_Relped1_rm).
#pragma once

#include "operations/osside/OsSearchView.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

namespace operations::osside {

class TF_Relped_rm : public kit::report::Report {
public:
    explicit TF_Relped_rm(const OsSearchView& view);

    void QRBand2BeforePrint(kit::report::Band& band, bool& print);

protected:
    TF_Relped_rm(const OsSearchView& view, bool detailed);
    void fillLine();

    using Label = kit::report::Label;
    kit::report::VariantRows Qy_Movimento;
    kit::report::Band* QRBand2 = nullptr;
    Label* QRLabel1 = nullptr;
    Label *lbNumero = nullptr, *lbStatusEntr = nullptr, *lbConclusao = nullptr;
};

class TF_Relped1_rm : public TF_Relped_rm {
public:
    explicit TF_Relped1_rm(const OsSearchView& view);

    void QuickRep1BeforePrint();
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);
    void QRBand3BeforePrint(kit::report::Band& band, bool& print);

private:
    kit::report::VariantRows Qy_Movimento1;
    kit::report::Band* QRSubDetail1 = nullptr;
    Label *lbValor = nullptr, *lbSubTotal = nullptr, *lbTotal = nullptr;
    kit::text::Money subTotal_;
    kit::text::Money total_;
    QVariant subTotalOf_;  // the document the subtotal runs for
};

}  // namespace operations::osside
