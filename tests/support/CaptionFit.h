// What a window cuts at the size it opens with, in the program's fonts: a
// label, push button, check box or radio button whose text needs more room
// than its box leaves (after the box's frame, margins, indicator and icon,
// and after what its parents hide of it), and a masked box narrower than its
// whole mask filled in. A shop that meets "Valor desse Pagament" or a phone
// box showing "11) 5555-1234" reads half a caption.
//
//   EXPECT_EQ(testsupport::cutCaptions(form), QStringList{});
//
// Controls hidden on purpose (a button kept only for its click) are left out;
// those of a panel shown later are checked at the place it shows them. A
// control that a layout places while it is out of view has no size yet and
// is left to the layout, which never gives a caption less than it needs.
#pragma once

#include <QStringList>

class QLineEdit;
class QString;
class QWidget;

namespace testsupport {

// One line per cut control: its name, its text, the room it needs and the
// room it has ("lblValorPago \"Valor desse Pagamento\": needs 141 px, has 130").
QStringList cutCaptions(const QWidget& window);

// Whether `box` shows `text` whole, without scrolling it: a phone number in
// the phone box, a description as long as the column takes.
bool showsWhole(const QLineEdit& box, const QString& text);

}  // namespace testsupport
