#include "kit/ui/Guarded.h"

#include "kit/db/Error.h"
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
    try {
        throw;
    } catch (const kit::db::DbError& e) {
        return {e.message(), e.detail()};
    } catch (const std::exception& e) {
        return {QString::fromUtf8(e.what()), {}};
    } catch (...) {
        return {QStringLiteral("Houve um erro inesperado e a operação não foi concluída."), {}};
    }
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
