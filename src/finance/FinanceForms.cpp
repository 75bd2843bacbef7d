/*
 * Gathers the finance area's registrations in one call; a job's new registering function has to be
 * added here to take part.
 */
#include "finance/FinanceForms.h"

namespace finance {

void registerForms()
{
    registerCollectionForms();
    registerListForms();
    registerPayablesForms();
    registerSundryForms();
    registerUtilityForms();
    registerDashboardForms();
    registerExtrasBanksForms();
    registerCashBookForms();
    registerReceiptForms();
    registerCommissionForms();
    registerNewerPayablesForms();
}

}  // namespace finance
