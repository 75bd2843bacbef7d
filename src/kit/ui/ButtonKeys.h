// A button pressed by its key ("&Confirma" by Alt+C) is pressed as a click
// presses it. A click takes the focus onto the button first, so the box
// being typed in is left (its leaving handler runs, its value reaches the
// row) before the button's handler, and a box that refuses what was typed
// takes the focus back and the click presses nothing. Qt presses a button by
// its key without moving the focus: the handler would run beside a box not
// yet left (a quantity stored beside the old quantity's total).
//
// Installed once for the application (GuardedApplication, the program's and
// the tests' alike): a button whose key is pressed while the focus stands on
// another widget of its window takes the focus first, when a click would
// give it the focus (its focus policy has Qt::ClickFocus); a moment later,
// once what the box's leaving set off has run (a date box tells a date typed
// halfway as the focus settles, and takes it back), it is pressed only if it
// still holds the focus, is enabled and shown, and no message stands over
// its window (the message box's own loop runs the waiting press: the user
// answers the message, nothing is pressed beneath it). The key pressed again
// while the press waits is the same press. A button that takes no
// focus (a speed button beside a box, one kept off the Enter path) is
// pressed by its key as by the mouse, the box keeping the focus; so is a
// button given Esc (a "Cancelar"): Esc is the window's way out, and a box
// that refuses what it holds does not keep the user in. Menu items are not
// buttons: a menu takes no focus from a click either.
#pragma once

class QApplication;

namespace kit::ui {

void installButtonKeys(QApplication& app);

}  // namespace kit::ui
