#include "purchasing/common/ImportTurn.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <QElapsedTimer>

namespace purchasing {

void takeImportTurn(kit::db::Transaction& tr)
{
    tr.start();
    // A seat that waited while another import held the row is refused once
    // that import commits (the server tells it as a wait that ran out): it
    // asks again, as long as its waits together stay within the lock
    // time-out, and then reads what the other import wrote.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        try {
            kit::db::execute(tr, QStringLiteral("update PARAM set CODIGO = CODIGO"));
            return;
        } catch (const kit::db::DbError& e) {
            if (!e.isLockConflict() || waited.elapsed() >= qint64(tr.database().lockTimeout()) * 1000)
                throw;
        }
    }
}

}  // namespace purchasing
