#include "finance/FinanceForms.h"
#include "finance/charts/U_PlconD.h"
#include "finance/charts/U_PlconDG.h"
#include "finance/charts/U_PlconR.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerPayablesForms()
{
    shell::registerModal<charts::TF_PlconR>(QStringLiteral("TF_PlconR"));
    shell::registerModal<charts::TF_PlconD>(QStringLiteral("TF_PlconD"));
    shell::registerModal<charts::TF_PlconDG>(QStringLiteral("TF_PlconDG"));
}

}  // namespace finance
