#include "purchasing/common/ImportTurn.h"

#include "kit/db/LockWait.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace purchasing {

void takeImportTurn(kit::db::Transaction& tr)
{
    tr.start();
    // A seat that waited for another import takes the turn once that import
    // commits, and then reads what it wrote.
    kit::db::againWhileLocked(tr, [&] { kit::db::execute(tr, QStringLiteral("update PARAM set CODIGO = CODIGO")); });
}

}  // namespace purchasing
