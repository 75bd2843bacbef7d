// The tool panels as the seller meets them: ticking, typing and confirming on
// the panels over the user's items, with the messages they show.
#include "sales/tools/MaterialPanel.h"
#include "sales/tools/RoomCopyPanel.h"

#include "ui_MaterialPanel.h"
#include "ui_RoomCopyPanel.h"

#include "ItemToolsFixture.h"
#include "kit/db/DataSet.h"
#include "kit/db/Transaction.h"
#include "support/ScriptedPromptsGuard.h"

#include <QDir>
#include <QWidget>
#include <memory>

namespace {

using itemtoolstest::kSeller;

// Each test drives the real panels through their widgets, over two items of one room held in an
// open data set, and then reads the database to see what a click wrote. SetUp has to build in
// order: rows, transaction, data set, then the panels, whose context points at the data set. After
// a write the panels call back through reopenItems, which runs the query again and notes the code
// it was given, so a test can check the refresh as well as the rows.
class ToolPanelsTest : public itemtoolstest::ItemToolsTest {
protected:
    void SetUp() override
    {
        ItemToolsTest::SetUp();
        insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 12}, {"LINHA", "1"}, {"CUSTO", 40.0}});
        insert(QStringLiteral("SERVICO"),
               {{"CODIGO", 3}, {"DESCRICAO", "BANCADA"}, {"UM", "M2"}, {"INDICE", 10.0}, {"BNTO", 0.0}});
        // The figures agree with each other: 2.0 x 0.5 x 3 pieces gives 3.0 square metres, and 3.0
        // x 5.5 gives the total of 16.5.
        bancada = item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("12"),
                       {{"COD2", 1},
                        {"DESCRICAO", "BANCADA"},
                        {"ITEM_SERV", 3},
                        {"UM", "M2"},
                        {"COMPRIMENTO", 2.0},
                        {"LARGURA", 0.5},
                        {"QTDE", 3.0},
                        {"QTDE_M2", 3.0},
                        {"PRECO_UNIT", 5.5},
                        {"TOTAL_VISTA", 16.5}});
        rodape = item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("13"),
                      {{"COD2", 2}, {"DESCRICAO", "RODAPE"}, {"QTDE", 1.5}, {"TOTAL_VISTA", 30.0}});

        tr = std::make_unique<kit::db::Transaction>(db());
        items = std::make_unique<kit::db::DataSet>(*tr);
        items->setSql(QStringLiteral("select * from X_MOVITEMP where USUARIO = :u order by AMBIENTE, COD2"));
        items->bind(QStringLiteral("u"), kSeller);
        items->open();

        host.resize(800, 400);
        // The panels are children of host, which deletes them, so the members are plain pointers.
        material = new sales::MaterialPanel(&host);
        rooms = new sales::RoomCopyPanel(&host);
        material->setContext(context());
        rooms->setContext(context());
        // Qt reports a child as visible only when its parents are shown, so without this every
        // isVisible check on the panels would be false.
        host.show();
    }
    void TearDown() override
    {
        // The data set goes before the transaction it was opened on.
        items.reset();
        tr.reset();
        ItemToolsTest::TearDown();
    }

    sales::ItemToolsContext context()
    {
        sales::ItemToolsContext c;
        c.db = &db();
        c.user = kSeller;
        c.master = master;
        c.items = items.get();
        c.priceEditSwitch = [] { return true; };
        c.documentNumber = [] { return QStringLiteral("1520"); };
        c.clientName = [] { return QStringLiteral("JOSE DA SILVA"); };
        // Closing first makes open run the query again, so the rows the panel has just written are
        // in the data set.
        c.reopenItems = [this](const QString& code) {
            reopened << code;
            items->close();
            items->open();
        };
        return c;
    }

    // Saves a picture of the panel in the temporary folder for a person to look at; no test
    // compares it or fails over it.
    void savePicture(QWidget* panel, const QString& name)
    {
        const QString dir = QDir::tempPath() + QStringLiteral("/marmoraria-panels");
        QDir().mkpath(dir);
        panel->grab().save(dir + u'/' + name + QStringLiteral(".png"));
    }

    bool master = false;
    int bancada = 0, rodape = 0;
    std::unique_ptr<kit::db::Transaction> tr;
    std::unique_ptr<kit::db::DataSet> items;
    QWidget host;
    sales::MaterialPanel* material = nullptr;
    sales::RoomCopyPanel* rooms = nullptr;
    // One entry for each time a panel asked for the items again, holding the code it passed.
    QStringList reopened;
};

TEST_F(ToolPanelsTest, ChangesTheMaterialsPriceFromThePanel)
{
    material->openFor(QStringLiteral("12"), QStringLiteral("BANCADA"), QStringLiteral("COZINHA"));
    EXPECT_TRUE(material->isVisible());
    EXPECT_EQ(material->x(), 10);
    auto& ui = *material->ui;
    ASSERT_TRUE(ui.CheckBox57->isVisible());

    // Ticking the box brings up the price field and its button and hides BitBtn22, so the price
    // has to be settled first.
    ui.CheckBox57->click();
    EXPECT_TRUE(ui.RealEdit70->isVisible());
    EXPECT_TRUE(ui.Button5->isVisible());
    EXPECT_FALSE(ui.BitBtn22->isVisible());
    savePicture(material, QStringLiteral("Panel15-preco"));

    ui.RealEdit70->setText(QStringLiteral("100"));
    ui.Button5->click();
    EXPECT_DOUBLE_EQ(column(bancada, "PRECO_UNIT").toDouble(), 100);
    EXPECT_DOUBLE_EQ(column(bancada, "TOTAL_PRAZO").toDouble(), 30);
    // The cost is the 40 stored for product 12 in PRODUTOS; the item was inserted without one.
    EXPECT_DOUBLE_EQ(column(bancada, "PR_CUSTO").toDouble(), 40);
    EXPECT_FALSE(ui.CheckBox57->isChecked());
    // The whole document's change leaves the grid on the material's items.
    EXPECT_EQ(reopened, QStringList{QStringLiteral("12")});

    // Now sold at 100: a seller who is not a master may not change it again.
    testsupport::ScriptedPromptsGuard prompts;
    // The message appears during the click, so it has to be expected beforehand. The box then goes
    // back to unticked by itself.
    prompts->expectInformation(sales::kPrecoNaoPodeSerAlterado);
    ui.CheckBox57->click();
    EXPECT_FALSE(ui.CheckBox57->isChecked());
}

TEST_F(ToolPanelsTest, MultipliesTheRoomAndUndoesItFromThePanel)
{
    material->openFor(QStringLiteral("12"), QStringLiteral("BANCADA"), QStringLiteral("COZINHA"));
    auto& ui = *material->ui;
    // One click switches several things: CheckBox21 is ticked along with it and BitBtn22 is
    // disabled until the multiplication is confirmed.
    ui.CheckBox60->click();
    EXPECT_TRUE(ui.CheckBox21->isChecked());
    EXPECT_FALSE(ui.BitBtn22->isEnabled());
    EXPECT_EQ(ui.Button6->text(), QStringLiteral("Confirma"));
    EXPECT_TRUE(ui.RealEdit72->isEnabled());
    ui.RealEdit72->setText(QStringLiteral("2"));
    savePicture(material, QStringLiteral("Panel15-multiplicador"));
    ui.Button6->click();

    // The factor of 2 applies to the whole room. The panel was opened for product 12, yet the item
    // of product 13 doubles too, from 1.5 to 3 and from 30 to 60.
    EXPECT_DOUBLE_EQ(column(bancada, "QTDE").toDouble(), 6);
    EXPECT_DOUBLE_EQ(column(rodape, "QTDE").toDouble(), 3);
    EXPECT_DOUBLE_EQ(column(rodape, "TOTAL_VISTA").toDouble(), 60);
    EXPECT_FALSE(material->isVisible());
    EXPECT_FALSE(ui.CheckBox60->isChecked());
    EXPECT_FALSE(ui.CheckBox21->isChecked());
    EXPECT_TRUE(ui.BitBtn22->isEnabled());

    // On a room already multiplied the same box offers the way back: the button reads "Desfazer"
    // and the factor of 2 is shown but locked, so the undo divides by what was applied.
    material->openFor(QStringLiteral("12"), QStringLiteral("BANCADA"), QStringLiteral("COZINHA"));
    ui.CheckBox60->click();
    EXPECT_EQ(ui.Button6->text(), QStringLiteral("Desfazer"));
    EXPECT_FALSE(ui.RealEdit72->isEnabled());
    EXPECT_DOUBLE_EQ(ui.RealEdit72->value(), 2);
    ui.Button6->click();
    EXPECT_DOUBLE_EQ(column(bancada, "QTDE").toDouble(), 3);
    EXPECT_DOUBLE_EQ(column(rodape, "TOTAL_VISTA").toDouble(), 30);
    // One refresh for the multiplication and one for the undo.
    EXPECT_EQ(reopened.size(), 2);
}

TEST_F(ToolPanelsTest, CopiesAndRenamesARoomFromThePanel)
{
    rooms->open();
    auto& ui = *rooms->ui;
    ui.Edit21->setText(QStringLiteral("COZINHA"));
    // The exit handler is called directly, because setting the text from code does not move the
    // focus and would not trigger it.
    rooms->Edit21Exit();
    EXPECT_EQ(rooms->tMovDupli().recordCount(), 2);

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(sales::kAmbientesIguais);
    // The panel compares the two names without regard to case, so "cozinha" is refused as the same
    // room as "COZINHA".
    ui.Edit22->setText(QStringLiteral("cozinha"));
    rooms->Edit22Exit();
    ui.Edit22->setText(QStringLiteral("COPA"));
    rooms->Edit22Exit();
    // A click on a disabled button does nothing in Qt, so the test stops here rather than fail
    // later for an unclear reason.
    ASSERT_TRUE(ui.BitBtn14->isEnabled());
    savePicture(rooms, QStringLiteral("Panel9-copia"));

    ui.BitBtn14->click();
    EXPECT_EQ(count(QStringLiteral("AMBIENTE = 'COPA' and PEDIDO = 1520")), 2);
    EXPECT_FALSE(rooms->tMovDupli().isActive());
    // Two originals and two copies, seen through the data set that the panel had reopened.
    EXPECT_EQ(items->recordCount(), 4);

    // Switches the panel to renaming: the source room stays as typed and locked, and the labels
    // change to match.
    ui.CheckBox41->click();
    EXPECT_FALSE(ui.Edit21->isEnabled());
    EXPECT_EQ(ui.Label58->text(), QStringLiteral("Subst. Ambiente:"));
    EXPECT_EQ(ui.Label59->text(), QStringLiteral("Pelo o Ambiente:"));
    ui.BitBtn14->click();
    // The two items renamed from COZINHA join the two copies already in COPA.
    EXPECT_EQ(count(QStringLiteral("AMBIENTE = 'COPA'")), 4);
    savePicture(rooms, QStringLiteral("Panel9-renomear"));

    // Nothing left in the source room.
    prompts->expectInformation(sales::kSemItensParaCopiar);
    ui.BitBtn14->click();

    ui.BitBtn19->click();
    EXPECT_FALSE(rooms->isVisible());
}

}  // namespace
