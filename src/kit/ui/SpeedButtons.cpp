/*
 * Recognises speed buttons by class or object name and takes the focus from those in the form at
 * the time of the call; later ones are not reached.
 */
#include "kit/ui/SpeedButtons.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QWidget>

namespace kit::ui {

bool isSpeedButton(const QWidget* w)
{
    if (qobject_cast<const QToolButton*>(w))
        return true;
    return qobject_cast<const QAbstractButton*>(w) && w->objectName().startsWith(QLatin1String("SpeedButton"));
}

void keepSpeedButtonsOutOfFocus(QWidget& form)
{
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
        if (isSpeedButton(b))
            b->setFocusPolicy(Qt::NoFocus);
}

}  // namespace kit::ui
