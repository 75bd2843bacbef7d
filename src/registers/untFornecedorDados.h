// TfrmFornecedorDados ("Dados do Fornecedor"): one supplier of the data
// module's qrFornecedor, editable ("edit" use, from Novo and Alterar) or
// shown only ("view" use). "&Salvar" checks the CPF/CNPJ with the data
// module's checks, the name and the number's length, then posts (committed
// at once); closing in any other way cancels the edit.
#pragma once

#include "registers/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmFornecedorDados;
}

namespace shell {
class Tdm;
}

namespace kit::ui {
class DataLink;
}

namespace registers {

class TfrmFornecedorDados : public QDialog {
    Q_OBJECT
public:
    TfrmFornecedorDados(shell::Tdm& dm, bool editUse, const Context& ctx = currentContext(),
                        QWidget* parent = nullptr);
    ~TfrmFornecedorDados() override;

    std::unique_ptr<Ui::TfrmFornecedorDados> ui;

    bool salvar();          // "&Salvar"
    void pesquisarCnpj();   // "Pesquisar CNPJ"
    void pesquisarCep();    // "Pesquisar CEP"
    // Leaving the tax-number box while a new supplier is entered: the
    // "Cadastro existente: " warning. False when it was shown.
    bool leaveTaxBox();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void applyType();
    void setType(const QString& type);

    shell::Tdm& dm_;
    Context ctx_;
    bool editUse_;
    kit::ui::DataLink* link_ = nullptr;
};

}  // namespace registers
