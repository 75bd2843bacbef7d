// What stands for a list's current row follows every way the row becomes
// current, and an open edit decides by its form whether it is refilled.
#include "kit/ui/RowFollow.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EditHold.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

using namespace kit::ui;

namespace rowfollowtest {

class RowFollowTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(QStringLiteral("create table ROOMS_T (CODIGO integer not null primary key, NOME varchar(20))"));
        exec(QStringLiteral("insert into ROOMS_T values (1, 'COZINHA')"));
        exec(QStringLiteral("insert into ROOMS_T values (2, 'SALA')"));
        tr = std::make_unique<kit::db::Transaction>(db());
        rooms = std::make_unique<kit::db::DataSet>(*tr);
        rooms->setSql(QStringLiteral("select * from ROOMS_T order by CODIGO"));
        rooms->setUpdateTable(QStringLiteral("ROOMS_T"), {QStringLiteral("CODIGO")});
        rooms->open();
    }
    void TearDown() override
    {
        rooms.reset();
        tr.reset();
        DbTest::TearDown();
    }
    QString name() const { return rooms->value(QStringLiteral("NOME")).toString(); }

    std::unique_ptr<kit::db::Transaction> tr;
    std::unique_ptr<kit::db::DataSet> rooms;
};

void press(DbGrid& grid, int row, Qt::MouseButton button)
{
    const QPointF at = grid.visualRect(grid.model()->index(row, 0)).center();
    QMouseEvent down(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), button, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &up);
}

}  // namespace rowfollowtest

using rowfollowtest::RowFollowTest;

TEST_F(RowFollowTest, TheBoxesFollowEveryRowChangeOfTheList)
{
    QDialog window;
    QLineEdit box(&window);
    followRow(*rooms, &window, [&] { box.setText(name()); });
    rooms->moveTo(1);
    EXPECT_EQ(box.text(), QStringLiteral("SALA"));
    rooms->first();
    EXPECT_EQ(box.text(), QStringLiteral("COZINHA"));
    rooms->last();
    rooms->close();
    rooms->open();  // a re-list stands on the first row again
    EXPECT_EQ(box.text(), QStringLiteral("COZINHA"));
}

TEST_F(RowFollowTest, AHeldEditRefillsNothingUntilItEnds)
{
    QDialog window;
    window.setObjectName(QStringLiteral("TF_Usuario"));
    QLineEdit box(&window);
    EditHold hold(&window);
    ASSERT_EQ(hold.form(), EditForm::Held);
    followRow(*rooms, &window, [&] { box.setText(name()); }, {&hold});
    hold.begin(1);
    box.setText(QStringLiteral("TYPED"));
    rooms->moveTo(1);  // a refused confirm reads the list again
    EXPECT_EQ(box.text(), QStringLiteral("TYPED"));
    hold.end();
    rooms->first();
    EXPECT_EQ(box.text(), QStringLiteral("COZINHA"));
}

TEST_F(RowFollowTest, AReTargetedEditIsRefilledAndKeepsTheRowReached)
{
    QDialog window;
    window.setObjectName(QStringLiteral("TF_Cadcheq"));
    QLineEdit box(&window);
    EditHold hold(&window);
    ASSERT_EQ(hold.form(), EditForm::Retarget);
    rooms->setKeyFields({QStringLiteral("CODIGO")});
    followRow(*rooms, &window, [&] { box.setText(name()); }, {&hold});
    hold.begin(1);
    rooms->moveTo(1);
    EXPECT_EQ(box.text(), QStringLiteral("SALA"));
    EXPECT_EQ(hold.key().toInt(), 2);
    hold.end();

    // an addition stays an addition
    hold.begin(QVariant());
    rooms->first();
    EXPECT_EQ(box.text(), QStringLiteral("COZINHA"));
    EXPECT_TRUE(hold.isAddition());
}

TEST_F(RowFollowTest, TheRowTheUserChoseFollowsHisRoadsInTheGridAndNotALoad)
{
    QDialog window;
    window.resize(400, 300);
    DbGrid grid(&window);
    grid.resize(380, 280);
    kit::db::DataSetModel model(rooms.get());
    model.setColumns({{QStringLiteral("NOME"), QStringLiteral("NOME"), 120, {}}});
    grid.setDataSetModel(&model);
    QLineEdit chosen(&window);
    followChosenRow(grid, &window, [&] { chosen.setText(name()); });
    window.show();
    QApplication::processEvents();

    rooms->moveTo(1);  // a load, a re-list: not the user's choice
    EXPECT_TRUE(chosen.text().isEmpty());
    rowfollowtest::press(grid, 0, Qt::RightButton);
    EXPECT_EQ(chosen.text(), QStringLiteral("COZINHA")) << "the right button makes the row current too";
    grid.setFocus();
    QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("S"));
    QApplication::sendEvent(&grid, &s);
    EXPECT_EQ(chosen.text(), QStringLiteral("SALA")) << "a letter typed finds the row";
    chosen.clear();
    rowfollowtest::press(grid, 1, Qt::LeftButton);
    EXPECT_EQ(chosen.text(), QStringLiteral("SALA")) << "a press on the current row chooses it again";
}

TEST_F(RowFollowTest, AFailureWhileShowingIsToldAndTheListGoesOn)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectError(QStringLiteral("falhou"));
    QDialog window;
    int shown = 0;
    followRow(*rooms, &window, [&] {
        ++shown;
        throw std::runtime_error("falhou");
    });
    EXPECT_NO_THROW(rooms->moveTo(1));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(name(), QStringLiteral("SALA"));
}

TEST_F(RowFollowTest, AMoveByCodeFillsTheChosenRowsBoxesFromTheRowReached)
{
    QDialog window;
    window.setObjectName(QStringLiteral("TF_Usuario"));
    window.resize(400, 300);
    DbGrid grid(&window);
    grid.resize(380, 280);
    kit::db::DataSetModel model(rooms.get());
    model.setColumns({{QStringLiteral("NOME"), QStringLiteral("NOME"), 120, {}}});
    grid.setDataSetModel(&model);
    QLineEdit chosen(&window);
    int shown = 0;
    RowFollower& follower = followChosenRow(grid, &window, [&] {
        ++shown;
        chosen.setText(name());
    });
    window.show();
    QApplication::processEvents();

    rowfollowtest::press(grid, 1, Qt::LeftButton);
    ASSERT_EQ(chosen.text(), QStringLiteral("SALA"));
    shown = 0;
    // a print that puts the list back on its first row
    follower.moveByCode([&] {
        rooms->last();
        rooms->first();
    });
    EXPECT_EQ(chosen.text(), QStringLiteral("COZINHA"));
    EXPECT_EQ(shown, 1) << "the row reached is shown once";
    // a re-list stands on the first row again
    rowfollowtest::press(grid, 1, Qt::LeftButton);
    ASSERT_EQ(chosen.text(), QStringLiteral("SALA"));
    follower.moveByCode([&] {
        rooms->close();
        rooms->open();
    });
    EXPECT_EQ(chosen.text(), QStringLiteral("COZINHA"));

    // an edit held keeps its boxes through a move by code
    EditHold hold(&window);
    ASSERT_EQ(hold.form(), EditForm::Held);
    follower.alsoHeldBy(hold);
    hold.begin(1);
    chosen.setText(QStringLiteral("TYPED"));
    follower.moveByCode([&] { rooms->moveTo(1); });
    EXPECT_EQ(chosen.text(), QStringLiteral("TYPED"));
    hold.end();
}

// A confirm that re-lists before its panel closes: the edit held keeps the
// boxes, and when it ends they show the row the list stands on, never the
// figures read before the re-list.
TEST_F(RowFollowTest, AMoveByCodeUnderAHeldEditIsShownWhenTheEditEnds)
{
    QDialog window;
    window.setObjectName(QStringLiteral("TF_Usuario"));
    DbGrid grid(&window);
    kit::db::DataSetModel model(rooms.get());
    model.setColumns({{QStringLiteral("NOME"), QStringLiteral("NOME"), 120, {}}});
    grid.setDataSetModel(&model);
    QLineEdit chosen(&window);
    EditHold hold(&window);
    ASSERT_EQ(hold.form(), EditForm::Held);
    int shown = 0;
    RowFollower& follower = followChosenRow(grid, &window,
                                            [&] {
                                                ++shown;
                                                chosen.setText(name());
                                            },
                                            {&hold});
    hold.begin(1);
    chosen.setText(QStringLiteral("TYPED"));
    follower.moveByCode([&] { rooms->moveTo(1); });
    follower.moveByCode([&] { rooms->moveTo(1); });
    EXPECT_EQ(chosen.text(), QStringLiteral("TYPED"));
    EXPECT_EQ(shown, 0);
    hold.end();
    EXPECT_EQ(chosen.text(), QStringLiteral("SALA"));
    EXPECT_EQ(shown, 1) << "the row reached is shown once when the edit ends";
    // an edit ended with nothing moved under it shows nothing
    hold.begin(2);
    chosen.setText(QStringLiteral("TYPED"));
    hold.end();
    EXPECT_EQ(chosen.text(), QStringLiteral("TYPED"));
}

// A move that fails after the list moved (read again, the row sought not
// found): the boxes show the row the list stands on, and the failure goes on.
TEST_F(RowFollowTest, AMoveByCodeThatFailsShowsTheRowReached)
{
    QDialog window;
    DbGrid grid(&window);
    kit::db::DataSetModel model(rooms.get());
    model.setColumns({{QStringLiteral("NOME"), QStringLiteral("NOME"), 120, {}}});
    grid.setDataSetModel(&model);
    QLineEdit chosen(&window);
    RowFollower& follower = followChosenRow(grid, &window, [&] { chosen.setText(name()); });
    chosen.setText(QStringLiteral("COZINHA"));
    EXPECT_THROW(follower.moveByCode([&] {
        rooms->moveTo(1);
        throw std::runtime_error("não achou");
    }),
                 std::runtime_error);
    EXPECT_EQ(chosen.text(), QStringLiteral("SALA"));
}

// The sales form shows its items in several lists, each with the boxes of the
// row the user chose there: a print that moves the items by code fills every
// one of them from the row reached.
TEST_F(RowFollowTest, AMoveByCodeOfADataSetFillsTheBoxesOfEveryListOverIt)
{
    QDialog window;
    window.setObjectName(QStringLiteral("TF_Usuario"));
    window.resize(400, 600);
    kit::db::DataSetModel model(rooms.get());
    model.setColumns({{QStringLiteral("NOME"), QStringLiteral("NOME"), 120, {}}});
    DbGrid one(&window), other(&window);
    one.resize(380, 280);
    other.setGeometry(0, 300, 380, 280);
    one.setDataSetModel(&model);
    other.setDataSetModel(&model);
    QLineEdit chosenOne(&window), chosenOther(&window);
    RowFollower& followsOne = followChosenRow(one, &window, [&] { chosenOne.setText(name()); });
    followChosenRow(other, &window, [&] { chosenOther.setText(name()); });
    // a list of another data set is not moved
    QLineEdit apart(&window);
    DbGrid elsewhere(&window);
    followChosenRow(elsewhere, &window, [&] { apart.setText(QStringLiteral("SHOWN")); });
    window.show();
    QApplication::processEvents();

    rowfollowtest::press(one, 1, Qt::LeftButton);
    rowfollowtest::press(other, 1, Qt::LeftButton);
    ASSERT_EQ(chosenOne.text(), QStringLiteral("SALA"));
    ASSERT_EQ(chosenOther.text(), QStringLiteral("SALA"));
    moveByCode(*rooms, [&] {
        rooms->close();
        rooms->open();
        rooms->first();
    });
    EXPECT_EQ(chosenOne.text(), QStringLiteral("COZINHA"));
    EXPECT_EQ(chosenOther.text(), QStringLiteral("COZINHA"));
    EXPECT_TRUE(apart.text().isEmpty());

    // an edit held keeps its boxes through the move
    EditHold hold(&window);
    followsOne.alsoHeldBy(hold);
    hold.begin(1);
    chosenOne.setText(QStringLiteral("TYPED"));
    moveByCode(*rooms, [&] { rooms->moveTo(1); });
    EXPECT_EQ(chosenOne.text(), QStringLiteral("TYPED"));
    EXPECT_EQ(chosenOther.text(), QStringLiteral("SALA"));
    hold.end();
}

// A move of the data set made under a held edit (a tool of another panel that
// reads the items again while an item is altered): the boxes keep the line
// typed, and when the edit ends they show the row the list stands on.
TEST_F(RowFollowTest, AMoveByCodeOfADataSetUnderAHeldEditIsShownWhenTheEditEnds)
{
    QDialog window;
    window.setObjectName(QStringLiteral("TF_Usuario"));
    DbGrid grid(&window);
    kit::db::DataSetModel model(rooms.get());
    model.setColumns({{QStringLiteral("NOME"), QStringLiteral("NOME"), 120, {}}});
    grid.setDataSetModel(&model);
    QLineEdit chosen(&window);
    EditHold hold(&window);
    ASSERT_EQ(hold.form(), EditForm::Held);
    int shown = 0;
    followChosenRow(grid, &window,
                    [&] {
                        ++shown;
                        chosen.setText(name());
                    },
                    {&hold});
    hold.begin(1);
    chosen.setText(QStringLiteral("TYPED"));
    moveByCode(*rooms, [&] { rooms->moveTo(1); });
    EXPECT_EQ(chosen.text(), QStringLiteral("TYPED"));
    hold.end();
    EXPECT_EQ(chosen.text(), QStringLiteral("SALA"));
    EXPECT_EQ(shown, 1) << "the row reached is shown once when the edit ends";
}

// A move of the data set that fails after the list moved: every list over it
// shows the row the list stands on, and the failure goes on.
TEST_F(RowFollowTest, AMoveByCodeOfADataSetThatFailsShowsTheRowReached)
{
    QDialog window;
    DbGrid grid(&window);
    kit::db::DataSetModel model(rooms.get());
    model.setColumns({{QStringLiteral("NOME"), QStringLiteral("NOME"), 120, {}}});
    grid.setDataSetModel(&model);
    QLineEdit chosen(&window);
    int shown = 0;
    followChosenRow(grid, &window, [&] {
        ++shown;
        chosen.setText(name());
    });
    chosen.setText(QStringLiteral("COZINHA"));
    EXPECT_THROW(moveByCode(*rooms,
                            [&] {
                                rooms->moveTo(1);
                                throw std::runtime_error("não achou");
                            }),
                 std::runtime_error);
    EXPECT_EQ(chosen.text(), QStringLiteral("SALA"));
    EXPECT_EQ(shown, 1);
}
