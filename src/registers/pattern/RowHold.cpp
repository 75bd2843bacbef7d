#include "registers/pattern/RowHold.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"

namespace registers {

bool holdRow(kit::db::Transaction& tr, const QString& table, const QStringList& keyFields, const QVariantList& keys)
{
    if (keyFields.isEmpty() || keyFields.size() != keys.size())
        throw kit::db::DbError(QStringLiteral("Chave da tabela %1 incompleta.").arg(table));
    QStringList where;
    for (int i = 0; i < keyFields.size(); ++i)
        where << kit::db::checkedIdentifier(keyFields.at(i)) + QStringLiteral(" = :k") + QString::number(i);
    // A lock is a write: it belongs to the transaction's read-write part.
    tr.start();
    kit::db::Query q(tr, QStringLiteral("select 1 from %1 where %2 with lock")
                             .arg(kit::db::checkedIdentifier(table), where.join(QStringLiteral(" and "))));
    for (int i = 0; i < keys.size(); ++i)
        q.bind(QStringLiteral("k") + QString::number(i), keys.at(i));
    q.open();
    return !q.eof();
}

}  // namespace registers
