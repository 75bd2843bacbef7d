// The consultation's document list: an order that came back to budget
// (HIST_PGTO "1") stands out white on red in its leading columns, from "PER"
// to "CONTRATO"; the site, dates and values after them keep the list's
// colours. A selected cell shows the selection instead.
#pragma once

#include "kit/db/DataSetModel.h"

namespace sales::consult {

class ConsultListModel : public kit::db::DataSetModel {
public:
    using kit::db::DataSetModel::DataSetModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool returnedOrderCell(const QModelIndex& index) const;
};

}  // namespace sales::consult
