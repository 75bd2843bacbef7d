/*
 * Stands in for the message boxes, so code that asks the user something runs from a script. The
 * expect methods queue the boxes in the order they should come, and each prompt method passes its
 * box to take(), which records it, checks it against the front of the queue and returns the
 * scripted answer. With the queue empty a rule may answer instead. When take() returns nothing,
 * the failure has been reported and the prompt methods that return an answer give the refusing
 * one.
 */
#include "kit/ui/ScriptedPrompts.h"

namespace kit::ui {

QString describe(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Information: return QStringLiteral("information");
    case PromptKind::TimedInformation: return QStringLiteral("self-closing information");
    case PromptKind::Warning: return QStringLiteral("warning");
    case PromptKind::Error: return QStringLiteral("error");
    case PromptKind::Confirm: return QStringLiteral("Yes/No confirmation");
    case PromptKind::Choice: return QStringLiteral("Yes/No/Cancel question");
    case PromptKind::Input: return QStringLiteral("input query");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

namespace {
// Gives the kind and the text as failure messages and pending() show them, for example: warning
// "Saldo insuficiente".
QString quoted(PromptKind kind, const QString& text)
{
    return describe(kind) + QStringLiteral(" \"") + text + QLatin1Char('"');
}
}  // namespace

ScriptedPrompts& ScriptedPrompts::expectInformation(const QString& text)
{
    // The answer is a filler here: an information box returns nothing, so Cancel is never read.
    queue_.push_back({PromptKind::Information, text, Answer::Cancel, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectTimedInformation(const QString& text)
{
    queue_.push_back({PromptKind::TimedInformation, text, Answer::Cancel, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectWarning(const QString& text)
{
    queue_.push_back({PromptKind::Warning, text, Answer::Cancel, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectError(const QString& text)
{
    queue_.push_back({PromptKind::Error, text, Answer::Cancel, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectConfirm(const QString& text, bool answer)
{
    // The bool becomes Yes or No, and confirm() turns Yes back into true.
    queue_.push_back({PromptKind::Confirm, text, answer ? Answer::Yes : Answer::No, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectChoice(const QString& text, Answer answer)
{
    queue_.push_back({PromptKind::Choice, text, answer, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::expectInput(const QString& prompt, const QString& typed, bool ok)
{
    // OK is stored as Yes, the one answer on which inputQuery() hands over the typed text.
    queue_.push_back({PromptKind::Input, prompt, ok ? Answer::Yes : Answer::Cancel, typed});
    return *this;
}

// Ties the step to the prompt queued last, so it must follow that prompt's expect call. take()
// runs it once the prompt has matched and before the answer goes back; a second call for the same
// prompt replaces the first step.
ScriptedPrompts& ScriptedPrompts::meanwhile(std::function<void()> step)
{
    if (queue_.empty())
        reportFailure(onFailure_, QStringLiteral("meanwhile() with no prompt queued"));
    else
        queue_.back().meanwhile = std::move(step);
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answerOthersBy(Rule rule)
{
    // An empty rule switches this off again, and a prompt with nothing queued fails as before.
    rule_ = std::move(rule);
    return *this;
}

QStringList ScriptedPrompts::pending() const
{
    QStringList out;
    for (const Expected& e : queue_)
        out << quoted(e.kind, e.text);
    return out;
}

std::optional<ScriptedPrompts::Expected> ScriptedPrompts::take(PromptKind kind, const QString& text,
                                                               const QString& caption, int msec,
                                                               const QString& initialText)
{
    // Recorded before any check, so shown_ also holds the prompts that fail.
    shown_.push_back({kind, text, caption, iconOf(kind), msec});
    // The program never shows a box with nothing to read in it: a test that
    // meets one fails, whatever was queued.
    if (text.trimmed().isEmpty()) {
        reportFailure(onFailure_, QStringLiteral("unexpected ") + describe(kind) + QStringLiteral(" with no text"));
        // The blank box uses up the entry at the front, so the prompts after it still line up with
        // theirs.
        if (!queue_.empty())
            queue_.pop_front();
        return std::nullopt;
    }
    if (queue_.empty() && rule_) {
        // A copy, because a prompt raised while the rule answers adds a record of its own to
        // shown_.
        const PromptRecord asked = shown_.back();
        const Rule rule = rule_;  // the rule may change the rule while it answers
        const Reply reply = rule(asked, initialText);
        // The reply is put in the shape of a queued entry, so the callers read both the same way.
        return Expected{kind, text, reply.answer, reply.typed, {}};
    }
    if (queue_.empty()) {
        reportFailure(onFailure_,
                      QStringLiteral("unexpected ") + quoted(kind, text) + QStringLiteral(": nothing was queued"));
        return std::nullopt;
    }
    // Copied and removed before the step below runs: a prompt raised by that step takes the entry
    // after this one.
    Expected next = queue_.front();
    queue_.pop_front();  // consumed even on a mismatch, so one slip is one failure
    // Kind and text must both be equal, letter for letter; the caption is recorded but not
    // compared.
    if (next.kind != kind || next.text != text) {
        reportFailure(onFailure_, QStringLiteral("unexpected ") + quoted(kind, text) +
                                      QStringLiteral("; the script expected ") + quoted(next.kind, next.text));
        return std::nullopt;
    }
    if (next.meanwhile)
        next.meanwhile();
    return next;
}

void ScriptedPrompts::information(const QString& text, const QString& caption)
{
    take(PromptKind::Information, text, caption);
}

void ScriptedPrompts::timedInformation(const QString& text, int msec, const QString& caption)
{
    take(PromptKind::TimedInformation, text, caption, msec);
}

void ScriptedPrompts::warning(const QString& text)
{
    take(PromptKind::Warning, text, kWarningCaption);
}

void ScriptedPrompts::error(const QString& text, const QString& caption)
{
    take(PromptKind::Error, text, caption);
}

void ScriptedPrompts::errorWithDetail(const QString& text, const QString& detail)
{
    take(PromptKind::Error, text, {});
    shown_.back().detail = detail;
}

bool ScriptedPrompts::confirm(const QString& text, const QString& caption)
{
    const auto e = take(PromptKind::Confirm, text, caption);
    // Only Yes gives true: No, Cancel and a failed prompt all read as false.
    return e && e->answer == Answer::Yes;
}

Answer ScriptedPrompts::choice(const QString& text, const QString& caption)
{
    const auto e = take(PromptKind::Choice, text, caption);
    // A failed prompt reads as Cancel.
    return e ? e->answer : Answer::Cancel;
}

bool ScriptedPrompts::inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    // The present value goes along as the initial text, which only a rule gets to see; a queued
    // entry brings its own typed text. On a refusal the caller's value stays as it was.
    const auto e = take(PromptKind::Input, prompt, caption, 0, value);
    if (!e || e->answer != Answer::Yes)
        return false;
    value = e->typed;
    return true;
}

// The scope keeps a hook of its own for the report its destructor makes.
ScriptedPromptsScope::ScriptedPromptsScope(FailureHook onFailure)
    : onFailure_(onFailure), scripted_(std::move(onFailure)), previous_(installPrompts(&scripted_))
{}

ScriptedPromptsScope::~ScriptedPromptsScope()
{
    // The previous prompts go back first, so a box shown from the failure hook no longer reaches
    // this script.
    installPrompts(previous_);
    const QStringList left = scripted_.pending();
    if (!left.isEmpty())
        reportFailure(onFailure_, QStringLiteral("queued prompts never shown: ") + left.join(QStringLiteral(", ")));
}

}  // namespace kit::ui
