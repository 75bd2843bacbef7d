// "Dados da Conta a Receber": one instalment of the receivables list, shown.
#pragma once

#include <QDialog>
#include <memory>

namespace kit::db {
class DataSet;
}
namespace Ui {
class TfrmReceberDados;
}

namespace finance::lists {

class TfrmReceberDados : public QDialog {
    Q_OBJECT
public:
    // Shows the current row of `receber`.
    explicit TfrmReceberDados(const kit::db::DataSet& receber, QWidget* parent = nullptr);
    ~TfrmReceberDados() override;

    void btnCancelarClick();

    std::unique_ptr<Ui::TfrmReceberDados> ui;
};

}  // namespace finance::lists
