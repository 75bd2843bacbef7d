// The speed buttons beside a box (the "?" that opens a search, "T", "+",
// "...") are pressed with the mouse and never take the focus: Enter and Tab
// go from the box straight to the next box, so a value typed next is not
// lost on the button, and a second Enter never presses it. execModal() sets
// this on every form before it shows; push buttons keep their focus (Enter
// still presses a focused "&Salvar").
#pragma once

class QWidget;

namespace kit::ui {

// A speed button: a tool button, or a button the form names "SpeedButton…"
// however it is drawn.
bool isSpeedButton(const QWidget* w);

// Every speed button of `form` takes no focus.
void keepSpeedButtonsOutOfFocus(QWidget& form);

}  // namespace kit::ui
