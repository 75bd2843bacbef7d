#include "finance/FinanceForms.h"

namespace finance {

void registerCollectionForms() {}

}  // namespace finance
