// What the start reads from the scripts is what the scripts make: a new
// database holds exactly those tables, columns (at their widths), seats'
// own tables and indexes, so no line of the scripts escapes the start.
#include "kit/db/Query.h"
#include "schema/Shape.h"
#include "support/DbFixture.h"

#include <QMap>
#include <QSet>

namespace {

class ShapeTest : public testsupport::DbTest {};

// Builds the same maps twice, once from the parsed scripts and once from the catalogue, and
// compares them whole. A table, column or index found on one side only fails, whichever side it
// is.
TEST_F(ShapeTest, TheScriptsReadAsANewDatabaseHoldsThem)
{
    const schema::Shapes& shapes = schema::shapes();
    QMap<QString, QMap<QString, int>> read;  // table -> column -> width
    QSet<QString> perSeat;
    for (const schema::TableShape& t : shapes.tables) {
        for (const schema::ColumnShape& c : t.columns)
            read[t.name][c.name] = c.width;
        if (t.perSeat)
            perSeat << t.name;
    }

    QMap<QString, QMap<QString, int>> made;
    QSet<QString> madePerSeat;
    kit::db::Transaction tr(db());
    // Only CHAR and VARCHAR report a length; the other types give 0, which is also the width a
    // parsed column has when it is not text. The expressions have no names, so the fields are read
    // by position.
    kit::db::Query q(tr, QStringLiteral("select trim(r.RDB$RELATION_NAME), r.RDB$RELATION_TYPE, "
                                        "trim(rf.RDB$FIELD_NAME), "
                                        "iif(f.RDB$FIELD_TYPE in (14, 37), f.RDB$CHARACTER_LENGTH, 0) "
                                        "from RDB$RELATIONS r join RDB$RELATION_FIELDS rf "
                                        "on rf.RDB$RELATION_NAME = r.RDB$RELATION_NAME "
                                        "join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                                        "where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0"));
    for (q.open(); !q.eof(); q.next()) {
        made[q.field(0).asString()][q.field(2).asString()] = q.field(3).asInt();
        // Relation type 4 is Firebird's global temporary table that keeps its rows until the
        // connection ends, which is how a seat comes to have rows of its own.
        if (q.field(1).asInt() == 4)
            madePerSeat << q.field(0).asString();
    }
    EXPECT_EQ(read, made);
    EXPECT_EQ(perSeat, madePerSeat);
    // A work table's rows are the seat's own, even under one login on two
    // seats: none is shared.
    for (const schema::TableShape& t : shapes.tables) {
        // Works one way only: an X_ table must be per seat, but a per-seat table need not start
        // with X_.
        if (t.name.startsWith(QLatin1String("X_"))) {
            EXPECT_TRUE(t.perSeat) << t.name.toStdString();
        }
    }

    // Every index the scripts name, on its table and columns in order (the
    // keys' own indexes aside).
    QMap<QString, QString> readIndexes, madeIndexes;
    // Each index becomes one comparable text under its name. A unique descending index on T over C
    // and D reads as: unique descending T (C,D).
    for (const schema::IndexShape& i : shapes.indexes)
        readIndexes[i.name] =
            QStringLiteral("%1%2%3 (%4)")
                .arg(i.unique ? QStringLiteral("unique ") : QString(),
                     i.descending ? QStringLiteral("descending ") : QString(), i.table, i.columns.join(u','));
    // The null filter in the subquery is essential. Check and not null constraints have no index,
    // and a single null in a not in list makes the condition unknown for every other name, so no
    // index would be returned. The order by segment position matters because the loop appends the
    // columns as they arrive.
    kit::db::Query ix(tr, QStringLiteral("select trim(i.RDB$INDEX_NAME), trim(i.RDB$RELATION_NAME), "
                                         "coalesce(i.RDB$UNIQUE_FLAG, 0), coalesce(i.RDB$INDEX_TYPE, 0), "
                                         "trim(s.RDB$FIELD_NAME) from RDB$INDICES i "
                                         "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                                         "where coalesce(i.RDB$SYSTEM_FLAG, 0) = 0 and i.RDB$INDEX_NAME not in "
                                         "(select RDB$INDEX_NAME from RDB$RELATION_CONSTRAINTS "
                                         "where RDB$INDEX_NAME is not null) "
                                         "order by i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION"));
    QMap<QString, QStringList> columns;
    QMap<QString, QString> heads;
    for (ix.open(); !ix.eof(); ix.next()) {
        const QString name = ix.field(0).asString();
        // An index of several columns comes as several rows. Each writes the same head again,
        // while the columns pile up in their own map.
        heads[name] = QStringLiteral("%1%2%3").arg(ix.field(2).asInt() == 1 ? QStringLiteral("unique ") : QString(),
                                                   ix.field(3).asInt() == 1 ? QStringLiteral("descending ") : QString(),
                                                   ix.field(1).asString());
        columns[name] << ix.field(4).asString();
    }
    // Joins head and columns into the form used for the parsed indexes, so the two maps can be
    // compared directly.
    for (auto it = heads.begin(); it != heads.end(); ++it)
        madeIndexes[it.key()] = it.value() + QStringLiteral(" (%1)").arg(columns.value(it.key()).join(u','));
    EXPECT_EQ(readIndexes, madeIndexes);
}

// Lines as the scripts may write them: what an older database gets added.
TEST_F(ShapeTest, AColumnIsAddedAsItsLineWritesItLessNotNull)
{
    // The commas inside numeric(15,2) and inside the quoted default must not split a column. The
    // not null goes in either case and also after a default, and the constraint line must not turn
    // into a sixth column.
    const schema::Shapes s = schema::shapesOf(
        {QStringLiteral("create table T (\n    A  integer not null,\n    B  numeric(15,2),\n    C  varchar(40) "
                        "default 'a, b' NOT NULL,\n    D  char(2),\n    E  blob sub_type text,\n"
                        "    constraint PK_T primary key (A)\n)"),
         QStringLiteral("create generator GEN_T_ID"),
         QStringLiteral("create unique descending index T_IDX on T (C, D)")});
    ASSERT_EQ(s.tables.size(), 1);
    const schema::TableShape& t = s.tables.first();
    // The number fields default to empty and 0, so only the numeric column spells them out.
    struct Case {
        QString name, definition, textType;
        int width;
        QString numberType = {};
        int precision = 0, scale = 0;
    } cases[] = {
        {"A", "A  integer", "", 0},
        {"B", "B  numeric(15,2)", "", 0, "NUMERIC", 15, 2},
        {"C", "C  varchar(40) default 'a, b'", "VARCHAR", 40},
        {"D", "D  char(2)", "CHAR", 2},
        {"E", "E  blob sub_type text", "", 0},
    };
    // Fatal, because the loop below walks both lists with one index.
    ASSERT_EQ(t.columns.size(), std::size(cases));
    for (qsizetype i = 0; i < t.columns.size(); ++i) {
        SCOPED_TRACE(cases[i].name.toStdString());
        EXPECT_EQ(t.columns[i].name, cases[i].name);
        EXPECT_EQ(t.columns[i].definition, cases[i].definition);
        EXPECT_EQ(t.columns[i].textType, cases[i].textType);
        EXPECT_EQ(t.columns[i].width, cases[i].width);
        EXPECT_EQ(t.columns[i].numberType, cases[i].numberType);
        EXPECT_EQ(t.columns[i].precision, cases[i].precision);
        EXPECT_EQ(t.columns[i].scale, cases[i].scale);
    }
    // The generator statement does not mention T on its own, yet it has to end up with that table.
    // It has its own field and is not counted among the statements below.
    EXPECT_EQ(t.generator, QStringLiteral("GEN_T_ID"));
    EXPECT_EQ(t.statements.size(), 2);  // the table and its index
    ASSERT_EQ(s.indexes.size(), 1);
    EXPECT_TRUE(s.indexes.first().unique);
    EXPECT_TRUE(s.indexes.first().descending);
    // The column order is part of the check, and the blank after the comma must be gone.
    EXPECT_EQ(s.indexes.first().columns, (QStringList{"C", "D"}));
}

}  // namespace
