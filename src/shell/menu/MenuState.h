// Which menu entries and separators are visible and enabled. It starts as the
// table says and is then changed by the installation rules at start and the
// user rules at login; the window mirrors it onto its actions and buttons.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace shell::menu {

class MenuState {
public:
    // The state of a freshly created main window: every entry and separator
    // as the table gives it.
    static MenuState initial();

    bool isVisible(const QString& name) const;
    bool isEnabled(const QString& name) const;
    void setVisible(const QString& name, bool on);
    void setEnabled(const QString& name, bool on);
    // The item and the separator directly above it.
    void setVisibleWithSeparator(const QString& item, bool on);

    bool contains(const QString& name) const { return states_.contains(name); }
    QStringList names() const { return states_.keys(); }

private:
    struct State {
        bool visible = true;
        bool enabled = true;
    };
    const State& at(const QString& name) const;
    State& at(const QString& name);
    QHash<QString, State> states_;
};

}  // namespace shell::menu
