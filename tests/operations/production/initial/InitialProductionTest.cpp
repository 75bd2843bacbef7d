// Production and delivery orders of the initial model: picks, generations,
// deletions and the steps of a production order; confirmations, delivery
// orders, their dates and deletion; the prints.
#include "operations/production/initial/DeliveryOrders.h"
#include "operations/production/initial/InitialModelPrints.h"
#include "operations/production/initial/ProductionOrders.h"
#include "operations/production/initial/U_Improd.h"
#include "operations/production/initial/U_Ordentr.h"
#include "operations/production/initial/U_Ordprod.h"

#include "operations/production/ProductionFixture.h"
#include "printing/layouts/PageInk.h"

#include "kit/db/DataSet.h"
#include "kit/db/Database.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/Clicks.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Keys.h"
#include "kit/ui/RealEdit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <functional>
#include <thread>

using namespace operations::production;
using kit::report::Document;
using operations::Refused;

namespace {

class InitialProductionTest : public productiontest::ProductionTest {
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        order(1532, QDate(2024, 3, 1), QStringLiteral("JOSE DA SILVA"), 900, 100);
        exec(
            "update MOVIMENTO set CODCLI = '12', VENDEDOR = 'ANA', MEDIDOR = 'PAULO', OBRA = 'CASA' where CODIGO = "
            "1532");
        item(1, "1", 2, 500);
        item(2, "2", 10, 200);
        item(3, "4", 1, 50);  // installation labour: never produced here
    }
    void item(int key, const char* kind, double qtde, double total)
    {
        insert(QStringLiteral("MOVIMENTO1"), {{QStringLiteral("I_VENDAS"), key},
                                              {QStringLiteral("N_VENDAS"), 1532},
                                              {QStringLiteral("TIPO_ITEM"), QLatin1String(kind)},
                                              {QStringLiteral("COD_PRODUTO"), QString::number(100 + key)},
                                              {QStringLiteral("DESCRICAO"), QStringLiteral("PEDRA %1").arg(key)},
                                              {QStringLiteral("DESCRICAO1"), QStringLiteral("POLIDA")},
                                              {QStringLiteral("AMBIENTE"), QStringLiteral("COZINHA")},
                                              {QStringLiteral("QTDE"), qtde},
                                              {QStringLiteral("TOTAL_VISTA"), total}});
    }
    int generate() { return generateProductionOrder(db(), 1532, QDate(2024, 3, 10)).codigo; }
    double num(const QString& sql) { return scalar(sql).toDouble(); }
    int countRows(const QString& table, const QString& where = {})
    {
        return scalar(QStringLiteral("select count(*) from ") + table +
                      (where.isEmpty() ? QString() : QStringLiteral(" where ") + where))
            .toInt();
    }
    int productionItem(int code)
    {
        return scalar(QStringLiteral("select min(CODIGO) from MOVIPRO1 where N_VENDA = %1").arg(code)).toInt();
    }
};

TEST_F(InitialProductionTest, PickGenerateAndDeleteAnItem)
{
    pickItem(db(), 1, 2, 1.5, 0.6);
    EXPECT_EQ(scalar("select OS from MOVIMENTO1 where I_VENDAS = 1").toString(), "X");
    EXPECT_NEAR(num("select QTDE_M2_E from MOVIMENTO1 where I_VENDAS = 1"), 1.8, 1e-9);
    EXPECT_THROW(pickItem(db(), 1, 1, 0, 0), Refused);  // "Opção já marcada"

    const GeneratedProductionOrder g = generateProductionOrder(db(), 1532, QDate(2024, 3, 10));
    EXPECT_EQ(g.sequencia, 1);
    EXPECT_EQ(g.items, 1);
    EXPECT_EQ(scalar("select OS from MOVIMENTO1 where I_VENDAS = 1").toString(), "G");
    EXPECT_DOUBLE_EQ(num("select QTDE from MOVIPRO1"), 2);
    EXPECT_NEAR(num("select M2_LANC from MOVIPRO1"), 1.8, 1e-9);
    EXPECT_EQ(scalar("select DESCRICAO from MOVIPRO1").toString(), "PEDRA 1 - POLIDA");
    // d = 100 / (900 + 100) = 10 %: 500 adds 450.
    EXPECT_DOUBLE_EQ(num("select VALOR from MOVIPRO"), 450);
    EXPECT_EQ(scalar("select DESCRICAO from MOVIPRO").toString(), "JOSE DA SILVA");
    EXPECT_EQ(scalar("select CODCLI from MOVIPRO").toInt(), 12);

    deleteProductionItem(db(), ctx, productionItem(g.codigo));
    EXPECT_DOUBLE_EQ(num("select VALOR from MOVIPRO"), 0);
    EXPECT_EQ(countRows("MOVIPRO1"), 0);
    EXPECT_TRUE(scalar("select OS from MOVIMENTO1 where I_VENDAS = 1").isNull());
    // The three columns come back as before the pick.
    EXPECT_DOUBLE_EQ(num("select QTDE_SAIDA from MOVIMENTO1 where I_VENDAS = 1"), 0);
    EXPECT_DOUBLE_EQ(num("select M2_SAIDA from MOVIMENTO1 where I_VENDAS = 1"), 0);
    EXPECT_DOUBLE_EQ(num("select M2_SALDO from MOVIMENTO1 where I_VENDAS = 1"), 2);
    EXPECT_NEAR(num("select QTDE_M2_E from MOVIMENTO1 where I_VENDAS = 1"), 0, 1e-9);
}

// An item made in parts: deleting an earlier part (its production item or
// its whole production order) gives back that part's quantities only. A
// further part picked since stays picked for the next "Gerar Ord. Prod.", and
// an item another production order still holds stays "G".
TEST_F(InitialProductionTest, DeletingAnEarlierPartKeepsTheNextPick)
{
    struct Case {
        const char* what;
        bool secondGenerated;  // the further part already in its own production order
        bool wholeOrder;       // the earlier production order deleted, not its item
        const char* mark;
        double qtdePr, qtdeLan;
    };
    const Case cases[] = {
        {"further part pending, item deleted", false, false, "X", 1, 1},
        {"further part pending, order deleted", false, true, "X", 1, 1},
        {"further part generated, item deleted", true, false, "G", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* t : {"MOVIPRO1", "MOVIPRO"})
            exec(QStringLiteral("delete from ") + QLatin1String(t));
        exec(
            "update MOVIMENTO1 set OS = null, QTDE_PR = null, QTDE_E = null, QTDE_LAN = null, COMP_LAN = null, "
            "LARG_LAN = null, QTDE_SAIDA = null, M2_SAIDA = null, M2_SALDO = null, COMPRIMENTO_E = null, "
            "LARGURA_E = null, QTDE_M2_E = null where I_VENDAS = 1");
        pickItem(db(), 1, 1, 0, 0);
        const int first = generate();
        pickItem(db(), 1, 1, 0, 0);
        if (c.secondGenerated)
            generate();
        if (c.wholeOrder)
            deleteProductionOrder(db(), ctx, first);
        else
            deleteProductionItem(db(), ctx, productionItem(first));
        EXPECT_EQ(scalar("select OS from MOVIMENTO1 where I_VENDAS = 1").toString(), QLatin1String(c.mark));
        EXPECT_DOUBLE_EQ(num("select QTDE_PR from MOVIMENTO1 where I_VENDAS = 1"), c.qtdePr);
        EXPECT_DOUBLE_EQ(num("select QTDE_LAN from MOVIMENTO1 where I_VENDAS = 1"), c.qtdeLan);
        // Of the two parts, one is still out.
        EXPECT_DOUBLE_EQ(num("select QTDE_E from MOVIMENTO1 where I_VENDAS = 1"), 1);
        if (!c.secondGenerated) {
            const int next = generate();
            EXPECT_DOUBLE_EQ(num(QStringLiteral("select QTDE from MOVIPRO1 where N_VENDA = %1").arg(next)), 1);
            EXPECT_EQ(scalar("select OS from MOVIMENTO1 where I_VENDAS = 1").toString(), QStringLiteral("G"));
        }
    }
}

// A further part picked of an item a production order already holds, and
// taken back, leaves the item as it was before the pick: "G", with what the
// production order holds still out.
TEST_F(InitialProductionTest, AFurtherPickTakenBackLeavesTheItemInProduction)
{
    pickItem(db(), 2, 4, 0, 0);
    generate();
    pickItem(db(), 2, 3, 0, 0);
    undoPick(db(), 2);
    EXPECT_EQ(scalar("select OS from MOVIMENTO1 where I_VENDAS = 2").toString(), QStringLiteral("G"));
    EXPECT_DOUBLE_EQ(num("select QTDE_E from MOVIMENTO1 where I_VENDAS = 2"), 4);
    // A first pick taken back leaves it as never picked.
    pickItem(db(), 1, 1, 1.5, 0.6);
    undoPick(db(), 1);
    EXPECT_TRUE(scalar("select OS from MOVIMENTO1 where I_VENDAS = 1").isNull());
}

TEST_F(InitialProductionTest, NothingPickedAndInstallationLabourAreRefused)
{
    EXPECT_THROW(generate(), Refused);
    exec("update MOVIMENTO1 set OS = 'X', QTDE_PR = 1 where I_VENDAS = 3");
    try {
        generate();
        FAIL();
    } catch (const Refused& r) {
        EXPECT_EQ(r.text(), kNoPickedItems);
    }
}

TEST_F(InitialProductionTest, SequenceFollowsTheHighestLeft)
{
    auto next = [&] {
        pickItem(db(), 2, 1, 0, 0);
        return generate();
    };
    const int first = next(), second = next();
    EXPECT_EQ(scalar(QStringLiteral("select SEQUENCIA from MOVIPRO where CODIGO = %1").arg(second)).toInt(), 2);
    deleteProductionOrder(db(), ctx, second);
    const int again = next();
    EXPECT_EQ(scalar(QStringLiteral("select SEQUENCIA from MOVIPRO where CODIGO = %1").arg(again)).toInt(), 2);
    deleteProductionOrder(db(), ctx, first);
    const int third = next();
    EXPECT_EQ(scalar(QStringLiteral("select SEQUENCIA from MOVIPRO where CODIGO = %1").arg(third)).toInt(), 3);
}

TEST_F(InitialProductionTest, ZeroGrossValueHasNoDiscount)
{
    exec("update MOVIMENTO set VALOR = 0, DESCONTO = 0");
    pickItem(db(), 1, 1, 1, 1);
    generate();
    EXPECT_DOUBLE_EQ(num("select VALOR from MOVIPRO"), 500);
}

TEST_F(InitialProductionTest, AFailedItemLeavesNothing)
{
    pickItem(db(), 1, 2, 1.5, 0.6);
    pickItem(db(), 2, 1, 0, 0);
    // The second item's row is refused by the database.
    exec("alter table MOVIPRO1 add constraint CK_TESTE check (N_ITEM <> 2)");
    EXPECT_ANY_THROW(generate());
    EXPECT_EQ(countRows("MOVIPRO"), 0);
    EXPECT_EQ(countRows("MOVIPRO1"), 0);
    EXPECT_EQ(countRows("MOVIMENTO1", "OS = 'G'"), 0);
}

TEST_F(InitialProductionTest, DeletionNeedsRight124)
{
    pickItem(db(), 1, 2, 1.5, 0.6);
    const int code = generate();
    ctx.libera[123] = u'N';
    EXPECT_THROW(deleteProductionOrder(db(), ctx, code), Refused);
    EXPECT_EQ(countRows("MOVIPRO"), 1);
}

TEST_F(InitialProductionTest, TheChainOfAProductionOrderOnTheForm)
{
    pickItem(db(), 1, 2, 1.5, 0.6);
    const int code = generate();
    exec(QStringLiteral("update MOVIPRO set DATA_PREVISAO = '1998-12-31' where CODIGO = %1").arg(code));
    TF_Ordprod f;
    ASSERT_EQ(f.orders().field("CODIGO").asInt(), 1532);
    // Installation labour is not listed.
    EXPECT_EQ(f.items().recordCount(), 2);
    f.VisualizarClick();
    EXPECT_TRUE(f.BitBtn7->isEnabled());  // a forecast before 1999 counts as none
    EXPECT_TRUE(f.MaskEdit5->isEmpty());

    prompts->expectInformation(kNoForecast);
    f.EnviarProducaoClick();
    prompts->expectInformation(kNoForecast);
    f.EnviarEntregaClick();
    f.MaskEdit5->setDate(QDate(2024, 4, 1));
    f.PrevisaoClick();
    EXPECT_FALSE(f.BitBtn7->isEnabled());
    prompts->expectInformation(kNotInProduction);
    f.EnviarEntregaClick();
    f.EnviarProducaoClick();
    EXPECT_FALSE(f.BitBtn5->isEnabled());
    EXPECT_FALSE(scalar("select DATA_PRODUCAO from MOVIPRO").isNull());
    prompts->expectConfirm("Confirma a gravação?", true);
    prompts->expectInformation(kSentToDelivery);
    f.EnviarEntregaClick();
    EXPECT_EQ(scalar("select FINAL from MOVIPRO").toString(), "1");
    EXPECT_FALSE(f.BitBtn6->isEnabled());
}

TEST_F(InitialProductionTest, PickOnTheFormAsksAndMovesOn)
{
    TF_Ordprod f;
    f.items().first();
    f.RealEdit1->setValue(2);
    f.RealEdit2->setValue(1.5);
    f.RealEdit3->setValue(0.6);
    prompts->expectConfirm("Confirma a gravação?", true);
    f.ConfirmaClick();
    EXPECT_EQ(f.items().recNo(), 1);
    EXPECT_FALSE(f.RealEdit2->isEnabled());  // a resale product has no length
    f.items().first();
    f.RealEdit1->setValue(1);
    prompts->expectInformation(kAlreadyPicked);
    f.ConfirmaClick();
    f.BitBtn3->click();
    // Zeroing once a production order exists is refused.
    f.items().first();
    prompts->expectConfirm(kZeroQuestion, true);
    prompts->expectInformation(kZeroRefused);
    f.ConfirmaClick();
    EXPECT_EQ(countRows("MOVIPRO1"), 1);
    // An order without production orders shows none.
    exec("delete from MOVIPRO1");
    exec("delete from MOVIPRO");
    prompts->expectInformation(kNoProductionOrder);
    f.VisualizarClick();
}

// A stone picked in the sale while out of use is stored with kind "5" and
// sold by its area: it is listed to produce, takes its length and width,
// and goes into the production order as a stone, so its delivery orders
// and the analysis count it with the other stones.
TEST_F(InitialProductionTest, AStoneSoldWhileOutOfUseIsProducedAsAStone)
{
    item(4, "5", 1, 300);
    TF_Ordprod f;
    ASSERT_TRUE(f.items().locate(QStringLiteral("I_VENDAS"), 4));
    EXPECT_TRUE(f.RealEdit2->isEnabled());
    EXPECT_TRUE(f.RealEdit3->isEnabled());
    f.RealEdit1->setValue(1);
    f.RealEdit2->setValue(1.5);
    f.RealEdit3->setValue(0.6);
    prompts->expectConfirm("Confirma a gravação?", true);
    f.ConfirmaClick();
    EXPECT_EQ(scalar("select OS from MOVIMENTO1 where I_VENDAS = 4").toString(), "X");
    generate();
    EXPECT_EQ(scalar("select JUNTA from MOVIPRO1 where N_ITEM = 4").toString(), "1");
    EXPECT_NEAR(num("select M2_LANC from MOVIPRO1 where N_ITEM = 4"), 0.9, 1e-9);
}

// A press with `button` on row `from` of the grid and its release on row `to`.
void pressAndRelease(QAbstractItemView* grid, int from, int to, Qt::MouseButton button)
{
    const auto at = [grid](int row) { return QPointF(grid->visualRect(grid->model()->index(row, 1)).center()); };
    const auto send = [grid](QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, p, grid->viewport()->mapToGlobal(p), b, held, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    };
    send(QEvent::MouseButtonPress, at(from), button, button);
    send(QEvent::MouseMove, at(to), Qt::NoButton, button);
    send(QEvent::MouseButtonRelease, at(to), button, Qt::NoButton);
}

// Length and width are picked for raw material only, on the item picked:
// a resale item reached from a stone whose length was typed, by any road,
// turns both boxes off and is picked without them.
TEST_F(InitialProductionTest, AResaleItemReachedAnyWayIsPickedWithoutLength)
{
    const struct {
        const char* road;
        std::function<void(TF_Ordprod&)> reach;
    } roads[] = {
        {"a right-button press", [](TF_Ordprod& f) { pressAndRelease(f.DBGrid2, 1, 1, Qt::RightButton); }},
        {"a press and a release on another", [](TF_Ordprod& f) { pressAndRelease(f.DBGrid2, 0, 1, Qt::LeftButton); }},
        {"the list moved", [](TF_Ordprod& f) { f.items().next(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        exec(
            "update MOVIMENTO1 set OS = null, QTDE_LAN = null, COMP_LAN = null, LARG_LAN = null, QTDE_M2_E = null, "
            "QTDE_E = null");
        TF_Ordprod f;
        uitest::showActive(&f);
        uitest::clickCell(f.DBGrid2, f.DBGrid2->model()->index(0, 1));
        ASSERT_TRUE(f.RealEdit2->isEnabled());
        f.RealEdit1->setValue(1);
        f.RealEdit2->setValue(1.5);
        f.RealEdit3->setValue(0.6);
        road.reach(f);
        ASSERT_EQ(f.items().field(QStringLiteral("I_VENDAS")).asInt(), 2);
        EXPECT_FALSE(f.RealEdit2->isEnabled());
        EXPECT_FALSE(f.RealEdit3->isEnabled());
        prompts->expectConfirm("Confirma a gravação?", true);
        f.ConfirmaClick();
        EXPECT_EQ(scalar("select OS from MOVIMENTO1 where I_VENDAS = 2").toString(), "X");
        EXPECT_DOUBLE_EQ(num("select coalesce(COMP_LAN, 0) + coalesce(LARG_LAN, 0) + coalesce(QTDE_M2_E, 0) from "
                             "MOVIMENTO1 where I_VENDAS = 2"),
                         0);
        EXPECT_TRUE(scalar("select OS from MOVIMENTO1 where I_VENDAS = 1").isNull());
    }
}

TEST_F(InitialProductionTest, AKeyInTheItemGridKeepsTheQuantityAClickClearsIt)
{
    TF_Ordprod f;
    uitest::showActive(&f);
    f.DBGrid2->setFocus();
    f.DBGrid2->setCurrentIndex(f.DBGrid2->model()->index(0, 1));
    f.RealEdit1->setValue(3);
    f.RealEdit2->setValue(1.5);
    uitest::press(f.DBGrid2, Qt::Key_Down);
    EXPECT_EQ(f.items().recNo(), 1);
    EXPECT_DOUBLE_EQ(f.RealEdit1->value(), 3);
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 0);
    EXPECT_FALSE(f.RealEdit2->isEnabled());  // a resale product has no length

    // A click clears the quantity too, on whichever row it falls.
    const QModelIndex first = f.DBGrid2->model()->index(0, 1);
    f.DBGrid2->setCurrentIndex(first);
    Q_EMIT f.DBGrid2->clicked(first);
    EXPECT_DOUBLE_EQ(f.RealEdit1->value(), 0);
    EXPECT_TRUE(f.RealEdit2->isEnabled());
    f.RealEdit1->setValue(2);
    Q_EMIT f.DBGrid2->clicked(first);
    EXPECT_DOUBLE_EQ(f.RealEdit1->value(), 0);
    // The production items' grids clear them alike.
    for (kit::ui::DbGrid* g : {f.DBGrid1, f.DBGrid3}) {
        f.RealEdit1->setValue(2);
        Q_EMIT g->clicked(QModelIndex());
        EXPECT_DOUBLE_EQ(f.RealEdit1->value(), 0) << qPrintable(g->objectName());
    }
    // A click on the order already current reads its items again.
    const int items = f.items().recordCount();
    exec(
        "insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, TIPO, TIPO_ITEM, DESCRICAO, QTDE) "
        "select 9901, N_VENDAS, TIPO, TIPO_ITEM, DESCRICAO, QTDE from MOVIMENTO1 where I_VENDAS = :i",
        {{"i", f.items().field(QStringLiteral("I_VENDAS")).asInt()}});
    Q_EMIT f.EvDBGrid3D1->clicked(f.EvDBGrid3D1->currentIndex());
    EXPECT_EQ(f.items().recordCount(), items + 1);
}

TEST_F(InitialProductionTest, VisualizarShowsTheOrdersMeasurerAClickTheProductionOrders)
{
    employee(20, QStringLiteral("PAULO"), QStringLiteral("6"));
    employee(21, QStringLiteral("JOAO"), QStringLiteral("6"));
    pickItem(db(), 1, 2, 1, 1);
    const int code = generate();
    exec(QStringLiteral("update MOVIPRO set MEDIDOR = 'JOAO' where CODIGO = %1").arg(code));
    TF_Ordprod f;
    f.VisualizarClick();
    EXPECT_EQ(f.DBLookupComboBox3->currentText(), "PAULO");  // the sales order's
    Q_EMIT f.EvDBGrid3D2->clicked(f.EvDBGrid3D2->model()->index(0, 0));
    EXPECT_EQ(f.DBLookupComboBox3->currentText(), "JOAO");  // the production order's
}

// "Gravar" of the measurer, the panel left and "Visualizar" again: the box
// shows what a new window's "Visualizar" shows, and a second "Gravar"
// keeps it.
TEST_F(InitialProductionTest, VisualizarAfterGravarShowsTheMeasurerWritten)
{
    employee(20, QStringLiteral("PAULO"), QStringLiteral("6"));
    employee(21, QStringLiteral("JOAO"), QStringLiteral("6"));
    pickItem(db(), 1, 2, 1, 1);
    const int code = generate();
    TF_Ordprod f;
    f.VisualizarClick();
    ASSERT_EQ(f.DBLookupComboBox3->currentText(), "PAULO");
    f.DBLookupComboBox3->setCurrentText(QStringLiteral("JOAO"));
    f.GravarClick();
    ASSERT_EQ(scalar("select MEDIDOR from MOVIMENTO where CODIGO = 1532").toString(), "JOAO");
    f.BitBtn9->click();  // "Sair" of the panel
    f.VisualizarClick();
    TF_Ordprod fresh;
    fresh.VisualizarClick();
    EXPECT_EQ(fresh.DBLookupComboBox3->currentText(), "JOAO");
    EXPECT_EQ(f.DBLookupComboBox3->currentText(), fresh.DBLookupComboBox3->currentText());
    f.GravarClick();
    EXPECT_EQ(scalar("select MEDIDOR from MOVIMENTO where CODIGO = 1532").toString(), "JOAO");
    EXPECT_EQ(scalar(QStringLiteral("select MEDIDOR from MOVIPRO where CODIGO = %1").arg(code)).toString(), "JOAO");
}

// A sales order or production order whose measurer has left the measurers'
// list, or has none, shows its own in the measurer box, never that of the
// production order clicked before; "Gravar" writes back its own.
TEST_F(InitialProductionTest, AMeasurerOffTheListShowsAsStored)
{
    employee(20, QStringLiteral("PAULO"), QStringLiteral("6"));
    employee(21, QStringLiteral("JOAO"), QStringLiteral("6"));
    exec("update MOVIMENTO1 set QTDE = 2 where I_VENDAS = 1");
    pickItem(db(), 1, 1, 1, 1);
    const int a = generate();
    pickItem(db(), 1, 1, 1, 1);
    const int b = generate();
    exec(QStringLiteral("update MOVIPRO set MEDIDOR = 'JOAO' where CODIGO = %1").arg(a));
    struct Case {
        const char* what;
        const char *ofTheOrder, *medidor;
    };
    const Case cases[] = {
        {"measurers no longer listed", "MARCOS", "CARLOS"},
        {"no measurer", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("update MOVIMENTO set MEDIDOR = nullif(:m, '') where CODIGO = 1532", {{"m", c.ofTheOrder}});
        exec(QStringLiteral("update MOVIPRO set MEDIDOR = nullif(:m, '') where CODIGO = %1").arg(b),
             {{"m", c.medidor}});
        TF_Ordprod f;
        const int measurers = f.DBLookupComboBox3->count();
        const auto click = [&f](int row) {
            const QModelIndex at = f.EvDBGrid3D2->model()->index(row, 0);
            f.EvDBGrid3D2->setCurrentIndex(at);
            Q_EMIT f.EvDBGrid3D2->clicked(at);
        };
        f.VisualizarClick();
        ASSERT_EQ(f.productionOrders().field("CODIGO").asInt(), b);
        EXPECT_EQ(f.DBLookupComboBox3->currentText(), QString::fromUtf8(c.ofTheOrder));
        click(0);
        ASSERT_EQ(f.productionOrders().field("CODIGO").asInt(), a);
        ASSERT_EQ(f.DBLookupComboBox3->currentText(), "JOAO");
        click(1);
        ASSERT_EQ(f.productionOrders().field("CODIGO").asInt(), b);
        EXPECT_EQ(f.DBLookupComboBox3->currentText(), QString::fromUtf8(c.medidor));
        f.GravarClick();
        EXPECT_EQ(
            scalar(QStringLiteral("select coalesce(MEDIDOR, '') from MOVIPRO where CODIGO = %1").arg(b)).toString(),
            QString::fromUtf8(c.medidor));
        EXPECT_EQ(scalar("select coalesce(MEDIDOR, '') from MOVIMENTO where CODIGO = 1532").toString(),
                  QString::fromUtf8(c.medidor));
        // The production order before shows its own again, and the list
        // offers no name it does not hold.
        click(0);
        EXPECT_EQ(f.DBLookupComboBox3->currentText(), "JOAO");
        EXPECT_EQ(f.DBLookupComboBox3->count(), measurers);
    }
}

TEST_F(InitialProductionTest, TheProductionOrdersPanelBelongsToTheOrderItWasOpenedFor)
{
    // Another sales order, listed after 1532.
    order(1533, QDate(2024, 3, 2), QStringLiteral("MARIA SOUZA"));
    exec("update MOVIMENTO set MEDIDOR = 'PAULO' where CODIGO = 1533");
    employee(21, QStringLiteral("JOAO"), QStringLiteral("6"));
    pickItem(db(), 1, 2, 1, 1);
    const int code = generate();
    TF_Ordprod f;
    ASSERT_TRUE(f.orders().locate(QStringLiteral("CODIGO"), 1532));
    f.VisualizarClick();
    ASSERT_FALSE(f.Panel2->isHidden());
    f.DBLookupComboBox3->setCurrentText(QStringLiteral("JOAO"));
    // A click on another order closes the panel of 1532's production orders.
    ASSERT_TRUE(f.orders().locate(QStringLiteral("CODIGO"), 1533));
    Q_EMIT f.EvDBGrid3D1->clicked(f.EvDBGrid3D1->currentIndex());
    EXPECT_TRUE(f.Panel2->isHidden());
    // The measurer goes to the production order and to its own sales order.
    f.GravarClick();
    EXPECT_EQ(scalar(QStringLiteral("select MEDIDOR from MOVIPRO where CODIGO = %1").arg(code)).toString(), "JOAO");
    EXPECT_EQ(scalar("select MEDIDOR from MOVIMENTO where CODIGO = 1532").toString(), "JOAO");
    EXPECT_EQ(scalar("select MEDIDOR from MOVIMENTO where CODIGO = 1533").toString(), "PAULO");
}

using InitialProductionTwoSeats = InitialProductionTest;

// The forecast and the day sent to production are given once: a seat whose
// panel still offers them after another seat gave them (and closed the
// production order) is refused, the stored dates stay and its panel shows
// them.
TEST_F(InitialProductionTwoSeats, TheForecastAndTheProductionDateAreGivenOnce)
{
    pickItem(db(), 1, 2, 1.5, 0.6);
    const int code = generate();
    TF_Ordprod f;
    f.VisualizarClick();
    ASSERT_TRUE(f.BitBtn7->isEnabled());
    ASSERT_TRUE(f.BitBtn5->isEnabled());
    auto other = openAnother();
    setForecast(*other, code, QDate(2024, 4, 10));
    sendToProduction(*other, code, QDate(2024, 4, 2));
    sendToDelivery(*other, code);
    const QString refused = kit::ui::kSaveFailed + QLatin1Char('\n') + kit::db::kRowChangedText;
    const auto stored = [&](const char* column) {
        return scalar(QStringLiteral("select %1 from MOVIPRO where CODIGO = %2").arg(QLatin1String(column)).arg(code))
            .toDate();
    };

    // This seat's day, as its panel still shows it.
    f.MaskEdit4->setDate(QDate(2024, 4, 7));
    prompts->expectInformation(refused);
    f.EnviarProducaoClick();
    EXPECT_EQ(stored("DATA_PRODUCAO"), QDate(2024, 4, 2));
    EXPECT_FALSE(f.BitBtn5->isEnabled());

    f.MaskEdit5->setDate(QDate(2024, 4, 20));
    prompts->expectInformation(refused);
    f.PrevisaoClick();
    EXPECT_EQ(stored("DATA_PREVISAO"), QDate(2024, 4, 10));
    EXPECT_EQ(f.MaskEdit5->date(), QDate(2024, 4, 10));
    EXPECT_FALSE(f.BitBtn7->isEnabled());
    EXPECT_TRUE(prompts->pending().isEmpty());
}

// ---- delivery ----

class InitialDeliveryTest : public InitialProductionTest {
protected:
    // A production order sent to delivery with one item of `qtde` pieces of
    // `comp` x `larg`.
    int sentToDelivery(double qtde, double comp, double larg, int product = 0)
    {
        exec("update MOVIMENTO1 set QTDE = :q where I_VENDAS = 1", {{"q", qtde}});
        pickItem(db(), 1, qtde, comp, larg);
        const int code = generate();
        if (product)
            exec("update MOVIPRO1 set COD_PRODUTO = :p", {{"p", product}});
        exec(QStringLiteral("update MOVIPRO set FINAL = '1', DATA_PRODUCAO = '2024-03-11', DATA_PREVISAO = "
                            "'2024-04-01' where CODIGO = %1")
                 .arg(code));
        return code;
    }
};

TEST_F(InitialDeliveryTest, ProposalsAndLimitsByUnit)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    const int it = productionItem(code);
    EXPECT_DOUBLE_EQ(proposal(DeliveryUnit::Pieces, 2, 1.5, 0.6, 0), 2);
    EXPECT_NEAR(proposal(DeliveryUnit::SquareMetres, 2, 1.5, 0.6, 0), 1.8, 1e-9);
    EXPECT_DOUBLE_EQ(proposal(DeliveryUnit::LinearMetres, 2, 1.5, 0.6, 0), 1.5);
    confirmDelivery(db(), it, DeliveryUnit::Pieces, 1);
    EXPECT_DOUBLE_EQ(num("select M2_SAIDA from MOVIPRO1"), 1);
    EXPECT_DOUBLE_EQ(num("select M2_SALDO from MOVIPRO1"), 1);
    // The undo gives the confirmation back.
    undoDelivery(db(), it);
    EXPECT_DOUBLE_EQ(num("select M2_SAIDA from MOVIPRO1"), 0);
    EXPECT_DOUBLE_EQ(num("select M2_SALDO from MOVIPRO1"), 2);
    EXPECT_TRUE(scalar("select OE from MOVIPRO1").isNull());

    struct Case {
        DeliveryUnit unit;
        double q;
        QString refusal;
    };
    const Case cases[] = {{DeliveryUnit::Pieces, 2.02, kOverProduced},
                          {DeliveryUnit::SquareMetres, 1.82, kOverProduced},
                          {DeliveryUnit::LinearMetres, 1.52, kOverProduced},
                          {DeliveryUnit::Pieces, 0, kZeroDelivery},
                          {DeliveryUnit::Pieces, 2.01, {}},
                          {DeliveryUnit::SquareMetres, 1.81, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(confirmationRefusal(c.unit, c.q, 2, 1.5, 0.6, 0), c.refusal) << c.q;
}

TEST_F(InitialDeliveryTest, TenPiecesDeliveredDeletedAndDeliveredAgain)
{
    const int code = sentToDelivery(10, 0, 0);
    const int it = productionItem(code);
    EXPECT_THROW(confirmDelivery(db(), it, DeliveryUnit::Pieces, 10.02), Refused);
    confirmDelivery(db(), it, DeliveryUnit::Pieces, 10);
    const GeneratedDelivery g = generateDeliveryOrder(db(), code, QDate(2024, 4, 2));
    EXPECT_EQ(g.sequencia, 1);
    EXPECT_EQ(scalar("select OE from MOVIPRO1").toString(), "G");
    EXPECT_DOUBLE_EQ(num("select QTDE from MOVIENTR1"), 10);
    EXPECT_EQ(scalar("select OE from MOVIENTR1").toString(), "1");
    // Nothing remains: one more piece is refused.
    EXPECT_THROW(confirmDelivery(db(), it, DeliveryUnit::Pieces, 1), Refused);

    ctx.libera[131] = u'N';
    EXPECT_THROW(deleteDeliveryOrder(db(), ctx, g.codigo), Refused);
    ctx.libera[131] = u'S';
    deleteDeliveryOrder(db(), ctx, g.codigo);
    EXPECT_EQ(countRows("MOVIENTR"), 0);
    EXPECT_EQ(countRows("MOVIENTR1"), 0);
    EXPECT_DOUBLE_EQ(num("select M2_SAIDA from MOVIPRO1"), 0);
    EXPECT_TRUE(scalar("select OE from MOVIPRO1").isNull());
    confirmDelivery(db(), it, DeliveryUnit::Pieces, 10.01);
    EXPECT_EQ(generateDeliveryOrder(db(), code, QDate(2024, 4, 3)).sequencia, 1);
}

TEST_F(InitialDeliveryTest, DeletionPassesOverADeletedProductionItem)
{
    // A delivery order over sales items 1 (2 pieces) and 2 (10 pieces), of
    // which some production items were deleted afterwards (stored before a
    // production item on a delivery order was kept).
    struct Case {
        const char* what;
        QList<int> delivered, deleted;
    };
    const Case cases[] = {{"kept", {1}, {}}, {"deleted", {1}, {1}}, {"both", {1, 2}, {1}}};
    for (const Case& c : cases) {
        for (const char* t : {"MOVIENTR1", "MOVIENTR", "MOVIPRO1", "MOVIPRO"})
            exec(QStringLiteral("delete from ") + QLatin1String(t));
        exec("update MOVIMENTO1 set OS = null");
        for (int sold : c.delivered)
            pickItem(db(), sold, sold == 1 ? 2 : 10, 0, 0);
        const int code = generate();
        exec("update MOVIPRO set FINAL = '1'");
        auto itemOf = [this, code](int sold) {
            return scalar(QStringLiteral("select CODIGO from MOVIPRO1 where N_VENDA = %1 and N_ITEM = %2")
                              .arg(code)
                              .arg(sold))
                .toInt();
        };
        for (int sold : c.delivered)
            confirmDelivery(db(), itemOf(sold), DeliveryUnit::Pieces, sold == 1 ? 2 : 10);
        const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
        for (int sold : c.deleted)
            exec("delete from MOVIPRO1 where CODIGO = :c", {{"c", itemOf(sold)}});

        deleteDeliveryOrder(db(), ctx, delivery);
        EXPECT_EQ(countRows("MOVIENTR"), 0) << c.what;
        EXPECT_EQ(countRows("MOVIENTR1"), 0) << c.what;
        // What is left of the production order got its quantities back.
        EXPECT_EQ(countRows("MOVIPRO1", "M2_SAIDA <> 0 or OE is not null"), 0) << c.what;
        EXPECT_EQ(countRows("MOVIPRO1"), c.delivered.size() - c.deleted.size()) << c.what;
    }
}

// A production order whose goods went on a delivery order, or wait for the
// next, keeps them: neither it nor its item is deleted (its items would be
// produced again and delivered twice, the first delivery order naming items
// no longer there) until the delivery order goes, or the confirmation is
// taken back.
TEST_F(InitialDeliveryTest, GoodsOnADeliveryOrderKeepTheirProductionOrder)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    const int it = productionItem(code);
    confirmDelivery(db(), it, DeliveryUnit::Pieces, 1);
    const auto refused = [&](const char* what) {
        for (const bool whole : {false, true}) {
            try {
                if (whole)
                    deleteProductionOrder(db(), ctx, code);
                else
                    deleteProductionItem(db(), ctx, it);
                ADD_FAILURE() << what << (whole ? ": order deleted" : ": item deleted");
            } catch (const Refused& r) {
                EXPECT_EQ(r.text(), kProductionOnDelivery) << what;
            }
        }
        EXPECT_EQ(countRows("MOVIPRO1"), 1) << what;
        EXPECT_EQ(scalar("select OS from MOVIMENTO1 where I_VENDAS = 1").toString(), "G") << what;
    };
    refused("confirmed, waiting for its delivery order");
    const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
    refused("on a delivery order");
    confirmDelivery(db(), it, DeliveryUnit::Pieces, 1);
    refused("on a delivery order and confirmed again");
    {
        // The window tells it, and keeps the production order on its list.
        TF_Ordprod f;
        ASSERT_TRUE(f.orders().locate(QStringLiteral("CODIGO"), 1532));
        f.VisualizarClick();
        prompts->expectConfirm(QStringLiteral("Confirma a exclusão desta ordem de serviço?"), true)
            .expectInformation(kProductionOnDelivery);
        f.deleteOrderClick();
        EXPECT_EQ(f.productionOrders().field("CODIGO").asInt(), code);
    }
    undoDelivery(db(), it);
    deleteDeliveryOrder(db(), ctx, delivery);
    deleteProductionOrder(db(), ctx, code);
    EXPECT_EQ(countRows("MOVIPRO"), 0);
    EXPECT_TRUE(scalar("select OS from MOVIMENTO1 where I_VENDAS = 1").isNull());
}

// A delivery order given its delivery date is delivered: its goods left the
// shop and the initial model has no undo of the date, so it is not deleted
// (which would make its pieces deliverable again while the production order
// keeps the date).
TEST_F(InitialDeliveryTest, ADeliveredDeliveryOrderIsNotDeleted)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    const int it = productionItem(code);
    confirmDelivery(db(), it, DeliveryUnit::Pieces, 2);
    const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
    confirmDeliveryDate(db(), code, delivery, QDate(2024, 4, 3));
    try {
        deleteDeliveryOrder(db(), ctx, delivery);
        ADD_FAILURE() << "a delivered delivery order deleted";
    } catch (const Refused& r) {
        EXPECT_EQ(r.text(), kDeliveryDelivered);
    }
    // The window tells it.
    TF_Ordentr f;
    f.VisualizarClick();
    ASSERT_FALSE(f.Panel2->isHidden());
    prompts->expectConfirm(QStringLiteral("Esta exclusão é irreversível, confirma assim mesmo?"), true)
        .expectInformation(kDeliveryDelivered);
    f.deleteDeliveryClick();
    EXPECT_EQ(countRows("MOVIENTR"), 1);
    EXPECT_DOUBLE_EQ(num("select M2_SAIDA from MOVIPRO1"), 2);
    EXPECT_EQ(scalar("select OE from MOVIPRO1").toString(), "G");
}

// What an item delivers is counted in one unit: after 1 of 2 pieces of
// 1,50 x 0,60 went in pieces, the rest goes in pieces too (in metres the
// proposal would mix both and let more leave than was produced); once the
// delivery order is deleted any unit serves again.
TEST_F(InitialDeliveryTest, AnItemDeliversInOneUnit)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    const int it = productionItem(code);
    confirmDelivery(db(), it, DeliveryUnit::Pieces, 1);
    const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
    for (const DeliveryUnit u : {DeliveryUnit::SquareMetres, DeliveryUnit::LinearMetres}) {
        try {
            confirmDelivery(db(), it, u, 0.5);
            ADD_FAILURE() << "confirmed in another unit";
        } catch (const Refused& r) {
            EXPECT_EQ(r.text(), kOtherUnitDelivered);
        }
    }
    EXPECT_DOUBLE_EQ(num("select M2_SAIDA from MOVIPRO1"), 1);
    confirmDelivery(db(), it, DeliveryUnit::Pieces, 1);
    undoDelivery(db(), it);
    deleteDeliveryOrder(db(), ctx, delivery);
    confirmDelivery(db(), it, DeliveryUnit::LinearMetres, 1.5);
    EXPECT_DOUBLE_EQ(num("select M2_SAIDA from MOVIPRO1"), 1.5);
}

TEST_F(InitialDeliveryTest, PiecesOfResaleProductsRoundToEven)
{
    insert("PRODUTOS", {{"CODIGO", 900}, {"LINHA", "2"}, {"PESO", 2.5}});
    insert("PRODUTOS", {{"CODIGO", 901}, {"LINHA", "2"}, {"PESO", 0.5}});
    insert("PRODUTOS", {{"CODIGO", 902}, {"LINHA", "1"}, {"PESO", 2.0}});
    struct Case {
        int product;
        double qtde;
        QVariant pieces;
    };
    const Case cases[] = {{900, 3, 8}, {901, 5, 2}, {902, 3, QVariant()}};
    for (const Case& c : cases) {
        exec("delete from MOVIENTR1");
        exec("delete from MOVIENTR");
        exec("delete from MOVIPRO1");
        exec("delete from MOVIPRO");
        exec("update MOVIMENTO1 set OS = null");
        const int code = sentToDelivery(c.qtde, 0, 0, c.product);
        confirmDelivery(db(), productionItem(code), DeliveryUnit::Pieces, c.qtde);
        generateDeliveryOrder(db(), code, QDate(2024, 4, 2));
        EXPECT_EQ(scalar("select N_ITEM from MOVIENTR1"), c.pieces) << c.product;
    }
}

// A delivery order that carries part of a resale item counts the pieces of
// that part: the romaneios of an item delivered in two parts add up to its
// pieces, not twice the whole.
TEST_F(InitialDeliveryTest, APartDeliveredCountsItsOwnPieces)
{
    insert("PRODUTOS", {{"CODIGO", 900}, {"LINHA", "2"}, {"PESO", 2.0}});
    const int code = sentToDelivery(3, 0, 0, 900);
    const int item = productionItem(code);
    for (const auto& [part, pieces] : {std::pair{1.0, 2}, std::pair{2.0, 4}}) {
        confirmDelivery(db(), item, DeliveryUnit::Pieces, part);
        const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
        EXPECT_EQ(scalar(QStringLiteral("select N_ITEM from MOVIENTR1 where N_VENDA = %1").arg(delivery)).toInt(),
                  pieces)
            << part;
    }
    EXPECT_EQ(scalar("select sum(N_ITEM) from MOVIENTR1").toInt(), 6);
}

// A sink sold for resale, put out of use ("Desativar" writes "5" over its
// line) between two romaneios and put back in use before the third: each
// romaneio counts its part's pieces, and they add up to the item's.
TEST_F(InitialDeliveryTest, AResaleProductPutOutOfUseKeepsItsPieces)
{
    insert("PRODUTOS", {{"CODIGO", 900}, {"LINHA", "2"}, {"PESO", 2.0}});
    exec("update MOVIMENTO1 set TIPO_ITEM = '2' where I_VENDAS = 1");
    const int code = sentToDelivery(3, 0, 0, 900);
    ASSERT_EQ(scalar("select JUNTA from MOVIPRO1").toString(), "2");
    const int item = productionItem(code);
    for (const char* linha : {"2", "5", "2"}) {
        exec("update PRODUTOS set LINHA = :l where CODIGO = 900", {{"l", QLatin1String(linha)}});
        confirmDelivery(db(), item, DeliveryUnit::Pieces, 1);
        const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
        EXPECT_EQ(scalar(QStringLiteral("select N_ITEM from MOVIENTR1 where N_VENDA = %1").arg(delivery)).toInt(), 2)
            << "the product's line " << linha;
    }
    EXPECT_EQ(scalar("select sum(N_ITEM) from MOVIENTR1").toInt(), 6);
}

// The pieces of an item of PESO 2,5 and quantity 3 are 8 (7,5 to the even
// neighbour); delivered in parts, on however many romaneios, a part's own
// count falling on a half, or a romaneio deleted between two parts, the
// romaneios still add up to 8.
TEST_F(InitialDeliveryTest, ThePartsOfAnItemAddUpToItsPieces)
{
    insert("PRODUTOS", {{"CODIGO", 900}, {"LINHA", "2"}, {"PESO", 2.5}});
    struct Case {
        const char* what;
        std::vector<double> parts;
        int deletedAfter;  // the first romaneio deleted after this many parts, its part confirmed again
    };
    const Case cases[] = {{"whole", {3}, 0},
                          {"1 then 2", {1, 2}, 0},
                          {"1, 1 and 1", {1, 1, 1}, 0},
                          {"the first of 1 + 1 deleted, 1 and 1 again", {1, 1, 1}, 2}};
    for (const Case& c : cases) {
        for (const char* t : {"MOVIENTR1", "MOVIENTR", "MOVIPRO1", "MOVIPRO"})
            exec(QStringLiteral("delete from ") + QLatin1String(t));
        exec("update MOVIMENTO1 set OS = null");
        const int code = sentToDelivery(3, 0, 0, 900);
        const int item = productionItem(code);
        QList<int> deliveries;
        int step = 0;
        for (double part : c.parts) {
            confirmDelivery(db(), item, DeliveryUnit::Pieces, part);
            deliveries << generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
            if (++step == c.deletedAfter) {
                deleteDeliveryOrder(db(), ctx, deliveries.takeFirst());
                confirmDelivery(db(), item, DeliveryUnit::Pieces, c.parts.front());
                deliveries << generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
            }
        }
        EXPECT_EQ(scalar("select sum(N_ITEM) from MOVIENTR1").toInt(), 8) << c.what;
    }
}

TEST_F(InitialDeliveryTest, DatesOfADeliveryOrder)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    confirmDelivery(db(), productionItem(code), DeliveryUnit::SquareMetres, 1.8);
    const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
    EXPECT_THROW(concludeDelivery(db(), code, delivery, QDate(2024, 4, 5)), Refused);  // no delivery date
    confirmDeliveryDate(db(), code, delivery, QDate(2024, 4, 5));
    EXPECT_EQ(scalar("select DATA_REMESSA from MOVIPRO").toDate(), QDate(2024, 4, 5));
    {
        kit::db::Transaction tr(db());
        EXPECT_EQ(conclusionRefusal(tr, delivery, QDate(2024, 4, 4)), kBeforeDelivery);
    }
    concludeDelivery(db(), code, delivery, QDate(2024, 4, 5));
    EXPECT_EQ(scalar("select DATA_TERMINO from MOVIENTR").toDate(), QDate(2024, 4, 5));
    EXPECT_EQ(scalar("select DATA_TERMINO from MOVIPRO").toDate(), QDate(2024, 4, 5));
}

using InitialDeliveryTwoSeats = InitialDeliveryTest;

// Another seat gave the delivery date (and concluded) while this panel was
// open: a second date is refused and the stored one is shown.
TEST_F(InitialDeliveryTwoSeats, TheDeliveryDateIsGivenOnce)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    confirmDelivery(db(), productionItem(code), DeliveryUnit::Pieces, 2);
    const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
    TF_Ordentr f;
    f.VisualizarClick();
    ASSERT_TRUE(f.BitBtn6->isEnabled());
    auto other = openAnother();
    confirmDeliveryDate(*other, code, delivery, QDate(2024, 4, 3));
    concludeDelivery(*other, code, delivery, QDate(2024, 4, 4));
    f.MaskEdit4->setDate(QDate(2024, 4, 5));
    prompts->expectInformation(kit::ui::kSaveFailed + QLatin1Char('\n') + kit::db::kRowChangedText);
    f.DataEntregaClick();
    EXPECT_EQ(scalar("select DATA_ENTREGA from MOVIENTR").toDate(), QDate(2024, 4, 3));
    EXPECT_EQ(scalar("select DATA_REMESSA from MOVIPRO").toDate(), QDate(2024, 4, 3));
    EXPECT_EQ(f.MaskEdit4->date(), QDate(2024, 4, 3));
    EXPECT_FALSE(f.BitBtn6->isEnabled());
}

// Another seat concluded the delivery order while this panel still offered
// the conclusion (or this seat concluded it before): a second conclusion is
// refused and the first date stays on the delivery and production orders.
TEST_F(InitialDeliveryTwoSeats, TheConclusionIsGivenOnce)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    confirmDelivery(db(), productionItem(code), DeliveryUnit::Pieces, 2);
    const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
    confirmDeliveryDate(db(), code, delivery, QDate(2024, 4, 5));
    TF_Ordentr f;
    f.VisualizarClick();
    ASSERT_FALSE(f.Panel2->isHidden());
    auto other = openAnother();
    concludeDelivery(*other, code, delivery, QDate(2024, 4, 6));
    f.MaskEdit5->setDate(QDate(2024, 4, 9));
    prompts->expectConfirm("Confirma a gravação?", true)
        .expectInformation(kit::ui::kSaveFailed + QLatin1Char('\n') + kit::db::kRowChangedText);
    f.ConclusaoClick();
    EXPECT_TRUE(prompts->pending().isEmpty());
    EXPECT_EQ(scalar("select DATA_TERMINO from MOVIENTR").toDate(), QDate(2024, 4, 6));
    EXPECT_EQ(scalar("select DATA_TERMINO from MOVIPRO").toDate(), QDate(2024, 4, 6));
    // Nor by the rule itself, from the seat that concluded.
    EXPECT_THROW(concludeDelivery(*other, code, delivery, QDate(2024, 4, 9)), kit::db::RowChangedError);
    EXPECT_EQ(scalar("select DATA_TERMINO from MOVIPRO").toDate(), QDate(2024, 4, 6));
}

// An action on a row another seat deleted (or moved on) since the list
// showed it: refused with its reason, nothing written, never reported done.
TEST_F(InitialDeliveryTwoSeats, AnActionOnARowAnotherSeatDeletedOrMovedOnIsRefused)
{
    struct Case {
        const char* what;
        const char* seatB;  // statements, "; " between
        std::function<void(int code, int item, int delivery)> act;
        QString refusal;
    };
    const QString gone = kit::db::kRowGoneText, deleted = kit::db::kRowDeletedText;
    const char* const wholeOrder =
        "delete from MOVIENTR1; delete from MOVIENTR; delete from MOVIPRO1; delete from MOVIPRO";
    const Case cases[] = {
        {"forecast", wholeOrder, [&](int code, int, int) { setForecast(db(), code, QDate(2024, 5, 1)); }, deleted},
        {"measurer", wholeOrder, [&](int code, int, int) { saveMeasurer(db(), code, QStringLiteral("PAULO")); },
         deleted},
        {"order deleted", wholeOrder, [&](int code, int, int) { deleteProductionOrder(db(), ctx, code); }, gone},
        {"item deleted", "delete from MOVIPRO1", [&](int, int item, int) { deleteProductionItem(db(), ctx, item); },
         gone},
        {"item note", "delete from MOVIPRO1",
         [&](int, int item, int) { saveProductionItemNote(db(), item, QStringLiteral("QUEBRADA")); }, deleted},
        {"delivery deleted", "delete from MOVIENTR1; delete from MOVIENTR",
         [&](int, int, int delivery) { deleteDeliveryOrder(db(), ctx, delivery); }, gone},
        {"sold item note", "delete from MOVIMENTO1 where I_VENDAS = 2",
         [&](int, int, int) { saveItemNote(db(), 2, QStringLiteral("URGENTE")); }, deleted},
        {"sold item picked", "delete from MOVIMENTO1 where I_VENDAS = 2",
         [&](int, int, int) { pickItem(db(), 2, 1, 0, 0); }, deleted},
    };
    auto other = openAnother();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* t : {"MOVIENTR1", "MOVIENTR", "MOVIPRO1", "MOVIPRO"})
            exec(QStringLiteral("delete from ") + QLatin1String(t));
        exec("delete from MOVIMENTO1");
        item(1, "1", 2, 500);
        item(2, "2", 10, 200);
        const int code = sentToDelivery(2, 1.5, 0.6);
        const int it = productionItem(code);
        confirmDelivery(db(), it, DeliveryUnit::Pieces, 2);
        const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
        for (const QString& sql : QString::fromLatin1(c.seatB).split(QStringLiteral("; "))) {
            kit::db::Transaction t(*other);
            kit::db::execute(t, sql);
            t.commit();
        }
        const int rows = countRows("MOVIPRO") + countRows("MOVIPRO1") + countRows("MOVIENTR") + countRows("MOVIMENTO1");
        try {
            c.act(code, it, delivery);
            ADD_FAILURE() << "reported done";
        } catch (const kit::db::RowChangedError& e) {
            EXPECT_EQ(e.message(), c.refusal);
        }
        EXPECT_EQ(countRows("MOVIPRO") + countRows("MOVIPRO1") + countRows("MOVIENTR") + countRows("MOVIMENTO1"), rows);
    }

    // A pick undone, or generated, by another seat is not undone again.
    exec("delete from MOVIMENTO1 where I_VENDAS = 9");
    item(9, "2", 4, 100);
    pickItem(db(), 9, 4, 0, 0);
    {
        kit::db::Transaction t(*other);
        kit::db::execute(t, QStringLiteral("update MOVIMENTO1 set OS = 'G' where I_VENDAS = 9"));
        t.commit();
    }
    EXPECT_THROW(undoPick(db(), 9), kit::db::RowChangedError);
    EXPECT_EQ(scalar("select OS from MOVIMENTO1 where I_VENDAS = 9").toString(), QStringLiteral("G"));
    EXPECT_DOUBLE_EQ(num("select QTDE_E from MOVIMENTO1 where I_VENDAS = 9"), 4);
}

// Two seats generate the delivery order of the same confirmations: the
// second, which read them before the first committed, is refused whole
// instead of carrying them a second time.
TEST_F(InitialDeliveryTwoSeats, TheSameConfirmationsMakeOneDeliveryOrder)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    const int it = productionItem(code);
    confirmDelivery(db(), it, DeliveryUnit::Pieces, 2);
    auto other = openAnother();
    // The first seat is in the middle of its generation: the sales order
    // held, its confirmations taken.
    kit::db::Transaction first(db(), kit::db::EndAction::Rollback);
    takeSequence(first, 1532, QStringLiteral("MOVIENTR"));
    kit::db::execute(first, QStringLiteral("update MOVIPRO1 set OE = 'G' where CODIGO = :c"), {{"c", it}});

    QString failure;
    std::thread seat([&] {
        try {
            generateDeliveryOrder(*other, code, QDate(2024, 4, 2));
        } catch (const kit::db::DbError& e) {
            failure = e.message();
        }
    });
    QThread::msleep(300);  // the second seat read the confirmations and waits for the order's row
    first.commit();
    seat.join();
    EXPECT_EQ(failure, kit::db::kRowChangedText);
    EXPECT_EQ(countRows("MOVIENTR"), 0);
    EXPECT_EQ(countRows("MOVIENTR1"), 0);
}

// The production item asked about is the one deleted: deleted meanwhile by
// another seat and the list read again while the question waits, the
// deletion is refused and the neighbour stays.
TEST_F(InitialDeliveryTwoSeats, TheItemAskedAboutIsTheOneDeleted)
{
    pickItem(db(), 1, 2, 1.5, 0.6);
    pickItem(db(), 2, 10, 0, 0);
    const int code = generate();
    TF_Ordprod f;
    f.VisualizarClick();
    kit::db::DataSet& items = f.productionItems();
    ASSERT_EQ(items.recordCount(), 2);
    items.first();
    const int asked = items.field("CODIGO").asInt();
    auto other = openAnother();
    prompts->expectConfirm("Confirma a exclusão deste item da ordem de serviço?", true).meanwhile([&] {
        kit::db::Transaction t(*other);
        kit::db::execute(t, QStringLiteral("delete from MOVIPRO1 where CODIGO = :c"), {{"c", asked}});
        t.commit();
        items.refresh();  // the list now stands on the other item
    });
    prompts->expectInformation(kit::db::kRowGoneText);
    f.deleteItemClick(items);
    EXPECT_EQ(countRows("MOVIPRO1", QStringLiteral("N_VENDA = %1").arg(code)), 1);
}

TEST_F(InitialDeliveryTest, TheDeliveryOrdersPanelDatesOnlyItsOwnProductionOrder)
{
    const int mine = sentToDelivery(2, 1.5, 0.6);
    confirmDelivery(db(), productionItem(mine), DeliveryUnit::Pieces, 2);
    generateDeliveryOrder(db(), mine, QDate(2024, 4, 2));
    // A production order of another sales order, listed after it.
    order(1533, QDate(2024, 3, 2), QStringLiteral("MARIA SOUZA"));
    insert("MOVIMENTO1", {{"I_VENDAS", 7}, {"N_VENDAS", 1533}, {"TIPO_ITEM", "1"}, {"QTDE", 1.0}});
    pickItem(db(), 7, 1, 1, 1);
    const int other = generateProductionOrder(db(), 1533, QDate(2024, 3, 10)).codigo;
    exec(QStringLiteral("update MOVIPRO set FINAL = '1', DATA_PRODUCAO = '2024-03-11', DATA_PREVISAO = "
                        "'2024-04-01' where CODIGO = %1")
             .arg(other));
    TF_Ordentr f;
    ASSERT_TRUE(f.productionOrders().locate(QStringLiteral("CODIGO"), mine));
    f.VisualizarClick();
    ASSERT_FALSE(f.Panel2->isHidden());
    // Another production order chosen: the panel of 1532's delivery orders
    // closes, and what it confirms stays with its own production order.
    ASSERT_TRUE(f.productionOrders().locate(QStringLiteral("CODIGO"), other));
    Q_EMIT f.EvDBGrid3D1->clicked(f.EvDBGrid3D1->currentIndex());
    EXPECT_TRUE(f.Panel2->isHidden());
    f.MaskEdit4->setDate(QDate(2024, 4, 5));
    f.DataEntregaClick();
    EXPECT_EQ(scalar(QStringLiteral("select DATA_REMESSA from MOVIPRO where CODIGO = %1").arg(mine)).toDate(),
              QDate(2024, 4, 5));
    EXPECT_TRUE(scalar(QStringLiteral("select DATA_REMESSA from MOVIPRO where CODIGO = %1").arg(other)).isNull());
    f.MaskEdit5->setDate(QDate(2024, 4, 6));
    prompts->expectConfirm("Confirma a gravação?", true);
    f.ConclusaoClick();
    EXPECT_EQ(scalar(QStringLiteral("select DATA_TERMINO from MOVIPRO where CODIGO = %1").arg(mine)).toDate(),
              QDate(2024, 4, 6));
    EXPECT_TRUE(scalar(QStringLiteral("select DATA_TERMINO from MOVIPRO where CODIGO = %1").arg(other)).isNull());
}

// Two production orders of one sales order: the panel of each lists only
// the delivery orders made from it, so the dates it confirms (and the
// romaneio it prints) are of the production order whose goods they carry.
TEST_F(InitialDeliveryTest, TheDeliveryOrdersOfAnotherProductionOrderOfTheSameSaleAreNotDatedHere)
{
    exec("update MOVIMENTO1 set QTDE = 2 where I_VENDAS = 1");
    pickItem(db(), 1, 1, 1.5, 0.6);
    const int a = generate();
    pickItem(db(), 1, 1, 1.5, 0.6);
    const int b = generate();
    exec(QStringLiteral("update MOVIPRO set FINAL = '1', DATA_PRODUCAO = '2024-03-11', DATA_PREVISAO = "
                        "'2024-04-01' where CODIGO in (%1, %2)")
             .arg(a)
             .arg(b));
    confirmDelivery(db(), productionItem(b), DeliveryUnit::Pieces, 1);
    const int delivery = generateDeliveryOrder(db(), b, QDate(2024, 4, 2)).codigo;
    TF_Ordentr f;
    ASSERT_TRUE(f.productionOrders().locate(QStringLiteral("CODIGO"), a));
    prompts->expectInformation(kNoProductionOrder);
    f.VisualizarClick();
    EXPECT_TRUE(f.Panel2->isHidden());
    EXPECT_TRUE(prompts->pending().isEmpty());

    ASSERT_TRUE(f.productionOrders().locate(QStringLiteral("CODIGO"), b));
    f.VisualizarClick();
    ASSERT_FALSE(f.Panel2->isHidden());
    EXPECT_EQ(f.deliveryOrders().field("CODIGO").asInt(), delivery);
    f.MaskEdit4->setDate(QDate(2024, 4, 5));
    f.DataEntregaClick();
    EXPECT_EQ(scalar(QStringLiteral("select DATA_REMESSA from MOVIPRO where CODIGO = %1").arg(b)).toDate(),
              QDate(2024, 4, 5));
    EXPECT_TRUE(scalar(QStringLiteral("select DATA_REMESSA from MOVIPRO where CODIGO = %1").arg(a)).isNull());
}

TEST_F(InitialDeliveryTest, TheFormConfirmsGeneratesAndConcludes)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    TF_Ordentr f;
    ASSERT_EQ(f.productionOrders().field("CODIGO").asInt(), code);
    EXPECT_DOUBLE_EQ(f.RealEdit1->value(), 2);
    f.RadioButton5->click();
    EXPECT_DOUBLE_EQ(f.RealEdit1->value(), 1.8);
    f.RadioButton4->click();
    f.RealEdit1->setValue(3);
    prompts->expectInformation(kOverProduced);
    f.ConfirmaClick();
    f.RealEdit1->setValue(2);
    prompts->expectConfirm("Confirma a gravação?", true);
    f.ConfirmaClick();
    f.GerarClick();
    EXPECT_EQ(countRows("MOVIENTR1"), 1);
    prompts->expectInformation(kNoConfirmedItems);
    f.GerarClick();
    f.VisualizarClick();
    ASSERT_TRUE(f.BitBtn6->isEnabled());
    prompts->expectInformation(kNoDeliveryDateToPrint);
    f.ImprimirClick();
    f.MaskEdit4->setDate(QDate(2024, 4, 5));
    f.DataEntregaClick();
    EXPECT_FALSE(f.BitBtn6->isEnabled());
    f.MaskEdit5->setDate(QDate(2024, 4, 4));
    prompts->expectInformation(kBeforeDelivery);
    f.ConclusaoClick();
    f.MaskEdit5->setDate(QDate(2024, 4, 5));
    prompts->expectConfirm("Confirma a gravação?", true);
    f.ConclusaoClick();
    // A concluded delivery leaves the "A Entregar" list.
    EXPECT_TRUE(f.productionOrders().isEmpty());
}

// While an item waits for its delivery order, a second "Confirma" in the
// same unit adds to what is pending and the delivery order carries both;
// another unit is refused; the undo gives back the whole.
struct PendingCase {
    const char* name;
    bool otherUnit;  // the second confirmation in m²
    bool undo;       // a double click before generating
    double saida;    // M2_SAIDA afterwards
    double delivered;
};

class InitialDeliveryPending : public InitialDeliveryTest, public ::testing::WithParamInterface<PendingCase> {};

TEST_P(InitialDeliveryPending, ConfirmationsOfAnItemWaitingForItsDeliveryOrderAddUp)
{
    const PendingCase& c = GetParam();
    const int code = sentToDelivery(2, 1.5, 0.6);
    TF_Ordentr f;
    ASSERT_EQ(f.productionOrders().field("CODIGO").asInt(), code);
    f.RealEdit1->setValue(1);
    prompts->expectConfirm("Confirma a gravação?", true);
    f.ConfirmaClick();
    if (c.otherUnit) {
        f.RadioButton5->click();
        f.RealEdit1->setValue(0.5);
        prompts->expectInformation(kOtherUnitPending);
    } else {
        f.RealEdit1->setValue(1);
        prompts->expectConfirm("Confirma a gravação?", true);
    }
    f.ConfirmaClick();
    if (c.undo)
        f.itemDoubleClick();
    EXPECT_DOUBLE_EQ(num("select M2_SAIDA from MOVIPRO1"), c.saida);
    if (c.delivered > 0) {
        f.GerarClick();
        EXPECT_DOUBLE_EQ(num("select sum(QTDE) from MOVIENTR1"), c.delivered);
    } else {
        EXPECT_TRUE(scalar("select OE from MOVIPRO1").isNull());
        EXPECT_DOUBLE_EQ(num("select M2_SALDO from MOVIPRO1"), 2);
    }
}

const PendingCase kPendingCases[] = {
    {"SameUnit", false, false, 2, 2},
    {"OtherUnit", true, false, 1, 1},
    {"Undone", false, true, 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Delivery, InitialDeliveryPending, ::testing::ValuesIn(kPendingCases),
                         [](const auto& named) { return std::string(named.param.name); });

// A further part confirmed after a delivery order, undone by a double click:
// the item is back as that delivery order left it, its "Qtde.Lanc." the
// quantity the last delivery order carries, not the part undone.
TEST_F(InitialDeliveryTest, UndoingAFurtherPartGivesBackTheQuantityLaunchedBefore)
{
    sentToDelivery(2, 1.5, 0.6);
    TF_Ordentr f;
    const auto confirm = [&](double q) {
        f.RealEdit1->setValue(q);
        prompts->expectConfirm("Confirma a gravação?", true);
        f.ConfirmaClick();
        f.items().first();
    };
    struct Step {
        double delivered;  // this part goes on a delivery order
        double further;    // then this one is confirmed and undone
    };
    for (const Step s : {Step{1, 0.5}, Step{0.5, 0.25}}) {
        confirm(s.delivered);
        f.GerarClick();
        confirm(s.further);
        f.itemDoubleClick();
        EXPECT_DOUBLE_EQ(num("select M2_LANC from MOVIPRO1"), s.delivered) << s.further;
        EXPECT_DOUBLE_EQ(f.items().field("M2_LANC").asDouble(), s.delivered) << s.further;
        EXPECT_EQ(scalar("select OE from MOVIPRO1").toString(), "G") << s.further;
    }
    EXPECT_DOUBLE_EQ(num("select M2_SAIDA from MOVIPRO1"), 1.5);
}

// "Qtde.Lanc." given back by every way a confirmation is taken back: with
// no delivery order left and nothing confirmed, the area the production
// order launched (2 pieces of 1,50 x 0,60: 1,80); with delivery orders left,
// the quantity the last of them carries; a part still waiting keeps its own,
// which its delivery order will carry.
TEST_F(InitialDeliveryTest, QuantityLaunchedFollowsEveryWayAConfirmationIsTakenBack)
{
    struct Case {
        const char* name;
        std::function<void(int item, int order)> steps;
        double launched;
        const char* mark;
    };
    const auto delivered = [this](int item, int order, double q) {
        confirmDelivery(db(), item, DeliveryUnit::Pieces, q);
        return generateDeliveryOrder(db(), order, QDate(2024, 4, 2)).codigo;
    };
    const Case cases[] = {
        {"a first confirmation undone",
         [&](int item, int) {
             confirmDelivery(db(), item, DeliveryUnit::Pieces, 1);
             undoDelivery(db(), item);
         },
         1.8, ""},
        {"its only delivery order deleted",
         [&](int item, int order) { deleteDeliveryOrder(db(), ctx, delivered(item, order, 1)); }, 1.8, ""},
        {"the later of two delivery orders deleted",
         [&](int item, int order) {
             delivered(item, order, 1);
             deleteDeliveryOrder(db(), ctx, delivered(item, order, 0.5));
         },
         1, "G"},
        {"the earlier of two delivery orders deleted",
         [&](int item, int order) {
             const int first = delivered(item, order, 1);
             delivered(item, order, 0.5);
             deleteDeliveryOrder(db(), ctx, first);
         },
         0.5, "G"},
        {"a delivery order deleted while a further part waits",
         [&](int item, int order) {
             const int first = delivered(item, order, 1);
             confirmDelivery(db(), item, DeliveryUnit::Pieces, 0.5);
             deleteDeliveryOrder(db(), ctx, first);
         },
         0.5, "X"},
    };
    ctx.libera[131] = u'S';
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* t : {"MOVIENTR1", "MOVIENTR", "MOVIPRO1", "MOVIPRO"})
            exec(QStringLiteral("delete from ") + QLatin1String(t));
        exec("update MOVIMENTO1 set OS = null");
        const int order = sentToDelivery(2, 1.5, 0.6);
        EXPECT_NEAR(num("select M2_LANC from MOVIPRO1"), 1.8, 1e-9);
        c.steps(productionItem(order), order);
        EXPECT_NEAR(num("select M2_LANC from MOVIPRO1"), c.launched, 1e-9);
        EXPECT_EQ(scalar("select coalesce(OE, '') from MOVIPRO1").toString(), QString::fromLatin1(c.mark));
    }
}

// A quantity typed over the proposal: a click or a key released in either
// item list proposes what is left again, on the item already current; a new
// column in the item list does so only while pieces are chosen.
TEST_F(InitialDeliveryTest, TheItemListsProposeTheQuantityAgain)
{
    sentToDelivery(2, 1.5, 0.6);
    TF_Ordentr f;
    uitest::showActive(&f);
    struct Case {
        const char* what;
        QRadioButton* unit;
        std::function<void()> act;
        double expected;
    };
    kit::ui::DbGrid* items = f.DBGrid2;
    kit::ui::DbGrid* delivery = f.DBGrid1;
    const Case cases[] = {
        {"a click in the items", f.RadioButton4, [items] { Q_EMIT items->clicked(items->currentIndex()); }, 2},
        {"a key in the items", f.RadioButton4, [items] { uitest::press(items, Qt::Key_Shift); }, 2},
        {"a click in the delivered items", f.RadioButton5, [delivery] { Q_EMIT delivery->clicked(QModelIndex()); },
         1.8},
        {"a key in the delivered items", f.RadioButton4, [delivery] { uitest::press(delivery, Qt::Key_Shift); }, 2},
        {"a new column with pieces", f.RadioButton4, [items] { items->setCurrentIndex(items->model()->index(0, 1)); },
         2},
        {"a new column with m2", f.RadioButton5, [items] { items->setCurrentIndex(items->model()->index(0, 2)); }, 7},
    };
    for (const Case& k : cases) {
        k.unit->click();
        f.DBGrid2->setCurrentIndex(f.DBGrid2->model()->index(0, 0));
        f.RealEdit1->setValue(7);
        k.act();
        EXPECT_NEAR(f.RealEdit1->value(), k.expected, 1e-9) << k.what;
    }
}

// "Visualizar" and entering the delivery-order list show the stored dates,
// blank when there are none; a click or a key released in the list proposes
// today for the empty ones.
TEST_F(InitialDeliveryTest, EmptyDeliveryDatesAreProposedOnlyByAClickOrAKeyInTheList)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    TF_Ordentr f;
    ASSERT_EQ(f.productionOrders().field("CODIGO").asInt(), code);
    prompts->expectConfirm("Confirma a gravação?", true);
    f.ConfirmaClick();
    f.GerarClick();
    f.show();
    QApplication::setActiveWindow(&f);
    struct Case {
        const char* what;
        std::function<void()> act;
        bool today;
    };
    const Case cases[] = {
        {"Visualizar", [] {}, false},
        {"entering the list, dates typed before",
         [&f] {
             f.MaskEdit4->setDate(QDate(2024, 1, 2));
             f.MaskEdit5->setDate(QDate(2024, 1, 3));
             f.EvDBGrid3D2->setFocus(Qt::TabFocusReason);
         },
         false},
        {"a click in the list", [&f] { Q_EMIT f.EvDBGrid3D2->clicked(f.EvDBGrid3D2->model()->index(0, 0)); }, true},
        {"a key released in the list", [&f] { uitest::press(f.EvDBGrid3D2, Qt::Key_Down); }, true},
    };
    for (const Case& k : cases) {
        f.RealEdit1->setFocus();
        f.VisualizarClick();
        k.act();
        const QDate expected = k.today ? QDate::currentDate() : QDate();
        EXPECT_EQ(f.MaskEdit4->date(), expected) << k.what;
        EXPECT_EQ(f.MaskEdit5->date(), expected) << k.what;
    }
    // a stored date is shown as stored
    exec("update MOVIENTR set DATA_ENTREGA = '2024-04-05'");
    f.VisualizarClick();
    EXPECT_EQ(f.MaskEdit4->date(), QDate(2024, 4, 5));
}

// The end-date box holds the production order's conclusion, the date that
// "Confirma Esta Data Para Conclusão da Entrega" writes there too, not the
// delivery order's own; a click or a key in the list proposes today for a
// delivery order not yet concluded.
TEST_F(InitialDeliveryTest, TheEndDateBoxShowsTheProductionOrdersConclusion)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    int deliveries[2] = {};
    for (int& d : deliveries) {
        confirmDelivery(db(), productionItem(code), DeliveryUnit::Pieces, 1);
        d = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
    }
    exec("update MOVIENTR set DATA_ENTREGA = '2024-04-05', DATA_TERMINO = '2024-04-10' where CODIGO = :c",
         {{"c", deliveries[0]}});
    exec("update MOVIPRO set DATA_TERMINO = '2024-04-20'");
    TF_Ordentr f;
    f.RadioButton9->click();  // "Todas": the concluded production order is listed
    ASSERT_EQ(f.productionOrders().field("CODIGO").asInt(), code);
    f.show();
    QApplication::setActiveWindow(&f);
    const QDate production(2024, 4, 20);
    auto onDelivery = [&f](int codigo) { ASSERT_TRUE(f.deliveryOrders().locate("CODIGO", codigo)); };
    auto click = [&f] { Q_EMIT f.EvDBGrid3D2->clicked(f.EvDBGrid3D2->model()->index(0, 0)); };
    struct Case {
        const char* what;
        std::function<void()> act;
        QDate end;
    };
    const Case cases[] = {
        {"Visualizar, on the last delivery order, not concluded", [] {}, production},
        {"entering the list on the concluded one",
         [&] {
             onDelivery(deliveries[0]);
             f.MaskEdit5->setDate(QDate(2024, 1, 3));
             f.EvDBGrid3D2->setFocus(Qt::TabFocusReason);
         },
         production},
        {"a click on the concluded one",
         [&] {
             onDelivery(deliveries[0]);
             click();
         },
         production},
        {"a click on the one not concluded",
         [&] {
             onDelivery(deliveries[1]);
             click();
         },
         QDate::currentDate()},
    };
    for (const Case& k : cases) {
        f.RealEdit1->setFocus();
        f.VisualizarClick();
        ASSERT_EQ(f.deliveryOrders().field("CODIGO").asInt(), deliveries[1]);
        k.act();
        EXPECT_EQ(f.MaskEdit5->date(), k.end) << k.what;
    }
}

TEST_F(InitialDeliveryTest, SearchesFindingNothingKeepTheItemsShown)
{
    sentToDelivery(2, 1.5, 0.6);
    TF_Ordentr f;
    ASSERT_EQ(f.items().recordCount(), 1);
    struct Case {
        const char* what;
        std::function<void()> search;
        int items;
    };
    const Case cases[] = {
        {"client", [&] { f.Edit1Change(QStringLiteral("NINGUEM")); }, 1},
        {"period",
         [&] {
             f.RadioButton3->click();
             f.MaskEdit1->setDate(QDate(2030, 1, 1));
             f.MaskEdit2->setDate(QDate(2030, 1, 31));
             f.MaskEdit2Exit();
         },
         1},
        // The number search always reloads them.
        {"number", [&] { f.Edit2Change(QStringLiteral("999")); }, 0},
    };
    for (const Case& c : cases) {
        f.stateClick();
        ASSERT_EQ(f.items().recordCount(), 1) << c.what;
        c.search();
        EXPECT_TRUE(f.productionOrders().isEmpty()) << c.what;
        EXPECT_EQ(f.items().isActive() ? f.items().recordCount() : 0, c.items) << c.what;
    }
    // A client search that finds the order shows its items.
    f.Edit1Change(QStringLiteral("silva"));
    EXPECT_EQ(f.items().recordCount(), 1);
}

// ---- prints ----

TEST_F(InitialDeliveryTest, ProductionAndDeliveryPrints)
{
    pickItem(db(), 1, 2, 1.5, 0.6);
    generate();
    const int code = sentToDelivery(2, 1.5, 0.6);
    exec(QStringLiteral("update MOVIPRO1 set DESCRICAO = ' - .,BORDA BOLEADA', OBS = 'CUIDADO' where N_VENDA = %1")
             .arg(code));
    kit::db::Transaction tr(db());
    {
        TF_Improd layout(readProductionOrderPrint(tr, code, "MARIA"));
        const Document doc = layout.generate();
        EXPECT_EQ(doc.pages[0].itemsNamed("QRLabelPedido")[0]->text, "Pedido: 1532/2");
        EXPECT_EQ(doc.pages[0].itemsNamed("Descricao")[0]->text, "        BORDA BOLEADA");
        EXPECT_EQ(doc.pages[0].itemsNamed("M2")[0]->text, "1,800");
        EXPECT_NE(doc.pages[0].findText(" - Obs.: CUIDADO"), nullptr);
    }
    exec("update MOVIPRO1 set DESCRICAO = 'PIA', OBS = null");
    confirmDelivery(db(), productionItem(code), DeliveryUnit::Pieces, 2);
    const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
    {
        TF_Impentr layout(readDeliveryOrderPrint(tr, code, delivery));
        const Document doc = layout.generate();
        EXPECT_EQ(doc.pages[0].itemsNamed("QRLabelRomaneio")[0]->text, "Romaneio de Entrega: 1532/2/1");
        EXPECT_EQ(doc.pages[0].itemsNamed("UN")[0]->text, "UN");
        EXPECT_TRUE(doc.pages[0].itemsNamed("N_ITEM").isEmpty());  // no pieces count
        EXPECT_EQ(doc.pages[0].itemsNamed("Descricao")[0]->text, "PIA - COZINHA");
    }
    // The delivery list leaves a forecast up to 01/01/2000 blank.
    QVector<QVariantMap> orders = kit::report::queryRows(tr, "select * from MOVIPRO order by CODIGO");
    orders[0].insert("DATA_PREVISAO", QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    TF_Relordprod layout(orders, itemsOfProductionOrders(tr, {code}, true), deliveryListTitle(DeliveryState::ToDeliver),
                         "EMPRESA", true);
    const Document doc = layout.generate();
    const auto forecasts = doc.pages[0].itemsNamed("Previsao");
    ASSERT_EQ(forecasts.size(), 1);  // the first order's is blank
    EXPECT_EQ(forecasts[0]->text, "01/04/2024");
    EXPECT_EQ(doc.pages[0].findText("01/01/2000"), nullptr);
    EXPECT_NE(doc.pages[0].findText("Relação de Serviços a Entregar"), nullptr);
}

// The production order prints the area its items were made with, however
// much of them the delivery window has confirmed since (which keeps the
// quantity confirmed in the column the generation wrote the area into).
TEST_F(InitialDeliveryTest, TheProductionOrderPrintsItsAreaAfterADeliveryConfirmation)
{
    const struct {
        const char* what;
        DeliveryUnit unit;
        double confirmed;
    } cases[] = {{"nothing confirmed", DeliveryUnit::Pieces, 0},
                 {"one piece of two", DeliveryUnit::Pieces, 1},
                 {"half the area", DeliveryUnit::SquareMetres, 0.9},
                 {"the whole length", DeliveryUnit::LinearMetres, 1.5}};
    for (const auto& c : cases) {
        exec("delete from MOVIPRO1");
        exec("delete from MOVIPRO");
        exec(
            "update MOVIMENTO1 set OS = null, QTDE_E = 0, QTDE_M2_E = 0, M2_SAIDA = 0, M2_SALDO = 0 where I_VENDAS "
            "= 1");
        const int code = sentToDelivery(2, 1.5, 0.6);
        if (c.confirmed > 0)
            confirmDelivery(db(), productionItem(code), c.unit, c.confirmed);
        kit::db::Transaction tr(db());
        const Document doc = TF_Improd(readProductionOrderPrint(tr, code, "MARIA")).generate();
        EXPECT_EQ(doc.pages[0].itemsNamed("M2")[0]->text, "1,800") << c.what;
        EXPECT_EQ(doc.pages[0].itemsNamed("Qtde")[0]->text, "2,000") << c.what;
    }
}

// A stone's description longer than the production item keeps prints
// whole on the production order, the finish and thickness the cutter needs
// included; one changed on the production order prints as changed.
TEST_F(InitialDeliveryTest, TheProductionOrderPrintsTheStonesWholeDescription)
{
    exec(
        "update MOVIMENTO1 set DESCRICAO = 'CHAPA DE GRANITO BRANCO ITAUNAS POLIDO 2CM', "
        "DESCRICAO1 = 'BANCADA DA COZINHA' where I_VENDAS = 1");
    const QString whole = QStringLiteral("CHAPA DE GRANITO BRANCO ITAUNAS POLIDO 2CM - BANCADA DA COZINHA");
    const int code = sentToDelivery(2, 1.5, 0.6);
    ASSERT_EQ(scalar("select DESCRICAO from MOVIPRO1 where N_VENDA = :c", {{"c", code}}).toString(), whole.left(50));
    {
        kit::db::Transaction tr(db());
        const Document doc = TF_Improd(readProductionOrderPrint(tr, code, "MARIA")).generate();
        // whole, on as many lines as it takes
        EXPECT_EQ(doc.pages[0].itemsNamed("Descricao")[0]->text.simplified(), whole);
    }
    exec("update MOVIPRO1 set DESCRICAO = 'GRANITO BRANCO' where N_VENDA = :c", {{"c", code}});
    kit::db::Transaction tr(db());
    const Document doc = TF_Improd(readProductionOrderPrint(tr, code, "MARIA")).generate();
    EXPECT_EQ(doc.pages[0].itemsNamed("Descricao")[0]->text, "GRANITO BRANCO");
}

// A client name as long as the register takes reaches both sheets whole.
TEST_F(InitialDeliveryTest, TheWholeClientNamePrintsOnBothSheets)
{
    const QString name = QStringLiteral("MARIA APARECIDA DOS SANTOS ALBUQUERQUE CAVALCANTI E MEDEIROS");
    ASSERT_EQ(name.size(), 60);
    exec("update MOVIMENTO set NOMCLI = :n where CODIGO = 1532", {{"n", name}});
    const int code = sentToDelivery(2, 1.5, 0.6);
    confirmDelivery(db(), productionItem(code), DeliveryUnit::Pieces, 2);
    const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
    kit::db::Transaction tr(db());
    const QString line = QStringLiteral("Nome do Cliente: ") + name;
    EXPECT_NE(TF_Improd(readProductionOrderPrint(tr, code, "MARIA")).generate().pages[0].findText(line), nullptr);
    EXPECT_NE(TF_Impentr(readDeliveryOrderPrint(tr, code, delivery)).generate().pages[0].findText(line), nullptr);
}

// The sheets the installers take carry the job site's own postcode under
// its address, the client's only where the order has none; the client's
// block of the production order keeps the client's.
TEST_F(InitialDeliveryTest, TheJobSitePrintsItsOwnPostcode)
{
    insert(QStringLiteral("CLIENTES"), {{QStringLiteral("CLI_NUMERO"), 12},
                                        {QStringLiteral("CLI_NOME"), QStringLiteral("JOSE DA SILVA")},
                                        {QStringLiteral("CLI_TIPO"), 1},
                                        {QStringLiteral("CLI_DATA_CADASTRO"), QDate(2020, 1, 1)},
                                        {QStringLiteral("CLI_CPF"), QStringLiteral("1")},
                                        {QStringLiteral("CLI_CEP"), QStringLiteral("13560-000")}});
    exec("update MOVIMENTO set CODCLI = '12' where CODIGO = 1532");
    const int code = sentToDelivery(2, 1.5, 0.6);
    exec("update MOVIPRO set CODCLI = '12' where CODIGO = :c", {{"c", code}});
    confirmDelivery(db(), productionItem(code), DeliveryUnit::Pieces, 2);
    const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
    const auto postcodes = [](const Document& doc) {
        QStringList out;
        for (const QString& t : doc.allTexts())
            if (t.startsWith(QStringLiteral("CEP: ")))
                out << t;
        return out;
    };
    struct Case {
        QVariant orderCep;
        QStringList production;  // the client's block, then the job site's
        QStringList delivery;
    };
    const Case cases[] = {
        {QStringLiteral("13100-000"), {"CEP: 13560-000", "CEP: 13100-000"}, {"CEP: 13100-000"}},
        {QStringLiteral("  "), {"CEP: 13560-000", "CEP: 13560-000"}, {"CEP: 13560-000"}},
        {QVariant(), {"CEP: 13560-000", "CEP: 13560-000"}, {"CEP: 13560-000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orderCep.toString().toStdString());
        exec("update MOVIMENTO set CEP = :c where CODIGO = 1532", {{"c", c.orderCep}});
        kit::db::Transaction tr(db());
        EXPECT_EQ(postcodes(TF_Improd(readProductionOrderPrint(tr, code, "MARIA")).generate()), c.production);
        EXPECT_EQ(postcodes(TF_Impentr(readDeliveryOrderPrint(tr, code, delivery)).generate()), c.delivery);
    }
}

TEST_F(InitialDeliveryTest, ALongNoteStopsAtTheMargin)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    confirmDelivery(db(), productionItem(code), DeliveryUnit::Pieces, 2);
    const int delivery = generateDeliveryOrder(db(), code, QDate(2024, 4, 2)).codigo;
    kit::db::Transaction tr(db());
    ProductionOrderPrint production = readProductionOrderPrint(tr, code, "MARIA");
    DeliveryOrderPrint toDeliver = readDeliveryOrderPrint(tr, code, delivery);
    ASSERT_FALSE(production.items.isEmpty());
    ASSERT_FALSE(toDeliver.items.isEmpty());
    production.items[0].insert("OBS", QString(250, u'O'));
    toDeliver.items[0].insert("OBS", QString(250, u'O'));
    EXPECT_EQ(layouttest::itemsOffThePaper(TF_Improd(production).generate()), QStringList{});
    EXPECT_EQ(layouttest::itemsOffThePaper(TF_Impentr(toDeliver).generate()), QStringList{});
}

TEST_F(InitialDeliveryTest, TheWindowsPrintTheirListsAndRefuseAnEmptyOne)
{
    sentToDelivery(2, 1.5, 0.6);
    TF_Ordentr delivery;
    QStringList texts;
    forms->expect("PreviewDialog", [&texts](QDialog& d) {
        texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
        d.accept();
    });
    delivery.ImprimirListaClick();
    EXPECT_TRUE(texts.contains("Relação de Serviços a Entregar")) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains("JOSE DA SILVA")) << texts.join(u'|').toStdString();
    // The production window's list is empty until a listing is asked for.
    TF_Ordprod production;
    prompts->expectInformation(kNoRowsToPrint);
    production.ImprimirListaClick();
}

TEST_F(InitialDeliveryTest, TheOrderBlocksOnEveryPageAndTheListCaptions)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    kit::db::Transaction tr(db());
    ProductionOrderPrint data = readProductionOrderPrint(tr, code, "MARIA");
    ASSERT_EQ(data.items.size(), 1);
    for (int k = 0; k < 35; ++k)
        data.items << data.items.first();
    TF_Improd layout(data);
    const Document doc = layout.generate();
    ASSERT_EQ(doc.pageCount(), 2);
    for (const auto& page : doc.pages) {
        EXPECT_NE(page.findText("Nome do Cliente: JOSE DA SILVA"), nullptr) << page.number;
        EXPECT_NE(page.findText("Nome da Obra: CASA"), nullptr) << page.number;
        EXPECT_NE(page.findText("Enc. Prod."), nullptr) << page.number;
    }

    // The delivery list names each number of an item.
    confirmDelivery(db(), productionItem(code), DeliveryUnit::Pieces, 1);
    const QVector<QVariantMap> orders = kit::report::queryRows(tr, "select * from MOVIPRO order by CODIGO");
    TF_Relordprod list(orders, itemsOfProductionOrders(tr, {code}, true), deliveryListTitle(DeliveryState::ToDeliver),
                       "EMPRESA", true);
    const Document listDoc = list.generate();
    const auto& page = listDoc.pages[0];
    for (const char* caption : {"Qtde.Lanc.", "Qtde. Saida", "Saldo"})
        EXPECT_NE(page.findText(QString::fromLatin1(caption)), nullptr) << caption;
    EXPECT_EQ(page.itemsNamed("M2_SAIDA")[0]->text, "1,000");
    EXPECT_EQ(page.itemsNamed("M2_SALDO")[0]->text, "1,000");
    // Caption and number stand apart.
    const auto* saidaCaption = page.findText("Qtde. Saida");
    ASSERT_NE(saidaCaption, nullptr);
    EXPECT_LE(saidaCaption->rect.right(), page.itemsNamed("M2_SAIDA")[0]->rect.left() + 0.5);
}

// The delivery list prints its quantities at the production order's three
// places: 1,335 launched and 0,333 out leave 1,002, the page's own
// difference, where two places printed 1,34 and 0,33 over a balance of 1,00.
TEST_F(InitialDeliveryTest, TheDeliveryListPrintsItsQuantitiesAtThreePlaces)
{
    const int code = sentToDelivery(2, 1.5, 0.6);
    exec("update MOVIPRO1 set M2_LANC = 1.335, M2_SAIDA = 0.333, M2_SALDO = 1.002 where N_VENDA = :c", {{"c", code}});
    kit::db::Transaction tr(db());
    const QVector<QVariantMap> orders = kit::report::queryRows(tr, "select * from MOVIPRO order by CODIGO");
    TF_Relordprod list(orders, itemsOfProductionOrders(tr, {code}, true), deliveryListTitle(DeliveryState::ToDeliver),
                       "EMPRESA", true);
    const Document doc = list.generate();
    const auto& page = doc.pages[0];
    ASSERT_EQ(page.itemsNamed("M2_LANC").size(), 1);
    EXPECT_EQ(page.itemsNamed("M2_LANC")[0]->text, "1,335");
    EXPECT_EQ(page.itemsNamed("M2_SAIDA")[0]->text, "0,333");
    EXPECT_EQ(page.itemsNamed("M2_SALDO")[0]->text, "1,002");
}

// The production order's client address carries the number and the
// complement the register holds, each left out when empty.
TEST_F(InitialDeliveryTest, TheProductionOrderPrintsTheClientsNumberAndComplement)
{
    insert(QStringLiteral("CLIENTES"), {{QStringLiteral("CLI_NUMERO"), 12},
                                        {QStringLiteral("CLI_NOME"), QStringLiteral("JOSE DA SILVA")},
                                        {QStringLiteral("CLI_TIPO"), 1},
                                        {QStringLiteral("CLI_DATA_CADASTRO"), QDate(2020, 1, 1)},
                                        {QStringLiteral("CLI_CPF"), QStringLiteral("1")}});
    const int code = sentToDelivery(2, 1.5, 0.6);
    const struct {
        const char *street, *number, *complement, *line;
    } cases[] = {
        {"AV. PAULISTA", "1000", "SALA 1201", "AV. PAULISTA, 1000, Compl. SALA 1201"},
        {"AV. PAULISTA", "1000", nullptr, "AV. PAULISTA, 1000"},
        {"AV. PAULISTA", "", "SALA 1201", "AV. PAULISTA, Compl. SALA 1201"},
        {"AV. PAULISTA", nullptr, " ", "AV. PAULISTA"},
        {nullptr, "1000", "SALA 1201", "1000, Compl. SALA 1201"},
    };
    const auto value = [](const char* v) { return v ? QVariant(QString::fromLatin1(v)) : QVariant(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        exec("update CLIENTES set CLI_ENDERECO = :e, CLI_NUM = :n, CLI_COMPLEMENTO = :c where CLI_NUMERO = 12",
             {{"e", value(c.street)}, {"n", value(c.number)}, {"c", value(c.complement)}});
        kit::db::Transaction tr(db());
        const Document doc = TF_Improd(readProductionOrderPrint(tr, code, "MARIA")).generate();
        QStringList addresses;
        for (const QString& t : doc.pages[0].texts())
            if (t.startsWith(QStringLiteral("Endereço..........: ")))
                addresses << t;
        // The client's block, then the job site's.
        ASSERT_FALSE(addresses.isEmpty());
        EXPECT_EQ(addresses.first(), QStringLiteral("Endereço..........: ") + QLatin1String(c.line));
    }
}

}  // namespace
