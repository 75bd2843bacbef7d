#include "finance/FinanceForms.h"

namespace finance {

void registerForms()
{
    registerCollectionForms();
    registerListForms();
    registerPayablesForms();
    registerSundryForms();
    registerUtilityForms();
    registerReceiptForms();
}

}  // namespace finance
