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

// The document on screen is the stored one the header stands on: its number
// (`Edit1`) is the header's CODIGO. After "Novo", or on a budget derived and
// not yet saved, the header still stands on the document shown before, and
// nothing of it belongs to what is on screen.
inline bool storedDocumentOnScreen(const kit::db::DataSet& header, const QString& shownNumber)
{
    return header.isActive() && !header.isEmpty() && !shownNumber.trimmed().isEmpty() &&
           shownNumber.trimmed() == header.field(QStringLiteral("CODIGO")).asString().trimmed();
}

}  // namespace sales
