#include "shell/check/SchemaChange.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace shell {

namespace {

class NoWait {
public:
    explicit NoWait(kit::db::Database& db) : db_(db), saved_(db.lockTimeout()) { db_.setLockTimeout(0); }
    ~NoWait() { db_.setLockTimeout(saved_); }
    NoWait(const NoWait&) = delete;
    NoWait& operator=(const NoWait&) = delete;

private:
    kit::db::Database& db_;
    int saved_;
};

}  // namespace

bool changeSchemaUnlessInUse(kit::db::Database& db, const QStringList& statements, QString* refusal, bool* held)
{
    if (held)
        *held = false;
    NoWait noWait(db);
    try {
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        for (const QString& statement : statements)
            kit::db::execute(tr, statement);
        tr.commit();
        return true;
    } catch (const kit::db::DbError& e) {
        if (refusal)
            *refusal = e.message();
        // Another seat's change of the same, not yet committed: its row in
        // the catalogue is held, or its new one already holds the name.
        if (held)
            *held = e.isLockConflict() || e.isKeyViolation();
        return false;
    }
}

}  // namespace shell
