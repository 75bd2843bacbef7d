/*
 * Runs DataSet against a live database and compares two things: what the set shows and what the
 * tables hold. The fixture fills GRUPOS_T and ITENS_T, groups() hands a test a closed, writable
 * set, and the test adds hooks, filters or details before or after opening it. The fixture's exec
 * and scalar are not given the test's Transaction, so a test commits before it checks stored rows
 * through scalar; where nothing is committed yet, kit::db::scalar gets the same tr and sees the
 * pending writes. A Transaction is declared before the sets that refer to it, so that it is
 * destroyed after them.
 */
#include "kit/db/BusyCursor.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "support/DbFixture.h"

#include <QCursor>
#include <QGuiApplication>
#include <functional>
#include <utility>

using namespace kit::db;

class DataSetTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        // Must come first, because the exec calls below need the database it prepares. The tables
        // are created without a drop, so they must not exist yet when a test starts.
        DbTest::SetUp();
        // The width of DESCRICAO matters: the test of over-long text counts on exactly ten
        // characters.
        exec(
            QStringLiteral("create table GRUPOS_T (CODIGO integer not null primary key, DESCRICAO varchar(10), VALOR "
                           "double precision)"));
        exec(QStringLiteral(
            "create table ITENS_T (CODIGO integer not null primary key, GRUPO integer, NOME varchar(20))"));
        exec(QStringLiteral("insert into GRUPOS_T values (1, 'GRANITO', 10)"));
        exec(QStringLiteral("insert into GRUPOS_T values (2, 'MARMORE', 20)"));
        exec(QStringLiteral("insert into GRUPOS_T values (3, 'QUARTZO', 30)"));
        // Group 1 gets two items, group 2 one and group 3 none; the master and detail tests count
        // on 2, 1 and 0 rows.
        exec(QStringLiteral("insert into ITENS_T values (1, 1, 'PRETO SAO GABRIEL')"));
        exec(QStringLiteral("insert into ITENS_T values (2, 1, 'BRANCO SIENA')"));
        exec(QStringLiteral("insert into ITENS_T values (3, 2, 'CARRARA')"));
    }

    // The set comes back closed, so the caller can still attach hooks, calculated fields or
    // details before open(). It keeps working in `tr`, which must outlive it.
    std::unique_ptr<DataSet> groups(Transaction& tr)
    {
        auto ds = std::make_unique<DataSet>(tr);
        ds->setSql(QStringLiteral("select * from GRUPOS_T order by CODIGO"));
        // Names the table and key that post() and remove() write through; without a key there
        // would be no way to address the row being changed.
        ds->setUpdateTable(QStringLiteral("GRUPOS_T"), {QStringLiteral("CODIGO")});
        return ds;
    }
};

TEST_F(DataSetTest, CursorWalksTheRows)
{
    Transaction tr(db());
    auto ds = groups(tr);
    ds->open();
    ASSERT_EQ(ds->recordCount(), 3);
    QStringList seen;
    for (ds->first(); !ds->eof(); ds->next())
        seen << ds->field(QStringLiteral("DESCRICAO")).asString();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("GRANITO"), QStringLiteral("MARMORE"), QStringLiteral("QUARTZO")}));
    ds->last();
    EXPECT_EQ(ds->value(QStringLiteral("CODIGO")).toInt(), 3);
    // The cursor stands on the last row, so a match on row 2 shows that the search does not merely
    // run forward from it. The two flags together let "mar" find MARMORE, by its beginning and in
    // another case; the field name is given in lower case too.
    EXPECT_TRUE(ds->locate(QStringLiteral("descricao"), QStringLiteral("mar"), true, true));
    EXPECT_EQ(ds->value(QStringLiteral("CODIGO")).toInt(), 2);
    // A search that finds nothing must leave the cursor where it was, here on CODIGO 2.
    EXPECT_FALSE(ds->locate(QStringLiteral("DESCRICAO"), QStringLiteral("ONIX")));
    EXPECT_EQ(ds->value(QStringLiteral("CODIGO")).toInt(), 2);
}

TEST_F(DataSetTest, AppendEditDeleteAreWrittenThroughTheUpdateTable)
{
    Transaction tr(db());
    auto ds = groups(tr);
    int keySet = 0;
    // Runs inside post() before the row is written, so a key set here is the one inserted. With
    // keys 1 to 3 stored, maxPlusOne gives 4.
    ds->beforePost = [&](DataSet& d) {
        if (d.state() == DataSet::State::Insert) {
            d.setValue(QStringLiteral("CODIGO"),
                       qint64(maxPlusOne(tr, QStringLiteral("GRUPOS_T"), QStringLiteral("CODIGO"))));
            ++keySet;
        }
    };
    // Makes the posted row visible to scalar while the set stays open for the steps that follow.
    ds->afterPost = [&](DataSet&) { tr.commitRetaining(); };
    ds->open();

    ds->append();
    ds->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("ÔNIX"));
    ds->post();
    EXPECT_EQ(keySet, 1);
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from GRUPOS_T where CODIGO = 4")).toString(),
              QStringLiteral("ÔNIX"));

    // The cursor is still on the appended row, so the row to alter has to be found first.
    ASSERT_TRUE(ds->locate(QStringLiteral("CODIGO"), 2));
    ds->edit();
    ds->setValue(QStringLiteral("VALOR"), 25.5);
    ds->post();
    EXPECT_EQ(keySet, 1);  // key setters run on inserts only
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from GRUPOS_T where CODIGO = 2")).toDouble(), 25.5);
    // A field that was not touched keeps its stored value when another field of the row is posted.
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from GRUPOS_T where CODIGO = 2")).toString(),
              QStringLiteral("MARMORE"));

    ASSERT_TRUE(ds->locate(QStringLiteral("CODIGO"), 1));
    ds->remove();
    // Commits the deletion so that scalar can count without it: three rows, one added, one
    // removed, three left.
    tr.commitRetaining();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from GRUPOS_T")).toInt(), 3);
    EXPECT_EQ(ds->recordCount(), 3);
    EXPECT_EQ(ds->value(QStringLiteral("CODIGO")).toInt(), 2);  // the next row became current
}

TEST_F(DataSetTest, TextLongerThanTheColumnIsCutToItsWidth)
{
    Transaction tr(db());
    auto ds = groups(tr);
    ds->open();
    ds->append();
    ds->setValue(QStringLiteral("CODIGO"), 9);
    // Eighteen characters for a column of ten. Sent in plain SQL the server refuses such a value
    // as too long, so the set itself has to shorten it before writing; the first ten characters
    // are "ARENITO BE".
    ds->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("ARENITO BEGE BAHIA"));
    ds->post();
    tr.commit();
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from GRUPOS_T where CODIGO = 9")).toString(),
              QStringLiteral("ARENITO BE"));
}

// While the database works the pointer is the hourglass; once the list is open,
// or the command has failed, it is the user's own again.
TEST_F(DataSetTest, TheHourglassShowsWhileTheDatabaseWorks)
{
    QList<int> seen;
    // Called while the database works, this notes the pointer's shape at that moment. A missing
    // override cursor is noted as -1, which fails the comparison with WaitCursor below instead of
    // passing unnoticed.
    BusyCursor::setWorkObserver([&] {
        const QCursor* c = QGuiApplication::overrideCursor();
        seen << (c ? int(c->shape()) : -1);
    });
    Transaction tr(db());
    auto ds = groups(tr);
    ds->open();
    ds->fetchAll();
    // Without this check the loop below would pass on an empty list, that is, if the observer had
    // never been called.
    EXPECT_FALSE(seen.isEmpty());
    for (int shape : seen)
        EXPECT_EQ(shape, int(Qt::WaitCursor));
    // No override may be left over: one push without its pop would keep the hourglass on screen.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    seen.clear();
    auto wrong = std::make_unique<DataSet>(tr);
    // The division by zero makes the server fail while the set is being opened, so the pointer has
    // to be restored on the way out of an exception.
    wrong->setSql(QStringLiteral("select * from GRUPOS_T where CODIGO = 1 / 0"));
    EXPECT_THROW(wrong->open(), DbError);
    EXPECT_THROW(exec(QStringLiteral("insert into GRUPOS_T values (1, 'DUPLICADO', 0)")), DbError);
    // The observer holds a reference to the local `seen`, so it is removed before the test ends.
    // The checks above are EXPECT and not ASSERT, which would return early and skip this line.
    BusyCursor::setWorkObserver({});
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A row acted on is read again by its key and stays where it is, with the
// rest of the list untouched, though it no longer fits the search.
TEST_F(DataSetTest, ReloadRowReadsTheRowAgainAndKeepsTheList)
{
    Transaction tr(db());
    DataSet ds(tr);
    // With values 10, 20 and 30 the search takes rows 1 and 2.
    ds.setSql(QStringLiteral("select * from GRUPOS_T where VALOR < 25 order by CODIGO"));
    ds.open();
    ASSERT_EQ(ds.recordCount(), 2);
    // Written outside the set, and with a value of 99 that the search condition would now reject.
    exec(QStringLiteral("update GRUPOS_T set VALOR = 99, DESCRICAO = 'BASALTO' where CODIGO = 1"));
    ds.first();
    // The parameter carries the name of a field, and its value comes from the current row, so the
    // cursor has to be on the row to be read again.
    const QString again = QStringLiteral("select * from GRUPOS_T where CODIGO = :CODIGO");
    EXPECT_TRUE(ds.reloadRow(again));
    EXPECT_EQ(ds.recordCount(), 2);
    // Row numbers start at 0: the row is still the first, though a full re-read would have dropped
    // it.
    EXPECT_EQ(ds.recNo(), 0);
    EXPECT_EQ(ds.field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("BASALTO"));
    EXPECT_EQ(ds.field(QStringLiteral("VALOR")).asDouble(), 99.0);
    exec(QStringLiteral("delete from GRUPOS_T where CODIGO = 1"));
    EXPECT_FALSE(ds.reloadRow(again));  // gone: the row keeps what it showed
    EXPECT_EQ(ds.field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("BASALTO"));
}

TEST_F(DataSetTest, CancelAndARefusedPostLeaveNothingWritten)
{
    Transaction tr(db());
    auto ds = groups(tr);
    ds->open();
    ds->append();
    ds->setValue(QStringLiteral("CODIGO"), 1);  // duplicate key
    // Nothing checks the key before the write; the refusal comes from the server's primary key.
    EXPECT_THROW(ds->post(), DbError);
    EXPECT_EQ(ds->state(), DataSet::State::Insert);  // still editing: the user may mend it
    // Cancelling an insert takes the pending row out of the list, which is back to the three rows
    // read.
    ds->cancel();
    EXPECT_EQ(ds->recordCount(), 3);
    ds->first();
    ds->edit();
    ds->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("X"));
    // Cancelling an alteration keeps the row and puts back the value read from the table.
    ds->cancel();
    EXPECT_EQ(ds->value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("GRANITO"));
}

// A save that posts and is then refused in its transaction (rolled back):
// the edit comes back as typed over the row as read, and the next post
// writes that row once, changed in place or added once.
TEST_F(DataSetTest, AnEditReopenedAfterItsPostWasUndoneWritesTheSameRow)
{
    Transaction tr(db());
    auto ds = groups(tr);
    ds->open();
    ds->locate(QStringLiteral("CODIGO"), 2);
    ds->edit();
    ds->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("TRAVERTINO"));
    // Taken before post(), while the set is still editing: it has to carry both the typed values
    // and the state, Edit or Insert, that reopenEdit() restores.
    DataSet::TypedEdit typed = ds->typedEdit();
    ds->post();
    // The set believes the row was saved, but the table holds MARMORE again. Reopening has to
    // bridge that difference.
    tr.rollback();
    ASSERT_TRUE(ds->reopenEdit(typed));
    EXPECT_EQ(ds->state(), DataSet::State::Edit);
    EXPECT_EQ(ds->value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("TRAVERTINO"));
    // The old value is the one in the table after the rollback, not the TRAVERTINO that the undone
    // post had made current.
    EXPECT_EQ(ds->oldValue(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("MARMORE"));
    ds->post();
    tr.commit();
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from GRUPOS_T where CODIGO = 2")).toString(),
              QStringLiteral("TRAVERTINO"));

    ds->append();
    ds->setValue(QStringLiteral("CODIGO"), 4);
    ds->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("ONIX"));
    typed = ds->typedEdit();
    ds->post();
    tr.rollback();
    // The row added by the undone post is still in the list, so reopening has to turn that row
    // back into a pending insert and not append a second one.
    ASSERT_TRUE(ds->reopenEdit(typed));
    EXPECT_EQ(ds->state(), DataSet::State::Insert);
    EXPECT_EQ(ds->value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("ONIX"));
    ds->post();
    tr.commit();
    // Three original rows and one added. Writing the reopened row twice would fail on the key, and
    // listing it twice would give a recordCount of 5.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from GRUPOS_T")).toInt(), 4);
    EXPECT_EQ(ds->recordCount(), 4);

    // read again since: the edit is put back over the same row found by its
    // key, never over another row; a row gone meanwhile is not put back
    ds->locate(QStringLiteral("CODIGO"), 2);
    ds->edit();
    ds->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("ONIX"));
    typed = ds->typedEdit();
    ds->post();
    tr.rollback();
    // Moves away from the edited row, so that ending up on CODIGO 2 below can come only from a
    // search by key.
    ds->first();
    ds->refresh();
    ASSERT_TRUE(ds->reopenEdit(typed));
    EXPECT_EQ(ds->value(QStringLiteral("CODIGO")).toInt(), 2);
    EXPECT_EQ(ds->value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("ONIX"));
    // The refresh read what the first part of this test committed, so the old value is now
    // TRAVERTINO and no longer MARMORE.
    EXPECT_EQ(ds->oldValue(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("TRAVERTINO"));
    // The edit must end first, since a refresh during an edit is refused. The rollback above
    // matters as well: it gave up the uncommitted write on row 2, which would otherwise stand in
    // the way of the delete.
    ds->cancel();
    exec(QStringLiteral("delete from GRUPOS_T where CODIGO = 2"));
    ds->refresh();
    EXPECT_FALSE(ds->reopenEdit(typed));
    EXPECT_FALSE(ds->isEditing());
}

// A window that adds a row per confirm: a confirm refused by the database
// leaves its row pending; the next confirm, the refusal gone, stores what it
// writes once, never the refused row beside it.
TEST_F(DataSetTest, AppendAnewNeverWritesWhatARefusedConfirmLeftPending)
{
    exec(QStringLiteral("create exception E_RECUSA_T 'recusado'"));
    // The refusal hangs on a session variable, so it can be switched without touching the table.
    // Such a variable belongs to one connection: refusing() has to set it on the connection that
    // the set writes through.
    exec(
        QStringLiteral("create trigger T_RECUSA_T for GRUPOS_T before insert or update as begin "
                       "if (rdb$get_context('USER_SESSION', 'RECUSA') = 'S') then exception E_RECUSA_T; end"));
    const auto refusing = [&](bool on) {
        scalar(QStringLiteral("select rdb$set_context('USER_SESSION', 'RECUSA', :s) from rdb$database"),
               {{QStringLiteral("s"), on ? QStringLiteral("S") : QString()}});
    };
    struct Case {
        const char* what;
        bool altering;  // the refused confirm changed a row instead of adding one
    };
    for (const Case& c : {Case{"a new row refused", false}, Case{"a changed row refused", true}}) {
        SCOPED_TRACE(c.what);
        // Undoes the previous pass, which stored a row with key 5. This runs with the refusal off,
        // as the update that follows fires the trigger too.
        exec(QStringLiteral("delete from GRUPOS_T where CODIGO > 3"));
        exec(QStringLiteral("update GRUPOS_T set DESCRICAO = 'GRANITO' where CODIGO = 1"));
        Transaction tr(db());
        auto ds = groups(tr);
        ds->open();
        refusing(true);
        if (c.altering) {
            ds->first();
            ds->edit();
            ds->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("RECUSADO"));
        } else {
            ds->append();
            ds->setValue(QStringLiteral("CODIGO"), 4);
            ds->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("ONIX"));
        }
        // The refused row stays pending in the set, either as an insert or as a change to row 1.
        EXPECT_THROW(ds->post(), DbError);
        refusing(false);

        // Has to discard that pending row before starting a blank one; posting it first would
        // store it now that the trigger lets writes through.
        ds->appendAnew();
        // Shows that neither ONIX nor RECUSADO was carried over from the refused row.
        EXPECT_TRUE(ds->value(QStringLiteral("DESCRICAO")).isNull()) << "a blank new row";
        ds->setValue(QStringLiteral("CODIGO"), 5);
        ds->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("ONIX"));
        ds->post();
        tr.commit();
        // The whole table in one string: neither 4ONIX nor 1RECUSADO may appear, and 5ONIX appears
        // once.
        EXPECT_EQ(scalar(QStringLiteral("select list(CODIGO || DESCRICAO, ',') from (select CODIGO, DESCRICAO "
                                        "from GRUPOS_T order by CODIGO)"))
                      .toString(),
                  QStringLiteral("1GRANITO,2MARMORE,3QUARTZO,5ONIX"));
        // The list has to agree with the table in both cases: three rows read and one added, with
        // no trace of the refused one.
        EXPECT_EQ(ds->recordCount(), 4);
    }
}

TEST_F(DataSetTest, RefreshStaysOnTheSameKeyAndCommitRetainingKeepsItOpen)
{
    Transaction tr(db());
    auto ds = groups(tr);
    ds->open();
    ds->locate(QStringLiteral("CODIGO"), 3);
    // Key 0 sorts first and pushes QUARTZO from position 2 to 3. A refresh that restored the
    // position and not the key would land on MARMORE.
    exec(QStringLiteral("insert into GRUPOS_T values (0, 'ARDOSIA', 1)"));  // another seat adds a row before it
    tr.commitRetaining();
    EXPECT_TRUE(ds->isActive());
    ds->refresh();
    EXPECT_EQ(ds->recordCount(), 4);
    EXPECT_EQ(ds->value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("QUARTZO"));
}

TEST_F(DataSetTest, FilterCalcFieldsAndGridModel)
{
    Transaction tr(db());
    auto ds = groups(tr);
    // Computed on demand from the row number given, which counts the visible rows; fieldAt reads
    // that row without moving the cursor.
    ds->addCalcField(QStringLiteral("DOBRO"), [](const DataSet& d, int row) {
        return QVariant(d.fieldAt(row, QStringLiteral("VALOR")).asDouble() * 2);
    });
    ds->open();
    // A filter decides which rows are visible, so it gets the number of the row as fetched and
    // reads it with rawValue. Values 20 and 30 pass, 10 does not.
    ds->setFilter([](const DataSet& d, int raw) { return d.rawValue(raw, QStringLiteral("VALOR")).toDouble() >= 20; });
    EXPECT_EQ(ds->recordCount(), 2);
    // GRANITO was current and is now hidden, so the cursor stands on MARMORE: 20 * 2 = 40.
    EXPECT_DOUBLE_EQ(ds->field(QStringLiteral("DOBRO")).asDouble(), 40.0);

    DataSetModel model(ds.get());
    model.setColumns({{QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                      {QStringLiteral("VALOR"), QStringLiteral("Valor"), 80, QStringLiteral("#,##0.00")}});
    EXPECT_EQ(model.rowCount(), 2);
    // Second visible row, second column: the 30 of QUARTZO. The pattern is written with a decimal
    // point, the text shown has a decimal comma.
    EXPECT_EQ(model.displayText(1, 1), QStringLiteral("30,00"));
    ds->setFilter(nullptr);
    // The model was not told anything; it follows the set when the filter is removed.
    EXPECT_EQ(model.rowCount(), 3);
}

TEST_F(DataSetTest, DetailFollowsTheMaster)
{
    Transaction tr(db());
    auto master = groups(tr);
    DataSet detail(tr);
    detail.setSql(QStringLiteral("select * from ITENS_T where GRUPO = :GRUPO order by CODIGO"));
    // Each pair joins a parameter of the detail to a field of the master: :GRUPO takes its value
    // from the master's CODIGO.
    detail.setMaster(master.get(), {{QStringLiteral("GRUPO"), QStringLiteral("CODIGO")}});
    master->open();
    detail.open();
    EXPECT_EQ(detail.recordCount(), 2);
    // Moving the master is enough: the detail is read again with GRUPO = 2 without a call of its
    // own.
    master->next();
    EXPECT_EQ(detail.recordCount(), 1);
    EXPECT_EQ(detail.value(QStringLiteral("NOME")).toString(), QStringLiteral("CARRARA"));
    master->next();
    // Group 3 has no items. The detail must be empty and not go on showing those of group 2.
    EXPECT_TRUE(detail.isEmpty());
}

// A master read again (closed and opened, or opened over itself, as a search
// does) opens its detail again on the master row then current; a detail
// never opened stays closed.
TEST_F(DataSetTest, ADetailFollowsItsMasterReadAgain)
{
    Transaction tr(db());
    auto master = groups(tr);
    DataSet detail(tr), unopened(tr);
    // Both details are tied to the master in the same way; they differ only in that `unopened`
    // never gets an open().
    for (DataSet* d : {&detail, &unopened}) {
        d->setSql(QStringLiteral("select * from ITENS_T where GRUPO = :GRUPO order by CODIGO"));
        d->setMaster(master.get(), {{QStringLiteral("GRUPO"), QStringLiteral("CODIGO")}});
    }
    master->open();
    detail.open();
    // Leaves the first row, so the count of 1 differs from the 2 expected once the master is back
    // at its start.
    master->next();
    ASSERT_EQ(detail.recordCount(), 1);
    master->close();
    EXPECT_FALSE(detail.isActive());
    master->open();
    ASSERT_TRUE(detail.isActive());
    EXPECT_EQ(detail.recordCount(), 2);
    master->next();
    // Opened over itself, without a close: the master returns from row 2 to row 1 and the detail
    // goes from one item to two.
    master->open();
    EXPECT_EQ(detail.recordCount(), 2);
    EXPECT_FALSE(unopened.isActive());
}

TEST_F(DataSetTest, ExplicitUpdateStatementsSeeOldAndNewValues)
{
    Transaction tr(db());
    DataSet ds(tr);
    ds.setSql(
        QStringLiteral("select g.CODIGO, g.DESCRICAO, (select count(*) from ITENS_T i where i.GRUPO = g.CODIGO) as QTD "
                       "from GRUPOS_T g order by g.CODIGO"));
    // QTD is computed by the query and belongs to no column of GRUPOS_T, so the statement is
    // spelled out. OLD_CODIGO carries the key as read, 1, and CODIGO the typed 10; a condition on
    // the new key would match no row.
    ds.setUpdateSql(
        QString(),
        QStringLiteral("update GRUPOS_T set CODIGO = :CODIGO, DESCRICAO = :DESCRICAO where CODIGO = :OLD_CODIGO"),
        QString());
    ds.open();
    ds.edit();
    ds.setValue(QStringLiteral("CODIGO"), 10);
    ds.setValue(QStringLiteral("DESCRICAO"), QStringLiteral("GRANITOS"));
    ds.post();
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select DESCRICAO from GRUPOS_T where CODIGO = 10")).toString(),
              QStringLiteral("GRANITOS"));
    // The items still point to group 1, so computing QTD again for group 10 would give 0. The 2
    // shows that fields outside the update keep what was read.
    EXPECT_EQ(ds.value(QStringLiteral("QTD")).toInt(), 2);
}

TEST_F(DataSetTest, ADetailWhoseMasterIsGoneStillOpens)
{
    Transaction tr(db());
    DataSet detail(tr);
    detail.setSql(QStringLiteral("select * from ITENS_T where GRUPO = :GRUPO order by CODIGO"));
    {
        // The master lives only in this block. The detail outlives it and must not reach for it
        // afterwards.
        auto master = groups(tr);
        detail.setMaster(master.get(), {{QStringLiteral("GRUPO"), QStringLiteral("CODIGO")}});
        master->open();
        detail.open();
    }
    detail.open();  // with the master's last value
    EXPECT_EQ(detail.recordCount(), 2);
}

TEST_F(DataSetTest, SortBySeveralFieldsKeepsTheCursorOnItsRow)
{
    exec(QStringLiteral("insert into ITENS_T values (4, 1, 'AZUL BAHIA')"));
    Transaction tr(db());
    DataSet ds(tr);
    ds.setSql(QStringLiteral("select * from ITENS_T order by CODIGO"));
    ds.open();
    ds.locate(QStringLiteral("CODIGO"), 3);
    // The flag is true for ascending: GRUPO goes up and, within a group, CODIGO goes down. Group 1
    // gives 4, 2, 1 and group 2 gives 3.
    ds.sortBy(QList<QPair<QString, bool>>{{QStringLiteral("GRUPO"), true}, {QStringLiteral("CODIGO"), false}});
    QList<int> order;
    // Reads by row number, which leaves the cursor alone, so the last check still sees the row the
    // sort left current.
    for (int i = 0; i < ds.recordCount(); ++i)
        order << ds.fieldAt(i, QStringLiteral("CODIGO")).asInt();
    EXPECT_EQ(order, (QList<int>{4, 2, 1, 3}));
    EXPECT_EQ(ds.value(QStringLiteral("CODIGO")).toInt(), 3);
}

// A re-list during an edit would drop the row typed without a word, and the
// window's "Gravar" would then find nothing to save: it is refused, and the
// edit stays as typed. Only close() drops it (the edit the user declined);
// a grid editor posts the row first, as leaving the row would.
TEST_F(DataSetTest, AReListDuringAnEditIsRefusedAndKeepsWhatWasTyped)
{
    struct ReList {
        const char* name;
        std::function<void(DataSet&)> run;
    };
    // Changing the SQL counts as a re-list too, since the rows on show would no longer belong to
    // the query.
    const ReList reLists[] = {
        {"open", [](DataSet& ds) { ds.open(); }},
        {"refresh", [](DataSet& ds) { ds.refresh(); }},
        {"setSql", [](DataSet& ds) { ds.setSql(QStringLiteral("select * from GRUPOS_T order by DESCRICAO")); }},
    };
    for (const ReList& r : reLists) {
        for (const bool adding : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (adding ? " during an addition" : " during an alteration"));
            Transaction tr(db());
            auto ds = groups(tr);
            ds->open();
            // Positions start at 0, so this is CODIGO 2; a set that lost its edit and went back to
            // the first row would be noticed.
            ds->moveTo(1);
            adding ? ds->append() : ds->edit();
            // An addition needs a key of its own, as this test sets no beforePost to supply one.
            if (adding)
                ds->setValue(QStringLiteral("CODIGO"), 9);
            ds->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("ONIX"));
            // Caught by hand and not with EXPECT_THROW, because the message has to be compared as
            // well.
            try {
                r.run(*ds);
                ADD_FAILURE() << "the re-list was not refused";
            } catch (const DbError& e) {
                EXPECT_EQ(e.message(), kEditInProgress);
            }
            EXPECT_EQ(ds->state(), adding ? DataSet::State::Insert : DataSet::State::Edit);
            EXPECT_EQ(ds->value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("ONIX"));
            // After the refusal the edit must still be complete enough to save, not just to show.
            ds->post();
            EXPECT_EQ(
                kit::db::scalar(tr, QStringLiteral("select count(*) from GRUPOS_T where DESCRICAO = 'ONIX'")).toInt(),
                1);
            EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select count(*) from GRUPOS_T")).toInt(), adding ? 4 : 3);
            // Takes back what this pass posted, so that all six passes, three re-lists by two
            // kinds of edit, start from the same three rows.
            tr.rollback();
        }
    }
}

TEST_F(DataSetTest, CloseDropsTheEditAndAGridEditorPostsBeforeAReList)
{
    Transaction tr(db());
    auto ds = groups(tr);
    ds->open();
    ds->edit();
    ds->setValue(QStringLiteral("DESCRICAO"), QStringLiteral("ONIX"));
    ds->close();
    // Accepted because close() ended the edit; nothing had been posted, so the table still answers
    // GRANITO.
    ds->open();
    EXPECT_EQ(ds->value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("GRANITO"));

    // From here on a re-list during an edit posts the row first, where the previous test expects a
    // refusal.
    ds->setGridEditor(true);
    const std::pair<const char*, std::function<void(DataSet&)>> reLists[] = {
        {"MARMORES", [](DataSet& d) { d.refresh(); }},
        {"GRANITOS", [](DataSet& d) { d.open(); }},
    };
    // The typed text differs from what the row holds at the start of each pass, so finding it in
    // the table proves that this pass wrote it.
    for (const auto& [typed, reList] : reLists) {
        ds->locate(QStringLiteral("CODIGO"), 2);
        ds->edit();
        ds->setValue(QStringLiteral("DESCRICAO"), QString::fromLatin1(typed));
        reList(*ds);
        EXPECT_FALSE(ds->isEditing());
        // Read through the same transaction, since the post made by the re-list is not committed.
        EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select DESCRICAO from GRUPOS_T where CODIGO = 2")).toString(),
                  QString::fromLatin1(typed));
    }
}
