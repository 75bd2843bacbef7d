// Scripted prompts and modal forms for a test, with every mismatch (a prompt
// or form nobody queued, a wrong text, a queued one never shown) reported as
// a test failure:
//
//   testsupport::ScriptedPromptsGuard prompts;
//   testsupport::ScriptedModalsGuard forms;
//   prompts->expectConfirm("Confirma a gravação?", true);
//   forms->expect("TF_PesqCli", [](QDialog& f) { ... });
#pragma once

#include "kit/ui/ScriptedModals.h"
#include "kit/ui/ScriptedPrompts.h"

namespace testsupport {

// A failure hook that fails the running test with the message.
kit::ui::FailureHook gtestFailure();

// For a test binary's main(): from here on a prompt or modal form that no
// guard scripted fails the running test and gets the cautious answer, instead
// of opening a real dialog that would wait for ever on the offscreen display.
void failOnUnscriptedUi();

class ScriptedPromptsGuard : public kit::ui::ScriptedPromptsScope {
public:
    ScriptedPromptsGuard();
};

class ScriptedModalsGuard : public kit::ui::ScriptedModalsScope {
public:
    ScriptedModalsGuard();
};

}  // namespace testsupport
