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

}  // namespace operations::serviceorders
