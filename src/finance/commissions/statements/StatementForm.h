// What the seller's and the architect's statement windows share: the period,
// the payee's code looked up on leaving the box (or chosen in the picker),
// "&Imprimir" usable once per payee.
#pragma once

#include "finance/commissions/statements/StatementLayouts.h"
#include "registers/pattern/RegisterContext.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kit::ui {
class DateEdit;
}

namespace finance::commissions::statements {

class StatementForm : public QDialog {
    Q_OBJECT
public:
    void Edit1Exit();
    void SpeedButton1Click();
    void BitBtn1Click();  // &Imprimir

    const std::optional<PayeeInfo>& payee() const { return payee_; }

protected:
    StatementForm(Payee payee, QWidget* parent, const registers::Context& ctx);
    // After setupUi: the shared widgets and their actions.
    void wire(kit::ui::DateEdit* from, kit::ui::DateEdit* to, QLineEdit* code, QLabel* name, QPushButton* print,
              QPushButton* close, QPushButton* picker);
    // Prints for the typed period (the statement, or the architects' list).
    virtual void print(const QDate& from, const QDate& to);
    virtual StatementPrint printOptions() const;

    Payee kind_;
    registers::Context ctx_;
    std::optional<PayeeInfo> payee_;
    // A payee found whose statement has not been printed since: what makes
    // "&Imprimir" usable for a statement.
    bool statementPending_ = false;
    kit::ui::DateEdit *from_ = nullptr, *to_ = nullptr;
    QLineEdit* code_ = nullptr;
    QLabel* name_ = nullptr;
    QPushButton* print_ = nullptr;
};

}  // namespace finance::commissions::statements
