/*
 * Keeps typed text in lower case and reads masked boxes with blanks for the places not typed.
 */
#include "registers/pattern/TypingRules.h"

#include <QLineEdit>

namespace registers {

void lowerCaseTyping(QLineEdit* box, bool keepCursor)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box, keepCursor](const QString& t) {
        if (t == t.toLower())
            return;
        // Read before setText(), which moves the cursor to the end. setText() does not fire
        // textEdited, so this handler is not entered again.
        const int pos = box->cursorPosition();
        box->setText(t.toLower());
        if (keepCursor)
            box->setCursorPosition(pos);
    });
}

QString maskedBoxText(const QLineEdit* box)
{
    if (box->inputMask().isEmpty())
        return box->text();
    return box->displayText().replace(QLatin1Char('_'), QLatin1Char(' '));
}

}  // namespace registers
