/*
 * Ties four customer layout classes to their form names, so the print dispatch can choose one by
 * text once registerCustomerLayouts has run.
 */
#include "printing/layouts/customer/CustomerForms.h"

#include "printing/layouts/LayoutForms.h"
#include "printing/layouts/customer/U_Impevenda_im.h"
#include "printing/layouts/customer/U_Impevenda_lum.h"
#include "printing/layouts/customer/U_Impevenda_vsn.h"
#include "printing/layouts/customer/U_impevenda_brenol.h"

namespace printing::layouts::customer {

void registerCustomerLayouts()
{
    registerSalesLayout<TF_Impevenda_im>(QStringLiteral("TF_Impevenda_im"));
    // The small "i" follows the class's own spelling, unlike the other three.
    registerSalesLayout<TF_impevenda_brenol>(QStringLiteral("TF_impevenda_brenol"));
    registerSalesLayout<TF_Impevenda_vsn>(QStringLiteral("TF_Impevenda_vsn"));
    registerSalesLayout<TF_Impevenda_lum>(QStringLiteral("TF_Impevenda_lum"));
}

}  // namespace printing::layouts::customer
