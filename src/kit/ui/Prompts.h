// Every message box, confirmation and input query of the program goes through
// prompts(): in the program they are Qt dialogs with Portuguese buttons, in a
// test a script answers them and checks their texts.
//
//   if (!kit::ui::prompts().confirm("Confirma a gravação?")) return;
//   kit::ui::prompts().warning("Nenhum registro encontrado!");
#pragma once

#include <QString>
#include <QtGlobal>

namespace kit::ui {

enum class PromptKind { Information, TimedInformation, Warning, Error, Confirm, Choice, Input };
enum class PromptIcon { None, Information, Warning, Critical, Question };
// Answer of a Yes/No/Cancel question.
enum class Answer { Yes, No, Cancel };

// The caption every warning carries.
inline const QString kWarningCaption = QStringLiteral("Atenção");

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual void information(const QString& text, const QString& caption = {}) = 0;
    // Closes by itself after `msec` (the shell's "wait a moment" notices).
    virtual void timedInformation(const QString& text, int msec, const QString& caption = {}) = 0;
    // Captioned "Atenção".
    virtual void warning(const QString& text) = 0;
    virtual void error(const QString& text, const QString& caption = {}) = 0;
    // A failed action: `text` says what happened in the user's words,
    // `detail` (may be empty) is the database's own text, for the support,
    // shown beneath it. By default only the text is shown.
    virtual void errorWithDetail(const QString& text, const QString& detail)
    {
        Q_UNUSED(detail);
        error(text);
    }
    // "Sim" / "Não"; true for "Sim".
    virtual bool confirm(const QString& text, const QString& caption = {}) = 0;
    // "Sim" / "Não" / "Cancelar".
    virtual Answer choice(const QString& text, const QString& caption = {}) = 0;
    // "OK" / "Cancelar". `value` is the initial text and, on OK, the typed one;
    // on Cancel it is left as it was.
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
};

// The installed implementation (the Qt dialogs unless something else is
// installed).
Prompts& prompts();
// Installs `p` (nullptr: back to the Qt dialogs) and returns the previous one
// (nullptr when it was the Qt dialogs). The caller keeps ownership.
Prompts* installPrompts(Prompts* p);

PromptIcon iconOf(PromptKind kind);

}  // namespace kit::ui
