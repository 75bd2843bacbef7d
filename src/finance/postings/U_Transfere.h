// "Lançamento de Transferências": money moved from one account (active or
// not) to another, as a debit and a credit with chart code "0000" in one
// transaction (postTransfer).
#pragma once

#include "finance/postings/ManualPostings.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TF_Transfere;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

class QLabel;
class QLineEdit;

namespace finance::postings {

class TF_Transfere;
inline kit::ui::FormGlobal<TF_Transfere> F_Transfere;

class TF_Transfere : public QDialog {
    Q_OBJECT
public:
    explicit TF_Transfere(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Transfere() override;

    std::unique_ptr<Ui::TF_Transfere> ui;
    kit::db::DataSet& accounts() { return *Query1_; }

    void accountExit(bool source);
    void showGrid(bool source);
    void DBGrid1DblClick();
    void BitBtn1Click();  // &Incluir
    void BitBtn2Click();  // &Cancelar
    void BitBtn3Click();  // &Gravar

private:
    void listAccounts();
    void editing(bool on);
    void showAccount(QLineEdit* code, QLabel* descri, QLabel* saldo);
    void proposeHistory();

    registers::Context ctx_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Query1_;
    bool gridForSource_ = true;
    // The history last proposed: while "Histórico:" still holds it, it
    // follows the two accounts.
    QString proposedHistory_;
    // A new transfer, from "&Incluir" to "&Gravar" or "&Cancelar". The
    // account list is the entry's own picker: it only fills the two codes.
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Transfere")};
    kit::ui::FormGlobalBinding<TF_Transfere> global_{F_Transfere, this};
};

}  // namespace finance::postings
