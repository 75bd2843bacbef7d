// The Enter key moves to the next control, as the shop's users type through a
// form. Installed once per form:
//
//     kit::ui::installEnterNavigation(this);
//
// Enter that no control took for itself reaches the form and moves the focus
// in tab order, from a grid too (a grid keeps Enter only where it chooses
// its row with it, or while a cell is typed into). Multi-line edits keep
// Enter for a new line, and a focused push button is clicked (as the user
// expects), not left.
#pragma once

class QAbstractButton;
class QDialog;
class QKeyEvent;
class QWidget;

namespace kit::ui {

// Enter as the forms take it: the main keyboard's Return and the keypad's
// Enter alike, without Ctrl, Alt or Shift.
bool isEnterKey(const QKeyEvent* e);

void installEnterNavigation(QWidget* form);
// The record-style forms: Enter and the down arrow move to the next control,
// the up arrow to the previous one (not in memos, grids or lists, which
// keep their arrows). Instead of installEnterNavigation.
void installArrowNavigation(QWidget* form);

// Down and Up alone, on the forms whose users move with the arrows while
// Enter keeps its own job: Down moves on, Up back (not out of a memo or a grid).
void installArrowKeys(QWidget* form);

// Enter never presses a button by itself. Qt makes a dialog's first
// auto-default push button its default when shown, and an edit hands that
// button the Enter it does not take: Enter in a search box would press "Sair"
// and close the window. execModal() calls this before every form shows: a
// push button the form did not mark default stops being auto-default, so
// only a button marked default keeps the Enter of the edits; a focused
// button still takes Enter, as the navigator clicks it. File dialogs are
// left as Qt made them.
void prepareEnterKey(QDialog& form);

// A button that clears or throws away what was typed ("Desmarcar Todas as
// Opções", a register's "Cancela"): Enter never lands on it nor presses it,
// so a keyboard user moving on with Enter never loses his entry. Like the
// speed buttons beside boxes it takes no focus from the keys; the mouse
// presses it.
void keepOffEnterPath(QAbstractButton* b);
bool isOffEnterPath(const QWidget* w);

// For a single edit whose Enter has a job of its own (a search box that runs
// its search): Enter there is left to the edit and does not move the focus.
void keepEnterInWidget(QWidget* w);

}  // namespace kit::ui
