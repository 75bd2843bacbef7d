// The reports' layouts and listings, filled with the widest values.
#include "EveryLayout.h"

namespace everylayout {

AreaLayouts EveryLayoutTest::reportsLayouts()
{
    AreaLayouts out;

    out.notFilled = {
        {"GroupedListing", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Ctarec1", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Ctarec3", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Extcon1", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Extcon2", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Fatura1", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Movdia1", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Relctap1", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Relfluxo", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Relobra1", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Relven1", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Relvenp1", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Result_DRE1", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Result_DREG1", "read from the report windows' rows; no widest-values fixture"},
        {"TF_Situacao1", "read from the report windows' rows; no widest-values fixture"},
        {"TF_relvendam1", "read from the report windows' rows; no widest-values fixture"},
        {"reports/finance/listings/U_Recfun.cpp", "read from the report windows' rows; no widest-values fixture"},
        {"reports/finance/listings/U_Relan.cpp", "read from the report windows' rows; no widest-values fixture"},
        {"reports/finance/movement/U_Movdia1.cpp", "read from the report windows' rows; no widest-values fixture"},
        {"reports/sales/PersonAnalyticsForm.cpp", "read from the report windows' rows; no widest-values fixture"},
        {"reports/sales/U_Proven.cpp", "read from the report windows' rows; no widest-values fixture"},
        {"reports/sales/U_RelMatv.cpp", "read from the report windows' rows; no widest-values fixture"},
        {"reports/sales/U_Relvenda.cpp", "read from the report windows' rows; no widest-values fixture"},
        {"reports/sales/U_Totalpc.cpp", "read from the report windows' rows; no widest-values fixture"},
        {"reports/sales/U_Vendia.cpp", "read from the report windows' rows; no widest-values fixture"},
        {"reports/sales/untRelChapasVendidas.cpp", "read from the report windows' rows; no widest-values fixture"},
    };
    return out;
}

}  // namespace everylayout
