#include "kit/ui/ButtonKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QShortcutEvent>

namespace kit::ui {

namespace {

class ButtonKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Shortcut)
            return false;
        auto* found = qobject_cast<QAbstractButton*>(watched);
        const auto* key = static_cast<QShortcutEvent*>(event);
        if (!found || found == handingOn_)
            return false;
        // the key again before its press was handed on (pressed twice
        // quickly, both keys read at once): the same press, which waits for
        // the box's leaving as the first does
        if (isPending(found))
            return true;
        // an ambiguous key (two captions with one letter) only moves the
        // focus from one to the next, as Qt does: nothing is pressed
        if (key->isAmbiguous() || !(found->focusPolicy() & Qt::ClickFocus))
            return false;
        // Esc is the window's way out, as it closes any dialog: "Cancelar"
        // keeps nothing typed, and a box that refuses what it holds (a date
        // typed halfway) must not hold the user in the window
        if (key->key() == QKeySequence(Qt::Key_Escape))
            return false;
        QWidget* typing = QApplication::focusWidget();
        if (!typing || typing == found || typing->window() != found->window() || !found->isEnabled())
            return false;
        const QPointer<QAbstractButton> button(found);
        pending_.append(button);
        // the box's leaving runs here: it may ask, refuse and take the focus
        // back, turn the button off, or close the window
        button->setFocus(Qt::ShortcutFocusReason);
        // and what it does once the focus has settled on the button (a date
        // box tells a date typed halfway then, and takes the focus back) runs
        // before the key is handed on to the button
        QMetaObject::invokeMethod(
            this,
            [this, button, sequence = key->key(), id = key->shortcutId()] {
                pending_.removeAll(button);
                pending_.removeAll(nullptr);
                if (!button || !button->isEnabled() || !button->isVisible() || QApplication::focusWidget() != button)
                    return;
                // a message the leaving set off stands over the window (its
                // loop runs this): the user answers it, the button is not
                // pressed beneath it
                if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != button->window())
                    return;
                QShortcutEvent again(sequence, id);
                handingOn_ = button;
                QCoreApplication::sendEvent(button, &again);
                handingOn_ = nullptr;
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    bool isPending(const QAbstractButton* b) const
    {
        for (const QPointer<QAbstractButton>& p : pending_)
            if (p == b)
                return true;
        return false;
    }

    QPointer<QAbstractButton> handingOn_;
    // buttons whose press waits for the box's leaving
    QList<QPointer<QAbstractButton>> pending_;
};

}  // namespace

void installButtonKeys(QApplication& app)
{
    app.installEventFilter(new ButtonKeys(&app));
}

}  // namespace kit::ui
