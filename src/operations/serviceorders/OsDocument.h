// A service, installation or delivery order as the editor holds it: the
// stored header (MOVENTREGA) and its items copied into the user's scratch
// rows (X_MOVITEMP) when the search hands the document over.
//
//   kit::db::Transaction tr(db);
//   auto h = readOsHeader(tr, codigo);
//   loadOsItems(tr, *h, userNumber);   // appended to the user's rows
//   tr.commit();
#pragma once

#include "sales/save/StockMovement.h"

#include <QDate>
#include <QString>
#include <optional>

namespace kit::db {
class Transaction;
}

namespace operations::serviceorders {

using sales::kAddedItemPrefix;
using sales::productCodeOf;

struct OsHeader {
    int codigo = 0;
    QString tipo, tipoV;
    int nVenda = 0, sequencia = 0;
    QString orcOrigem;
    QString codcli, nomcli, vendedor, repCom, medidor, obs, lapide;
    QString nometrnas, placa, romaneio;
    QString libera, autoriza, pcp;
    QDate data, entrega, dtConclusao, dtApexec, dtEntrega;

    bool isDelivery() const { return tipo == QLatin1String("2"); }
    bool isInstallation() const { return tipoV == QLatin1String("1"); }
    bool conferred() const { return libera == QLatin1String("1"); }
    bool authorised() const { return autoriza == QLatin1String("1"); }
};

std::optional<OsHeader> readOsHeader(kit::db::Transaction& tr, int codigo);

// Appends the document's items to the user's scratch rows in item order
// (COD2 1, 2, 3 ...): a service order with its ordered measures, a delivery
// order with what it delivered (or, with `orderedMeasures`, as the model A
// romaneio carries them, with what it orders). Returns how many.
int loadOsItems(kit::db::Transaction& tr, const OsHeader& h, int user, bool orderedMeasures = false);

// After the quality-control screen, which writes straight into the stored
// items of O.S. `codigo`: the verdict (MARCA) the inspector set, with the
// product code and delivery state the items hold now, is read back into the
// user's scratch rows of those items, so "Gravar" of an alteration keeps
// them. A row marked
// for the delivery order being prepared (an open item, or one partly
// delivered) keeps its mark and its amount unless its item is now delivered
// in full. Returns how many rows were read again.
int rereadInspectedItems(kit::db::Transaction& tr, int codigo, int user);

}  // namespace operations::serviceorders
