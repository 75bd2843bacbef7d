// "Adicionar Contas a Pagar": a new payable in N monthly instalments of the
// value typed, with its supplier, expense account, payment form and the
// cost centres chosen in "Centro de Custo".
#pragma once

#include "finance/payablesc/PagarEntrada.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

namespace kit::db {
class DataSetModel;
}
namespace Ui {
class TfrmPagarDadosAdd;
}

namespace finance::payablesc {

class TfrmPagarDadosAdd : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;

public:
    TfrmPagarDadosAdd(const registers::Context& ctx, const QDate& today, QWidget* parent = nullptr);
    ~TfrmPagarDadosAdd() override;

    void FormShow();
    void btnSalvarClick();
    void btnCancelarClick();
    void btnFornecedorPesqClick();
    void btnPlanoContasPesqClick();
    void btnCentroCustoClick();

    // What the boxes hold.
    NovaConta conta() const;
    // The keys written by "&Salvar".
    const QList<int>& written() const { return written_; }

    kit::db::DataSet qrTempCentroCusto;
    std::unique_ptr<Ui::TfrmPagarDadosAdd> ui;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void reopenChosen();

    registers::Context ctx_;
    QDate today_;
    QList<FormaPgto> formas_;
    std::unique_ptr<kit::db::DataSetModel> model_;
    QList<int> written_;
    bool shown_ = false;
};

}  // namespace finance::payablesc
