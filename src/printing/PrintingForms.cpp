#include "printing/PrintingForms.h"
#include "printing/dispatch/VendasPrint.h"

namespace printing {

void registerForms()
{
    registerPrintDispatch();
}

}  // namespace printing
