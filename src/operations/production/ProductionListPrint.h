// The print of a production list (the user's X_PRODUCAO lines in the grid's
// order): "Relação de Serviços a Serem Produzidos" of both production lists.
#pragma once

#include "operations/production/ProductionLines.h"

#include "kit/report/Report.h"
#include "kit/report/RowSource.h"

namespace operations::production {

struct ListPrintSetup {
    QString company;
    QString title;
    bool sentSplit = false;  // the not-sent value and the shares beside it
    double gratPercent = 0;  // above 0: "VL. P/ GRAT." on item and product lines
    double qtdeOutros = 0, qtdeM2 = 0, valorTotal = 0;
};

class ProductionListPrint : public kit::report::Report {
public:
    ProductionListPrint(QVector<QVariantMap> lines, ListPrintSetup setup);

private:
    void start();
    void lineBeforePrint(kit::report::Band& band, bool& print);
    void summaryBeforePrint(kit::report::Band& band, bool& print);

    kit::report::VariantRows rows_;
    ListPrintSetup setup_;
    int plainLines_ = 0;
    kit::text::Money grat_;
    kit::report::Label *QRLabelNEnv, *QRLabelNEnvPct, *QRLabelQtde, *QRLabelValor, *QRLabelEnvPct, *QRLabelGrat;
    kit::report::Label* QRLabelGratTotal;
};

// The production list of sold items' print, and the analysis' print.
class TF_Producao1 : public ProductionListPrint {
public:
    using ProductionListPrint::ProductionListPrint;
};
class TF_Produca1 : public ProductionListPrint {
public:
    using ProductionListPrint::ProductionListPrint;
};

}  // namespace operations::production
