// A box's leaving handler: it runs each time the focus leaves the box (an
// edit, a date box, a list), whether the user changed it or not, as the
// shop's forms look up, search and wake their buttons when a box is left.
//
//   kit::ui::onExit(ui->MaskEdit2, this, &TF_Xxx::MaskEdit2Exit);
//   kit::ui::onExit(ui->Conta, this, [this] { confirma->setEnabled(true); });
//
// A message box, a menu or a list's popup taking the focus is not leaving.
// The handler runs guarded (as Actions.h runs every handler), before the next
// control takes the focus, and not once the receiver is being released.
// While one of a receiver's leaving handlers runs, none of them runs again:
// the focus its messages take and give back, or that it moves itself, leaves
// no second exit behind.
#pragma once

#include "kit/ui/Actions.h"

#include <QObject>
#include <functional>
#include <type_traits>
#include <utility>

class QWidget;

namespace kit::ui {

namespace exit_detail {
void watch(QWidget* box, QObject* receiver, std::function<void()> run);
}

template <class Receiver, class Handler>
void onExit(QWidget* box, Receiver* receiver, Handler&& handler)
{
    static_assert(std::is_base_of_v<QObject, Receiver>, "the receiver is the QObject whose life the handler needs");
    exit_detail::watch(box, receiver, [receiver, h = std::decay_t<Handler>(std::forward<Handler>(handler))] {
        if (!actions_detail::stillWhole(receiver))
            return;
        if constexpr (std::is_member_function_pointer_v<std::decay_t<Handler>>)
            std::invoke(h, receiver);
        else
            std::invoke(h);
    });
}

// Whether leaving `box` runs a handler set by onExit, and how many times
// it has run (what the walks over every window look at).
bool hasExitHandler(const QWidget* box);
int exitRuns(const QWidget* box);

// While it lives, the receiver's leaving handlers do not run: a form that
// puts the focus somewhere itself, outside a leaving handler, leaves no exit
// behind it.
class ExitsHeld {
public:
    explicit ExitsHeld(const QObject* receiver);
    ~ExitsHeld();
    ExitsHeld(const ExitsHeld&) = delete;
    ExitsHeld& operator=(const ExitsHeld&) = delete;

private:
    const QObject* receiver_;
};

}  // namespace kit::ui
