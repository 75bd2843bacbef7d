#include "registers/products/ProductUse.h"

#include "registers/pattern/RowHold.h"

#include "kit/db/Query.h"

namespace registers {

namespace {

// An item of a document in the dead archive comes back when the document is
// restored: it names the product as a live item does.
const QString kSold = QStringLiteral(
    "select first 1 1 from RDB$DATABASE "
    "where exists (select 1 from MOVIMENTO1 where COD_PRODUTO = :c) "
    "or exists (select 1 from MOVIMENTO1_M where COD_PRODUTO = :c)");

}  // namespace

bool productSold(kit::db::Transaction& tr, qint64 code)
{
    return !kit::db::scalar(tr, kSold, {{QStringLiteral("c"), QString::number(code)}}).isNull();
}

bool takeProductForItem(kit::db::Transaction& tr, qint64 code)
{
    return ProductsForItems(tr).take(code);
}

ProductsForItems::ProductsForItems(kit::db::Transaction& tr) : tr_(tr), sold_(tr, kSold) {}

bool ProductsForItems::take(qint64 code)
{
    sold_.bind(QStringLiteral("c"), QString::number(code));
    sold_.open();
    const bool sold = !sold_.eof();
    sold_.close();
    return sold || holdRow(tr_, QStringLiteral("PRODUTOS"), QStringLiteral("CODIGO"), code);
}

}  // namespace registers
