// The quick budget's print: the lines of the sales form's quick-budget
// preview (X_ORCAMENTO, in the order the preview wrote them: room titles,
// module titles, items, the item group's and the room's totals), under the
// document and its client, then the totals, the shop's fixed notes, the
// observations and the two signatures. One layout, two firms:
// TF_Impedido_nuvar for every shop, TF_Impedido_Quildes (its letterhead,
// the seller on top, a shorter client block) for the firm of CNPJ
// 90.000.026/0001-26. The panel's own "Ocultar:" boxes hide its columns.
#pragma once

#include "printing/layouts/SalesPrintContext.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

#include <QStringList>

namespace printing::layouts {

class QuickBudget : public kit::report::Report {
public:
    enum class Firm { Nuvar, Quildes };
    QuickBudget(Firm firm, SalesPrintContext context);

    // "Endereço..:": the client's street, number and complement when set,
    // district, city-UF and CEP.
    static QString clientAddress(const QVariantMap& cliente);
    // The shop's fixed notes of the left box.
    static QStringList fixedNotes();
    // The summary's text as the last pass wrote it: the observations and the
    // signatures, lined up with blanks.
    const QStringList& textBlock() const;

private:
    using Band = kit::report::Band;
    using Label = kit::report::Label;

    void buildHeader();
    void buildTitle();
    void buildLines();
    void buildSummary();
    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(Band& band, bool& print);
    void QRBand3BeforePrint(Band& band, bool& print);
    void QRSubDetail1BeforePrint(Band& band, bool& print);
    void QRBand5BeforePrint(Band& band, bool& print);

    const Firm firm_;
    const SalesPrintContext c_;
    kit::report::VariantRows Qy_Orcatemp;
    double descriptionSize_ = 7;  // the size the last title row set

    kit::report::Image* QRImage1 = nullptr;
    Label *lbEmpresa, *lbTopo, *lbTipo, *lbNumero, *lbValidade = nullptr, *lbData;
    Label *lbCliente, *lbTelefone, *lbCpf, *lbEndereco, *lbRg = nullptr, *lbContato = nullptr, *lbEmail = nullptr;
    Label *hQtde, *hComp, *hLarg, *hM2, *hUn, *hVlUnit;
    Label *cDescricao, *cQtde, *cComp, *cLarg, *cM2, *cUn, *cVlUnit, *cUm = nullptr, *cTotal;
    kit::report::Shape *lnTopo, *lnTotalItem;
    Label *cpSubTotal, *vlSubTotal, *cpDesconto, *vlDesconto, *cpIpi, *vlIpi, *cpColocacao, *vlColocacao, *vlTotal;
    Label* lbPrevEntr;
    kit::report::Memo* QrTxt;
};

}  // namespace printing::layouts
