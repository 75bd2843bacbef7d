// A data set's rows are kept packed; every value must come back as it went
// in, its type included (a form's amount stays an amount, a text typed into a
// number column stays a text), and the server's values must read as they
// read before packing.
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowStore.h"
#include "kit/db/Statement.h"
#include "kit/text/Money.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>

using namespace kit::db;
using kit::text::Money;

namespace {

// Packs rows into a RowStore and checks that values return equal, with the same type and the same
// null state, then checks a DataSet against a Query over the same server rows. The plain RowStore
// tests need no database and fill the store by whole rows or through its Writer; the RowStoreFetch
// test needs the server. The list built here is used as one row, so a value's position is also its
// column number: the Money amount must stay at index 18, where a test looks it up.
QVector<QVariant> everyKind()
{
    return {
        QVariant(),
        QVariant(42),
        QVariant(qint64(1) << 40),
        QVariant(2.675),
        QVariant(QStringLiteral("CACHOEIRO DE ITAPEMIRIM")),
        QVariant(QStringLiteral("Mármore Ônix ção")),  // Latin-1
        QVariant(QStringLiteral("Preço € 10")),        // beyond Latin-1
        QVariant(QString()),
        QVariant(QStringLiteral("")),
        QVariant(QByteArray("\x00\x01foto", 6)),
        QVariant(QByteArray()),
        QVariant(QDate(2024, 3, 15)),
        QVariant(QDate()),
        QVariant(QTime(13, 45, 7, 250)),
        QVariant(QTime()),
        QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999))),
        QVariant(QDateTime(QDate(2024, 2, 29), QTime(10, 0), Qt::UTC)),
        QVariant(true),
        QVariant(Money::fromCents(123456)),
        QVariant(QMetaType::fromType<int>()),  // a typed NULL
        QVariant(QString(5000, QLatin1Char('x'))),
        QVariant(1.5f),
        QVariant(QVariantList{1, QStringLiteral("a")}),
    };
}

TEST(RowStore, EveryValueComesBackWithItsType)
{
    const QVector<QVariant> values = everyKind();
    RowStore store;
    // The column count is set before the first append, and both rows appended below have that
    // width.
    store.reset(int(values.size()));
    store.append(values);
    // A row of invalid values beside the full one: its columns must read as null whatever the row
    // before holds.
    store.append(QVector<QVariant>(values.size()));
    ASSERT_EQ(store.size(), 2);
    for (int c = 0; c < values.size(); ++c) {
        SCOPED_TRACE(c);
        const QVariant got = store.value(0, c);
        // QVariant can call an int and a double of the same value equal, so the type is compared
        // on its own.
        EXPECT_EQ(got.metaType(), values[c].metaType());
        EXPECT_EQ(got.isNull(), values[c].isNull());
        EXPECT_EQ(got, values[c]);
        // Qt treats a null QString and an empty one as equal; only isNull tells QString() from "".
        if (values[c].typeId() == QMetaType::QString) {
            EXPECT_EQ(got.toString().isNull(), values[c].toString().isNull());
        }
        EXPECT_FALSE(store.value(1, c).isValid());
        EXPECT_TRUE(store.isNull(1, c));
    }
    EXPECT_TRUE(Money::isHeldBy(store.value(0, 18)));
    EXPECT_EQ(store.row(0), values);
}

TEST(RowStore, ReplaceRemoveAndReadBlobs)
{
    RowStore store;
    store.reset(3);
    for (int i = 0; i < 100; ++i)
        store.append({i, QStringLiteral("PEDRA %1").arg(i), QVariant()});
    // The row first grows, with a long text and a number where a null was, and then shrinks again.
    // Both columns must follow each time.
    store.replace(5, {5, QString(3000, QLatin1Char('y')), 1.25});
    EXPECT_EQ(store.value(5, 1).toString().size(), 3000);
    EXPECT_EQ(store.value(5, 2), QVariant(1.25));
    store.replace(5, {5, QStringLiteral("CURTA"), QVariant()});
    EXPECT_EQ(store.value(5, 1), QVariant(QStringLiteral("CURTA")));
    // Removing the first row moves the others down by one: of rows 0 to 99, 1 to 98 remain, so
    // index 0 holds 1 and index 97 holds PEDRA 98.
    store.remove(0);
    store.removeLast();
    ASSERT_EQ(store.size(), 98);
    EXPECT_EQ(store.value(0, 0), QVariant(1));
    EXPECT_EQ(store.value(97, 1), QVariant(QStringLiteral("PEDRA 98")));

    // a row packed from the server with its memo unread, then read
    RowStore::Writer& w = store.startRow();
    // Column 1 is not written between startRow and finishRow, and must read as null at the end.
    // The new row gets index 98, after the 98 rows left.
    w.int32(0, 500);
    const ISC_QUAD id{7, 9};
    w.unreadBlob(2, &id);
    store.finishRow();
    EXPECT_TRUE(store.isUnreadBlob(98, 2));
    EXPECT_TRUE(isUnreadBlob(store.value(98, 2)));
    // Putting the text in place of the unread mark must leave the other columns of the packed row
    // as they were.
    store.setReadBlob(98, 2, QString(40000, QLatin1Char('m')));
    EXPECT_FALSE(store.isUnreadBlob(98, 2));
    EXPECT_EQ(store.value(98, 2).toString().size(), 40000);
    EXPECT_EQ(store.value(98, 0), QVariant(500));
    EXPECT_TRUE(store.isNull(98, 1));
}

TEST(RowStore, ARowOfManyLongTextsKeepsThemAll)
{
    // 120 texts of 1,000 characters: more than a packed row holds
    RowStore store;
    store.reset(120);
    QVector<QVariant> values;
    // The letter changes with the column and starts over after 26, so a text that landed in a
    // neighbouring column would show.
    for (int c = 0; c < 120; ++c)
        values << QVariant(QString(1000, QChar(u'a' + c % 26)));
    store.append(values);
    EXPECT_EQ(store.row(0), values);
}

class RowStoreFetch : public testsupport::DbTest {};

// What the server gives reads as it did before packing: the date and time
// edges, CHAR blanks, scaled numbers, texts beyond ASCII.
TEST_F(RowStoreFetch, ServerValuesReadAsBefore)
{
    exec(
        QStringLiteral("create table VALORES_RS (ID integer not null primary key, D date, T time, TS timestamp, "
                       "C char(5), V varchar(20), N numeric(15,2), S smallint, B bigint, DP double precision, "
                       "BO boolean, M blob sub_type text)"));
    // The times go down to a tenth of a millisecond, finer than QTime holds. 1858-11-17 is day
    // zero of the server's date count.
    exec(QStringLiteral(
        "insert into VALORES_RS values (1, '0001-01-01', '00:00:00.0001', '1858-11-17 23:59:59.9999', 'ab', "
        "'Pedra São Tomé €', 1234.56, -7, 9000000000, 0.1, true, 'memória')"));
    exec(QStringLiteral(
        "insert into VALORES_RS values (2, '9999-12-31', '13:45:07.2500', '2024-02-29 08:30:00.1230', 'abcde', "
        "'', -0.01, 0, -1, -2.5e10, false, null)"));
    // All columns but the key are NULL here, so the types of nulls are compared too.
    exec(QStringLiteral("insert into VALORES_RS (ID) values (3)"));
    Transaction tr(db());
    DataSet ds(tr);
    ds.setSql(QStringLiteral("select * from VALORES_RS order by ID"));
    ds.setUpdateTable(QStringLiteral("VALORES_RS"), {QStringLiteral("ID")});
    ds.open();
    Query q(tr, QStringLiteral("select * from VALORES_RS order by ID"));
    q.open();
    const QStringList names = ds.fieldNames();
    // The data set is read by row number while the query steps forward with next, so both selects
    // need the same order by for row r to be the same row.
    for (int r = 0; r < 3; ++r, q.next()) {
        for (int c = 0; c < names.size(); ++c) {
            SCOPED_TRACE(names[c].toStdString() + " " + std::to_string(r));
            const QVariant a = ds.fieldAt(r, c).value();
            const QVariant b = q.field(c).value();
            EXPECT_EQ(a.metaType(), b.metaType());
            EXPECT_EQ(a, b);
        }
    }
    // The loop shows only that the two readers agree; these fixed values would catch a mistake
    // both of them make.
    EXPECT_EQ(ds.fieldAt(0, QStringLiteral("D")).asDate(), QDate(1, 1, 1));
    EXPECT_EQ(ds.fieldAt(1, QStringLiteral("D")).asDate(), QDate(9999, 12, 31));
    // The fraction .9999 is cut to 999 milliseconds; rounded up, it would move the value to
    // midnight of the next day.
    EXPECT_EQ(ds.fieldAt(0, QStringLiteral("TS")).asDateTime(), QDateTime(QDate(1858, 11, 17), QTime(23, 59, 59, 999)));
    EXPECT_EQ(ds.fieldAt(1, QStringLiteral("T")).asTime(), QTime(13, 45, 7, 250));
    // The server pads a CHAR(5) with blanks, and 'ab' must come back without them.
    EXPECT_EQ(ds.fieldAt(0, QStringLiteral("C")).value(), QVariant(QStringLiteral("ab")));
    EXPECT_EQ(ds.fieldAt(0, QStringLiteral("V")).asString(), QStringLiteral("Pedra São Tomé €"));
    EXPECT_EQ(ds.fieldAt(0, QStringLiteral("N")).money(), Money::fromCents(123456));
    EXPECT_EQ(ds.fieldAt(0, QStringLiteral("M")).asString(), QStringLiteral("memória"));
}

}  // namespace
