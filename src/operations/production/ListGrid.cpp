#include "operations/production/ListGrid.h"

#include <QColor>

namespace operations::production {

void colourProductionLines(kit::db::DataSetModel& model, bool markSent)
{
    auto kindOf = [](const kit::db::DataSet& ds, int row) {
        if (!ds.fieldAt(row, QStringLiteral("CLIENTE")).asString().isEmpty())
            return 0;  // order header
        if (ds.fieldAt(row, QStringLiteral("VALOR_U")).isNull())
            return 1;  // item or product
        return 2;      // kind subtotal
    };
    model.setRowBackground([=](const kit::db::DataSet& ds, int row) -> std::optional<QColor> {
        if (markSent && ds.fieldAt(row, QStringLiteral("GERADO")).asString() == QLatin1String("G"))
            return QColor(255, 255, 91);
        switch (kindOf(ds, row)) {
        case 0: return QColor(209, 209, 165);
        case 1: return QColor(255, 255, 217);
        default: return QColor(64, 128, 128);
        }
    });
    model.setRowForeground([=](const kit::db::DataSet& ds, int row) -> std::optional<QColor> {
        if (markSent && ds.fieldAt(row, QStringLiteral("GERADO")).asString() == QLatin1String("G"))
            return QColor(Qt::darkBlue);
        switch (kindOf(ds, row)) {
        case 0: return QColor(Qt::darkBlue);
        case 1: return QColor(Qt::black);
        default: return QColor(Qt::white);
        }
    });
}

}  // namespace operations::production
