#include "finance/FinanceForms.h"
#include "finance/maintenance/U_Mdcontas.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerUtilityForms()
{
    shell::registerModal<maintenance::TF_Mdcontas>(QStringLiteral("TF_Mdcontas"));
}

}  // namespace finance
