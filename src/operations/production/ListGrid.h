// The grid of a production list: the user's X_PRODUCAO lines, coloured by
// line kind (order header, item or product, kind subtotal, item sent).
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"

namespace operations::production {

// Colours the rows of `model` over X_PRODUCAO lines; `markSent` paints the
// lines whose GERADO is "G".
void colourProductionLines(kit::db::DataSetModel& model, bool markSent);

}  // namespace operations::production
