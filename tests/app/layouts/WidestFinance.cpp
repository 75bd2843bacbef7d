// The layouts of receivables, payables, cash and cheques, filled with the widest values.
#include "EveryLayout.h"

namespace everylayout {

AreaLayouts EveryLayoutTest::financeLayouts()
{
    AreaLayouts out;

    out.notFilled = {
        {"ChartPrint", "read from the finance windows' rows; no widest-values fixture"},
        {"ChequeListLayout", "read from the finance windows' rows; no widest-values fixture"},
        {"RelPagar", "read from the finance windows' rows; no widest-values fixture"},
        {"RelRecibo", "read from the finance windows' rows; no widest-values fixture"},
        {"StatementLayout", "read from the finance windows' rows; no widest-values fixture"},
        {"TF_Extras1", "read from the finance windows' rows; no widest-values fixture"},
        {"TF_Rbpagar", "read from the finance windows' rows; no widest-values fixture"},
        {"TF_Recibos1", "read from the finance windows' rows; no widest-values fixture"},
        {"TF_RelRTpg", "read from the finance windows' rows; no widest-values fixture"},
        {"TF_Reland1", "read from the finance windows' rows; no widest-values fixture"},
        {"TF_Relconta", "read from the finance windows' rows; no widest-values fixture"},
        {"TF_Relexarq1", "read from the finance windows' rows; no widest-values fixture"},
        {"TF_Relextraven1", "read from the finance windows' rows; no widest-values fixture"},
        {"TF_Relpatri", "read from the finance windows' rows; no widest-values fixture"},
        {"TF_Relplano", "read from the finance windows' rows; no widest-values fixture"},
    };
    return out;
}

}  // namespace everylayout
