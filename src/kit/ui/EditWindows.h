// Every window (or panel) with an edit, and how its boxes and the row they
// write agree while the edit is open (EditHold.h). One table for the whole
// program: the walk over every window fails for a window with an edit button
// that is missing here.
//
// - Held: the movers are off during the edit (the default where the shop's
//   screen says nothing, and every register).
// - Retarget: the screen refills the boxes from a row clicked during the
//   edit; the key follows the click.
// - GridEditor: the grid is the editor; leaving a row posts that row.
#pragma once

#include <QString>

namespace kit::ui {

enum class EditForm { Held, Retarget, GridEditor };

struct EditWindow {
    const char* name;  // the window's (or panel's) object name
    EditForm form;
    const char* why;  // the shop's reason, where the screen decides it
};

// The table itself (EditWindows.cpp).
const EditWindow* editWindowsBegin();
const EditWindow* editWindowsEnd();

// The entry of `name`; nullptr when the table lacks it (its edit is then held).
const EditWindow* editWindow(const QString& name);

}  // namespace kit::ui
