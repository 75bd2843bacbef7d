// Collects what the scripted prompts and forms report, in place of a test
// failure, so a test can check that a wrong script is caught.
#pragma once

#include "kit/ui/FailureHook.h"

#include <QStringList>

namespace testsupport {

struct CollectedFailures {
    QStringList messages;
    kit::ui::FailureHook hook()
    {
        return [this](const QString& m) { messages << m; };
    }
};

}  // namespace testsupport
