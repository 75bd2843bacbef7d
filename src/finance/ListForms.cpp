#include "finance/FinanceForms.h"

namespace finance {

void registerListForms() {}

}  // namespace finance
