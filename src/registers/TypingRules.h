// Rules of what is typed into a box, shared by the registers' forms.
#pragma once

class QLineEdit;

namespace registers {

// E-mail and site boxes: what is typed is held in lower case. The text is
// set again, which leaves the cursor at its end; with `keepCursor` it stays
// where the user is typing.
void lowerCaseTyping(QLineEdit* box, bool keepCursor = false);

}  // namespace registers
