/*
 * Hands out the installed prompts, or else one QtPrompts built on first need and reused
 * afterwards, and maps each kind of prompt to its icon.
 */
#include "kit/ui/Prompts.h"

#include "kit/ui/QtPrompts.h"

namespace kit::ui {

namespace {
Prompts* g_installed = nullptr;
}

Prompts& prompts()
{
    if (g_installed)
        return *g_installed;
    static QtPrompts dialogs;
    return dialogs;
}

Prompts* installPrompts(Prompts* p)
{
    Prompts* previous = g_installed;
    g_installed = p;
    return previous;
}

PromptIcon iconOf(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Information:
    case PromptKind::TimedInformation: return PromptIcon::Information;
    case PromptKind::Warning: return PromptIcon::Warning;
    case PromptKind::Error: return PromptIcon::Critical;
    case PromptKind::Confirm:
    case PromptKind::Choice: return PromptIcon::Question;
    case PromptKind::Input: return PromptIcon::None;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return PromptIcon::None;
}

}  // namespace kit::ui
