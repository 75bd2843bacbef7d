// What the two cash-book listings share: a read-only grid of CAIXA rows
// (amounts "###########,0.00") read by a bound statement, and its export
// (a spreadsheet opened at once).
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/export/Table.h"

#include <memory>

namespace kit::ui {
class DbGrid;
}

namespace finance::maintenance {

class CashListGrid {
public:
    CashListGrid(kit::db::Database& db, kit::ui::DbGrid* grid, const QStringList& fields, QObject* owner);

    void list(const QString& sql, const QVariantMap& params);
    void exportRows(const QString& title, QWidget* parent) const;
    // The sheet: the window's title above and under the rows, the export date.
    static kit::xport::Options exportOptions(const QString& title);
    kit::db::DataSet& rows() { return rows_; }

private:
    kit::db::Transaction tr_;
    kit::db::DataSet rows_;
    kit::db::DataSetModel* model_;
};

}  // namespace finance::maintenance
