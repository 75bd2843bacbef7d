/*
 * Runs the statements of OsSearch on a list and keeps the items of its current row beside it
 * through a master link on CODIGO. The last filter is remembered so the list can be read again
 * after a change.
 */
#include "operations/serviceorders/OsSearchList.h"

namespace operations::serviceorders {

OsSearchList::OsSearchList(kit::db::Transaction& tr) : list_(tr), items_(tr)
{
    items_.setSql(QStringLiteral("select * from MOVENTREGA1 where N_VENDAS = :CODIGO order by N_VENDAS, I_VENDAS"));
    items_.setMaster(&list_, {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO")}});
}

void OsSearchList::apply(const OsSearchQuery& q)
{
    list_.close();
    list_.setSql(q.sql);
    for (auto it = q.params.begin(); it != q.params.end(); ++it)
        list_.bind(it.key(), it.value());
    // Called from rebuild, `q` is last_ itself, so last_ must not be reset before this point.
    last_ = q;
    list_.open();
    if (q.cursorOnLast)
        list_.last();
    // The items of the row the list stands on; they follow it from here.
    items_.close();
    items_.open();
}

void OsSearchList::rebuild(std::optional<int> codigo)
{
    if (!last_)
        return;
    // Read before apply, which moves the cursor. With five rows and the last one (4) gone, min(4,
    // 3) lands on the new last row.
    const int row = list_.isActive() ? list_.recNo() : -1;
    apply(*last_);
    if (codigo && list_.locate(QStringLiteral("CODIGO"), *codigo))
        return;
    // The row that took its place in the list.
    if (row >= 0 && !list_.isEmpty())
        list_.moveTo(std::min(row, list_.recordCount() - 1));
}

void OsSearchList::close()
{
    items_.close();
    list_.close();
    last_.reset();
}

std::optional<int> OsSearchList::currentCodigo() const
{
    if (!list_.isActive() || list_.isEmpty())
        return std::nullopt;
    return list_.field(QStringLiteral("CODIGO")).asInt();
}

}  // namespace operations::serviceorders
