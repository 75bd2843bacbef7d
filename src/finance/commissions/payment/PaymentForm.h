// What the seller's and the architect's payment forms share: the payee box
// and its picker, the account and expense lists, the "Extra Caixa" release by
// a master's password, "&Confirma" and the clearing after it. Each form hands
// its controls over; the seller form adds its received cheques through
// `chequesToHandOver` and `afterPaid`.
#pragma once

#include "finance/commissions/payment/CommissionPayment.h"

#include <QObject>
#include <functional>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QAbstractButton;
class QWidget;

namespace kit::ui {
class DateEdit;
class RealEdit;
}  // namespace kit::ui

namespace finance::commissions {

struct PaymentBoxes {
    QLineEdit* payeeCode = nullptr;      // Edit3
    QAbstractButton* picker = nullptr;   // SpeedButton1
    QLabel* payeeName = nullptr;         // Label9
    QComboBox* conta = nullptr;          // DBLookupComboBox1
    QComboBox* despesa = nullptr;        // DBLookupComboBox2
    kit::ui::DateEdit* date = nullptr;   // MaskEdit1
    kit::ui::RealEdit* valor = nullptr;  // RealEdit1
    QLineEdit* doc = nullptr;            // Edit2
    QLineEdit* historico = nullptr;      // Edit1
    QPushButton* confirma = nullptr;     // BitBtn1
    QPushButton* sair = nullptr;         // BitBtn2
    QCheckBox* extra = nullptr;          // CheckBox1 "Extra Caixa"
    QCheckBox* credit = nullptr;         // CheckBox2
    QWidget* passwordPanel = nullptr;    // Panel11
    QLineEdit* password = nullptr;       // Edit9
};

class PaymentForm : public QObject {
    Q_OBJECT
public:
    PaymentForm(QDialog* form, PaymentBoxes boxes, Payee payee, const registers::Context& ctx);

    // The handlers, for the form and its tests.
    void payeeLeft();  // Edit3Exit
    void pickPayee();  // SpeedButton1
    void chooseAccount(const QString& conta);
    void chooseExpense(const QString& plcon);  // also "leaving" the expense box
    void extraClicked();                       // "Extra Caixa" clicked, either way
    void creditClicked();                      // the credit box clicked
    void passwordLeft();                       // leaving "Senha para Liberação:"
    void confirm();                            // "&Confirma"

    // True while a confirmation runs (PgvendeGravando / PgarquiGravando).
    bool recording() const { return recording_; }

    // Seller form: the cheques picked for this payment, and what follows a
    // payment that went through.
    std::function<QList<int>()> chequesToHandOver;
    std::function<void()> afterPaid;

private:
    void showPasswordPanel();
    void setExtra(bool on);
    void backToPayments();
    void clear();

    PaymentBoxes b_;
    Payee payee_;
    registers::Context ctx_;
    QStringList lastAccount_;  // CONTA and DESCRI of the account last chosen
    bool recording_ = false;
    bool checkingPassword_ = false;
};

}  // namespace finance::commissions
