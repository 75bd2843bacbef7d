/*
 * Ties a form name to a launcher that, each time the name is opened, takes a new SalesPrintContext
 * from the live sales form, lets the maker build the report over it and previews that report.
 */
#include "printing/layouts/LayoutForms.h"

#include "printing/layouts/U_Impedido.h"
#include "printing/layouts/U_Impevenda.h"

#include "sales/form/U_Vendas.h"
#include "shell/FormRegistry.h"

#include "kit/report/Preview.h"

#include <QDialog>

namespace printing::layouts {

void registerSalesLayout(const QString& name, SalesLayoutMaker make)
{
    // The maker is captured by value, because the launcher runs long after this call has returned.
    shell::registerForm(name, shell::LaunchStyle::Modal, [make](QWidget* owner) {
        if (!sales::F_Vendas)
            return int(QDialog::Rejected);
        const std::unique_ptr<kit::report::Report> layout = make(SalesPrintContext::fromForm(*sales::F_Vendas));
        // Without an owner, the preview hangs on the sales form.
        return kit::report::preview(*layout, owner ? owner : sales::F_Vendas.get()) ? int(QDialog::Accepted)
                                                                                    : int(QDialog::Rejected);
    });
}

void registerImpedido()
{
    registerSalesLayout<TF_Impedido>(QStringLiteral("TF_Impedido"));
}

void registerImpevenda()
{
    registerSalesLayout<TF_Impevenda>(QStringLiteral("TF_Impevenda"));
}

}  // namespace printing::layouts
