// The budget and order layouts under their form names, for the form
// registry: the print dispatch and the menu commands open them by name, over
// the document of the live sales form, in the preview (print and PDF from
// there).
#pragma once

#include "printing/layouts/SalesPrintContext.h"

#include <functional>
#include <memory>

namespace kit::report {
class Report;
}

namespace printing::layouts {

void registerImpedido();   // "TF_Impedido", budget model 1
void registerImpevenda();  // "TF_Impevenda", the order
// Budget models 2 to 6 and the budget by sets ("TF_Impedido_a" ...
// "TF_Impedido_f", in budgets/), the comparison sheet "TF_Comparativo" and
// the packing list "TF_Romaneio".
void registerModelLayouts();

// A layout made over the live sales form's document and previewed; nothing
// opens without the sales form.
using SalesLayoutMaker = std::function<std::unique_ptr<kit::report::Report>(SalesPrintContext)>;
void registerSalesLayout(const QString& name, SalesLayoutMaker make);
template <class Layout>
void registerSalesLayout(const QString& name)
{
    registerSalesLayout(name, [](SalesPrintContext c) { return std::make_unique<Layout>(std::move(c)); });
}

}  // namespace printing::layouts
