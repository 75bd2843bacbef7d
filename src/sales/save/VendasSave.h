// "&Gravar" (BitBtn2) of the sales form: reads the document from the form's
// boxes, runs the save (SalesSave) and shows the stored document, or the
// refusal where the user mends it. The form calls installSave(*this) once
// when it is built.
#pragma once

#include "sales/save/SalesSave.h"

namespace sales {

class TF_Vendas;

void installSave(TF_Vendas& form);

namespace save {

// The document as the form's boxes show it.
SaveDocument documentOf(const TF_Vendas& form);
// "Gravar" itself (what the button runs, guarded).
void BitBtn2Click(TF_Vendas& form);

}  // namespace save
}  // namespace sales
