// How a form connects what the user does to its handlers: every button,
// menu item and form event runs its handler under kit::ui::guarded(), so a
// handler that fails (a lost connection, a row another seat holds, any
// exception) ends that one action with its message and the form goes on.
//
//   kit::ui::onClicked(ui->bt_grava, this, &TF_Grupos::bt_gravaClick);
//   kit::ui::onClicked(ui->BitBtn1, this, [this] { imprimir(); });
//   kit::ui::onTriggered(action, this, [this] { abrir(); });
//   kit::ui::onEvent(ui->Edit1, &QLineEdit::editingFinished, this, [this] { conferir(); });
//   kit::ui::onEvent(&Timer1, &QTimer::timeout, this, &TF_Abertura::Timer1Timer);
//
// The handler is a member function of the receiver or any callable; it takes
// the first arguments of the signal or none, as a Qt slot does, and what it
// returns is ignored. The connection ends with the receiver. Overloaded
// signals are named with qOverload as in a plain connect.
//
// A form being released runs none of its handlers. Its base destructor hides
// it and takes the focus away, so the focused box still emits
// editingFinished (and a list its current row) after the form's own members
// are gone: from the moment the receiver's own destructor has ended, the
// handler is not called.
#pragma once

#include "kit/ui/ButtonFocus.h"
#include "kit/ui/Guarded.h"

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace kit::ui {

namespace actions_detail {

template <class Receiver, class Handler, class... Args>
constexpr bool takes()
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return std::is_invocable_v<const Handler&, Receiver*, Args...>;
    else
        return std::is_invocable_v<const Handler&, Args...>;
}

template <class Receiver, class Handler, class Tuple, std::size_t... I>
constexpr bool takesFirst(std::index_sequence<I...>)
{
    return takes<Receiver, Handler, std::tuple_element_t<I, Tuple>...>();
}

template <class Receiver, class Handler, class Tuple, std::size_t... I>
void callWith(Receiver* receiver, const Handler& handler, const Tuple& args, std::index_sequence<I...>)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        std::invoke(handler, receiver, std::get<I>(args)...);
    else
        std::invoke(handler, std::get<I>(args)...);
}

// Whether the receiver is still whole: while a base destructor runs, the
// object is no longer of the receiver's class.
template <class Receiver>
bool stillWhole(Receiver* receiver)
{
    return dynamic_cast<Receiver*>(static_cast<QObject*>(receiver)) != nullptr;
}

template <class>
inline constexpr bool kNoArgumentsFit = false;

// Calls the handler with the first N of the signal's arguments, or fewer
// when it takes fewer.
template <std::size_t N, class Receiver, class Handler, class Tuple>
void callWithFirst(Receiver* receiver, const Handler& handler, const Tuple& args)
{
    if constexpr (takesFirst<Receiver, Handler, Tuple>(std::make_index_sequence<N>{}))
        callWith(receiver, handler, args, std::make_index_sequence<N>{});
    else if constexpr (N > 0)
        callWithFirst<N - 1>(receiver, handler, args);
    else
        static_assert(kNoArgumentsFit<Handler>, "the handler takes arguments the signal does not give");
}

}  // namespace actions_detail

// Any signal of `sender` runs `handler` guarded, in the receiver's context.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection onEvent(Sender* sender, Signal signal, Receiver* receiver, Handler&& handler)
{
    static_assert(std::is_base_of_v<QObject, Receiver>, "the receiver is the QObject whose life the handler needs");
    return QObject::connect(
        sender, signal, receiver,
        [receiver, h = std::decay_t<Handler>(std::forward<Handler>(handler))](const auto&... args) -> void {
            if (!actions_detail::stillWhole(receiver))
                return;
            const auto given = std::forward_as_tuple(args...);
            guarded([&] { actions_detail::callWithFirst<sizeof...(args)>(receiver, h, given); });
        });
}

// A button's click (its `checked` state may be taken as the argument). A
// focused button that its click disables leaves the focus on a box, never on
// the next button (ButtonFocus.h).
template <class Receiver, class Handler>
QMetaObject::Connection onClicked(QAbstractButton* button, Receiver* receiver, Handler&& handler)
{
    return onEvent(button, &QAbstractButton::clicked, receiver,
                   [receiver, button, h = std::decay_t<Handler>(std::forward<Handler>(handler))](bool checked) {
                       const FocusAfterClick focus(button);
                       actions_detail::callWithFirst<1>(receiver, h, std::forward_as_tuple(checked));
                   });
}

// A menu item or tool-bar action.
template <class Receiver, class Handler>
QMetaObject::Connection onTriggered(QAction* action, Receiver* receiver, Handler&& handler)
{
    return onEvent(action, &QAction::triggered, receiver, std::forward<Handler>(handler));
}

}  // namespace kit::ui
