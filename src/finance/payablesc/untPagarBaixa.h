// "Baixa da Conta a Pagar": pays an instalment, fully or in part, from an
// account, with an own cheque or with received cheques picked in the list
// (the picks live in this dialog until the save hands them over).
#pragma once

#include "finance/cheques/ChequePicks.h"
#include "finance/payablesc/PagarBaixa.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class DataSetModel;
}
namespace Ui {
class TfrmPagarBaixa;
}

namespace finance::payablesc {

class TfrmPagarBaixa : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;

public:
    TfrmPagarBaixa(const registers::Context& ctx, int codigo, const QDate& today, QWidget* parent = nullptr);
    ~TfrmPagarBaixa() override;

    void btnSalvarClick();
    void btnCancelarClick();
    void chkChequeTerceiroClick(bool on);
    void edtDataFimExit();
    void gridChequesDblClick();

    Pagamento pagamento() const;
    bool saved() const { return saved_; }

    kit::db::DataSet qrCheques;
    std::unique_ptr<Ui::TfrmPagarBaixa> ui;

private:
    void showPicks();

    registers::Context ctx_;
    QDate today_;  // the list's today: its cash day must stand open at the save
    payables::Title title_;
    cheques::ChequePicks picks_;
    std::unique_ptr<kit::db::DataSetModel> model_;
    bool saved_ = false;
};

}  // namespace finance::payablesc
