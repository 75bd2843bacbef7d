/*
 * Registers three modal forms from separate folders; TF_Reland belongs to advances, whose
 * TF_Lanrea is registered in CollectionForms.cpp instead.
 */
#include "finance/FinanceForms.h"
#include "finance/advances/U_Reland.h"
#include "finance/assets/U_Patrimonio.h"
#include "finance/manualrec/U_Lanrec.h"
#include "shell/FormRegistry.h"

namespace finance {

void registerSundryForms()
{
    shell::registerModal<assets::TF_Patrimonio>(QStringLiteral("TF_Patrimonio"));
    shell::registerModal<advances::TF_Reland>(QStringLiteral("TF_Reland"));
    shell::registerModal<manualrec::TF_Lanrec>(QStringLiteral("TF_Lanrec"));
}

}  // namespace finance
