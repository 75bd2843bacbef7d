#include "finance/FinanceForms.h"

namespace finance {

void registerForms()
{
    registerCollectionForms();
    registerListForms();
    registerPayablesForms();
    registerSundryForms();
    registerUtilityForms();
    registerExtrasBanksForms();
    registerCashBookForms();
    registerReceiptForms();
    registerCommissionForms();
    registerNewerPayablesForms();
}

}  // namespace finance
