/*
 * Turns the preview grid's model into an export table and runs the export dialog on it with fixed
 * date and time formats.
 */
#include "sales/summaries/BudgetPreviewExport.h"

#include "kit/export/Export.h"

namespace sales {

kit::xport::Options budgetPreviewExportOptions()
{
    kit::xport::Options options;
    // Case matters: MM is the month, mm in the time format minutes.
    options.dateFormat = QStringLiteral("dd/MM/yyyy");
    options.timeFormat = QStringLiteral("hh:mm");
    return options;
}

bool exportBudgetPreview(const kit::db::DataSetModel& grid, QWidget* owner)
{
    return kit::xport::exportWithDialog(kit::xport::Table::fromDataSetModel(grid), budgetPreviewExportOptions(), owner,
                                        kit::xport::Format::Xlsx);
}

}  // namespace sales
