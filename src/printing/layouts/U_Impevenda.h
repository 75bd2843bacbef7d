// TF_Impevenda: the order ("Pedido"). Over the budget skeleton it prints a
// richer header (typist, contract, web site), the client from the register
// and the work site, per room its text, the items with their measures and
// sale units and the quantities by kind, and a closing block with the
// payment plan in twelve fixed slots (or two summary lines past twelve), the
// delivery forecast, the totals, the conditions text, the observations and
// two signatures.
//
// The user's rooms, items (X_MOVITEMP, or the printed lines of X_MOVITEMP2
// under the model boxes "3" and "4"), room texts and instalments are read
// afresh at the start of every pass.
#pragma once

#include "printing/layouts/SalesLayout.h"

#include <array>

namespace printing::layouts {

class TF_Impevenda : public SalesLayout {
public:
    explicit TF_Impevenda(SalesPrintContext context);

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& print);
    void QRBand3BeforePrint(kit::report::Band& band, bool& print);
    void QRBand4BeforePrint(kit::report::Band& band, bool& print);
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);
    void QRSubDetail2BeforePrint(kit::report::Band& band, bool& print);
    void QRBand5BeforePrint(kit::report::Band& band, bool& print);
    void QRBand2BeforePrint(kit::report::Band& band, bool& print);
    void QuickRep1AfterPrint();

    // One instalment slot: number, due date, value, payment form.
    struct Slot {
        kit::report::Label *numero, *vencimento, *valor, *fpgto;
    };

private:
    void buildHeader();
    void buildTitle();
    void buildRoomAndItems();
    void buildClosingBlock();
    void buildFooter();
    void setTitleHeight(double h);
    void setMeasures(bool visible);

    bool linhasImpressas_ = false;     // X_MOVITEMP2 instead of X_MOVITEMP
    QVector<QVariantMap> tAmb_;        // the room texts
    QVector<QVariantMap> soldItems_;   // X_MOVITEMP under the printed lines: the room footer's quantities
    QVector<QVariantMap> tParcetemp_;  // the instalments
    double qtdeMat_ = 0, qtdePrv_ = 0, qtdeSer_ = 0, qtdeMob_ = 0;

    // Header
    Label *lbSite = nullptr, *lbDigitador = nullptr, *lbTipo = nullptr, *lbNumero = nullptr, *lbContrato = nullptr,
          *lbData = nullptr;
    // Title
    std::vector<kit::report::Control*> obra_, arquiteto_;
    kit::report::Shape *lnObra = nullptr, *lnArquiteto = nullptr, *lnFim = nullptr;
    Label *lbCliente = nullptr, *lbMarketing = nullptr, *lbPerfil = nullptr, *lbEndereco = nullptr, *lbBairro = nullptr,
          *lbCidade = nullptr, *lbCep = nullptr, *lbUf = nullptr, *lbCpf = nullptr, *lbRg = nullptr,
          *lbTelefone = nullptr, *lbCelular = nullptr, *lbEmail = nullptr, *lbObra = nullptr, *lbObraEnd = nullptr,
          *lbObraBairro = nullptr, *lbObraCidade = nullptr, *lbObraCep = nullptr, *lbObraUf = nullptr,
          *capArqFone = nullptr, *lbArqFone = nullptr, *lbArquiteto = nullptr, *lbArqCelular = nullptr,
          *lbArqEmail = nullptr;
    // Room heading
    Label* lbAmbiente = nullptr;
    kit::report::Memo* mmTexto = nullptr;
    Label *hdQtde = nullptr, *hdDescricao = nullptr, *hdModelo = nullptr, *hdM2 = nullptr, *hdComp = nullptr,
          *hdLarg = nullptr, *hdUnd = nullptr, *hdVlUnit = nullptr, *hdVlTotal = nullptr;
    // Item row
    Label* lbQtde = nullptr;
    kit::report::Memo* lbDescricao = nullptr;
    kit::report::Image* imgModelo = nullptr;
    Label *lbM2 = nullptr, *lbComp = nullptr, *lbX = nullptr, *lbLarg = nullptr, *lbUnd = nullptr, *lbVlUnit = nullptr,
          *lbVlTotal = nullptr;
    // Room footer
    Label *lbQtdeMat = nullptr, *lbQtdePrv = nullptr, *lbQtdeSer = nullptr, *lbQtdeMob = nullptr,
          *lbSubTotalCap = nullptr, *lbSubTotal = nullptr;
    // Closing block
    Label *capFormaPgto = nullptr, *lbFormaPgto = nullptr, *capEntrada = nullptr, *lbEntrada = nullptr,
          *lbEntradaFpgto = nullptr, *capPrevEntrega = nullptr, *lbPrevEntrega = nullptr, *lbResumo1 = nullptr,
          *lbResumo2 = nullptr, *capSubTotal = nullptr, *vlSubTotal = nullptr, *capDesconto = nullptr,
          *vlDesconto = nullptr, *capIpi = nullptr, *vlIpi = nullptr, *capColocacao = nullptr, *vlColocacao = nullptr,
          *capTotal = nullptr, *vlTotal = nullptr, *capObs = nullptr, *lbAssEmpresa = nullptr, *lbAssEmpresa2 = nullptr,
          *lbAssEmpresa3 = nullptr, *lbClienteAss = nullptr, *lbClienteDoc = nullptr;
    kit::report::Shape *lnPagamento = nullptr, *frTotal = nullptr;
    std::array<Slot, 12> slots_{};
    kit::report::RichText* QRRichText1 = nullptr;
    kit::report::Memo* lbObs = nullptr;
    // Footer
};

}  // namespace printing::layouts
