/*
 * Runs the five registration functions of the area, one after the other, in one call.
 */
#include "operations/OperationsForms.h"

namespace operations {

void registerForms()
{
    registerServiceOrderForms();
    registerServiceOrderSideForms();
    registerProductionForms();
    registerMeasurementForms();
    registerInstallationForms();
}

}  // namespace operations
