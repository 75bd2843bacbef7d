// Prompts where no one can answer them: on a display-less platform (the
// "offscreen" one of servers and test runs) a box would wait forever for a
// click. Each prompt is written to the error output instead and takes its
// cautious answer (No, Cancel), so the program goes on as a user who declined.
#pragma once

#include "kit/ui/Prompts.h"

namespace app {

class HeadlessPrompts : public kit::ui::Prompts {
public:
    void information(const QString& text, const QString& caption = {}) override;
    void timedInformation(const QString& text, int msec, const QString& caption = {}) override;
    void warning(const QString& text) override;
    void error(const QString& text, const QString& caption = {}) override;
    bool confirm(const QString& text, const QString& caption = {}) override;
    kit::ui::Answer choice(const QString& text, const QString& caption = {}) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
};

// True on a platform with no screen a user could see.
bool isHeadless();

}  // namespace app
