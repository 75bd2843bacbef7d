/*
 * Registers two modal forms and, through registerNewer, the bank register, whose key "frmBanco"
 * lacks the leading T of its class name.
 */
#include "finance/FinanceForms.h"
#include "finance/banks/untBanco.h"
#include "finance/cashcorrection/U_Modlanc.h"
#include "finance/extras/U_Extra.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerExtrasBanksForms()
{
    shell::registerModal<extras::TF_Extras>(QStringLiteral("TF_Extras"));
    shell::registerNewer<banks::TfrmBanco>(QStringLiteral("frmBanco"));
    shell::registerModal<cashcorrection::TF_Modlanc>(QStringLiteral("TF_Modlanc"));
}

}  // namespace finance
