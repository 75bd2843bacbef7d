// "Cadastro de Centro de Custos" and "Cadastro de Conta de Categorização -
// Centro de Custo": the list of CENTROCUSTO by description (cost centres also
// by level), "Novo", "Alterar", "Visualizar" in the data dialog, and
// "Excluir" of a centre no payable carries.
#pragma once

#include "finance/costcentres/CostCentres.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/ui/EditHold.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class Database;
class DataSetModel;
}  // namespace kit::db
namespace Ui {
class TfrmCentroCusto;
}

namespace finance::costcentres {

class CentroCustoRegister : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;  // first: the list reads through it

public:
    ~CentroCustoRegister() override;

    void FormShow();
    void btnPesquisarClick();
    void btnAdicionarClick();
    void btnEditarClick();
    void btnVisualizarClick();
    void btnExcluirClick();
    void btnFecharClick();
    // "1" to the largest level, the first chosen.
    void CarregaNiveis();

    kit::db::DataSet qrCentroCusto;
    std::unique_ptr<Ui::TfrmCentroCusto> ui;

protected:
    CentroCustoRegister(kit::db::Database& db, Kind kind, QWidget* parent);
    void showEvent(QShowEvent* e) override;

private:
    Centre current() const;
    // The data dialog of this register, on `row`.
    int openDados(const Centre& row, bool editable);
    int openDadosModal(const Centre& row, bool editable);

    kit::db::Database& db_;
    Kind kind_;
    std::unique_ptr<kit::db::DataSetModel> model_;
    bool shown_ = false;
    // A centre is typed in its data dialog: the list and its search wait
    // behind it.
    kit::ui::EditHold hold_;
};

class TfrmCentroCusto : public CentroCustoRegister {
    Q_OBJECT
public:
    explicit TfrmCentroCusto(kit::db::Database& db, QWidget* parent = nullptr);
};

}  // namespace finance::costcentres
