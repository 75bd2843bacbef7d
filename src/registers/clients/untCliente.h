// The newer client forms, reached only through the hidden menu entry
// "&Cliente (novo)": the list TfrmCliente (form name "frmCliente") over the
// data module's shared query qrCliente, with a name search; the record
// dialog TfrmClienteDados; the CNPJ consultation TfrmClienteConsultaCNPJ.
// Like the rest of the newer forms they test no right: the menu entry is the
// only gate.
#pragma once

#include "registers/clients/NewerForms.h"
#include "registers/pattern/RegisterContext.h"

#include <memory>

namespace Ui {
class TfrmCliente;
}

namespace registers {

class TfrmCliente : public NewerListForm {
    Q_OBJECT
public:
    explicit TfrmCliente(QWidget* parent = nullptr, const Context& ctx = currentContext());
    ~TfrmCliente() override;

    std::unique_ptr<Ui::TfrmCliente> ui;

    // "&Pesquisar" / Enter in the name box: names containing the text as
    // typed (the comparison keeps the case).
    void pesquisar() override;
    bool adicionar();  // a new client starts as a firm
    bool editar();
    void visualizar();  // also a double click on the grid

protected:
    void done(int result) override;

private:
    void openDialog(bool editUse);

    Context ctx_;
    shell::Tdm& dm_;
};

}  // namespace registers
