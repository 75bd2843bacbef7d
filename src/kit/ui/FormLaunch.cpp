/*
 * Restores a minimised window before raising it, since raise() only changes stacking order.
 */
#include "kit/ui/FormLaunch.h"

namespace kit::ui {

void bringToFront(QWidget* w)
{
    if (w->isMinimized())
        w->showNormal();
    w->raise();
    w->activateWindow();
}

}  // namespace kit::ui
