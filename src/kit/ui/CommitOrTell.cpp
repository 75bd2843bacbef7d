#include "kit/ui/CommitOrTell.h"

#include "kit/db/Error.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Prompts.h"

namespace kit::ui {

namespace {

void undoAfterFailure(kit::db::Transaction& tr, KeepOpen keep)
{
    try {
        if (keep == KeepOpen::Yes)
            tr.rollbackRetaining();
        else
            tr.rollback();
    } catch (const kit::db::DbError&) {
        // the connection is gone: nothing is left to undo
    }
}

}  // namespace

bool commitOrTell(kit::db::Transaction& tr, KeepOpen keep, const QString& failed)
{
    try {
        if (keep == KeepOpen::Yes)
            tr.commitRetaining();
        else
            tr.commit();
        return true;
    } catch (const kit::db::DbError& e) {
        qWarning("%s | %s", qPrintable(e.message()), qPrintable(e.detail()));
        undoAfterFailure(tr, keep);
        prompts().information(failed);
        return false;
    }
}

bool writeOrTell(kit::db::Transaction& tr, const std::function<void()>& write, KeepOpen keep, const QString& failed)
{
    try {
        write();
    } catch (const kit::db::DbError& e) {
        qWarning("%s | %s", qPrintable(e.message()), qPrintable(e.detail()));
        undoAfterFailure(tr, keep);
        prompts().information(failed);
        return false;
    } catch (...) {
        undoAfterFailure(tr, keep);
        throw;
    }
    return commitOrTell(tr, keep, failed);
}

}  // namespace kit::ui
