// A masked box (a date "dd/mm/yyyy", a CPF) is typed over. Entered from the
// keyboard (Enter, Tab, a shortcut), by a command of the form or as the
// window opens, it selects its whole text, so the first digit typed replaces
// what it held: a full mask with the cursor after its last digit would take
// no digit at all, and the date typed would be lost. A click keeps the
// click's place, except in a box that holds nothing typed yet: there it puts
// the cursor at the mask's first position (a click on the right half of
// "__/__/____" would otherwise take only the last digits of the date typed);
// a box given back its focus after a message or another window keeps its
// cursor.
#pragma once

class QLineEdit;
class QWidget;

namespace kit::ui {

// Every masked edit of `form`, now or once its mask is set, is typed over
// when it takes the focus. execModal() sets it on every form before it shows.
void typeOverMaskedBoxes(QWidget& form);

// The box the window opens on: when it is masked, its whole text is
// selected (placeFirstFocus() calls it as the window first becomes active).
void selectMaskedText(QWidget* box);

// After a click in masked box `box`: when its mask holds nothing typed yet,
// the cursor goes to the first position (DateEdit and the forms' masked
// boxes call it).
void startEmptyMaskAtFirstPosition(QLineEdit* box);

}  // namespace kit::ui
