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

// The document on screen is the stored one: the header stands on a stored
// document and "Documento:" shows its number. After "Novo" or "Cancelar" the
// header may still stand on the document shown before, which is no longer
// on screen: a command that writes into the stored document, or prints its
// stored header, asks this first.
inline bool storedDocumentOnScreen(const kit::db::DataSet& header, const QString& numberShown)
{
    return storedDocumentShown(header) && !numberShown.trimmed().isEmpty() &&
           numberShown.trimmed() == header.field(QStringLiteral("CODIGO")).asString().trimmed();
}

// The remarks ("Obs/Cond. Pgto.") of the stored header as the form shows
// them: print model 7 keeps the whole text in OBS1, the other models in OBS,
// so OBS1 when it holds text, else OBS. The load and the form after a save
// show them alike.
inline QString storedRemarks(const kit::db::DataSet& header)
{
    const QString obs1 = header.field(QStringLiteral("OBS1")).asString();
    return obs1.trimmed().isEmpty() ? header.field(QStringLiteral("OBS")).asString() : obs1;
}

}  // namespace sales
