// The module editor as the user drives it: a new module from its title to
// the save, a stored module loaded, altered (F5 repeating an item) and saved
// again, and the refusals of "&Novo", "Inc&luir" and "Al&terar".
#include "ModuleFixture.h"

#include "sales/modules/ModuleTexts.h"
#include "sales/modules/U_Consped_mod.h"
#include "sales/modules/U_Pespro_md.h"
#include "sales/modules/U_Vendas_mod.h"
#include "ui_U_Vendas_mod.h"

#include "registers/pattern/SearchDialog.h"

#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/ImageView.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QMouseEvent>

namespace {

using namespace moduletest;
using sales::modules::TF_Vendas_mod;

QByteArray jpeg()
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes;
}

class ModuleEditorFormTest : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        insert("FUNCIONARIOS", {{"CODIGO", 1}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "BRUNO"}, {"SETOR", "1"}});
        insert("FUNCIONARIOS", {{"CODIGO", 2}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "ANTONIO"}, {"SETOR", "1"}});
        product(10, "1", "GRANITO PRETO", 100, {{"GANHO_LIQ", 10}, {"COMISSAO1", 2}});
        product(20, "2", "CUBA INOX", 50, {{"UN", "PC"}});
        group(1, "BANCADA", {{"UM", "M2"}, {"INDICE", 20}});
        params({}, QStringLiteral("1"));
    }

    std::unique_ptr<TF_Vendas_mod> open()
    {
        auto f = std::make_unique<TF_Vendas_mod>(nullptr, ctx);
        f->show();
        return f;
    }

    // The picker closed with its lists on a product and a group.
    void pickerChooses(int productCode, int groupCode)
    {
        forms->expect("TF_Pespro_md", [productCode, groupCode](QDialog& d) {
            auto& picker = static_cast<sales::modules::TF_Pespro_md&>(d);
            picker.lists().standOn(productCode, groupCode);
            picker.close();
        });
    }

    // The title search closed on a title (0: as it opened).
    void titleChosen(int code)
    {
        forms->expect("TF_Pesqtmd", [code](QDialog& d) {
            auto& search = static_cast<registers::SearchDialog&>(d);
            if (code)
                search.list().locate(QStringLiteral("CODIGO"), code);
            search.close();
        });
    }
};

TEST_F(ModuleEditorFormTest, ANewModuleFromItsTitleToTheSave)
{
    title(3, "BANCADAS");
    title(4, "ARMARIOS");
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    EXPECT_FALSE(u.BitBtn4->isEnabled());
    EXPECT_FALSE(u.cmdNovo->isEnabled());

    titleChosen(3);
    u.BitBtn1->click();
    EXPECT_EQ(u.Edit5->text(), QStringLiteral("3"));
    EXPECT_EQ(u.Edit2->text(), QStringLiteral("BANCADAS"));
    EXPECT_FALSE(u.BitBtn1->isEnabled());
    EXPECT_TRUE(u.BitBtn7->isEnabled());
    ASSERT_TRUE(u.cmdNovo->isEnabled());
    u.Edit2->setText(QStringLiteral("BANCADA DE PIA"));

    // The picker writes the item line: group, product, the price raised by
    // the group's index (IND_SER "1"), the quantity back to 0.
    pickerChooses(10, 1);
    u.cmdNovo->click();
    EXPECT_EQ(u.Edit3->text(), QStringLiteral("BANCADA, GRANITO PRETO"));
    EXPECT_EQ(u.RealEdit5->text(), QStringLiteral("120,00"));
    EXPECT_EQ(u.RealEdit1->value(), 0.0);
    EXPECT_EQ(u.Label69->text(), QStringLiteral("1"));
    ASSERT_TRUE(u.BitBtn13->isEnabled());
    u.Edit6->setText(QStringLiteral("com rebaixo"));
    u.BitBtn13->click();
    EXPECT_FALSE(u.BitBtn13->isEnabled());
    EXPECT_TRUE(u.BitBtn2->isEnabled());
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"), QStringLiteral("where USUARIO = 7 and LINHA = '1' and "
                                                                 "PRECO_UNIT = 120 and DESCRICAO1 = 'com rebaixo'")),
              1);
    EXPECT_TRUE(u.Edit3->text().isEmpty());

    prompts->expectConfirm(sales::modules::kConfirmaInclusaoModulo, true);
    u.BitBtn2->click();
    const int code = scalar(QStringLiteral("select CODIGO from MODULO")).toInt();
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO || '|' || CODTIT from MODULO")).toString(),
              QStringLiteral("BANCADA DE PIA|3"));
    // The first seller by name is named on the item.
    EXPECT_EQ(scalar(QStringLiteral("select VENDEDOR || '|' || CODCLI || '|' || TIPO_ITEM || '|' || DESCRICAO from "
                                    "MODULO1 where N_VENDAS = :c"),
                     {{"c", code}})
                  .toString(),
              QStringLiteral("ANTONIO|3|1|BANCADA, GRANITO PRETO"));
    // Idle again: the title stays, the grid is empty, "Al&terar" answers
    // until the module is loaded again.
    EXPECT_EQ(u.Edit5->text(), QStringLiteral("3"));
    EXPECT_EQ(f->editor().itemCount(), 0);
    EXPECT_TRUE(u.BitBtn1->isEnabled());
    EXPECT_FALSE(u.BitBtn2->isEnabled());
    ASSERT_TRUE(u.BitBtn4->isEnabled());
    prompts->expectInformation(sales::modules::kNadaAlterar);
    u.BitBtn4->click();
    EXPECT_FALSE(u.BitBtn4->isEnabled());
}

TEST_F(ModuleEditorFormTest, AStoredModuleIsLoadedAlteredWithF5AndSavedAgain)
{
    title(3, "BANCADAS");
    module(7, "OUTRO", 3);
    module(8, "BANCADA SIMPLES", 3);
    exec(QStringLiteral("update MODULO set OBS = 'Frontão de 10 cm', IMAGEM = :i where CODIGO = 8"), {{"i", jpeg()}});
    moduleItem(8, 1, "1", "10", "BANCADA, ", {{"ITEM_SERV", 1}, {"TOTAL_VISTA", 300}});
    moduleItem(8, 2, "2", "20", "CUBA INOX", {{"UM", "PC"}, {"QTDE", 2}, {"PRECO_UNIT", 50}, {"TOTAL_VISTA", 100}});
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;

    // The search closes on the module it stands on: the newest.
    forms->expect("TF_Consped_mod", [](QDialog& d) { d.close(); });
    u.BitBtn5->click();
    EXPECT_EQ(u.Edit5->text(), QStringLiteral("3"));
    EXPECT_EQ(u.Edit2->text(), QStringLiteral("BANCADA SIMPLES"));
    EXPECT_EQ(u.Memo1->toPlainText(), QStringLiteral("Frontão de 10 cm"));
    EXPECT_TRUE(u.Image1->hasImage());
    EXPECT_EQ(f->editor().itemCount(), 2);
    ASSERT_TRUE(u.BitBtn4->isEnabled());

    // Consulted, not altered: F5 repeats nothing, so no copy is made that
    // "&Gravar" would not keep.
    f->editor().tMovitemp.moveTo(1);
    f->DBGrid1CellClick();
    pressKey(u.DBGrid1, Qt::Key_F5);
    EXPECT_FALSE(u.BitBtn13->isEnabled());
    u.BitBtn13->click();
    EXPECT_EQ(f->editor().itemCount(), 2);
    EXPECT_FALSE(u.BitBtn2->isEnabled());

    u.BitBtn4->click();
    EXPECT_TRUE(u.BitBtn2->isEnabled());
    EXPECT_FALSE(u.BitBtn5->isEnabled());
    // F5 on the resale item, then "&Confirma": a copy of it.
    f->editor().tMovitemp.moveTo(1);
    pressKey(u.DBGrid1, Qt::Key_F5);
    EXPECT_EQ(u.Edit3->text(), QStringLiteral("CUBA INOX"));
    ASSERT_TRUE(u.BitBtn13->isEnabled());
    u.BitBtn13->click();
    EXPECT_EQ(f->editor().itemCount(), 3);
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"),
                    QStringLiteral("where COD_PRODUTO = '20' and QTDE = 2 and PRECO_UNIT = 50 and UM = 'PC'")),
              2);

    u.Memo1->setPlainText(QStringLiteral("Frontão de 15 cm"));
    prompts->expectConfirm(sales::modules::kConfirmaInclusaoModulo, true);
    u.BitBtn2->click();
    EXPECT_EQ(count(QStringLiteral("MODULO")), 2);
    EXPECT_EQ(count(QStringLiteral("MODULO1"), QStringLiteral("where N_VENDAS = 8")), 3);
    EXPECT_EQ(scalar(QStringLiteral("select OBS from MODULO where CODIGO = 8")).toString(),
              QStringLiteral("Frontão de 15 cm"));
    EXPECT_EQ(scalar(QStringLiteral("select IMAGEM from MODULO where CODIGO = 8")).toByteArray(), jpeg());
}

// "&Cancelar" of an alteration whose items were all excluded (the module
// keeps them until a save) empties the editor as any "&Cancelar" does: no
// module's code, description or remarks are left to alter, and a new
// "&Consultar" shows the module as stored.
TEST_F(ModuleEditorFormTest, CancelarAfterEveryItemExcludedLeavesTheEditorEmpty)
{
    title(3, "BANCADAS");
    module(8, "BANCADA SIMPLES", 3);
    moduleItem(8, 1, "1", "10", "BANCADA, ", {{"ITEM_SERV", 1}, {"TOTAL_VISTA", 300}});
    moduleItem(8, 2, "2", "20", "CUBA INOX", {{"UM", "PC"}, {"QTDE", 2}, {"PRECO_UNIT", 50}, {"TOTAL_VISTA", 100}});
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    forms->expect("TF_Consped_mod", [](QDialog& d) { d.close(); });
    u.BitBtn5->click();
    u.BitBtn4->click();
    sales::modules::ModuleEditor& e = f->editor();
    ASSERT_EQ(e.itemCount(), 2);
    u.Edit2->setText(QStringLiteral("BANCADA DUPLA"));
    u.Memo1->setPlainText(QStringLiteral("Com frontão"));
    while (e.itemCount() > 0) {
        f->DBGrid1CellClick();
        ASSERT_TRUE(u.cmdExcluir->isEnabled());
        prompts->expectConfirm(sales::modules::kConfirmaExclusaoItem, true);
        u.cmdExcluir->click();
    }
    prompts->expectConfirm(sales::modules::kConfirmaCancelamento, true);
    u.BitBtn7->click();
    EXPECT_TRUE(e.ModuloModo.isEmpty());
    EXPECT_TRUE(u.Edit5->text().isEmpty());
    EXPECT_TRUE(u.Edit2->text().isEmpty());
    EXPECT_TRUE(u.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(u.BitBtn4->isEnabled());
    EXPECT_EQ(count(QStringLiteral("MODULO1"), QStringLiteral("where N_VENDAS = 8")), 2);

    forms->expect("TF_Consped_mod", [](QDialog& d) { d.close(); });
    u.BitBtn5->click();
    EXPECT_EQ(u.Edit2->text(), QStringLiteral("BANCADA SIMPLES"));
    EXPECT_EQ(e.itemCount(), 2);
}

// A module begun with "&Novo" and no item confirmed goes whole too: its
// title, text and remarks, and "Al&terar" with nothing to alter.
TEST_F(ModuleEditorFormTest, CancelarOfANewModuleWithNoItemLeavesTheEditorEmpty)
{
    title(3, "BANCADAS");
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    titleChosen(3);
    u.BitBtn1->click();
    ASSERT_EQ(u.Edit5->text(), QStringLiteral("3"));
    u.Edit2->setText(QStringLiteral("BANCADA DE PIA"));
    u.Memo1->setPlainText(QStringLiteral("obs"));
    prompts->expectConfirm(sales::modules::kConfirmaCancelamento, true);
    u.BitBtn7->click();
    sales::modules::ModuleEditor& e = f->editor();
    EXPECT_TRUE(e.ModuloModo.isEmpty());
    EXPECT_TRUE(u.Edit5->text().isEmpty());
    EXPECT_TRUE(u.Edit2->text().isEmpty());
    EXPECT_TRUE(u.Memo1->toPlainText().isEmpty());
    EXPECT_FALSE(u.BitBtn4->isEnabled());
    EXPECT_TRUE(u.BitBtn1->isEnabled());
    EXPECT_EQ(count(QStringLiteral("MODULO")), 0);
}

// "&Cancelar" answered "Não" leaves the new module as it was typed: its
// title, text and remarks, and the editor still open on it.
TEST_F(ModuleEditorFormTest, CancelarAnsweredNaoKeepsTheNewModuleAsTyped)
{
    title(3, "BANCADAS");
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    titleChosen(3);
    u.BitBtn1->click();
    ASSERT_EQ(u.Edit5->text(), QStringLiteral("3"));
    u.Edit2->setText(QStringLiteral("BANCADA DE PIA"));
    u.Memo1->setPlainText(QStringLiteral("obs"));
    prompts->expectConfirm(sales::modules::kConfirmaCancelamento, false);
    u.BitBtn7->click();
    EXPECT_EQ(f->editor().ModuloModo, QStringLiteral("1"));
    EXPECT_EQ(u.Edit5->text(), QStringLiteral("3"));
    EXPECT_EQ(u.Edit2->text(), QStringLiteral("BANCADA DE PIA"));
    EXPECT_EQ(u.Memo1->toPlainText(), QStringLiteral("obs"));
    EXPECT_TRUE(u.Edit2->isEnabled());
    EXPECT_TRUE(u.Memo1->isEnabled());
    EXPECT_TRUE(u.cmdNovo->isEnabled());
    EXPECT_TRUE(u.BitBtn7->isEnabled());
    EXPECT_FALSE(u.BitBtn1->isEnabled());
}

// An item altered holds the list and the other item buttons: "Inc&luir"
// and "&Excluir" cannot land on it, and "&Confirma" writes the item the
// alteration began on wherever the list stands. A refused "&Confirma" turns
// nothing back on; a picker that hands nothing back ends an addition.
TEST_F(ModuleEditorFormTest, AnItemEntryHoldsTheListAndWritesTheItemItBeganOn)
{
    title(3, "BANCADAS");
    module(8, "BANCADA SIMPLES", 3);
    moduleItem(8, 1, "1", "10", "BANCADA, ", {{"ITEM_SERV", 1}, {"TOTAL_VISTA", 300}});
    moduleItem(8, 2, "2", "20", "CUBA INOX", {{"UM", "PC"}, {"QTDE", 2}, {"PRECO_UNIT", 50}, {"TOTAL_VISTA", 100}});
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    forms->expect("TF_Consped_mod", [](QDialog& d) { d.close(); });
    u.BitBtn5->click();
    u.BitBtn4->click();
    sales::modules::ModuleEditor& e = f->editor();
    ASSERT_EQ(e.itemCount(), 2);
    e.tMovitemp.moveTo(0);
    const QVariant slab = e.tMovitemp.value(QStringLiteral("COD1"));
    ASSERT_EQ(e.tMovitemp.field(QStringLiteral("COD_PRODUTO")).asString(), QStringLiteral("10"));
    f->DBGrid1CellClick();
    u.BitBtn15->click();
    for (QWidget* w : std::initializer_list<QWidget*>{u.DBGrid1, u.cmdNovo, u.cmdExcluir, u.BitBtn15})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    // The item's text emptied: refused, still held, the new pick at hand.
    u.Edit3->clear();
    u.BitBtn13->setEnabled(true);
    prompts->expectInformation(sales::modules::kNecessarioProduto);
    u.BitBtn13->click();
    EXPECT_FALSE(u.DBGrid1->isEnabled());
    ASSERT_TRUE(u.SpeedButton8->isEnabled());
    pickerChooses(20, 1);
    u.SpeedButton8->click();
    // Whatever moved the list, the slab is the item written.
    e.tMovitemp.moveTo(1);
    u.BitBtn13->click();
    EXPECT_EQ(e.itemCount(), 2);
    EXPECT_EQ(scalar(QStringLiteral("select COD_PRODUTO from X_MOVITEMP where COD1 = :k"), {{"k", slab}}).toString(),
              QStringLiteral("20"));
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"), QStringLiteral("where DESCRICAO = 'CUBA INOX' and QTDE = 2")), 1);
    EXPECT_TRUE(u.DBGrid1->isEnabled());
    EXPECT_FALSE(f->itemHold().active());

    // "Inc&luir" holds "&Alterar" and "&Excluir"; a picker that finds no
    // product hands nothing back and the entry ends.
    f->DBGrid1CellClick();
    ASSERT_TRUE(u.cmdExcluir->isEnabled());
    exec(QStringLiteral("delete from PRODUTOS"));
    forms->expect("TF_Pespro_md", [&u](QDialog& d) {
        EXPECT_FALSE(u.cmdExcluir->isEnabled());
        EXPECT_FALSE(u.BitBtn15->isEnabled());
        d.close();
    });
    prompts->expectInformation(QStringLiteral("Produto Não Encontrado..."));
    u.cmdNovo->click();
    EXPECT_TRUE(u.DBGrid1->isEnabled());
    EXPECT_TRUE(u.cmdExcluir->isEnabled());
    EXPECT_FALSE(u.BitBtn13->isEnabled());
    EXPECT_TRUE(e.ItemModo.isEmpty());
}

// The item line stands for the item the list stands on, however it became
// current: item 1 clicked, item 2 reached by a right-button press,
// "&Alterar", "&Confirma": item 2 keeps its own line.
TEST_F(ModuleEditorFormTest, AnItemReachedByARightClickIsConfirmedWithItsOwnLine)
{
    title(3, "BANCADAS");
    module(8, "BANCADA SIMPLES", 3);
    moduleItem(8, 1, "1", "10", "BANCADA, ", {{"ITEM_SERV", 1}, {"TOTAL_VISTA", 300}});
    moduleItem(8, 2, "2", "20", "CUBA INOX", {{"UM", "PC"}, {"QTDE", 2}, {"PRECO_UNIT", 50}, {"TOTAL_VISTA", 100}});
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    forms->expect("TF_Consped_mod", [](QDialog& d) { d.close(); });
    u.BitBtn5->click();
    u.BitBtn4->click();
    const auto mouse = [&](QEvent::Type type, int row, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF p = u.DBGrid1->visualRect(u.DBGrid1->model()->index(row, 1)).center();
        QMouseEvent e(type, p, u.DBGrid1->viewport()->mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(u.DBGrid1->viewport(), &e);
    };
    mouse(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 0, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(u.Edit3->text(), QStringLiteral("BANCADA, "));
    mouse(QEvent::MouseButtonPress, 1, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, 1, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(u.Edit3->text(), QStringLiteral("CUBA INOX"));
    ASSERT_TRUE(u.BitBtn15->isEnabled());
    u.BitBtn15->click();
    u.BitBtn13->setEnabled(true);  // as the item search enables it
    u.BitBtn13->click();
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"),
                    QStringLiteral("where DESCRICAO = 'CUBA INOX' and COD_PRODUTO = '20' and QTDE = 2 and UM = 'PC' "
                                   "and PRECO_UNIT = 50")),
              1);
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"), QStringLiteral("where DESCRICAO = 'BANCADA, '")), 1);
}

// An item of a stone shows its total with its surcharge; repeated with F5
// it keeps the total it had, and altered through the item search it takes
// the total of the pick (none at the price picked): the surcharge is stored
// apart either way, not added to the total once more at every alteration.
TEST_F(ModuleEditorFormTest, AnItemAlteredOrRepeatedKeepsItsTotal)
{
    title(3, "BANCADAS");
    module(8, "BANCADA SIMPLES", 3);
    moduleItem(8, 1, "1", "10", "BANCADA, ",
               {{"ITEM_SERV", 1},
                {"PRECO_UNIT", 100},
                {"COMPRIMENTO", 2},
                {"LARGURA", 1.5},
                {"TOTAL_VISTA", 300},
                {"PRECO_VISTA", 300},
                {"TOTAL_PRAZO", 20}});
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    forms->expect("TF_Consped_mod", [](QDialog& d) { d.close(); });
    u.BitBtn5->click();
    u.BitBtn4->click();
    f->DBGrid1CellClick();
    EXPECT_EQ(u.RealEdit7->money(), kit::text::Money(320));
    // Repeated.
    f->DBGrid1KeyDown(Qt::Key_F5);
    u.BitBtn13->click();
    // Altered with the same stone.
    f->editor().tMovitemp.first();
    u.BitBtn15->click();
    pickerChooses(10, 1);
    u.SpeedButton8->click();
    u.BitBtn13->click();
    prompts->expectConfirm(sales::modules::kConfirmaInclusaoModulo, true);
    u.BitBtn2->click();  // "&Gravar"
    EXPECT_EQ(count(QStringLiteral("MODULO1"), QStringLiteral("where N_VENDAS = 8")), 2);
    EXPECT_EQ(count(QStringLiteral("MODULO1"),
                    QStringLiteral("where N_VENDAS = 8 and TOTAL_VISTA = 300 and PRECO_VISTA = 300 and "
                                   "TOTAL_PRAZO = 20")),
              1);
    EXPECT_EQ(count(QStringLiteral("MODULO1"),
                    QStringLiteral("where N_VENDAS = 8 and QTDE = 0 and TOTAL_VISTA = 0 and PRECO_VISTA = 0 and "
                                   "TOTAL_PRAZO = 20")),
              1);
}

// An item altered through the item search takes the product picked and the
// quantity the search leaves (none), and its total follows them: the stored
// line is its quantity at its price, whatever total it had or showed with its
// surcharge, and the module's items sum to what they did but for that line.
TEST_F(ModuleEditorFormTest, AnItemAlteredThroughTheSearchAddsUpAtThePickedPrice)
{
    title(3, "BANCADAS");
    module(8, "BANCADA SIMPLES", 3);
    moduleItem(8, 1, "1", "10", "BANCADA, ",
               {{"ITEM_SERV", 1},
                {"PRECO_UNIT", 100},
                {"COMPRIMENTO", 2},
                {"LARGURA", 1.5},
                {"TOTAL_VISTA", 300},
                {"PRECO_VISTA", 300},
                {"TOTAL_PRAZO", 20}});
    moduleItem(8, 2, "2", "20", "CUBA INOX",
               {{"ITEM_SERV", 1}, {"UM", "PC"}, {"QTDE", 2}, {"PRECO_UNIT", 50}, {"TOTAL_VISTA", 100}});
    product(30, "2", "CUBA DUPLA", 300, {{"UN", "PC"}});
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    forms->expect("TF_Consped_mod", [](QDialog& d) { d.close(); });
    u.BitBtn5->click();
    u.BitBtn4->click();
    sales::modules::ModuleEditor& e = f->editor();

    const auto line = [this](int cod1) {
        return scalar(QStringLiteral("select cast(QTDE as numeric(15, 2)) || '|' || cast(PRECO_UNIT as numeric(15, 2)) "
                                     "|| '|' || cast(TOTAL_VISTA as numeric(15, 2)) || '|' || cast(PRECO_VISTA as "
                                     "numeric(15, 2)) || '|' || cast(TOTAL_PRAZO as numeric(15, 2)) from X_MOVITEMP "
                                     "where COD1 = :k"),
                      {{"k", cod1}})
            .toString();
    };
    const auto total = [this](const QString& where) {
        return scalar(QStringLiteral("select sum(TOTAL_VISTA) from X_MOVITEMP ") + where).toDouble();
    };
    struct Case {
        const char* what;
        int row;  // in the list
        int product;
        const char* stored;  // QTDE|PRECO_UNIT|TOTAL_VISTA|PRECO_VISTA|TOTAL_PRAZO
    };
    const Case cases[] = {
        // 2 x 50 = 100 before; none at 300 now
        {"a sink changed for a dearer one", 1, 30, "0.00|300.00|0.00|0.00|0.00"},
        // shown as 320 with its surcharge of 20, which stays apart; at the
        // group's index (IND_SER "1") the stone costs 120 now
        {"a stone picked again", 0, 10, "0.00|120.00|0.00|0.00|20.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e.tMovitemp.moveTo(c.row);
        const int altered = e.tMovitemp.field(QStringLiteral("COD1")).asInt();
        const int other = altered == 1 ? 2 : 1;
        const QString otherBefore = line(other);
        const double others = total(QStringLiteral("where COD1 <> %1").arg(altered));
        f->DBGrid1CellClick();
        u.BitBtn15->click();
        pickerChooses(c.product, 1);
        u.SpeedButton8->click();
        u.BitBtn13->click();
        EXPECT_EQ(line(altered), QLatin1String(c.stored));
        EXPECT_EQ(line(other), otherBefore);
        EXPECT_DOUBLE_EQ(total({}), others + total(QStringLiteral("where COD1 = %1").arg(altered)));
    }
    prompts->expectConfirm(sales::modules::kConfirmaInclusaoModulo, true);
    u.BitBtn2->click();
    EXPECT_EQ(count(QStringLiteral("MODULO1"), QStringLiteral("where N_VENDAS = 8")), 2);
    EXPECT_EQ(count(QStringLiteral("MODULO1"), QStringLiteral("where N_VENDAS = 8 and TOTAL_VISTA = 0 and "
                                                              "PRECO_VISTA = 0 and QTDE = 0")),
              2);
}

// "&Gravar" pressed during an item's "&Alterar": the module is saved and the
// editor idle, and the item search of that alteration is gone with it.
TEST_F(ModuleEditorFormTest, TheSaveEndsTheItemSearchOfAnOpenAlteration)
{
    title(3, "BANCADAS");
    module(8, "BANCADA SIMPLES", 3);
    moduleItem(8, 1, "2", "20", "CUBA INOX", {{"UM", "PC"}, {"QTDE", 2}, {"PRECO_UNIT", 50}, {"TOTAL_VISTA", 100}});
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    forms->expect("TF_Consped_mod", [](QDialog& d) { d.close(); });
    u.BitBtn5->click();
    u.BitBtn4->click();
    f->DBGrid1CellClick();
    u.BitBtn15->click();
    ASSERT_TRUE(u.SpeedButton8->isVisibleTo(f.get()));
    prompts->expectConfirm(sales::modules::kConfirmaInclusaoModulo, true);
    u.BitBtn2->click();
    EXPECT_EQ(count(QStringLiteral("MODULO1"), QStringLiteral("where N_VENDAS = 8")), 1);
    EXPECT_FALSE(u.SpeedButton8->isVisibleTo(f.get()));
    EXPECT_TRUE(u.BitBtn5->isEnabled());
}

// The search with no module at all: "&Retornar" is refused and the search
// stays open; closed some other way, it says there is nothing and loads
// nothing into the editor.
TEST_F(ModuleEditorFormTest, TheSearchWithoutModulesSaysSoAndLoadsNothing)
{
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    forms->expect("TF_Consped_mod", [this](QDialog& d) {
        auto& search = static_cast<sales::modules::TF_Consped_mod&>(d);
        prompts->expectInformation(sales::modules::kItemSelecionado);
        search.BitBtn1Click();
        EXPECT_TRUE(search.isVisible());
        prompts->expectInformation(sales::modules::kNaoPossuiDados);
        search.close();
    });
    u.BitBtn5->click();
    EXPECT_FALSE(f->editor().hasModule());
    EXPECT_EQ(f->editor().itemCount(), 0);
    EXPECT_TRUE(u.Edit5->text().isEmpty());
    EXPECT_TRUE(u.Edit2->text().isEmpty());
    EXPECT_FALSE(u.BitBtn4->isEnabled());
}

TEST_F(ModuleEditorFormTest, NovoWithoutItsRightEmptiesTheGridAndThenRefuses)
{
    insert(QStringLiteral("X_MOVITEMP"), {{"COD1", 1}, {"USUARIO", 7}, {"DESCRICAO", "ITEM"}});
    insert(QStringLiteral("X_MOVITEMP"), {{"COD1", 2}, {"USUARIO", 8}, {"DESCRICAO", "DE OUTRO USUARIO"}});
    ctx = context({sales::modules::kDireitoNovoModulo});
    auto f = open();
    EXPECT_EQ(f->editor().itemCount(), 1);
    prompts->expectInformation(QStringLiteral("Usuário Não Atuorizado..., Acesso Negado..."));
    f->ui->BitBtn1->click();
    EXPECT_EQ(f->editor().itemCount(), 0);
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP")), 1);
    EXPECT_TRUE(f->ui->BitBtn1->isEnabled());
    EXPECT_FALSE(f->ui->cmdNovo->isEnabled());
}

TEST_F(ModuleEditorFormTest, IncluirWithoutATitleAndConfirmaWithoutAProductAreRefused)
{
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    // No title in the register: the search closes on nothing.
    titleChosen(0);
    u.BitBtn1->click();
    EXPECT_TRUE(u.Edit5->text().isEmpty());
    prompts->expectInformation(sales::modules::kTituloObrigatorio);
    u.cmdNovo->click();

    u.Edit5->setText(QStringLiteral("3"));
    u.BitBtn13->setEnabled(true);
    prompts->expectInformation(sales::modules::kNecessarioProduto);
    u.BitBtn13->click();
    EXPECT_FALSE(u.BitBtn13->isEnabled());
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP")), 0);

    // "&Cancelar" asked and answered Sim with an empty grid drops the title.
    prompts->expectConfirm(sales::modules::kConfirmaCancelamento, true);
    u.BitBtn7->click();
    EXPECT_TRUE(u.Edit5->text().isEmpty());
    EXPECT_TRUE(u.BitBtn1->isEnabled());
}

class ModuleEditorFormTwoSeats : public ModuleEditorFormTest {};

// Loaded and under alteration here, the module is renamed on another seat.
// "&Gravar" is refused and the window goes on: the items, the boxes and the
// alteration stay, a second "&Gravar" is refused the same way, and only
// "&Cancelar" and a new "&Consultar" read the module again, whose save then
// keeps the other seat's name.
TEST_F(ModuleEditorFormTwoSeats, ASaveRefusedOverAnotherSeatsChangeKeepsTheAlterationUntilItIsLoadedAgain)
{
    title(3, "BANCADAS");
    module(8, "BANCADA SIMPLES", 3);
    moduleItem(8, 1, "1", "10", "BANCADA, ", {{"ITEM_SERV", 1}});
    moduleItem(8, 2, "2", "20", "CUBA INOX", {{"UM", "PC"}});
    exec(QStringLiteral("set generator Gen_MODULO1_ID to 50"));
    auto f = open();
    Ui::TF_Vendas_mod& u = *f->ui;
    forms->expect("TF_Consped_mod", [](QDialog& d) { d.close(); });
    u.BitBtn5->click();
    u.BitBtn4->click();
    ASSERT_EQ(f->editor().itemCount(), 2);
    {
        std::unique_ptr<kit::db::Database> other = openAnother();
        kit::db::Transaction t(*other);
        kit::db::execute(t, QStringLiteral("update MODULO set DESCRICAO = 'BANCADA DUPLA' where CODIGO = 8"));
        t.commit();
    }
    u.Memo1->setPlainText(QStringLiteral("Com frontão"));

    for (int press = 0; press < 2; ++press) {
        prompts->expectConfirm(sales::modules::kConfirmaInclusaoModulo, true)
            .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
        u.BitBtn2->click();
        EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from MODULO where CODIGO = 8")).toString(),
                  QStringLiteral("BANCADA DUPLA"));
        EXPECT_EQ(count(QStringLiteral("MODULO1"), QStringLiteral("where N_VENDAS = 8 and COD1 in (1, 2)")), 2);
        EXPECT_EQ(f->editor().ModuloModo, QStringLiteral("2"));
        EXPECT_EQ(f->editor().itemCount(), 2);
        EXPECT_EQ(u.Memo1->toPlainText(), QStringLiteral("Com frontão"));
        EXPECT_TRUE(u.BitBtn2->isEnabled());
        EXPECT_TRUE(u.BitBtn7->isEnabled());
        EXPECT_FALSE(u.Panel10->isVisible());
    }

    prompts->expectConfirm(sales::modules::kConfirmaCancelamento, true);
    u.BitBtn7->click();
    forms->expect("TF_Consped_mod", [](QDialog& d) { d.close(); });
    u.BitBtn5->click();
    EXPECT_EQ(u.Edit2->text(), QStringLiteral("BANCADA DUPLA"));
    u.BitBtn4->click();
    prompts->expectConfirm(sales::modules::kConfirmaInclusaoModulo, true);
    u.BitBtn2->click();
    EXPECT_EQ(count(QStringLiteral("MODULO1"), QStringLiteral("where N_VENDAS = 8")), 2);
    EXPECT_EQ(count(QStringLiteral("MODULO1"), QStringLiteral("where N_VENDAS = 8 and COD1 in (1, 2)")), 0);
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from MODULO where CODIGO = 8")).toString(),
              QStringLiteral("BANCADA DUPLA"));
}

}  // namespace
