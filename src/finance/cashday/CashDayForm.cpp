/*
 * Runs the opening and the closing of the cash day from one dialog. The derived form passes a
 * CashDay method to the constructor and its widgets to build, which must run before a click can be
 * handled. BitBtn1Click checks the date and calls that method, which hands the balance back
 * through a callback before it puts its question.
 */
#include "finance/cashday/CashDayForm.h"

#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QAbstractButton>

namespace finance::cashday {

CashDayForm::CashDayForm(QWidget* parent, const registers::Context& ctx, Confirm confirm)
    : QDialog(parent), ctx_(ctx), confirm_(confirm)
{}

void CashDayForm::build(kit::ui::DateEdit* date, kit::ui::RealEdit* balance, QAbstractButton* confirm,
                        QAbstractButton* exit)
{
    date_ = date;
    balance_ = balance;
    date_->setDate(QDate::currentDate());
    kit::db::Transaction tr(ctx_.database());
    balance_->setMoney(balanceOf(tr, QDate::currentDate()));
    kit::ui::onClicked(confirm, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(exit, this, [this] { close(); });
}

void CashDayForm::BitBtn1Click()
{
    // An empty date has its own message; a date that is filled in but not acceptable is explained
    // by the edit's refusal text.
    if (date_->isEmpty() || !date_->isAcceptable()) {
        kit::ui::prompts().information(date_->isEmpty() ? QStringLiteral("Data inválida!") : date_->refusal());
        return;
    }
    // the balance goes on screen before the question; a refusal leaves the
    // box as it was
    CashDay day(ctx_);
    (day.*confirm_)(date_->date(), [this](const Money& balance) { balance_->setMoney(balance); });
}

}  // namespace finance::cashday
