/*
 * Registers the modal forms for receivables, payment forms, the cash day, advances, cheques and
 * accounts. Each string repeats the class name by hand and is the form's key in the registry. The
 * compiler does not check that the two agree, so a class renamed here needs its text, and whoever
 * opens it by that text, looked at too.
 */
#include "finance/FinanceForms.h"
#include "finance/accounts/U_Conta.h"
#include "finance/accounts/U_Disponibilidade.h"
#include "finance/advances/U_Lanrea.h"
#include "finance/cashday/U_CaCaixa.h"
#include "finance/cashday/U_CfCaixa.h"
#include "finance/cheques/U_Cheques.h"
#include "finance/cheques/U_Lanchec.h"
#include "finance/payforms/U_Fpgto.h"
#include "finance/receivables/U_Recebimento.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerCollectionForms()
{
    shell::registerModal<receivables::TF_Recebimento>(QStringLiteral("TF_Recebimento"));
    shell::registerModal<payforms::TF_Fpgto>(QStringLiteral("TF_Fpgto"));
    shell::registerModal<cashday::TF_CaCaixa>(QStringLiteral("TF_CaCaixa"));
    shell::registerModal<cashday::TF_CfCaixa>(QStringLiteral("TF_CfCaixa"));
    shell::registerModal<advances::TF_Lanrea>(QStringLiteral("TF_Lanrea"));
    shell::registerModal<cheques::TF_Lanchec>(QStringLiteral("TF_Lanchec"));
    shell::registerModal<cheques::TF_Cheques>(QStringLiteral("TF_Cheques"));
    shell::registerModal<accounts::TF_Conta>(QStringLiteral("TF_Conta"));
    shell::registerModal<accounts::TF_Disponibilidade>(QStringLiteral("TF_Disponibilidade"));
}

}  // namespace finance
