// "Pesquisa de Fornecedor": picks a catalogue service and completes the line
// a production plan gets by hand.
#pragma once

#include "operations/production/PcpPosting.h"
#include "registers/pattern/RegisterContext.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kit::ui {
class DbGrid;
class RealEdit;
}  // namespace kit::ui

namespace Ui {
class TfrmPesqServico;
}

namespace operations::production {

class TfrmPesqServico : public QDialog {
    Q_OBJECT
public:
    TfrmPesqServico(const PcpLine& from, const registers::Context& ctx, QWidget* parent = nullptr);
    ~TfrmPesqServico() override;

    QLineEdit* edtServico;
    QPushButton *btnPesquisar, *btnSelecionar, *btnCancelar, *btnSalvar;
    kit::ui::DbGrid* gridDados;
    kit::ui::RealEdit *edtQuantidade, *edtTotal;
    QLabel *lblServico, *lblUnitario;

    kit::db::DataSet& qrServico() { return *qrServico_; }
    void btnPesquisarClick();
    void chooseService();
    void edtQuantidadeExit();
    void btnSalvarClick();

    // The key of the line saved, 0 before.
    int savedLine() const { return saved_; }

private:
    std::unique_ptr<Ui::TfrmPesqServico> ui;

    PcpLine from_;
    registers::Context ctx_;
    kit::db::Transaction tr_;
    std::unique_ptr<kit::db::DataSet> qrServico_;
    std::optional<qint64> codigo_;
    QString descricao_;
    kit::text::Money vlVenda_;
    int saved_ = 0;
};

}  // namespace operations::production
