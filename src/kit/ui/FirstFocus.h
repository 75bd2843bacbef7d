// Where the focus stands when a window opens. A shop's user starts typing at
// once, so a window never opens on a push button, where the first Enter
// would press it ("Fechar" closing the window, "Alterar" opening the record):
// it opens on the box the form put the focus on, else on its first enabled
// box in the window's tab order (with no box to type in, on its first control
// that is no push button: a list). execModal() applies it before every form
// shows; what the form's show handler does afterwards still wins.
#pragma once

class QDialog;
class QWidget;

namespace kit::ui {

// A box takes typing or a choice: an edit that is not read-only, a combo
// box, a date or number box, a memo.
bool isTypingBox(const QWidget* w);

// The window's first enabled box in its tab order; none when it has none.
QWidget* firstBox(QWidget& window);

// Puts the focus of the form about to show on its first enabled box, unless
// the form already put it on something that is no push button, or on the
// button its rules name with opensOn().
void placeFirstFocus(QDialog& form);

// The rare window whose rules open it on a button (a confirmation that
// waits for "OK"): the focus set on `button` stays there.
void opensOn(QWidget* button);
// Whether the window's rules open it on `button`.
bool isOpeningButton(const QWidget* button);

}  // namespace kit::ui
