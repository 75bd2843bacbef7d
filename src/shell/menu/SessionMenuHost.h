// The menu's host in the running program: the session's user, parameter and
// company records, the form registry, and the main window's own actions
// handed in as functions.
#pragma once

#include "shell/menu/MenuController.h"

#include <functional>

class QWidget;

namespace shell {
class Session;
}

namespace shell::menu {

// The parameter and company records as the menu rules read them.
Installation installationOf(const Session& session);

class SessionMenuHost : public MenuHost {
public:
    SessionMenuHost(Session& session, QWidget* owner) : session_(session), owner_(owner) {}

    std::function<void(const QString& button, bool enabled)> buttonEnabled;
    std::function<void(bool busy)> busy;
    std::function<void(const QString& openedBy)> messages;
    std::function<void()> supportMode;
    std::function<void()> close;

    Rights rights() const override;
    bool loggedIn() const override;
    Installation installation() const override { return installationOf(session_); }
    void openForm(const QString& form) override;
    bool formAvailable(const QString& form) const override;
    void setButtonEnabled(const QString& button, bool enabled) override;
    void setBusy(bool on) override;
    void openMessages(const QString& openedBy) override;
    void toggleSupportMode() override;
    void closeMainWindow() override;

private:
    Session& session_;
    QWidget* owner_;
};

}  // namespace shell::menu
