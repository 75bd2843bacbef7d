// The stored document on screen. The header data set keeps the last stored
// document it was opened on; a new document (after "Novo", or a budget
// derived from the one loaded) has no stored row yet, and what it types
// never goes into that one.
#pragma once

#include "sales/form/SalesState.h"

#include "kit/db/DataSet.h"

namespace sales {

inline bool storedDocumentShown(const kit::db::DataSet& header)
{
    return U_Vendas.VendaModo != QLatin1String("1") && header.isActive() && !header.isEmpty();
}

}  // namespace sales
