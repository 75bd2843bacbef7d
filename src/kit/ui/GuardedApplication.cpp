#include "kit/ui/GuardedApplication.h"

#include "kit/ui/Guarded.h"

#include <QEvent>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <QtGlobal>

namespace kit::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const char* type = receiver ? receiver->metaObject()->className() : "?";
        qWarning("Erro não tratado no evento %d de %s.", event ? int(event->type()) : 0, type);
        // A handler that fails on every paint would otherwise open a message
        // per repaint of the message itself: while one shows, the others only
        // go to the log.
        if (!telling_) {
            const QScopedValueRollback<bool> busy(telling_, true);
            showCurrentFailure();
        }
        return false;
    }
}

}  // namespace kit::ui
