#include "finance/FinanceForms.h"

namespace finance {

void registerForms()
{
    registerCollectionForms();
    registerListForms();
    registerPayablesForms();
    registerSundryForms();
    registerUtilityForms();
    registerCommissionForms();
}

}  // namespace finance
