#include "operations/OperationsForms.h"

namespace operations {

void registerServiceOrderForms() {}

}  // namespace operations
