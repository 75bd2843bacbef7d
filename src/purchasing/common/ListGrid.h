// A read-only list over one statement shown in a grid: the shape of every
// search and list of the purchasing forms. Reopening reads the whole result
// in a short read-only transaction; nothing is held while it is shown.
#pragma once

#include "kit/db/DataSetModel.h"

#include <QString>
#include <QVariantMap>
#include <memory>

namespace kit::db {
class Database;
class DataSet;
class Transaction;
}  // namespace kit::db
namespace kit::ui {
class DbGrid;
}

namespace purchasing {

class ListGrid {
public:
    ListGrid(kit::db::Database& db, kit::ui::DbGrid* grid, const QVector<kit::db::GridColumn>& columns);
    ~ListGrid();

    // Reopens with `sql` and its values; returns the row count.
    int reopen(const QString& sql, const QVariantMap& params = {});
    // Reopens with the last statement (after a write), standing on `key`
    // when given.
    void refresh(const QString& keyField = {}, const QVariant& key = {});
    void close();

    kit::db::DataSet& set() { return *set_; }
    kit::db::DataSetModel& model() { return *model_; }
    bool isEmpty() const;
    // The current row's value (null when the list is empty).
    QVariant value(const QString& field) const;

private:
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> set_;
    std::unique_ptr<kit::db::DataSetModel> model_;
    QString sql_;
    QVariantMap params_;
};

// "%" + text in capitals + "%", the searches' LIKE value.
QString likeUpper(const QString& text);

// The columns' numeric alignment, for grid column lists.
inline constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

}  // namespace purchasing
