/*
 * Tests the linking of an order's items to the items of its work orders and delivery orders, and
 * the restoring of the values those items had in the order. The fixture stores order 1520, the
 * tests add items and work orders to it, run OrderItemLinks directly or through the TF_Marcos
 * screen, and read the tables back. Links go into COD_ITEM or, for delivery orders, COD_ENT, and a
 * marked order item carries "G" in OS. The last tests open a second connection to act as another
 * seat that holds, deletes or changes the same rows.
 */
#include "ProductionFixture.h"

#include "operations/production/OrderItemLinks.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"
#include "kit/db/TakeRows.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"

#include <QMap>
#include <QPoint>
#include <QThread>
#include <thread>

using namespace operations::production;

namespace {

// Gives each test order 1520 and short ways to add rows under it. The keys are chosen by the
// tests, so a link can be checked by its number.
class OrderItemLinksTest : public productiontest::ProductionTest {
protected:
    // The base set-up runs first, as the order and the parameter are written to the database it
    // prepares.
    void SetUp() override
    {
        ProductionTest::SetUp();
        order(1520, QDate(2024, 3, 5), QStringLiteral("JOSE"));
        exec(QStringLiteral("update PARAM set IND_SER = '1'"));
    }
    // Adds an item to order 1520. OS is not filled in, so the item starts unmarked and a "G" found
    // later was put there by the code under test.
    void orderItem(int key, const QString& descricao, const QString& ambiente, const QString& kind, double qtde,
                   double m2, double total, const QString& un = QStringLiteral("M2"), double comprimento = 0)
    {
        insert(QStringLiteral("MOVIMENTO1"), {{QStringLiteral("I_VENDAS"), key},
                                              {QStringLiteral("N_VENDAS"), 1520},
                                              {QStringLiteral("TIPO"), QStringLiteral("2")},
                                              {QStringLiteral("DESCRICAO"), descricao},
                                              {QStringLiteral("AMBIENTE"), ambiente},
                                              {QStringLiteral("TIPO_ITEM"), kind},
                                              {QStringLiteral("QTDE"), qtde},
                                              {QStringLiteral("QTDE_M2"), m2},
                                              {QStringLiteral("UN"), un},
                                              {QStringLiteral("COMPRIMENTO"), comprimento},
                                              {QStringLiteral("TOTAL_VISTA"), total}});
    }
    // Adds a work order to order 1520, the only order it can serve; a test that needs one of
    // another order inserts the row itself. Tipo "1" is a work order and "2" a delivery order.
    void workOrder(int codigo, const QString& tipo)
    {
        insert(QStringLiteral("MOVENTREGA"),
               {{QStringLiteral("CODIGO"), codigo}, {QStringLiteral("TIPO"), tipo}, {QStringLiteral("N_VENDA"), 1520}});
    }
    // Adds an item to a work order. The price 1.0 and the total 7.0 are marks that no restore in
    // these tests would produce, so a row still holding them was not written. Without codItem the
    // row is linked to nothing.
    void workItem(int key, int doc, const QString& descricao, const QString& ambiente, double qtde, double m2,
                  const QVariant& codItem = {}, double comprimento = 0)
    {
        insert(QStringLiteral("MOVENTREGA1"), {{QStringLiteral("I_VENDAS"), key},
                                               {QStringLiteral("N_VENDAS"), doc},
                                               {QStringLiteral("DESCRICAO"), descricao},
                                               {QStringLiteral("AMBIENTE"), ambiente},
                                               {QStringLiteral("QTDE"), qtde},
                                               {QStringLiteral("QTDE_M2"), m2},
                                               {QStringLiteral("COMPRIMENTO"), comprimento},
                                               {QStringLiteral("COD_ITEM"), codItem},
                                               {QStringLiteral("PRECO_UNIT"), 1.0},
                                               {QStringLiteral("TOTAL_VISTA"), 7.0}});
    }
    // The column name is put into the text because SQL takes no parameter for a name; the key is
    // bound. A null reads as 0, so tests that care about null use scalar instead.
    double column(const char* col, int key)
    {
        return scalar(QStringLiteral("select %1 from MOVENTREGA1 where I_VENDAS = :k").arg(QLatin1String(col)),
                      {{QStringLiteral("k"), key}})
            .toDouble();
    }
};

TEST_F(OrderItemLinksTest, OriginalValuesAreHeldToTheCentBeforeTheProduct)
{
    // 100 over 3 pieces is 33.333..., held to 33.33 before it is multiplied again, so the restored
    // total is 99.99 and not 100.
    orderItem(1, QStringLiteral("CUBA"), QStringLiteral("COZINHA"), QStringLiteral("2"), 3, 0, 100);
    orderItem(2, QStringLiteral("SOLEIRA"), QStringLiteral("SALA"), QStringLiteral("1"), 2, 0, 90, QStringLiteral("ML"),
              0);  // sold by the metre without a length
    // Neither a value nor an area to divide it by: the linked work-order item must keep its
    // figures instead of being set to zero.
    orderItem(3, QStringLiteral("PIA"), QStringLiteral("COZINHA"), QStringLiteral("1"), 1, 0, 0);
    workOrder(900, QStringLiteral("1"));
    workItem(10, 900, QStringLiteral("CUBA"), QStringLiteral("COZINHA"), 3, 0, 1);
    // The work-order item does have a length, 1.5, but the order item it comes from has none, and
    // the metre price is worked out from the order item.
    workItem(11, 900, QStringLiteral("SOLEIRA"), QStringLiteral("SALA"), 2, 0, 2, 1.5);
    workItem(12, 900, QStringLiteral("PIA"), QStringLiteral("COZINHA"), 1, 1, 3);
    workItem(13, 900, QStringLiteral("OUTRO"), QStringLiteral("COZINHA"), 1, 1);  // linked to nothing
    // The answer counts the rows restored: of the four items only the 10 can be worked out.
    EXPECT_EQ(OrderItemLinks(ctx).restoreValues(1520, false), 1);
    EXPECT_DOUBLE_EQ(column("PRECO_UNIT", 10), 33.33);
    EXPECT_DOUBLE_EQ(column("TOTAL_VISTA", 10), 99.99);
    for (int untouched : {11, 12, 13}) {
        EXPECT_DOUBLE_EQ(column("PRECO_UNIT", untouched), 1.0);
        EXPECT_DOUBLE_EQ(column("TOTAL_VISTA", untouched), 7.0);
    }
    // With a length the metre price is the value over length × pieces.
    const OriginValues ml =
        originValues({QStringLiteral("1"), QStringLiteral("ML"), 2, 0, 1.5, kit::text::Money(90)}, {2, 0, 1.5}, true);
    // 90 over 1.5 × 2 is 30 a metre, and 30 × 1.5 × 2 gives the 90 back.
    EXPECT_EQ(ml.unit, kit::text::Money(30));
    EXPECT_EQ(ml.total, kit::text::Money(90));
    // A half cent of the unit price is a whole cent up: 10,01 over 2 pieces.
    const OriginValues half = originValues(
        {QStringLiteral("2"), QStringLiteral("UN"), 2, 0, 0, kit::text::Money::fromDouble(10.01)}, {3, 0, 0}, false);
    // 10.01 over 2 is 5.005, rounded up to 5.01. The total comes from the rounded price: 3 × 5.01
    // is 15.03, where 3 × 5.005 would have given 15.02.
    EXPECT_EQ(half.unit, kit::text::Money::fromDouble(5.01));
    EXPECT_EQ(half.total, kit::text::Money::fromDouble(15.03));
}

TEST_F(OrderItemLinksTest, RecodifyMatchesTheFirstThirtyCharactersOfTheRoom)
{
    // The two rooms differ only in their 35th and last character, so they are the same room by the
    // first thirty and different rooms when compared whole.
    const QString room = QStringLiteral("COZINHA DO APARTAMENTO 1201 BLOCO A");
    const QString otherEnd = QStringLiteral("COZINHA DO APARTAMENTO 1201 BLOCO B");
    orderItem(1, QStringLiteral("BANCADA"), room, QStringLiteral("1"), 1, 1.2, 500);
    workOrder(900, QStringLiteral("1"));
    workItem(10, 900, QStringLiteral("BANCADA"), otherEnd, 1, 1.2);
    EXPECT_EQ(OrderItemLinks(ctx).recodifyAll(1520, false), 1);
    EXPECT_EQ(scalar(QStringLiteral("select COD_ITEM from MOVENTREGA1 where I_VENDAS = 10")).toInt(), 1);
    // Linking an item also marks its order item: "G" in OS and "1" in COND_PGTO.
    EXPECT_EQ(scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = 1")).toString(), QStringLiteral("G"));
    EXPECT_EQ(scalar(QStringLiteral("select COND_PGTO from MOVIMENTO1 where I_VENDAS = 1")).toString(),
              QStringLiteral("1"));

    // The double-click with "Substituir os Códigos" wants the whole room; the
    // second click clears the mark it set.
    exec(QStringLiteral("update MOVENTREGA1 set COD_ITEM = null"));
    // The run above left the item marked, and a toggle on a marked item would take the mark off;
    // it has to start clear for the next call to set it.
    exec(QStringLiteral("update MOVIMENTO1 set OS = null"));
    OrderItemLinks(ctx).toggleMark(1, 900);
    // The rooms differ as a whole, so no link is written, yet the order item is still marked: the
    // mark does not depend on a link being found.
    EXPECT_TRUE(scalar(QStringLiteral("select COD_ITEM from MOVENTREGA1 where I_VENDAS = 10")).isNull());
    EXPECT_EQ(scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = 1")).toString(), QStringLiteral("G"));
    // The toggle takes off whatever mark it finds, not only the "G" it writes itself. With no work
    // order given there is nothing to link.
    exec(QStringLiteral("update MOVIMENTO1 set OS = 'X'"));
    OrderItemLinks(ctx).toggleMark(1, std::nullopt);
    EXPECT_TRUE(scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = 1")).isNull());
}

TEST_F(OrderItemLinksTest, TheBarsFollowOrderItemsWorkOrdersAndTheirItems)
{
    orderItem(1, QStringLiteral("BANCADA"), QStringLiteral("SALA"), QStringLiteral("1"), 1, 1.2, 500);
    orderItem(2, QStringLiteral("SOLEIRA"), QStringLiteral("SALA"), QStringLiteral("1"), 1, 0.3, 90);
    workOrder(900, QStringLiteral("1"));
    workOrder(901, QStringLiteral("1"));
    workItem(10, 900, QStringLiteral("BANCADA"), QStringLiteral("SALA"), 1, 1.2);
    workItem(11, 900, QStringLiteral("SOLEIRA"), QStringLiteral("SALA"), 1, 0.3);
    workItem(12, 901, QStringLiteral("PIA"), QStringLiteral("SALA"), 1, 1);
    // The steps reported by each bar in the order they came, x being the steps done and y the
    // total.
    QMap<QString, QList<QPoint>> seen;
    // Makes the callback for one bar. It keeps a reference to the map, which outlives the calls,
    // and a pointer to a literal.
    auto record = [&seen](const char* bar) {
        return [&seen, bar](int done, int total) { seen[QLatin1String(bar)] << QPoint(done, total); };
    };
    LinkProgress bars{record("items"), record("orders"), record("workItems"), record("period")};
    // Two order items find their work-order item. The PIA of work order 901 matches neither, but
    // it is still walked through and counted in the bars.
    EXPECT_EQ(OrderItemLinks(ctx, bars).recodifyAll(1520, false), 2);
    EXPECT_EQ(seen.value(QStringLiteral("items")), (QList<QPoint>{{0, 2}, {1, 2}, {2, 2}}));
    // For each order item: both work orders, and their three items.
    EXPECT_EQ(seen.value(QStringLiteral("orders")), (QList<QPoint>{{0, 2}, {1, 2}, {2, 2}, {0, 2}, {1, 2}, {2, 2}}));
    // The total is 3 because the items of both work orders are counted together, two and one.
    // Unlike the other bars, this one starts at 1: it has no step 0.
    EXPECT_EQ(seen.value(QStringLiteral("workItems")), (QList<QPoint>{{1, 3}, {2, 3}, {3, 3}, {1, 3}, {2, 3}, {3, 3}}));
    // The period run steps once per order.
    seen.clear();
    // Both ends of the period are included, so a period of one day finds that day's order. The
    // answer is 1 for the one order, where recodifyAll answered 2 for its two items.
    EXPECT_EQ(OrderItemLinks(ctx, bars).runPeriod(QDate(2024, 3, 5), QDate(2024, 3, 5), false, false), 1);
    EXPECT_EQ(seen.value(QStringLiteral("period")), (QList<QPoint>{{0, 1}, {1, 1}}));
}

TEST_F(OrderItemLinksTest, DeliveryOrdersAreLinkedThroughCodEnt)
{
    orderItem(1, QStringLiteral("BANCADA"), QStringLiteral("SALA"), QStringLiteral("1"), 1, 1.2, 500);
    workOrder(900, QStringLiteral("1"));
    workOrder(901, QStringLiteral("2"));
    workItem(10, 900, QStringLiteral("BANCADA"), QStringLiteral("SALA"), 1, 1.2);
    workItem(11, 901, QStringLiteral("BANCADA"), QStringLiteral("SALA"), 1, 1.2);
    // With true the run takes the delivery orders instead of the work orders. Both hold a matching
    // item here, so the answer 1 shows that only one kind was touched.
    EXPECT_EQ(OrderItemLinks(ctx).recodifyAll(1520, true), 1);
    EXPECT_EQ(scalar(QStringLiteral("select COD_ENT from MOVENTREGA1 where I_VENDAS = 11")).toInt(), 1);
    // The delivery order's link goes into COD_ENT alone; its COD_ITEM stays empty, and so does the
    // COD_ENT of the work order's item below.
    EXPECT_TRUE(scalar(QStringLiteral("select COD_ITEM from MOVENTREGA1 where I_VENDAS = 11")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("select COD_ENT from MOVENTREGA1 where I_VENDAS = 10")).isNull());

    // The period run over the order's day, and over a day without orders.
    exec(QStringLiteral("update MOVENTREGA1 set COD_ITEM = 1 where I_VENDAS = 10"));
    // The last argument makes the run restore values instead of linking, which is why the link had
    // to be stored just before: the restore finds the order item through it.
    EXPECT_EQ(OrderItemLinks(ctx).runPeriod(QDate(2024, 3, 5), QDate(2024, 3, 5), false, true), 1);
    // 500 over 1.2 m² is 416.67 to the cent, and 416.67 × 1.2 is 500.004, which rounds back to
    // 500.
    EXPECT_DOUBLE_EQ(column("TOTAL_VISTA", 10), 500.0);
    EXPECT_EQ(OrderItemLinks(ctx).runPeriod(QDate(2025, 1, 1), QDate(2025, 1, 2), false, true), 0);
}

}  // namespace

#include "operations/production/U_Marcos.h"

#include "kit/ui/Clicks.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

namespace {

TEST_F(OrderItemLinksTest, LinkingScreenLoadsAnOrderAndTakesATypedItemNumber)
{
    orderItem(1, QStringLiteral("BANCADA"), QStringLiteral("SALA"), QStringLiteral("1"), 1, 1.2, 500);
    workOrder(900, QStringLiteral("1"));
    workItem(10, 900, QStringLiteral("BANCADA"), QStringLiteral("SALA"), 1, 1.2);
    TF_Marcos f;
    f.Edit1->setText(QStringLiteral("15x"));
    // Text that is not a whole number is told to the user, while an empty box, tried next, is
    // passed over in silence.
    prompts->expectInformation(QStringLiteral("Informe o número do pedido."));
    f.Button1->click();
    f.Edit1->clear();
    f.Button1->click();  // empty: nothing happens
    f.Edit1->setText(QStringLiteral("1520"));
    f.Button1->click();
    EXPECT_EQ(f.orderItems().recordCount(), 1);
    ASSERT_EQ(f.workItems().recordCount(), 1);
    // A number typed on the work-order item goes into its COD_ITEM cell,
    // whichever cell of the row is current, and Enter links it.
    f.show();
    // Sends the key straight to the widget, so the test does not depend on which widget the window
    // system gives the focus.
    auto type = [&](QWidget* to, int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(to, &press);
    };
    // COD_ITEM is the first column. The current cell is then put on the third one, so an editor
    // found on the first shows that the typing was led there.
    const QModelIndex codItem = f.EdGrid1->model()->index(0, 0);
    f.EdGrid1->setCurrentIndex(f.EdGrid1->model()->index(0, 2));
    type(f.EdGrid1, Qt::Key_1, QStringLiteral("1"));
    QWidget* editor = f.EdGrid1->indexWidget(codItem);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(static_cast<QLineEdit*>(editor)->text(), QStringLiteral("1"));
    type(editor, Qt::Key_Return, QString());
    // The view commits the editor queued, and the grid is re-read queued
    // after that.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(scalar(QStringLiteral("select COD_ITEM from MOVENTREGA1 where I_VENDAS = 10")).toInt(), 1);
    // The screen's own row is read as well as the table, to see that the grid was read again after
    // the link was stored.
    EXPECT_EQ(f.workItems().field(QStringLiteral("COD_ITEM")).asInt(), 1);
    // Text that is not a number is told and written nowhere.
    prompts->expectInformation(QStringLiteral("Informe o número do item do pedido."));
    // The refused text leaves the stored 1 as it was, which the next line checks.
    EXPECT_FALSE(f.typeCodItem(0, QStringLiteral("1a")));
    EXPECT_EQ(scalar(QStringLiteral("select COD_ITEM from MOVENTREGA1 where I_VENDAS = 10")).toInt(), 1);

    // The same button does two jobs: with this box checked its caption changes and it restores the
    // values through the links instead of making them. It works here because the item was linked
    // above.
    f.CheckBox3->setChecked(true);
    EXPECT_EQ(f.BitBtn1->text(), QStringLiteral("Voltar Valor de Origem"));
    f.BitBtn1->click();
    EXPECT_DOUBLE_EQ(column("TOTAL_VISTA", 10), 500.0);
}

// After the period run the grids show what was stored: a double click on an
// order item the run marked takes the mark off, as the grid shows it marked.
TEST_F(OrderItemLinksTest, ThePeriodRunShowsWhatItStored)
{
    orderItem(1, QStringLiteral("BANCADA"), QStringLiteral("SALA"), QStringLiteral("1"), 1, 1.2, 500);
    workOrder(900, QStringLiteral("1"));
    workItem(10, 900, QStringLiteral("BANCADA"), QStringLiteral("SALA"), 1, 1.2);
    TF_Marcos f;
    f.Edit1->setText(QStringLiteral("1520"));
    f.Button1->click();
    // The grid must show the item unmarked before the run, or the "G" found afterwards would prove
    // nothing.
    ASSERT_TRUE(f.orderItems().field(QStringLiteral("OS")).isNull());
    f.CheckBox4->setChecked(true);
    f.CheckBox3->setChecked(false);  // the run links and marks
    f.MaskEdit1->setDate(QDate(2024, 3, 1));
    f.MaskEdit2->setDate(QDate(2024, 3, 31));
    prompts->expectInformation(QStringLiteral("Processo concluido com sucesso"));
    f.Button4->click();
    // The table is checked before the grid, so that a run that stored nothing is told apart from a
    // grid that was not read again.
    ASSERT_EQ(scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = 1")).toString(), QStringLiteral("G"));
    EXPECT_EQ(f.orderItems().field(QStringLiteral("OS")).asString(), QStringLiteral("G"));
    EXPECT_EQ(f.workItems().field(QStringLiteral("COD_ITEM")).asInt(), 1);
    f.DBGrid2DblClick();
    EXPECT_TRUE(scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = 1")).isNull());
    EXPECT_TRUE(f.orderItems().field(QStringLiteral("OS")).isNull());
}

// "A Entregar ou Entregues" turned after the order is loaded lists the work
// orders of that kind, and "Recodificar Tudo" acts on those listed.
TEST_F(OrderItemLinksTest, TheWorkOrdersKindTurnedAfterTheLoadListsThoseActedOn)
{
    orderItem(1, QStringLiteral("BANCADA"), QStringLiteral("SALA"), QStringLiteral("1"), 1, 1.2, 500);
    workOrder(900, QStringLiteral("1"));
    workOrder(901, QStringLiteral("2"));
    workItem(10, 900, QStringLiteral("BANCADA"), QStringLiteral("SALA"), 1, 1.2);
    workItem(11, 901, QStringLiteral("BANCADA"), QStringLiteral("SALA"), 1, 1.2);
    TF_Marcos f;
    f.Edit1->setText(QStringLiteral("1520"));
    f.Button1->click();
    ASSERT_EQ(f.workOrders().field(QStringLiteral("CODIGO")).asInt(), 900);
    // One position of the box: the work order it must list, that order's item, and the column the
    // link is written to.
    struct Turn {
        bool delivery;
        int listed, linked;
        const char* column;
    };
    // The delivery orders come first because the screen opened with the work orders: each turn
    // then really changes the box, and Qt sends the toggled signal only on a change.
    for (const Turn& t : {Turn{true, 901, 11, "COD_ENT"}, Turn{false, 900, 10, "COD_ITEM"}}) {
        // The links of the turn before are cleared, so the count below sees only what this turn
        // wrote.
        exec(QStringLiteral("update MOVENTREGA1 set COD_ITEM = null, COD_ENT = null"));
        f.CheckBox2->setChecked(t.delivery);
        EXPECT_EQ(f.workOrders().recordCount(), 1);
        EXPECT_EQ(f.workOrders().field(QStringLiteral("CODIGO")).asInt(), t.listed);
        EXPECT_EQ(f.workItems().field(QStringLiteral("I_VENDAS")).asInt(), t.linked);
        f.BitBtn1->click();  // "Recodificar Tudo"
        // Looks at both link columns in both orders: a count of 1 means that the order not listed
        // got no link in either.
        EXPECT_EQ(
            scalar(QStringLiteral("select count(*) from MOVENTREGA1 where coalesce(COD_ITEM, COD_ENT) = 1")).toInt(),
            1);
        EXPECT_EQ(scalar(QStringLiteral("select %1 from MOVENTREGA1 where I_VENDAS = %2")
                             .arg(QLatin1String(t.column))
                             .arg(t.linked))
                      .toInt(),
                  1);
    }
}

// The number of a budget, of a cancelled order or of nothing lists nothing
// in any of the four grids: none of its items to mark "G", and no O.S. of
// the order loaded before to link them to. The rule itself checks the order
// of every mark and link.
TEST_F(OrderItemLinksTest, ABudgetOrACancelledOrderListsNothingToMarkOrLink)
{
    orderItem(1, QStringLiteral("BANCADA"), QStringLiteral("SALA"), QStringLiteral("1"), 1, 1.2, 500);
    workOrder(900, QStringLiteral("1"));
    workItem(10, 900, QStringLiteral("BANCADA"), QStringLiteral("SALA"), 1, 1.2);
    // Tipo "1" is a budget and "3" a cancelled order. Each gets an item of the same description
    // and room as the real order's, so a careless match would find it.
    for (const auto& [code, tipo] : {std::pair{1521, "1"}, std::pair{1522, "3"}}) {
        insert(QStringLiteral("MOVIMENTO"), {{QStringLiteral("CODIGO"), code}, {QStringLiteral("TIPO"), tipo}});
        // The keys come out as 2 and 3, clear of item 1 of order 1520; the rule checks further
        // down use the 2.
        insert(QStringLiteral("MOVIMENTO1"), {{QStringLiteral("I_VENDAS"), code - 1519},
                                              {QStringLiteral("N_VENDAS"), code},
                                              {QStringLiteral("DESCRICAO"), QStringLiteral("BANCADA")},
                                              {QStringLiteral("AMBIENTE"), QStringLiteral("SALA")}});
    }
    TF_Marcos f;
    f.CheckBox1->setChecked(true);  // "Substituir os Códigos"
    // 9999 is stored nowhere. Order 1520 is loaded again before each number, so the grids hold
    // rows that the refused number has to clear.
    for (const char* number : {"1521", "1522", "9999"}) {
        SCOPED_TRACE(number);
        f.Edit1->setText(QStringLiteral("1520"));
        f.Button1->click();
        ASSERT_EQ(f.workItems().recordCount(), 1);
        f.Edit1->setText(QString::fromLatin1(number));
        f.Button1->click();
        EXPECT_EQ(f.orderItems().recordCount(), 0);
        EXPECT_EQ(f.workOrders().recordCount(), 0);
        EXPECT_EQ(f.workItems().recordCount(), 0);
        EXPECT_EQ(f.DBGrid1->model()->rowCount(), 0);
        // The mark, the link and the button are tried with the grids empty; the two checks after
        // the loop show that they wrote nothing.
        f.DBGrid2DblClick();
        f.EdGrid1DblClick();
        f.Button2->click();
    }
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from MOVIMENTO1 where OS is not null")).toInt(), 0);
    EXPECT_TRUE(scalar(QStringLiteral("select COD_ITEM from MOVENTREGA1 where I_VENDAS = 10")).isNull());

    // The rule: a mark or a link on a budget's item, or across orders.
    OrderItemLinks links(ctx);
    prompts->expectInformation(kPedidoNaoEncontrado);
    // Called without the screen, so the refusal comes from the rule itself. Item 2 belongs to
    // budget 1521, though work order 900 is a real one.
    links.toggleMark(2, 900);
    prompts->expectInformation(kPedidoNaoEncontrado);
    // The work-order item comes first and the order item second, the other way round from
    // toggleMark, where the order item leads.
    links.linkByHand(10, 2);
    prompts->expectInformation(kPedidoNaoEncontrado);
    EXPECT_EQ(links.markAll(1521), 0);
    prompts->expectInformation(kPedidoNaoEncontrado);
    EXPECT_EQ(links.markRoom(1522, QStringLiteral("SALA")), 0);
    prompts->expectInformation(kPedidoNaoEncontrado);
    EXPECT_EQ(links.recodifyAll(1521, false), 0);
    // Inserted by hand because workOrder() ties its rows to order 1520, and this one has to belong
    // to another order, 1530.
    insert(QStringLiteral("MOVENTREGA"), {{QStringLiteral("CODIGO"), 901},
                                          {QStringLiteral("TIPO"), QStringLiteral("1")},
                                          {QStringLiteral("N_VENDA"), 1530}});
    workItem(11, 901, QStringLiteral("BANCADA"), QStringLiteral("SALA"), 1, 1.2);
    prompts->expectInformation(kItemDeOutroPedido);
    // Order item 1 could be marked by itself; naming a work order of another order refuses the
    // whole action, the mark included, as the count of OS below shows.
    links.toggleMark(1, 901);
    prompts->expectInformation(kItemDeOutroPedido);
    links.linkByHand(11, 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from MOVIMENTO1 where OS is not null")).toInt(), 0);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from MOVENTREGA1 where COD_ITEM is not null")).toInt(), 0);
    // Its own order's items are marked and linked as before.
    links.toggleMark(1, 900);
    EXPECT_EQ(scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = 1")).toString(), QStringLiteral("G"));
    EXPECT_EQ(scalar(QStringLiteral("select COD_ITEM from MOVENTREGA1 where I_VENDAS = 10")).toInt(), 1);
}

TEST_F(OrderItemLinksTest, AClickOrAnArrowOnAWorkOrderItemShowsItsOrderItem)
{
    orderItem(1, QStringLiteral("BANCADA"), QStringLiteral("SALA"), QStringLiteral("1"), 1, 1.2, 500);
    orderItem(2, QStringLiteral("SOLEIRA"), QStringLiteral("SALA"), QStringLiteral("1"), 1, 0.4, 100);
    orderItem(3, QStringLiteral("RODAPE"), QStringLiteral("SALA"), QStringLiteral("1"), 1, 0.3, 80);
    workOrder(900, QStringLiteral("1"));
    // The links are crossed on purpose: work item 10 points to order item 3 and 11 to 2. The row
    // number therefore never matches the item to be shown by accident.
    workItem(10, 900, QStringLiteral("BANCADA"), QStringLiteral("SALA"), 1, 1.2, 3);
    workItem(11, 900, QStringLiteral("SOLEIRA"), QStringLiteral("SALA"), 1, 0.4, 2);
    TF_Marcos f;
    f.Edit1->setText(QStringLiteral("1520"));
    f.Button1->click();
    uitest::showActive(&f);
    ASSERT_EQ(f.workItems().recordCount(), 2);  // by COD_ITEM: 2, then 3
    const auto orderItemShown = [&] { return f.orderItems().field(QStringLiteral("I_VENDAS")).asInt(); };

    f.EdGrid1->setFocus();
    f.EdGrid1->setCurrentIndex(f.EdGrid1->model()->index(0, 1));
    // Down goes from the first row, work item 11, to the second, work item 10, and the order items
    // must follow it to 3.
    uitest::press(f.EdGrid1, Qt::Key_Down);
    EXPECT_EQ(f.workItems().field(QStringLiteral("I_VENDAS")).asInt(), 10);
    EXPECT_EQ(orderItemShown(), 3);
    uitest::press(f.EdGrid1, Qt::Key_Up);
    EXPECT_EQ(orderItemShown(), 2);

    // The order-item cursor is sent back to its first row by itself, so the lines below have to
    // bring it to the item the clicked row is linked to.
    f.orderItems().first();
    f.EdGrid1->setCurrentIndex(f.EdGrid1->model()->index(1, 1));
    Q_EMIT f.EdGrid1->clicked(f.EdGrid1->model()->index(1, 1));
    EXPECT_EQ(orderItemShown(), 3);
}

// A work-order item reached by the right button (as its pop-up menu opens)
// shows its own order item, and "Marcar este ambiente" marks that item's
// room: not the room of the item shown before.
TEST_F(OrderItemLinksTest, AWorkOrderItemReachedByTheRightButtonMarksItsOwnRoom)
{
    orderItem(1, QStringLiteral("BANCADA"), QStringLiteral("COZINHA"), QStringLiteral("1"), 1, 1.2, 500);
    orderItem(2, QStringLiteral("SOLEIRA"), QStringLiteral("SALA"), QStringLiteral("1"), 1, 0.4, 100);
    workOrder(900, QStringLiteral("1"));
    workItem(10, 900, QStringLiteral("BANCADA"), QStringLiteral("COZINHA"), 1, 1.2, 1);
    workItem(11, 900, QStringLiteral("SOLEIRA"), QStringLiteral("SALA"), 1, 0.4, 2);
    TF_Marcos f;
    f.Edit1->setText(QStringLiteral("1520"));
    f.Button1->click();
    uitest::showActive(&f);
    ASSERT_EQ(f.workItems().recordCount(), 2);
    // A plain left click first puts the room COZINHA in the box, the stale value that the right
    // button must replace.
    uitest::clickCell(f.EdGrid1, f.EdGrid1->model()->index(0, 2));
    ASSERT_EQ(f.Edit2->text(), QStringLiteral("COZINHA"));
    const QPointF at = f.EdGrid1->visualRect(f.EdGrid1->model()->index(1, 2)).center();
    // Only the press is sent, with no release and no menu: the row has to change on the press,
    // before the menu can act on it. The position is in the viewport's coordinates, as visualRect
    // gives it, and the event goes to the viewport, where item views take the mouse.
    QMouseEvent press(QEvent::MouseButtonPress, at, f.EdGrid1->viewport()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(f.EdGrid1->viewport(), &press);
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("SALA"));
    f.Button3->click();
    const auto mark = [&](int item) {
        return scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = :k"), {{QStringLiteral("k"), item}})
            .toString();
    };
    EXPECT_EQ(mark(2), QStringLiteral("G"));
    // An unmarked item reads as an empty text here, so this checks that the room shown before was
    // left alone.
    EXPECT_NE(mark(1), QStringLiteral("G"));
}

}  // namespace

namespace {

using OrderItemLinksTwoSeats = OrderItemLinksTest;

// A mark or a hand link on an item another seat deleted since the screen
// listed it is refused, not reported done.
// "Restaurar valores" while another seat saves the work order's O.S. (the
// order taken first, then the item written): the restore waits for that
// save, then restores over what it stored (it failed on the item row, or
// let the save overwrite the figures).
TEST_F(OrderItemLinksTwoSeats, RestoringTheValuesWaitsForASaveOfTheOrdersServiceOrder)
{
    orderItem(1, QStringLiteral("CUBA"), QStringLiteral("COZINHA"), QStringLiteral("2"), 3, 0, 100);
    workOrder(900, QStringLiteral("1"));
    workItem(10, 900, QStringLiteral("CUBA"), QStringLiteral("COZINHA"), 3, 0, 1);
    auto other = openAnother();
    kit::db::Transaction b(*other, kit::db::EndAction::Rollback);
    b.start();
    // Setting the column to itself changes no data but holds the row until the transaction ends,
    // as a save in progress would.
    kit::db::takeRows(b, QStringLiteral("update MOVIMENTO set CODIGO = CODIGO where CODIGO = 1520"));
    kit::db::execute(b, QStringLiteral("update MOVENTREGA set CODIGO = CODIGO where CODIGO = 900"));
    // The other seat's save leaves 2 and 6 on the item; the restore has to write over these
    // figures, not be overwritten by them.
    kit::db::execute(b, QStringLiteral("update MOVENTREGA1 set PRECO_UNIT = 2, TOTAL_VISTA = 6 where I_VENDAS = 10"));
    int restored = 0;
    QString failure;
    // The restore waits for the row held above, so it runs in its own thread; called from here it
    // would never let the test get to the commit.
    std::thread seat([&] {
        try {
            restored = OrderItemLinks(ctx).restoreValues(1520, false);
        } catch (const kit::db::DbError& e) {
            // An exception that left the thread's function would end the whole program, so the
            // message is kept and checked after the join.
            failure = e.message();
        }
    });
    // Time for the thread to reach the held order before the commit lets it go.
    QThread::msleep(300);  // this seat waits for the order
    b.commit();
    // The results are written by the thread and may be read only after it has ended.
    seat.join();
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(restored, 1);
    // 100 over 3 again, from the order item: the restored figures stand in place of the 2 and 6
    // the save stored.
    EXPECT_DOUBLE_EQ(column("PRECO_UNIT", 10), 33.33);
    EXPECT_DOUBLE_EQ(column("TOTAL_VISTA", 10), 99.99);
}

TEST_F(OrderItemLinksTwoSeats, AMarkOrALinkOnAnItemDeletedElsewhereIsRefused)
{
    orderItem(1, QStringLiteral("BANCADA"), QStringLiteral("COZINHA"), QStringLiteral("1"), 1, 1, 100);
    workOrder(60, QStringLiteral("1"));
    workItem(601, 60, QStringLiteral("BANCADA"), QStringLiteral("COZINHA"), 1, 1);
    auto other = openAnother();
    // Runs one statement as the other seat and commits it at once, so that the first connection
    // sees the row gone.
    const auto elsewhere = [&](const QString& sql) {
        kit::db::Transaction t(*other);
        kit::db::execute(t, sql);
        t.commit();
    };
    elsewhere(QStringLiteral("delete from MOVENTREGA1 where I_VENDAS = 601"));
    // The message has two parts on separate lines: that the save failed, and that the row was
    // deleted.
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowDeletedText);
    OrderItemLinks(ctx).linkByHand(601, 1);

    // Now the order item itself goes. The mark is tried without a work order, so its own missing
    // row is the only thing that can refuse it.
    elsewhere(QStringLiteral("delete from MOVIMENTO1 where I_VENDAS = 1"));
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowDeletedText);
    OrderItemLinks(ctx).toggleMark(1, std::nullopt);
}

// An order returned to budget by another seat after this one loaded it
// takes no mark and no link: the order is read again, held, when the action
// writes.
TEST_F(OrderItemLinksTwoSeats, AnOrderReturnedToBudgetElsewhereTakesNoMark)
{
    orderItem(1, QStringLiteral("BANCADA"), QStringLiteral("COZINHA"), QStringLiteral("1"), 1, 1, 100);
    workOrder(60, QStringLiteral("1"));
    workItem(601, 60, QStringLiteral("BANCADA"), QStringLiteral("COZINHA"), 1, 1);
    TF_Marcos f;
    f.Edit1->setText(QStringLiteral("1520"));
    f.Button1->click();
    ASSERT_EQ(f.orderItems().recordCount(), 1);
    auto other = openAnother();
    {
        kit::db::Transaction t(*other);
        // Tipo "1" makes the order a budget again, while the open screen still lists its items as
        // it loaded them.
        kit::db::execute(t, QStringLiteral("update MOVIMENTO set TIPO = '1' where CODIGO = 1520"));
        t.commit();
    }
    prompts->expectInformation(kPedidoNaoEncontrado);
    // The rows are still in the grids, so these three actions do reach the rule; each must be
    // refused with its own message, and the checks at the end show that neither table was written.
    f.DBGrid2DblClick();
    prompts->expectInformation(kPedidoNaoEncontrado);
    f.EdGrid1DblClick();
    prompts->expectInformation(kPedidoNaoEncontrado);
    f.Button2->click();
    EXPECT_TRUE(scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = 1")).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("select COD_ITEM from MOVENTREGA1 where I_VENDAS = 601")).isNull());
}

}  // namespace
