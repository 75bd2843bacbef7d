// What a seat writes is checked against what is stored now: a write keyed on
// a row the user chose touches that row or is refused, a delete that finds
// nothing is no success, and a document written from a seat's copy is
// refused once another seat stored another version of it.
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/StoredVersion.h"
#include "kit/db/UpdateOne.h"
#include "support/DbFixture.h"

using namespace kit::db;

namespace {

// Two database connections play the two seats: transactions on db() belong to the seat under test,
// other_ to the seat that writes in between. Each test arranges its rows, lets elsewhere() commit
// a competing change, then attempts the guarded write and checks whether RowChangedError comes
// and, in most tests, with which text. The moment elsewhere() is called decides what is tested, so
// it must stay between the read and the write wherever a test reads first. The tests lean on the
// seeded keys: documents 1 and 2, and items 10 and 11, both of document 1.
class WriteGuardsTwoSeats : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("create table DOC_T (CODIGO integer not null primary key, OBS varchar(40))"));
        exec(
            QStringLiteral("create table DOC_ITEM_T (ITEM integer not null primary key, DOC integer, "
                           "QTDE numeric(15,4), FEITO integer)"));
        exec(QStringLiteral("insert into DOC_T values (1, 'COZINHA')"));
        exec(QStringLiteral("insert into DOC_T values (2, 'BANHEIRO')"));
        exec(QStringLiteral("insert into DOC_ITEM_T values (10, 1, 2, 0)"));
        exec(QStringLiteral("insert into DOC_ITEM_T values (11, 1, 3, 0)"));
        other_ = openAnother();
    }
    void TearDown() override
    {
        // The second connection is closed before the base class takes the fixture down.
        other_.reset();
        DbTest::TearDown();
    }
    // Commits in a transaction of its own before returning, so the change is already stored when
    // the seat under test goes on.
    void elsewhere(const QString& sql)
    {
        Transaction t(*other_);
        execute(t, sql);
        t.commit();
    }
    std::unique_ptr<Database> other_;
};

TEST_F(WriteGuardsTwoSeats, AWriteThatTouchesNoRowIsRefusedWithItsReason)
{
    // meanwhile runs on the other seat, write on this one. refusal is the text handed to
    // updateOne, expected the text the error must carry. With an empty refusal the text follows
    // the kind of statement: kRowDeletedText for an update, kRowGoneText for a delete.
    struct Case {
        const char* meanwhile;
        const char* write;
        QString refusal;
        QString expected;
    };
    const Case cases[] = {
        {"delete from DOC_T where CODIGO = 1", "update DOC_T set OBS = 'PIA' where CODIGO = 1", {}, kRowDeletedText},
        {"delete from DOC_T where CODIGO = 1", "delete from DOC_T where CODIGO = 1", {}, kRowGoneText},
        // a condition on what the seat read: another seat changed it
        {"update DOC_T set OBS = 'SALA' where CODIGO = 1",
         "update DOC_T set OBS = 'PIA' where CODIGO = 1 and OBS = 'COZINHA'", kRowChangedText, kRowChangedText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        // The case before deleted or changed row 1, so each case starts again from that single
        // row.
        exec(QStringLiteral("delete from DOC_T"));
        exec(QStringLiteral("insert into DOC_T values (1, 'COZINHA')"));
        elsewhere(QString::fromLatin1(c.meanwhile));
        Transaction tr(db());
        try {
            updateOne(tr, QString::fromLatin1(c.write), {}, c.refusal);
            FAIL() << "the write was reported as done";
        } catch (const RowChangedError& e) {
            EXPECT_EQ(e.message(), c.expected);
        }
        tr.rollback();
    }
    Transaction tr(db());
    // Only a write that touches no row is refused. Items 10 and 11 both belong to document 1, so
    // this update succeeds and returns 2.
    EXPECT_EQ(updateOne(tr, QStringLiteral("update DOC_ITEM_T set FEITO = 1 where DOC = :d"), {{"d", 1}}), 2);
    tr.commit();
}

TEST_F(WriteGuardsTwoSeats, ADeleteOfARowAnotherSeatDeletedIsRefusedAndTheRowStays)
{
    Transaction tr(db());
    DataSet ds(tr);
    // The order puts document 1 first, so after open() the dataset stands on the very row the
    // other seat deletes.
    ds.setSql(QStringLiteral("select * from DOC_T order by CODIGO"));
    ds.setUpdateTable(QStringLiteral("DOC_T"), {QStringLiteral("CODIGO")});
    ds.open();
    elsewhere(QStringLiteral("delete from DOC_T where CODIGO = 1"));
    try {
        ds.remove();
        FAIL() << "the delete was reported as done";
    } catch (const RowChangedError& e) {
        EXPECT_EQ(e.message(), kRowGoneText);
    }
    // The refused delete leaves the dataset on row 1, although the table has lost it. The one row
    // counted is document 2.
    EXPECT_EQ(ds.value(QStringLiteral("CODIGO")).toInt(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from DOC_T")).toInt(), 1);
}

TEST_F(WriteGuardsTwoSeats, AnExplicitUpdateThatTouchesNoRowIsRefusedAndTheEditStays)
{
    Transaction tr(db());
    DataSet ds(tr);
    ds.setSql(QStringLiteral("select * from DOC_T order by CODIGO"));
    ds.setUpdateSql({}, QStringLiteral("update DOC_T set OBS = :OBS where CODIGO = :OLD_CODIGO"), {});
    ds.open();
    ds.edit();
    ds.setValue(QStringLiteral("OBS"), QStringLiteral("PIA"));
    elsewhere(QStringLiteral("delete from DOC_T where CODIGO = 1"));
    try {
        ds.post();
        FAIL() << "the save was reported as done";
    } catch (const RowChangedError& e) {
        // The text is the general kRowChangedText although the row was deleted, unlike updateOne,
        // which reports kRowDeletedText for an update given no text.
        EXPECT_EQ(e.message(), kRowChangedText);
    }
    // The refusal must not cost the user what was typed: the edit stays open and OBS still holds
    // 'PIA'.
    EXPECT_TRUE(ds.isEditing());
    EXPECT_EQ(ds.value(QStringLiteral("OBS")).toString(), QStringLiteral("PIA"));
    // "Cancelar" reads the list again: the next edit starts from what is stored
    ds.cancel();
    // Document 1 is gone from the list read again, so the current row is now document 2.
    EXPECT_EQ(ds.value(QStringLiteral("OBS")).toString(), QStringLiteral("BANHEIRO"));
}

TEST_F(WriteGuardsTwoSeats, ADocumentStoredAgainElsewhereSinceItsLoadIsRefused)
{
    // The version covers just what these queries return: item keys and quantities, and the
    // header's OBS. FEITO is not selected, so a change to it refuses nothing. The order by keeps
    // the items in a fixed sequence, as the same rows in another order could look like another
    // version.
    const QStringList parts{QStringLiteral("select ITEM, QTDE from DOC_ITEM_T where DOC = :c order by ITEM"),
                            QStringLiteral("select OBS from DOC_T where CODIGO = :c")};
    const QVariantMap code{{QStringLiteral("c"), 1}};
    const char* meanwhile[] = {
        "update DOC_ITEM_T set QTDE = 5 where ITEM = 10",     // a quantity changed
        "insert into DOC_ITEM_T values (12, 1, 1, 0)",        // an item added
        "delete from DOC_ITEM_T where ITEM = 11",             // an item removed
        "update DOC_T set OBS = null where CODIGO = 1",       // a header column emptied
        "update DOC_ITEM_T set QTDE = 2 where ITEM = 10",     // the same values again: no change
        "update DOC_ITEM_T set FEITO = 1 where ITEM = 10",    // a column the save does not write
        "update DOC_T set OBS = 'COZINHA' where CODIGO = 2",  // another document
    };
    // Matched to meanwhile by index: the first four changes alter what the parts return for
    // document 1, the last three do not. A case added to one array needs its answer at the same
    // place in the other.
    const bool refused[] = {true, true, true, true, false, false, false};
    for (size_t i = 0; i < std::size(meanwhile); ++i) {
        SCOPED_TRACE(meanwhile[i]);
        exec(QStringLiteral("delete from DOC_ITEM_T"));
        exec(QStringLiteral("insert into DOC_ITEM_T values (10, 1, 2, 0)"));
        exec(QStringLiteral("insert into DOC_ITEM_T values (11, 1, 3, 0)"));
        exec(QStringLiteral("update DOC_T set OBS = 'COZINHA' where CODIGO = 1"));
        exec(QStringLiteral("update DOC_T set OBS = 'BANHEIRO' where CODIGO = 2"));
        QString kept;
        {
            // The load ends with its own transaction before the other seat writes. Only the string
            // in kept links it to the save, which must pass the same parts and code.
            Transaction load(db());
            kept = storedVersion(load, parts, code);
        }
        elsewhere(QString::fromLatin1(meanwhile[i]));
        Transaction save(db());
        if (refused[i])
            EXPECT_THROW(refuseIfChangedSince(save, kept, parts, code), RowChangedError);
        else
            EXPECT_NO_THROW(refuseIfChangedSince(save, kept, parts, code));
    }
}

}  // namespace
