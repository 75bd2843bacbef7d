// The listings and labels of the registers and the audit log, filled with the widest values.
#include "EveryLayout.h"

namespace everylayout {

AreaLayouts EveryLayoutTest::registersLayouts()
{
    AreaLayouts out;

    out.notFilled = {
        {"ListingReport", "read from the registers' rows; no widest-values fixture"},
        {"TF_Arqlog1", "read from the audit log's rows; no widest-values fixture"},
        {"TF_Dfaturamento", "read from the registers' rows; no widest-values fixture"},
        {"TF_Printcli", "read from the registers' rows; no widest-values fixture"},
        {"TF_Printfun", "read from the registers' rows; no widest-values fixture"},
        {"TF_Relserv", "read from the registers' rows; no widest-values fixture"},
        {"TF_Rexame", "read from the registers' rows; no widest-values fixture"},
        {"TfrmEtiqueta", "read from the registers' rows; no widest-values fixture"},
        {"TfrmEtiqueta1", "read from the registers' rows; no widest-values fixture"},
    };
    return out;
}

}  // namespace everylayout
