/*
 * Passes the message to the given hook, testing it first because calling an empty std::function
 * throws.
 */
#include "kit/ui/FailureHook.h"

#include <QtGlobal>

namespace kit::ui {

void reportFailure(const FailureHook& hook, const QString& message)
{
    if (hook)
        hook(message);
    else
        qWarning("%s", qPrintable(message));
}

}  // namespace kit::ui
