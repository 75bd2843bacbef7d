// "Salvar em Excel" of the budget preview panels: the preview grid as the
// seller sees it (its columns, titles and formats), through the export
// dialog with Excel proposed; the other formats stay on offer.
//
//   onClicked(ui->BitBtn58, this, [this] { exportBudgetPreview(*ui->DBGrid14->dataSetModel(), this); });
#pragma once

#include "kit/export/Table.h"

class QWidget;

namespace kit::db {
class DataSetModel;
}

namespace sales {

// Dates dd/MM/yyyy, times hh:mm.
kit::xport::Options budgetPreviewExportOptions();
// false when the seller cancelled or the export failed (already told).
bool exportBudgetPreview(const kit::db::DataSetModel& grid, QWidget* owner);

}  // namespace sales
