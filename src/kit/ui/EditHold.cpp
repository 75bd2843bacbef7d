/*
 * Keeps the key of the row an edit began on and, in a held window, turns the movers off until the
 * edit ends. begin() and hold() both go through takeOff(), which notes what it disabled so that
 * end() gives back just that; follow() drives begin() and end() from a data set's state.
 */
#include "kit/ui/EditHold.h"

#include "kit/db/DataSet.h"

#include <QWidget>
#include <algorithm>
#include <utility>

namespace kit::ui {

namespace {

std::vector<const EditHold*>& holdsAlive()
{
    static std::vector<const EditHold*> all;
    return all;
}

}  // namespace

EditHold::EditHold(QWidget* window, const QString& name) : window_(window)
{
    name_ = name;
    if (name_.isEmpty() && window)
        name_ = window->objectName().isEmpty()
                    ? QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1)
                    : window->objectName();
    if (const EditWindow* w = editWindow(name_))
        form_ = w->form;
    holdsAlive().push_back(this);
}

EditHold::~EditHold()
{
    // The slot captures this, but the connection is tied to the window, which may outlive the
    // hold.
    QObject::disconnect(followed_);
    auto& all = holdsAlive();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void EditHold::begin(const QVariant& key, std::initializer_list<QWidget*> movers)
{
    begin(key, std::vector<QWidget*>(movers));
}

void EditHold::begin(const QVariant& key, const std::vector<QWidget*>& movers)
{
    // Controls still off from the open edit would not be noted by takeOff() and would stay off
    // after end().
    if (active_)
        end();
    active_ = true;
    key_ = key;
    movers_.clear();
    turnedOff_.clear();
    for (QWidget* w : movers)
        takeOff(w);
}

void EditHold::hold(std::initializer_list<QWidget*> movers)
{
    if (!active_)
        return;
    for (QWidget* w : movers)
        takeOff(w);
}

void EditHold::follow(kit::db::DataSet& ds, const QStringList& keyFields, std::vector<QWidget*> movers)
{
    QObject::disconnect(followed_);
    // Weak pointers: a mover destroyed before a later edit is skipped.
    std::vector<QPointer<QWidget>> kept(movers.begin(), movers.end());
    const auto settle = [this, &ds, keyFields, kept] {
        if (!ds.isEditing()) {
            if (active_)
                end();
            return;
        }
        // An edit already open keeps its key and movers when the state is signalled again.
        if (active_)
            return;
        QVariant key;
        if (ds.state() == kit::db::DataSet::State::Edit) {
            QVariantList keys;
            for (const QString& k : keyFields)
                keys << ds.value(k);
            // One key field gives its plain value, two give a list of both; an insertion leaves
            // the key null, which isAddition() reads.
            key = keys.size() == 1 ? keys.first() : QVariant(keys);
        }
        std::vector<QWidget*> now;
        for (const QPointer<QWidget>& w : kept)
            if (w)
                now.push_back(w);
        begin(key, now);
    };
    followed_ = QObject::connect(&ds, &kit::db::DataSet::stateChanged, window_.data(), settle);
    // A data set already editing has no change left to signal, so its edit is taken up now.
    settle();
}

void EditHold::takeOff(QWidget* w)
{
    if (!w)
        return;
    movers_.emplace_back(w);
    // A control found off is not noted, so end() does not switch on what something else had
    // disabled.
    if (form_ != EditForm::Held || !w->isEnabled())
        return;
    w->setEnabled(false);
    turnedOff_.emplace_back(w);
}

void EditHold::retarget(const QVariant& key)
{
    if (active_)
        key_ = key;
}

void EditHold::end()
{
    for (const QPointer<QWidget>& w : turnedOff_)
        if (w && !w->isEnabled())
            w->setEnabled(true);
    turnedOff_.clear();
    movers_.clear();
    active_ = false;
    key_ = QVariant();
    // Run after the edit is over: what runs may begin another.
    const auto pending = std::exchange(atEnd_, {});
    for (const auto& [who, run] : pending)
        if (who)
            run();
}

void EditHold::atEnd(QObject* who, std::function<void()> run)
{
    for (auto& [w, r] : atEnd_)
        if (w == who) {
            r = std::move(run);
            return;
        }
    atEnd_.emplace_back(who, std::move(run));
}

std::vector<QWidget*> EditHold::movers() const
{
    std::vector<QWidget*> out;
    for (const QPointer<QWidget>& w : movers_)
        if (w)
            out.push_back(w);
    return out;
}

std::vector<const EditHold*> EditHold::alive()
{
    return holdsAlive();
}

}  // namespace kit::ui
