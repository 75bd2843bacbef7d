#include "operations/OperationsForms.h"

namespace operations {

void registerServiceOrderSideForms() {}

}  // namespace operations
