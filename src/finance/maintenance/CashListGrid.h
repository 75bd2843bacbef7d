// What the two cash-book listings share: a read-only grid of CAIXA rows
// (amounts "###########,0.00") read by a bound statement, and its export
// (the export dialog, Excel proposed).
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"

#include <memory>

namespace kit::ui {
class DbGrid;
}

namespace finance::maintenance {

class CashListGrid {
public:
    CashListGrid(kit::db::Database& db, kit::ui::DbGrid* grid, const QStringList& fields, QObject* owner);

    void list(const QString& sql, const QVariantMap& params);
    bool exportRows(const QString& title, QWidget* parent) const;
    kit::db::DataSet& rows() { return rows_; }

private:
    kit::db::Transaction tr_;
    kit::db::DataSet rows_;
    kit::db::DataSetModel* model_;
};

}  // namespace finance::maintenance
