#include "kit/ui/ButtonFocus.h"

#include "kit/ui/FirstFocus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace kit::ui {

FocusAfterClick::FocusAfterClick(QAbstractButton* button) : button_(button), window_(button->window())
{
    if (window_->focusWidget() != button || !qApp)
        return;
    watch_ = QObject::connect(qApp, &QApplication::focusChanged, [this](QWidget* old, QWidget* now) {
        // Qt moves the focus of a widget it disables while the widget
        // already reads as disabled; anything else is the handler's doing
        // (or a message box coming and going)
        if (button_ && old == button_ && !button_->isEnabled()) {
            handedOn_ = true;
            handedTo_ = now;
        }
    });
}

FocusAfterClick::~FocusAfterClick()
{
    if (!watch_)
        return;
    QObject::disconnect(watch_);
    if (!handedOn_ || !window_ || !window_->isVisible() || window_->focusWidget() != handedTo_)
        return;
    if (QWidget* box = firstBox(*window_))
        box->setFocus(Qt::OtherFocusReason);
}

}  // namespace kit::ui
