// Puts the menu table on a window: the menu bar's menus, items and separators
// and the tool bar's buttons, each an action named after its component; a
// click runs the controller. applyState() mirrors a MenuState onto them.
//
//   shell::menu::MenuBar bar(*w.menuBar(), *toolBar, controller);
//   shell::menu::MenuState s = shell::menu::MenuState::initial();
//   shell::menu::applyStartRules(s, inst);
//   bar.applyState(s);
#pragma once

#include "shell/menu/MenuState.h"

#include <QHash>
#include <QString>

class QAction;
class QMenuBar;
class QWidget;

namespace shell::menu {

class MenuController;

class MenuBar {
public:
    // Fills `menuBar` and `toolBar` (a QToolBar or any widget whose actions
    // are shown as buttons) from the table.
    MenuBar(QMenuBar& menuBar, QWidget& toolBar, MenuController& controller);

    // The action of an entry or separator by its name (nullptr when none).
    QAction* action(const QString& name) const { return actions_.value(name); }
    void applyState(const MenuState& state);
    // The tool bar's stretch before its right-edge buttons (nullptr when
    // none): what joins the bar's left group is inserted before it.
    QAction* rightEdge() const { return rightEdge_; }

private:
    QHash<QString, QAction*> actions_;
    QAction* rightEdge_ = nullptr;
};

}  // namespace shell::menu
