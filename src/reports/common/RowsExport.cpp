#include "reports/common/RowsExport.h"

#include "kit/export/Export.h"

namespace reports {

kit::xport::Table rowsTable(const QVector<kit::xport::Column>& columns, const QVector<QVariantMap>& rows)
{
    kit::xport::Table t;
    t.columns = columns;
    for (const QVariantMap& l : rows) {
        QVector<QVariant> row;
        for (const auto& c : columns)
            row << l.value(c.field);
        t.rows << row;
    }
    return t;
}

bool exportRows(const QVector<kit::xport::Column>& columns, const QVector<QVariantMap>& rows, const QString& title,
                QWidget* parent)
{
    kit::xport::Options o;
    o.header = title;
    o.footer = title;
    o.exportDate = true;
    return kit::xport::exportWithDialog(rowsTable(columns, rows), o, parent);
}

}  // namespace reports
