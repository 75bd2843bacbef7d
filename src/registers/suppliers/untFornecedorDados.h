// TfrmFornecedorDados ("Dados do Fornecedor"): one supplier of the data
// module's qrFornecedor, editable ("edit" use, from Novo and Alterar) or
// shown only ("view" use). "&Salvar" checks the CPF/CNPJ with the data
// module's checks, the name and the number's length, then posts (committed
// at once); closing in any other way cancels the edit.
#pragma once

#include "registers/clients/NewerForms.h"

#include <memory>

namespace Ui {
class TfrmFornecedorDados;
}

namespace registers {

class TfrmFornecedorDados : public NewerRecordDialog {
    Q_OBJECT
public:
    TfrmFornecedorDados(shell::Tdm& dm, bool editUse, const Context& ctx = currentContext(), QWidget* parent = nullptr);
    ~TfrmFornecedorDados() override;

    std::unique_ptr<Ui::TfrmFornecedorDados> ui;

    bool salvar() override;  // "&Salvar"
    void pesquisarCnpj();    // "Pesquisar CNPJ"
    void pesquisarCep();     // "Pesquisar CEP"
    // Leaving the tax-number box while a new supplier is entered: the
    // "Cadastro existente: " warning. False when it was shown.
    bool leaveTaxBox();

protected:
    void applyType() override;
};

}  // namespace registers
