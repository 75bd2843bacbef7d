// The module picker of the sales form: the raw material written into an
// item's text, the work items confirmed and undone, the pricing of an
// expanded item, and the expansion of the confirmed items into the sale.
#include "ModuleFixture.h"

#include "sales/form/SalesData.h"
#include "sales/modules/ModuleExpansion.h"
#include "sales/modules/ModuleTexts.h"
#include "sales/modules/ModuleWork.h"
#include "sales/modules/U_Consped_mdf.h"
#include "ui_U_Consped_mdf.h"

#include "kit/db/Transaction.h"

#include <QCoreApplication>
#include <QImage>

namespace {

using namespace moduletest;
using kit::text::Money;
using sales::modules::fillPlaceholders;
using sales::modules::ModuleWork;
using sales::modules::priceExpandedItem;
using sales::modules::PricingInput;

// ---- the raw material in the item text --------------------------------------

struct PlaceholderCase {
    QString text;
    QString material;
    QString filled;
};

const QString k40 = QString(40, u'a');

const PlaceholderCase kPlaceholderCases[] = {
    {QStringLiteral(", sobra"), QStringLiteral("GRANITO"), QStringLiteral("GRANITO")},
    {QStringLiteral("PIA X, sobra"), QStringLiteral("GRANITO"), QStringLiteral("PIA X, GRANITO")},
    {QStringLiteral("BANCADA"), QStringLiteral("GRANITO"), QStringLiteral("BANCADA")},
    {k40 + QStringLiteral(",b"), QStringLiteral("GRANITO"), k40 + QStringLiteral(",b")},
    // A comma of the material within the first 40 positions is filled too.
    {QStringLiteral("PIA,"), QStringLiteral("GRANITO, PRETO"),
     QStringLiteral("PIA, GRANITO, GRANITO, GRANITO, GRANITO, GRANITO, PRETO")},
    // The text holds 60 characters.
    {QStringLiteral("PIA,"), QString(70, u'M'), QStringLiteral("PIA, ") + QString(55, u'M')},
};

class PlaceholderTest : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(PlaceholderTest, TheMaterialTakesTheCommasPlace)
{
    const PlaceholderCase& c = GetParam();
    EXPECT_EQ(fillPlaceholders(c.text, c.material), c.filled);
}

INSTANTIATE_TEST_SUITE_P(Texts, PlaceholderTest, ::testing::ValuesIn(kPlaceholderCases));

// ---- pricing ------------------------------------------------------------------

struct PriceCase {
    const char* linha;
    double base;
    bool hasIndex;
    double indice;
    const char* um;
    bool indSer;
    double quantity, m2, length;
    double unitPrice, total;
};

const PriceCase kPriceCases[] = {
    {"1", 200, true, 10, "ML", true, 2, 1.2, 3, 20, 120},  // the index's share, x quantity x length
    {"1", 200, true, 10, "M2", true, 1, 1, 0, 220, 220},   // raised by the index, x m²
    {"1", 200, true, 10, "M2", true, 2, 1.8, 0, 220, 396},
    {"1", 200, true, 10, "M2", false, 2, 1.8, 0, 200, 360},  // no index pricing: the price x m²
    {"1", 200, false, 0, "", true, 2, 1.8, 0, 200, 360},     // no group found: no index
    {"2", 50, true, 10, "M2", true, 3, 0, 0, 50, 150},       // a product: the price x quantity
    {"1", 33.33, true, 10, "M2", true, 1, 0.333, 0, 36.66, 12.21},
};

class ExpansionPriceTest : public ::testing::TestWithParam<PriceCase> {};

TEST_P(ExpansionPriceTest, PricedForTheDocumentsClient)
{
    const PriceCase& c = GetParam();
    PricingInput in;
    in.linha = QLatin1String(c.linha);
    in.base = Money::fromDouble(c.base);
    in.hasIndex = c.hasIndex;
    in.indice = c.indice;
    in.um = QLatin1String(c.um);
    in.indSer = c.indSer;
    in.quantity = c.quantity;
    in.m2 = c.m2;
    in.length = c.length;
    const auto p = priceExpandedItem(in);
    EXPECT_EQ(p.unitPrice, Money::fromDouble(c.unitPrice));
    EXPECT_EQ(p.total, Money::fromDouble(c.total));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpansionPriceTest, ::testing::ValuesIn(kPriceCases));

// ---- the work items and the expansion ---------------------------------------------

class ModuleWorkTest : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        product(10, "1", "GRANITO PRETO", 200, {{"PR_VENDA_E", 150}});
        product(11, "1", "MARMORE", 300);
        product(20, "2", "CUBA INOX", 50, {{"UN", "PC"}, {"PR_VENDA_E", 40}});
        group(4, "PIA", {{"UM", "M2"}, {"INDICE", 10}, {"Q_MIN", 0.5}, {"Q_MAX", 0.7}});
        module(8, "PIA COMPLETA");
        const QDateTime when(QDate(2024, 3, 2), QTime(9, 0));
        moduleItem(8, 1, "1", "10", "PIA, ", {{"ITEM_SERV", 4}, {"DATA", when}});
        moduleItem(8, 2, "2", "20", "CUBA", {{"UM", "PC"}, {"UN", "M2"}, {"QTDE_M2", 0.4}, {"DATA", when}});
        moduleItem(8, 3, "1", "10", "SAIA, ", {{"ITEM_SERV", 4}, {"DATA", when}});
        moduleItem(9, 4, "3", "30", "DE OUTRO MODULO");
        tr = std::make_unique<kit::db::Transaction>(db());
    }
    void TearDown() override
    {
        tr.reset();
        ModuleTest::TearDown();
    }
    std::unique_ptr<kit::db::Transaction> tr;
};

TEST_F(ModuleWorkTest, SelectConfirmAndUndoTheWorkItems)
{
    ModuleWork work(*tr, 7);
    insert(QStringLiteral("X_MODULO1"), {{"COD1", 99}, {"USUARIO", 7}, {"DESCRICAO", "DE ANTES"}});
    work.select(8);
    EXPECT_EQ(work.items().recordCount(), 3);
    EXPECT_EQ(count(QStringLiteral("X_MODULO1"), QStringLiteral("where DESCRICAO = 'DE ANTES'")), 0);
    // The kind as the module keeps it, LINHA empty.
    EXPECT_EQ(work.currentKind(), QStringLiteral("1"));
    EXPECT_TRUE(work.items().field("LINHA").isNull());

    // Raw material confirmed with a raw material: the material in the text,
    // the sizes and the m².
    ASSERT_TRUE(work.confirm({11, QStringLiteral("MARMORE"), QStringLiteral("M2"), QStringLiteral("1")}, 2, 1.5, 0.6));
    EXPECT_EQ(work.items().recNo(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO || '|' || MARCA || '|' || COD_PRODUTO || '|' || LINHA || "
                                    "TIPO_ITEM from X_MODULO1 where COD1 = (select min(COD1) from X_MODULO1)"))
                  .toString(),
              QStringLiteral("PIA, MARMORE|X|11|11"));
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select QTDE_M2 from X_MODULO1 where COD_PRODUTO = '11'")).toDouble(), 1.8);

    // A product keeps the module's sizes; its unit becomes the product's, the
    // group's unit goes.
    ASSERT_TRUE(work.confirm({20, QStringLiteral("CUBA INOX"), QStringLiteral("PC"), QStringLiteral("2")}, 3, 9, 9));
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO || '|' || UM || '|' || coalesce(UN, '-') from X_MODULO1 "
                                    "where COD_PRODUTO = '20'"))
                  .toString(),
              QStringLiteral("CUBA INOX|PC|"));
    EXPECT_EQ(scalar(QStringLiteral("select QTDE from X_MODULO1 where COD_PRODUTO = '20'")).toDouble(), 3.0);
    EXPECT_EQ(scalar(QStringLiteral("select QTDE_M2 from X_MODULO1 where COD_PRODUTO = '20'")).toDouble(), 0.4);
    EXPECT_TRUE(work.atLast());

    // The last item confirmed twice is rewritten.
    ASSERT_TRUE(
        work.confirm({10, QStringLiteral("GRANITO PRETO"), QStringLiteral("M2"), QStringLiteral("1")}, 1, 1, 1));
    ASSERT_TRUE(
        work.confirm({10, QStringLiteral("GRANITO PRETO"), QStringLiteral("M2"), QStringLiteral("1")}, 1, 2, 1));
    EXPECT_EQ(count(QStringLiteral("X_MODULO1"), QStringLiteral("where MARCA = 'X'")), 3);
    EXPECT_DOUBLE_EQ(work.totalM2(), 1.8 + 0.4 + 2);

    // A double click opens the item again, the module's item as it was
    // selected: its text to fill, its product and kind, no m² of its own.
    work.items().moveTo(0);
    ASSERT_TRUE(work.undo());
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO || '|' || COD_PRODUTO || '|' || TIPO_ITEM from X_MODULO1 "
                                    "where MARCA is null and QTDE_M2 is null"))
                  .toString(),
              QStringLiteral("PIA, |10|1"));
}

TEST_F(ModuleWorkTest, OnlyTheConfirmedItemsEnterTheSaleInTheRoomPricedForTheClient)
{
    ModuleWork work(*tr, 7);
    work.select(8);
    work.items().moveTo(1);
    ASSERT_TRUE(work.confirm({20, QStringLiteral("CUBA INOX"), QStringLiteral("PC"), QStringLiteral("2")}, 3, 0, 0));

    sales::SalesData sale(db(), 7);
    sale.openCatalogue();
    sale.scratch.openItems(sale.tMovitemp);
    sales::modules::SaleItems target{&sale.tMovitemp, &sale, false, true, 7};
    const auto r = sales::modules::expandIntoSale(work.items(), target, QStringLiteral("COZINHA"));
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.added, 1);
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select COD_PRODUTO || '|' || COD2 || '|' || MARCA || '|' || AMBIENTE || '|' || "
                                    "LINHA || '|' || TIPO_ITEM || '|' || USUARIO from X_MOVITEMP"))
                  .toString(),
              QStringLiteral("20|1|X|COZINHA|2|2|7"));
    EXPECT_EQ(scalar(QStringLiteral("select DATA from X_MOVITEMP")).toDate(), QDate(2024, 3, 2));
    EXPECT_EQ(scalar(QStringLiteral("select TOTAL_VISTA from X_MOVITEMP")).toDouble(), 150.0);

    // A client of the special table: PR_VENDA_E.
    target.specialClient = true;
    sales::modules::expandIntoSale(work.items(), target, QStringLiteral("BANHEIRO"));
    EXPECT_EQ(scalar(QStringLiteral("select PRECO_UNIT from X_MOVITEMP where AMBIENTE = 'BANHEIRO'")).toDouble(), 40.0);
    EXPECT_EQ(scalar(QStringLiteral("select TOTAL_VISTA from X_MOVITEMP where AMBIENTE = 'BANHEIRO'")).toDouble(),
              120.0);

    // A product gone from the catalogue is left out and named.
    exec(QStringLiteral("delete from PRODUTOS where CODIGO = 20"));
    sale.openCatalogue();
    const auto gone = sales::modules::expandIntoSale(work.items(), target, QStringLiteral("SALA"));
    EXPECT_TRUE(gone.written);
    EXPECT_EQ(gone.added, 0);
    EXPECT_EQ(gone.missing, QStringList{QStringLiteral("20 - CUBA INOX")});
}

// A stone and a service group registered by another seat after the sale
// read its catalogue: the expansion finds both, and prices the stone with
// the group's index.
TEST_F(ModuleWorkTest, ProductsAndGroupsRegisteredAfterTheSaleReadItsCatalogueAreFound)
{
    moduleItem(10, 11, "1", "10", "BANCADA, ", {{"ITEM_SERV", 5}});
    moduleItem(10, 12, "1", "10", "SOLEIRA, ", {{"ITEM_SERV", 4}});
    ModuleWork work(*tr, 7);
    work.select(10);
    sales::SalesData sale(db(), 7);
    sale.openCatalogue();
    sale.scratch.openItems(sale.tMovitemp);
    product(12, "1", "QUARTZO", 400);
    group(5, "BANCADA", {{"UM", "M2"}, {"INDICE", 10}});
    work.items().moveTo(0);
    ASSERT_TRUE(
        work.confirm({10, QStringLiteral("GRANITO PRETO"), QStringLiteral("M2"), QStringLiteral("1")}, 1, 2, 0.5));
    work.items().moveTo(1);
    ASSERT_TRUE(work.confirm({12, QStringLiteral("QUARTZO"), QStringLiteral("M2"), QStringLiteral("1")}, 1, 2, 0.5));

    sales::modules::SaleItems target{&sale.tMovitemp, &sale, false, true, 7};
    const auto r = sales::modules::expandIntoSale(work.items(), target, QStringLiteral("COZINHA"));
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.added, 2);
    EXPECT_TRUE(r.missing.isEmpty()) << r.missing.join(u',').toStdString();
    auto priced = [&](const char* product, const char* column) {
        return scalar(QStringLiteral("select %1 from X_MOVITEMP where COD_PRODUTO = :p").arg(QLatin1String(column)),
                      {{"p", QString::fromLatin1(product)}})
            .toDouble();
    };
    // 1 m² each, the price and 10 % of it.
    EXPECT_DOUBLE_EQ(priced("10", "PRECO_UNIT"), 220);
    EXPECT_DOUBLE_EQ(priced("10", "TOTAL_VISTA"), 220);
    EXPECT_DOUBLE_EQ(priced("12", "PRECO_UNIT"), 440);
    EXPECT_DOUBLE_EQ(priced("12", "TOTAL_VISTA"), 440);
}

class ModulePickerWindowTest : public ModuleWorkTest {};

TEST_F(ModulePickerWindowTest, TheRoomIsRequiredAndAWidthOutOfTheGroupsLimitsIsTold)
{
    params({43}, QStringLiteral("1"));
    sales::modules::TF_Consped_mdf f(nullptr, ctx);
    f.show();
    Ui::TF_Consped_mdf& u = *f.ui;
    // It opens on the newest module.
    EXPECT_EQ(f.list().currentCode().toInt(), 8);
    u.BitBtn11->click();
    EXPECT_FALSE(u.BitBtn11->isEnabled());
    EXPECT_TRUE(u.BitBtn12->isEnabled());
    f.DBGrid2CellClick();
    EXPECT_TRUE(u.RealEdit4->isEnabled());
    EXPECT_EQ(f.materials().field("CODIGO").asInt(), 10);

    u.RealEdit4->setValue(1.2);
    u.RealEdit5->setValue(0.8);
    prompts->expectInformation(sales::modules::kAlturaFora);
    f.RealEdit5Exit();
    u.RealEdit5->setValue(0.6);
    f.RealEdit5Exit();
    // A size of 0 becomes 1, both of them.
    u.RealEdit4->setValue(0);
    f.RealEdit5Exit();
    EXPECT_EQ(u.RealEdit4->value(), 1.0);
    EXPECT_EQ(u.RealEdit5->value(), 1.0);

    u.BitBtn13->click();
    EXPECT_EQ(count(QStringLiteral("X_MODULO1"), QStringLiteral("where MARCA = 'X'")), 1);
    EXPECT_EQ(f.work().items().recNo(), 1);
    // A confirmed item reads white on teal; the row under the cursor black
    // on light yellow.
    const QAbstractItemModel* m = u.DBGrid2->model();
    EXPECT_EQ(m->data(m->index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(65, 131, 131));
    EXPECT_EQ(m->data(m->index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(u.DBGrid2->palette().color(QPalette::Highlight), QColor(255, 255, 128));
    EXPECT_EQ(u.DBGrid2->palette().color(QPalette::HighlightedText), QColor(Qt::black));
    // On the confirmed item under the cursor only the selected cell is light
    // yellow: the other cells of its row stay teal.
    f.work().items().first();
    QCoreApplication::processEvents();
    const int current = u.DBGrid2->currentIndex().column();
    const QImage drawn = u.DBGrid2->viewport()->grab().toImage();
    for (int c = 0; c < m->columnCount(); ++c) {
        const QRect cell = u.DBGrid2->visualRect(m->index(0, c));
        if (cell.isEmpty() || !drawn.rect().contains(cell.topLeft() + QPoint(2, 2)))
            continue;
        EXPECT_EQ(drawn.pixelColor(cell.topLeft() + QPoint(2, 2)),
                  c == current ? QColor(255, 255, 128) : QColor(65, 131, 131))
            << c;
    }

    // Closing without a room is refused; the window stays.
    prompts->expectInformation(sales::modules::kInformarAmbiente);
    f.close();
    EXPECT_TRUE(f.isVisible());
    u.Edit9->setText(QStringLiteral("COZINHA"));
    f.close();
    EXPECT_FALSE(f.isVisible());
    // The work stays until the next opening.
    EXPECT_EQ(count(QStringLiteral("X_MODULO1")), 3);
}

// A work item chosen in the grid gets the boxes for itself: the quantity
// back to 1, the sizes typed for another item emptied, the material list on
// its product; "Confirma" writes the item the boxes were filled for.
TEST_F(ModulePickerWindowTest, AnItemChosenGetsItsOwnBoxesAndIsTheOneConfirmed)
{
    sales::modules::TF_Consped_mdf f(nullptr, ctx);
    f.show();
    Ui::TF_Consped_mdf& u = *f.ui;
    u.BitBtn11->click();
    sales::modules::ModuleWork& work = f.work();
    const QVariant pia = work.items().value(QStringLiteral("COD1"));
    f.DBGrid2CellClick();
    u.RealEdit3->setValue(2);
    u.RealEdit4->setValue(1.5);
    u.RealEdit5->setValue(0.6);

    work.items().moveTo(2);
    const QVariant saia = work.items().value(QStringLiteral("COD1"));
    f.DBGrid2CellClick();
    EXPECT_EQ(u.RealEdit3->value(), 1.0);
    EXPECT_EQ(u.RealEdit4->value(), 0.0);
    EXPECT_EQ(u.RealEdit5->value(), 0.0);
    EXPECT_EQ(f.hold().key(), saia);
    u.RealEdit4->setValue(2);
    u.RealEdit5->setValue(0.6);
    // Whatever moved the list since, the item the boxes are for is written.
    work.items().moveTo(1);
    u.BitBtn13->click();
    EXPECT_EQ(scalar(QStringLiteral("select MARCA || '|' || COMPRIMENTO || '|' || LARGURA from X_MODULO1 where "
                                    "COD1 = :k"),
                     {{"k", saia}})
                  .toString(),
              QStringLiteral("X|2.000000000000000|0.6000000000000000"));
    EXPECT_EQ(count(QStringLiteral("X_MODULO1"), QStringLiteral("where MARCA = 'X'")), 1);
    EXPECT_TRUE(scalar(QStringLiteral("select MARCA from X_MODULO1 where COD1 = :k"), {{"k", pia}}).isNull());
    u.Edit9->setText(QStringLiteral("COZINHA"));
    f.close();
}

TEST_F(ModulePickerWindowTest, ReturningWithoutAModuleIsRefused)
{
    exec(QStringLiteral("delete from MODULO1"));
    exec(QStringLiteral("delete from MODULO"));
    sales::modules::TF_Consped_mdf f(nullptr, ctx);
    f.show();
    prompts->expectInformation(sales::modules::kItemSelecionado);
    f.BitBtn1Click();
    EXPECT_TRUE(f.isVisible());
    f.ui->Edit9->setText(QStringLiteral("SALA"));
    f.close();
}

}  // namespace
