/*
 * Registers the modal forms for commission payment, sharing out and corrections. Their headers lie
 * in three subfolders, but the classes share the one commissions namespace, without the extra
 * level that the statements in ReceiptForms.cpp have.
 */
#include "finance/FinanceForms.h"
#include "finance/commissions/corrections/U_Concomi.h"
#include "finance/commissions/corrections/U_Corcomi.h"
#include "finance/commissions/payment/U_Pgarqui.h"
#include "finance/commissions/payment/U_Pgvende.h"
#include "finance/commissions/shareout/U_DistRtc.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerCommissionForms()
{
    shell::registerModal<commissions::TF_Pgvende>(QStringLiteral("TF_Pgvende"));
    shell::registerModal<commissions::TF_Pgarqui>(QStringLiteral("TF_Pgarqui"));
    shell::registerModal<commissions::TF_DistRtc>(QStringLiteral("TF_DistRtc"));
    shell::registerModal<commissions::TF_Concomi>(QStringLiteral("TF_Concomi"));
    shell::registerModal<commissions::TF_Corcomi>(QStringLiteral("TF_Corcomi"));
}

}  // namespace finance
