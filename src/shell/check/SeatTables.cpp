/*
 * Reads the catalogue once for the kind of each seat table, then makes again those that are
 * missing or plain. Each goes through its own changeSchemaUnlessInUse call, so one refused change
 * does not undo or stop the others. Tables already per connection get no statement, and the caller
 * receives only the names whose change took effect.
 */
#include "shell/check/SeatTables.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Schema.h"
#include "shell/check/SchemaChange.h"

#include <QMap>

namespace shell {

namespace {

// RDB$RELATIONS.RDB$RELATION_TYPE of a global temporary table.
constexpr int kPreservingRows = 4;
constexpr int kDeletingRows = 5;

enum class Kind { Missing, Plain, PerConnection, Other };

Kind kindOfType(int type)
{
    // Both temporary kinds count, so a table of type 5 is left alone; a view, type 1, becomes
    // Other and is not dropped.
    if (type == kPreservingRows || type == kDeletingRows)
        return Kind::PerConnection;
    return type == 0 ? Kind::Plain : Kind::Other;
}

// What each of the tables is now, in one read of the catalogue.
QMap<QString, Kind> kindsOf(kit::db::Database& db, const QStringList& tables)
{
    // One placeholder per name: four tables give :t0 to :t3, bound under the same keys without the
    // colon.
    QStringList names;
    QVariantMap params;
    for (int i = 0; i < tables.size(); ++i) {
        names << QStringLiteral(":t%1").arg(i);
        params.insert(QStringLiteral("t%1").arg(i), tables.at(i));
    }
    QMap<QString, Kind> kinds;
    // An absent table returns no catalogue row, so it keeps this value; rows read below overwrite
    // it for the rest.
    for (const QString& table : tables)
        kinds.insert(table, Kind::Missing);
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    kit::db::Query q(tr, QStringLiteral("select trim(RDB$RELATION_NAME) as N, coalesce(RDB$RELATION_TYPE, 0) as T "
                                        "from RDB$RELATIONS where RDB$RELATION_NAME in (%1)")
                             .arg(names.join(QStringLiteral(", "))));
    q.bindAll(params);
    for (q.open(); !q.eof(); q.next())
        kinds[q.field(QStringLiteral("N")).asString()] = kindOfType(q.field(QStringLiteral("T")).asInt());
    return kinds;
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
    const QMap<QString, Kind> kinds = kindsOf(db, seatTables());
    for (const QString& table : seatTables()) {
        const Kind kind = kinds.value(table);
        if (kind == Kind::PerConnection || kind == Kind::Other)
            continue;
        const QString definition = schema::tableDefinition(table);
        if (definition.isEmpty())
            continue;
        // The drop and the new table in one transaction: the old table
        // stays, rows and all, unless both take effect.
        QStringList statements;
        // A missing table skips the drop, which would fail and take the create with it.
        if (kind == Kind::Plain)
            statements << QStringLiteral("drop table %1").arg(kit::db::checkedIdentifier(table));
        statements << definition;
        if (changeSchemaUnlessInUse(db, statements))
            changed << table;
    }
    return changed;
}

}  // namespace shell
