// The columns of a list of received cheques offered as a means of payment:
// the window's mark first (its picks, shown under BX or PRED), then the
// cheque as registered.
#pragma once

#include "kit/db/DataSetModel.h"

namespace finance::cheques {

QVector<kit::db::GridColumn> offeredChequeColumns(const QString& markField, const QString& markTitle);

}  // namespace finance::cheques
