// The status colours of the service-order list under the conference
// workflow: each of the first 15 cells of a service order shows where it
// stands in the chain, so a seat sees at a glance what waits for whom.
#pragma once

#include "kit/db/DataSetModel.h"

namespace operations::serviceorders {

enum class OsListStatus { None, Initial, Verified, Authorised };

// Where the row stands; installation orders and delivery orders are left out.
OsListStatus osListStatus(const kit::db::DataSet& ds, int row);

// The list's model: with the colours on, the first 15 cells of a service
// order carry its status in their background, foreground and bold font.
class OsListModel : public kit::db::DataSetModel {
public:
    static constexpr int kColouredColumns = 15;
    using kit::db::DataSetModel::DataSetModel;
    void setStatusColours(bool on) { colours_ = on; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool colours_ = false;
};

// The items of a service order: the first cells of an item concluded
// (PARCIAL marked) are yellow bold on green, the others black bold on white.
class OsItemsModel : public kit::db::DataSetModel {
public:
    using kit::db::DataSetModel::DataSetModel;
    void setColouredColumns(int n) { coloured_ = n; }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    int coloured_ = 0;
};

}  // namespace operations::serviceorders
