#include "kit/ui/EnterTarget.h"

#include "kit/ui/EnterNavigation.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace kit::ui {

namespace {

// Watches the box itself, so it sees Enter before the box or the form's
// navigator does.
class EnterTarget : public QObject {
public:
    EnterTarget(QWidget* from, QWidget* to) : QObject(from), to_(to) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isEnterKey(static_cast<QKeyEvent*>(event)))
            return false;
        if (!to_ || !to_->isEnabled() || !to_->isVisible())
            return false;
        to_->setFocus(Qt::TabFocusReason);
        return true;
    }

private:
    QPointer<QWidget> to_;
};

}  // namespace

void enterGoesTo(QWidget* from, QWidget* to)
{
    from->installEventFilter(new EnterTarget(from, to));
}

}  // namespace kit::ui
