/*
 * Keeps one visible/enabled pair per name, for entries and separator lines alike, seeded from the
 * table and then read and changed through at(), which throws for an unknown name.
 */
#include "shell/menu/MenuState.h"

#include "shell/menu/MenuTable.h"

#include <stdexcept>
#include <utility>

namespace shell::menu {

MenuState MenuState::initial()
{
    MenuState s;
    for (const Entry& e : entries()) {
        s.states_.insert(e.name, {e.visible, e.enabled});
        const int n = e.separators.size();
        // Separators are listed top to bottom but named from the nearest upwards, hence the
        // reversal: "hL" stores the hidden line under fromNearest 1 and the visible one under 0.
        for (int i = 0; i < n; ++i)
            s.states_.insert(separatorAbove(e.name, n - 1 - i), {e.separators[i], true});
        for (bool on : trailingSeparators(e.name))
            s.states_.insert(separatorAtEnd(e.name), {on, true});
    }
    return s;
}

const MenuState::State& MenuState::at(const QString& name) const
{
    const auto it = states_.constFind(name);
    // A rule naming an entry the table lacks is a mistake in the rules.
    if (it == states_.cend())
        throw std::logic_error("menu entry not in the table: " + name.toStdString());
    return *it;
}

MenuState::State& MenuState::at(const QString& name)
{
    (void)std::as_const(*this).at(name);  // same check
    // operator[] would insert a default state for a new key, so the check must come first.
    return states_[name];
}

bool MenuState::isVisible(const QString& name) const
{
    return at(name).visible;
}

bool MenuState::isEnabled(const QString& name) const
{
    return at(name).enabled;
}

void MenuState::setVisible(const QString& name, bool on)
{
    at(name).visible = on;
}

void MenuState::setEnabled(const QString& name, bool on)
{
    at(name).enabled = on;
}

void MenuState::setVisibleWithSeparator(const QString& item, bool on)
{
    setVisible(item, on);
    setVisible(separatorAbove(item), on);
}

}  // namespace shell::menu
