#include "kit/ui/CommitOrTell.h"

#include "kit/db/Error.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Prompts.h"

namespace kit::ui {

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
        try {
            if (keep == KeepOpen::Yes)
                tr.rollbackRetaining();
            else
                tr.rollback();
        } catch (const kit::db::DbError&) {
            // the connection is gone: nothing is left to undo
        }
        prompts().information(failed);
        return false;
    }
}

}  // namespace kit::ui
