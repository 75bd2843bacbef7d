#include "shell/check/SeatTables.h"

#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"
#include "shell/check/NoWait.h"

namespace shell {

namespace {

// RDB$RELATIONS.RDB$RELATION_TYPE of a global temporary table.
constexpr int kPreservingRows = 4;
constexpr int kDeletingRows = 5;

enum class Kind { Missing, Plain, PerConnection, Other };

Kind kindOf(kit::db::Database& db, const QString& table)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    kit::db::Query q(tr, QStringLiteral("select coalesce(RDB$RELATION_TYPE, 0) as T from RDB$RELATIONS "
                                        "where RDB$RELATION_NAME = :t"));
    q.bind(QStringLiteral("t"), table);
    q.open();
    if (q.eof())
        return Kind::Missing;
    const int type = q.field(QStringLiteral("T")).asInt();
    if (type == kPreservingRows || type == kDeletingRows)
        return Kind::PerConnection;
    return type == 0 ? Kind::Plain : Kind::Other;
}

}  // namespace

const QStringList& seatTables()
{
    static const QStringList all{QStringLiteral("TEMPCENTROCUSTO"), QStringLiteral("X_EXCEL"),
                                 QStringLiteral("X_EXCELKV"), QStringLiteral("X_EXCELS")};
    return all;
}

QStringList keepSeatTablesPerConnection(kit::db::Database& db)
{
    QStringList changed;
    NoWait noWait(db);
    for (const QString& table : seatTables()) {
        const Kind kind = kindOf(db, table);
        if (kind == Kind::PerConnection || kind == Kind::Other)
            continue;
        const QString definition = schema::tableDefinition(table);
        if (definition.isEmpty())
            continue;
        // The drop and the new table in one transaction: the old table
        // stays, rows and all, unless both take effect.
        try {
            kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
            if (kind == Kind::Plain)
                kit::db::execute(tr, QStringLiteral("drop table %1").arg(kit::db::checkedIdentifier(table)));
            kit::db::execute(tr, definition);
            tr.commit();
            changed << table;
        } catch (const kit::db::DbError&) {
            // another seat has it in use (or made it a moment ago)
        }
    }
    return changed;
}

}  // namespace shell
