// The item tools where the seller meets them: the item grid's menu of the
// sales form, its material and room panels, scripted messages.
#include "sales/tools/VendasTools.h"

#include "ui_MaterialPanel.h"
#include "ui_RoomCopyPanel.h"
#include "ui_U_Vendas.h"

#include "sales/form/U_Vendas.h"
#include "sales/tools/MaterialPanel.h"
#include "sales/tools/RoomCopy.h"
#include "sales/tools/RoomCopyPanel.h"
#include "sales/tools/UnitPriceChange.h"

#include "ItemToolsFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QAction>
#include <QDir>
#include <memory>

namespace {

using itemtoolstest::kSeller;

// Drives the item tools through the sales form itself: a menu action opens a panel, the test fills
// and clicks its controls, and the result is read from the item table and the form's grid. SetUp
// seeds two items of one room and builds the form over them. The global record U_Vendas carries
// the document's mode, so it is reset around each test and set by hand before a tool is used.
// Messages are scripted by a guard, which lists the ones a step should show.
class VendasToolsTest : public itemtoolstest::ItemToolsTest {
protected:
    void SetUp() override
    {
        ItemToolsTest::SetUp();
        // "Deixar o valor de venda em edição ..." (64) and the locality's freight (21).
        QString controle1(86, QLatin1Char('F'));
        // Switches are numbered from 1 and the string is indexed from 0, so switch 64 sits at 63
        // and switch 21 at 20.
        controle1[63] = QLatin1Char('V');
        controle1[20] = QLatin1Char('V');
        exec(QStringLiteral("update PARAM set CONTROLE1 = :c"), {{"c", controle1}});
        insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 12}, {"LINHA", "1"}, {"CUSTO", 40.0}});
        insert(QStringLiteral("SERVICO"),
               {{"CODIGO", 3}, {"DESCRICAO", "BANCADA"}, {"UM", "M2"}, {"INDICE", 10.0}, {"BNTO", 0.0}});
        // The index of 5 is the freight, which counts only once a test chooses this locality on
        // the form.
        insert(QStringLiteral("LOCALIDADE"), {{"CODIGO", 1}, {"DESCRICAO", "CENTRO"}, {"INDICE", 5.0}});
        // The price of 5.5 is low enough for a non-master to open the price change, and 5.5 x 3
        // gives the 16.5 of the total.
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
        // Another material in the same room: it tells a change by material, which skips it, from a
        // change by room, which includes it.
        rodape = item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("13"),
                      {{"COD2", 2}, {"DESCRICAO", "RODAPE"}, {"QTDE", 1.5}, {"TOTAL_VISTA", 30.0}});

        registers::Context c;
        c.db = &db();
        c.userCode = QStringLiteral("00007");
        c.userName = QStringLiteral("MARIA");
        c.libera = QString(198, QLatin1Char('S'));
        // Position 184 is numbered from 1, hence the subtraction; the rest of the rights stay "S".
        c.libera[184 - 1] = QLatin1Char('N');  // not a user who only consults
        form = std::make_unique<sales::TF_Vendas>(nullptr, c);
        form->show();
        form->ui->Edit1->setText(QStringLiteral("1520"));
        form->ui->Edit2->setText(QStringLiteral("JOSE DA SILVA"));
        // Cleared after the form is built, so each test starts with no document in edit whatever
        // the construction left in the record.
        sales::U_Vendas = {};
    }
    void TearDown() override
    {
        // The form holds a context pointing at the fixture's database, so it goes before the base
        // class tears down.
        form.reset();
        sales::U_Vendas = {};
        ItemToolsTest::TearDown();
    }

    void trigger(const char* menuItem)
    {
        // The name must be that of an existing menu action. A failed assertion leaves only this
        // helper, and the test itself goes on.
        QAction* a = form->item(QLatin1String(menuItem));
        ASSERT_TRUE(a->isEnabled()) << menuItem;
        a->trigger();
    }
    // Leaves an image of the form in the temporary folder for a person to look at; nothing is
    // asserted on it.
    void savePicture(const QString& name)
    {
        const QString dir = QDir::tempPath() + QStringLiteral("/marmoraria-panels");
        QDir().mkpath(dir);
        form->grab().save(dir + u'/' + name + QStringLiteral(".png"));
    }

    std::unique_ptr<sales::TF_Vendas> form;
    // COD1 keys of the two seeded items, used to read their columns back.
    int bancada = 0, rodape = 0;
};

TEST_F(VendasToolsTest, ChangesAMaterialsPriceFromTheItemMenu)
{
    {
        // No mode is set yet, so the tool must answer with the message. The inner block ends the
        // guard before the steps that should show nothing.
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(sales::kArquivoNaoEmEdicao);
        trigger("SubstituirMaterial1");
    }
    sales::U_Vendas.VendaModo = QStringLiteral("2");
    // The panel takes its material and room from the current row, so the grid is put on the first
    // item, material 12 in COZINHA.
    form->tMovitemp.moveTo(0);
    trigger("SubstituirMaterial1");

    auto* panel = sales::materialPanelOf(*form);
    ASSERT_NE(panel, nullptr);
    // The form's record names the panel's controls.
    EXPECT_EQ(form->ui->Panel15, panel);
    EXPECT_EQ(form->ui->Edit26, panel->ui->Edit26);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(form->ui->Edit26->text(), QStringLiteral("12"));
    EXPECT_EQ(form->ui->Edit28->text(), QStringLiteral("COZINHA"));
    // The substitution's button has no key of its own.
    EXPECT_EQ(panel->ui->BitBtn22->text(), QStringLiteral("Confirma"));

    // The whole document: IND_SER off, group index 10, an "M2" item 2 x 0,5 x 3.
    ASSERT_TRUE(panel->ui->CheckBox57->isVisible());
    // Ticking the box swaps the panel's purpose: the price box and its own button appear and the
    // substitution's button goes away.
    panel->ui->CheckBox57->click();
    EXPECT_TRUE(panel->ui->RealEdit70->isVisible());
    EXPECT_TRUE(panel->ui->Button5->isVisible());
    EXPECT_FALSE(panel->ui->BitBtn22->isVisible());
    panel->ui->RealEdit70->setText(QStringLiteral("100"));
    panel->ui->Button5->click();
    // A finished change unticks the box, which returns the panel to substitution.
    EXPECT_FALSE(panel->ui->CheckBox57->isChecked());
    EXPECT_DOUBLE_EQ(column(bancada, "PRECO_UNIT").toDouble(), 100);
    // 100 x 10 / 100 x 3 m² = 30. No locality is chosen, so the freight switch adds nothing; with
    // the 5 it would be 31.5.
    EXPECT_DOUBLE_EQ(column(bancada, "TOTAL_PRAZO").toDouble(), 30);
    // The grid stays on the material's items.
    EXPECT_EQ(form->tMovitemp.recordCount(), 1);
    savePicture(QStringLiteral("TF_Vendas-Panel15"));

    // Now at 100: refused to a seller who is not a master, also by the
    // "Confirma" the panel still shows.
    {
        testsupport::ScriptedPromptsGuard prompts;
        // Expected twice because the refusal is checked at both entrances: once on ticking the box
        // and once on pressing the button.
        prompts->expectInformation(sales::kPrecoNaoPodeSerAlterado).expectInformation(sales::kPrecoNaoPodeSerAlterado);
        panel->ui->CheckBox57->click();
        panel->ui->RealEdit70->setText(QStringLiteral("150"));
        panel->ui->Button5->click();
    }
    EXPECT_FALSE(panel->ui->CheckBox57->isChecked());
    // The 150 typed never reaches the item.
    EXPECT_DOUBLE_EQ(column(bancada, "PRECO_UNIT").toDouble(), 100);
}

TEST_F(VendasToolsTest, ThePriceChangeReadsTheDocumentsLocality)
{
    exec(QStringLiteral("update X_MOVITEMP set PRECO_UNIT = 2 where COD1 = :c"), {{"c", bancada}});
    form->Qy_Local.close();
    form->Qy_Local.open();
    // The combo box can only select a text it lists, so the locality is added before it is chosen.
    form->ui->DBLookupComboBox4->addItem(QStringLiteral("CENTRO"));
    form->ui->DBLookupComboBox4->setCurrentText(QStringLiteral("CENTRO"));
    sales::U_Vendas.VendaModo = QStringLiteral("2");
    trigger("SubstituirMaterial1");
    auto& ui = *sales::materialPanelOf(*form)->ui;
    // Limits the change to the panel's room, which also selects the rule that puts the freight
    // into the price.
    ui.CheckBox21->setChecked(true);
    ui.CheckBox57->click();
    ui.RealEdit70->setText(QStringLiteral("100"));
    ui.Button5->click();

    // Limited to the room: the locality's 5 goes into the price and the surcharge.
    EXPECT_DOUBLE_EQ(column(bancada, "PRECO_UNIT").toDouble(), 105);
    // 10 x (100 + 5) x 3 / 100 = 31.5.
    EXPECT_DOUBLE_EQ(column(bancada, "TOTAL_PRAZO").toDouble(), 31.5);
    // Both items of the room are listed, unlike after a change over the whole document, where only
    // the material's item remains.
    EXPECT_EQ(form->tMovitemp.recordCount(), 2);
}

TEST_F(VendasToolsTest, ASubstitutionByACodeNotInTheCatalogueKeepsTheDiscount)
{
    // Code 14 is the valid replacement; 99, typed first, has no catalogue row.
    insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 14}, {"LINHA", "1"}, {"VL_VENDA", 80.0}, {"CUSTO", 30.0}});
    sales::U_Vendas.VendaModo = QStringLiteral("2");
    form->tMovitemp.moveTo(0);
    trigger("SubstituirMaterial1");
    auto& ui = *sales::materialPanelOf(*form)->ui;
    // The three boxes are set to agree: items 16.5 + 30 = 46.5, less a discount of 6.5, leave 40.
    form->ui->RealEdit10->setValue(46.5);
    form->ui->RealEdit13->setValue(6.5);
    form->ui->RealEdit11->setValue(40);

    // The unknown code must stop before anything is touched: discount, grand total and item all
    // keep their values.
    ui.Edit27->setText(QStringLiteral("99"));
    ui.BitBtn22->click();
    EXPECT_DOUBLE_EQ(form->ui->RealEdit13->value(), 6.5);
    EXPECT_DOUBLE_EQ(form->ui->RealEdit11->value(), 40);
    EXPECT_EQ(column(bancada, "COD_PRODUTO").toString().trimmed(), QStringLiteral("12"));

    ui.Edit27->setText(QStringLiteral("14"));
    ui.BitBtn22->click();
    EXPECT_DOUBLE_EQ(form->ui->RealEdit13->value(), 0);
    // Without the discount, "Total Geral:" is the items as they now stand.
    EXPECT_EQ(form->ui->RealEdit11->money(), form->ui->RealEdit10->money());
    // The items' total was computed again from the new material, not left at the figure typed
    // above.
    EXPECT_NE(form->ui->RealEdit10->value(), 46.5);
    EXPECT_EQ(column(bancada, "COD_PRODUTO").toString().trimmed(), QStringLiteral("14"));
}

TEST_F(VendasToolsTest, AfterTheWholeDocumentTheListStandsOnItsLastRowAfterARoomOnItsFirst)
{
    insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 14}, {"LINHA", "1"}, {"VL_VENDA", 80.0}, {"CUSTO", 30.0}});
    // A third item in another room, so the first and last rows of the full list are clearly apart.
    item(kSeller, QStringLiteral("SALA"), QStringLiteral("13"), {{"COD2", 3}, {"DESCRICAO", "SOLEIRA"}});
    sales::U_Vendas.VendaModo = QStringLiteral("2");
    form->tMovitemp.moveTo(0);
    trigger("SubstituirMaterial1");
    auto& ui = *sales::materialPanelOf(*form)->ui;
    ui.Edit27->setText(QStringLiteral("14"));
    ui.BitBtn22->click();
    ASSERT_EQ(form->tMovitemp.recordCount(), 3);
    // recNo() counts from 0 here, so 2 is the last of three rows.
    EXPECT_EQ(form->tMovitemp.recNo(), 2);

    // The same substitution limited to the room: the list still shows the whole document, but the
    // cursor goes back to the first row.
    ui.CheckBox21->setChecked(true);
    ui.BitBtn22->click();
    EXPECT_EQ(form->tMovitemp.recordCount(), 3);
    EXPECT_EQ(form->tMovitemp.recNo(), 0);
}

TEST_F(VendasToolsTest, MultipliesARoomFromTheItemMenu)
{
    sales::U_Vendas.VendaModo = QStringLiteral("2");
    trigger("SubstituirMaterial1");
    auto& ui = *sales::materialPanelOf(*form)->ui;
    // Multiplying works on a room, so ticking this box ticks the room limit as well and disables
    // the substitution's button.
    ui.CheckBox60->click();
    EXPECT_TRUE(ui.CheckBox21->isChecked());
    EXPECT_FALSE(ui.BitBtn22->isEnabled());
    EXPECT_EQ(ui.Button6->text(), QStringLiteral("Confirma"));
    ui.RealEdit72->setText(QStringLiteral("2"));
    ui.Button6->click();

    EXPECT_FALSE(form->ui->Panel15->isVisible());
    // The boxes are restored when the work is done, so the next opening starts as a plain
    // substitution.
    EXPECT_FALSE(ui.CheckBox60->isChecked());
    EXPECT_FALSE(ui.CheckBox21->isChecked());
    EXPECT_TRUE(ui.BitBtn22->isEnabled());
    EXPECT_DOUBLE_EQ(column(bancada, "QTDE").toDouble(), 6);
    // Amounts follow the quantities, 30 x 2 = 60, also for the item that is not of the panel's
    // material.
    EXPECT_DOUBLE_EQ(column(rodape, "TOTAL_VISTA").toDouble(), 60);
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("COD1"), rodape));
    // Read through the form's own dataset, which must have been refreshed: 1.5 x 2 = 3.
    EXPECT_DOUBLE_EQ(form->tMovitemp.field(QStringLiteral("QTDE")).asDouble(), 3);

    // Typed after the multiplier: left alone by its undo.
    const int later = item(kSeller, QStringLiteral("COZINHA"), QStringLiteral("14"), {{"COD2", 3}, {"QTDE", 4.0}});
    trigger("SubstituirMaterial1");
    ui.CheckBox60->click();
    // The room is already multiplied, so the button now offers the undo. The factor is shown but
    // locked, because the undo must use the 2 that was applied.
    ASSERT_EQ(ui.Button6->text(), QStringLiteral("Desfazer"));
    EXPECT_FALSE(ui.RealEdit72->isEnabled());
    EXPECT_DOUBLE_EQ(ui.RealEdit72->value(), 2);
    ui.Button6->click();
    // Back to 6 / 2 = 3.
    EXPECT_DOUBLE_EQ(column(bancada, "QTDE").toDouble(), 3);
    EXPECT_DOUBLE_EQ(column(rodape, "TOTAL_VISTA").toDouble(), 30);
    // A division over the whole room would have left 2 here.
    EXPECT_DOUBLE_EQ(column(later, "QTDE").toDouble(), 4);
}

TEST_F(VendasToolsTest, CopiesARoomFromTheItemMenu)
{
    {
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(sales::kAmbienteForaDeEdicao);
        trigger("CopiarAmbiente1");
    }
    // Mode "1" opens the tool as well; the other tests use "2".
    sales::U_Vendas.VendaModo = QStringLiteral("1");
    trigger("CopiarAmbiente1");
    auto* panel = sales::roomCopyPanelOf(*form);
    EXPECT_EQ(form->ui->Panel9, panel);
    EXPECT_TRUE(panel->isVisible());
    auto& ui = *panel->ui;
    ui.Edit21->setText(QStringLiteral("COZINHA"));
    // Setting the text in code does not move the focus, so the exit handler that loads the room's
    // items is called directly.
    panel->Edit21Exit();
    EXPECT_EQ(panel->tMovDupli().recordCount(), 2);
    // This guard lives to the end of the test, and the later message is added to it just before
    // the step that shows it.
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(sales::kAmbientesIguais);
    // Room names are compared without regard to case, so "cozinha" is the same room as COZINHA and
    // is refused as a target.
    ui.Edit22->setText(QStringLiteral("cozinha"));
    panel->Edit22Exit();
    ui.Edit22->setText(QStringLiteral("COPA"));
    panel->Edit22Exit();
    ASSERT_TRUE(ui.BitBtn14->isEnabled());
    savePicture(QStringLiteral("TF_Vendas-Panel9"));
    ui.BitBtn14->click();

    // The copies take the document number typed in Edit1 and the number 7 of the user code
    // "00007".
    EXPECT_EQ(count(QStringLiteral("AMBIENTE = 'COPA' and PEDIDO = 1520 and USUARIO = 7")), 2);
    EXPECT_FALSE(panel->tMovDupli().isActive());
    // The two originals stay beside their two copies.
    EXPECT_EQ(form->tMovitemp.recordCount(), 4);

    // Renaming: the room's items join COPA.
    ui.CheckBox41->click();
    // Renaming reuses the same panel with other captions and locks the source room, which keeps
    // the name already loaded.
    EXPECT_FALSE(ui.Edit21->isEnabled());
    EXPECT_EQ(ui.Label58->text(), QStringLiteral("Subst. Ambiente:"));
    EXPECT_EQ(ui.Label59->text(), QStringLiteral("Pelo o Ambiente:"));
    ui.BitBtn14->click();
    // The two items of COZINHA move to COPA and join the two copies there; nothing new is created.
    EXPECT_EQ(count(QStringLiteral("AMBIENTE = 'COPA'")), 4);
    // COZINHA is empty after the renaming, so repeating it finds no items and only shows the
    // message.
    prompts->expectInformation(sales::kSemItensParaCopiar);
    ui.BitBtn14->click();

    ui.BitBtn19->click();
    EXPECT_FALSE(panel->isVisible());
}

}  // namespace
