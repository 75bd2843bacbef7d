// A grid's titles and values read whole: a column narrower than its title or
// than its widest value (a date, an amount of nine integer digits) is
// widened; the titles keep their weight on the selected row's columns. A cell
// typed into holds no more than its column.
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/GridTitles.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMap>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <memory>

using kit::db::DataSet;

namespace {

class DbGridColumns : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(
            "create table T_CONTAS (CODIGO integer not null primary key, NOME varchar(20), "
            "VENCIMENTO date, LANCADO timestamp, VALOR numeric(15,2), QTDE double precision)");
        exec("insert into T_CONTAS values (1, 'ANA', '2026-12-16', '2026-12-16 10:00:00', 12.5, 3)");
        tr = std::make_unique<kit::db::Transaction>(db());
        ds = std::make_unique<DataSet>(*tr);
        ds->setSql("select * from T_CONTAS");
        model = std::make_unique<kit::db::DataSetModel>(ds.get());
    }
    void TearDown() override
    {
        grid.setDataSetModel(nullptr);
        model.reset();
        ds.reset();
        tr.reset();
        DbTest::TearDown();
    }
    // What the header needs for `title` in its normal weight, and a cell for `text`.
    int titleRoom(const QString& title) const
    {
        const QHeaderView* h = grid.horizontalHeader();
        return h->fontMetrics().horizontalAdvance(title) + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin);
    }
    int textRoom(const QString& text) const { return grid.fontMetrics().horizontalAdvance(text); }

    std::unique_ptr<kit::db::Transaction> tr;
    std::unique_ptr<DataSet> ds;
    std::unique_ptr<kit::db::DataSetModel> model;
    kit::ui::DbGrid grid;
};

}  // namespace

TEST_F(DbGridColumns, EachColumnHoldsItsTitleAndItsWidestValue)
{
    model->setColumns({{"NOME", "DT.CADASTRO", 20},
                       {"VENCIMENTO", "VENC.", 30, "dd/MM/yyyy"},
                       {"LANCADO", "LANC.", 30},
                       {"VALOR", "VALOR", 40, "##########,0.00"},
                       {"QTDE", "QTDE", 45, "#,##0.000"},
                       {"CODIGO", "CÓDIGO", 200}});
    ds->open();
    grid.setDataSetModel(model.get());
    grid.show();
    const struct {
        int column;
        const char* reads;  // the widest text the column must hold
    } cases[] = {
        {0, "DT.CADASTRO"},     // the title, in normal weight
        {1, "28/12/2028"},      // a date in its pattern
        {2, "28/12/2028"},      // a timestamp's day
        {3, "999.999.999,99"},  // an amount of nine integer digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reads);
        EXPECT_GE(grid.columnWidth(c.column), textRoom(QString::fromUtf8(c.reads)));
        EXPECT_GE(grid.columnWidth(c.column), titleRoom(model->columns()[c.column].title));
    }
    EXPECT_EQ(grid.columnWidth(4), 45) << "a quantity keeps the width it was given";
    EXPECT_EQ(grid.columnWidth(5), 200) << "a width that holds them is kept";

    // A row selected leaves the titles in their weight.
    grid.selectRow(0);
    EXPECT_FALSE(grid.horizontalHeader()->highlightSections());
}

TEST_F(DbGridColumns, ADateColumnWithoutPatternIsWidenedOnceTheRowsAreRead)
{
    model->setColumns({{"VENCIMENTO", "VENC.", 30}});
    grid.setDataSetModel(model.get());
    ds->open();
    EXPECT_GE(grid.columnWidth(0), textRoom("28/12/2028"));
}

// A report's list or a sheet, on a plain table: the same titles whole, also
// when they change after the grid was set up.
TEST(GridTitles, APlainTableShowsItsTitlesWholeAndInTheirWeight)
{
    QStandardItemModel model(1, 2);
    model.setHorizontalHeaderLabels({"Nº", "QTDE"});
    QTableView grid;
    grid.setModel(&model);
    grid.setColumnWidth(0, 10);
    kit::ui::readableTitles(grid);
    grid.show();
    const auto needs = [&](const QString& title) {
        const QHeaderView* h = grid.horizontalHeader();
        return h->fontMetrics().horizontalAdvance(title) + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin);
    };
    EXPECT_GE(grid.columnWidth(0), needs("Nº"));
    model.setHorizontalHeaderLabels({"Nº", "Tempo Acabamento (horas)"});
    EXPECT_GE(grid.columnWidth(1), needs("Tempo Acabamento (horas)"));
    model.setColumnCount(3);
    model.setHorizontalHeaderItem(2, new QStandardItem("Qtde Cerrada - m2"));
    EXPECT_GE(grid.columnWidth(2), needs("Qtde Cerrada - m2"));
    EXPECT_FALSE(grid.horizontalHeader()->highlightSections());
}

// A sheet's table releases its own model after its header: nothing is fitted
// then.
TEST(GridTitles, ASheetReleasedWithItsTitlesFittedEndsQuietly)
{
    auto sheet = std::make_unique<QTableWidget>(2, 2);
    sheet->setHorizontalHeaderLabels({"A", "Qtde Cerrada - m2"});
    kit::ui::readableTitles(*sheet);
    sheet->show();
    sheet.reset();
    SUCCEED();
}

// A cell typed into takes no more characters than its column holds (the text
// columns); the other columns' editors keep their own limits.
TEST_F(DbGridColumns, ACellTypedIntoTakesNoMoreThanItsColumnHolds)
{
    ds->open();
    model->setAllColumns();
    grid.setDataSetModel(model.get());
    const QMap<QString, int> limits{{QStringLiteral("NOME"), 20}};
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString field = model->columns().at(c).field;
        std::unique_ptr<QWidget> editor(
            grid.itemDelegate()->createEditor(grid.viewport(), QStyleOptionViewItem(), model->index(0, c)));
        auto* line = qobject_cast<QLineEdit*>(editor.get());
        if (limits.contains(field)) {
            ASSERT_TRUE(line) << qPrintable(field);
            EXPECT_EQ(line->maxLength(), limits.value(field));
        } else if (line) {
            EXPECT_EQ(line->maxLength(), QLineEdit().maxLength()) << qPrintable(field);
        }
    }
}
