// The columns of the items as the tool panels list them.
#pragma once

#include "kit/db/DataSetModel.h"

namespace sales {

QVector<kit::db::GridColumn> itemToolsGridColumns();

}  // namespace sales
