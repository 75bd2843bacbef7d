// TF_Comparativo: the comparison sheet of an order. Each item of kinds "1"
// to "3" prints twice, the sold figures over the measured ones (QTDE_E,
// COMPRIMENTO_E, LARGURA_E, QTDE_M2_E), then the difference and what it is
// worth, blue for an extra, red for a shortfall; each room closes with the
// running total of the whole order so far.
//
// The rows are read in the sales form's work transaction (the "Comparativo"
// command has just rebuilt the rooms there).
#pragma once

#include "printing/layouts/SalesLayout.h"

#include <functional>
#include <vector>

namespace printing::layouts {

// One item's difference and its value: by m² when the item has m²,
// otherwise by quantity at its unit price (0 without quantity or total).
struct ComparedItem {
    double difference = 0;
    double value = 0;
};
ComparedItem compareItem(const QVariantMap& item);

class TF_Comparativo : public SalesLayout {
public:
    explicit TF_Comparativo(SalesPrintContext context);

    void QuickRep1BeforePrint();
    void QRBand1BeforePrint(kit::report::Band& band, bool& print);
    void QRBand3BeforePrint(kit::report::Band& band, bool& print);
    void QRBand4BeforePrint(kit::report::Band& band, bool& print);
    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);
    void QRSubDetail2BeforePrint(kit::report::Band& band, bool& print);
    void QRBand2BeforePrint(kit::report::Band& band, bool& print);

private:
    void buildHeader();
    void buildTitle();
    void buildRoomAndItems();
    void CarregaLogo();

    kit::text::Money runningTotal_;

    Label *lbDigitador = nullptr, *lbTipo = nullptr, *lbNumero = nullptr, *lbValidade = nullptr, *lbData = nullptr;
    std::vector<std::pair<Label*, std::function<QString()>>> title_;
    Label* lbAmbiente = nullptr;
    Label *hdQtde = nullptr, *hdUnd = nullptr, *hdComp = nullptr, *hdLarg = nullptr, *hdM2 = nullptr, *hdDif = nullptr,
          *hdValor = nullptr;
    kit::report::Memo* lbDescricao = nullptr;
    kit::report::Shape* lnItem = nullptr;
    Label *lbQtde = nullptr, *lbUnd = nullptr, *lbComp = nullptr, *lbLarg = nullptr, *lbM2 = nullptr,
          *lbQtdeE = nullptr, *lbCompE = nullptr, *lbLargE = nullptr, *lbM2E = nullptr, *lbDif = nullptr,
          *lbValor = nullptr;
    Label *lbTotalCap = nullptr, *lbTotal = nullptr;
    Label* lbRodape = nullptr;
};

}  // namespace printing::layouts
