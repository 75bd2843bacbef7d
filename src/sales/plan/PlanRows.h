// The plan's rows: the user's X_PARCETEMP scratch rows, which the save reads
// (and the load of a saved order fills). Generating replaces them all.
#pragma once

#include "sales/plan/PaymentPlan.h"

namespace sales {

class ScratchTables;

// Replaces the user's instalment rows by the plan, every row with the
// payment form's name. Not committed: the caller commits the whole action.
void writePlanRows(ScratchTables& scratch, const GeneratedPlan& plan, const QString& paymentForm);

// The sum of VALOR over the user's instalment rows.
kit::text::Money planRowsSum(ScratchTables& scratch);

}  // namespace sales
