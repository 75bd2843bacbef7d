// What the production screens add to the grids their .ui lays out: each grid
// shows its data set read-only, with the columns the shop reads there.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/ProgressOn.h"
#include "operations/production/ProductionLines.h"

namespace operations::production::bits {

// Shows `ds` read-only in the grid `g` with its columns.
inline kit::ui::DbGrid* showIn(kit::ui::DbGrid* g, kit::db::DataSet* ds, const QVector<kit::db::GridColumn>& columns)
{
    auto* model = new kit::db::DataSetModel(ds, g);
    model->setColumns(columns);
    g->setDataSetModel(model);
    return g;
}

// A run's steps shown on `bar` (the kit's).
inline Progress progressOn(QProgressBar* bar)
{
    return kit::ui::progressOn(bar);
}

}  // namespace operations::production::bits
