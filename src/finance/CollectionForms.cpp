#include "finance/FinanceForms.h"
#include "finance/receivables/U_Recebimento.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerCollectionForms()
{
    shell::registerModal<receivables::TF_Recebimento>(QStringLiteral("TF_Recebimento"));
}

}  // namespace finance
