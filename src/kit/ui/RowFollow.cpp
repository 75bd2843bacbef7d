#include "kit/ui/RowFollow.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EditHold.h"
#include "kit/ui/Guarded.h"

#include <QWidget>
#include <algorithm>
#include <utility>

namespace kit::ui {

namespace {

std::vector<RowFollower*>& followersAlive()
{
    static std::vector<RowFollower*> all;
    return all;
}

// How many shows of a move made by code are running (one inside another
// when a show moves a list of its own).
int codeMoveShown = 0;

bool holdAlive(const EditHold* h)
{
    const std::vector<const EditHold*> all = EditHold::alive();
    return std::find(all.begin(), all.end(), h) != all.end();
}

}  // namespace

RowFollower::RowFollower(QObject* owner, std::function<void()> show, std::function<bool()> whole, Roads roads,
                         kit::db::DataSet* ds, DbGrid* grid, std::initializer_list<EditHold*> holds)
    : QObject(owner), show_(std::move(show)), whole_(std::move(whole)), roads_(roads), ds_(ds), grid_(grid)
{
    for (EditHold* h : holds)
        if (h)
            holds_.push_back(h);
    if (grid_) {
        connect(grid_, &DbGrid::rowChosen, this, &RowFollower::rowChanged);
    } else if (ds_) {
        connect(ds_, &kit::db::DataSet::scrolled, this, &RowFollower::rowChanged);
    }
    followersAlive().push_back(this);
}

RowFollower::~RowFollower()
{
    auto& all = followersAlive();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

RowFollower& RowFollower::alsoHeldBy(EditHold& hold)
{
    holds_.push_back(&hold);
    return *this;
}

RowFollower& RowFollower::retargetBy(std::function<QVariant()> key)
{
    key_ = std::move(key);
    return *this;
}

bool RowFollower::holding() const
{
    for (EditHold* h : holds_)
        if (holdAlive(h) && h->active() && h->form() == EditForm::Held)
            return true;
    return false;
}

void RowFollower::showNow()
{
    rowChanged();
}

void RowFollower::moveByCode(const std::function<void()>& move)
{
    moveTogether([this] { return std::vector<RowFollower*>{this}; }, move);
}

void RowFollower::moveTogether(const std::function<std::vector<RowFollower*>()>& over,
                               const std::function<void()>& move)
{
    // The row changes the move makes on its way are shown once, at the end.
    // A follower moving already (a move inside another) is shown by the
    // outer move.
    std::vector<QPointer<RowFollower>> ours;
    for (RowFollower* f : over())
        if (!f->moving_) {
            f->moving_ = true;
            ours.emplace_back(f);
        }
    const auto reached = [&] {
        for (const QPointer<RowFollower>& f : ours)
            if (f)
                f->moving_ = false;
        // The followers are asked again once the move is over: a print gives
        // a list its data set back only at its end.
        std::vector<QPointer<RowFollower>> shown;
        for (RowFollower* f : over())
            if (!f->moving_ && std::find(shown.begin(), shown.end(), f) == shown.end())
                shown.emplace_back(f);
        for (const QPointer<RowFollower>& f : shown)
            if (f)
                f->moved();
    };
    try {
        move();
    } catch (...) {
        // The list may have moved before the failure (read again, the row
        // sought not found): the boxes show where it stands.
        reached();
        throw;
    }
    reached();
}

void RowFollower::moved()
{
    // A held edit keeps its boxes now; the row reached is shown when it ends.
    for (EditHold* h : holds_)
        if (holdAlive(h) && h->active() && h->form() == EditForm::Held)
            h->atEnd(this, [this] { showMoved(); });
    try {
        showMoved();
    } catch (...) {
        // (a failure to show is told by the show's guard)
    }
}

void RowFollower::showMoved()
{
    ++codeMoveShown;
    try {
        rowChanged();
    } catch (...) {
        --codeMoveShown;
        throw;
    }
    --codeMoveShown;
}

bool RowFollower::showingMoveByCode()
{
    return codeMoveShown > 0;
}

void moveByCode(kit::db::DataSet& ds, const std::function<void()>& move)
{
    // Each list over the data set is moved as its own moveByCode moves it.
    RowFollower::moveTogether(
        [&ds] {
            std::vector<RowFollower*> over;
            for (RowFollower* f : followersAlive())
                if (f->roads() == RowFollower::Roads::UsersOwn && f->dataSet() == &ds)
                    over.push_back(f);
            return over;
        },
        move);
}

QWidget* RowFollower::window() const
{
    for (QObject* o = parent(); o; o = o->parent())
        if (auto* w = qobject_cast<QWidget*>(o))
            return w->window();
    return nullptr;
}

std::vector<const RowFollower*> RowFollower::alive()
{
    return {followersAlive().begin(), followersAlive().end()};
}

kit::db::DataSet* RowFollower::dataSet() const
{
    if (grid_)
        return grid_->dataSetModel() ? grid_->dataSetModel()->dataSet() : nullptr;
    return ds_;
}

QVariant RowFollower::currentKey() const
{
    if (key_)
        return key_();
    const kit::db::DataSet* ds = dataSet();
    if (!ds || !ds->isActive() || ds->isEmpty() || ds->keyFieldNames().isEmpty())
        return {};
    QVariantList keys;
    for (const QString& f : ds->keyFieldNames())
        keys << ds->value(f);
    return keys.size() == 1 ? keys.first() : QVariant(keys);
}

void RowFollower::rowChanged()
{
    // A row change caused by showing the row itself is no new row.
    if (showing_ || moving_ || (whole_ && !whole_()))
        return;
    EditHold* open = nullptr;
    for (EditHold* h : holds_) {
        if (!holdAlive(h) || !h->active())
            continue;
        // A held edit keeps what the boxes show: the line typed, a new row's
        // values, the buttons it turned off.
        if (h->form() == EditForm::Held)
            return;
        open = h;
    }
    showing_ = true;
    const bool shown = guarded([this] { show_(); });
    showing_ = false;
    // The boxes show the row reached: a re-targeted alteration writes it.
    if (shown && open && open->form() == EditForm::Retarget && !open->isAddition()) {
        const QVariant key = currentKey();
        if (!key.isNull())
            open->retarget(key);
    }
}

}  // namespace kit::ui
