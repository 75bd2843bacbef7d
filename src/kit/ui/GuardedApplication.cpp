#include "kit/ui/GuardedApplication.h"

#include "kit/ui/ButtonKeys.h"
#include "kit/ui/Guarded.h"

#include <QEvent>
#include <QMetaObject>
#include <QtGlobal>

namespace kit::ui {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    installButtonKeys(*this);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const char* type = receiver ? receiver->metaObject()->className() : "?";
        qWarning("Erro não tratado no evento %d de %s.", event ? int(event->type()) : 0, type);
        // (A handler failing on every repaint tells once: while its message
        // shows, the others go to the log.)
        showCurrentFailure();
        return false;
    }
}

}  // namespace kit::ui
