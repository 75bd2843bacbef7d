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
}

}  // namespace finance
