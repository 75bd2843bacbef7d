#include "kit/ui/HintTime.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace kit::ui {

namespace {

int displayTime = -1;

// Gives a widget about to show its hint the application's time, when it has
// none of its own; Qt then shows the hint for that long.
class HintTimeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip && displayTime > 0)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->toolTipDuration() < 0)
                w->setToolTipDuration(displayTime);
        return false;
    }
};

}  // namespace

void setHintDisplayTime(int ms)
{
    static HintTimeFilter* filter = nullptr;
    displayTime = ms;
    if (!filter && qApp) {
        filter = new HintTimeFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

int hintDisplayTime()
{
    return displayTime;
}

}  // namespace kit::ui
