// Tables taken from grids and data sets, and how their values read as text.
#include "support/DbFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Query.h"
#include "kit/export/Export.h"

#include <QStandardItemModel>

using namespace kit::xport;

// Options are left at their defaults, under which a number reads with a comma for decimals and a
// date as day/month/year. The column's format decides a number's digits: 1234.5 gives 1.234,50
// under #,##0.00 and 1234,5 under none.
TEST(Table, CellTextOfEachKindOfValue)
{
    Options o;
    struct Case {
        QVariant value;
        const char* format;
        const char* text;
    };
    // A date-time at midnight reads as a bare date, seconds are dropped rather than rounded
    // (08:05:59 gives 08:05), and a null stays blank even under a number format.
    const Case cases[] = {
        {1234.5, "#,##0.00", "1.234,50"},
        {1234.5, "", "1234,5"},
        {42, "", "42"},
        {QDate(2024, 3, 5), "", "05/03/2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), "", "05/03/2024"},
        {QDateTime(QDate(2024, 3, 5), QTime(8, 5, 59)), "", "05/03/2024 08:05"},
        {QTime(8, 5, 59), "", "08:05"},
        {QDate(1899, 12, 30), "", ""},
        {QVariant(), "#,##0.00", ""},
        {true, "", "Sim"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellText(c.value, Column{{}, {}, 0, Qt::AlignLeft, c.format}, o), QString::fromUtf8(c.text))
            << c.value.toString().toStdString();
}

TEST(Table, FromAGridTakesTitlesAlignmentAndTheValuesNotTheirDisplay)
{
    QStandardItemModel m(2, 2);
    m.setHorizontalHeaderLabels({"Produto", "Valor"});
    m.setData(m.index(0, 0), "Granito");
    m.setData(m.index(0, 1), 10.5, Qt::EditRole);
    // The cell carries a vertical flag too; the table's column is expected to keep the horizontal
    // part alone.
    m.setData(m.index(0, 1), int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m.setData(m.index(1, 0), QString::fromUtf8("Mármore"));
    m.setData(m.index(1, 1), 7.0, Qt::EditRole);
    const Table t = Table::fromModel(m);
    ASSERT_EQ(t.columns.size(), 2);
    EXPECT_EQ(t.columns[1].title, "Valor");
    EXPECT_EQ(t.columns[1].alignment, Qt::AlignRight);
    EXPECT_EQ(t.rows[0][1], QVariant(10.5));
    EXPECT_EQ(t.rows[1][0], QVariant(QString::fromUtf8("Mármore")));
}

class TableFromDataSet : public testsupport::DbTest {};

TEST_F(TableFromDataSet, AGridOverADataSetGivesItsShownColumnsWithTheirFormats)
{
    exec("create table T_CLI (CODIGO integer, NOME varchar(40), LIMITE double precision, DTCAD date)");
    exec("insert into T_CLI values (1, :n, 1500, '2024-03-05')", {{"n", QString::fromUtf8("José")}});
    // The nulls in this row must come out as empty fields, "Ana;;" in the CSV below.
    exec("insert into T_CLI values (2, 'Ana', null, null)");
    kit::db::Transaction tr(db());
    kit::db::DataSet ds(tr);
    ds.setSql("select * from T_CLI order by CODIGO");
    ds.open();
    // Puts the cursor on the second row, number 1 counting from zero, so an export that left it on
    // the first row would be noticed.
    ds.last();
    kit::db::DataSetModel model(&ds);
    // CODIGO is selected but given no column here, so it must not reach the table.
    model.setColumns({{"NOME", "Nome", 140, {}, Qt::AlignLeft},
                      {"LIMITE", "Limite", 70, "#,##0.00", Qt::AlignRight | Qt::AlignVCenter},
                      {"DTCAD", "Cadastro", 0, {}, Qt::AlignLeft}});
    const Table t = Table::fromDataSetModel(model);
    ASSERT_EQ(t.columns.size(), 3);
    EXPECT_EQ(t.columns[1].title, "Limite");
    EXPECT_EQ(t.columns[1].format, "#,##0.00");
    EXPECT_EQ(t.columns[1].alignment, Qt::AlignRight);
    EXPECT_EQ(t.columns[0].width, 20);  // grid pixels to characters
    // The bytes open with the UTF-8 byte order mark, é takes two bytes, and semicolons part the
    // fields, so the comma in 1.500,00 needs no quotes.
    EXPECT_EQ(render(t, Format::Csv, {}),
              QByteArray("\xEF\xBB\xBF"
                         "Nome;Limite;Cadastro\r\nJos\xC3\xA9;1.500,00;05/03/2024\r\nAna;;\r\n"));
    EXPECT_EQ(ds.recNo(), 1);  // the cursor stays where it was
}

// An export taken while the user changes a row reads it as typed and leaves
// the edit pending, on the same row, with nothing written.
TEST_F(TableFromDataSet, ExportingDuringAnEditLeavesTheEditPendingAndWritesNothing)
{
    exec("create table T_CLI (CODIGO integer not null primary key, NOME varchar(40))");
    exec("insert into T_CLI values (1, 'Ana')");
    exec("insert into T_CLI values (2, 'Beto')");
    kit::db::Transaction tr(db());
    kit::db::DataSet ds(tr);
    ds.setSql("select * from T_CLI order by CODIGO");
    ds.setUpdateTable("T_CLI", {"CODIGO"});
    ds.open();
    ds.last();
    ds.edit();
    ds.setValue("NOME", "Bruno");
    kit::db::DataSetModel model(&ds);
    model.setColumns({{"NOME", "Nome", 0, {}, Qt::AlignLeft}});

    // Both tables are built before the loop body first runs, so the state checks after the loop
    // cover the two ways of exporting.
    for (const Table& t : {Table::fromDataSet(ds, {Column{"Nome", "NOME"}}), Table::fromDataSetModel(model)}) {
        ASSERT_EQ(t.rows.size(), 2);
        EXPECT_EQ(t.rows[1][0], QVariant(QString("Bruno")));
    }
    EXPECT_EQ(ds.state(), kit::db::DataSet::State::Edit);
    EXPECT_EQ(ds.recNo(), 1);
    // Read through the data set's own transaction, where even an uncommitted update would show.
    EXPECT_EQ(kit::db::scalar(tr, "select NOME from T_CLI where CODIGO = 2").toString(), "Beto");
}
