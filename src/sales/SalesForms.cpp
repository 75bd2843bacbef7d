#include "sales/SalesForms.h"

#include "sales/pickers/PickerForms.h"

namespace sales {

void registerForms()
{
    pickers::registerPickerForms();
}

}  // namespace sales
