// The budget and order layouts under their form names, for the form
// registry: the print dispatch and the menu commands open them by name, over
// the document of the live sales form, in the preview (print and PDF from
// there).
#pragma once

namespace printing::layouts {

void registerImpedido();   // "TF_Impedido", budget model 1
void registerImpevenda();  // "TF_Impevenda", the order

}  // namespace printing::layouts
