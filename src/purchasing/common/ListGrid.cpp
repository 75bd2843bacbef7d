/*
 * Owns a chain of transaction, data set and grid model; reopen() drives it, and refresh() repeats
 * the last statement from the copies reopen() keeps. The members are declared in that order, so
 * the model is destroyed before the data set it reads, and the data set before its transaction.
 */
#include "purchasing/common/ListGrid.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"
#include "kit/ui/DbGrid.h"

namespace purchasing {

ListGrid::ListGrid(kit::db::Database& db, kit::ui::DbGrid* grid, const QVector<kit::db::GridColumn>& columns)
    : tr_(std::make_unique<kit::db::Transaction>(db)), set_(std::make_unique<kit::db::DataSet>(*tr_))
{
    model_ = std::make_unique<kit::db::DataSetModel>(set_.get());
    model_->setColumns(columns);
    if (grid)
        grid->setDataSetModel(model_.get());
}

ListGrid::~ListGrid() = default;

int ListGrid::reopen(const QString& sql, const QVariantMap& params)
{
    sql_ = sql;
    params_ = params;
    set_->close();
    set_->setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        set_->bind(it.key(), it.value());
    set_->open();
    set_->fetchAll();
    return set_->recordCount();
}

void ListGrid::refresh(const QString& keyField, const QVariant& key)
{
    // Before the first reopen() there is no statement to repeat, so nothing happens.
    if (sql_.isEmpty())
        return;
    reopen(sql_, params_);
    if (!keyField.isEmpty() && !key.isNull())
        set_->locate(keyField, key);
}

void ListGrid::close()
{
    set_->close();
}

bool ListGrid::isEmpty() const
{
    // A list not yet opened counts as empty, which lets value() return a null instead of reading a
    // closed set.
    return !set_->isActive() || set_->isEmpty();
}

QVariant ListGrid::value(const QString& field) const
{
    return isEmpty() ? QVariant() : set_->value(field);
}

QString likeUpper(const QString& text)
{
    return QStringLiteral("%") + kit::text::upperAnsi(text) + QStringLiteral("%");
}

}  // namespace purchasing
