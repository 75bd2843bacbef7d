// The per-user scratch tables (names beginning with X_). Every row carries in
// USUARIO the code of the user it belongs to, as an integer ("00001" is 1);
// a row with no user belongs to nobody. The main window clears 24 of them:
// the rows of nobody when it is shown (any seat's start), and the session
// user's rows at login and at exit. X_FICPROTEMP is never cleared here.
#pragma once

#include <QStringList>
#include <functional>

namespace kit::db {
class Transaction;
}

namespace shell {

// The 24 tables in the order of the login and the exit.
const QStringList& scratchTables();
// The same tables in the order of the start (X_MOVITEMP first).
const QStringList& scratchTablesAtStart();

// The USUARIO of the rows a maintenance utility keeps for a user apart from
// that user's working rows (a budget being edited keeps its items in
// X_MOVITEMP while the price fill lists its products there): the code negated.
inline int apartUserNumber(int userCode)
{
    return -userCode;
}

// "delete ... where USUARIO is null" on every table, in the start order.
void clearOrphanScratchRows(kit::db::Transaction& tr);
// The user's rows of every table, in order, with the rows the user's
// maintenance work keeps apart (apartUserNumber). `afterTable` is told each
// table as it is done (the login's progress bar moves on the way).
void clearUserScratchRows(kit::db::Transaction& tr, int userCode,
                          const std::function<void(const QString& table)>& afterTable = {});

}  // namespace shell
