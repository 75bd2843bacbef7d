/*
 * Four arrow buttons step a data set's cursor, and their enabled state is worked out again from
 * the set itself. A click goes through go(), which runs the step under guarded(), refreshes and
 * emits moved(); moves made elsewhere reach refresh() through the set's signals. The set is not
 * owned, so it has to outlive its use here.
 */
#include "kit/ui/DbNavigator.h"

#include "kit/db/DataSet.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace kit::ui {

DbNavigator::DbNavigator(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    auto make = [this, row](const QString& text, const QString& name, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setText(text);
        b->setObjectName(name);
        b->setToolTip(tip);
        // A click leaves the focus where it was, so the edit being typed in gets no focus-out.
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
        return b;
    };
    first_ = make(QStringLiteral("|◀"), QStringLiteral("nbFirst"), QStringLiteral("Primeiro"));
    prior_ = make(QStringLiteral("◀"), QStringLiteral("nbPrior"), QStringLiteral("Anterior"));
    next_ = make(QStringLiteral("▶"), QStringLiteral("nbNext"), QStringLiteral("Próximo"));
    last_ = make(QStringLiteral("▶|"), QStringLiteral("nbLast"), QStringLiteral("Último"));
    onClicked(first_, this, [this] { go(&kit::db::DataSet::first); });
    onClicked(prior_, this, [this] { go(&kit::db::DataSet::prior); });
    onClicked(next_, this, [this] { go(&kit::db::DataSet::next); });
    onClicked(last_, this, [this] { go(&kit::db::DataSet::last); });
    refresh();
}

// The old set's connections go first, or its signals would still refresh these buttons. Null is
// accepted and leaves all four disabled.
void DbNavigator::setDataSet(kit::db::DataSet* ds)
{
    for (const auto& c : std::as_const(conns_))
        disconnect(c);
    conns_.clear();
    ds_ = ds;
    if (ds_) {
        conns_ << connect(ds_, &kit::db::DataSet::scrolled, this, &DbNavigator::refresh);
        conns_ << connect(ds_, &kit::db::DataSet::opened, this, &DbNavigator::refresh);
        conns_ << connect(ds_, &kit::db::DataSet::closed, this, &DbNavigator::refresh);
        conns_ << connect(ds_, &kit::db::DataSet::rowsChanged, this, &DbNavigator::refresh);
        conns_ << connect(ds_, &kit::db::DataSet::stateChanged, this, &DbNavigator::refresh);
    }
    refresh();
}

// Rows count from 0: on row 0 of a three-row set the first two buttons are off and hasRow(1) keeps
// the other two on. With no usable set, row is -1 and hasRow() is not called.
void DbNavigator::refresh()
{
    const bool usable = ds_ && ds_->isActive() && !ds_->isEmpty();
    const int row = usable ? ds_->recNo() : -1;
    // Whether a row follows, without reading the whole list to count it.
    const bool more = usable && ds_->hasRow(row + 1);
    first_->setEnabled(usable && row > 0);
    prior_->setEnabled(usable && row > 0);
    next_->setEnabled(more);
    last_->setEnabled(more);
}

void DbNavigator::go(void (kit::db::DataSet::*step)())
{
    if (!ds_ || !ds_->isActive())
        return;
    guarded([&] { (ds_->*step)(); });  // moving while editing posts first, as the data set does
    refresh();
    Q_EMIT moved();
}

}  // namespace kit::ui
