/*
 * Turns the menu table into Qt actions and keeps them in one map by name. The constructor walks
 * the entries once, in table order, and sends clicks to MenuController::activate(). Right-edge
 * buttons are held back until the other entries are placed, and closing separators are added last.
 * After that, applyState() works on the map alone.
 */
#include "shell/menu/MenuBuilder.h"

#include "kit/ui/Actions.h"

#include "shell/menu/MenuController.h"
#include "shell/menu/MenuTable.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace shell::menu {

namespace {

// The table's parent links decide what becomes a menu, not the entry's kind.
bool hasChildren(const Entry& e)
{
    return !childrenOf(e.name).isEmpty();
}

}  // namespace

MenuBar::MenuBar(QMenuBar& menuBar, QWidget& toolBar, MenuController& controller)
{
    QHash<QString, QMenu*> menus;
    // The name is copied into the handler, but the controller is held by reference and must
    // outlive the actions.
    auto connectTo = [&controller](QAction* a, const QString& name) {
        kit::ui::onTriggered(a, a, [&controller, name] { controller.activate(name); });
    };
    auto addSeparator = [this](QMenu* m, const QString& name, bool visible) {
        QAction* s = m->addSeparator();
        s->setObjectName(name);
        s->setVisible(visible);
        // Separators share the map with the entries, so applyState() can show and hide them too.
        actions_.insert(name, s);
    };

    QList<QAction*> atRightEdge;
    for (const Entry& e : entries()) {
        QAction* a = nullptr;
        if (e.kind == EntryKind::Button) {
            a = new QAction(e.caption, &toolBar);
            if (!e.hint.isEmpty())
                a->setToolTip(e.hint);
            if (e.atRightEdge)
                atRightEdge << a;
            else
                toolBar.addAction(a);
        } else if (hasChildren(e)) {
            // A nested menu is added to its parent's QMenu, so the parent must come earlier in the
            // table.
            QMenu* parentMenu = menus.value(e.parent);
            QMenu* m = parentMenu ? parentMenu : nullptr;
            if (!e.parent.isEmpty()) {
                const int n = e.separators.size();
                // Separators are numbered upwards from the entry: with three, the first added gets
                // number 2 and the last, right above the entry, gets 0.
                for (int i = 0; i < n; ++i)
                    addSeparator(m, separatorAbove(e.name, n - 1 - i), e.separators[i]);
                m = parentMenu->addMenu(e.caption);
            } else {
                m = menuBar.addMenu(e.caption);
            }
            m->setObjectName(e.name);
            // By default Qt hides leading, trailing and doubled separators; here the visible flags
            // alone must decide.
            m->setSeparatorsCollapsible(false);
            menus.insert(e.name, m);
            // A menu is shown, hidden and enabled through this action, like an ordinary item.
            a = m->menuAction();
        } else if (e.parent.isEmpty()) {
            a = menuBar.addAction(e.caption);  // "Sair"
        } else {
            QMenu* m = menus.value(e.parent);
            const int n = e.separators.size();
            for (int i = 0; i < n; ++i)
                addSeparator(m, separatorAbove(e.name, n - 1 - i), e.separators[i]);
            a = m->addAction(e.caption);
        }
        a->setObjectName(e.name);
        a->setVisible(e.visible);
        a->setEnabled(e.enabled);
        actions_.insert(e.name, a);
        if (e.action == Action::Form || e.action == Action::TestOnly || e.action == Action::Special ||
            (e.action == Action::Nothing && !hasChildren(e)))
            connectTo(a, e.name);
    }
    // The right-edge buttons after a stretch that takes the bar's free width.
    if (auto* bar = qobject_cast<QToolBar*>(&toolBar); bar && !atRightEdge.isEmpty()) {
        // A widget that is not a QToolBar gets no stretch and rightEdge_ stays null; its buttons
        // are still added below.
        auto* stretch = new QWidget(bar);
        stretch->setObjectName(QStringLiteral("espacoBarra"));
        stretch->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        rightEdge_ = bar->addWidget(stretch);
    }
    toolBar.addActions(atRightEdge);
    // Separators that close a menu.
    for (auto it = menus.cbegin(); it != menus.cend(); ++it)
        for (bool on : trailingSeparators(it.key()))
            addSeparator(it.value(), separatorAtEnd(it.key()), on);
}

void MenuBar::applyState(const MenuState& state)
{
    // Actions whose name the state does not contain keep their present look.
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        if (!state.contains(it.key()))
            continue;
        it.value()->setVisible(state.isVisible(it.key()));
        it.value()->setEnabled(state.isEnabled(it.key()));
    }
}

}  // namespace shell::menu
