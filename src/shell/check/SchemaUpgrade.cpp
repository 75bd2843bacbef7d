#include "shell/check/SchemaUpgrade.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "schema/Shape.h"
#include "shell/check/SchemaChange.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <functional>
#include <memory>

namespace shell {

namespace {

// RDB$FIELDS.RDB$FIELD_TYPE of the text columns.
constexpr int kChar = 14;
constexpr int kVarchar = 37;
// RDB$RELATIONS.RDB$RELATION_TYPE: a plain table, and the global temporary
// tables (rows kept to the connection's end, or to the transaction's).
constexpr int kPlain = 0;
constexpr int kPreservingRows = 4;
constexpr int kDeletingRows = 5;

// RDB$FIELDS.RDB$FIELD_TYPE of the integers an exact number is kept in.
constexpr int kSmallint = 7;
constexpr int kInteger = 8;
constexpr int kBigint = 16;

// Milliseconds between two tries of a column another seat's change held.
constexpr int kPauseBeforeTryingAgain = 100;

struct LiveColumn {
    int type = 0;
    int length = 0;     // characters of a text column
    int precision = 0;  // digits of an exact number (numeric, decimal)
    int scale = 0;      // its decimals
};

struct LiveTable {
    int type = kPlain;
    QHash<QString, LiveColumn> columns;
};

struct LiveIndex {
    QString name;
    QString table;
    QStringList columns;
    bool unique = false;
    bool descending = false;
    bool active = true;
};

// Every table of the shop's with its columns, in one read.
QHash<QString, LiveTable> liveTables(kit::db::Transaction& tr)
{
    kit::db::Query q(tr,
                     QStringLiteral("select trim(r.RDB$RELATION_NAME), coalesce(r.RDB$RELATION_TYPE, 0), "
                                    "trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, f.RDB$CHARACTER_LENGTH, "
                                    "coalesce(f.RDB$FIELD_PRECISION, 0), -coalesce(f.RDB$FIELD_SCALE, 0) "
                                    "from RDB$RELATIONS r "
                                    "left join RDB$RELATION_FIELDS rf on rf.RDB$RELATION_NAME = r.RDB$RELATION_NAME "
                                    "left join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                    "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0"));
    QHash<QString, LiveTable> tables;
    for (q.open(); !q.eof(); q.next()) {
        LiveTable& t = tables[q.field(0).asString()];
        t.type = q.field(1).asInt();
        if (!q.field(2).isNull())
            t.columns.insert(q.field(2).asString(), LiveColumn{q.field(3).asInt(), q.field(4).asInt(),
                                                               q.field(5).asInt(), q.field(6).asInt()});
    }
    return tables;
}

// Every index of the shop's tables with its columns, in one read.
QList<LiveIndex> liveIndexes(kit::db::Transaction& tr)
{
    kit::db::Query q(tr, QStringLiteral("select trim(i.RDB$INDEX_NAME), trim(i.RDB$RELATION_NAME), "
                                        "coalesce(i.RDB$UNIQUE_FLAG, 0), coalesce(i.RDB$INDEX_TYPE, 0), "
                                        "coalesce(i.RDB$INDEX_INACTIVE, 0), trim(s.RDB$FIELD_NAME) "
                                        "from RDB$INDICES i "
                                        "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                                        "where coalesce(i.RDB$SYSTEM_FLAG, 0) = 0 "
                                        "order by i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION"));
    QList<LiveIndex> indexes;
    QString current;
    for (q.open(); !q.eof(); q.next()) {
        const QString name = q.field(0).asString();
        if (name != current) {
            current = name;
            indexes << LiveIndex{name,
                                 q.field(1).asString(),
                                 {},
                                 q.field(2).asInt() == 1,
                                 q.field(3).asInt() == 1,
                                 q.field(4).asInt() == 0};
        }
        indexes.last().columns << q.field(5).asString();
    }
    return indexes;
}

bool existsGenerator(kit::db::Database& db, const QString& name)
{
    kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
    return !kit::db::scalar(tr, QStringLiteral("select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = :g"),
                            {{QStringLiteral("g"), name}})
                .isNull();
}

// The statements that make the table whole: the script's, with its
// generator before them when the database lacks it (a trigger reads it).
QStringList makingOf(kit::db::Database& db, const schema::TableShape& t)
{
    QStringList statements = t.statements;
    if (!t.generator.isEmpty() && !existsGenerator(db, t.generator))
        statements.insert(1, QStringLiteral("create generator %1").arg(t.generator));
    return statements;
}

// An index of the scripts' name is there already, even inactive: a shop's
// database restored over repeated values keeps its index inactive, and making
// another would be refused for the name. Otherwise any active index on the
// same columns, in the same order and direction, serves.
bool holds(const LiveIndex& live, const schema::IndexShape& wanted)
{
    if (live.name == wanted.name)
        return true;
    return live.active && live.table == wanted.table && live.columns == wanted.columns &&
           live.descending == wanted.descending && (live.unique || !wanted.unique);
}

class Upgrade {
public:
    explicit Upgrade(kit::db::Database& db) : db_(db) {}

    QList<SchemaUpgradeStep> run(const schema::Shapes& today)
    {
        {
            kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
            tables_ = liveTables(tr);
            indexes_ = liveIndexes(tr);
        }
        for (const schema::TableShape& t : today.tables) {
            const auto live = tables_.constFind(t.name);
            if (live == tables_.constEnd())
                makeWhole(t, {});
            else if (t.perSeat)
                keepPerSeat(t, *live);
            else if (live->type == kPlain)
                addColumns(t, *live);
        }
        for (const schema::IndexShape& index : today.indexes)
            if (tables_.contains(index.table) && !madeWhole_.contains(index.table))
                addIndex(index);
        return steps_;
    }

private:
    // A table or an index another seat starting at the same moment made
    // first is there: read again (in a transaction of its own), it is no
    // refusal. One still missing waits for the next start.
    void change(const QString& what, const QStringList& statements, const std::function<bool()>& madeMeanwhile)
    {
        SchemaUpgradeStep step{what, statements};
        step.applied = changeSchemaUnlessInUse(db_, statements, &step.refusal);
        if (!step.applied && madeMeanwhile()) {
            step.applied = true;
            step.refusal.clear();
        }
        steps_ << step;
    }

    void makeWhole(const schema::TableShape& t, const QStringList& before)
    {
        madeWhole_.insert(t.name);
        change(t.name, before + makingOf(db_, t), [this, &t] {
            kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
            const QVariant type =
                kit::db::scalar(tr,
                                QStringLiteral("select coalesce(RDB$RELATION_TYPE, 0) from RDB$RELATIONS "
                                               "where RDB$RELATION_NAME = :t"),
                                {{QStringLiteral("t"), t.name}});
            return !type.isNull() && type.toInt() == (t.perSeat ? kPreservingRows : kPlain);
        });
    }

    void keepPerSeat(const schema::TableShape& t, const LiveTable& live)
    {
        if (live.type == kPreservingRows) {
            // Already the seat's own: a column a later version adds or
            // widens is altered in place. Firebird takes that while other
            // seats have rows in the table, where it refuses the drop of a
            // table another attachment has used: a remake would wait for a
            // start with no other seat, and meanwhile every seat's forms
            // would name a column the table lacks.
            addColumns(t, live);
            return;
        }
        if (live.type != kPlain && live.type != kDeletingRows)
            return;  // a view or an external table of the shop's own: not ours to replace
        // A plain table, or one that loses its rows at every commit, cannot
        // be altered into the seat's own: it is made again. The drop and the
        // new table in one transaction: the old table stays, rows and all,
        // unless both take effect.
        makeWhole(t, {QStringLiteral("drop table %1").arg(kit::db::checkedIdentifier(t.name))});
    }

    void addColumns(const schema::TableShape& t, const LiveTable& live)
    {
        for (const schema::ColumnShape& c : t.columns) {
            const auto it = live.columns.constFind(c.name);
            const QString statement = columnChange(t.name, c, it == live.columns.constEnd() ? nullptr : &*it);
            if (!statement.isEmpty())
                changeColumn(t.name, c, statement);
        }
    }

    // The statement that gives the table the column as the script makes it,
    // from what the catalogue holds of it (null: missing); empty when the
    // column is as wanted already.
    static QString columnChange(const QString& tableName, const schema::ColumnShape& c, const LiveColumn* live)
    {
        const QString table = kit::db::checkedIdentifier(tableName);
        if (!live)
            return QStringLiteral("alter table %1 add %2").arg(table, c.definition);
        // Only widened within its own kind: a CHAR never becomes a
        // VARCHAR, a number never text.
        const int kind = c.textType == QLatin1String("CHAR") ? kChar : kVarchar;
        if (c.width > 0 && live->type == kind && live->length < c.width)
            return QStringLiteral("alter table %1 alter %2 type %3(%4)")
                .arg(table, kit::db::checkedIdentifier(c.name), c.textType)
                .arg(c.width);
        if (widerNumber(c, *live))
            return QStringLiteral("alter table %1 alter %2 type %3(%4,%5)")
                .arg(table, kit::db::checkedIdentifier(c.name), c.numberType)
                .arg(c.precision)
                .arg(c.scale);
        return {};
    }

    // Another seat of this version starting at the same moment walks the
    // same changes in the same order: its change of a column, not yet
    // committed, refuses this seat's at once, and a moment later the column
    // is as wanted. So a refused change is not the end: the column is read
    // again (in a transaction of its own, which sees what the other seat
    // committed), and while another seat's lock is what refused it, tried
    // again after a short pause, within the usual lock time-out. Only a
    // column still missing or narrower stops the start.
    void changeColumn(const QString& tableName, const schema::ColumnShape& c, const QString& statement)
    {
        SchemaUpgradeStep step{tableName + QLatin1Char('.') + c.name, {statement}};
        step.column = true;
        QElapsedTimer waited;
        waited.start();
        bool held = false;
        step.applied = changeSchemaUnlessInUse(db_, step.statements, &step.refusal, &held);
        while (!step.applied) {
            if (columnChange(tableName, c, liveColumn(tableName, c.name).get()).isEmpty()) {
                step.applied = true;
                step.refusal.clear();
                break;
            }
            if (!held || waited.elapsed() >= qint64(db_.lockTimeout()) * 1000)
                break;
            QThread::msleep(kPauseBeforeTryingAgain);
            step.applied = changeSchemaUnlessInUse(db_, step.statements, &step.refusal, &held);
        }
        steps_ << step;
    }

    // The column as the catalogue holds it now; null when it is missing.
    std::unique_ptr<LiveColumn> liveColumn(const QString& table, const QString& column)
    {
        kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
        kit::db::Query q(tr, QStringLiteral("select f.RDB$FIELD_TYPE, f.RDB$CHARACTER_LENGTH, "
                                            "coalesce(f.RDB$FIELD_PRECISION, 0), -coalesce(f.RDB$FIELD_SCALE, 0) "
                                            "from RDB$RELATION_FIELDS rf "
                                            "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                            "where rf.RDB$RELATION_NAME = :t and rf.RDB$FIELD_NAME = :c"));
        q.bind(QStringLiteral("t"), table).bind(QStringLiteral("c"), column);
        q.open();
        if (q.eof())
            return {};
        return std::make_unique<LiveColumn>(
            LiveColumn{q.field(0).asInt(), q.field(1).asInt(), q.field(2).asInt(), q.field(3).asInt()});
    }

    // An exact number the scripts give more digits, losing none of its
    // decimals nor of its whole part: a value the database holds keeps
    // every digit.
    static bool widerNumber(const schema::ColumnShape& c, const LiveColumn& live)
    {
        const bool exact = live.type == kSmallint || live.type == kInteger || live.type == kBigint;
        return c.precision > 0 && exact && live.precision > 0 && live.precision < c.precision &&
               live.scale <= c.scale && live.precision - live.scale <= c.precision - c.scale;
    }

    void addIndex(const schema::IndexShape& wanted)
    {
        for (const LiveIndex& live : indexes_)
            if (holds(live, wanted))
                return;
        change(QStringLiteral("index ") + wanted.name, {wanted.statement}, [this, &wanted] {
            kit::db::Transaction tr(db_, kit::db::EndAction::Rollback);
            const QList<LiveIndex> now = liveIndexes(tr);
            return std::any_of(now.begin(), now.end(),
                               [&wanted](const LiveIndex& live) { return holds(live, wanted); });
        });
    }

    kit::db::Database& db_;
    QHash<QString, LiveTable> tables_;
    QList<LiveIndex> indexes_;
    QSet<QString> madeWhole_;
    QList<SchemaUpgradeStep> steps_;
};

}  // namespace

QList<SchemaUpgradeStep> upgradeSchema(kit::db::Database& db)
{
    return upgradeSchema(db, schema::shapes());
}

QList<SchemaUpgradeStep> upgradeSchema(kit::db::Database& db, const schema::Shapes& today)
{
    return Upgrade(db).run(today);
}

}  // namespace shell
