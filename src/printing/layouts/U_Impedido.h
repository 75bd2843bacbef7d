// TF_Impedido: the budget of print model 1. A page header with the logo and
// the document box, the client block, per room its items and subtotal, and a
// closing block with the conditions text, the totals, the observations and
// three signatures; the word "O R Ç A M E N T O" down the left margin when
// the parameter record asks for it.
//
// It prints the document of the sales form as SalesPrintContext took it, and
// the user's rooms (X_AMBIENTE) and items (X_MOVITEMP) read afresh at the
// start of every pass, so a second pass prints the same figures.
#pragma once

#include "printing/layouts/SalesLayout.h"

namespace printing::layouts {

class TF_Impedido : public SalesLayout {
public:
    explicit TF_Impedido(SalesPrintContext context);

    // The handlers, in the order the report raises them.
    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& print);
    void QRBand3BeforePrint(kit::report::Band& band, bool& print);
    void QRBand4BeforePrint(kit::report::Band& band, bool& print);
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);
    void QRSubDetail2BeforePrint(kit::report::Band& band, bool& print);
    void QRBand5BeforePrint(kit::report::Band& band, bool& print);
    void QRBand2BeforePrint(kit::report::Band& band, bool& print);
    void QuickRep1AfterPrint();

private:
    void buildHeader();
    void buildClientBlock();
    void buildRoomAndItems();
    void buildClosingBlock();
    void buildFooterAndMargin();

    // Header
    Label *lbTipo = nullptr, *lbNumero = nullptr, *lbValidade = nullptr, *lbData = nullptr;
    // Client block
    Label *lbCliente = nullptr, *lbMarketing = nullptr, *lbEndereco = nullptr, *lbUsuarioCap = nullptr,
          *lbUsuario = nullptr, *lbBairro = nullptr, *lbCidade = nullptr, *lbCep = nullptr, *lbUf = nullptr,
          *lbCpf = nullptr, *lbRg = nullptr, *lbTelefone = nullptr, *lbCelular = nullptr, *lbFax = nullptr,
          *lbArquiteto = nullptr, *lbArqCelular = nullptr, *lbArqTelefone = nullptr;
    // Room heading and item row
    Label *lbAmbiente = nullptr, *hdDescricao = nullptr, *hdModelo = nullptr, *hdQtde = nullptr, *hdUnd = nullptr,
          *hdVlUnit = nullptr, *hdVlTotal = nullptr;
    kit::report::Memo* lbDescricao = nullptr;
    kit::report::Image* imgModelo = nullptr;
    Label *lbQtde = nullptr, *lbUnd = nullptr, *lbVlUnit = nullptr, *lbVlTotal = nullptr;
    // Room subtotal
    Label *lbSubTotalCap = nullptr, *lbSubTotal = nullptr;
    kit::report::Shape *lnSub1 = nullptr, *lnSub2 = nullptr;
    // Closing block
    kit::report::RichText* QRRichText1 = nullptr;
    Label *capSubTotal = nullptr, *vlSubTotal = nullptr, *capAcrescimo = nullptr, *vlAcrescimo = nullptr,
          *capIpi = nullptr, *vlIpi = nullptr, *capDesconto = nullptr, *vlDesconto = nullptr, *capTotal = nullptr,
          *vlTotal = nullptr, *lbDataEntrega = nullptr, *lbFrase = nullptr, *lbPrazo = nullptr, *lbVendedor = nullptr,
          *capVendedor = nullptr, *lbMedidor = nullptr, *lbClienteAss = nullptr, *lbClienteDoc = nullptr;
    kit::report::Shape *lnTotal = nullptr, *lnVendedor = nullptr;
    kit::report::Memo* lbObs = nullptr;
    // Footer and margin
    Label* lbVertical = nullptr;
};

}  // namespace printing::layouts
