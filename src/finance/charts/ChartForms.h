// What the three chart registers share: the new account's key and code taken
// in the saving transaction, and the lines they leave after a commit (the
// revenue chart in the history, the expense chart and its groups in the
// audit log).
#pragma once

#include "finance/charts/ChartCodes.h"
#include "registers/pattern/RegisterContext.h"

#include <QVariantMap>

namespace kit::db {
class DataSet;
class Transaction;
}  // namespace kit::db

namespace shell {
struct TableKey;
}

namespace finance::charts {

// Key (from `key`'s generator) and code of a new account, into the row being
// posted. A refusal ("Não há mais códigos...") rolls the save back first.
void numberNewAccount(kit::db::Transaction& tr, kit::db::DataSet& row, const shell::TableKey& key, Chart chart);

// The register's list replaced by `sql` with its values.
void relist(kit::db::DataSet& list, const QString& sql, const QVariantMap& params = {});
// The register's typed search: `sql` with :N = "%" + the text in capitals +
// "%"; "Nenhum registro encontrado!" when nothing matches.
void searchList(kit::db::DataSet& list, const QString& sql, const QString& typed);

// One history row (own transaction, committed at once).
void chartHistory(const registers::Context& ctx, const QString& place, const QString& text);
// One audit entry of the day, `action` followed by today's date.
void chartAudit(const registers::Context& ctx, const QString& header, const QString& action);

}  // namespace finance::charts
