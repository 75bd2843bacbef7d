#include "registers/pattern/RowHold.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/TakeRows.h"

namespace registers {

bool holdRow(kit::db::Transaction& tr, const QString& table, const QStringList& keyFields, const QVariantList& keys)
{
    if (keyFields.isEmpty() || keyFields.size() != keys.size())
        throw kit::db::DbError(QStringLiteral("Chave da tabela %1 incompleta.").arg(table));
    // An update that touches the row: a seat that held it meanwhile is
    // waited for, and what it committed (a use, or the row gone) is then seen.
    const QString first = kit::db::checkedIdentifier(keyFields.first());
    QStringList where;
    QVariantMap params;
    for (int i = 0; i < keyFields.size(); ++i) {
        const QString name = QStringLiteral("k") + QString::number(i);
        where << kit::db::checkedIdentifier(keyFields.at(i)) + QStringLiteral(" = :") + name;
        params.insert(name, keys.at(i));
    }
    return kit::db::takeRows(tr,
                             QStringLiteral("update %1 set %2 = %2 where %3")
                                 .arg(kit::db::checkedIdentifier(table), first, where.join(QStringLiteral(" and "))),
                             params) > 0;
}

}  // namespace registers
