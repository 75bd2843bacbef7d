// The shape of a transaction: reads in short read-only transactions, one
// read-write transaction from the first write to its end, and a release by
// an exception that keeps nothing.
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "support/DbFixture.h"
#include "support/OpenTransactions.h"

#include <stdexcept>

using namespace kit::db;

class TransactionTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("create table T_TR (CODIGO integer not null primary key, NOME varchar(20))"));
    }
    int rows() { return scalar(QStringLiteral("select count(*) from T_TR")).toInt(); }
    int held() { return testsupport::readWriteTransactions(db()); }
};

namespace {
// Writes a row when it goes: a clean-up that runs while an exception unwinds.
struct WritesWhenReleased {
    Database& db;
    ~WritesWhenReleased()
    {
        Transaction tr(db);
        execute(tr, QStringLiteral("insert into T_TR (CODIGO) values (3)"));
    }
};
}  // namespace

TEST_F(TransactionTest, TheEndActionRunsOnANormalReleaseAndAnExceptionRollsBack)
{
    {
        Transaction tr(db(), EndAction::Commit);
        execute(tr, QStringLiteral("insert into T_TR (CODIGO) values (1)"));
    }
    {
        Transaction tr(db(), EndAction::Rollback);
        execute(tr, QStringLiteral("insert into T_TR (CODIGO) values (2)"));
    }
    EXPECT_EQ(scalar(QStringLiteral("select list(CODIGO) from T_TR")).toString(), QStringLiteral("1"));

    // Released by the exception of a failed action: nothing of it stays,
    // whatever the end action. One made and released while the exception
    // is in flight still ends normally.
    try {
        WritesWhenReleased cleanUp{db()};
        Transaction tr(db(), EndAction::Commit);
        execute(tr, QStringLiteral("insert into T_TR (CODIGO) values (4)"));
        throw std::runtime_error("falhou");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(scalar(QStringLiteral("select list(CODIGO) from (select CODIGO from T_TR order by CODIGO)")).toString(),
              QStringLiteral("1,3"));
    EXPECT_EQ(held(), 0);
}

TEST_F(TransactionTest, ReadsHoldNothingAndTheWritePartLastsFromTheFirstWriteToItsEnd)
{
    exec(QStringLiteral("insert into T_TR values (1, 'A')"));
    Transaction tr(db());
    DataSet list(tr);
    list.setSql(QStringLiteral("select * from T_TR order by CODIGO"));
    list.setUpdateTable(QStringLiteral("T_TR"), {QStringLiteral("CODIGO")});
    list.open();
    Query reading(tr, QStringLiteral("select CODIGO from T_TR"));
    reading.open();  // a query left standing on a row
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_TR")).toInt(), 1);
    EXPECT_FALSE(tr.isActive());
    EXPECT_EQ(held(), 0);

    list.edit();
    list.setValue(QStringLiteral("NOME"), QStringLiteral("B"));
    EXPECT_EQ(held(), 0);  // typing holds nothing
    list.post();
    EXPECT_TRUE(tr.isActive());
    EXPECT_EQ(held(), 1);
    // Reads of this transaction now see what it wrote; other seats do not.
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select NOME from T_TR")).toString(), QStringLiteral("B"));
    EXPECT_EQ(scalar(QStringLiteral("select NOME from T_TR")).toString(), QStringLiteral("A"));
    EXPECT_FALSE(reading.next());  // the query read before the write goes on

    tr.commit();
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select NOME from T_TR")).toString(), QStringLiteral("B"));
}

TEST_F(TransactionTest, CommitRetainingEndsTheWritePartUnlessAQueryStillReadsInIt)
{
    Transaction tr(db());
    execute(tr, QStringLiteral("insert into T_TR (CODIGO) values (1)"));
    tr.commitRetaining();
    EXPECT_FALSE(tr.isActive());
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(rows(), 1);

    execute(tr, QStringLiteral("insert into T_TR (CODIGO) values (2)"));
    Query q(tr, QStringLiteral("select CODIGO from T_TR order by CODIGO"));
    q.open();  // reads in the write part
    tr.commitRetaining();
    EXPECT_TRUE(tr.isActive());
    EXPECT_EQ(rows(), 2);
    ASSERT_TRUE(q.next());  // it goes on
    EXPECT_EQ(q.field(0).asInt(), 2);
    q.close();
    execute(tr, QStringLiteral("insert into T_TR (CODIGO) values (3)"));
    tr.rollbackRetaining();
    EXPECT_FALSE(tr.isActive());
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(held(), 0);
}

TEST_F(TransactionTest, AFailedWriteThatBeganTheWritePartLeavesNothingOpen)
{
    exec(QStringLiteral("insert into T_TR values (1, 'A')"));
    Transaction tr(db());
    EXPECT_THROW(execute(tr, QStringLiteral("insert into T_TR values (1, 'B')")), DbError);
    EXPECT_FALSE(tr.isActive());

    DataSet ds(tr);
    ds.setSql(QStringLiteral("select * from T_TR"));
    ds.setUpdateTable(QStringLiteral("T_TR"), {QStringLiteral("CODIGO")});
    ds.open();
    ds.append();
    ds.setValue(QStringLiteral("CODIGO"), 1);  // a key already there
    EXPECT_THROW(ds.post(), DbError);
    EXPECT_FALSE(tr.isActive());
    EXPECT_EQ(ds.state(), DataSet::State::Insert);

    // Work written before the post is the owner's: a failed post keeps it.
    execute(tr, QStringLiteral("insert into T_TR values (2, 'B')"));
    EXPECT_THROW(ds.post(), DbError);
    EXPECT_TRUE(tr.isActive());
    tr.commit();
    EXPECT_EQ(rows(), 2);
}
