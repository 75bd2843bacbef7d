// Prompts that answer "Sim" (and OK) to every question a window asks and
// keep what it showed, for the walks that drive windows through their saves.
#pragma once

#include "kit/ui/Prompts.h"

#include <QString>
#include <QStringList>

namespace testsupport {

class AnsweringYes : public kit::ui::Prompts {
public:
    void information(const QString& t, const QString& = {}) override { shown << t; }
    void timedInformation(const QString& t, int, const QString& = {}) override { shown << t; }
    void warning(const QString& t) override { shown << t; }
    void error(const QString& t, const QString& = {}) override { shown << t; }
    bool confirm(const QString& t, const QString& = {}) override
    {
        shown << t;
        return true;
    }
    kit::ui::Answer choice(const QString& t, const QString& = {}) override
    {
        shown << t;
        return kit::ui::Answer::Yes;
    }
    bool inputQuery(const QString&, const QString& prompt, QString&) override
    {
        shown << prompt;
        return false;
    }
    QStringList shown;
};

}  // namespace testsupport
