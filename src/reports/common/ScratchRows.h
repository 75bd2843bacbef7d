// A per-user scratch table's rows replaced by a report's lines: the user's
// rows deleted and the lines written, each with its key from the table's
// generator (the line order), in one transaction. A failure is told with
// the form's text and leaves the user's previous rows as they were.
#pragma once

#include "finance/ledger/OneAction.h"

#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace reports {

struct ScratchTable {
    QString table;        // X_MOVDIA
    QString key;          // CODIGO
    QString generator;    // GEN_X_MOVDIA_ID
    QStringList columns;  // the line's fields written (USUARIO besides)
};

::finance::ledger::ActionEnd replaceUserRows(kit::db::Database& db, const ScratchTable& t, int user,
                                             const QVector<QVariantMap>& lines,
                                             const QString& failure = kit::ui::kSaveFailed);

// The user's rows in key order, the listed columns.
QVector<QVariantMap> userRows(kit::db::Transaction& tr, const ScratchTable& t, int user);

}  // namespace reports
