// The database part of the print benchmarks' floors: the work rows a print
// leaves for its layouts, taken as they stand once written, and written
// again the plainest way (one prepared statement a table, one transaction).
#pragma once

#include "kit/db/Database.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/RowSource.h"

#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <vector>

namespace benchfloor {

// One table's rows of a user, key and user left out.
struct WorkRows {
    QString table;
    QStringList columns;
    QVector<QVariantList> rows;
};

inline WorkRows workRowsOf(kit::db::Transaction& tr, const QString& table, int user)
{
    WorkRows w;
    w.table = table;
    const QVector<QVariantMap> rows =
        kit::report::queryRows(tr, QStringLiteral("select * from %1 where USUARIO = :u order by COD1").arg(table),
                               {{QStringLiteral("u"), user}});
    if (rows.isEmpty())
        return w;
    for (auto it = rows.front().cbegin(); it != rows.front().cend(); ++it)
        if (it.key() != QLatin1String("COD1") && it.key() != QLatin1String("USUARIO"))
            w.columns << it.key();
    for (const QVariantMap& r : rows) {
        QVariantList values;
        for (const QString& c : std::as_const(w.columns))
            values << r.value(c);
        w.rows << values;
    }
    return w;
}

// The floor's database part: the same rows written as `user` with one
// prepared statement a table (the user's old rows deleted first), all in one
// transaction.
inline void writeWorkRowsFloor(kit::db::Database& db, const std::vector<WorkRows>& tables, int user)
{
    kit::db::Transaction tr(db);
    for (const WorkRows& w : tables) {
        kit::db::execute(tr, QStringLiteral("delete from %1 where USUARIO = :u").arg(w.table),
                         {{QStringLiteral("u"), user}});
        QStringList params;
        for (int i = 0; i < w.columns.size(); ++i)
            params << QStringLiteral(":c%1").arg(i);
        kit::db::Query insert(
            tr, QStringLiteral("insert into %1 (COD1, USUARIO, %2) values (gen_id(GEN_%1_ID, 1), :u, %3)")
                    .arg(w.table, w.columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
        for (const QVariantList& r : w.rows) {
            insert.bind(QStringLiteral("u"), user);
            for (int i = 0; i < r.size(); ++i)
                insert.bind(QStringLiteral("c%1").arg(i), r[i]);
            insert.exec();
        }
    }
    tr.commit();
}

// How many rows the tables hold.
inline int rowCount(const std::vector<WorkRows>& tables)
{
    int n = 0;
    for (const WorkRows& w : tables)
        n += int(w.rows.size());
    return n;
}

}  // namespace benchfloor
