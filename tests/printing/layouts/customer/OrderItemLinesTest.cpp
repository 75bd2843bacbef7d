// The item lines of the dot-matrix layouts and of the brenol, vsn and lum
// orders, and the room footers that add them up: units and prices by the
// model boxes, sub-lines, cells that keep the line before's state, the
// products' pictures, and the quantities by kind.
#include "CustomerFixture.h"

#include "printing/layouts/customer/OrderItemLine.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImage>

using namespace customertest;
using kit::report::Document;
using namespace printing::layouts::customer;

namespace {

class OrderItemLinesTest : public CustomerTest {
protected:
    void SetUp() override
    {
        CustomerTest::SetUp();
        room("Cozinha");
    }
    // The layouts whose lines this handler prints.
    static constexpr Member kLines[] = {Member::ImBudget, Member::ImOrder, Member::BrenolOrder, Member::VsnOrder,
                                        Member::Lum};
    static const char* unitPrice(Member m) { return m == Member::ImBudget ? "QRLabel52" : "QRLabel61"; }
    static const char* m2Cell(Member m) { return m == Member::ImBudget ? "QRLabel84" : "QRLabel70"; }

    static QByteArray pictureOf(QColor colour)
    {
        QImage img(20, 10, QImage::Format_RGB32);
        img.fill(colour);
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        return bytes;
    }
};

TEST_F(OrderItemLinesTest, LinearMetresWithoutAModel)
{
    item("Cozinha", {{"DESCRICAO", "RODAPE"},
                     {"QTDE", 2.0},
                     {"COMPRIMENTO", 2.5},
                     {"LARGURA", 0.1},
                     {"UM", "M2"},
                     {"UN", "ML"},
                     {"TOTAL_VISTA", 150.0},
                     {"LINHA", "2"}});
    for (Member m : kLines) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel40"), QStringList{"5,00"});
        EXPECT_EQ(textsOf(doc, unitPrice(m)),
                  QStringList{m == Member::ImBudget ? QStringLiteral("30,000") : QStringLiteral("30,00")});
        EXPECT_EQ(textsOf(doc, "QRLabel42"), QStringList{"ML"});
    }
    setSwitch("CONTROLE", 9, u'V');
    EXPECT_EQ(textsOf(print(Member::ImBudget), "QRLabel52"), QStringList{"30,00"});
}

TEST_F(OrderItemLinesTest, TheDotMatrixOrderPrintsSquareMetresAsItsQuantity)
{
    item("Cozinha", {{"DESCRICAO", "BANCADA"},
                     {"QTDE", 2.0},
                     {"COMPRIMENTO", 1.5},
                     {"LARGURA", 0.6},
                     {"QTDE_M2", 1.8},
                     {"UM", "M2"},
                     {"TOTAL_VISTA", 1000.0}});
    setSwitch("CONTROLE1", 24, u'V');  // not read by the dot-matrix order
    const Document doc = print(Member::ImOrder);
    EXPECT_EQ(textsOf(doc, "QRLabel70"), QStringList{"1,80"});
    EXPECT_FALSE(printed(doc, "QRLabel40"));
    EXPECT_EQ(textsOf(doc, "QRLabel61"), QStringList{"555,556"});
    EXPECT_EQ(textsOf(doc, "QRLabel43"), QStringList{"1,500"});
    // Its twin in a customer order: the quantity, and the square metres in
    // their own column; two decimals on request.
    const Document vsn = print(Member::VsnOrder);
    EXPECT_EQ(textsOf(vsn, "QRLabel40"), QStringList{"2,00"});
    EXPECT_EQ(textsOf(vsn, "QRLabel70"), QStringList{"1,80"});
    EXPECT_EQ(textsOf(vsn, "QRLabel61"), QStringList{"555,56"});
}

TEST_F(OrderItemLinesTest, ModelThreeCountsAnM2ItemSoldByThePiece)
{
    ctx.CheckBox14 = true;
    item("Cozinha",
         {{"DESCRICAO", "TAMPO"},
          {"QTDE", 2.0},
          {"COMPRIMENTO", 1.2},
          {"LARGURA", 0.5},
          {"QTDE_M2", 1.2},
          {"UM", "M2"},
          {"UN", "PC"},
          {"TOTAL_VISTA", 300.0}},
         kUser, QStringLiteral("X_MOVITEMP2"));
    for (Member m : kLines) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel42"), QStringList{"PC"});
        EXPECT_EQ(textsOf(doc, "QRLabel43"), QStringList{"1,200"});
        EXPECT_EQ(textsOf(doc, "QRLabel44"), QStringList{"0,500"});
        // The dot-matrix budget shows its square metres unless "M2" hides them.
        EXPECT_EQ(printed(doc, m2Cell(m)), m == Member::ImBudget);
        EXPECT_EQ(textsOf(doc, unitPrice(m)),
                  QStringList{m == Member::ImBudget ? QStringLiteral("150,000") : QStringLiteral("150,00")});
    }
    ctx.CheckBox20 = true;
    EXPECT_FALSE(printed(print(Member::ImBudget), "QRLabel84"));
}

TEST_F(OrderItemLinesTest, SubLinesAndTheModelFourText)
{
    item("Cozinha", {{"DESCRICAO", "."}, {"DESCRICAO1", "POLIDO"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    item("Cozinha", {{"DESCRICAO", ".x"}, {"DESCRICAO1", "RETO"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    item("Cozinha", {{"DESCRICAO", ". CANTO"}, {"DESCRICAO1", "BOLEADO"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    Document doc = print(Member::Lum);
    EXPECT_EQ(textsOf(doc, "QRLabel41"), (QStringList{"      - POLIDO", "      - RETO", "     CANTO - BOLEADO"}));
    const auto sizes = itemsOf(doc, "QRLabel41");
    EXPECT_DOUBLE_EQ(doc.fontOf(*sizes[0]).pointSizeF(), 6);
    // The dot-matrix budget indents by one blank, in its own size.
    doc = print(Member::ImBudget);
    EXPECT_EQ(textsOf(doc, "QRLabel41"), (QStringList{"  - POLIDO", "  - RETO", " CANTO - BOLEADO"}));
    EXPECT_DOUBLE_EQ(doc.fontOf(*itemsOf(doc, "QRLabel41")[0]).pointSizeF(), 8);
    // Model "4": the composed text, from its third character on a sub-line.
    ctx.CheckBox16 = true;
    item("Cozinha",
         {{"DESCRICAO", "GRANITO"},
          {"HIST_MOD3", QByteArray("GRANITO PRETO 2 PCS")},
          {"QTDE", 1.0},
          {"TOTAL_VISTA", 1.0}},
         kUser, QStringLiteral("X_MOVITEMP2"));
    item("Cozinha",
         {{"DESCRICAO", ".SUB"}, {"HIST_MOD3", QByteArray(".xMEIA ESQUADRIA")}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}},
         kUser, QStringLiteral("X_MOVITEMP2"));
    EXPECT_EQ(textsOf(print(Member::VsnOrder), "QRLabel41"),
              (QStringList{"GRANITO PRETO 2 PCS", "     MEIA ESQUADRIA"}));
}

TEST_F(OrderItemLinesTest, ACellNoStepSetsKeepsTheLineBefore)
{
    // A 1 x 1 material under no model 3 or 4 leaves the square metres as the
    // line before left them: shown after a measured piece, hidden after a
    // product.
    item("Cozinha", {{"DESCRICAO", "PECA"},
                     {"QTDE", 1.0},
                     {"COMPRIMENTO", 2.0},
                     {"LARGURA", 0.5},
                     {"QTDE_M2", 1.0},
                     {"UM", "M2"},
                     {"TOTAL_VISTA", 100.0}});
    item("Cozinha", {{"DESCRICAO", "UM POR UM"},
                     {"QTDE", 1.0},
                     {"COMPRIMENTO", 1.0},
                     {"LARGURA", 1.0},
                     {"QTDE_M2", 1.0},
                     {"UM", "M2"},
                     {"TOTAL_VISTA", 100.0}});
    item("Cozinha", {{"DESCRICAO", "CUBA"}, {"QTDE", 1.0}, {"UM", "UN"}, {"TOTAL_VISTA", 100.0}, {"LINHA", "2"}});
    item("Cozinha", {{"DESCRICAO", "OUTRO UM POR UM"},
                     {"QTDE", 1.0},
                     {"COMPRIMENTO", 1.0},
                     {"LARGURA", 1.0},
                     {"QTDE_M2", 2.0},
                     {"UM", "M2"},
                     {"TOTAL_VISTA", 100.0}});
    const Document doc = print(Member::VsnOrder);
    EXPECT_EQ(textsOf(doc, "QRLabel70"), (QStringList{"1,00", "1,00"}));
    // and the measures of the 1 x 1 pieces never print
    EXPECT_EQ(textsOf(doc, "QRLabel43"), QStringList{"2,000"});

    // The rule on its own, from cells as a line left them.
    ItemCells cells;
    cells.m2.enabled = false;
    RunningValues sums;
    ItemRow r{"1", "M2", "", "UM POR UM", "", "", 1, 1, 1, 1, 100};
    itemLine(ItemLineKind::CustomerOrder, r, {}, cells, sums);
    EXPECT_FALSE(cells.m2.enabled);
    cells.m2.enabled = true;
    itemLine(ItemLineKind::CustomerOrder, r, {}, cells, sums);
    EXPECT_TRUE(cells.m2.enabled);
}

TEST_F(OrderItemLinesTest, NoDivisorPrintsAnEmptyUnitPrice)
{
    // No square metres for a material, no quantity: the line prints, its unit
    // price empty. An "ML" item without a length is priced by its quantity.
    item("Cozinha", {{"DESCRICAO", "SEM M2"}, {"QTDE", 1.0}, {"UM", "M2"}, {"TOTAL_VISTA", 100.0}});
    item("Cozinha",
         {{"DESCRICAO", "SEM QTDE"}, {"QTDE", 0.0}, {"UM", "UN"}, {"UN", "PC"}, {"TOTAL_VISTA", 50.0}, {"LINHA", "2"}});
    item("Cozinha",
         {{"DESCRICAO", "SEM COMP"}, {"QTDE", 2.0}, {"UM", "ML"}, {"UN", "ML"}, {"TOTAL_VISTA", 30.0}, {"LINHA", "2"}});
    for (Member m : kLines) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        const QStringList prices = textsOf(doc, unitPrice(m));
        ASSERT_EQ(prices.size(), 1);
        EXPECT_TRUE(prices[0].startsWith(QStringLiteral("15,00"))) << prices[0].toStdString();
        EXPECT_EQ(textsOf(doc, "QRLabel45"), (QStringList{"100,00", "50,00", "30,00"}));
        EXPECT_EQ(textsOf(doc, "QRLabel47"), QStringList{"180,00"});
    }
}

TEST_F(OrderItemLinesTest, EachItemShowsItsOwnProductsPicture)
{
    ctx.CheckBox1 = true;
    product(10, "GRANITO", pictureOf(Qt::red));
    product(11, "CUBA");  // no picture
    item("Cozinha", {{"DESCRICAO", "A"}, {"COD_PRODUTO", "10"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    item("Cozinha", {{"DESCRICAO", "B"}, {"COD_PRODUTO", "999"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    item("Cozinha", {{"DESCRICAO", "C"}, {"COD_PRODUTO", "11"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    item("Cozinha", {{"DESCRICAO", "D"}, {"COD_PRODUTO", "010"}, {"QTDE", 1.0}, {"TOTAL_VISTA", 1.0}});
    for (Member m : {Member::BrenolOrder, Member::VsnOrder}) {
        SCOPED_TRACE(memberName(m));
        const Document doc = print(m);
        const auto pics = itemsOf(doc, "QRImage1");
        // A (red), D (the same product by its number); none for a product
        // not found nor for one without a picture.
        ASSERT_EQ(pics.size(), 2);
        EXPECT_EQ(pics[0]->image.pixelColor(2, 2), QColor(Qt::red));
        const auto lines = itemsOf(doc, "QRLabel41");
        EXPECT_NEAR(pics[1]->rect.top() - lines[3]->rect.top(), pics[0]->rect.top() - lines[0]->rect.top(), 0.01);
    }
    // lum and the dot-matrix order show an empty cell.
    EXPECT_TRUE(itemsOf(print(Member::Lum), "QRImage1").isEmpty());
}

TEST_F(OrderItemLinesTest, ManyProductsEachLineWithItsProductsPicture)
{
    // More pictured products than pictures decoded at once, the lines naming
    // them out of order and some more than once.
    ctx.CheckBox1 = true;
    const auto colour = [](int code) { return QColor::fromHsv(code * 20 % 360, 255, 255); };
    for (int code = 1; code <= 14; ++code)
        product(code, QStringLiteral("PEDRA %1").arg(code), pictureOf(colour(code)));
    QList<int> named;
    for (int i = 0; i < 30; ++i) {
        named << 1 + i * 5 % 14;
        item("Cozinha", {{"DESCRICAO", "PECA"},
                         {"COD_PRODUTO", QString::number(named.back())},
                         {"QTDE", 1.0},
                         {"TOTAL_VISTA", 1.0}});
    }
    const Document doc = print(Member::VsnOrder);
    const auto pics = itemsOf(doc, "QRImage1");
    ASSERT_EQ(pics.size(), named.size());
    for (int i = 0; i < named.size(); ++i)
        EXPECT_EQ(pics[i]->image.pixel(2, 2), colour(named[i]).rgb()) << "linha " << i;
}

TEST_F(OrderItemLinesTest, TheRoomFooterAddsTheRoomByKind)
{
    item("Cozinha", {{"DESCRICAO", "GRANITO"},
                     {"QTDE", 2.0},
                     {"COMPRIMENTO", 1.25},
                     {"LARGURA", 1.0},
                     {"QTDE_M2", 2.5},
                     {"UM", "M2"},
                     {"TOTAL_VISTA", 500.0},
                     {"LINHA", "1"}});
    item("Cozinha", {{"DESCRICAO", "CUBA"}, {"QTDE", 3.0}, {"UM", "PC"}, {"TOTAL_VISTA", 300.0}, {"LINHA", "2"}});
    item("Cozinha", {{"DESCRICAO", "FURO"}, {"QTDE", 2.0}, {"UM", "SE"}, {"TOTAL_VISTA", 40.0}, {"LINHA", "3"}});
    item("Cozinha", {{"DESCRICAO", "INSTALACAO"}, {"QTDE", 1.0}, {"UM", "SE"}, {"TOTAL_VISTA", 150.0}, {"LINHA", "4"}});
    room("Banho");
    for (Member m : {Member::BrenolOrder, Member::VsnOrder, Member::Lum}) {
        SCOPED_TRACE(memberName(m));
        ctx.CheckBox34 = false;
        Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QR_MAT"), (QStringList{"QTDE MAT.:   2,50 M2", "QTDE MAT.:   0,00 M2"}));
        EXPECT_EQ(textsOf(doc, "QR_PRV"), (QStringList{"QTDE PRV.:   3,00", "QTDE PRV.:   0,00"}));
        EXPECT_EQ(textsOf(doc, "QR_SER"), (QStringList{"QTDE SER.:   2,00", "QTDE SER.:   0,00"}));
        EXPECT_EQ(textsOf(doc, "QR_MOB"), (QStringList{"QTDE MOB.:   1,00", "QTDE MOB.:   0,00"}));
        EXPECT_EQ(textsOf(doc, "QRLabel47"), (QStringList{"990,00", "0,00"}));
        ctx.CheckBox34 = true;
        doc = print(m);
        for (const char* n : {"QR_MAT", "QR_PRV", "QR_SER", "QR_MOB"})
            EXPECT_FALSE(printed(doc, n)) << n;
    }
    // The dot-matrix layouts: the room total only.
    for (Member m : {Member::ImBudget, Member::ImOrder}) {
        const Document doc = print(m);
        EXPECT_EQ(textsOf(doc, "QRLabel47"), (QStringList{"990,00", "0,00"})) << memberName(m);
        EXPECT_FALSE(printed(doc, "QR_MAT")) << memberName(m);
    }
}

}  // namespace
