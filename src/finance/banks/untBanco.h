// The bank register of the newer forms: the list TfrmBanco ("Cadastro de
// Bancos", form name "frmBanco") over the data module's shared query qrBanco
// (searched by name), whose posts are committed at once; the record dialog
// is TfrmBancoDados.
#pragma once

#include "registers/clients/NewerForms.h"
#include "registers/pattern/RegisterContext.h"

#include <memory>

namespace Ui {
class TfrmBanco;
}

namespace finance::banks {

class TfrmBanco : public registers::NewerListForm {
    Q_OBJECT
public:
    explicit TfrmBanco(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TfrmBanco() override;

    std::unique_ptr<Ui::TfrmBanco> ui;

    void pesquisar() override;  // "&Pesquisar", Enter in the name
    void adicionar();           // "Novo"
    void editar();              // "Alterar"
    void visualizar();          // "Visualizar", a double click
    // "Excluir": a row, right 19, no received cheque of the bank, the
    // question; then the delete and its history row.
    bool excluir();

protected:
    void done(int result) override;

private:
    void openDialog(bool editUse);

    registers::Context ctx_;
    shell::Tdm& dm_;
};

}  // namespace finance::banks
