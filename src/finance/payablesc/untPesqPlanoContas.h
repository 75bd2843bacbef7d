// "Pesquisa de Plano de Contas": the expense accounts (TABDES) whose
// description contains the text typed; "&Selecionar", a double click or
// Enter in the grid chooses the current one.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "shell/routines/SearchChoices.h"

#include <QDialog>
#include <memory>
#include <optional>

namespace kit::db {
class DataSetModel;
}
namespace Ui {
class TfrmPesqPlanoContas;
}

namespace finance::payablesc {

class TfrmPesqPlanoContas : public QDialog {
    Q_OBJECT
    kit::db::Transaction tr_;

public:
    explicit TfrmPesqPlanoContas(kit::db::Database& db, QWidget* parent = nullptr);
    ~TfrmPesqPlanoContas() override;

    void FormShow();
    void btnPesquisarClick();
    void btnSelecionarClick();

    // The account chosen; nothing when closed without a choice.
    const std::optional<shell::AccountChoice>& chosen() const { return chosen_; }

    kit::db::DataSet qrPlanoContas;
    std::unique_ptr<Ui::TfrmPesqPlanoContas> ui;

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<kit::db::DataSetModel> model_;
    std::optional<shell::AccountChoice> chosen_;
    bool shown_ = false;
};

// Shows the search modally (the data module's chart-of-accounts search).
std::optional<shell::AccountChoice> pesquisaPlanoContas(kit::db::Database& db);

}  // namespace finance::payablesc
