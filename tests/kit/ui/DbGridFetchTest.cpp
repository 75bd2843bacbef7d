// A grid over many rows reads them as it scrolls down to them, and a row's
// memo or picture when the row comes into view.
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/ui/DbGrid.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QScrollBar>
#include <stdexcept>

using kit::db::DataSet;

namespace {

constexpr int kGridRows = 1000;

class DbGridFetch : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec("create table T_LISTA (CODIGO integer not null primary key, NOME varchar(20), OBS blob sub_type text)");
        exec(QStringLiteral("insert into T_LISTA select n, 'PEDRA ' || n, 'obs ' || n from "
                            "(select first %1 row_number() over () as n from RDB$TYPES a cross join RDB$TYPES b)")
                 .arg(kGridRows));
        tr = std::make_unique<kit::db::Transaction>(db());
        ds = std::make_unique<DataSet>(*tr);
        ds->setSql("select * from T_LISTA order by CODIGO");
        ds->setUpdateTable("T_LISTA", {"CODIGO"});
        model = std::make_unique<kit::db::DataSetModel>(ds.get());
        model->setColumns({{"CODIGO", "CÓDIGO", 60, {}}, {"NOME", "NOME", 120, {}}, {"OBS", "OBS", 120, {}}});
        grid.setDataSetModel(model.get());
        grid.resize(400, 300);
    }
    void TearDown() override
    {
        grid.setDataSetModel(nullptr);
        model.reset();
        ds.reset();
        tr.reset();
        DbTest::TearDown();
    }
    void scrollToTheEnd()
    {
        grid.scrollToBottom();
        QApplication::processEvents();
    }

    std::unique_ptr<kit::db::Transaction> tr;
    std::unique_ptr<DataSet> ds;
    std::unique_ptr<kit::db::DataSetModel> model;
    kit::ui::DbGrid grid;
};

}  // namespace

TEST_F(DbGridFetch, TheGridReadsRowsAsItScrollsAndShowsEachRowsMemoAsItIs)
{
    ds->open();
    grid.show();
    QApplication::processEvents();
    EXPECT_EQ(model->rowCount(), DataSet::kFirstRows) << "the first screen at once";

    EXPECT_EQ(model->displayText(DataSet::kFirstRows - 1, 2), "obs 50") << "the first screen's memos";

    // Another seat changes the memo of a row not yet shown and deletes
    // another row read but not shown: they show as they are when the grid
    // comes to them.
    const auto other = openAnother();
    const auto theirs = [&](const char* sql) {
        kit::db::Transaction tr2(*other);
        kit::db::execute(tr2, sql);
        tr2.commit();
    };
    theirs("update T_LISTA set OBS = 'alterada' where CODIGO = 120");
    scrollToTheEnd();
    EXPECT_GT(model->rowCount(), DataSet::kFirstRows);
    EXPECT_LT(model->rowCount(), kGridRows) << "one more batch, not everything";
    theirs("delete from T_LISTA where CODIGO = 130");
    EXPECT_EQ(model->displayText(118, 2), "obs 119");
    EXPECT_EQ(model->displayText(119, 2), "alterada");
    EXPECT_EQ(model->displayText(129, 2), "") << "deleted meanwhile: no memo";
    EXPECT_EQ(model->displayText(130, 2), "obs 131");

    for (int i = 0; i < 20 && model->canFetchMore({}); ++i)
        scrollToTheEnd();
    EXPECT_EQ(model->rowCount(), kGridRows) << "every row, the deleted one read before it went";
    EXPECT_FALSE(ds->canFetchMore());

    // The cursor moved by code past the rows shown: the grid follows it.
    ds->close();
    ds->open();
    ds->moveTo(600);
    QApplication::processEvents();
    EXPECT_EQ(grid.currentIndex().row(), 600);
    EXPECT_EQ(model->displayText(600, 1), "PEDRA 602") << "read again without the deleted row";
}

// A row the cursor cannot leave (its post refused by a check with no text of
// its own): the grid goes back to it and says why in the kit's sentence.
TEST_F(DbGridFetch, ARowThatCannotBeLeftKeepsTheGridOnItAndSaysWhy)
{
    testsupport::ScriptedPromptsGuard prompts;
    ds->open();
    QApplication::processEvents();
    ds->beforePost = [](DataSet&) { throw std::runtime_error(""); };
    ds->edit();
    ds->setValue("NOME", "OUTRA");
    prompts->expectError("Houve um erro inesperado e a operação não foi concluída.");
    grid.setCurrentIndex(model->index(3, 1));
    QApplication::processEvents();
    EXPECT_EQ(ds->recNo(), 0);
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

// A list read newest first and shown last row first: it opens on its bottom
// row, the data set's first, reading one screen; scrolled up to its top it
// reads the next rows above, the rows on the screen staying put; a row chosen
// in the grid is the data set's row it shows.
TEST_F(DbGridFetch, AReversedGridStandsOnItsLastRowAndReadsUpwards)
{
    ds->setSql("select * from T_LISTA order by CODIGO desc");
    model->setReversed(true);
    ds->open();
    ds->first();
    grid.show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(model->rowCount(), DataSet::kFirstRows) << "one screen, nothing above read yet";
    EXPECT_EQ(model->data(model->index(DataSet::kFirstRows - 1, 0)).toString(), "1000") << "the newest at the bottom";
    EXPECT_EQ(model->data(model->index(0, 0)).toString(), "951");
    EXPECT_EQ(grid.currentIndex().row(), DataSet::kFirstRows - 1);
    EXPECT_FALSE(model->canFetchMore({})) << "the bottom never reads on";

    grid.scrollToTop();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_GT(model->rowCount(), DataSet::kFirstRows);
    EXPECT_LT(model->rowCount(), kGridRows) << "one more batch, not everything";
    EXPECT_EQ(model->data(model->index(model->rowCount() - 1, 0)).toString(), "1000");
    const int added = model->rowCount() - DataSet::kFirstRows;
    EXPECT_EQ(grid.rowAt(0), added) << "the row that was at the top is still there";

    grid.setCurrentIndex(model->index(added, 1));
    EXPECT_EQ(ds->field("CODIGO").asInt(), 951);
    int activated = -1;
    QObject::connect(&grid, &kit::ui::DbGrid::rowActivated, [&](int row) { activated = row; });
    Q_EMIT grid.doubleClicked(grid.currentIndex());
    EXPECT_EQ(activated, ds->recNo());
}
