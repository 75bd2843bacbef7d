#include "printing/layouts/customer/CustomerForms.h"

#include "printing/layouts/LayoutForms.h"
#include "printing/layouts/customer/U_Impedido_Nuvar.h"
#include "printing/layouts/customer/U_Impedido_Quildes.h"
#include "printing/layouts/customer/U_Impedido_c_brenol.h"
#include "printing/layouts/customer/U_Impedido_cvl.h"
#include "printing/layouts/customer/U_Impedido_im.h"
#include "printing/layouts/customer/U_Impedido_ma.h"
#include "printing/layouts/customer/U_Impedido_qrt.h"
#include "printing/layouts/customer/U_Impedido_vsn.h"
#include "printing/layouts/customer/U_Impevenda_im.h"
#include "printing/layouts/customer/U_Impevenda_lum.h"
#include "printing/layouts/customer/U_Impevenda_qrt.h"
#include "printing/layouts/customer/U_Impevenda_vsn.h"
#include "printing/layouts/customer/U_impevenda_brenol.h"

namespace printing::layouts::customer {

void registerCustomerLayouts()
{
    registerSalesLayout<TF_Impevenda_im>(QStringLiteral("TF_Impevenda_im"));
    registerSalesLayout<TF_impevenda_brenol>(QStringLiteral("TF_impevenda_brenol"));
    registerSalesLayout<TF_Impevenda_vsn>(QStringLiteral("TF_Impevenda_vsn"));
    registerSalesLayout<TF_Impevenda_lum>(QStringLiteral("TF_Impevenda_lum"));
    registerSalesLayout<TF_Impevenda_qrt>(QStringLiteral("TF_Impevenda_qrt"));
    registerSalesLayout<TF_Impedido_im>(QStringLiteral("TF_Impedido_im"));
    registerSalesLayout<TF_Impedido_ma>(QStringLiteral("TF_Impedido_ma"));
    registerSalesLayout<TF_Impedido_c_brenol>(QStringLiteral("TF_Impedido_c_brenol"));
    registerSalesLayout<TF_Impedido_qrt>(QStringLiteral("TF_Impedido_qrt"));
    registerSalesLayout<TF_Impedido_vsn>(QStringLiteral("TF_Impedido_vsn"));
    registerSalesLayout<TF_Impedido_cvl>(QStringLiteral("TF_Impedido_cvl"));
    registerSalesLayout<TF_Impedido_nuvar>(QStringLiteral("TF_Impedido_nuvar"));
    registerSalesLayout<TF_Impedido_Quildes>(QStringLiteral("TF_Impedido_Quildes"));
}

}  // namespace printing::layouts::customer
