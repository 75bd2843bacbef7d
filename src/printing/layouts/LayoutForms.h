// The budget and order layouts under their form names, for the form
// registry: the print dispatch and the menu commands open them by name, over
// the document of the live sales form, in the preview (print and PDF from
// there).
#pragma once

#include "printing/layouts/SalesPrintContext.h"

#include "sales/form/U_Vendas.h"

#include "kit/report/Preview.h"

#include <QDialog>

namespace printing::layouts {

// The layout over the sales form's document; nothing to print without it.
template <class Layout>
int previewOverSalesForm(QWidget* owner)
{
    if (!sales::F_Vendas)
        return QDialog::Rejected;
    Layout layout(SalesPrintContext::fromForm(*sales::F_Vendas));
    return kit::report::preview(layout, owner ? owner : sales::F_Vendas.get()) ? QDialog::Accepted : QDialog::Rejected;
}

void registerImpedido();   // "TF_Impedido", budget model 1
void registerImpevenda();  // "TF_Impevenda", the order
// Budget models 2 to 6 and the budget by sets ("TF_Impedido_a" ...
// "TF_Impedido_f", in budgets/), the comparison sheet "TF_Comparativo" and
// the packing list "TF_Romaneio".
void registerModelLayouts();

}  // namespace printing::layouts
