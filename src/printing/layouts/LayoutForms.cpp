#include "printing/layouts/LayoutForms.h"

#include "printing/layouts/SalesPrintContext.h"
#include "printing/layouts/U_Impedido.h"
#include "printing/layouts/U_Impevenda.h"

#include "sales/form/U_Vendas.h"
#include "shell/FormRegistry.h"

#include "kit/report/Preview.h"

#include <QDialog>

namespace printing::layouts {

void registerImpedido()
{
    shell::registerForm(QStringLiteral("TF_Impedido"), shell::LaunchStyle::Modal, &previewOverSalesForm<TF_Impedido>);
}

void registerImpevenda()
{
    shell::registerForm(QStringLiteral("TF_Impevenda"), shell::LaunchStyle::Modal, &previewOverSalesForm<TF_Impevenda>);
}

}  // namespace printing::layouts
