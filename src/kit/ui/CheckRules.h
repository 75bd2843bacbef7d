// Check boxes and radio buttons whose rule runs however their state changes.
//
// In the shop's forms a box's rule (an interlock, a group that excludes each
// other, a dependent field) runs when the code sets the box exactly as when
// the user clicks it, and forms rely on that when they load stored options in
// a given order. So forms connect a box's rule to `toggled`, never to
// `clicked` (which only a user's click emits); onToggled() says so at the
// call site:
//
//     kit::ui::onToggled(ui->chkDesconto, this, [this](bool on) { ... });
//
// Where a load must NOT run the rules, it sets the boxes under a QuietLoad:
//
//     { kit::ui::QuietLoad quiet{ui->chk1, ui->chk2};
//       ui->chk1->setChecked(...); ui->chk2->setChecked(...); }
#pragma once

#include "kit/ui/Actions.h"

#include <QAbstractButton>
#include <QSignalBlocker>
#include <initializer_list>
#include <vector>

namespace kit::ui {

// The rule runs guarded, as every handler connected through Actions.h.
template <class Receiver, class Fn>
QMetaObject::Connection onToggled(QAbstractButton* box, Receiver* context, Fn&& rule)
{
    return onEvent(box, &QAbstractButton::toggled, context, std::forward<Fn>(rule));
}

// Blocks the signals of several widgets for its life (QSignalBlocker for a
// group): the values land, no rule runs.
class QuietLoad {
public:
    QuietLoad(std::initializer_list<QObject*> objects)
    {
        blockers_.reserve(objects.size());
        for (QObject* o : objects)
            blockers_.emplace_back(o);
    }

private:
    std::vector<QSignalBlocker> blockers_;
};

// Leaves a radio button of an exclusive group unticked (a group may show no
// choice), running its rule as a click would.
inline void uncheck(QAbstractButton* radio)
{
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

}  // namespace kit::ui
