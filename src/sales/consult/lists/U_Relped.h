// "Relação de Orçamentos e Pedidos" (the consultation's "Imprimir" >
// "Impressora"): the consultation's list as it stands, one shaded line per
// document, and its summary (DocumentList.h).
#pragma once

#include "sales/consult/lists/DocumentList.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace kit::db {
class Database;
}

namespace sales::consult {

class TF_Relped : public kit::report::Report {
public:
    TF_Relped(kit::db::Database& db, const Consultation& c);

    void QRSubDetail1BeforePrint(kit::report::Band& band, bool& print);
    void QRBand2BeforePrint(kit::report::Band& band, bool& print);

private:
    using Label = kit::report::Label;
    Label* label(kit::report::Band* b, const QString& name, double x, double y, double w,
                 Qt::Alignment a = Qt::AlignLeft);

    DocumentListing listing_;
    kit::report::VariantRows Qy_Movimento;
    bool finalizados_ = false;
    Label *lbStatus = nullptr, *lbMarca = nullptr, *lbDesc = nullptr, *lbArquiteto = nullptr, *lbRt = nullptr,
          *lbVlrRt = nullptr, *lbMj = nullptr, *lbBruto = nullptr, *lbMarketing = nullptr, *lbValor = nullptr,
          *lbComentario = nullptr;
    struct Figure {
        Label* value;
        Label* share;  // nullptr when the figure has none
    };
    Figure fOrcamentos{}, fDescPerd{}, fPedidos{}, fCancel{}, fTodos{}, fBruto{}, fVlrOrc{}, fVlrDescart{}, fVlrPed{},
        fVlrCancel{}, fValorTotal{}, fMedDesc{}, fTotal{}, fRt{}, fTotalRt{};
};

}  // namespace sales::consult
