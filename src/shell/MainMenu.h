// The main window's menu and tool bar, and the rules that show, hide, enable
// and disable their items at start and at login. The items, their gates and
// what they open are the menu table (shell/menu); this puts the table on the
// window and keeps its state between the start and the login. Items are
// QActions named after their menu components (objectName), so the rules and
// the tests address them by name (TF_Abertura::item()).
#pragma once

#include <QString>
#include <memory>

namespace shell {

class TF_Abertura;

namespace menu {
class MenuBar;
class MenuController;
class MenuState;
class SessionMenuHost;
}  // namespace menu

// What the window keeps of its menu for the whole run.
class MainMenu {
public:
    explicit MainMenu(TF_Abertura& w);
    ~MainMenu();

    menu::MenuBar& bar() { return *bar_; }
    menu::MenuState& state() { return *state_; }
    // Runs an entry's handler, as its click does.
    void activate(const QString& name);
    // Shows or hides the busy indicator Marcador1.
    void setBusy(bool on);

private:
    std::unique_ptr<menu::SessionMenuHost> host_;
    std::unique_ptr<menu::MenuController> controller_;
    std::unique_ptr<menu::MenuBar> bar_;
    std::unique_ptr<menu::MenuState> state_;
};

// Fills the menu bar MainMenu1 and the tool bar sPanel1 (once, at creation)
// and leaves them in their initial state.
std::unique_ptr<MainMenu> buildMainMenu(TF_Abertura& w);
// Once, when the window is shown, after the company and parameter records
// were opened.
void applyStartRules(TF_Abertura& w);
// At a successful login (password `typed`), after the session bookkeeping.
void applyLoginRules(TF_Abertura& w, const QString& typed);
// After the first-access code: only the user register opens.
void applyFirstAccessRules(TF_Abertura& w);
// The busy indicator of the main window (shown by the "VENDAS" button while
// the sales form is made; that form hides it once shown). Nothing when the
// main window does not exist.
void setBusyIndicator(bool on);

}  // namespace shell
