// The newer supplier forms, offered by the menu when PARAM.CONTROLE1
// position 83 is off: the list TfrmFornecedor ("Cadastro de Fornecedores",
// form name "frmFornecedor") with a name or trade-name search, over the data
// module's shared query qrFornecedor, whose posts are committed at once; the
// record dialog is TfrmFornecedorDados.
#pragma once

#include "registers/clients/NewerForms.h"
#include "registers/pattern/RegisterContext.h"

#include <memory>

namespace Ui {
class TfrmFornecedor;
}

namespace registers {

class TfrmFornecedor : public NewerListForm {
    Q_OBJECT
public:
    explicit TfrmFornecedor(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TfrmFornecedor() override;

    std::unique_ptr<Ui::TfrmFornecedor> ui;

    // "&Pesquisar" (and Enter in the name box): by name or trade name, as
    // typed (the comparison keeps the case).
    void pesquisar() override;
    void adicionar();   // "Novo"
    void editar();      // "Alterar"
    void visualizar();  // "Visualizar", a double click on the grid
    // "Excluir": right 19, no payables, "Deseja realmente Excluir esse
    // Fornecedor?", then the delete and its history row.
    bool excluir();

protected:
    void done(int result) override;

private:
    void openDialog(bool editUse);

    Context ctx_;
    shell::Tdm& dm_;
};

}  // namespace registers
