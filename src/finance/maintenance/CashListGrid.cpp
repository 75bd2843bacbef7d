/*
 * Joins a transaction, a data set and a model behind one grid. The constructor sets the columns,
 * list() runs a new statement through the same data set, and exportRows reads the same model, so
 * the sheet holds what was last listed.
 */
#include "finance/maintenance/CashListGrid.h"

#include "kit/export/Export.h"
#include "kit/ui/DbGrid.h"

namespace finance::maintenance {

CashListGrid::CashListGrid(kit::db::Database& db, kit::ui::DbGrid* grid, const QStringList& fields, QObject* owner)
    : tr_(db), rows_(tr_), model_(new kit::db::DataSetModel(&rows_, owner))
{
    QVector<kit::db::GridColumn> cols;
    for (const QString& f : fields) {
        // The field name serves as the column's title too; only amounts and the date get a format.
        kit::db::GridColumn c{f, f, 0};
        if (f == QLatin1String("DEBIT") || f == QLatin1String("CREDI")) {
            c.format = QStringLiteral("###########,0.00");
            c.alignment = Qt::AlignRight | Qt::AlignVCenter;
        } else if (f == QLatin1String("DTLAN")) {
            c.format = QStringLiteral("dd/MM/yyyy");
        }
        cols << c;
    }
    model_->setColumns(cols);
    grid->setDataSetModel(model_);
}

void CashListGrid::list(const QString& sql, const QVariantMap& params)
{
    // The old result is closed before its statement is replaced, and values are bound once the new
    // statement is set.
    rows_.close();
    rows_.setSql(sql);
    rows_.bindAll(params);
    rows_.open();
}

kit::xport::Options CashListGrid::exportOptions(const QString& title)
{
    kit::xport::Options o;
    o.header = title;
    o.footer = title;
    o.exportDate = true;
    return o;
}

void CashListGrid::exportRows(const QString& title, QWidget* parent) const
{
    kit::xport::exportToView(kit::xport::Table::fromDataSetModel(*model_), exportOptions(title), parent);
}

}  // namespace finance::maintenance
