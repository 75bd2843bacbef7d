// Runs one action of a form and shows its failure: an error of the database
// (or any other) ends the action with a Portuguese message, never the
// program. Returns true when the action ran to its end.
//
//   kit::ui::guarded([&] { record_.open(); });
//
// Buttons, menu items and form events are connected through the guarded
// helpers of Actions.h, which run every handler this way.
#pragma once

namespace kit::ui {

// Shows the exception being handled (call it inside a catch block): a
// database error as its Portuguese sentence with the server's text beneath
// it, another exception with its own text. The server's text also goes to the
// seat's log.
void showCurrentFailure();

template <class Fn>
bool guarded(Fn&& fn)
{
    try {
        static_cast<Fn&&>(fn)();
        return true;
    } catch (...) {
        showCurrentFailure();
    }
    return false;
}

}  // namespace kit::ui
