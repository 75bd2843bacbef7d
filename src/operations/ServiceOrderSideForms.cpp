#include "operations/OperationsForms.h"

namespace operations {

// The lists, notes, delivery report and project pictures of the service
// orders open from the service-order search and editor, which hand them what
// they show (operations/osside/OsSearchView.h); no menu entry opens them by
// name.
void registerServiceOrderSideForms() {}

}  // namespace operations
