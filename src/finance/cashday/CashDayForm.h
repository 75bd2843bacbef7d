// The opening and the closing of the cash day are one form: a date (today at
// first), the balance of the whole cash book up to it, "Confirma" and "Sair".
// Only what "Confirma" does differs, and each form names it.
#pragma once

#include "finance/cashday/CashDay.h"

#include <QDialog>

class QAbstractButton;
namespace kit::ui {
class DateEdit;
class RealEdit;
}  // namespace kit::ui

namespace finance::cashday {

class CashDayForm : public QDialog {
    Q_OBJECT
public:
    // "Confirma": the typed date checked, then the day opened or closed; the
    // balance the checks reached is shown.
    void BitBtn1Click();

protected:
    using Confirm = bool (CashDay::*)(const QDate&, const CashDay::ShowBalance&);
    CashDayForm(QWidget* parent, const registers::Context& ctx, Confirm confirm);
    // After the form's setupUi.
    void build(kit::ui::DateEdit* date, kit::ui::RealEdit* balance, QAbstractButton* confirm, QAbstractButton* exit);

private:
    registers::Context ctx_;
    Confirm confirm_;
    kit::ui::DateEdit* date_ = nullptr;
    kit::ui::RealEdit* balance_ = nullptr;
};

}  // namespace finance::cashday
