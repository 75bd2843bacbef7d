// The O.S. of model 2 (TF_impedido_bs1) and the delivery order, or the O.S.
// printed with values (TF_Impedido_bs2): numbered items with sizes in
// metres, the weights box in every page footer, and
//  - model 2: the production stages, the observation text, the internal-order
//    picture or the tombstone text, the "N Ã O    A U T O R I Z A D O" column;
//  - with values: item values and m², totals, the discount, the carrier, the
//    delivery or conference text and the receiver's signature.
#pragma once

#include "printing/serviceorders/ServiceOrderLayout.h"

namespace printing::serviceorders {

class ServiceOrderModel2 : public ServiceOrderLayout {
public:
    void QuickRep1BeforePrint();

protected:
    // `modelDA`: the work sheet and client copy of model D.A.
    // (TF_Impedido_bsd1, TF_Impedido_bsd2), which print the company's name
    // only with the header style of EMPRESA.TIPO other than "1".
    ServiceOrderModel2(ServiceOrderPrintContext ctx, bool values, bool modelDA = false);

    // Whether the item's values print (CheckBox5 or CheckBox9).
    bool valuesShown() const { return ctx_.CheckBox5 || ctx_.CheckBox9; }

private:
    void buildHeader();
    void buildClientBlock();
    void buildRoomAndItems();
    void buildSummaryModel2();
    void buildSummaryValues();
    void buildFooter();
    // "Data:", "Nome:" and "CPF:" of whoever receives the goods, from `y`.
    void buildReceipt(Band* b, double y);
    void buildNotAuthorised();

    const bool values_;
    const bool modelDA_;
    kit::report::Image* imgProduto = nullptr;
    Label* hdModelo = nullptr;
    Label *hdComp = nullptr, *hdLarg = nullptr;
    Band* QRBand3 = nullptr;
    Band* QRBand4 = nullptr;
    Band* QRSubDetail1 = nullptr;
    Band* QRBand5 = nullptr;
    Label* lbAmbiente = nullptr;
    Label *hdM2 = nullptr, *hdValor = nullptr;
    Label *lbQtde = nullptr, *lbComp = nullptr, *lbX = nullptr, *lbLarg = nullptr, *lbM2Item = nullptr,
          *lbItem = nullptr, *lbCodigo = nullptr, *lbValor = nullptr;
    kit::report::Memo* lbDescricao = nullptr;
    Label* lbCpf = nullptr;
    // Model 2 summary
    kit::report::Image* imgOsi = nullptr;
    kit::report::Memo* mmRelacao = nullptr;
    kit::report::Shape *frLapide1 = nullptr, *frLapide2 = nullptr;
    kit::report::Memo* mmLapide = nullptr;
    // Values summary
    Label *capTotalM2 = nullptr, *lbTotalM2 = nullptr, *capValorTotal = nullptr, *lbValorTotal = nullptr,
          *capDesconto = nullptr, *lbDesconto = nullptr, *capComDesc = nullptr, *lbComDesc = nullptr,
          *lbTransp = nullptr;
    kit::report::Shape* lnTotais = nullptr;
    kit::report::Memo* mmTexto = nullptr;
    // Footer
    Label *ftM2 = nullptr, *ftKg = nullptr, *ftMat = nullptr, *ftRev = nullptr, *ftNumero = nullptr;
    Label* lbNaoAutorizado = nullptr;
};

}  // namespace printing::serviceorders
