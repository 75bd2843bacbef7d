#include "shell/check/WorkTableIndexes.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"
#include "shell/check/SchemaChange.h"

namespace shell {

namespace {

// The column that names the seat's user owning a work row: USUARIO, or
// CODUSU in the two report tables that were made with that name.
const QString kOwners[] = {QStringLiteral("USUARIO"), QStringLiteral("CODUSU")};

// The work tables with the owner's column and no index that begins with it.
QStringList tablesWithoutIndex(kit::db::Database& db, const QString& owner)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    kit::db::Query q(tr, QStringLiteral("select trim(rf.RDB$RELATION_NAME) as N from RDB$RELATION_FIELDS rf "
                                        "join RDB$RELATIONS r on r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME "
                                        "where rf.RDB$FIELD_NAME = :coluna "
                                        "and rf.RDB$RELATION_NAME starting with 'X_' "
                                        "and coalesce(r.RDB$SYSTEM_FLAG, 0) = 0 and r.RDB$VIEW_BLR is null "
                                        "and not exists (select 1 from RDB$INDICES i "
                                        "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                                        "where i.RDB$RELATION_NAME = rf.RDB$RELATION_NAME "
                                        "and s.RDB$FIELD_NAME = :coluna and s.RDB$FIELD_POSITION = 0 "
                                        "and coalesce(i.RDB$INDEX_INACTIVE, 0) = 0)"));
    q.bind(QStringLiteral("coluna"), owner);
    QStringList tables;
    for (q.open(); !q.eof(); q.next())
        tables << q.field(QStringLiteral("N")).asString();
    return tables;
}

}  // namespace

QStringList keepWorkTableIndexes(kit::db::Database& db)
{
    QStringList made;
    for (const QString& owner : kOwners) {
        const QStringList missing = tablesWithoutIndex(db, owner);
        if (missing.isEmpty())
            continue;
        const QMap<QString, QString> definitions = schema::singleColumnIndexes(owner);
        for (const QString& table : missing) {
            const QString definition = definitions.value(table);
            // none for a table this program no longer makes
            if (!definition.isEmpty() && changeSchemaUnlessInUse(db, {definition}))
                made << table;
        }
    }
    return made;
}

}  // namespace shell
