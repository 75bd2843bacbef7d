/*
 * Registers two modal forms of the maintenance folder; three more from that folder are registered
 * in CashBookForms.cpp.
 */
#include "finance/FinanceForms.h"
#include "finance/maintenance/U_Mdcontas.h"
#include "finance/maintenance/U_Relrec.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerUtilityForms()
{
    shell::registerModal<maintenance::TF_Mdcontas>(QStringLiteral("TF_Mdcontas"));
    shell::registerModal<maintenance::TF_Relrec>(QStringLiteral("TF_Relrec"));
}

}  // namespace finance
