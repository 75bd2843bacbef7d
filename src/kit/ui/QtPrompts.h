// The prompts as the user sees them: Qt message boxes and input dialogs with
// Portuguese buttons ("Sim", "Não", "OK", "Cancelar") and the usual icons.
// In a program with no windows (Qt's core application) nothing is shown: what
// a prompt says goes to the log and a question gets its cautious answer
// ("Não", "Cancelar").
#pragma once

#include "kit/ui/Prompts.h"

namespace kit::ui {

class QtPrompts : public Prompts {
public:
    void information(const QString& text, const QString& caption = {}) override;
    void timedInformation(const QString& text, int msec, const QString& caption = {}) override;
    void warning(const QString& text) override;
    void error(const QString& text, const QString& caption = {}) override;
    void errorWithDetail(const QString& text, const QString& detail) override;
    bool confirm(const QString& text, const QString& caption = {}) override;
    Answer choice(const QString& text, const QString& caption = {}) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
};

}  // namespace kit::ui
