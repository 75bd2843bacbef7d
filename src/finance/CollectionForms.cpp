#include "finance/FinanceForms.h"
#include "finance/payforms/U_Fpgto.h"
#include "finance/receivables/U_Recebimento.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerCollectionForms()
{
    shell::registerModal<receivables::TF_Recebimento>(QStringLiteral("TF_Recebimento"));
    shell::registerModal<payforms::TF_Fpgto>(QStringLiteral("TF_Fpgto"));
}

}  // namespace finance
