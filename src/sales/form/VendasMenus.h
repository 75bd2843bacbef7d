// The menus of the sales form as data: the context menu of the item grid
// (PopupMenu1) and the menu bar (MainMenu1). Each item is a QAction named
// after its component, so the item tools, the prints and the tests address
// it by name. Items whose commands come in later work stay disabled and
// without a handler until their owner connects them.
#pragma once

#include <QString>
#include <QVector>

namespace sales {

struct VendasMenuItem {
    const char* name;     // component name
    const char* caption;  // as the user reads it
    const char* menu;     // "PopupMenu1", or a menu of the bar
    bool separatorAbove = false;
};

const QVector<VendasMenuItem>& vendasMenuItems();

}  // namespace sales
