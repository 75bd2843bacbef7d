// "Dados da Conta a Pagar": one payable instalment, shown or changed, with
// the other instalments of its document and its cost centres. Supplier,
// account and cost centres stay as entered.
#pragma once

#include "finance/payablesc/PagarEntrada.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class DataSetModel;
}
namespace finance::ledger {
class EditedRow;
}
namespace Ui {
class TfrmPagarDados;
}

namespace finance::payablesc {

class TfrmPagarDados : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;

public:
    // `editable`: "Alterar" (the data group enabled); else "Visualizar".
    TfrmPagarDados(const registers::Context& ctx, int codigo, bool editable, QWidget* parent = nullptr);
    ~TfrmPagarDados() override;

    void btnSalvarClick();
    void btnCancelarClick();

    kit::db::DataSet qrPagarParc;
    kit::db::DataSet qrCentroCusto;
    std::unique_ptr<Ui::TfrmPagarDados> ui;

private:
    void load();

    registers::Context ctx_;
    int codigo_;
    bool editable_;
    payables::Title title_;
    std::unique_ptr<ledger::EditedRow> conta_;  // the instalment as read: "Salvar" writes the boxes changed
    QList<FormaPgto> formas_;
    std::unique_ptr<kit::db::DataSetModel> parcModel_;
    std::unique_ptr<kit::db::DataSetModel> centreModel_;
};

}  // namespace finance::payablesc
