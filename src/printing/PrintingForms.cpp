#include "printing/PrintingForms.h"
#include "printing/dispatch/VendasPrint.h"

#include "printing/layouts/LayoutForms.h"

namespace printing {

void registerForms()
{
    layouts::registerImpedido();
    layouts::registerImpevenda();
    registerPrintDispatch();
}

}  // namespace printing
