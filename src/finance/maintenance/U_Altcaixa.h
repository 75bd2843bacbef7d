// "Alterar Lançamentos de Caixa" (master users): the period's cash-book
// postings, searched by history, second history or document and ordered as
// chosen; the row's date, histories and document corrected, or the row moved
// to another account.
#pragma once

#include "kit/ui/AskedRow.h"
#include "kit/ui/EditHold.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Altcaixa;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::maintenance {

class TF_Altcaixa : public QDialog {
    Q_OBJECT
public:
    explicit TF_Altcaixa(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Altcaixa() override;

    std::unique_ptr<Ui::TF_Altcaixa> ui;
    kit::db::DataSet& postings() { return *postings_; }

    // Reads the list again; `tell`: an invalid period is told.
    bool listar(bool tell);
    bool confirmaValores();                              // the first "Confirma"
    void alterarConta();                                 // "Alterar Conta"
    bool confirmaConta();                                // the second "Confirma"
    bool gravaDocumento(int row, const QString& typed);  // NUMD typed in the grid

private:
    void rowReached();
    kit::ui::AskedRow shownPosting(const QVariant& codigo);
    bool postAndCommit();

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> postings_;
    // From "Alterar Conta" to its "Confirma": a row clicked or reached with
    // the keys shows its own account, and is the one moved.
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Altcaixa")};
};

}  // namespace finance::maintenance
