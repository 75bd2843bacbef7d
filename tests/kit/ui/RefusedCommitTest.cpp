// A commit the database refuses after the rows were posted (a rule checked
// at the commit, a lost connection): the work is rolled back, the user is
// told, and the data sets that posted or deleted the rows read them again,
// so the window shows what is stored and the next save writes what is typed
// again. Over each write, committed at once or kept open (commit retaining,
// also with a read still going in the writing part).
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/ui/CommitOrTell.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <ostream>

using namespace kit::db;

namespace {

enum class Write { Update, Insert, Delete };

struct Case {
    const char* name;
    Write write;
    kit::ui::KeepOpen keep;
    // a cursor left reading in the writing part: the retaining commit and
    // rollback keep that part open
    bool readGoingOn;
};

const Case kCases[] = {
    {"UpdateCommitted", Write::Update, kit::ui::KeepOpen::No, false},
    {"UpdateKeptOpen", Write::Update, kit::ui::KeepOpen::Yes, false},
    {"UpdateKeptOpenWhileReading", Write::Update, kit::ui::KeepOpen::Yes, true},
    {"InsertCommitted", Write::Insert, kit::ui::KeepOpen::No, false},
    {"InsertKeptOpenWhileReading", Write::Insert, kit::ui::KeepOpen::Yes, true},
    {"DeleteCommitted", Write::Delete, kit::ui::KeepOpen::No, false},
    {"DeleteKeptOpen", Write::Delete, kit::ui::KeepOpen::Yes, false},
    {"DeleteKeptOpenWhileReading", Write::Delete, kit::ui::KeepOpen::Yes, true},
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedCommit : public testsupport::DbTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("create table PEDRAS_T (CODIGO integer not null primary key, NOME varchar(20))"));
        exec(QStringLiteral("insert into PEDRAS_T values (1, 'GRANITO')"));
        exec(QStringLiteral("insert into PEDRAS_T values (2, 'MARMORE')"));
        // The first commit that wrote the table is refused, the next ones go.
        exec(QStringLiteral("create sequence G_RECUSA_T"));
        exec(QStringLiteral("create exception E_RECUSA_T 'recusado'"));
        exec(
            QStringLiteral("create trigger PEDRAS_T_AIUD for PEDRAS_T after insert or update or delete as "
                           "begin rdb$set_context('USER_TRANSACTION', 'ESCREVEU', '1'); end"));
        exec(
            QStringLiteral("create trigger RECUSA_T on transaction commit as begin "
                           "if (rdb$get_context('USER_TRANSACTION', 'ESCREVEU') = '1') then "
                           "if (gen_id(G_RECUSA_T, 1) = 1) then exception E_RECUSA_T; end"));
        // a seat attached after the triggers were made runs them
        seat_ = openAnother();
        tr_ = std::make_unique<Transaction>(*seat_, EndAction::Rollback);
        ds_ = std::make_unique<DataSet>(*tr_);
        ds_->setSql(QStringLiteral("select * from PEDRAS_T order by CODIGO"));
        ds_->setUpdateTable(QStringLiteral("PEDRAS_T"), {QStringLiteral("CODIGO")});
        ds_->open();
    }
    void TearDown() override
    {
        reading_.reset();
        ds_.reset();
        tr_.reset();
        seat_.reset();
        DbTest::TearDown();
    }
    void write(Write w)
    {
        switch (w) {
        case Write::Update:
            ds_->edit();
            ds_->setValue(QStringLiteral("NOME"), QStringLiteral("QUARTZO"));
            ds_->post();
            break;
        case Write::Insert:
            ds_->append();
            ds_->setValue(QStringLiteral("CODIGO"), 3);
            ds_->setValue(QStringLiteral("NOME"), QStringLiteral("QUARTZO"));
            ds_->post();
            break;
        case Write::Delete: ds_->remove(); break;
        }
        if (GetParam().readGoingOn) {
            reading_ = std::make_unique<Query>(*tr_, QStringLiteral("select CODIGO from PEDRAS_T"));
            reading_->open();
        }
    }
    // The rows the set holds, as "1 GRANITO, 2 MARMORE".
    QString shown()
    {
        QStringList rows;
        for (int r = 0; ds_->hasRow(r); ++r)
            rows << ds_->fieldAt(r, QStringLiteral("CODIGO")).asString() + u' ' +
                        ds_->fieldAt(r, QStringLiteral("NOME")).asString();
        return rows.join(QStringLiteral(", "));
    }
    QString stored()
    {
        auto other = openAnother();
        Transaction tr(*other, EndAction::Rollback);
        Query q(tr, QStringLiteral("select CODIGO, NOME from PEDRAS_T order by CODIGO"));
        QStringList rows;
        for (q.open(); !q.eof(); q.next())
            rows << q.field(0).asString() + u' ' + q.field(1).asString();
        return rows.join(QStringLiteral(", "));
    }

    std::unique_ptr<Database> seat_;
    std::unique_ptr<Transaction> tr_;
    std::unique_ptr<DataSet> ds_;
    std::unique_ptr<Query> reading_;
};

}  // namespace

TEST_P(RefusedCommit, TheSetShowsWhatIsStoredAndTheNextSaveWritesAgain)
{
    const Case& c = GetParam();
    const QString before = QStringLiteral("1 GRANITO, 2 MARMORE");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kServerRefused);
    write(c.write);
    EXPECT_FALSE(kit::ui::commitOrTell(*tr_, c.keep));
    reading_.reset();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(shown(), before);
    EXPECT_FALSE(ds_->isEditing());
    // the row refused stands current again, as it stood for the write
    if (c.write != Write::Insert) {
        EXPECT_EQ(ds_->value(QStringLiteral("CODIGO")).toInt(), 1);
    }

    // the same write again goes through, and is stored
    write(c.write);
    EXPECT_TRUE(kit::ui::commitOrTell(*tr_, c.keep));
    reading_.reset();
    tr_->commit();
    EXPECT_EQ(stored(), shown());
    EXPECT_NE(stored(), before);
}

INSTANTIATE_TEST_SUITE_P(Writes, RefusedCommit, ::testing::ValuesIn(kCases),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A save that takes its edit before the post (a register's): refused at the
// commit, the set shows what is stored and the row the save posted is in
// editing again with everything typed (found again by its key, or added
// again), so the next post and commit write it once.
TEST_P(RefusedCommit, AnEditTakenBeforeThePostIsOpenAgainAsTyped)
{
    const Case& c = GetParam();
    if (c.write == Write::Delete)
        GTEST_SKIP() << "nothing is typed for a delete";
    const QString before = QStringLiteral("1 GRANITO, 2 MARMORE");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kServerRefused);
    if (c.write == Write::Update) {
        ds_->edit();
    } else {
        ds_->append();
        ds_->setValue(QStringLiteral("CODIGO"), 3);
    }
    ds_->setValue(QStringLiteral("NOME"), QStringLiteral("QUARTZO"));
    const DataSet::TypedEdit typed = ds_->typedEdit();
    ds_->post();
    EXPECT_FALSE(kit::ui::commitOrTell(*tr_, c.keep));
    ASSERT_TRUE(ds_->reopenEdit(typed));
    EXPECT_EQ(ds_->state(), c.write == Write::Update ? DataSet::State::Edit : DataSet::State::Insert);
    EXPECT_EQ(ds_->value(QStringLiteral("NOME")).toString(), QStringLiteral("QUARTZO"));
    EXPECT_EQ(stored(), before);

    ds_->post();
    EXPECT_TRUE(kit::ui::commitOrTell(*tr_, c.keep));
    tr_->commit();
    EXPECT_EQ(stored(), c.write == Write::Update ? QStringLiteral("1 QUARTZO, 2 MARMORE")
                                                 : QStringLiteral("1 GRANITO, 2 MARMORE, 3 QUARTZO"));
    EXPECT_EQ(stored(), shown());
}

// A set still typing a row when the commit is refused: the rows it posted
// earlier in the same work were rolled back too, so they show what is
// stored, and the row typed stays in editing as typed.
TEST_P(RefusedCommit, ASetStillTypingShowsWhatIsStoredAndKeepsItsRow)
{
    const Case& c = GetParam();
    if (c.write != Write::Update || c.readGoingOn)
        GTEST_SKIP() << "one posted change, then a row typed";
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kServerRefused);
    write(c.write);
    ds_->next();
    ds_->edit();
    ds_->setValue(QStringLiteral("NOME"), QStringLiteral("ONIX"));
    EXPECT_FALSE(kit::ui::commitOrTell(*tr_, c.keep));
    EXPECT_EQ(ds_->fieldAt(0, QStringLiteral("NOME")).asString(), QStringLiteral("GRANITO"));
    ASSERT_TRUE(ds_->isEditing());
    EXPECT_EQ(ds_->value(QStringLiteral("CODIGO")).toInt(), 2);
    EXPECT_EQ(ds_->value(QStringLiteral("NOME")).toString(), QStringLiteral("ONIX"));

    ds_->post();
    EXPECT_TRUE(kit::ui::commitOrTell(*tr_, c.keep));
    tr_->commit();
    EXPECT_EQ(stored(), QStringLiteral("1 GRANITO, 2 ONIX"));
    EXPECT_EQ(stored(), shown());
}

// A master read again after a refused commit leaves a row its detail is
// typing as typed: it is neither posted unconfirmed nor dropped.
TEST_P(RefusedCommit, ADetailTypingARowKeepsItWhileItsMasterIsReadAgain)
{
    const Case& c = GetParam();
    if (c.write != Write::Update || c.readGoingOn)
        GTEST_SKIP() << "one posted change under a detail typing";
    exec(QStringLiteral("create table PECAS_T (CODIGO integer not null primary key, PEDRA integer, NOME varchar(20))"));
    DataSet detail(*tr_);
    detail.setSql(QStringLiteral("select * from PECAS_T where PEDRA = :CODIGO order by CODIGO"));
    detail.setUpdateTable(QStringLiteral("PECAS_T"), {QStringLiteral("CODIGO")});
    detail.setMaster(ds_.get(), {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO")}});
    detail.open();
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kServerRefused);
    write(c.write);
    detail.append();
    detail.setValue(QStringLiteral("CODIGO"), 10);
    detail.setValue(QStringLiteral("PEDRA"), 1);
    detail.setValue(QStringLiteral("NOME"), QStringLiteral("SOLEIRA"));
    EXPECT_FALSE(kit::ui::commitOrTell(*tr_, c.keep));
    ASSERT_TRUE(detail.isEditing());
    EXPECT_EQ(detail.value(QStringLiteral("NOME")).toString(), QStringLiteral("SOLEIRA"));
    EXPECT_FALSE(tr_->isActive()) << "the row typed was posted by the master's read";
    detail.cancel();
}

// A set whose hook keeps each row at once: a row whose commit is refused is
// undone with it, so the next row's commit stores that row alone.
TEST_P(RefusedCommit, ARowKeptAtOnceAndRefusedIsNotStoredByTheNext)
{
    const Case& c = GetParam();
    if (c.write != Write::Insert || c.readGoingOn)
        GTEST_SKIP() << "two rows added, each kept at once";
    ds_->afterPost = [this](DataSet&) { tr_->commitOrUndo(); };
    ds_->append();
    ds_->setValue(QStringLiteral("CODIGO"), 3);
    ds_->setValue(QStringLiteral("NOME"), QStringLiteral("QUARTZO"));
    EXPECT_THROW(ds_->post(), DbError);
    EXPECT_EQ(shown(), QStringLiteral("1 GRANITO, 2 MARMORE"));
    ds_->append();
    ds_->setValue(QStringLiteral("CODIGO"), 4);
    ds_->setValue(QStringLiteral("NOME"), QStringLiteral("ONIX"));
    ds_->post();
    EXPECT_EQ(stored(), QStringLiteral("1 GRANITO, 2 MARMORE, 4 ONIX"));
    EXPECT_EQ(stored(), shown());
}
