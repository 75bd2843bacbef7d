/*
 * Runs each payable form modally from the stack and reduces its outcome to one bool, read from the
 * form itself after it closes or, for the data form, from the dialog's result.
 */
#include "finance/payablesc/PagarDialogs.h"

#include "finance/payablesc/untPagarDados.h"
#include "finance/payablesc/untPagarDadosAdd.h"

#include "kit/ui/Modal.h"

namespace finance::payablesc {

bool openPagarDadosAdd(QWidget* owner, const registers::Context& ctx, const QDate& today)
{
    TfrmPagarDadosAdd form(ctx, today, owner);
    kit::ui::execModal(form);
    // How the dialog was closed is ignored; only an empty written list gives false.
    return !form.written().isEmpty();
}

bool openPagarDados(QWidget* owner, const registers::Context& ctx, int codigo, bool editable)
{
    TfrmPagarDados form(ctx, codigo, editable, owner);
    // Any result other than Accepted, such as Rejected, gives false.
    return kit::ui::execModal(form) == QDialog::Accepted;
}

}  // namespace finance::payablesc

#include "finance/payablesc/untPagarBaixa.h"
#include "finance/payablesc/untPagarEstorno.h"

namespace finance::payablesc {

bool openPagarBaixa(QWidget* owner, const registers::Context& ctx, int codigo, const QDate& today)
{
    TfrmPagarBaixa form(ctx, codigo, today, owner);
    kit::ui::execModal(form);
    return form.saved();
}

bool openPagarEstorno(QWidget* owner, const registers::Context& ctx, int codigo, const QDate& today)
{
    TfrmPagarEstorno form(ctx, codigo, today, owner);
    kit::ui::execModal(form);
    // As with the payment, the form's own flag decides, so it is read before the form is
    // destroyed.
    return form.saved();
}

}  // namespace finance::payablesc
