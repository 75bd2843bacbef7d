#include "registers/products/ProductUse.h"

#include "registers/pattern/RowHold.h"

#include "kit/db/Query.h"

namespace registers {

bool productSold(kit::db::Transaction& tr, qint64 code)
{
    return !kit::db::scalar(tr, QStringLiteral("select first 1 1 from MOVIMENTO1 where COD_PRODUTO = :c"),
                            {{QStringLiteral("c"), QString::number(code)}})
                .isNull();
}

bool takeProductForItem(kit::db::Transaction& tr, qint64 code)
{
    return productSold(tr, code) || holdRow(tr, QStringLiteral("PRODUTOS"), QStringLiteral("CODIGO"), code);
}

}  // namespace registers
