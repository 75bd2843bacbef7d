#include "sales/pickers/PickerForms.h"

#include "sales/pickers/U_Pespro.h"

#include "shell/FormRegistry.h"

namespace sales::pickers {

void registerPickerForms()
{
    shell::registerModal<TF_Pespro>(QStringLiteral("TF_Pespro"));
}

}  // namespace sales::pickers
