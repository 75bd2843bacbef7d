// TfrmClienteConsultaCNPJ ("Consulta CNPJ"): a firm's data by its CNPJ,
// behind a captcha, written into the client the newer dialog is editing.
// The consultation itself is the installed CnpjConsultation.
#pragma once

#include <QDialog>
#include <memory>

class QTimer;

namespace Ui {
class TfrmClienteConsultaCNPJ;
}

namespace kit::db {
class DataSet;
}

namespace registers {

class TfrmClienteConsultaCNPJ : public QDialog {
    Q_OBJECT
public:
    // `client`: the row being edited; `cnpj`: what the dialog's CNPJ box holds.
    TfrmClienteConsultaCNPJ(kit::db::DataSet& client, const QString& cnpj, QWidget* parent = nullptr);
    ~TfrmClienteConsultaCNPJ() override;

    std::unique_ptr<Ui::TfrmClienteConsultaCNPJ> ui;

    void atualizarCaptcha();  // "Atualizar Captcha", and at opening
    bool consultar();         // "Consultar"

private:
    kit::db::DataSet& client_;
    QTimer* timer_ = nullptr;
};

}  // namespace registers
