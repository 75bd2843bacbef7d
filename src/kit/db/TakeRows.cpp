#include "kit/db/TakeRows.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QElapsedTimer>

namespace kit::db {

int takeRows(Transaction& tr, const QString& update, const QVariantMap& params)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            return execute(tr, update, params);
        } catch (const DbError& e) {
            if (!e.isLockConflict() || waited.elapsed() >= qint64(tr.database().lockTimeout()) * 1000)
                throw;
        }
    }
}

}  // namespace kit::db
