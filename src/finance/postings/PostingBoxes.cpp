/*
 * Gives a manual posting dialog its behaviour: it fills the account and chart lists, sets the
 * starting values, and on confirmation packs the boxes into a ManualEntry for the post function it
 * was given. That function's answer decides whether the boxes are cleared and whether the button
 * wakes again. The chart query and the post function come from the caller, so the class itself is
 * tied to no kind of posting.
 */
#include "finance/postings/PostingBoxes.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/RealEdit.h"

#include <QComboBox>
#include <QDialog>
#include <QPushButton>

namespace finance::postings {

ManualPostingForm::ManualPostingForm(QDialog* form, PostingBoxes boxes, const registers::Context& ctx,
                                     const QString& chartSql, PostFn post)
    : QObject(form), b_(boxes), ctx_(ctx), post_(std::move(post))
{
    // One transaction, rolled back at the end, serves both lists.
    kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
    {
        // Only active accounts take manual postings.
        kit::db::Query q(tr, QStringLiteral("Select CONTA, DESCRI from Contas where ativa is null order by CONTA"));
        // The code is stored apart from the text shown, since chooseAccount and confirm work by
        // code alone.
        for (q.open(); !q.eof(); q.next())
            b_.conta->addItem(q.field(0).asString() + QStringLiteral(" - ") + q.field(1).asString(),
                              q.field(0).asString());
    }
    // The caller's query must return DESCRI and PLCON, which are read by name.
    kit::db::Query q(tr, chartSql);
    for (q.open(); !q.eof(); q.next())
        b_.chart->addItem(q.field(QStringLiteral("DESCRI")).asString(), q.field(QStringLiteral("PLCON")).asString());
    q.close();
    // A combo box selects its first item when filled; -1 undoes that, so no account or expense is
    // posted by default.
    b_.conta->setCurrentIndex(-1);
    b_.chart->setCurrentIndex(-1);
    b_.date->setDate(QDate::currentDate());
    if (ctx_.datesLocked())
        b_.date->setEnabled(false);
    b_.confirma->setEnabled(false);
    // "&Confirma" wakes each time the account list is left.
    kit::ui::onExit(b_.conta, this, [this] { b_.confirma->setEnabled(true); });
    kit::ui::onClicked(b_.confirma, this, [this] { confirm(); });
    kit::ui::installEnterNavigation(form);
}

void ManualPostingForm::chooseAccount(const QString& conta)
{
    // An unknown code gives -1 and leaves nothing selected. The button is woken here because
    // setting the account by code does not pass through leaving the list.
    b_.conta->setCurrentIndex(b_.conta->findData(conta));
    b_.confirma->setEnabled(true);
}

void ManualPostingForm::chooseChart(const QString& plcon)
{
    b_.chart->setCurrentIndex(b_.chart->findData(plcon));
}

void ManualPostingForm::confirm()
{
    ManualEntry e;
    e.conta = b_.conta->currentIndex() < 0 ? QString() : b_.conta->currentData().toString();
    e.plcon = b_.chart->currentIndex() < 0 ? QString() : b_.chart->currentData().toString();
    e.date = b_.date->date();
    // The raw text is kept beside the date so that a mistyped one can be quoted in the message.
    e.dateTyped = b_.date->text();
    e.valor = b_.valor->money();
    e.doc = b_.doc->text().trimmed();
    e.historico = b_.historico->text();
    // Asleep while the posting runs, so a second click cannot start another.
    b_.confirma->setEnabled(false);
    const PostingEnd end = post_(ctx_, e);
    // After a No or a refusal the boxes keep what was typed.
    if (end == PostingEnd::Posted)
        clear();
    // After the cash day's refusal the button sleeps until the account list
    // is left again; a choice missing leaves it awake for another try.
    b_.confirma->setEnabled(end != PostingEnd::Refused);
}

void ManualPostingForm::clear()
{
    b_.conta->setCurrentIndex(-1);
    b_.chart->setCurrentIndex(-1);
    b_.valor->setMoney(Money());
    b_.date->setDate(QDate::currentDate());
    b_.doc->clear();
    b_.historico->clear();
}

}  // namespace finance::postings
