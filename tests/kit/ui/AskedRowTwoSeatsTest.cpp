// An action asked about a row acts on that row or on none: a list read again
// while the question waits (another seat deleted the row meanwhile) never
// hands the action the neighbouring row.
#include "kit/ui/AskedRow.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/db/UpdateOne.h"
#include "kit/ui/CommitOrTell.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>

using namespace kit::ui;

namespace {

// Each test starts with ALFA, BETA and GAMA listed by code and the cursor on BETA, the row the
// question is about. A second connection, other_, plays the other seat.
class AskedRowTwoSeats : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("create table FORN_T (CODIGO integer not null primary key, NOME varchar(20))"));
        exec(QStringLiteral("insert into FORN_T values (1, 'ALFA')"));
        exec(QStringLiteral("insert into FORN_T values (2, 'BETA')"));
        exec(QStringLiteral("insert into FORN_T values (3, 'GAMA')"));
        other_ = openAnother();
        tr_ = std::make_unique<kit::db::Transaction>(db());
        ds_ = std::make_unique<kit::db::DataSet>(*tr_);
        ds_->setSql(QStringLiteral("select * from FORN_T order by CODIGO"));
        ds_->setUpdateTable(QStringLiteral("FORN_T"), {QStringLiteral("CODIGO")});
        ds_->open();
        // Rows count from zero, so 1 is the row with CODIGO 2, the one two of the tests delete
        // from the other connection.
        ds_->moveTo(1);  // BETA shown
    }
    // The data set works on the transaction and the transaction on the database, so they go in
    // that order, before the base class takes down what it set up.
    void TearDown() override
    {
        ds_.reset();
        tr_.reset();
        other_.reset();
        DbTest::TearDown();
    }
    // Runs in a transaction of its own and commits before returning, so the row is already gone
    // when the question gets its answer.
    void deleteElsewhere(int code)
    {
        kit::db::Transaction t(*other_);
        kit::db::execute(t, QStringLiteral("delete from FORN_T where CODIGO = :c"), {{QStringLiteral("c"), code}});
        t.commit();
    }
    // How the registers delete the row asked about.
    bool deleteAsked()
    {
        // The action ignores the row it is handed and removes whatever row the set stands on. It
        // is right only if the cursor is on the asked row by the time it runs.
        return actOnAskedRow(*ds_, QStringLiteral("Confirma a exclusão?"), [this](const AskedRow&) {
            writeOrTell(
                *tr_, [this] { ds_->remove(); }, KeepOpen::Yes, kDeleteFailed);
        });
    }

    std::unique_ptr<kit::db::Database> other_;
    std::unique_ptr<kit::db::Transaction> tr_;
    std::unique_ptr<kit::db::DataSet> ds_;
};

TEST_F(AskedRowTwoSeats, ARowDeletedAndReListedDuringTheQuestionIsRefusedAndTheNeighbourKept)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true).meanwhile([this] {
        deleteElsewhere(2);
        ds_->refresh();  // the window's timer: the list now stands on GAMA
    });
    prompts->expectInformation(kit::db::kRowGoneText);
    EXPECT_FALSE(deleteAsked());
    EXPECT_EQ(scalar(QStringLiteral("select list(NOME) from FORN_T")).toString(), QStringLiteral("ALFA,GAMA"));
}

// Without a refresh the list still shows BETA, so the loss is found only when the delete is
// written. The single message then joins the failure text and the reason.
TEST_F(AskedRowTwoSeats, ARowDeletedButStillListedIsRefusedByTheWriteAndNothingIsReportedDone)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true).meanwhile([this] { deleteElsewhere(2); });
    prompts->expectInformation(kDeleteFailed + QLatin1Char('\n') + kit::db::kRowGoneText);
    deleteAsked();
    EXPECT_EQ(scalar(QStringLiteral("select list(NOME) from FORN_T")).toString(), QStringLiteral("ALFA,GAMA"));
}

TEST_F(AskedRowTwoSeats, AListReadAgainDuringTheQuestionActsOnTheRowAsked)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true).meanwhile([this] {
        // BETA was asked about at index 1 and now stands at index 0, where GAMA has taken index 1.
        // An action that remembered the position would delete GAMA; GAMA alone being left shows
        // BETA was found again.
        deleteElsewhere(1);  // another row goes: the list reads again and BETA moves up
        ds_->refresh();
        ds_->first();
    });
    EXPECT_TRUE(deleteAsked());
    EXPECT_EQ(scalar(QStringLiteral("select list(NOME) from FORN_T")).toString(), QStringLiteral("GAMA"));
}

TEST_F(AskedRowTwoSeats, AnAnswerNoWritesNothing)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), false);
    EXPECT_FALSE(deleteAsked());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from FORN_T")).toInt(), 3);
}

}  // namespace
