// Runs one action of a form and shows its failure: an error of the database
// (or any other) ends the action with its own message, as every button and
// menu handler of the program does. Returns true when the action ran to its
// end.
//
//   kit::ui::guarded([&] { record_.open(); });
#pragma once

#include "kit/db/Error.h"
#include "kit/ui/Prompts.h"

#include <exception>
#include <utility>

namespace kit::ui {

template <class Fn>
bool guarded(Fn&& fn)
{
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (const kit::db::DbError& e) {
        prompts().error(e.message());
    } catch (const std::exception& e) {
        prompts().error(QString::fromUtf8(e.what()));
    }
    return false;
}

}  // namespace kit::ui
