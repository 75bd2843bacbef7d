// The check of the expense chart: the cash movements whose account code
// (PLCON) sorts after "5000" and has no row in the expense chart TABDES, one
// line per movement ("5102 - ALUGUEL"). Codes are compared as numbers.
// Nothing is written.
#pragma once

#include <QString>
#include <functional>

namespace kit::db {
class Database;
}

namespace admin::maintenance {

// `line` gets each line as it is found; a movement code that is not a whole
// number stops the check with "'x' não é um valor inteiro válido" (the lines
// before it were given). `progress` after each movement.
void checkExpenseAccounts(kit::db::Database& db, const std::function<void(const QString& line)>& line,
                          const std::function<void(int done, int total)>& progress = {});

}  // namespace admin::maintenance
