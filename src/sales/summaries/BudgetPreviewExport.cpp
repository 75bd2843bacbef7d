#include "sales/summaries/BudgetPreviewExport.h"

#include "kit/export/Export.h"

namespace sales {

bool exportBudgetPreview(const kit::db::DataSetModel& grid, QWidget* owner)
{
    kit::xport::Options options;
    options.dateFormat = QStringLiteral("dd/MM/yyyy");
    options.timeFormat = QStringLiteral("hh:mm");
    return kit::xport::exportWithDialog(kit::xport::Table::fromDataSetModel(grid), options, owner,
                                        kit::xport::Format::Xlsx);
}

}  // namespace sales
