/*
 * Sends unscripted prompts and forms, and script mismatches, through one hook into gtest's
 * non-fatal failures, so the test carries on.
 */
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>

namespace testsupport {

kit::ui::FailureHook gtestFailure()
{
    return [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
}

void failOnUnscriptedUi()
{
    // Static, since the kit gets their addresses and uses them after this returns.
    static kit::ui::ScriptedPrompts prompts(gtestFailure());
    static kit::ui::ScriptedModals modals(gtestFailure());
    kit::ui::installPrompts(&prompts);
    kit::ui::installModalHandler(&modals);
}

ScriptedPromptsGuard::ScriptedPromptsGuard() : ScriptedPromptsScope(gtestFailure()) {}

ScriptedModalsGuard::ScriptedModalsGuard() : ScriptedModalsScope(gtestFailure()) {}

}  // namespace testsupport
