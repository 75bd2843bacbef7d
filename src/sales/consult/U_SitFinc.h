// "Situação Financeira do Cliente": every instalment of a client, or of the
// document alone, with the interest of the days late when the shop charges
// it. One window for both openers: the sales form (TF_Sitfin, its client and
// document) and the consultation's "Parc. Vencida" (TF_SitFinc, the selected
// row's).
#pragma once

#include "sales/consult/FinancialSituation.h"
#include "sales/consult/NoteDocument.h"

#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_SitFinc;
}

namespace sales::consult {

class TF_SitFinc : public QDialog {
    Q_OBJECT
public:
    TF_SitFinc(QWidget* parent, OpenedFrom from, const registers::Context& ctx = registers::currentContext());
    ~TF_SitFinc() override;

    std::unique_ptr<Ui::TF_SitFinc> ui;
    kit::db::Transaction IBTransaction1;
    kit::db::DataSet Qy_Receber;  // the user's X_PAREC rows
    const SituationTotals& totals() const { return totals_; }

    void BitBtn1Click();  // "Processar"
    void Button1Click();  // "Imprimir"

private:
    registers::Context ctx_;
    NoteDocument doc_;
    SituationTotals totals_;
};

}  // namespace sales::consult
