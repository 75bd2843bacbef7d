// What happens when a menu item or a tool-bar button is clicked: the caller
// codes set before the gate, the rights gate and its refusal, the codes set
// after the grant, and the form chosen (by the parameter record or the
// company's CNPJ where the shop's rules say so). The main window supplies the
// session, the form registry and the window-level actions through MenuHost.
#pragma once

#include "shell/Rights.h"
#include "shell/menu/MenuTable.h"
#include "shell/menu/MenuVariants.h"

#include <QString>

namespace shell::menu {

class MenuHost {
public:
    virtual ~MenuHost() = default;

    // The session user's rights (nobody's before a login).
    virtual Rights rights() const = 0;
    // A user logged in with a password (not before a login, at the first
    // access or after a declined take-over).
    virtual bool loggedIn() const { return true; }
    // The parameter and company records of the session.
    virtual Installation installation() const = 0;
    // Opens a form by its name in the form registry; returns when a modal
    // form was released.
    virtual void openForm(const QString& form) = 0;
    // Is the form in this version? (openForm shows a placeholder otherwise.)
    virtual bool formAvailable(const QString& form) const
    {
        Q_UNUSED(form);
        return true;
    }

    // The window-level parts of a few handlers.
    virtual void setButtonEnabled(const QString& button, bool enabled) = 0;
    virtual void setBusy(bool busy) = 0;  // the busy indicator Marcador1
    virtual void openMessages(const QString& openedBy) = 0;
    virtual void toggleSupportMode() = 0;
    virtual void closeMainWindow() = 0;
};

class MenuController {
public:
    explicit MenuController(MenuHost& host) : host_(host) {}

    // Runs the handler of the entry `name` (a menu item, a top-level item or
    // a tool-bar button). Unknown names and entries without a handler do
    // nothing.
    void activate(const QString& name);

private:
    void special(const Entry& e);
    void productionOrder();
    void deliveryOrder();
    void spreadsheetImports();
    void setCodes(const Entry& e, When when);

    MenuHost& host_;
};

// Starts the backup program named by the setting "programas/backup" without
// waiting for it; tells the user when it is not configured or cannot start.
void startBackupProgram();

}  // namespace shell::menu
