/*
 * Reshapes computed rows into an export table in column order and sets the options that go with
 * it.
 */
#include "reports/common/RowsExport.h"

namespace reports {

kit::xport::Table rowsTable(const QVector<kit::xport::Column>& columns, const QVector<QVariantMap>& rows)
{
    kit::xport::Table t;
    t.columns = columns;
    for (const QVariantMap& l : rows) {
        QVector<QVariant> row;
        // A field the row lacks gives an invalid QVariant, so later cells still line up with their
        // columns.
        for (const auto& c : columns)
            row << l.value(c.field);
        t.rows << row;
    }
    return t;
}

kit::xport::Options rowsExportOptions(const QString& title)
{
    kit::xport::Options o;
    o.header = title;
    o.footer = title;
    o.exportDate = true;
    o.dateFormat = QStringLiteral("dd/MM/yyyy");
    o.progressWindow = true;
    return o;
}

}  // namespace reports
