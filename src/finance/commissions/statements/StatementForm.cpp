/*
 * Runs a statement window from payee code to print preview. Leaving the code box or choosing in
 * the picker leads to Edit1Exit, which looks the code up, keeps the result in payee_ and enables
 * the print button. Pressing that button reads the period, disables the button and calls the
 * virtual print, which builds the statement and previews the layout for the payee's kind. A
 * derived window must call wire after creating its widgets, since the handlers use the pointers
 * stored there.
 */
#include "finance/commissions/statements/StatementForm.h"

#include "finance/commissions/statements/Pickers.h"
#include "finance/commissions/statements/StatementLayouts.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "shell/CallerCodes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace finance::commissions::statements {

StatementForm::StatementForm(Payee payee, QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), kind_(payee), ctx_(ctx)
{}

void StatementForm::wire(kit::ui::DateEdit* from, kit::ui::DateEdit* to, QLineEdit* code, QLabel* name,
                         QPushButton* print, QPushButton* close, QPushButton* picker)
{
    from_ = from;
    to_ = to;
    code_ = code;
    name_ = name;
    print_ = print;
    // Stays off until Edit1Exit finds a payee.
    print_->setEnabled(false);
    kit::ui::installArrowNavigation(this);
    kit::ui::onExit(code_, this, [this] { Edit1Exit(); });
    kit::ui::onClicked(picker, this, [this] { SpeedButton1Click(); });
    kit::ui::onClicked(print_, this, [this] { BitBtn1Click(); });
    kit::ui::onClicked(close, this, [this] { this->close(); });
}

void StatementForm::Edit1Exit()
{
    // An empty box is not reported, so the user can pass through it to the picker or the close
    // button without a message.
    if (code_->text().trimmed().isEmpty())
        return;
    kit::db::Transaction tr(ctx_.database());
    const auto found = findPayee(tr, kind_, code_->text());
    if (!found) {
        kit::ui::prompts().information(kind_ == Payee::Seller ? kVendedorNaoLocalizado : kArquitetoNaoLocalizado);
        code_->setFocus();
        return;
    }
    payee_ = found;
    statementPending_ = true;
    name_->setText(found->name);
    print_->setEnabled(true);
    print_->setFocus();
}

void StatementForm::SpeedButton1Click()
{
    const auto dlg = registers::runSearch(
        kind_ == Payee::Seller ? pesqvenSearch(shell::PesqvenModo) : pesqarqui1Search(), ctx_, this);
    if (!dlg->hasChoice())
        return;
    // The picker only supplies the code. Edit1Exit below looks it up like a typed one and replaces
    // the name with the one it finds.
    code_->setText(dlg->chosenRow().value(QStringLiteral("CODIGO")).toString());
    name_->setText(dlg->chosenRow()
                       .value(kind_ == Payee::Seller ? QStringLiteral("NOME") : QStringLiteral("DESCRICAO"))
                       .toString());
    code_->setFocus();
    // What the code box does when left: an inactive architect picked from
    // the list is then not found.
    Edit1Exit();
}

void StatementForm::BitBtn1Click()
{
    QDate from, to;
    // Returning before the button is disabled lets the user correct the period and press again.
    if (!kit::ui::typedPeriod(from_, to_, from, to))
        return;
    print_->setEnabled(false);
    print(from, to);
}

StatementPrint StatementForm::printOptions() const
{
    StatementPrint p;
    p.companyName = ctx_.companyName;
    p.preprintedHeader = ctx_.preprintedHeader();
    // Without a payee the options keep a default, empty one, so they can be read before any
    // lookup.
    if (payee_)
        p.payee = *payee_;
    return p;
}

void StatementForm::print(const QDate& from, const QDate& to)
{
    // A derived window may enable the button for something other than a statement, so a payee is
    // not certain here.
    if (!payee_)
        return;
    // Cleared so that a derived window restoring the button from this flag does not enable it
    // again for a statement already printed.
    statementPending_ = false;
    kit::db::Transaction tr(ctx_.database());
    const Statement st = buildStatement(tr, kind_, payee_->code, from, to);
    if (kind_ == Payee::Seller) {
        TF_Relextraven1 layout(st, printOptions());
        kit::report::preview(layout, this);
    } else {
        TF_Relexarq1 layout(st, printOptions());
        kit::report::preview(layout, this);
    }
}

}  // namespace finance::commissions::statements
