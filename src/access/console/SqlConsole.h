// The SQL maintenance console's own rules, without its window: the access
// code that unlocks it, the statement runs and their history.
//
// A run is one transaction: the statement and its history entry are written
// together and committed at the end; a statement the database refuses (or a
// commit that fails) changes nothing and leaves no history entry. The history
// is the parameter record's TEXTO_SQL, oldest first, each entry "SQL        -
// " or "SCRIPT  - " followed by the text as run; a run appends its entry to
// the stored text and writes no other column, so a statement that changed the
// parameter record (or another seat's change of it) stays.
#pragma once

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"

#include <QString>

namespace admin::console {

inline const QString kSqlEntry = QStringLiteral("SQL        - ");
inline const QString kScriptEntry = QStringLiteral("SCRIPT  - ");

class SqlConsole {
public:
    explicit SqlConsole(kit::db::Database& db);

    // The code typed in "Chave:" (turned to capitals as typed): the console's
    // code unlocks it for the rest of its opening; anything else changes
    // nothing.
    bool unlock(const QString& typed);
    bool isUnlocked() const { return unlocked_; }

    // The stored history.
    QString history();

    // "Executar SQL": the text run as a query; its rows fill `result` (read
    // whole). Throws (nothing written) when refused.
    void runQuery(const QString& text);
    // "Executar Script": the text executed as one statement. Throws (nothing
    // written) when refused; false when the commit failed (rolled back).
    bool runScript(const QString& text);

    kit::db::Transaction resultTransaction;
    kit::db::DataSet Qy_Sql;  // the rows of the last "Executar SQL"
    // The credit journal shown while "Tabela LANCRE" fills its order codes.
    kit::db::DataSet Qy_Lancre;

private:
    void appendHistory(kit::db::Transaction& tr, const QString& prefix, const QString& text);

    kit::db::Database& db_;
    bool unlocked_ = false;
};

}  // namespace admin::console
