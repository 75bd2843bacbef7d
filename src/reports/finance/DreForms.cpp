/*
 * Binds the two DRE form classes to the names under which the form registry opens them, both as
 * modal windows.
 */
#include "reports/ReportsForms.h"
#include "reports/common/RegisterReport.h"
#include "reports/finance/dre/U_Result_dre.h"
#include "reports/finance/dre/U_Result_dreg.h"

namespace reports {

void registerDreForms()
{
    registerReport<dre::TF_Result_dre>(QStringLiteral("TF_Result_dre"));
    registerReport<dre::TF_Result_dreg>(QStringLiteral("TF_Result_dreg"));
}

}  // namespace reports
