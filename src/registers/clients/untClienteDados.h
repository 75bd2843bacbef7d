// TfrmClienteDados ("Dados do Cliente"): one client of the data module's
// qrCliente, editable or shown only. "&Salvar" needs a name and a CPF/CNPJ of
// more than ten characters (no check digits here), then posts (the data
// module gives a new client its number and date and commits); closing any
// other way cancels the edit. The CEP buttons ask the data module's look-up;
// "Pesquisar CNPJ" opens the CNPJ consultation for a firm.
#pragma once

#include "registers/clients/NewerForms.h"

#include <memory>

namespace Ui {
class TfrmClienteDados;
}

namespace registers {

class TfrmClienteDados : public NewerRecordDialog {
    Q_OBJECT
public:
    TfrmClienteDados(shell::Tdm& dm, bool editUse, const Context& ctx = currentContext(), QWidget* parent = nullptr);
    ~TfrmClienteDados() override;

    std::unique_ptr<Ui::TfrmClienteDados> ui;

    bool salvar() override;
    void pesquisarCep(bool billing);
    void copiarEndereco();
    void pesquisarCnpj();

protected:
    void applyType() override;
};

}  // namespace registers
