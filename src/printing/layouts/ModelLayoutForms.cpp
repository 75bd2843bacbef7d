/*
 * Hands eight layout classes to the registerSalesLayout template, which wraps each in a maker; no
 * layout is built until its form name is opened. A further layout needs its header above, since
 * the maker constructs the class, and a line of its own below.
 */
#include "printing/layouts/LayoutForms.h"

#include "printing/layouts/U_Comparativo.h"
#include "printing/layouts/U_Romaneio.h"
#include "printing/layouts/budgets/U_Impedido_a.h"
#include "printing/layouts/budgets/U_Impedido_b.h"
#include "printing/layouts/budgets/U_Impedido_c.h"
#include "printing/layouts/budgets/U_Impedido_d.h"
#include "printing/layouts/budgets/U_Impedido_e.h"
#include "printing/layouts/budgets/U_Impedido_f.h"

namespace printing::layouts {

void registerModelLayouts()
{
    registerSalesLayout<TF_Impedido_a>(QStringLiteral("TF_Impedido_a"));
    registerSalesLayout<TF_Impedido_b>(QStringLiteral("TF_Impedido_b"));
    // This name and the next have a small "i", as their classes do.
    registerSalesLayout<TF_impedido_c>(QStringLiteral("TF_impedido_c"));
    registerSalesLayout<TF_impedido_d>(QStringLiteral("TF_impedido_d"));
    registerSalesLayout<TF_Impedido_e>(QStringLiteral("TF_Impedido_e"));
    registerSalesLayout<TF_Impedido_f>(QStringLiteral("TF_Impedido_f"));
    registerSalesLayout<TF_Comparativo>(QStringLiteral("TF_Comparativo"));
    registerSalesLayout<TF_Romaneio>(QStringLiteral("TF_Romaneio"));
}

}  // namespace printing::layouts
