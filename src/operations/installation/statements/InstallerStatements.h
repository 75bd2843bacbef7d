// The installer account (COMICOLO) as statements: one installer over a
// period with the balance carried from before it, or one sales order across
// every installer who worked on it.
//
// A credit by order carries the order in VENDA (NUMOS empty); a credit by
// work order carries the O.S.'s code in VENDA and "order/sequence" in NUMOS.
// An order's rows are therefore its own credits and those of its service
// orders, never those of an O.S. whose code happens to be the order's
// number.
#pragma once

#include "operations/installation/InstallationEntries.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>
#include <optional>

namespace operations::installation {

inline const QString kNoStatementRows = QStringLiteral("Não possui dados à serem impressos");
inline const QString kInstallerNotFound = QStringLiteral("Colocador Não Localizado...");

// An active installer by code (inactive or unknown: nothing).
std::optional<Installer> activeInstaller(kit::db::Transaction& tr, int code);

struct InstallerStatement {
    Installer installer;
    QDate from, to;
    Money previousBalance;  // every order, before `from`
    // COMICOLO rows by DATA, each with NOMCLI_PEDIDO (the order's client,
    // for rows without NOMCLI).
    QVector<QVariantMap> rows;
};
// The statement of installer `installer` from `from` to `to` (both whole
// days), of order `order` only when given.
InstallerStatement installerStatement(kit::db::Transaction& tr, const Installer& installer, const QDate& from,
                                      const QDate& to, std::optional<int> order);

struct OrderStatement {
    int order = 0;
    QString typist;  // the order's USUARIO
    QDate from, to;
    // COMICOLO rows of the order in the period, one block per installer
    // (CODCOL: namesakes stay apart) in the order of his first movement,
    // each block by DATA; BLOCO numbers the blocks from 0.
    QVector<QVariantMap> rows;
};
OrderStatement orderStatement(kit::db::Transaction& tr, int order, const QDate& from, const QDate& to);

}  // namespace operations::installation
