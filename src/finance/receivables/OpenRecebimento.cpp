/*
 * Puts the order number in Edit2 before the form is shown, because FormShow lists that order when
 * the box is filled.
 */
#include "finance/receivables/OpenRecebimento.h"

#include "finance/receivables/U_Recebimento.h"
#include "kit/ui/Modal.h"
#include "ui_U_Recebimento.h"

namespace finance::receivables {

void openRecebimento(QWidget* owner, int order)
{
    TF_Recebimento f(owner);
    f.ui->Edit2->setText(QString::number(order));
    kit::ui::execModal(f);
}

}  // namespace finance::receivables
