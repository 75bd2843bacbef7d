// Where a form sends Enter from a box to a control other than the next one in
// tab order (a cashier's type-and-Enter path that skips boxes, or goes
// straight to the button that saves):
//
//     kit::ui::enterGoesTo(ui->edtValorPago, ui->btnSalvar);
//
// Enter in `from` puts the focus on `to`; when `to` is disabled or hidden the
// form's own navigation takes the key, as for any other box.
//
// A search button that stands in the Enter path between boxes (the "..."
// of a supplier or an account in a dialog whose code box is filled only by
// the search) moves on with Enter, as a box does, instead of being pressed:
//
//     kit::ui::enterMovesOn(ui->btnFornecedorPesq);
//
// Enter there goes to the next control in tab order, so a user typing
// through the dialog is never sent back into the search; the space bar and
// the mouse still press it.
#pragma once

class QWidget;

namespace kit::ui {

void enterGoesTo(QWidget* from, QWidget* to);
void enterMovesOn(QWidget* button);

}  // namespace kit::ui
