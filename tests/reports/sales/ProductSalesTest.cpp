/*
 * Seeds sales, items, products and services in a test database and checks the figures that the
 * product-level sales functions return, along with the two corrections that rewrite sold items.
 * The reads (productQuantities, materialLines, piecesPerService) go through a transaction the test
 * opens after inserting its rows, and their lines come back as maps keyed by column name. The
 * corrections (updateSoldItemGroups, correctItemDates) take the database itself, so their effect
 * is checked by querying MOVIMENTO1 afterwards. Order headers and items are separate rows joined
 * by the order number, which lets a test make the two disagree on purpose.
 */
#include "reports/sales/ProductSales.h"
#include "reports/sales/SalesUtilities.h"

#include "SalesItemsFixture.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

using namespace reports::sales;
using reportstest::SoldItem;

namespace {

using ProductSalesTest = reportstest::SalesItemsTest;

// Most tests pass this one day as both ends of the period, so an item saved with an hour is found
// only if the end day counts up to midnight.
const QDate kProdDay(2024, 3, 5);

TEST_F(ProductSalesTest, QuantitiesPerProductAddAreasAndPieces)
{
    // Only product 1 enters the catalogue; item 5 below sells code 44, which has no PRODUTOS row
    // and must be listed by the item's own description.
    product(1, "GRANITO");
    item({.id = 1, .order = 1, .data = kProdDay, .produto = "1", .qtde = 1, .m2 = 2});
    // Saved at 15:00 of the period's last day: the day counts whole.
    item({.id = 2, .order = 2, .data = QDateTime(kProdDay, QTime(15, 0)), .produto = "1", .qtde = 1, .m2 = 3.5});
    // With no area, the piece count stands in: product 1 adds up to 2 + 3,5 + 1 = 6,5.
    item({.id = 3, .order = 2, .data = kProdDay, .produto = "1", .qtde = 1, .m2 = 0});
    item({.id = 4, .order = 3, .data = kProdDay, .tipo = "3", .produto = "1", .qtde = 9});  // cancelled
    item({.id = 5, .order = 3, .data = kProdDay, .produto = "44", .descricao = "CUBA", .qtde = 7, .tipoItem = "2"});
    kit::db::Transaction tr(db());
    // The order by quantity is descending: 7 sinks come before 6,5 of granite. If the cancelled 9
    // were counted, granite would reach 15,5 and take the first place.
    const auto lines = productQuantities(tr, kProdDay, kProdDay, {}, {}, ProductOrder::Quantidade);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value("DESCRICAO").toString(), "CUBA");  // largest first; not in the catalogue
    EXPECT_DOUBLE_EQ(lines[1].value("QTDE").toDouble(), 6.5);
    // The fifth argument narrows by item kind: "1" keeps the granite and drops the sink, which was
    // saved as kind "2".
    EXPECT_EQ(productQuantities(tr, kProdDay, kProdDay, {}, QStringLiteral("1"), ProductOrder::Codigo).size(), 1);
}

// "Matéria Prima": a granite sold while out of use (kind "5") is listed with
// the stones, and "TOTAL:" counts its 3,00 m²; the sink is not. So does
// "Relação de Materiais Vendidos" with "Produtos".
TEST_F(ProductSalesTest, RawMaterialListsAStoneSoldOutOfUse)
{
    product(1, "GRANITO");
    product(2, "GRANITO INATIVO");
    item({.id = 1, .order = 1, .data = kProdDay, .produto = "1", .qtde = 1, .m2 = 2, .tipoItem = "1"});
    item({.id = 2, .order = 1, .data = kProdDay, .produto = "2", .qtde = 1, .m2 = 3, .tipoItem = "5"});
    item({.id = 3, .order = 1, .data = kProdDay, .produto = "44", .descricao = "CUBA", .qtde = 7, .tipoItem = "2"});
    kit::db::Transaction tr(db());
    // Asked for kind "1", the read must also bring the item stored as "5". Ordering by code puts
    // product 1 first, which the index checks below rely on.
    const auto lines = productQuantities(tr, kProdDay, kProdDay, {}, QStringLiteral("1"), ProductOrder::Codigo);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].value("DESCRICAO").toString(), "GRANITO INATIVO");
    EXPECT_DOUBLE_EQ(lines[0].value("QTDE").toDouble() + lines[1].value("QTDE").toDouble(), 5);
    // "Relação de Materiais Vendidos", "Produtos": the stone and its m².
    QStringList products;
    // Sums the room lines of both products, so a stone whose heading was listed without its
    // quantity would still show up as a wrong total.
    double rooms = 0;
    // The lines come flat, one after another, and ID tells their level: "1" is a product heading,
    // "3" a room with its quantity.
    for (const QVariantMap& l : materialLines(tr, kProdDay, kProdDay, QStringLiteral("1"))) {
        if (l.value("ID").toString() == "1")
            products << l.value("DESCRI").toString();
        if (l.value("ID").toString() == "3")
            rooms += l.value("QTDE").toDouble();
    }
    EXPECT_EQ(products, (QStringList{"*  PRODUTO:- 1 - GRANITO", "*  PRODUTO:- 2 - GRANITO INATIVO"}));
    EXPECT_DOUBLE_EQ(rooms, 5);
}

TEST_F(ProductSalesTest, UpdateCarriesTheCataloguesGroupIntoSoldItems)
{
    // The catalogue's group differs from the one stored in the items, which is what the update has
    // to carry over.
    product(1, "GRANITO", "NOVO GRUPO");
    item({.id = 1, .order = 1, .data = kProdDay, .produto = "1", .grupo = "VELHO"});
    item({.id = 2, .order = 1, .data = kProdDay, .produto = "77", .grupo = "APAGADO"});            // product deleted
    item({.id = 3, .order = 2, .data = kProdDay, .tipo = "1", .produto = "1", .grupo = "VELHO"});  // budget
    // The result counts the one item changed. Item 2 has no product to take a group from and item
    // 3 belongs to a budget, so both keep their old group, as the queries below confirm.
    EXPECT_EQ(updateSoldItemGroups(db()), 1);
    EXPECT_EQ(scalar(QStringLiteral("select GRUPO from MOVIMENTO1 where I_VENDAS = 1")).toString(), "NOVO GRUPO");
    EXPECT_EQ(scalar(QStringLiteral("select GRUPO from MOVIMENTO1 where I_VENDAS = 2")).toString(), "APAGADO");
    EXPECT_EQ(scalar(QStringLiteral("select GRUPO from MOVIMENTO1 where I_VENDAS = 3")).toString(), "VELHO");
}

TEST_F(ProductSalesTest, MaterialLinesByOrderAndRoomWithTheNetValue)
{
    product(1, "GRANITO");
    // The header carries a value of 1000 and a discount of 100, so a tenth comes off whatever its
    // items sold for.
    orderRow(10, kProdDay, "5", "ANA", 1000, 100);
    item({.id = 1, .order = 10, .data = kProdDay, .produto = "1", .m2 = 3, .total = 300, .ambiente = "COZINHA"});
    item({.id = 2,
          .order = 10,
          .data = QDateTime(kProdDay, QTime(15, 0)),
          .produto = "1",
          .m2 = 2.5,
          .total = 0,
          .ambiente = "SALA"});
    kit::db::Transaction tr(db());
    const auto lines = materialLines(tr, kProdDay, kProdDay, QStringLiteral("1"));
    QStringList ids;
    for (const auto& l : lines)
        ids << l.value("ID").toString();
    // Levels open from the outside in and close from the inside out: product, order, two rooms,
    // then the order's subtotal "5", the product's total "4" and the separator "0".
    EXPECT_EQ(ids, (QStringList{"1", "2", "3", "3", "5", "4", "0"}));
    EXPECT_EQ(lines[0].value("DESCRI").toString(), "*  PRODUTO:- 1 - GRANITO");
    EXPECT_EQ(lines[1].value("DESCRI").toString(), "      PEDIDO:- 10 - CLIENTE: 5 - ANA");
    EXPECT_DOUBLE_EQ(lines[2].value("QTDE").toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(lines[3].value("QTDE").toDouble(), 2.5);
    // The order's subtotal is 3 + 2,5 = 5,5. The product's total on the next line is equal because
    // this is the only order that sold it.
    EXPECT_DOUBLE_EQ(lines[4].value("QTDE_P").toDouble(), 5.5);
    EXPECT_DOUBLE_EQ(lines[5].value("QTDET").toDouble(), 5.5);
    // The items total 300 + 0; less the order's tenth of discount, 300 - 30 = 270.
    EXPECT_EQ(kit::text::money(kit::text::Money::fromVariant(lines[5].value("VL_VENDA"))), "270,00");
    // The separator holds 90 "=" (the grid and the export show them).
    EXPECT_EQ(lines[6].value("DESCRI").toString(), QString(90, u'='));
}

TEST_F(ProductSalesTest, FirstItemWithAnEmptyRoomGetsItsOwnRoomLine)
{
    product(1, "GRANITO");
    // The order's value is 0, so a discount share worked from it would have no divisor; the
    // product's total must still come out as 0,00.
    orderRow(10, kProdDay, "5", "ANA", 0);
    // An empty room name equals an empty starting value, so a change-of-room check that compares
    // only names would see no change at the first item and open no room line.
    item({.id = 1, .order = 10, .data = kProdDay, .produto = "1", .m2 = 1.2, .ambiente = ""});
    kit::db::Transaction tr(db());
    const auto lines = materialLines(tr, kProdDay, kProdDay, QStringLiteral("1"));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[2].value("ID").toString(), "3");
    EXPECT_DOUBLE_EQ(lines[2].value("QTDE").toDouble(), 1.2);
    EXPECT_FALSE(lines[1].contains("QTDE"));  // the order line keeps no quantity
    EXPECT_EQ(kit::text::money(kit::text::Money::fromVariant(lines[4].value("VL_VENDA"))), "0,00");
}

TEST_F(ProductSalesTest, DateCorrectionChecksEveryItem)
{
    orderRow(10, kProdDay, "5", "ANA", 100);
    orderRow(11, kProdDay, "6", "BIA", 100);
    item({.id = 1, .order = 10, .data = kProdDay});
    // The item in step with its header comes first, so a check that looked at only one item could
    // pass the order as correct.
    item({.id = 2, .order = 10, .data = kProdDay.addDays(3)});  // the second item is off
    item({.id = 3, .order = 11, .data = kProdDay});
    const QStringList lines = correctItemDates(db());
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], "Pedido n.: 10 -  DATA MOV: 05/03/2024   - DATA ITENS 08/03/2024   - DESCR.: ANA");
    // Both items of order 10 now stand at midnight of the header's date: the stray one was moved
    // and the other kept its day.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from MOVIMENTO1 where N_VENDAS = 10 and DATA = :d"),
                     {{"d", QDateTime(kProdDay, QTime(0, 0))}})
                  .toInt(),
              2);
    // A second run finds nothing to list, which shows the first one saved its changes.
    EXPECT_TRUE(correctItemDates(db()).isEmpty());
    // An order without items is listed, and nothing changes.
    orderRow(12, kProdDay, "7", "CAIO", 100);
    // With no item to read a date from, the line shows 30/12/1899, the day zero of serial dates.
    EXPECT_EQ(correctItemDates(db()),
              QStringList{"Pedido n.: 12 -  DATA MOV: 05/03/2024   - DATA ITENS 30/12/1899   - DESCR.: CAIO"});
}

// An order's date changed on another seat while "Executar" walks the
// orders: its items take the date the order holds when they are written.
class ProductSalesTwoSeats : public ProductSalesTest {};

TEST_F(ProductSalesTwoSeats, DateCorrectionWritesTheOrdersDateAsItStands)
{
    orderRow(10, kProdDay, "5", "ANA", 100);
    item({.id = 1, .order = 10, .data = kProdDay.addDays(3)});
    auto other = openAnother();
    bool changed = false;
    // The callback runs during the walk, before the item is written. It commits a new header date
    // through the second connection, once only, thanks to the flag.
    correctItemDates(db(), [&](int, int, const QDate&) {
        if (changed)
            return;
        kit::db::Transaction tr(*other, kit::db::EndAction::Rollback);
        kit::db::execute(tr, QStringLiteral("update MOVIMENTO set DATA = :d where CODIGO = 10"),
                         {{"d", QDateTime(kProdDay.addDays(1), QTime(0, 0))}});
        tr.commit();
        changed = true;
    });
    // If the callback had not run, the check below would say nothing about a concurrent change.
    ASSERT_TRUE(changed);
    // The item began three days ahead and the header was first read at kProdDay; one day ahead can
    // come only from the header as the other connection left it.
    EXPECT_EQ(scalar(QStringLiteral("select DATA from MOVIMENTO1 where I_VENDAS = 1")).toDateTime().date(),
              kProdDay.addDays(1));
}

TEST_F(ProductSalesTest, PiecesPerCountedServiceGroup)
{
    bool none = false;
    kit::db::Transaction tr(db());
    // With no service marked in CHAVE there is nothing to count by, and the flag tells this apart
    // from a period without sales.
    EXPECT_TRUE(piecesPerService(tr, kProdDay, kProdDay, none).isEmpty());
    EXPECT_TRUE(none);
    exec(QStringLiteral("insert into SERVICO (CODIGO, DESCRICAO, CHAVE) values (1, 'BANCADA', 'X')"));
    exec(QStringLiteral("insert into SERVICO (CODIGO, DESCRICAO, CHAVE) values (2, 'SOLEIRA', 'X')"));
    // PIA has no CHAVE, so its 4 pieces stay out of the count.
    exec(QStringLiteral("insert into SERVICO (CODIGO, DESCRICAO) values (3, 'PIA')"));
    item({.id = 1, .order = 1, .data = kProdDay, .qtde = 2, .servico = 1});
    item({.id = 2, .order = 1, .data = kProdDay, .qtde = 3, .servico = 1});
    item({.id = 3, .order = 1, .data = kProdDay, .qtde = 4, .servico = 3});
    // A new transaction is opened for the second read, so the result does not depend on whether
    // tr, begun before the inserts, can see them.
    kit::db::Transaction tr2(db());
    const auto rows = piecesPerService(tr2, kProdDay, kProdDay, none);
    EXPECT_FALSE(none);
    // SOLEIRA is marked but sold nothing, so it gets no row; BANCADA's two items join in one, 2 +
    // 3 = 5.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value("SERVICO").toString(), "BANCADA");
    EXPECT_DOUBLE_EQ(rows[0].value("QTDE").toDouble(), 5.0);
}

}  // namespace
