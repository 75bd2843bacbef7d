// How many characters a box takes, whatever its kind: a line edit, the text
// of a list one may type into, or a memo. A line edit keeps its own
// maxLength; a memo, which has none, is given one here: what is typed or
// pasted past it is dropped where it went in, and a text set by code is cut
// at the end, so the memo never shows more than its column keeps.
//
//   kit::ui::setBoxLimit(ui->Memo1, 250);  // 0: no limit
//   kit::ui::boxLimit(ui->Memo1);          // 250; kNoBoxLimit for none
#pragma once

class QWidget;

namespace kit::ui {

// What a box without a limit of its own takes (a line edit's default).
constexpr int kNoBoxLimit = 32767;

// The box's limit: kNoBoxLimit where it has none, or where it is no box of
// text (a list one cannot type into).
int boxLimit(const QWidget* box);

// Gives the box a limit; 0 (or less) takes it away.
void setBoxLimit(QWidget* box, int limit);

}  // namespace kit::ui
