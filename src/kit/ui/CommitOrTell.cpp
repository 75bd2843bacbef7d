#include "kit/ui/CommitOrTell.h"

#include "kit/db/Error.h"
#include "kit/db/Transaction.h"
#include "kit/ui/FieldLabels.h"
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

void tell(const QString& failed, const kit::db::DbError& e)
{
    qWarning("%s | %s", qPrintable(e.message()), qPrintable(e.detail()));
    prompts().information(failureText(failed, e));
}

}  // namespace

QString failureText(const QString& failed, const kit::db::DbError& e)
{
    // A lock by another seat asks for a moment's wait, a lost connection for
    // a new login: the shop's text alone would not say which.
    // A required field left empty is named as the window shows it.
    return namedAsShown(e).withLead(failed).message();
}

bool commitOrTell(kit::db::Transaction& tr, KeepOpen keep, const QString& failed)
{
    try {
        if (keep == KeepOpen::Yes)
            tr.commitRetaining();
        else
            tr.commit();
        return true;
    } catch (const kit::db::DbError& e) {
        undoAfterFailure(tr, keep);
        tell(failed, e);
        return false;
    }
}

bool writeOrTell(kit::db::Transaction& tr, const std::function<void()>& write, KeepOpen keep, const QString& failed)
{
    try {
        write();
    } catch (const kit::db::DbError& e) {
        undoAfterFailure(tr, keep);
        tell(failed, e);
        return false;
    } catch (...) {
        undoAfterFailure(tr, keep);
        throw;
    }
    return commitOrTell(tr, keep, failed);
}

bool writeOrTell(const std::function<void()>& write, const QString& failed)
{
    try {
        write();
    } catch (const kit::db::DbError& e) {
        tell(failed, e);
        return false;
    }
    return true;
}

}  // namespace kit::ui
