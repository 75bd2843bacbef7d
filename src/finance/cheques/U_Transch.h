// "Transferência e Baixa de Cheques": cheques in hand due in a period are
// chosen ("+", "-") with the debited and credited accounts and moved in one
// "Confirma" (ChequeTransfer). After the transfer the list of cheques in hand
// is read again, so a transferred cheque is never offered twice.
#pragma once

#include "finance/cheques/ChequeTransfer.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/FormGlobal.h"

#include <QDialog>

class QComboBox;
class QLabel;
#include <memory>

namespace Ui {
class TF_Transch;
}

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace finance::cheques {

class TF_Transch;
inline kit::ui::FormGlobal<TF_Transch> F_Transch;

class TF_Transch : public QDialog {
    Q_OBJECT
public:
    explicit TF_Transch(QWidget* parent = nullptr, const registers::Context& ctx = registers::currentContext());
    ~TF_Transch() override;

    std::unique_ptr<Ui::TF_Transch> ui;
    kit::db::DataSet& inHand() { return *Query1_; }
    kit::db::DataSet& chosen() { return *Query2_; }

    void MaskEdit2Exit();
    void Button1Click();  // +
    void Button2Click();  // -
    void BitBtn1Click();  // Confirma
    void chooseAccounts(const QString& debited, const QString& credited);

private:
    void readInHand();
    void readChosen();
    void showAccount(QComboBox* box, QLabel* label);

    registers::Context ctx_;
    ChequeTransfer transfer_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> Query1_;
    std::unique_ptr<kit::db::DataSet> Query2_;
    // Cheques chosen for a transfer: the period, whose change would drop
    // them, is off until they are transferred or taken out ("-").
    kit::ui::EditHold hold_{this, QStringLiteral("TF_Transch")};
    kit::ui::FormGlobalBinding<TF_Transch> global_{F_Transch, this};
};

}  // namespace finance::cheques
