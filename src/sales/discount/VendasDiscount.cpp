/*
 * Connects the totals panel with DocumentDiscount. An event filter turns the focus leaving a box
 * into its exit handler; for the discount value and the release password the handler passes the
 * form's totals to the rule, and apply() carries the returned step back to the form. running_ is
 * set while code here moves the focus, so those moves do not start another handler. The two
 * commands that change item prices write through Transtemp, commit, and only then reload the list
 * and the totals.
 */
#include "sales/discount/VendasDiscount.h"

// The form lives in the sibling folder form/.
#include "form/ui_U_Vendas.h"

#include "sales/discount/ItemPercent.h"
#include "sales/discount/ReleasePassword.h"
#include "sales/form/U_Vendas.h"
#include "sales/tools/LineDiscount.h"
#include "sales/tools/VendasPriceTools.h"

#include "shell/Passwords.h"

#include "kit/ui/Actions.h"
#include "kit/ui/DocumentScope.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RowFollow.h"

#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

using kit::text::Money;
using kit::ui::prompts;

VendasDiscount::VendasDiscount(TF_Vendas& form) : QObject(&form), form_(form)
{
    // discountOf() finds the object by this name; the two must stay equal.
    setObjectName(QStringLiteral("VendasDiscount"));
    // Comes first: Edit7 and Panel6, made here, are needed below for the event filter and the
    // document scope.
    buildReleasePanel();
    Ui::TF_Vendas& u = *form_.ui;

    BitBtn61 = new QPushButton(QStringLiteral("Confirma Desconto/Acréscimo p/Este Material"), u.Panel13);
    BitBtn61->setObjectName(QStringLiteral("BitBtn61"));
    BitBtn61->setGeometry(8, 60, 300, 28);
    // Enabled once a row of the grid names a material.
    BitBtn61->setEnabled(false);

    for (QWidget* w : std::initializer_list<QWidget*>{u.RealEdit13, u.RealEdit12, u.RealEdit9, Edit7})
        w->installEventFilter(this);
    // "Preparação" is a command, not a third kind of document: it leaves
    // "Orçamento" / "Pedido" as they are.
    u.RadioButton8->setAutoExclusive(false);
    kit::ui::onClicked(u.RadioButton8, this, &VendasDiscount::RadioButton8Click);
    kit::ui::onClicked(BitBtn61, this, &VendasDiscount::BitBtn61Click);

    BitBtn12 = new QPushButton(QStringLiteral("Cancelar"), u.Panel7);
    BitBtn12->setObjectName(QStringLiteral("BitBtn12"));
    BitBtn12->setAutoDefault(false);
    // Panel7 is widened before the button is placed, as its position counts from the new right
    // edge: 100 back and 90 wide leaves a margin of 10.
    u.Panel7->resize(u.Panel7->width() + 60, u.Panel7->height());
    BitBtn12->setGeometry(u.Panel7->width() - 100, 16, 90, 26);
    kit::ui::onClicked(BitBtn12, this, &VendasDiscount::BitBtn12Click);
    form.documentScope().panel(u.Panel7);
    // The discount and its release belong to the document on screen.
    form.documentScope().panel(Panel6, [this] {
        discount_.forget();
        Edit7->clear();
    });
}

// Besides answering, it reopens the release panel through apply(), with the password box emptied
// and focused. A caller that gets true must stop there.
bool VendasDiscount::holdsForRelease()
{
    if (!discount_.pending())
        return false;
    apply(discount_.askAgain(form_.totals()));
    return true;
}

void VendasDiscount::buildReleasePanel()
{
    Panel6 = new QFrame(&form_);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setFrameShape(QFrame::Panel);
    Panel6->setFrameShadow(QFrame::Raised);
    Panel6->setAutoFillBackground(true);
    Panel6->setGeometry(428, 120, 260, 64);
    auto* title = new QLabel(QStringLiteral("Senha para Liberação:"), Panel6);
    title->setGeometry(8, 4, 240, 18);
    auto* caption = new QLabel(QStringLiteral("Senha......:"), Panel6);
    caption->setGeometry(8, 30, 70, 22);
    Edit7 = new QLineEdit(Panel6);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    Edit7->setGeometry(80, 30, 160, 22);
    // The password is not shown while it is typed, and takes what the login takes.
    Edit7->setEchoMode(QLineEdit::Password);
    Edit7->setMaxLength(shell::kPasswordLength);
    // From 260 to 350 wide, so that "Cancelar", which ends at 256 + 84 = 340, fits inside.
    Panel6->resize(Panel6->width() + 90, Panel6->height());
    BitBtnCancelaLiberacao = new QPushButton(QStringLiteral("Cancelar"), Panel6);
    BitBtnCancelaLiberacao->setObjectName(QStringLiteral("BitBtnCancelaLiberacao"));
    BitBtnCancelaLiberacao->setGeometry(256, 28, 84, 26);
    BitBtnCancelaLiberacao->setAutoDefault(false);
    // Taking no focus, a click leaves the password box without typing
    // counting as a password.
    BitBtnCancelaLiberacao->setFocusPolicy(Qt::NoFocus);
    kit::ui::onClicked(BitBtnCancelaLiberacao, this, &VendasDiscount::CancelaLiberacaoClick);
    Panel6->hide();
}

// Returns false on every path: the handlers run in addition to the box's own focus handling, never
// in place of it.
bool VendasDiscount::eventFilter(QObject* watched, QEvent* e)
{
    Ui::TF_Vendas& u = *form_.ui;
    if (e->type() == QEvent::FocusIn && (watched == u.RealEdit13 || watched == u.RealEdit12) && !running_) {
        kit::ui::guarded([this] { RealEdit13Enter(); });
        return false;
    }
    if (e->type() != QEvent::FocusOut || running_)
        return false;
    const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
    // Switching to another window or opening a popup is not leaving the box. Without this test a
    // half-typed password would be checked as soon as the user changed windows, and an unknown one
    // drops the discount.
    if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
        return false;
    if (watched == u.RealEdit13)
        kit::ui::guarded([this] { RealEdit13Exit(); });
    else if (watched == u.RealEdit12)
        kit::ui::guarded([this] { RealEdit12Exit(); });
    else if (watched == u.RealEdit9)
        kit::ui::guarded([this] { RealEdit9Exit(); });
    else if (watched == Edit7)
        kit::ui::guarded([this] { Edit7Exit(); });
    return false;
}

void VendasDiscount::RealEdit13Enter()
{
    form_.ui->BitBtn2->setEnabled(false);
}

// Carries out one step of the rule. The messages come first, so the user reads them before the
// totals change. The previous value of running_ is put back at the end, not plain false, so a call
// made inside a guarded stretch leaves the guard on.
void VendasDiscount::apply(const DiscountStep& s)
{
    for (const QString& m : s.messages)
        prompts().information(m);
    Ui::TF_Vendas& u = *form_.ui;
    const bool was = running_;
    running_ = true;
    form_.showTotals(s.totals);
    // Only leave() sets a base; the other steps keep the accumulated commission as it is.
    if (s.base)
        U_Vendas.ComissaoAcumulada = *s.base;
    // Hiding the panel can take the focus from Edit7; running_ is already set, so that does not
    // count as a typed password.
    if (s.closePanel)
        Panel6->hide();
    // Three cases: on, off, or no value, as from cancelled(), which leaves the button alone.
    if (s.gravar) {
        u.BitBtn2->setEnabled(*s.gravar);
        if (*s.gravar && u.BitBtn2->isVisible())
            u.BitBtn2->setFocus();
    }
    if (s.askPassword) {
        Panel6->move(428, Panel6->y());
        Panel6->raise();
        Panel6->show();
        Edit7->clear();
        Edit7->setFocus();
    }
    running_ = was;
}

// The bands are read anew at each exit. With sales of 1000.00, a discount of 100.00 and an items'
// commission of 50.00, leave() gives the base 900 × 50 / 1000 = 45.00, which apply() stores in
// ComissaoAcumulada.
void VendasDiscount::RealEdit13Exit()
{
    const DiscountBands bands = DiscountBands::fromParam(form_.Qy_Param);
    apply(discount_.leave(form_.totals(), bands, form_.ui->RadioButton3->isChecked(), U_Vendas.VendaModo));
}

void VendasDiscount::RealEdit12Exit()
{
    Ui::TF_Vendas& u = *form_.ui;
    u.RealEdit11->setMoney(u.RealEdit10->money() - u.RealEdit13->money());
}

void VendasDiscount::RealEdit9Exit()
{
    Ui::TF_Vendas& u = *form_.ui;
    if (u.RealEdit9->value() < 0) {
        prompts().information(kDescontoNegativo);
        u.RealEdit9->setValue(0);
        u.RealEdit13->setValue(0);
    }
    // Rounded to the cent: 7.5% of 1234.56 is 92.592 and gives 92.59. After a negative percentage
    // this yields zero again.
    u.RealEdit13->setMoney(u.RealEdit10->money().percent(u.RealEdit9->value(), kit::text::kCents));
    // Its own exit rules follow when the seller leaves it.
    const bool was = running_;
    running_ = true;
    u.RealEdit13->setFocus();
    running_ = was;
}

void VendasDiscount::Edit7Exit()
{
    // Both tests are needed: after "Cancelar" the discount is still pending but the panel is
    // hidden, and leaving the box then must not check anything.
    if (!Panel6->isVisible() || !discount_.pending())
        return;
    // Taken out and cleared at once, so the password does not stay in the box while the question
    // below is open.
    const QString typed = Edit7->text();
    Edit7->clear();
    const Release who = checkRelease(form_.IBTransaction1, typed, kDescontoAcimaDoLimite);
    // The question is asked for Refused only. Yes goes on with the sale without the discount; no
    // keeps the discount, still pending.
    const bool continueSale = who == Release::Refused && prompts().confirm(kNaoAutorizadoContinua);
    apply(discount_.released(who, continueSale, form_.totals(), DiscountBands::fromParam(form_.Qy_Param)));
}

// The discount remains pending, so holdsForRelease() goes on answering true until the discount is
// left again within the limit, released or forgotten.
void VendasDiscount::CancelaLiberacaoClick()
{
    if (!Panel6->isVisible())
        return;
    Edit7->clear();
    apply(discount_.cancelled(form_.totals()));
}

void VendasDiscount::BitBtn12Click()
{
    form_.ui->Panel7->hide();
}

void VendasDiscount::RadioButton8Click()
{
    Ui::TF_Vendas& u = *form_.ui;
    // No longer auto-exclusive, the button would stay checked after a click; unchecking it makes
    // it work as a push button.
    u.RadioButton8->setChecked(false);
    // The item in the line would be written back at its old price by its
    // "Confirma", left out of the discount spread over the others.
    if (form_.itemLineRefuses())
        return;
    // An unreleased discount is not spread into the prices.
    if (holdsForRelease())
        return;
    const double percent = u.RealEdit9->value();
    if (percent <= 0) {
        prompts().information(kNaoExisteDesconto);
        return;
    }
    u.Panel12->hide();
    if (!prompts().confirm(kConfirmaRatear))
        return;
    kit::db::Transaction& tr = form_.Transtemp;
    // All rows or none: a failure on one item undoes those already lowered, and the exception goes
    // on to the caller.
    try {
        spreadDiscount(tr, form_.user(), percent);
        tr.commitRetaining();
    } catch (...) {
        tr.rollbackRetaining();
        throw;
    }
    kit::ui::moveByCode(form_.tMovitemp, [this] { form_.tMovitemp.refresh(); });
    // The prices now contain the discount, so the boxes must not hold it too: an item of 200.00 at
    // 10% is now 180.00, and a remaining 20.00 would be taken off twice.
    u.RealEdit9->setValue(0);
    u.RealEdit13->setValue(0);
    // The discount is in the prices now, each rounded to the cent: the
    // totals are the items' as the save will store them.
    form_.totalsFollowItems();
    u.Edit16->setFocus();
    u.Panel12->hide();
}

void VendasDiscount::BitBtn61Click()
{
    if (form_.itemLineRefuses())
        return;
    // Outside mode "2" the click does nothing and shows no message.
    if (U_Vendas.VendaModo != QLatin1String("2"))
        return;
    if (const VendasPriceTools* t = priceToolsOf(form_); t && t->refusedOverMajoration())
        return;
    if (!prompts().confirm(kConfirmaDescontoMaterial))
        return;
    Ui::TF_Vendas& u = *form_.ui;
    // The keys are collected before the update; materialPercent() returns just a count, while
    // unmark() below needs the rows themselves.
    const QList<qint64> changed = LineDiscount(form_.database(), form_.user()).materialRows(u.Edit58->text().trimmed());
    kit::db::Transaction& tr = form_.Transtemp;
    try {
        // The sign decides the direction: 10 lowers a unit price of 50.00 to 45.00, -10 raises it
        // to 55.00.
        materialPercent(tr, form_.user(), u.Edit58->text().trimmed(), u.RealEdit18->value());
        tr.commitRetaining();
    } catch (...) {
        tr.rollbackRetaining();
        throw;
    }
    // The item list shows every item again.
    kit::ui::moveByCode(form_.tMovitemp, [this] { form_.scratch.openItems(form_.tMovitemp); });
    if (!changed.isEmpty())
        form_.totalsFollowItems();
    if (VendasPriceTools* t = priceToolsOf(form_))
        t->unmark(changed);
    u.Panel13->hide();
}

// No pointer is kept, since the constructor makes the form the QObject parent, which deletes it.
// Call it once per form: a second object would filter the same boxes again.
void installDiscount(TF_Vendas& form)
{
    new VendasDiscount(form);
}

VendasDiscount* discountOf(const TF_Vendas& form)
{
    return form.findChild<VendasDiscount*>(QStringLiteral("VendasDiscount"), Qt::FindDirectChildrenOnly);
}

}  // namespace sales
