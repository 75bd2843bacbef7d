#include "printing/layouts/LayoutForms.h"

#include "printing/layouts/SalesPrintContext.h"
#include "printing/layouts/U_Impedido.h"
#include "printing/layouts/U_Impevenda.h"

#include "sales/form/U_Vendas.h"
#include "shell/FormRegistry.h"

#include "kit/report/Preview.h"

#include <QDialog>

namespace printing::layouts {

namespace {

// The layout over the sales form's document; nothing to print without it.
template <class Layout>
int previewOverSalesForm(QWidget* owner)
{
    if (!sales::F_Vendas)
        return QDialog::Rejected;
    Layout layout(SalesPrintContext::fromForm(*sales::F_Vendas));
    return kit::report::preview(layout, owner ? owner : sales::F_Vendas.get()) ? QDialog::Accepted : QDialog::Rejected;
}

}  // namespace

void registerImpedido()
{
    shell::registerForm(QStringLiteral("TF_Impedido"), shell::LaunchStyle::Modal, &previewOverSalesForm<TF_Impedido>);
}

void registerImpevenda()
{
    shell::registerForm(QStringLiteral("TF_Impevenda"), shell::LaunchStyle::Modal, &previewOverSalesForm<TF_Impevenda>);
}

}  // namespace printing::layouts
