// "Movimento Financeiro por Período": the orders sold in a period with their
// instalments, the period's receipts and payments of the cash book (payments
// summed by expense code), their difference and, unless left out, the
// current balance of every account. One line per row of the user's
// X_MOVDIA, in CODIGO order.
#pragma once

#include "finance/ledger/OneAction.h"

#include <QDate>
#include <QVariantMap>
#include <QVector>

namespace kit::db {
class Database;
class Transaction;
}  // namespace kit::db

namespace reports::financial {

// The amounts of the instalment lines and of the grid.
inline const QString kMovdiaAmount = QStringLiteral("#########,0.00");

struct MovementPeriod {
    QDate from;
    QDate to;
    bool listAccounts = true;  // false: "Não Listar as Contas"
};

// A line: DATA (date or null), PLCON, HISTORICO (cut at 150), CREDITO,
// DEBITO, SALDO (Money, or null where the line has no figure).
QVector<QVariantMap> movementLines(kit::db::Transaction& tr, const MovementPeriod& p);

// Replaces the user's X_MOVDIA rows by these lines, all or nothing; a
// failure is told ("Houve erro na gravação!") and keeps the previous rows.
::finance::ledger::ActionEnd writeMovement(kit::db::Database& db, int user, const QVector<QVariantMap>& lines);

// The user's X_MOVDIA rows in their order.
QVector<QVariantMap> storedMovement(kit::db::Transaction& tr, int user);

}  // namespace reports::financial
