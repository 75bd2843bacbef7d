// Prompts for tests: every prompt is recorded (kind, text, caption, icon) and
// must have been queued, in order, with its answer:
//
//   ScriptedPromptsScope ui(onFailure);
//   ui->expectConfirm("Confirma a gravação?", true)
//      .expectInformation("Registro gravado!");
//
// A prompt with nothing queued, or whose kind or text differs from the next
// queued one, goes to the failure hook and gets the cautious answer ("Não",
// "Cancelar"). The scope puts the previous prompts back when it ends and
// reports queued prompts that were never shown.
//
// A walk over many windows cannot know each question beforehand: with
// `answerOthersBy(rule)` a prompt with nothing queued is recorded and
// answered by the rule instead of failing (a queued prompt still comes
// first and must match).
#pragma once

#include "kit/ui/FailureHook.h"
#include "kit/ui/Prompts.h"

#include <QStringList>
#include <QVector>
#include <deque>
#include <functional>

namespace kit::ui {

struct PromptRecord {
    PromptKind kind;
    QString text;  // the message, or the input query's prompt
    QString caption;
    PromptIcon icon;
    int msec = 0;    // self-closing information only
    QString detail;  // the secondary text of an error, if any
};

QString describe(PromptKind kind);

class ScriptedPrompts : public Prompts {
public:
    explicit ScriptedPrompts(FailureHook onFailure = {}) : onFailure_(std::move(onFailure)) {}

    ScriptedPrompts& expectInformation(const QString& text);
    ScriptedPrompts& expectTimedInformation(const QString& text);
    ScriptedPrompts& expectWarning(const QString& text);
    ScriptedPrompts& expectError(const QString& text);
    ScriptedPrompts& expectConfirm(const QString& text, bool answer);
    ScriptedPrompts& expectChoice(const QString& text, Answer answer);
    // `prompt` is the query's prompt line; `ok` false answers Cancel.
    ScriptedPrompts& expectInput(const QString& prompt, const QString& typed, bool ok = true);
    // What happens while the prompt queued last is on the screen (another
    // seat's save, a timer's refresh), run before it is answered.
    ScriptedPrompts& meanwhile(std::function<void()> step);

    // The answer a rule gives to a prompt nobody queued: for an input query
    // `typed` is what is typed (the rule gets the initial text in it).
    struct Reply {
        Answer answer = Answer::Cancel;
        QString typed;
    };
    using Rule = std::function<Reply(const PromptRecord& asked, const QString& initialText)>;
    // From now on a prompt with nothing queued is answered by `rule` (an
    // empty rule: back to failing).
    ScriptedPrompts& answerOthersBy(Rule rule);

    // Everything shown so far, in order.
    const QVector<PromptRecord>& shown() const { return shown_; }
    // Queued prompts not shown yet, described for a failure message.
    QStringList pending() const;

    void setFailureHook(FailureHook hook) { onFailure_ = std::move(hook); }

    void information(const QString& text, const QString& caption = {}) override;
    void timedInformation(const QString& text, int msec, const QString& caption = {}) override;
    void warning(const QString& text) override;
    void error(const QString& text, const QString& caption = {}) override;
    void errorWithDetail(const QString& text, const QString& detail) override;
    bool confirm(const QString& text, const QString& caption = {}) override;
    Answer choice(const QString& text, const QString& caption = {}) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;

private:
    struct Expected {
        PromptKind kind;
        QString text;
        Answer answer = Answer::Cancel;
        QString typed;
        std::function<void()> meanwhile;
    };
    // Records the prompt and takes its queued answer; nullopt when it was not
    // expected (already reported).
    std::optional<Expected> take(PromptKind kind, const QString& text, const QString& caption, int msec = 0,
                                 const QString& initialText = {});

    FailureHook onFailure_;
    std::deque<Expected> queue_;
    QVector<PromptRecord> shown_;
    Rule rule_;
};

// Installs a ScriptedPrompts for the life of the scope.
class ScriptedPromptsScope {
public:
    explicit ScriptedPromptsScope(FailureHook onFailure);
    ~ScriptedPromptsScope();
    ScriptedPromptsScope(const ScriptedPromptsScope&) = delete;
    ScriptedPromptsScope& operator=(const ScriptedPromptsScope&) = delete;

    ScriptedPrompts& prompts() { return scripted_; }
    ScriptedPrompts* operator->() { return &scripted_; }

private:
    FailureHook onFailure_;
    ScriptedPrompts scripted_;
    Prompts* previous_;
};

}  // namespace kit::ui
