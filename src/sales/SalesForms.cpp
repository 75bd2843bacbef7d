#include "sales/SalesForms.h"

namespace sales {

void registerForms() {}

}  // namespace sales
