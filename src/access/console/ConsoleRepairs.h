// The data repairs the SQL console runs itself, each one transaction
// committed at its end: a failure changes nothing and shows its error.
#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace kit::db {
class Database;
}

namespace admin::console {

using Progress = std::function<void(int done, int total)>;

// "Tabela LANCRE": the order code of the credit journal rows read from their
// history text, which carries it after "PEDIDO Nº " (a receipt) or
// "ESTORNO DO RECEBIMENTO DO PEDIDO Nº " (its reversal), up to the hyphen
// that comes before the client's name. A text with no code there keeps its
// PEDIDO. Returns the rows written.
int backfillOrderCodes(kit::db::Database& db, const Progress& progress = {});
// The order code in one history text; none when it carries none.
std::optional<int> orderCodeInHistory(const QString& hist);

// "PRAZ.ENT.P/DATA": the delivery date of every order read from its delivery
// deadline text ("15/03/2024"). A text that is not a date stops the repair
// with "'xx' não é uma data válida": no order changes. Budgets and orders
// without a deadline text are left alone. Returns the orders written.
int deliveryDatesFromDeadlines(kit::db::Database& db);

// "??": every architect commission amount cut to a quarter. Returns the rows.
int cutArchitectCommissions(kit::db::Database& db);

// "Exp.Texto": the clients of a list file (ClientListFile.h), all or none:
// a line without "@" gives "Erro ao importar arquivo." and no client is
// written. Each client is a person registered today with the CPF
// "000.000.000-00" and a number taken as the client register takes it. A
// name without a folder is looked for in the program's working folder.
// Returns the clients written, or none after the message.
std::optional<int> importClientList(kit::db::Database& db, const QString& fileName,
                                    const QDate& today = QDate::currentDate());

}  // namespace admin::console
