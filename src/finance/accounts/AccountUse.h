// Whether an account's code is named by the money it moved: the cash book,
// its journals, issued cheques, settled payables and receivables, advances.
// Such an account keeps its code, or those rows would name an account that
// no longer exists.
#pragma once

#include <QString>

namespace kit::db {
class Transaction;
}

namespace finance::accounts {

inline const QString kContaCodigoComMovimento =
    QStringLiteral("Esta Conta Possui Movimento, o Código Não Pode Ser Alterado");

// Read in `tr`, so a save asks it in its own transaction.
bool accountHasPostings(kit::db::Transaction& tr, const QString& conta);

}  // namespace finance::accounts
