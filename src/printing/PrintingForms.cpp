#include "printing/PrintingForms.h"

#include "printing/layouts/LayoutForms.h"

namespace printing {

void registerForms()
{
    layouts::registerImpedido();
    layouts::registerImpevenda();
}

}  // namespace printing
