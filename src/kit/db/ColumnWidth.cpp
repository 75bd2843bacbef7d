/*
 * Looks a column up in Firebird's catalogue, going from the table's column to the field definition
 * that holds its type and length, in a short transaction of its own.
 */
#include "kit/db/ColumnWidth.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

namespace kit::db {

int textColumnWidth(Database& db, const QString& table, const QString& column)
{
    Transaction tr(db, EndAction::Rollback);
    Query q(tr,
            QStringLiteral("select f.RDB$FIELD_TYPE, coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH) "
                           "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                           "where rf.RDB$RELATION_NAME = :t and rf.RDB$FIELD_NAME = :c"));
    // The catalogue keeps unquoted names in upper case, so their casing here does not matter.
    q.bind(QStringLiteral("t"), table.toUpper()).bind(QStringLiteral("c"), column.toUpper());
    q.open();
    if (q.eof())
        return 0;
    // 14: char, 37: varchar
    const int type = q.field(0).asInt();
    return type == 14 || type == 37 ? q.field(1).asInt() : 0;
}

}  // namespace kit::db
