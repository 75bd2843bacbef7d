/*
 * Checks that form widgets and a grid keep in step with a data set, in both directions, on a small
 * table made for each test. A test binds columns, opens the set and then either moves the set and
 * looks at the widgets, or changes a widget and looks at the set's state and values. Tests that
 * check what was stored post the row, commit the transaction and then read the table with scalar.
 * Transaction, set and link each rest on the one before, so they are made in that order and
 * dropped in reverse.
 */
#include "Keys.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/ImageView.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/UpperEdit.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using kit::db::DataSet;
using kit::ui::DataLink;
using uitest::type;

namespace {

// A small register of its own, so the test does not depend on the shop's
// tables: two stones.
class DataLinkTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        exec(
            "create table T_PEDRA (CODIGO integer not null primary key, NOME varchar(20),"
            " PRECO double precision, DT_CAD date, ATIVO char(1), OBS blob sub_type text,"
            " UF varchar(2), FOTO blob sub_type binary)");
        exec(
            "insert into T_PEDRA (CODIGO, NOME, PRECO, DT_CAD, ATIVO, OBS, UF)"
            " values (:c, :n, :p, :d, :a, :o, :u)",
            {{"c", 1},
             {"n", "GRANITO PRETO"},
             {"p", 350.5},
             {"d", QDate(2024, 3, 15)},
             {"a", "S"},
             {"o", "polido"},
             {"u", "ES"}});
        // DT_CAD and OBS are left out and so are NULL, which gives the tests a row with a blank
        // date and an empty memo. FOTO is NULL in both rows.
        exec(
            "insert into T_PEDRA (CODIGO, NOME, PRECO, ATIVO, UF)"
            " values (:c, :n, :p, :a, :u)",
            {{"c", 2}, {"n", "MARMORE BRANCO"}, {"p", 1200.0}, {"a", "N"}, {"u", "MG"}});
        // A combo box that is not editable can only show a text in its list, so the states must be
        // there before a row is shown or "SP" is chosen.
        uf->addItems({"ES", "MG", "SP"});
        freshDataSet();
    }

    // Drops the link, the set and the transaction from the last built to the first, then builds
    // the last two again. The link stays empty until the test binds. With writable false the set
    // gets no update table, which must leave its widgets read-only.
    void freshDataSet(bool writable = true)
    {
        link.reset();
        ds.reset();
        tr = std::make_unique<kit::db::Transaction>(db());
        ds = std::make_unique<DataSet>(*tr);
        ds->setSql("select * from T_PEDRA order by CODIGO");
        if (writable)
            ds->setUpdateTable("T_PEDRA", {"CODIGO"});
    }
    void TearDown() override
    {
        // The link goes first, while the set and the widgets it connects are still alive.
        link.reset();
        ds.reset();
        tr.reset();
        DbTest::TearDown();
    }

    // Ties the widgets to the set of the moment, so it has to be called again after freshDataSet.
    // It is called with the set still closed; opening the set is what fills the widgets.
    void bindAll()
    {
        link = std::make_unique<DataLink>(ds.get());
        link->bind(nome, "NOME");
        link->bind(preco, "PRECO");
        link->bind(data, "DT_CAD");
        link->bind(obs, "OBS");
        link->bind(uf, "UF");
        // "S" stands for checked and "N" for unchecked, both when a row is shown and when a click
        // is written.
        link->bindCheck(ativo, "ATIVO", "S", "N");
    }

    std::unique_ptr<kit::db::Transaction> tr;
    std::unique_ptr<DataSet> ds;
    std::unique_ptr<DataLink> link;
    // Parent of the widgets below, which it deletes. They last for the whole test, even when the
    // link and the set are built again.
    QWidget form;
    kit::ui::UpperEdit* nome = new kit::ui::UpperEdit(&form);
    kit::ui::RealEdit* preco = new kit::ui::RealEdit(&form);
    kit::ui::DateEdit* data = new kit::ui::DateEdit(&form);
    QPlainTextEdit* obs = new QPlainTextEdit(&form);
    QComboBox* uf = new QComboBox(&form);
    QCheckBox* ativo = new QCheckBox(&form);
};

}  // namespace

TEST_F(DataLinkTest, WidgetsFollowTheCursor)
{
    bindAll();
    ds->open();
    EXPECT_EQ(nome->text(), "GRANITO PRETO");
    EXPECT_EQ(preco->text(), "350,50");
    EXPECT_EQ(data->text(), "15/03/2024");
    EXPECT_EQ(obs->toPlainText(), "polido");
    EXPECT_EQ(uf->currentText(), "ES");
    EXPECT_TRUE(ativo->isChecked());
    EXPECT_EQ(nome->maxLength(), 20) << "no more can be typed than the column holds";

    ds->next();
    EXPECT_EQ(nome->text(), "MARMORE BRANCO");
    // The box shows two decimals, a comma before them and a dot for thousands: 1200.0 becomes
    // 1.200,00.
    EXPECT_EQ(preco->text(), "1.200,00");
    EXPECT_EQ(data->text(), "  /  /    ") << "a NULL date shows the blank mask";
    EXPECT_EQ(obs->toPlainText(), "");
    EXPECT_EQ(uf->currentText(), "MG");
    EXPECT_FALSE(ativo->isChecked());
    EXPECT_EQ(ds->state(), DataSet::State::Browse) << "showing a row edits nothing";
}

TEST_F(DataLinkTest, EditingABoundWidgetPutsTheRowInEditAndWritesThrough)
{
    bindAll();
    ds->open();
    ASSERT_EQ(ds->state(), DataSet::State::Browse);

    // With the old name selected, the typed text replaces it instead of being added to it.
    nome->selectAll();
    type(nome, "granito verde");  // typed by the user
    EXPECT_EQ(ds->state(), DataSet::State::Edit);
    EXPECT_EQ(ds->value("NOME").toString(), "GRANITO VERDE");
    EXPECT_EQ(nome->text(), "GRANITO VERDE") << "the edit is not refilled under the user's fingers";

    // These changes come from code, not from keys, and must reach the row just the same.
    preco->setValue(412.345);
    data->setDate(QDate(2025, 1, 2));
    obs->setPlainText("levigado");
    uf->setCurrentText("SP");
    ativo->setChecked(false);
    // The price box keeps two decimals, so 412.345 reaches the row as 412.35, and that is also
    // what the table holds after the post.
    EXPECT_DOUBLE_EQ(ds->value("PRECO").toDouble(), 412.35);
    EXPECT_EQ(ds->value("ATIVO").toString(), "N");

    ds->post();
    tr->commit();
    EXPECT_EQ(scalar("select NOME from T_PEDRA where CODIGO = 1").toString(), "GRANITO VERDE");
    EXPECT_DOUBLE_EQ(scalar("select PRECO from T_PEDRA where CODIGO = 1").toDouble(), 412.35);
    EXPECT_EQ(scalar("select DT_CAD from T_PEDRA where CODIGO = 1").toDate(), QDate(2025, 1, 2));
    EXPECT_EQ(scalar("select OBS from T_PEDRA where CODIGO = 1").toString(), "levigado");
    EXPECT_EQ(scalar("select UF from T_PEDRA where CODIGO = 1").toString(), "SP");
    EXPECT_EQ(scalar("select ATIVO from T_PEDRA where CODIGO = 1").toString(), "N");
}

TEST_F(DataLinkTest, AHalfTypedDateIsNotWrittenAndClearingItWritesNull)
{
    bindAll();
    ds->open();
    // The blank mask counts as no date, so the 15/03/2024 of this row gives way to NULL.
    data->setText("  /  /    ");
    EXPECT_TRUE(ds->value("DT_CAD").isNull());
    // Typing goes in at the cursor, so it is put at the start of the mask.
    data->setCursorPosition(0);
    type(data, "0102");  // "01/02/    ": no date yet
    EXPECT_TRUE(ds->value("DT_CAD").isNull());
    // Typing goes on where the first four digits ended and completes 01/02/2026. The day comes
    // first, so this is 1 February.
    type(data, "2026");
    EXPECT_EQ(ds->value("DT_CAD").toDate(), QDate(2026, 2, 1));
}

// A date box holding no date writes nothing, so a post refuses with its
// message: the row stays in editing and the date is never dropped unsaid.
TEST_F(DataLinkTest, APostWithABoxHoldingNoDateRefusesAndKeepsTheRow)
{
    bindAll();
    ds->open();
    // A date half typed, a day February does not have, and digits that make no date at all.
    for (const char* typed : {"0102", "31022026", "99999999"}) {
        SCOPED_TRACE(typed);
        // Each pass starts from the blank mask, since the one before leaves its refused text in
        // the box.
        data->setText("  /  /    ");
        data->setCursorPosition(0);
        type(data, QString::fromLatin1(typed));
        ASSERT_TRUE(ds->isEditing());
        // The exception is caught by hand because its text has to match the box's own refusal, not
        // only its type.
        try {
            ds->post();
            ADD_FAILURE() << "the post went through";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), data->refusal());
        }
        EXPECT_TRUE(ds->isEditing());
    }
    // The box still holds the last text of the loop, and the refusal quotes it with the mask's
    // slashes.
    EXPECT_EQ(data->refusal(), QString::fromUtf8("'99/99/9999' não é uma data válida"));
    // The refused posts left the row in editing, so a valid date is enough for the same row to be
    // posted.
    data->setDate(QDate(2026, 3, 1));
    ds->post();
    tr->commit();
    EXPECT_EQ(scalar("select DT_CAD from T_PEDRA where CODIGO = 1").toDate(), QDate(2026, 3, 1));
}

TEST_F(DataLinkTest, CancelPutsTheOldValuesBackInTheWidgets)
{
    bindAll();
    ds->open();
    // What the name becomes does not matter here. The key and the click only have to put the row
    // in editing and leave both widgets different from the stored values.
    type(nome, "X");
    ativo->click();
    ASSERT_EQ(ds->state(), DataSet::State::Edit);
    ds->cancel();
    EXPECT_EQ(nome->text(), "GRANITO PRETO");
    EXPECT_TRUE(ativo->isChecked());
}

TEST_F(DataLinkTest, TypingIntoAnEmptySetAppendsARow)
{
    // No code is below zero, so the set opens empty. The statement is replaced before the set is
    // opened.
    ds->setSql("select * from T_PEDRA where CODIGO < 0");
    bindAll();
    ds->open();
    ASSERT_TRUE(ds->isEmpty());
    // There is no row to edit, so the first key has to start a new one. It is not posted: its key,
    // CODIGO, has no value.
    type(nome, "quartzo");
    EXPECT_EQ(ds->state(), DataSet::State::Insert);
    EXPECT_EQ(ds->value("NOME").toString(), "QUARTZO");
}

TEST_F(DataLinkTest, WhenWidgetsAreReadOnly)
{
    // arrange brings the set and the link to a state after the widgets are bound, and readOnly is
    // what they must then show. So the widgets have to follow each later change of state, not only
    // the state at binding.
    struct Case {
        const char* name;
        std::function<void(DataSet&, DataLink&)> arrange;
        bool readOnly;
        bool writable = true;  // the set has an update description
    };
    const Case cases[] = {
        {"closed", [](DataSet&, DataLink&) {}, true},
        {"open, auto-edit", [](DataSet& set, DataLink& dl) { set.open(); }, false},
        {"open, auto-edit off",
         [](DataSet& set, DataLink& dl) {
             set.open();
             dl.setAutoEdit(false);
         },
         true},
        {"auto-edit off, in edit",
         [](DataSet& set, DataLink& dl) {
             set.open();
             dl.setAutoEdit(false);
             // The call to edit() opens the row to the user although auto-edit is off: that
             // setting only stops the widgets from starting an edit by themselves.
             set.edit();
         },
         false},
        {"no update description", [](DataSet& set, DataLink&) { set.open(); }, true, false},
        {"reopened then closed",
         [](DataSet& set, DataLink& dl) {
             set.open();
             set.close();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The auto-edit setting belongs to the link and the open state to the set, so both are
        // made anew for each case.
        freshDataSet(c.writable);
        bindAll();
        c.arrange(*ds, *link);
        EXPECT_EQ(nome->isReadOnly(), c.readOnly);
        EXPECT_EQ(preco->isReadOnly(), c.readOnly);
        EXPECT_EQ(obs->isReadOnly(), c.readOnly);
        // A check box has no read-only mode in Qt, so it is disabled instead.
        EXPECT_EQ(ativo->isEnabled(), !c.readOnly);
        if (!ds->isActive()) {
            EXPECT_EQ(nome->text(), "") << "a closed set shows nothing";
        }
    }
}

TEST_F(DataLinkTest, WithAutoEditOffCodeChangesInBrowseAreNotWritten)
{
    bindAll();
    link->setAutoEdit(false);
    ds->open();
    // The set stays in browse, so the new text is only on the screen and the row keeps its name.
    nome->setText("OUTRO");
    EXPECT_EQ(ds->state(), DataSet::State::Browse);
    EXPECT_EQ(ds->value("NOME").toString(), "GRANITO PRETO");
    // Once code puts the row in editing, the same assignment is written.
    ds->edit();
    nome->setText("OUTRO");
    EXPECT_EQ(ds->value("NOME").toString(), "OUTRO");
}

TEST_F(DataLinkTest, AShowOnlyMemoNeverWrites)
{
    bindAll();
    link->setShowOnly(obs);
    ds->open();
    EXPECT_TRUE(obs->isReadOnly());
    // Read-only stops the user's keys but not setPlainText, so the link itself must hold this
    // change back, even with auto-edit on.
    obs->setPlainText("mudado por código");
    EXPECT_EQ(ds->state(), DataSet::State::Browse);
    EXPECT_EQ(ds->value("OBS").toString(), "polido");
}

TEST_F(DataLinkTest, APictureColumnShowsAndStoresItsBytes)
{
    QImage red(3, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    // Saves the picture as PNG in memory, so the test has real image bytes to store and compare.
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    red.save(&buf, "PNG");

    auto* foto = new kit::ui::ImageView(&form);
    link = std::make_unique<DataLink>(ds.get());
    link->bind(foto, "FOTO");
    ds->open();
    EXPECT_FALSE(foto->hasImage());
    // No edit() is called: giving the view its bytes must put the row in editing, or there would
    // be nothing to post.
    foto->setBytes(png);
    ds->post();
    tr->commit();
    // Compared byte for byte, so the picture must be stored as given and not encoded again.
    EXPECT_EQ(scalar("select FOTO from T_PEDRA where CODIGO = 1").toByteArray(), png);
    // The second row has no picture, so the view must empty itself here and fill again from the
    // set on the way back.
    ds->next();
    EXPECT_FALSE(foto->hasImage());
    ds->prior();
    EXPECT_TRUE(foto->hasImage());
}

// A bare QWidget has no value to show or read, so the binding is refused at once with an
// exception.
TEST_F(DataLinkTest, BindingAWidgetItCannotShowIsRefused)
{
    link = std::make_unique<DataLink>(ds.get());
    QWidget plain;
    EXPECT_THROW(link->bind(&plain, "NOME"), std::invalid_argument);
}

// ---- DbGrid -----------------------------------------------------------------

TEST_F(DataLinkTest, GridAndCursorMoveTogether)
{
    // Declared before the grid, so the grid is destroyed first and does not outlive the model it
    // shows.
    kit::db::DataSetModel model(ds.get());
    kit::db::GridColumn code, name;
    code.field = "CODIGO";
    code.width = 60;
    name.field = "NOME";
    name.width = 220;
    model.setColumns({code, name});
    kit::ui::DbGrid grid;
    grid.setDataSetModel(&model);
    ds->open();
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(grid.columnWidth(0), 60);
    EXPECT_EQ(grid.columnWidth(1), 220);

    ds->next();
    EXPECT_EQ(grid.currentIndex().row(), 1) << "the grid follows the cursor";
    // Moves the grid's current cell from code, which must carry the set's cursor along just as
    // next() carried the grid.
    grid.setCurrentIndex(model.index(0, 1));
    EXPECT_EQ(ds->recNo(), 0) << "the cursor follows the grid";
    EXPECT_EQ(ds->value("NOME").toString(), "GRANITO PRETO");
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(grid.selectionModel()->selectedRows().value(0).row(), 0) << "the whole row is selected";

    ds->close();
    ds->open();
    EXPECT_EQ(grid.currentIndex().row(), ds->recNo()) << "after a reopen the grid is on the cursor again";
}

// A double click chooses a row on every grid; Enter only where the grid is
// told Enter chooses, and elsewhere it moves on to the next control.
TEST_F(DataLinkTest, EnterChoosesARowOnlyWhereTheGridSaysSo)
{
    // Gives the rows Enter must report and whether the focus must pass to the box after the grid.
    // The two exclude each other: Enter either chooses the row or moves on.
    struct Case {
        bool enterChooses;
        QList<int> activatedByEnter;
        bool movesOn;
    };
    for (const Case& c : {Case{false, {}, true}, Case{true, {1}, false}}) {
        QWidget host;
        auto* grid = new kit::ui::DbGrid(&host);
        auto* next = new QLineEdit(&host);
        kit::db::DataSetModel model(ds.get());
        grid->setDataSetModel(&model);
        grid->setEnterChoosesRow(c.enterChooses);
        kit::ui::installEnterNavigation(&host);
        ds->open();
        model.setAllColumns();
        uitest::showActive(&host);
        QList<int> activated;
        QObject::connect(grid, &kit::ui::DbGrid::rowActivated, [&activated](int r) { activated << r; });
        // Puts the cursor on the second row, so an Enter that chooses reports 1 and cannot be
        // mistaken for the double click on row 0 below.
        ds->last();
        grid->setFocus();
        uitest::pressEnter(grid);
        EXPECT_EQ(activated, c.activatedByEnter) << c.enterChooses;
        EXPECT_EQ(host.focusWidget() == next, c.movesOn) << c.enterChooses;
        activated.clear();
        // The signal is emitted directly in place of a mouse double click, and must choose the row
        // under both settings.
        Q_EMIT grid->doubleClicked(model.index(0, 0));
        EXPECT_EQ(activated, QList<int>{0}) << c.enterChooses;
        // Both passes share the fixture's set, so it is closed for the next pass to open with a
        // model of its own.
        ds->close();
    }
}

// Enter in a cell being typed into keeps the value and goes down to the next
// row of the column; the grid keeps the focus.
TEST_F(DataLinkTest, EnterInACellKeepsItAndGoesToTheNextRow)
{
    QWidget host;
    auto* grid = new kit::ui::DbGrid(&host);
    auto* next = new QLineEdit(&host);
    kit::db::DataSetModel model(ds.get());
    grid->setDataSetModel(&model);
    kit::ui::installEnterNavigation(&host);
    ds->open();
    model.setAllColumns();
    QStringList written;
    // Column 1 is NOME, the second field of the select. The function only records the row and the
    // text, and returns true to accept the value; nothing is written to the table.
    model.setEditableColumn(1, [&written](int row, const QString& typed) {
        written << QString::number(row) + u':' + typed;
        return true;
    });
    grid->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    uitest::showActive(&host);
    grid->setCurrentIndex(model.index(0, 1));
    grid->edit(model.index(0, 1));
    // Qt makes a cell's editor a child of the view's viewport, so it is looked for there.
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    editor->insert(QStringLiteral("GRANITO AZUL"));
    uitest::pressEnter(editor);
    // Lets events still waiting in the queue run before the checks.
    QApplication::processEvents();
    // A single entry means the value was handed over once, for row 0, although Enter also moved
    // the current cell.
    EXPECT_EQ(written, QStringList{QStringLiteral("0:GRANITO AZUL")});
    EXPECT_EQ(grid->currentIndex(), model.index(1, 1));
    EXPECT_EQ(ds->recNo(), 1);
    EXPECT_EQ(grid->indexWidget(model.index(0, 1)), nullptr) << "the editor closed";
    EXPECT_NE(host.focusWidget(), next);
}

TEST_F(DataLinkTest, AChangeTheSetRefusesIsReportedAndTheWidgetGoesBack)
{
    // The function builds the text from the row it is handed, not from the cursor, so it gives
    // "GRANITO PRETO / ES" for the first row.
    ds->addCalcField("ROTULO", [](const DataSet& d, int row) {
        return QVariant(d.fieldAt(row, "NOME").asString() + " / " + d.fieldAt(row, "UF").asString());
    });
    link = std::make_unique<DataLink>(ds.get());
    auto* rotulo = new QLineEdit(&form);
    link->bind(rotulo, "ROTULO");
    ds->open();
    ASSERT_EQ(rotulo->text(), "GRANITO PRETO / ES");

    testsupport::ScriptedPromptsGuard prompts;
    // The refusal has to reach the user as this message. The script is in place before the key is
    // typed and answers it.
    prompts->expectError("O campo 'ROTULO' é calculado.");
    type(rotulo, "x");
    // The rejected key must not stay on the screen, so the box shows the calculated value again.
    EXPECT_EQ(rotulo->text(), "GRANITO PRETO / ES");
}

// A plain box of a number's column erased is no number: the row is posted
// with nothing there, never refused by the database over an empty text.
TEST_F(DataLinkTest, APlainBoxOfANumberErasedWritesNull)
{
    exec("alter table T_PEDRA add PEDIDO integer");
    exec("update T_PEDRA set PEDIDO = 15");
    // The transaction and the set are made anew once the column exists and is filled, so select *
    // brings PEDIDO along.
    freshDataSet();
    auto* pedido = new QLineEdit(&form);
    link = std::make_unique<DataLink>(ds.get());
    link->bind(pedido, "PEDIDO");
    ds->open();
    ASSERT_EQ(pedido->text(), "15");
    ds->edit();
    // An empty text is no integer, so it has to become NULL on its way to the row, before the post
    // sends it to the database.
    pedido->setText("");
    EXPECT_TRUE(ds->value("PEDIDO").isNull());
    ASSERT_NO_THROW(ds->post());
    tr->commit();
    EXPECT_TRUE(scalar("select PEDIDO from T_PEDRA where CODIGO = 1").isNull());
}
