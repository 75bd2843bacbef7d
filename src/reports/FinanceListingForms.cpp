/*
 * Registers three finance listings under their class names; text and template argument are
 * separate, so renaming a form means changing both.
 */
#include "reports/ReportsForms.h"

#include "reports/common/RegisterReport.h"
#include "reports/finance/listings/U_Recfun.h"
#include "reports/finance/listings/U_Relan.h"
#include "reports/finance/movement/U_Movdia.h"

namespace reports {

void registerFinanceListingForms()
{
    registerReport<financial::TF_Movdia>(QStringLiteral("TF_Movdia"));
    registerReport<financial::TF_Relan>(QStringLiteral("TF_Relan"));
    registerReport<financial::TF_Recfun>(QStringLiteral("TF_Recfun"));
}

}  // namespace reports
