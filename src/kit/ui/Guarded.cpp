#include "kit/ui/Guarded.h"

#include "kit/db/Error.h"
#include "kit/ui/FailureText.h"
#include "kit/ui/FieldLabels.h"
#include "kit/ui/Prompts.h"

#include <QScopedValueRollback>
#include <QtGlobal>
#include <exception>

namespace kit::ui {

namespace {

// A failure's message is on screen. A timer or a repaint that fails again
// meanwhile would stack a message per tick: those go to the log only.
bool g_telling = false;

struct Failure {
    QString text;
    QString detail;  // the server's own text, if any
};

Failure currentFailure()
{
    Failure f;
    try {
        throw;
    } catch (const kit::db::DbError& e) {
        // A required field left empty is named as the window shows it.
        f = {namedAsShown(e).message(), e.detail()};
    } catch (const std::exception& e) {
        f = {QString::fromUtf8(e.what()), {}};
    } catch (...) {}
    // A failure with nothing of its own to say is told in the kit's words
    // for its kind, never as an empty box.
    if (f.text.trimmed().isEmpty())
        f.text = failureTextOfKind(std::current_exception());
    return f;
}

}  // namespace

void showCurrentFailure()
{
    const Failure f = currentFailure();
    if (f.detail.isEmpty())
        qWarning("%s", qPrintable(f.text));
    else
        qWarning("%s | %s", qPrintable(f.text), qPrintable(f.detail));
    if (g_telling)
        return;
    const QScopedValueRollback<bool> telling(g_telling, true);
    if (f.detail.isEmpty())
        prompts().error(f.text);
    else
        prompts().errorWithDetail(f.text, f.detail);
}

}  // namespace kit::ui
