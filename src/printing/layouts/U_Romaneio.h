// TF_Romaneio: the delivery packing list of an order, room by room, with a
// box to tick per item: only raw material and resale products are goods to
// deliver. The client's billing address, the reference point and the
// architect head it; three partial deliveries and the final one wait for a
// date and a signature, beside a notes box, over the seller's and the
// deliverer's signatures.
//
// The rows are the printed lines the delivery slip command has just written
// in the sales form's work transaction, read there uncommitted.
#pragma once

#include "printing/layouts/SalesLayout.h"

namespace printing::layouts {

class TF_Romaneio : public SalesLayout {
public:
    explicit TF_Romaneio(SalesPrintContext context);

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& print);
    void QRBand3BeforePrint(kit::report::Band& band, bool& print);
    void QRBand4BeforePrint(kit::report::Band& band, bool& print);
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);
    void QRBand5BeforePrint(kit::report::Band& band, bool& print);
    void QRBand2BeforePrint(kit::report::Band& band, bool& print);

private:
    void buildHeader();
    void buildTitle();
    void buildRoomAndItems();
    void buildSummary();

    Label *lbTipo = nullptr, *lbNumero = nullptr, *lbData = nullptr;
    Label *lbCliente = nullptr, *lbEndereco = nullptr, *lbBairro = nullptr, *lbCidade = nullptr, *lbCep = nullptr,
          *lbUf = nullptr, *lbCpf = nullptr, *lbRg = nullptr, *lbTelefone = nullptr, *lbCelular = nullptr,
          *lbFax = nullptr, *lbReferencia = nullptr, *lbArquiteto = nullptr, *lbArqCelular = nullptr,
          *lbArqTelefone = nullptr;
    Label* lbAmbiente = nullptr;
    Label *lbQtde = nullptr, *lbDescricao = nullptr, *lbDescricao1 = nullptr, *lbUnd = nullptr, *lbComp = nullptr,
          *lbX = nullptr, *lbLarg = nullptr;
    std::vector<Label*> entregaNomes_;
    Label* lbVendedor = nullptr;
    Label* lbRodape = nullptr;
};

}  // namespace printing::layouts
