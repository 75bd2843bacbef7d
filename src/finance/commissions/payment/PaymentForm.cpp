/*
 * Drives the controls that both payment dialogs hand in: it fills the lists, looks the payee up,
 * guards "Extra Caixa" with a password and turns the boxes into a PaymentEntry for payCommission.
 * A tick on "Extra Caixa" is taken back at once and returns only when passwordLeft gets a granted
 * release; an unknown or refused one ends in backToPayments. While a confirmation runs, recording_
 * keeps the check box handlers quiet. After a paid entry the order is backToPayments, clear, then
 * the owner's afterPaid.
 */
#include "finance/commissions/payment/PaymentForm.h"

#include "finance/commissions/payment/PayeePickers.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace finance::commissions {

using kit::ui::prompts;

PaymentForm::PaymentForm(QDialog* form, PaymentBoxes boxes, Payee payee, const registers::Context& ctx)
    : QObject(form), b_(boxes), payee_(payee), ctx_(ctx)
{
    {
        // The lists are only read, so the transaction ends in a rollback. It is declared before
        // the queries and therefore outlives them.
        kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
        kit::db::Query a(tr, QStringLiteral("Select * from Contas where ATIVA is null order by CONTA"));
        for (a.open(); !a.eof(); a.next()) {
            const QString conta = a.field(QStringLiteral("CONTA")).asString();
            const QString descri = a.field(QStringLiteral("DESCRI")).asString();
            // The item carries CONTA and DESCRI apart from its label: account 1 named CAIXA shows
            // as "1 - CAIXA", while the data stays {1, CAIXA} and nobody has to split the text.
            b_.conta->addItem(conta + QStringLiteral(" - ") + descri, QStringList{conta, descri});
        }
        kit::db::Query d(tr, QStringLiteral("Select * from Tabdes Order By Descri"));
        for (d.open(); !d.eof(); d.next())
            b_.despesa->addItem(d.field(QStringLiteral("DESCRI")).asString(),
                                d.field(QStringLiteral("PLCON")).asString());
    }
    // A combo box selects the first item added to it by itself. Without this reset confirm() would
    // take that item for a choice, since it tests currentIndex() >= 0.
    b_.conta->setCurrentIndex(-1);
    b_.despesa->setCurrentIndex(-1);
    b_.date->setDate(QDate::currentDate());
    if (ctx_.datesLocked())
        b_.date->setEnabled(false);
    b_.confirma->setEnabled(false);
    b_.credit->setEnabled(false);
    b_.passwordPanel->hide();
    b_.password->setEchoMode(QLineEdit::Password);

    using kit::ui::onClicked;
    using kit::ui::onEvent;
    kit::ui::onExit(b_.payeeCode, this, [this] { payeeLeft(); });
    onClicked(b_.picker, this, [this] { pickPayee(); });
    // activated fires only on the user's own choice, so resetting the list by code leaves
    // lastAccount_ alone; confirm() relies on that for entries without money.
    onEvent(b_.conta, &QComboBox::activated, this, [this] { lastAccount_ = b_.conta->currentData().toStringList(); });
    // "&Confirma" wakes each time the expense list is left.
    kit::ui::onExit(b_.despesa, this, [this] { b_.confirma->setEnabled(true); });
    onClicked(b_.extra, this, [this] { extraClicked(); });
    onClicked(b_.credit, this, [this] { creditClicked(); });
    kit::ui::onExit(b_.password, this, [this] { passwordLeft(); });
    onClicked(b_.confirma, this, [this] { confirm(); });
    onClicked(b_.sair, this, [form] { form->close(); });
    kit::ui::installEnterNavigation(form);
}

void PaymentForm::payeeLeft()
{
    const QString code = b_.payeeCode->text().trimmed();
    if (code.isEmpty())
        return;
    std::optional<QString> name;
    {
        kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
        name = payeeName(tr, payee_, code);
    }
    if (!name) {
        prompts().information(kVendedorNaoLocalizado);
        return;
    }
    b_.payeeName->setText(*name);
}

void PaymentForm::pickPayee()
{
    const auto dlg = registers::runSearch(payeePicker(payee_), ctx_, qobject_cast<QWidget*>(parent()));
    if (!dlg->hasChoice())
        return;
    // The row is keyed by the picker's column names, and the name column differs between the two
    // tables.
    const QVariantMap row = dlg->chosenRow();
    b_.payeeCode->setText(row.value(QStringLiteral("CODIGO")).toString());
    b_.payeeName->setText(
        row.value(payee_ == Payee::Seller ? QStringLiteral("NOME") : QStringLiteral("DESCRICAO")).toString());
    // With the focus back in the code box, leaving it looks the picked code up just like a typed
    // one.
    b_.payeeCode->setFocus();
}

// Selects by the stored CONTA, not by the label; an unknown account leaves the choice as it was.
// Setting the index by code does not fire activated, so lastAccount_ is stored here as well.
void PaymentForm::chooseAccount(const QString& conta)
{
    for (int i = 0; i < b_.conta->count(); ++i)
        if (b_.conta->itemData(i).toStringList().value(0) == conta) {
            b_.conta->setCurrentIndex(i);
            lastAccount_ = b_.conta->itemData(i).toStringList();
        }
}

// An unknown plcon makes findData return -1, which clears the choice; confirm() then reports
// expenseChosen as false.
void PaymentForm::chooseExpense(const QString& plcon)
{
    b_.despesa->setCurrentIndex(b_.despesa->findData(plcon));
    b_.confirma->setEnabled(true);
}

void PaymentForm::showPasswordPanel()
{
    b_.password->clear();
    b_.passwordPanel->show();
    b_.password->setFocus();
}

void PaymentForm::extraClicked()
{
    if (recording_)
        return;
    if (b_.extra->isChecked()) {
        // Only a master's password ticks it (passwordLeft).
        setExtra(false);
        showPasswordPanel();
    } else {
        // Back to payments from an account: no release needed for that.
        backToPayments();
    }
}

// The box has already changed when this runs; a password that is not granted unticks it again
// through backToPayments.
void PaymentForm::creditClicked()
{
    if (!recording_)
        showPasswordPanel();
}

// Signals are blocked so that a tick set by code is not taken for the user's.
void PaymentForm::setExtra(bool on)
{
    const QSignalBlocker quiet(b_.extra);
    b_.extra->setChecked(on);
}

// Puts the form back to paying from an account. The chosen account is not restored: the list is
// enabled again but stays without a choice until the user makes one.
void PaymentForm::backToPayments()
{
    setExtra(false);
    {
        const QSignalBlocker quiet(b_.credit);
        b_.credit->setChecked(false);
    }
    b_.conta->setEnabled(true);
    if (payee_ == Payee::Seller)
        b_.credit->setEnabled(false);
}

void PaymentForm::passwordLeft()
{
    // Hiding the panel or showing a prompt moves the focus and can run this handler again, so the
    // flag is set before either happens. A hidden panel means no password was asked for.
    if (checkingPassword_ || b_.passwordPanel->isHidden())
        return;
    checkingPassword_ = true;
    const QString typed = b_.password->text();
    // The typed password never stays in the box.
    b_.password->clear();
    b_.passwordPanel->hide();
    switch (extraCaixaRelease(ctx_, typed)) {
    case sales::Release::Unknown:
        prompts().information(sales::kUsuarioNaoLocalizadoSenha);
        backToPayments();
        break;
    case sales::Release::Refused:
        // Whatever the answer, a user who is no master releases nothing.
        prompts().confirm(kUsuarioNaoAutorizado);
        backToPayments();
        break;
    case sales::Release::Granted:
        setExtra(true);
        // Clearing the account makes contaChosen false in confirm(), while lastAccount_ still
        // holds the one chosen before the release.
        b_.conta->setCurrentIndex(-1);
        b_.conta->setEnabled(false);
        b_.credit->setEnabled(true);
        break;
    }
    checkingPassword_ = false;
}

void PaymentForm::confirm()
{
    recording_ = true;
    // The destructor lowers the flag on every way out, the early return and an exception included.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{recording_};

    PaymentEntry e;
    e.payee = payee_;
    e.payeeCode = b_.payeeCode->text().trimmed();
    e.payeeName = b_.payeeName->text();
    e.extraCaixa = b_.extra->isChecked();
    // The credit tick counts only together with "Extra Caixa", whatever the box itself shows.
    e.credit = e.extraCaixa && b_.credit->isChecked();
    e.contaChosen = b_.conta->currentIndex() >= 0;
    QStringList account = e.contaChosen ? b_.conta->currentData().toStringList() : QStringList();
    // An entry without money names the account last chosen, or the first.
    if (e.extraCaixa && account.isEmpty())
        account = !lastAccount_.isEmpty() ? lastAccount_
                  : b_.conta->count() > 0 ? b_.conta->itemData(0).toStringList()
                                          : QStringList();
    // value() gives an empty string past the end of the list, so with no account at all both
    // fields are simply empty.
    e.conta = account.value(0);
    e.contaDescri = account.value(1);
    e.expenseChosen = b_.despesa->currentIndex() >= 0;
    e.plcon = e.expenseChosen ? b_.despesa->currentData().toString() : QString();
    e.dateText = b_.date->text();
    e.amount = b_.valor->money();
    e.amountText = b_.valor->text().trimmed();
    e.doc = b_.doc->text().trimmed();
    e.historico = b_.historico->text();
    // The architect form sets no callback, and calling an empty std::function would throw.
    if (!e.extraCaixa && chequesToHandOver)
        e.cheques = chequesToHandOver();

    // A refused entry leaves the boxes as typed, so the user can correct them and confirm again.
    if (payCommission(ctx_, e) != PaymentEnd::Paid)
        return;
    // The seller form wants the expense list visited again after every
    // entry; the architect form only after a payment from an account.
    if (!e.extraCaixa || payee_ == Payee::Seller)
        b_.confirma->setEnabled(false);
    backToPayments();
    clear();
    if (afterPaid)
        afterPaid();
}

void PaymentForm::clear()
{
    b_.conta->setCurrentIndex(-1);
    b_.despesa->setCurrentIndex(-1);
    b_.valor->setMoney(Money());
    b_.date->setDate(QDate::currentDate());
    b_.doc->clear();
    b_.historico->clear();
    b_.payeeCode->clear();
    b_.payeeName->clear();
}

}  // namespace finance::commissions
