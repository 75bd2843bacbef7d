// A single-line box (an edit, a masked date or CPF, a number box, a list
// one types into) is typed over. Entered from the keyboard (Enter, Tab, a
// shortcut), by a command of the form or as the window opens, it selects its
// whole text, so the first key typed replaces what it held: "0,00" with the
// cursor after it would take no digit at all ("6" makes "0,006", past the
// box's places), a full mask none either, and what was typed would be lost.
// A click keeps the click's place, except in a masked box that holds nothing
// typed yet: there it puts the cursor at the mask's first position (a click
// on the right half of "__/__/____" would otherwise take only the last
// digits of the date typed); a box given back its focus after a message or
// another window keeps its cursor, and a memo always keeps it. A box the form
// moved the focus to while a message stood over it (a refusal handing the
// focus to "Valor:") takes it as the window becomes active again, and is
// typed over as a command's box is.
#pragma once

class QLineEdit;
class QWidget;

namespace kit::ui {

// Every single-line box of `form` is typed over when it takes the focus.
// execModal() sets it on every form before it shows.
void typeOverMaskedBoxes(QWidget& form);

// The box the window opens on: when it is a single-line box, its whole text
// is selected (placeFirstFocus() calls it as the window first becomes active).
void selectMaskedText(QWidget* box);

// After a click in masked box `box`: when its mask holds nothing typed yet,
// the cursor goes to the first position (DateEdit and the forms' masked
// boxes call it).
void startEmptyMaskAtFirstPosition(QLineEdit* box);

}  // namespace kit::ui
