// How long the program's hints (tool tips) stay on screen. Qt keeps each
// hint as long as its text needs unless the widget says otherwise; a window
// whose hints are long paragraphs sets one time for every hint of the
// application, shown from then on.
#pragma once

namespace kit::ui {

// Every hint shown from now on, in any window, stays `ms` milliseconds
// (unless its widget has a time of its own).
void setHintDisplayTime(int ms);
// The time set, or -1 (Qt's own) when none was.
int hintDisplayTime();

}  // namespace kit::ui
