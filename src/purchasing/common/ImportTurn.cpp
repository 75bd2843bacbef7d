#include "purchasing/common/ImportTurn.h"

#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"

namespace purchasing {

void takeImportTurn(kit::db::Transaction& tr)
{
    tr.start();
    // A seat that waited for another import takes the turn once that import
    // commits, and then reads what it wrote.
    kit::db::takeRows(tr, QStringLiteral("update PARAM set CODIGO = CODIGO"));
}

}  // namespace purchasing
