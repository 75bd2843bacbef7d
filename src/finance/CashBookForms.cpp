/*
 * Registers three cash-book forms as modal ones, each under its own class name, the text by which
 * the registry knows it.
 */
#include "finance/FinanceForms.h"
#include "finance/maintenance/U_Altcaixa.h"
#include "finance/maintenance/U_Financa.h"
#include "finance/maintenance/U_Relcre.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerCashBookForms()
{
    shell::registerModal<maintenance::TF_Altcaixa>(QStringLiteral("TF_Altcaixa"));
    shell::registerModal<maintenance::TF_Financa>(QStringLiteral("TF_Financa"));
    shell::registerModal<maintenance::TF_Relcre>(QStringLiteral("TF_Relcre"));
}

}  // namespace finance
