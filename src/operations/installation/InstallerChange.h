// Moving installer account credits (COMICOLO) to another installer when a
// job was credited to the wrong one: only CODCOL and COLOCADOR change, the
// values, quantities and dates stay. By sales order one row at a time
// ("Troca de Colocadores na Tabela de Colocação"); by work order one row or
// every row of the O.S., each change told in the history
// ("Alteração de Colocadores").
#pragma once

#include "operations/installation/InstallationEntries.h"

#include <QList>

namespace operations::installation {

inline const QString kHistPlaceInstallerChange = QStringLiteral("Colocação - Troca colocador");
inline const QString kWorkOrderNotFound = QStringLiteral("OS não encontrada.");

// The history text of one credit moved from `oldName` to `to`.
QString installerChangeText(int credit, const QString& numos, int venda, const QString& oldName, const Installer& to);

// One credit to `to`, in `tr` (not committed); no history.
void moveCredit(kit::db::Transaction& tr, int credit, const Installer& to);

// The credits `credits` (a work order's) to `to`, each with its history
// row, in `tr` (not committed): the caller's one commit makes them all, a
// failure leaves every one as it was. Returns how many moved.
int moveWorkOrderCredits(kit::db::Transaction& tr, const registers::Context& ctx, const QList<int>& credits,
                         const Installer& to);

}  // namespace operations::installation
