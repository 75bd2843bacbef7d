/*
 * Registers each picker dialog with the shell under its class name, so that it can be opened as a
 * modal form by that text.
 */
#include "sales/pickers/PickerForms.h"

#include "sales/pickers/U_Pescliven.h"
#include "sales/pickers/U_Pescliven1.h"
#include "sales/pickers/U_Pespro.h"
#include "sales/pickers/U_Pespro_and.h"
#include "sales/pickers/U_Pestroca.h"
#include "sales/pickers/U_Provenda.h"

#include "shell/FormRegistry.h"

namespace sales::pickers {

void registerPickerForms()
{
    // The text is not derived from the type, so renaming a dialog class means changing both.
    shell::registerModal<TF_Pespro>(QStringLiteral("TF_Pespro"));
    shell::registerModal<TF_Pespro_and>(QStringLiteral("TF_Pespro_and"));
    shell::registerModal<TF_Provenda>(QStringLiteral("TF_Provenda"));
    shell::registerModal<TF_Pestroca>(QStringLiteral("TF_Pestroca"));
    shell::registerModal<TF_Pescliven>(QStringLiteral("TF_Pescliven"));
    shell::registerModal<TF_Pescliven1>(QStringLiteral("TF_Pescliven1"));
}

}  // namespace sales::pickers
