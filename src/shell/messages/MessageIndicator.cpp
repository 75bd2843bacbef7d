/*
 * Turns a repeated database check into two widgets' visibility: the poll shows or hides the button
 * and starts or stops the blink timer, which alone makes the icon appear. Nothing runs until start
 * gives the user code.
 */
#include "shell/messages/MessageIndicator.h"

#include "kit/db/Error.h"
#include "kit/ui/Actions.h"
#include "shell/messages/Agenda.h"

namespace shell {

MessageIndicator::MessageIndicator(kit::db::Database& db, QWidget* icon, QWidget* button, QObject* parent)
    : QObject(parent), db_(db), icon_(icon), button_(button)
{
    Timer3.setInterval(1000);
    Timer4.setInterval(500);
    kit::ui::onEvent(&Timer3, &QTimer::timeout, this, &MessageIndicator::poll);
    kit::ui::onEvent(&Timer4, &QTimer::timeout, this, &MessageIndicator::blink);
    if (icon_)
        icon_->hide();
    if (button_)
        button_->hide();
}

void MessageIndicator::start(const QString& userCode)
{
    userCode_ = userCode;
    Timer3.start();
}

void MessageIndicator::poll()
{
    bool unread = false;
    try {
        unread = hasUnreadMessages(db_, userCode_);
    } catch (const kit::db::DbError&) {
        // A seat that lost the database shows nothing; the next tick retries.
    }
    if (!unread) {
        // Stopped before the icon is hidden, since a later blink would show it again.
        Timer4.stop();
        if (icon_)
            icon_->hide();
        if (button_)
            button_->hide();
        return;
    }
    if (button_)
        button_->show();
    // Starting a running timer would begin its interval anew, so a blink under way is left alone.
    if (!Timer4.isActive())
        Timer4.start();
}

void MessageIndicator::blink()
{
    if (icon_)
        icon_->setVisible(!icon_->isVisible());
}

}  // namespace shell
