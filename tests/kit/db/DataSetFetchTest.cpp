// A list of many rows is read as it is looked at: the first screen at open,
// the rest as code or a grid moves on, and the read-only cursor that reads
// them ends when the last row is read or the set closes. Blobs of the key's
// table are read for the rows asked for only.
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Statement.h"
#include "support/DbFixture.h"

using namespace kit::db;

namespace {

constexpr int kStones = 1000;

class DataSetFetch : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(
            QStringLiteral("create table PEDRAS_F (CODIGO integer not null primary key, NOME varchar(20), "
                           "FOTO blob sub_type binary)"));
        exec(QStringLiteral("insert into PEDRAS_F select n, 'PEDRA ' || lpad(n, 4, '0'), 'foto ' || n from "
                            "(select first %1 row_number() over () as n from RDB$TYPES a cross join RDB$TYPES b)")
                 .arg(kStones));
        tr_ = std::make_unique<Transaction>(db());
        ds_ = std::make_unique<DataSet>(*tr_);
        ds_->setSql(QStringLiteral("select * from PEDRAS_F order by CODIGO"));
        ds_->setUpdateTable(QStringLiteral("PEDRAS_F"), {QStringLiteral("CODIGO")});
    }
    void TearDown() override
    {
        ds_.reset();
        tr_.reset();
        DbTest::TearDown();
    }
    // Transactions of this seat open on the server, read-only ones included
    // (counted from a transaction that is no longer one of them).
    int openTransactions()
    {
        const auto seat = scalar(QStringLiteral("select current_connection from RDB$DATABASE")).toLongLong();
        const auto other = openAnother();
        Transaction tr(*other);
        return kit::db::scalar(tr, QStringLiteral("select count(*) from MON$TRANSACTIONS where MON$ATTACHMENT_ID = :a"),
                               {{QStringLiteral("a"), seat}})
            .toInt();
    }
    QStringList names(int from, int to)
    {
        QStringList out;
        for (int r = from; r <= to; ++r)
            out << ds_->fieldAt(r, QStringLiteral("NOME")).asString();
        return out;
    }

    std::unique_ptr<Transaction> tr_;
    std::unique_ptr<DataSet> ds_;
};

}  // namespace

TEST_F(DataSetFetch, TheFirstScreenIsReadAtOnceAndTheRestAsTheCursorMovesOn)
{
    ds_->open();
    EXPECT_EQ(ds_->fetchedCount(), DataSet::kFirstRows);
    EXPECT_TRUE(ds_->canFetchMore());
    EXPECT_EQ(openTransactions(), 1) << "the cursor reading the rest";
    EXPECT_FALSE(tr_->isActive()) << "in the read-only part";

    ds_->moveTo(DataSet::kFirstRows - 1);
    ds_->next();
    EXPECT_EQ(ds_->value(QStringLiteral("CODIGO")).toInt(), DataSet::kFirstRows + 1);
    EXPECT_GT(ds_->fetchedCount(), DataSet::kFirstRows);
    EXPECT_LT(ds_->fetchedCount(), kStones);

    // Past the rows read, a locate reads on until it finds the row.
    ASSERT_TRUE(ds_->locate(QStringLiteral("NOME"), QStringLiteral("PEDRA 0777")));
    EXPECT_EQ(ds_->recNo(), 776);
    EXPECT_FALSE(ds_->locate(QStringLiteral("NOME"), QStringLiteral("PEDRA 9999")));
    EXPECT_EQ(ds_->recNo(), 776);
    EXPECT_FALSE(ds_->canFetchMore()) << "a locate that fails has read everything";
    EXPECT_EQ(openTransactions(), 0) << "the cursor ended with the last row";

    ds_->refresh();
    EXPECT_EQ(ds_->recNo(), 776) << "read again, on the same key";
    EXPECT_EQ(ds_->recordCount(), kStones);
    ds_->last();
    EXPECT_EQ(ds_->value(QStringLiteral("CODIGO")).toInt(), kStones);
    ds_->next();
    EXPECT_TRUE(ds_->eof());
    EXPECT_EQ(names(0, kStones - 1).removeDuplicates(), 0);
}

TEST_F(DataSetFetch, ClosingOrReadingAgainMidWayEndsTheCursor)
{
    ds_->open();
    ds_->moveTo(120);
    ASSERT_EQ(ds_->value(QStringLiteral("CODIGO")).toInt(), 121);
    ds_->refresh();
    EXPECT_EQ(ds_->value(QStringLiteral("CODIGO")).toInt(), 121);
    EXPECT_LT(ds_->fetchedCount(), kStones);
    EXPECT_EQ(openTransactions(), 1) << "the old cursor ended, the new one reads";

    ds_->close();
    EXPECT_FALSE(ds_->canFetchMore());
    EXPECT_EQ(openTransactions(), 0);

    // A filter applies to the rows as they come.
    ds_->setFilter(
        [](const DataSet& d, int raw) { return d.rawValue(raw, QStringLiteral("CODIGO")).toInt() % 100 == 0; });
    ds_->open();
    EXPECT_EQ(ds_->fetchedCount(), kStones / 100) << "the first screen of rows that pass";
    EXPECT_EQ(names(0, 1), (QStringList{QStringLiteral("PEDRA 0100"), QStringLiteral("PEDRA 0200")}));
    ds_->close();

    // The transaction let go before the set: the cursor is closed with it.
    ds_->setFilter(nullptr);
    ds_->open();
    tr_.reset();
    ds_.reset();
    EXPECT_EQ(openTransactions(), 0);
}

// Rows written while the rest is still to be read: each row is in the list
// once, also when the read-committed cursor meets it again after the commit
// (a new row stored at the table's end, read in the table's order).
TEST_F(DataSetFetch, RowsWrittenDuringAPartialReadAreListedOnce)
{
    ds_->setSql(QStringLiteral("select * from PEDRAS_F"));
    ds_->afterPost = [this](DataSet&) { tr_->commit(); };
    ds_->open();
    ASSERT_TRUE(ds_->canFetchMore());

    ds_->append();
    ds_->setValue(QStringLiteral("CODIGO"), 5000);
    ds_->setValue(QStringLiteral("NOME"), QStringLiteral("PEDRA 0500A"));
    ds_->post();
    ds_->first();
    ds_->edit();
    ds_->setValue(QStringLiteral("NOME"), QStringLiteral("ZIRCONIO"));
    ds_->post();
    ASSERT_TRUE(ds_->locate(QStringLiteral("CODIGO"), 2));
    ds_->remove();
    tr_->commit();
    EXPECT_TRUE(ds_->canFetchMore()) << "the write went on beside the read";

    EXPECT_EQ(ds_->recordCount(), kStones);  // one more, one less
    QStringList all = names(0, kStones - 1);
    EXPECT_EQ(all.count(QStringLiteral("PEDRA 0500A")), 1);
    EXPECT_EQ(all.count(QStringLiteral("ZIRCONIO")), 1);
    EXPECT_EQ(all.count(QStringLiteral("PEDRA 0002")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PEDRAS_F")).toInt(), kStones);

    // A set without a key cannot tell its rows apart: it reads them all
    // before it writes.
    DataSet plain(*tr_);
    plain.setSql(QStringLiteral("select CODIGO, NOME from PEDRAS_F"));
    plain.setUpdateSql(QStringLiteral("insert into PEDRAS_F (CODIGO, NOME) values (:CODIGO, :NOME)"), {}, {});
    plain.open();
    plain.append();
    plain.setValue(QStringLiteral("CODIGO"), 6000);
    plain.setValue(QStringLiteral("NOME"), QStringLiteral("ONIX"));
    plain.post();
    EXPECT_FALSE(plain.canFetchMore());
    tr_->commit();
    EXPECT_EQ(plain.recordCount(), kStones + 1);
}

// A row whose key the database gives (a trigger) cannot be told from the
// same row met again by the cursor once it is committed: it is listed once.
TEST_F(DataSetFetch, ARowKeyedByATriggerIsListedOnce)
{
    exec(QStringLiteral("create generator G_PEDRAS_F"));
    exec(QStringLiteral("set generator G_PEDRAS_F to 10000"));
    exec(
        QStringLiteral("create trigger PEDRAS_F_BI for PEDRAS_F before insert as begin "
                       "if (new.CODIGO is null) then new.CODIGO = gen_id(G_PEDRAS_F, 1); end"));
    ds_->setSql(QStringLiteral("select * from PEDRAS_F"));
    ds_->afterPost = [this](DataSet&) { tr_->commit(); };
    ds_->open();
    ASSERT_TRUE(ds_->canFetchMore());

    ds_->append();
    ds_->setValue(QStringLiteral("NOME"), QStringLiteral("SEM CODIGO"));
    ds_->post();

    EXPECT_EQ(ds_->recordCount(), kStones + 1);
    EXPECT_EQ(names(0, ds_->recordCount() - 1).count(QStringLiteral("SEM CODIGO")), 1);
}

// The pictures of a list are read for the rows looked at, as they are then:
// what another seat stored after the list opened shows, a row it deleted
// shows none, and a save still refuses to overwrite its change.
TEST_F(DataSetFetch, PicturesAreReadWhenTheirRowIsAskedFor)
{
    ds_->open();
    const auto other = openAnother();
    const auto theirs = [&](const QString& sql) {
        Transaction tr(*other);
        execute(tr, sql);
        tr.commit();
    };
    theirs(QStringLiteral("update PEDRAS_F set FOTO = 'nova 2' where CODIGO = 2"));
    theirs(QStringLiteral("delete from PEDRAS_F where CODIGO = 3"));
    EXPECT_EQ(ds_->fieldAt(0, QStringLiteral("FOTO")).asBytes(), QByteArray("foto 1"));
    EXPECT_EQ(ds_->fieldAt(1, QStringLiteral("FOTO")).asBytes(), QByteArray("nova 2"));
    EXPECT_TRUE(ds_->fieldAt(2, QStringLiteral("FOTO")).isNull());

    ds_->moveTo(3);
    ds_->edit();  // its picture as it is now
    theirs(QStringLiteral("update PEDRAS_F set FOTO = 'deles' where CODIGO = 4"));
    ds_->setValue(QStringLiteral("FOTO"), QByteArray("minha"));
    EXPECT_THROW(ds_->post(), RowChangedError);
    ds_->cancel();
    EXPECT_EQ(ds_->value(QStringLiteral("FOTO")).toByteArray(), QByteArray("deles"));

    // Without the key, pictures come with their rows.
    DataSet plain(*tr_);
    plain.setSql(QStringLiteral("select NOME, FOTO from PEDRAS_F order by CODIGO"));
    plain.open();
    theirs(QStringLiteral("update PEDRAS_F set FOTO = 'depois' where CODIGO = 1"));
    EXPECT_EQ(plain.value(QStringLiteral("FOTO")).toByteArray(), QByteArray("foto 1"));
}

// A sort, by a grid's title or by code, orders every row, not the rows read.
TEST_F(DataSetFetch, SortingAPartlyReadListSortsEveryRow)
{
    ds_->open();
    ds_->moveTo(10);
    ds_->sortBy(QStringLiteral("NOME"), false);
    EXPECT_EQ(ds_->recordCount(), kStones);
    EXPECT_EQ(ds_->fieldAt(0, QStringLiteral("NOME")).asString(), QStringLiteral("PEDRA 1000"));
    EXPECT_EQ(ds_->value(QStringLiteral("CODIGO")).toInt(), 11) << "the cursor stays on its row";

    ds_->close();
    ds_->open();
    ds_->sortBy(QList<QPair<QString, bool>>{{QStringLiteral("CODIGO"), false}});
    EXPECT_EQ(ds_->recordCount(), kStones);
    EXPECT_EQ(ds_->fieldAt(0, QStringLiteral("CODIGO")).asInt(), kStones);
    EXPECT_EQ(ds_->fieldAt(kStones - 1, QStringLiteral("CODIGO")).asInt(), 1);
}

// Rows left unread when the transaction ended are an error, not the end of
// the list.
TEST_F(DataSetFetch, ACursorWhoseTransactionEndedSaysSo)
{
    auto tr = std::make_unique<Transaction>(db());
    Statement st(*tr, QStringLiteral("select CODIGO from PEDRAS_F"));
    st.openCursor({});
    QVector<QVariant> row;
    ASSERT_TRUE(st.fetch(row));
    tr.reset();
    EXPECT_THROW(st.fetch(row), DbError);
}
