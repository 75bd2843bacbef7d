// TfrmPesqFornecedor ("Pesquisa de Fornecedor"): the supplier picker that the
// data module shows for the newer payables and purchase forms. It chooses
// only through "&Selecionar", a double click or Enter on the grid; closed any
// other way it returns no choice (the caller keeps what it had).
#pragma once

#include "registers/clients/NewerForms.h"
#include "registers/pattern/RegisterContext.h"

#include "shell/routines/SearchChoices.h"

#include <memory>
#include <optional>

namespace Ui {
class TfrmPesqFornecedor;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace registers {

class TfrmPesqFornecedor : public NewerListForm {
    Q_OBJECT
public:
    explicit TfrmPesqFornecedor(const Context& ctx = currentContext(), QWidget* parent = nullptr);
    ~TfrmPesqFornecedor() override;

    std::unique_ptr<Ui::TfrmPesqFornecedor> ui;

    // "&Pesquisar" (and Enter in the box): name or trade name containing the
    // text as typed.
    void pesquisar() override;
    // "&Selecionar": the current supplier is the choice; closes.
    void selecionar();
    // The choice, when one was made.
    const std::optional<shell::SupplierChoice>& chosen() const { return chosen_; }
    kit::db::DataSet& list() { return *list_; }

private:
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> list_;
    std::optional<shell::SupplierChoice> chosen_;
};

// Shows the picker modally; the chosen supplier, or nullopt when it was
// closed without a choice. (What the data module's PesquisaFornecedor runs.)
std::optional<shell::SupplierChoice> pesquisaFornecedor(QWidget* parent = nullptr);

}  // namespace registers
