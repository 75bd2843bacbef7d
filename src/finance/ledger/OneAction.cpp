/*
 * Wraps one unit of database work so that it ends in a commit, or in a rollback and a message to
 * the user. The overload that takes a database makes a local transaction and hands it to the other
 * one, which starts it, runs the body and turns each kind of exception into an ActionEnd. The
 * commit comes after the try block, and the answer of commitOrTell decides between Committed and
 * Failed.
 */
#include "finance/ledger/OneAction.h"

#include "finance/ledger/Posting.h"
#include "kit/db/Error.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Prompts.h"

#include <QDebug>

namespace finance::ledger {

using kit::ui::prompts;

ActionEnd runAction(kit::db::Database& db, const std::function<void(kit::db::Transaction&)>& body,
                    const QString& failure)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    return runAction(tr, body, failure);
}

ActionEnd runAction(kit::db::Transaction& tr, const std::function<void(kit::db::Transaction&)>& body,
                    const QString& failure)
{
    // A rollback that throws is swallowed here, so the message about the first error is still
    // shown.
    auto undo = [&tr] {
        try {
            tr.rollback();
        } catch (const std::exception&) {}
    };
    try {
        tr.start();
        body(tr);
    } catch (const Refused& r) {
        // The rollback comes before the message box, so the action's locks are not kept while the
        // user reads.
        undo();
        prompts().information(r.text());
        return ActionEnd::Refused;
    } catch (const kit::db::DbError& e) {
        undo();
        qWarning().noquote() << e.message() << e.detail();
        // The screen's words, then why: another seat holds or changed the
        // row, or the server refused.
        prompts().information(kit::ui::failureText(failure, e));
        return ActionEnd::Failed;
    } catch (const std::exception& e) {
        undo();
        qWarning().noquote() << e.what();
        prompts().information(failure);
        return ActionEnd::Failed;
    }
    return kit::ui::commitOrTell(tr, kit::ui::KeepOpen::No, failure) ? ActionEnd::Committed : ActionEnd::Failed;
}

}  // namespace finance::ledger
