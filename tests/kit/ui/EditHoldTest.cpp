// An edit keeps its row, and a run keeps what shaped its figures.
#include "kit/ui/EditHold.h"
#include "kit/ui/RunSelection.h"

#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace kit::ui;

TEST(EditHold, AHeldEditTurnsTheMoversOffAndBackAsTheyWere)
{
    QDialog window;
    // The window's object name selects the form of edit, so it is set before the hold is built.
    // Further down the name is passed to the constructor instead.
    window.setObjectName(QStringLiteral("TF_Dolar"));
    QLineEdit search(&window);
    QPushButton other(&window);
    // Disabled before begin() although it is passed as a mover: end() has to restore each
    // control's earlier state, not simply enable them all.
    QPushButton asleep(&window);
    asleep.setEnabled(false);
    EditHold hold(&window);
    ASSERT_EQ(hold.form(), EditForm::Held);

    hold.begin(7, {&search, &other, &asleep});
    EXPECT_TRUE(hold.active());
    EXPECT_FALSE(hold.isAddition());
    EXPECT_EQ(hold.key().toInt(), 7);
    EXPECT_FALSE(search.isEnabled());
    EXPECT_FALSE(other.isEnabled());

    hold.end();
    EXPECT_FALSE(hold.active());
    EXPECT_TRUE(search.isEnabled());
    EXPECT_TRUE(other.isEnabled());
    EXPECT_FALSE(asleep.isEnabled()) << "a control asleep before the edit stays asleep";
}

TEST(EditHold, AReTargetedEditKeepsTheClickedRowsKeyAndLeavesTheListLive)
{
    QDialog window;
    window.setObjectName(QStringLiteral("TF_Cadcheq"));
    QLineEdit list(&window);
    EditHold hold(&window);
    ASSERT_EQ(hold.form(), EditForm::Retarget);

    // In this form the list is handed over but stays enabled, because clicking another row is what
    // moves the edit: retarget(2) replaces key 1. After end() a retarget is ignored and the key
    // stays null.
    hold.begin(1, {&list});
    EXPECT_TRUE(list.isEnabled());
    hold.retarget(2);
    EXPECT_EQ(hold.key().toInt(), 2);
    hold.end();
    hold.retarget(3);
    EXPECT_TRUE(hold.key().isNull()) << "no edit, no key";
}

TEST(EditHold, AnAdditionHasNoKey)
{
    QDialog window;
    EditHold hold(&window, QStringLiteral("TF_Euro"));
    // A null key is what marks an addition.
    hold.begin(QVariant());
    EXPECT_TRUE(hold.isAddition());
}

// A window whose edit is its data set's: the hold begins with the set's
// edit, on the row's key (none for a new row), and ends with it.
class EditHoldFollowing : public testsupport::DbTest {};

TEST_F(EditHoldFollowing, TheHoldBeginsAndEndsWithTheDataSetsEdit)
{
    exec(QStringLiteral("create table QUOTES_T (CODIGO integer not null primary key, VALOR double precision)"));
    exec(QStringLiteral("insert into QUOTES_T values (7, 5.2)"));
    kit::db::Transaction tr(db());
    kit::db::DataSet quotes(tr);
    quotes.setSql(QStringLiteral("select * from QUOTES_T"));
    quotes.setUpdateTable(QStringLiteral("QUOTES_T"), {QStringLiteral("CODIGO")});
    quotes.open();
    QDialog window;
    QLineEdit list(&window);
    EditHold hold(&window, QStringLiteral("TF_Euro"));
    // From here nobody calls begin() or end(): edit() starts the hold with CODIGO of the current
    // row, 7, and post() ends it.
    hold.follow(quotes, {QStringLiteral("CODIGO")}, {&list});
    EXPECT_FALSE(hold.active());

    quotes.edit();
    EXPECT_TRUE(hold.active());
    EXPECT_EQ(hold.key().toInt(), 7);
    EXPECT_FALSE(list.isEnabled());
    quotes.setValue(QStringLiteral("VALOR"), 5.3);
    quotes.post();
    EXPECT_FALSE(hold.active());
    EXPECT_TRUE(list.isEnabled());

    // A new row has no key yet, so the hold reports an addition. cancel() is the other way out and
    // must release the list just as post() does.
    quotes.append();
    EXPECT_TRUE(hold.isAddition());
    quotes.cancel();
    EXPECT_FALSE(hold.active());
    EXPECT_TRUE(list.isEnabled());
}

TEST(RunSelection, EmptyBeforeAnyRunThenTheRunsOwnPeriod)
{
    RunSelection run;
    EXPECT_FALSE(run.isSet());
    EXPECT_EQ(run.periodText(), QString());

    run.start();
    // The period is kept as dates and turned into text on request, by default as "from a to" and
    // otherwise through the caller's pattern, with %1 the first day and %2 the last.
    run.setPeriod(QDate(2026, 3, 1), QDate(2026, 3, 31));
    run.set(QStringLiteral("vendedor"), QStringLiteral("JOÃO"));
    EXPECT_EQ(run.periodText(), QStringLiteral("01/03/2026 a 31/03/2026"));
    EXPECT_EQ(run.periodText(QStringLiteral("De %1 Até %2")), QStringLiteral("De 01/03/2026 Até 31/03/2026"));
    EXPECT_EQ(run.text(QStringLiteral("vendedor")), QStringLiteral("JOÃO"));

    // Starting again leaves the run set but drops its stored choices, while clear() goes back to
    // the state before any run.
    run.start();
    EXPECT_TRUE(run.isSet());
    EXPECT_FALSE(run.has(QStringLiteral("vendedor"))) << "a new run forgets the last one's choices";
    run.clear();
    EXPECT_FALSE(run.isSet());
}
