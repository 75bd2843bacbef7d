// The layouts of purchasing and stock, filled with the widest values.
#include "EveryLayout.h"

namespace everylayout {

AreaLayouts EveryLayoutTest::purchasingLayouts()
{
    AreaLayouts out;

    out.notFilled = {
        {"TF_Relpedfab", "read from the purchasing windows' rows; no widest-values fixture"},
        {"TF_Relsai1", "read from the purchasing windows' rows; no widest-values fixture"},
        {"purchasing/prices/U_Precos.cpp", "read from the purchasing windows' rows; no widest-values fixture"},
        {"purchasing/stock/U_Movestoque.cpp", "read from the purchasing windows' rows; no widest-values fixture"},
        {"purchasing/stock/U_Movestoquel.cpp", "read from the purchasing windows' rows; no widest-values fixture"},
        {"purchasing/stock/U_Relestoque.cpp", "read from the purchasing windows' rows; no widest-values fixture"},
        {"purchasing/workbooks/U_ExcelShape.cpp", "read from the purchasing windows' rows; no widest-values fixture"},
    };
    return out;
}

}  // namespace everylayout
