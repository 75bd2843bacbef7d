// What the production screens add to the grids their .ui lays out: each grid
// shows its data set read-only, with the columns the shop reads there.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/DbGrid.h"
#include "operations/production/ProductionLines.h"

#include <QPointer>
#include <QProgressBar>

namespace operations::production::bits {

// Shows `ds` read-only in the grid `g` with its columns.
inline kit::ui::DbGrid* showIn(kit::ui::DbGrid* g, kit::db::DataSet* ds, const QVector<kit::db::GridColumn>& columns)
{
    auto* model = new kit::db::DataSetModel(ds, g);
    model->setColumns(columns);
    g->setDataSetModel(model);
    return g;
}

// A run's steps shown on `bar`: its range the run's length, its value the
// steps done (the bar repaints itself as it visibly moves).
inline Progress progressOn(QProgressBar* bar)
{
    return [bar = QPointer<QProgressBar>(bar)](int done, int total) {
        if (!bar)
            return;
        if (bar->maximum() != total || bar->minimum() != 0)
            bar->setRange(0, total);
        bar->setValue(done);
    };
}

}  // namespace operations::production::bits
