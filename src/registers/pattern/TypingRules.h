// Rules of what is typed into a box, shared by the registers' forms.
#pragma once

#include <QString>

class QLineEdit;

namespace registers {

// E-mail and site boxes: what is typed is held in lower case. The text is
// set again, which leaves the cursor at its end; with `keepCursor` it stays
// where the user is typing.
void lowerCaseTyping(QLineEdit* box, bool keepCursor = false);

// The CPF box mask of the employee and architect registers.
inline const QString kCpfBoxMask = QStringLiteral("000.000.000-00;_");

// What a masked box holds as the document checks read it: its separators
// kept and the places not typed as blanks.
QString maskedBoxText(const QLineEdit* box);

}  // namespace registers
