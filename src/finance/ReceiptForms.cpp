/*
 * Registers the receipts form and two statements as modal; the statements sit one namespace
 * deeper, in commissions::statements, apart from the forms that CommissionForms.cpp registers.
 */
#include "finance/FinanceForms.h"
#include "finance/commissions/statements/U_Relexarque.h"
#include "finance/commissions/statements/U_Relextraven.h"
#include "finance/receipts/U_Recibos.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerReceiptForms()
{
    shell::registerModal<receipts::TF_Recibos>(QStringLiteral("TF_Recibos"));
    shell::registerModal<commissions::statements::TF_Relextraven>(QStringLiteral("TF_Relextraven"));
    shell::registerModal<commissions::statements::TF_Relexarque>(QStringLiteral("TF_Relexarque"));
}

}  // namespace finance
