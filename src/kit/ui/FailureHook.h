// How the scripted stand-ins of the form layer (prompts, modal forms) report a
// script that does not match what the program did. The kit knows nothing of
// the test framework: the test support sets the hook to a test failure.
#pragma once

#include <QString>
#include <functional>

namespace kit::ui {

using FailureHook = std::function<void(const QString& message)>;

// Calls the hook, or logs a warning when none is set, so a mismatch is never
// silent.
void reportFailure(const FailureHook& hook, const QString& message);

}  // namespace kit::ui
