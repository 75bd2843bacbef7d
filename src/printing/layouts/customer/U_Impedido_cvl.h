// TF_Impedido_cvl: the budget or order of the firm Corvale (CNPJ
// 90.000.002/0001-02), opened by the sales form's "Impressao Corvale" over
// the print copy of the items (box "6"): the firm's logo, the number, date
// and validity, the architect (when the register knows his CEP), the client
// and job site, every room with its lines and subtotal, the totals and the
// text of payment, delivery and general conditions with the approval line.
// The sales form's hide boxes do not change it; "Valores" hides the money
// sums.
#pragma once

#include "printing/layouts/SalesPrintContext.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"
#include "kit/text/Money.h"

#include <QStringList>

namespace printing::layouts {

class TF_Impedido_cvl : public kit::report::Report {
public:
    explicit TF_Impedido_cvl(SalesPrintContext context);

    // "Local:  " and the job site as the sales form holds it.
    static QString siteLine(const SalesPrintContext& c);
    // The summary's text: payment, delivery, general conditions, approval.
    static QStringList conditionsText(const SalesPrintContext& c);

private:
    using Band = kit::report::Band;
    using Label = kit::report::Label;

    void buildHeader();
    void buildTitle();
    void buildRooms();
    void buildSummary();
    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(Band& band, bool& print);
    void QRBand3BeforePrint(Band& band, bool& print);
    void ChildBand1BeforePrint(Band& band, bool& print);
    void QRBand4BeforePrint(Band& band, bool& print);
    void QRSubDetail1BeforePrint(Band& band, bool& print);
    void QRSubDetail2BeforePrint(Band& band, bool& print);
    void QRBand5BeforePrint(Band& band, bool& print);

    const SalesPrintContext c_;
    kit::report::VariantRows tAmbiente;
    kit::report::VariantRows tMovitemp;
    kit::text::Money roomTotal_;

    Band *QRBand1, *QRSubDetail1;
    kit::report::Image* QRImage1;
    Label *lbTipo, *lbCodigo, *lbValidade, *lbData;
    Label *lbArquiteto, *lbArqEndereco, *lbArqBairro, *lbArqCidade, *lbArqTelefones;
    Label *lbCliente, *lbLocal, *lbCidade, *lbTelefones;
    Label *lbAmbiente, *cUnid, *cQuant, *cUnit, *cTotal;
    kit::report::Memo* cDescricao;
    kit::report::Shape* lnItem;
    Label *cpSubAmbiente, *vlSubAmbiente;
    Label *cpSubTotal, *vlSubTotal, *cpDesconto, *vlDesconto, *cpIpi, *vlIpi, *cpColocacao, *vlColocacao, *cpTotal,
        *vlTotal;
    kit::report::Shape* lnTotal;
    kit::report::Memo* QrTxt;
    Label *lbRodape1, *lbRodape2, *lbPabx;
};

}  // namespace printing::layouts
