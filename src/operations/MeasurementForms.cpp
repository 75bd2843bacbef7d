#include "operations/OperationsForms.h"

namespace operations {

void registerMeasurementForms() {}

}  // namespace operations
