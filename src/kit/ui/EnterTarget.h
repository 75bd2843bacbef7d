// Where a form sends Enter from a box to a control other than the next one in
// tab order (a cashier's type-and-Enter path that skips boxes, or goes
// straight to the button that saves):
//
//     kit::ui::enterGoesTo(ui->edtValorPago, ui->btnSalvar);
//
// Enter in `from` puts the focus on `to`; when `to` is disabled or hidden the
// form's own navigation takes the key, as for any other box.
#pragma once

class QWidget;

namespace kit::ui {

void enterGoesTo(QWidget* from, QWidget* to);

}  // namespace kit::ui
