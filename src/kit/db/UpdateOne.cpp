/*
 * Runs a keyed write and turns a count of zero into a RowChangedError, so a caller that gets a
 * value back knows at least one row changed.
 */
#include "kit/db/UpdateOne.h"

#include "kit/db/LockWait.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"

namespace kit::db {

int updateOne(Transaction& tr, const QString& sql, const QVariantMap& params, const QString& refusal, Reuse reuse)
{
    const int n = againWhileLocked(tr, [&] { return execute(tr, sql, params, reuse); });
    if (n > 0)
        return n;
    if (!refusal.isEmpty())
        throw RowChangedError(refusal);
    // Leading blanks and letter case don't matter: "  DELETE from t" picks the delete text.
    const bool isDelete = sql.trimmed().startsWith(QLatin1String("delete"), Qt::CaseInsensitive);
    throw RowChangedError(isDelete ? kRowGoneText : kRowDeletedText);
}

}  // namespace kit::db
