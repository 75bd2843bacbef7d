#include "finance/FinanceForms.h"
#include "finance/charts/U_PlconD.h"
#include "finance/charts/U_PlconDG.h"
#include "finance/charts/U_PlconR.h"
#include "finance/payables/U_Bpagar01.h"
#include "finance/payables/U_ContasP.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerPayablesForms()
{
    shell::registerModal<charts::TF_PlconR>(QStringLiteral("TF_PlconR"));
    shell::registerModal<charts::TF_PlconD>(QStringLiteral("TF_PlconD"));
    shell::registerModal<charts::TF_PlconDG>(QStringLiteral("TF_PlconDG"));
    shell::registerModal<payables::TF_ContasP>(QStringLiteral("TF_ContasP"));
    shell::registerModal<payables::TF_Bpagar01>(QStringLiteral("TF_Bpagar01"));
}

}  // namespace finance
