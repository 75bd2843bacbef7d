#include "operations/OperationsForms.h"

namespace operations {

void registerProductionForms() {}

}  // namespace operations
