// "S. Comp." of the sales form: a module picked, its items confirmed with a
// material, quantities and sizes, the room typed, and the confirmed items in
// the budget being edited, priced for its client and in its totals.
#include "../form/SalesFormFixture.h"

#include "sales/modules/ModuleForms.h"
#include "sales/modules/U_Consped_mdf.h"
#include "sales/tools/VendasGridTools.h"
#include "sales/tools/VendasPriceTools.h"
#include "ui_U_Consped_mdf.h"

#include <QApplication>
#include <QMouseEvent>
#include <tuple>

namespace {

using salesformtest::kCuba;
using salesformtest::kGranito;

class ModuleSaleRoadTest : public salesformtest::SalesFormTest {
protected:
    void SetUp() override
    {
        SalesFormTest::SetUp();
        sales::modules::registerModuleForms();
        switches({45}, {});
        insert(QStringLiteral("MODULO"), {{"CODIGO", 8}, {"DESCRICAO", "PIA COMPLETA"}, {"CODTIT", 1}});
        insert(QStringLiteral("MODULO1"), {{"COD1", 1},
                                           {"N_VENDAS", 8},
                                           {"TIPO_ITEM", "1"},
                                           {"COD_PRODUTO", "10"},
                                           {"DESCRICAO", "PIA, "},
                                           {"ITEM_SERV", 1},
                                           {"UM", "M2"},
                                           {"QTDE", 1}});
        insert(QStringLiteral("MODULO1"), {{"COD1", 2},
                                           {"N_VENDAS", 8},
                                           {"TIPO_ITEM", "2"},
                                           {"COD_PRODUTO", "20"},
                                           {"DESCRICAO", "CUBA"},
                                           {"UM", "UN"},
                                           {"QTDE", 1}});
        insert(QStringLiteral("MODULO1"), {{"COD1", 3},
                                           {"N_VENDAS", 8},
                                           {"TIPO_ITEM", "4"},
                                           {"COD_PRODUTO", "40"},
                                           {"DESCRICAO", "INSTALACAO"},
                                           {"UM", "UN"},
                                           {"QTDE", 1}});
    }
};

TEST_F(ModuleSaleRoadTest, TheConfirmedItemsOfAModuleEnterTheBudgetInTheRoomTyped)
{
    open();
    startNew();
    forms->expect("TF_Consped_mdf", [](QDialog& d) {
        auto& f = static_cast<sales::modules::TF_Consped_mdf&>(d);
        Ui::TF_Consped_mdf& u = *f.ui;
        u.BitBtn11->click();  // "Seleciona"
        f.DBGrid2CellClick();
        u.RealEdit3->setValue(2);
        u.RealEdit4->setValue(1.5);
        u.RealEdit5->setValue(0.6);
        u.BitBtn13->click();
        // The resale item is confirmed with the product it has; the labour
        // item is left open.
        u.RealEdit3->setValue(3);
        u.BitBtn13->click();
        u.Edit9->setText(QStringLiteral("COZINHA"));
        u.BitBtn1->click();  // "&Retornar"
    });
    sales::gridToolsOf(*form)->BitBtn32Click();

    EXPECT_EQ(form->ui->Edit15->text(), QStringLiteral("COZINHA"));
    EXPECT_TRUE(form->ui->BitBtn2->isEnabled());
    EXPECT_EQ(form->tMovitemp.recordCount(), 2);
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"), QStringLiteral("where USUARIO = 7")), 2);
    // The raw material in the text, m² and total at the fixture's price.
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO || '|' || AMBIENTE || '|' || LINHA || '|' || MARCA from "
                                    "X_MOVITEMP where COD_PRODUTO = :p"),
                     {{"p", QString::number(kGranito)}})
                  .toString(),
              QStringLiteral("PIA, GRANITO PRETO|COZINHA|1|X"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE_M2 from X_MOVITEMP where COD_PRODUTO = '10'")).toDouble(), 1.8);
    EXPECT_EQ(scalar(QStringLiteral("select TOTAL_VISTA from X_MOVITEMP where COD_PRODUTO = '10'")).toDouble(), 900.0);
    EXPECT_EQ(scalar(QStringLiteral("select TOTAL_VISTA from X_MOVITEMP where COD_PRODUTO = :p"),
                     {{"p", QString::number(kCuba)}})
                  .toDouble(),
              300.0);
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"), QStringLiteral("where COD_PRODUTO = '40'")), 0);
    // The totals are the budget's with the module's items.
    EXPECT_EQ(form->ui->RealEdit10->money(), kit::text::Money(1200));
    EXPECT_EQ(form->ui->RealEdit11->money(), kit::text::Money(1200));
}

// The module's items enter the sale and its items are read again: the line
// discount's room and material, chosen on another item before "S. Comp.",
// show the item the list stands on afterwards.
TEST_F(ModuleSaleRoadTest, TheChosenRoomFollowsTheItemsReadAgainAfterTheModule)
{
    open();
    startNew();
    for (const auto& [cod1, room, product, description] :
         {std::tuple{9001, "BANHEIRO", kGranito, "GRANITO PRETO"}, std::tuple{9002, "LAVANDERIA", kCuba, "CUBA"}})
        insert(QStringLiteral("X_MOVITEMP"), {{"COD1", cod1},
                                              {"COD2", cod1},
                                              {"USUARIO", 7},
                                              {"AMBIENTE", room},
                                              {"COD_PRODUTO", QString::number(product)},
                                              {"LINHA", product == kGranito ? "1" : "2"},
                                              {"DESCRICAO", description},
                                              {"TOTAL_VISTA", 100},
                                              {"QTDE", 1}});
    sales::TF_Vendas& f = *form;
    f.show();
    f.scratch.openItems(f.tMovitemp);
    sales::VendasPriceTools& tools = *sales::priceToolsOf(f);
    tools.EfetuarDescontoparaTotosoItensdoOramento1Click();
    QAbstractItemView* grid = tools.DBGrid5;
    ASSERT_EQ(grid->model()->rowCount(), 2);
    const int row =
        f.tMovitemp.fieldAt(0, QStringLiteral("AMBIENTE")).asString() == QLatin1String("LAVANDERIA") ? 0 : 1;
    const QPointF at = grid->visualRect(grid->model()->index(row, 0)).center();
    const QPointF global = grid->viewport()->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &up);
    ASSERT_EQ(tools.Edit35->text(), QStringLiteral("LAVANDERIA"));

    forms->expect("TF_Consped_mdf", [](QDialog& d) {
        auto& m = static_cast<sales::modules::TF_Consped_mdf&>(d);
        Ui::TF_Consped_mdf& u = *m.ui;
        u.BitBtn11->click();  // "Seleciona"
        m.DBGrid2CellClick();
        u.RealEdit3->setValue(2);
        u.RealEdit4->setValue(1.5);
        u.RealEdit5->setValue(0.6);
        u.BitBtn13->click();
        u.Edit9->setText(QStringLiteral("COZINHA"));
        u.BitBtn1->click();  // "&Retornar"
    });
    sales::gridToolsOf(f)->BitBtn32Click();
    ASSERT_EQ(f.tMovitemp.recordCount(), 3);
    const QString reached = f.tMovitemp.field(QStringLiteral("AMBIENTE")).asString();
    ASSERT_NE(reached, QStringLiteral("LAVANDERIA"));
    EXPECT_EQ(tools.Edit35->text(), reached);
    EXPECT_EQ(tools.Edit57->text(), f.tMovitemp.field(QStringLiteral("DESCRICAO")).asString());
}

// "Totaliza M2" puts the module's items on the last one: its confirm is the
// last item's, with that item's own product, whichever item (and material)
// was clicked before the total; the sizes are a raw material's only.
TEST_F(ModuleSaleRoadTest, TheTotalOfTheModuleIsConfirmedOnTheLastItem)
{
    open();
    startNew();
    forms->expect("TF_Consped_mdf", [](QDialog& d) {
        auto& f = static_cast<sales::modules::TF_Consped_mdf&>(d);
        Ui::TF_Consped_mdf& u = *f.ui;
        u.BitBtn11->click();  // "Seleciona"
        f.DBGrid2CellClick();
        u.RealEdit3->setValue(2);
        u.RealEdit4->setValue(1.5);
        u.RealEdit5->setValue(0.6);
        // The stone found by the search box, as the seller finds it.
        u.Edit10->setText(QStringLiteral("GRAN"));
        u.BitBtn13->click();
        // Back on the slab, then the total.
        f.work().items().first();
        f.DBGrid2CellClick();
        EXPECT_TRUE(u.RealEdit4->isEnabled());
        u.SpeedButton1->click();
        EXPECT_DOUBLE_EQ(u.RealEdit3->value(), 1.8);
        EXPECT_FALSE(u.RealEdit4->isEnabled());
        EXPECT_FALSE(u.RealEdit5->isEnabled());
        u.BitBtn13->click();
        u.Edit9->setText(QStringLiteral("COZINHA"));
        u.BitBtn1->click();  // "&Retornar"
    });
    sales::gridToolsOf(*form)->BitBtn32Click();

    // The slab keeps its own m²; the installation carries the module's.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE_M2 from X_MOVITEMP where COD_PRODUTO = '10'")).toDouble(), 1.8);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE from X_MOVITEMP where COD_PRODUTO = '10'")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE from X_MOVITEMP where COD_PRODUTO = '40'")).toDouble(), 1.8);
    EXPECT_EQ(scalar(QStringLiteral("select LINHA from X_MOVITEMP where COD_PRODUTO = '40'")).toString(),
              QStringLiteral("4"));
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"), QStringLiteral("where COD_PRODUTO = '10'")), 1);
}

// The material search narrows the list for the item it was typed for: the
// next item chosen is confirmed with its own product all the same.
TEST_F(ModuleSaleRoadTest, AnItemChosenAfterASearchKeepsItsOwnProduct)
{
    open();
    startNew();
    forms->expect("TF_Consped_mdf", [](QDialog& d) {
        auto& f = static_cast<sales::modules::TF_Consped_mdf&>(d);
        Ui::TF_Consped_mdf& u = *f.ui;
        u.BitBtn11->click();  // "Seleciona"
        f.DBGrid2CellClick();
        u.Edit10->setText(QStringLiteral("GRAN"));
        u.RealEdit3->setValue(2);
        u.RealEdit4->setValue(1.5);
        u.RealEdit5->setValue(0.6);
        u.BitBtn13->click();
        // The sink, clicked.
        ASSERT_TRUE(f.work().items().locate(QStringLiteral("COD_PRODUTO"), QStringLiteral("20")));
        f.DBGrid2CellClick();
        EXPECT_EQ(f.materials().field(QStringLiteral("CODIGO")).asInt(), kCuba);
        u.RealEdit3->setValue(3);
        u.BitBtn13->click();
        u.Edit9->setText(QStringLiteral("COZINHA"));
        u.BitBtn1->click();  // "&Retornar"
    });
    sales::gridToolsOf(*form)->BitBtn32Click();

    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"), QStringLiteral("where COD_PRODUTO = '10'")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select LINHA from X_MOVITEMP where COD_PRODUTO = '20'")).toString(),
              QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE from X_MOVITEMP where COD_PRODUTO = '20'")).toDouble(), 3);
}

// A confirmation taken back gives the module's item back whole: the slab
// confirmed with the sink by mistake and undone is a slab again, with its
// text to fill and its sizes, and so is a slab confirmed twice.
TEST_F(ModuleSaleRoadTest, AConfirmationTakenBackGivesTheModulesItemBack)
{
    struct Road {
        const char* name;
        bool undo;  // a double click takes the first confirmation back
    };
    for (const Road road : {Road{"undone", true}, Road{"confirmed again", false}}) {
        SCOPED_TRACE(road.name);
        exec(QStringLiteral("delete from X_MOVITEMP"));
        open();
        startNew();
        forms->expect("TF_Consped_mdf", [road](QDialog& d) {
            auto& f = static_cast<sales::modules::TF_Consped_mdf&>(d);
            Ui::TF_Consped_mdf& u = *f.ui;
            u.BitBtn11->click();  // "Seleciona"
            f.DBGrid2CellClick();
            // The sink chosen for the slab by mistake.
            ASSERT_TRUE(f.materials().locate(QStringLiteral("CODIGO"), kCuba));
            u.RealEdit3->setValue(1);
            u.BitBtn13->click();
            f.work().items().first();
            if (road.undo) {
                f.DBGrid2CellClick();
                f.DBGrid2DblClick();
                EXPECT_TRUE(f.work().items().field(QStringLiteral("MARCA")).isNull());
                EXPECT_EQ(f.work().items().field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("PIA, "));
            }
            // The slab with the granite, as the module has it.
            f.DBGrid2CellClick();
            EXPECT_TRUE(u.RealEdit4->isEnabled());
            ASSERT_TRUE(f.materials().locate(QStringLiteral("CODIGO"), kGranito));
            u.RealEdit3->setValue(2);
            u.RealEdit4->setValue(1.5);
            u.RealEdit5->setValue(0.6);
            u.BitBtn13->click();
            u.Edit9->setText(QStringLiteral("COZINHA"));
            u.BitBtn1->click();  // "&Retornar"
        });
        sales::gridToolsOf(*form)->BitBtn32Click();

        EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO || '|' || LINHA || '|' || UM from X_MOVITEMP "
                                        "where COD_PRODUTO = :p"),
                         {{"p", QString::number(kGranito)}})
                      .toString(),
                  QStringLiteral("PIA, GRANITO PRETO|1|M2"));
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE_M2 from X_MOVITEMP where COD_PRODUTO = '10'")).toDouble(),
                         1.8);
        EXPECT_EQ(scalar(QStringLiteral("select TOTAL_VISTA from X_MOVITEMP where COD_PRODUTO = '10'")).toDouble(),
                  900.0);
        EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"), QStringLiteral("where USUARIO = 7")), 1);
        form.reset();
    }
}

}  // namespace
