#include "finance/FinanceForms.h"
#include "finance/receipts/U_Recibos.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerReceiptForms()
{
    shell::registerModal<receipts::TF_Recibos>(QStringLiteral("TF_Recibos"));
}

}  // namespace finance
