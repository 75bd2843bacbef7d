/*
 * Runs typed SQL text and records it in the stored history within the same transaction, so that
 * neither is kept without the other. Queries use the long-lived result transaction, which the two
 * public data sets share, while scripts and history reads open one of their own. A refused
 * statement leaves as an exception, and a script's failed commit as a false result.
 */
#include "access/console/SqlConsole.h"

#include "kit/db/Query.h"
#include "kit/ui/CommitOrTell.h"
#include "shell/BuiltInCodes.h"

namespace admin::console {

// The data sets are built on resultTransaction, so it has to stay declared before them in the
// class.
SqlConsole::SqlConsole(kit::db::Database& db)
    : resultTransaction(db, kit::db::EndAction::Rollback),
      Qy_Sql(resultTransaction),
      Qy_Lancre(resultTransaction),
      db_(db)
{
    Qy_Lancre.setSql(QStringLiteral("select CODIGO, DTLAN, HIST, DEBIT, CREDI, PEDIDO from LANCRE order by CODIGO"));
}

bool SqlConsole::unlock(const QString& typed)
{
    if (!unlocked_ && typed.toUpper() == shell::consoleCode())
        unlocked_ = true;
    return unlocked_;
}

QString SqlConsole::history()
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    return kit::db::scalar(tr, QStringLiteral("select first 1 TEXTO_SQL from PARAM order by CODIGO")).toString();
}

void SqlConsole::appendHistory(kit::db::Transaction& tr, const QString& prefix, const QString& text)
{
    QString entry = prefix + text;
    if (!entry.endsWith(QLatin1Char('\n')))
        entry += QStringLiteral("\r\n");
    // Joining text to null gives null in SQL, so without the coalesce the first entry would be
    // lost.
    kit::db::execute(tr, QStringLiteral("update PARAM set TEXTO_SQL = coalesce(TEXTO_SQL, '') || :entrada"),
                     {{QStringLiteral("entrada"), entry}});
}

void SqlConsole::runQuery(const QString& text)
{
    // The previous result is closed and its transaction ended first, so that start() below begins
    // a new one.
    Qy_Sql.close();
    if (resultTransaction.isActive())
        resultTransaction.rollback();
    Qy_Sql.setSql(text);
    // the statement runs in the run's transaction (it may write), its rows
    // are read there whole, and the history entry goes with it
    resultTransaction.start();
    try {
        Qy_Sql.open();
        appendHistory(resultTransaction, kSqlEntry, text);
        resultTransaction.commit();
    } catch (...) {
        if (resultTransaction.isActive())
            resultTransaction.rollback();
        // The rows of a run that was not committed are dropped before the error goes on to the
        // caller.
        Qy_Sql.close();
        throw;
    }
}

bool SqlConsole::runScript(const QString& text)
{
    kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
    tr.start();
    kit::db::execute(tr, text);
    appendHistory(tr, kScriptEntry, text);
    return kit::ui::commitOrTell(tr, kit::ui::KeepOpen::No, QStringLiteral("Houve erro na Gravação!"));
}

}  // namespace admin::console
