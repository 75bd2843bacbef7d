// The production order generated from a loaded order: the header numbered
// per order (SEQUENCIA, ORC_ORIGEM), the item rows chosen by PARAM ENTREGA,
// the header alone with CONTROLE 15, the marked items of the order marked
// "G", the unit price by the item's measure; every row in one transaction,
// so a database error leaves none of them, and the form emptied after.
#include "../load/LoadFixture.h"

#include "sales/consult/ConsultActions.h"
#include "sales/form/ShowConfig.h"
#include "sales/generated/ProductionOrder.h"
#include "sales/generated/VendasGenerated.h"
#include "sales/load/JoinPanel.h"
#include "sales/plan/VendasPlan.h"
#include "sales/save/Majoration.h"
#include "sales/save/SalesSave.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/DocumentScope.h"
#include "sales/form/StoredHeader.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

using namespace sales;
using namespace salesloadtest;
using kit::text::Money;

namespace {

class ProductionOrderTest : public LoadTest {
protected:
    // Order 50 with five items: two in the kitchen, two in the living room,
    // one installation labour, loaded into the form.
    TF_Vendas& loadedOrder(const char* entrega)
    {
        param(QStringLiteral("ENTREGA"), QString::fromLatin1(entrega));
        storeHeader(50, "2", {{"TIPO_V", "1"}, {"CONTATO", "SR. JOAO"}, {"MAODEOBRAS", 35}});
        storeItem(50, 1, "COZINHA", "GRANITO PRETO", 600,
                  {{"TIPO_ITEM", "1"}, {"QTDE", 2}, {"QTDE_M2", 3}, {"PRECO_UNIT", 190}, {"IDS", 7}});
        storeItem(50, 2, "COZINHA", "CUBA INOX", 100, {{"QTDE", 2}});
        storeItem(50, 3, "SALA", "PISO", 50);
        storeItem(50, 4, "SALA", "RODAPE", 50);
        storeItem(50, 5, "SALA", "INSTALACAO", 80, {{"TIPO_ITEM", "4"}});
        TF_Vendas& f = open();
        consult(QStringLiteral("50"));
        f.ui->RealEdit8->setValue(12);
        return f;
    }
    void markItems(TF_Vendas& f, std::initializer_list<int> itemNumbers)
    {
        for (int n : itemNumbers) {
            ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("I_VENDAS"), n));
            DBGrid6DblClick(f);
        }
    }
    QStringList productionItems(int header)
    {
        QStringList out;
        kit::db::Query q(*tr_,
                         QStringLiteral("select COD_ITEM from MOVENTREGA1 where N_VENDAS = :h order by COD_ITEM"));
        q.bind(QStringLiteral("h"), header);
        for (q.open(); !q.eof(); q.next())
            out << q.field(0).asString();
        return out;
    }
    QStringList orderMarks()
    {
        QStringList out;
        kit::db::Query q(*tr_, QStringLiteral("select I_VENDAS from MOVIMENTO1 where N_VENDAS = 50 and OS = 'G' "
                                              "order by I_VENDAS"));
        for (q.open(); !q.eof(); q.next())
            out << q.field(0).asString();
        return out;
    }
};

TEST_F(ProductionOrderTest, EveryItemButLabourAndTheNextSequenceOnTheSecondTime)
{
    TF_Vendas& f = loadedOrder("1");
    GerarRomaneiodeEntrega1Click(f);
    EXPECT_EQ(U_Vendas.GeraDocModo, QStringLiteral("1"));
    EXPECT_TRUE(f.ui->RadioButton1->isChecked());
    EXPECT_TRUE(f.ui->RadioButton3->isChecked());
    EXPECT_TRUE(f.ui->BitBtn2->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn1->isEnabled());
    ASSERT_TRUE(generateProductionOrder(f));

    const int first = scalar("select CODIGO from MOVENTREGA where N_VENDA = 50").toInt();
    EXPECT_EQ(scalar("select SEQUENCIA from MOVENTREGA where CODIGO = :c", {{"c", first}}).toInt(), 1);
    EXPECT_EQ(scalar("select ORC_ORIGEM from MOVENTREGA where CODIGO = :c", {{"c", first}}).toString(),
              QStringLiteral("50/1"));
    EXPECT_EQ(
        scalar("select CONTATO || '/' || TIPO || '/' || CT_ENTREGA from MOVENTREGA where CODIGO = :c", {{"c", first}})
            .toString(),
        QStringLiteral("SR. JOAO/1/0"));
    EXPECT_EQ(scalar("select MAODEOBRA from MOVENTREGA where CODIGO = :c", {{"c", first}}).toDouble(), 35.0);
    EXPECT_EQ(productionItems(first), (QStringList{"1", "2", "3", "4"}));
    // The raw material by its area, the resale by its quantity; the typed
    // surcharge and the commission shown go along.
    EXPECT_EQ(
        scalar("select PRECO_UNIT from MOVENTREGA1 where N_VENDAS = :c and COD_ITEM = 1", {{"c", first}}).toDouble(),
        200.0);
    EXPECT_EQ(
        scalar("select PRECO_UNIT from MOVENTREGA1 where N_VENDAS = :c and COD_ITEM = 2", {{"c", first}}).toDouble(),
        50.0);
    EXPECT_EQ(
        scalar("select TOTAL_PRAZO from MOVENTREGA1 where N_VENDAS = :c and COD_ITEM = 1", {{"c", first}}).toDouble(),
        7.0);
    EXPECT_EQ(scalar("select COMISSAO_VISTA from MOVENTREGA1 where N_VENDAS = :c and COD_ITEM = 1", {{"c", first}})
                  .toDouble(),
              12.0);
    EXPECT_TRUE(orderMarks().isEmpty());
    // The form is empty and shows the new number.
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 0);
    EXPECT_EQ(f.ui->Edit1->text(), QString::number(first));
    EXPECT_TRUE(U_Vendas.GeraDocModo.isEmpty());
    EXPECT_FALSE(f.ui->BitBtn2->isEnabled());

    consult(QStringLiteral("50"));
    prompts->expectConfirm(kOrdemJaFeita, true);
    GerarRomaneiodeEntrega1Click(f);
    ASSERT_TRUE(generateProductionOrder(f));
    EXPECT_EQ(count("MOVENTREGA", "where N_VENDA = 50"), 2);
    EXPECT_EQ(scalar("select ORC_ORIGEM from MOVENTREGA where N_VENDA = 50 and SEQUENCIA = 2").toString(),
              QStringLiteral("50/2"));
    EXPECT_EQ(productionItems(first).size(), 4);

    // Answered No, nothing is prepared.
    consult(QStringLiteral("50"));
    prompts->expectConfirm(kOrdemJaFeita, false);
    GerarRomaneiodeEntrega1Click(f);
    EXPECT_TRUE(U_Vendas.GeraDocModo.isEmpty());
}

TEST_F(ProductionOrderTest, TheDeliveryListTakesOnlyTheMarkedItemsAndMarksThem)
{
    TF_Vendas& f = loadedOrder("2");
    GerarRomaneiodeEntrega1Click(f);
    EXPECT_TRUE(f.ui->Panel18->isVisible());
    markItems(f, {2, 4, 3});
    markItems(f, {3});  // a second double click takes the mark off
    ASSERT_TRUE(generateProductionOrder(f));
    const int header = scalar("select CODIGO from MOVENTREGA where N_VENDA = 50").toInt();
    EXPECT_EQ(productionItems(header), (QStringList{"2", "4"}));
    EXPECT_EQ(orderMarks(), (QStringList{"2", "4"}));
}

// The kitchen already in production order 1: loaded again, "Marcar Todos"
// marks only the other items and a double click leaves the kitchen's "G";
// production order 2 never repeats the kitchen, and a kitchen item marked by
// any other road is refused with nothing written.
TEST_F(ProductionOrderTest, AnItemAlreadyInProductionIsNeverSentAgain)
{
    TF_Vendas& f = loadedOrder("2");
    GerarRomaneiodeEntrega1Click(f);
    markItems(f, {1, 2});
    ASSERT_TRUE(generateProductionOrder(f));
    ASSERT_EQ(orderMarks(), (QStringList{"1", "2"}));

    consult(QStringLiteral("50"));
    GerarRomaneiodeEntrega1Click(f);
    const auto marks = [&] {
        QStringList out;
        kit::db::Query q(*tr_, QStringLiteral("select coalesce(TIPO_ITEM, '') from X_MOVITEMP where USUARIO = 7 "
                                              "order by I_VENDAS"));
        for (q.open(); !q.eof(); q.next())
            out << q.field(0).asString().trimmed();
        return out;
    };
    ASSERT_EQ(marks(), (QStringList{"G", "G", "", "", ""}));
    BitBtn29Click(f);
    EXPECT_EQ(marks(), (QStringList{"G", "G", "X", "X", "X"}));
    markItems(f, {1});
    EXPECT_EQ(marks(), (QStringList{"G", "G", "X", "X", "X"}));
    markItems(f, {5});
    EXPECT_EQ(marks(), (QStringList{"G", "G", "X", "X", ""}));

    // Marked "X" by another road: refused, nothing written.
    exec("update X_MOVITEMP set TIPO_ITEM = 'X' where USUARIO = 7 and I_VENDAS = 1");
    f.tMovitemp.refresh();
    prompts->expectInformation(kItemJaEmProducao);
    EXPECT_FALSE(generateProductionOrder(f));
    EXPECT_EQ(count("MOVENTREGA", "where N_VENDA = 50"), 1);

    exec("update X_MOVITEMP set TIPO_ITEM = 'G' where USUARIO = 7 and I_VENDAS = 1");
    f.tMovitemp.refresh();
    ASSERT_TRUE(generateProductionOrder(f));
    const int second = scalar("select CODIGO from MOVENTREGA where N_VENDA = 50 and SEQUENCIA = 2").toInt();
    EXPECT_EQ(productionItems(second), (QStringList{"3", "4"}));
}

// An order saved on the form keeps in its seat's rows the kind each item was
// picked as until it is loaded again: a stone picked while out of use ("5")
// goes to production right after the save as the stone it was sold as, of
// kind "1" and priced by its area, as after a load.
TEST_F(ProductionOrderTest, AStonePickedOutOfUseGoesToProductionAsAStone)
{
    TF_Vendas& f = loadedOrder("1");
    exec("update X_MOVITEMP set LINHA = '5' where USUARIO = 7 and I_VENDAS = 1");
    f.tMovitemp.refresh();
    GerarRomaneiodeEntrega1Click(f);
    ASSERT_TRUE(generateProductionOrder(f));
    const QVariantMap c{{"c", scalar("select CODIGO from MOVENTREGA where N_VENDA = 50").toInt()}};
    EXPECT_EQ(scalar("select TIPO_ITEM || '/' || cast(PRECO_UNIT as numeric(15, 2)) from MOVENTREGA1 where "
                     "N_VENDAS = :c and COD_ITEM = 1",
                     c)
                  .toString(),
              QStringLiteral("1/200.00"));
}

// A budget derived from the loaded order 50, saved, then "&Alterar",
// "Pedido", "&Gravar": the form shows the new order with its items under
// the keys they were stored with (not 50's), so "Gerar Ordem de Produção",
// still offered from 50's load, names them and marks them "G". Items that
// name no item of the order (a copy older than its last save) give no
// production order. "Novo" leaves the order loaded before, and its "Gerar
// Ordem de Produção" goes with it.
TEST_F(ProductionOrderTest, AnOrderSavedOnTheFormGivesItsProductionOrderTheStoredItems)
{
    switches({30}, {61});
    // the stored order's items were numbered by hand, below the generator
    exec("alter sequence GEN_MOVIMENTO1_ID restart with 100");
    TF_Vendas& f = loadedOrder("2");
    QAction* generate = f.item(QStringLiteral("GerarRomaneiodeEntrega1"));
    ASSERT_TRUE(generate->isEnabled());
    const auto gravar = [&] {
        f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
        ASSERT_TRUE(U_Vendas.VendaModo.isEmpty());
    };
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    ASSERT_EQ(U_Vendas.OrcamentoDerivado, QStringLiteral("1"));
    gravar();
    const int code = f.ui->Edit1->text().toInt();
    ASSERT_GT(code, 0);
    ASSERT_NE(code, 50);
    const QVariantMap c{{"c", code}};
    const auto storedKeys = [&] {
        QStringList out;
        kit::db::Query q(*tr_, QStringLiteral("select I_VENDAS from MOVIMENTO1 where N_VENDAS = :c order by 1"));
        q.bind(QStringLiteral("c"), code);
        for (q.open(); !q.eof(); q.next())
            out << q.field(0).asString();
        return out;
    };
    const auto formKeys = [&] {
        QStringList keys = scratchColumn("X_MOVITEMP", "I_VENDAS", "I_VENDAS");
        std::sort(keys.begin(), keys.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        return keys;
    };
    ASSERT_EQ(storedKeys().size(), 5);
    EXPECT_EQ(formKeys(), storedKeys());

    f.BitBtn4Click();
    f.ui->RadioButton2->click();
    f.ui->RadioButton3->click();
    TF_Vendas::choose(f.ui->ComboBox3, QStringLiteral("BOLETO"));
    planOf(f)->Button3Click();
    gravar();
    ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = :c", c).toString(), QStringLiteral("2"));
    const QStringList keys = storedKeys();
    ASSERT_EQ(keys.size(), 5);
    EXPECT_EQ(formKeys(), keys);

    // The order just saved makes its production order of the stored items.
    ASSERT_TRUE(generate->isEnabled());
    generate->trigger();
    ASSERT_EQ(U_Vendas.GeraDocModo, QStringLiteral("1"));
    BitBtn29Click(f);
    f.ui->BitBtn2->click();
    const int header = scalar("select CODIGO from MOVENTREGA where N_VENDA = :c", c).toInt();
    ASSERT_GT(header, 0);
    EXPECT_EQ(productionItems(header), keys);
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = :c and OS = 'G'", c), 5);

    // A copy naming items the order no longer has: refused, nothing written.
    consult(QStringLiteral("50"));
    GerarRomaneiodeEntrega1Click(f);
    markItems(f, {3});
    exec("update X_MOVITEMP set I_VENDAS = 33 where USUARIO = 7 and I_VENDAS = 3");
    f.tMovitemp.refresh();
    prompts->expectInformation(kErroGravacaoOrdem + QLatin1Char('\n') + kit::db::kRowChangedText);
    EXPECT_FALSE(generateProductionOrder(f));
    EXPECT_EQ(count("MOVENTREGA", "where N_VENDA = 50"), 0);
    EXPECT_TRUE(orderMarks().isEmpty());

    // "Novo": another document, no production order offered.
    prompts->expectConfirm(kConfirmaCancelamento, true);
    f.BitBtn7Click();
    consult(QStringLiteral("50"));
    ASSERT_TRUE(generate->isEnabled());
    startNew();
    EXPECT_FALSE(generate->isEnabled());
}

// The kitchen of order 50 in production order 1; the order returned to
// budget (its items keep their "G"). A budget derived from it is a new
// document: nothing of it is in production. The budget altered and saved as
// an order again keeps the kitchen "G", so its next production order holds
// only the other items.
TEST_F(ProductionOrderTest, AnItemInProductionStaysSoThroughAReturnAndANewSave)
{
    switches({30}, {61});
    exec("alter sequence GEN_MOVIMENTO1_ID restart with 100");
    TF_Vendas& f = loadedOrder("2");
    GerarRomaneiodeEntrega1Click(f);
    markItems(f, {1, 2});
    ASSERT_TRUE(generateProductionOrder(f));
    ASSERT_EQ(orderMarks(), (QStringList{"1", "2"}));
    sales::consult::ConsultActions(ctx).returnToBudget(50);
    ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = 50").toString(), QStringLiteral("1"));
    const auto gravar = [&] {
        f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
        ASSERT_TRUE(U_Vendas.VendaModo.isEmpty());
    };
    const auto inProduction = [&](int code) {
        QStringList out;
        kit::db::Query q(*tr_, QStringLiteral("select DESCRICAO from MOVIMENTO1 where N_VENDAS = :c and OS = 'G' "
                                              "order by DESCRICAO"));
        q.bind(QStringLiteral("c"), code);
        for (q.open(); !q.eof(); q.next())
            out << q.field(0).asString();
        return out;
    };

    consult(QStringLiteral("50"));
    f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->trigger();
    ASSERT_EQ(U_Vendas.OrcamentoDerivado, QStringLiteral("1"));
    gravar();
    const int derived = f.ui->Edit1->text().toInt();
    ASSERT_NE(derived, 50);
    EXPECT_EQ(count("MOVIMENTO1", "where N_VENDAS = :c", {{"c", derived}}), 5);
    EXPECT_EQ(inProduction(derived), QStringList());

    consult(QStringLiteral("50"));
    f.BitBtn4Click();
    f.ui->RadioButton2->click();
    f.ui->RadioButton3->click();
    TF_Vendas::choose(f.ui->ComboBox3, QStringLiteral("BOLETO"));
    planOf(f)->Button3Click();
    gravar();
    ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = 50").toString(), QStringLiteral("2"));
    EXPECT_EQ(inProduction(50), (QStringList{"CUBA INOX", "GRANITO PRETO"}));

    consult(QStringLiteral("50"));
    GerarRomaneiodeEntrega1Click(f);
    BitBtn29Click(f);
    ASSERT_TRUE(generateProductionOrder(f));
    const QVariant twice = scalar(
        "select first 1 i.DESCRICAO from MOVENTREGA1 i join MOVENTREGA h on "
        "h.CODIGO = i.N_VENDAS where h.N_VENDA = 50 group by i.DESCRICAO "
        "having count(*) > 1");
    EXPECT_TRUE(twice.isNull()) << "in two production orders: " << twice.toString().toStdString();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = (select max(CODIGO) from MOVENTREGA where N_VENDA = 50)"), 3);
}

// The kitchen of order 50 in production; the order returned to budget,
// loaded, "&Alterar", its granite line altered through the item line (its
// quantity changed, or confirmed as it was), saved as an order again. The
// altered line is still the item in production: it keeps its "G", and the
// next production order holds the living room only. The first round saves
// the order as it was, so the items carry the keys a save gives them.
TEST_F(ProductionOrderTest, AnItemInProductionAlteredOnAReturnedOrderStaysSo)
{
    switches({30}, {61});
    exec("alter sequence GEN_MOVIMENTO1_ID restart with 100");
    TF_Vendas& f = loadedOrder("2");
    GerarRomaneiodeEntrega1Click(f);
    markItems(f, {1, 2});
    ASSERT_TRUE(generateProductionOrder(f));
    const auto inProduction = [&] {
        QStringList out;
        kit::db::Query q(*tr_, QStringLiteral("select DESCRICAO from MOVIMENTO1 where N_VENDAS = 50 and OS = 'G' "
                                              "order by DESCRICAO"));
        for (q.open(); !q.eof(); q.next())
            out << q.field(0).asString();
        return out;
    };
    ASSERT_EQ(inProduction(), (QStringList{"CUBA INOX", "GRANITO PRETO"}));

    const struct {
        const char* what;
        double quantity;  // the granite's new quantity; 0: no alteration
        bool alter;
    } rounds[] = {
        {"saved as it was", 0, false},
        {"quantity changed", 3, true},
        {"confirmed as it was", 0, true},
    };
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.what);
        sales::consult::ConsultActions(ctx).returnToBudget(50);
        consult(QStringLiteral("50"));
        f.BitBtn4Click();
        if (r.alter) {
            ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("GRANITO PRETO")));
            f.DBGrid1CellClick();
            f.BitBtn15Click();
            ASSERT_EQ(U_Vendas.ItemModo, QStringLiteral("3"));
            if (r.quantity > 0) {
                f.ui->RealEdit1->setValue(r.quantity);
                f.RealEdit1Exit();
            }
            f.BitBtn13Click();
            ASSERT_TRUE(U_Vendas.ItemModo.isEmpty());
        }
        f.ui->RadioButton2->click();
        f.ui->RadioButton3->click();
        TF_Vendas::choose(f.ui->ComboBox3, QStringLiteral("BOLETO"));
        planOf(f)->Button3Click();
        f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
        prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true);
        f.ui->BitBtn2->click();
        ASSERT_TRUE(U_Vendas.VendaModo.isEmpty());
        ASSERT_EQ(scalar("select TIPO from MOVIMENTO where CODIGO = 50").toString(), QStringLiteral("2"));
        if (r.quantity > 0) {
            EXPECT_EQ(
                scalar("select QTDE from MOVIMENTO1 where N_VENDAS = 50 and DESCRICAO = 'GRANITO PRETO'").toDouble(),
                r.quantity);
        }
        EXPECT_EQ(inProduction(), (QStringList{"CUBA INOX", "GRANITO PRETO"}));
    }

    consult(QStringLiteral("50"));
    GerarRomaneiodeEntrega1Click(f);
    BitBtn29Click(f);
    ASSERT_TRUE(generateProductionOrder(f));
    QStringList next;
    kit::db::Query q(*tr_, QStringLiteral("select DESCRICAO from MOVENTREGA1 where N_VENDAS = "
                                          "(select max(CODIGO) from MOVENTREGA where N_VENDA = 50) order by 1"));
    for (q.open(); !q.eof(); q.next())
        next << q.field(0).asString();
    EXPECT_EQ(next, (QStringList{"INSTALACAO", "PISO", "RODAPE"}));
    const QVariant twice = scalar(
        "select first 1 i.DESCRICAO from MOVENTREGA1 i join MOVENTREGA h on "
        "h.CODIGO = i.N_VENDAS where h.N_VENDA = 50 group by i.DESCRICAO "
        "having count(*) > 1");
    EXPECT_TRUE(twice.isNull()) << "in two production orders: " << twice.toString().toStdString();
}

TEST_F(ProductionOrderTest, MovingThroughTheDeliveryListWithTheKeysShowsTheRoomToMark)
{
    TF_Vendas& f = loadedOrder("2");
    GerarRomaneiodeEntrega1Click(f);
    kit::ui::DbGrid& grid = *f.ui->DBGrid6;
    EXPECT_EQ(grid.dataSetModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("0S"));
    QStringList fields;
    for (const kit::db::GridColumn& c : grid.dataSetModel()->columns())
        fields << c.field;
    EXPECT_EQ(fields, (QStringList{"TIPO_ITEM", "DESCRICAO", "QTDE", "COMPRIMENTO", "LARGURA", "QTDE_M2", "AMBIENTE"}));
    auto* edit30 = f.ui->Panel18->findChild<QLineEdit*>(QStringLiteral("Edit30"));
    ASSERT_TRUE(edit30);
    // On the last kitchen row, then one row down with the arrow key.
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("I_VENDAS"), 2));
    ASSERT_EQ(f.tMovitemp.fieldAt(f.tMovitemp.recNo() + 1, QStringLiteral("AMBIENTE")).asString(),
              QStringLiteral("SALA"));
    grid.setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&grid, &press);
    QApplication::sendEvent(&grid, &release);
    EXPECT_EQ(edit30->text(), QStringLiteral("SALA"));
    BitBtn30Click(f);
    ASSERT_TRUE(generateProductionOrder(f));
    const int header = scalar("select CODIGO from MOVENTREGA where N_VENDA = 50").toInt();
    EXPECT_EQ(productionItems(header), (QStringList{"3", "4", "5"}));
}

// "Ambiente" holds the room of the row the user chose in the delivery list,
// by either button or a letter, never of a row a load or a tool moved the
// list to; the list's room and forecast end with their document and start
// empty when the list opens: the next order's "Marcar este ambiente" marks
// nothing of the room chosen on the order before.
TEST_F(ProductionOrderTest, TheRoomToMarkIsTheRowChosenAndEndsWithItsDocument)
{
    TF_Vendas& f = loadedOrder("2");
    f.show();
    GerarRomaneiodeEntrega1Click(f);
    kit::ui::DbGrid& grid = *f.ui->DBGrid6;
    auto* edit30 = f.ui->Panel18->findChild<QLineEdit*>(QStringLiteral("Edit30"));
    auto* forecast = f.ui->Panel18->findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit3"));
    ASSERT_TRUE(edit30 && forecast);
    EXPECT_TRUE(edit30->text().isEmpty());
    const auto rowOf = [&](const char* room) {
        for (int i = 0; i < grid.model()->rowCount(); ++i)
            if (f.tMovitemp.fieldAt(grid.dataSetModel()->dataRow(i), QStringLiteral("AMBIENTE")).asString() ==
                QLatin1String(room))
                return i;
        return -1;
    };
    const QPointF at = grid.visualRect(grid.model()->index(rowOf("SALA"), 1)).center();
    QMouseEvent down(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &up);
    EXPECT_EQ(edit30->text(), QStringLiteral("SALA"));
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("AMBIENTE"), QStringLiteral("COZINHA")));
    EXPECT_EQ(edit30->text(), QStringLiteral("SALA")) << "a row the list was moved to is no choice";
    forecast->setDate(QDate(2026, 12, 1));

    // The order left ("Cancelar"), the next one: the list opens with no room
    // and no forecast.
    prompts->expectConfirm(kConfirmaCancelamento, true);
    f.BitBtn7Click();
    EXPECT_TRUE(edit30->text().isEmpty());
    EXPECT_FALSE(forecast->date().isValid());
    consult(QStringLiteral("50"));
    edit30->setText(QStringLiteral("SALA"));  // as a choice left on the list
    GerarRomaneiodeEntrega1Click(f);
    EXPECT_TRUE(edit30->text().isEmpty());
    EXPECT_FALSE(forecast->date().isValid());
    BitBtn30Click(f);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7 and TIPO_ITEM = 'X'"), 0);
}

TEST_F(ProductionOrderTest, WithoutMarksTheDeliveryListRefusesAndWritesNothing)
{
    TF_Vendas& f = loadedOrder("3");
    GerarRomaneiodeEntrega1Click(f);
    prompts->expectInformation(kSemRelacaoEntrega);
    EXPECT_FALSE(generateProductionOrder(f));
    EXPECT_EQ(count("MOVENTREGA"), 0);
    EXPECT_FALSE(f.ui->BitBtn2->isEnabled());
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 0);
    // The form emptied, the order is gone from it with its preparation:
    // nothing ("Alterar", the prints, a derivation) acts on it any more.
    EXPECT_TRUE(U_Vendas.GeraDocModo.isEmpty());
    EXPECT_TRUE(!f.QY_MOVIMENTO.isActive() || f.QY_MOVIMENTO.isEmpty());
    EXPECT_FALSE(f.ui->BitBtn4->isEnabled());
    EXPECT_FALSE(f.ui->bt_Orcamento->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn6->isEnabled());
    EXPECT_TRUE(f.ui->RadioButton1->isChecked());
}

// An order whose items are all gone from the form still shows: the refused
// generation leaves it prepared, for the command to mark again.
TEST_F(ProductionOrderTest, WithoutItemsTheRefusedGenerationStaysPrepared)
{
    param(QStringLiteral("ENTREGA"), QStringLiteral("3"));
    storeHeader(51, "2", {{"TIPO_V", "1"}});
    TF_Vendas& f = open();
    consult(QStringLiteral("51"));
    GerarRomaneiodeEntrega1Click(f);
    prompts->expectInformation(kSemRelacaoEntrega);
    EXPECT_FALSE(generateProductionOrder(f));
    EXPECT_EQ(U_Vendas.GeraDocModo, QStringLiteral("1"));
    EXPECT_EQ(f.ui->Edit1->text(), QStringLiteral("51"));
    EXPECT_FALSE(f.ui->BitBtn2->isEnabled());
    consult(QStringLiteral("51"));
    EXPECT_TRUE(U_Vendas.GeraDocModo.isEmpty());
}

// The generation belongs to the order it was prepared on: "Cancelar", or
// the refused generation followed by "C&onsultar", leaves no production
// order waiting for another document's "Gravar" (a plan redone on it would
// be lost to a production order nobody asked for).
TEST_F(ProductionOrderTest, APreparedGenerationEndsWithItsDocument)
{
    TF_Vendas& f = loadedOrder("3");
    // Refused for want of marks (the form emptied, and the preparation
    // with it), then another document consulted.
    GerarRomaneiodeEntrega1Click(f);
    prompts->expectInformation(kSemRelacaoEntrega);
    EXPECT_FALSE(generateProductionOrder(f));
    EXPECT_TRUE(U_Vendas.GeraDocModo.isEmpty());
    ASSERT_TRUE(f.ui->BitBtn5->isEnabled());
    consult(QStringLiteral("50"));
    EXPECT_TRUE(U_Vendas.GeraDocModo.isEmpty());

    // Prepared again, then "Cancelar".
    GerarRomaneiodeEntrega1Click(f);
    ASSERT_EQ(U_Vendas.GeraDocModo, QStringLiteral("1"));
    prompts->expectConfirm(kConfirmaCancelamento, true);
    f.BitBtn7Click();
    EXPECT_TRUE(U_Vendas.GeraDocModo.isEmpty());
    EXPECT_EQ(count("MOVENTREGA"), 0);
}

// While a production order is prepared on the loaded order, its "Gravar"
// writes the production order: no budget can be derived meanwhile, or the
// derived budget's "Gravar" would write a production order in its place.
// "Gravar" or "Cancelar" ends the preparation and the derivations come back.
TEST_F(ProductionOrderTest, NoBudgetIsDerivedWhileAProductionOrderIsPrepared)
{
    ctx.companyCnpj = firms::kInstalacao;  // the firm that derives installation budgets
    storeHeader(60, "1");
    storeItem(60, 101, "QUARTO", "OUTRO", 10);
    TF_Vendas& f = loadedOrder("3");
    const int documents = count("MOVIMENTO");
    for (const char* name : {"GerarUmOramentoaPartirDeste1", "GerarumOramentoaPartirDesteComValoresAtualizados1",
                             "GerarOramentodeInstalao1", "CriarNovoJuntandoEsteaOutro1"}) {
        SCOPED_TRACE(name);
        QAction* derive = f.item(QString::fromLatin1(name));
        ASSERT_TRUE(derive->isEnabled());
        GerarRomaneiodeEntrega1Click(f);
        markItems(f, {1, 2});
        EXPECT_FALSE(derive->isEnabled());
        derive->trigger();
        EXPECT_FALSE(joinPanelOf(f)->isVisible());
        EXPECT_TRUE(U_Vendas.OrcamentoDerivado.isEmpty());
        // Where a budget was derived after all, its "Gravar" is the user's next step.
        if (U_Vendas.VendaModo == QLatin1String("1"))
            f.ui->BitBtn2->click();
        if (f.ui->BitBtn7->isEnabled()) {
            prompts->expectConfirm(kConfirmaCancelamento, true);
            f.BitBtn7Click();
        }
        EXPECT_EQ(count("MOVENTREGA"), 0);
        EXPECT_EQ(count("MOVENTREGA1"), 0);
        EXPECT_EQ(count("MOVIMENTO"), documents);
        EXPECT_TRUE(orderMarks().isEmpty());
        EXPECT_TRUE(derive->isEnabled());
        consult(QStringLiteral("50"));
    }
    // The join panel opened before the preparation joins nothing while it
    // lasts: the preparation closes it, and its "Juntar" is refused.
    f.item(QStringLiteral("CriarNovoJuntandoEsteaOutro1"))->trigger();
    JoinPanel* panel = joinPanelOf(f);
    ASSERT_TRUE(panel->isVisible());
    panel->Edit56->setText(QStringLiteral("60"));
    Edit56Exit(f);
    ASSERT_TRUE(panel->BitBtn59->isEnabled());
    GerarRomaneiodeEntrega1Click(f);
    markItems(f, {1, 2});
    EXPECT_FALSE(panel->isVisible());
    BitBtn59Click(f);
    EXPECT_TRUE(U_Vendas.OrcamentoDerivado.isEmpty());
    EXPECT_NE(U_Vendas.VendaModo, QStringLiteral("1"));
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 5);
    prompts->expectConfirm(kConfirmaCancelamento, true);
    f.BitBtn7Click();
    EXPECT_EQ(count("MOVENTREGA"), 0);
    EXPECT_EQ(count("MOVENTREGA1"), 0);
    EXPECT_EQ(count("MOVIMENTO"), documents);
    EXPECT_TRUE(orderMarks().isEmpty());
    consult(QStringLiteral("50"));

    // Written, the preparation is over and the next budget may be derived.
    GerarRomaneiodeEntrega1Click(f);
    markItems(f, {1});
    ASSERT_TRUE(generateProductionOrder(f));
    EXPECT_TRUE(f.item(QStringLiteral("GerarumOramentoaPartirDesteComValoresAtualizados1"))->isEnabled());
    EXPECT_TRUE(f.item(QStringLiteral("CriarNovoJuntandoEsteaOutro1"))->isEnabled());
}

// A preparation refused for want of marks ends with the form it emptied,
// and the derivations come back: for the documents consulted after "Novo"
// too ("Novo" itself leaves "Gerar Um Orçamento a Partir Deste" off on the
// new document).
TEST_F(ProductionOrderTest, NovoAfterARefusedPreparationGivesTheDerivationsBack)
{
    ctx.companyCnpj = firms::kInstalacao;  // the firm that derives installation budgets
    storeHeader(60, "1");
    storeItem(60, 101, "QUARTO", "OUTRO", 10);
    TF_Vendas& f = loadedOrder("3");
    GerarRomaneiodeEntrega1Click(f);
    prompts->expectInformation(kSemRelacaoEntrega);
    EXPECT_FALSE(generateProductionOrder(f));
    EXPECT_TRUE(U_Vendas.GeraDocModo.isEmpty());
    EXPECT_TRUE(f.item(QStringLiteral("CriarNovoJuntandoEsteaOutro1"))->isEnabled());
    startNew();
    EXPECT_TRUE(U_Vendas.GeraDocModo.isEmpty());
    EXPECT_FALSE(f.item(QStringLiteral("GerarUmOramentoaPartirDeste1"))->isEnabled());
    EXPECT_TRUE(f.item(QStringLiteral("CriarNovoJuntandoEsteaOutro1"))->isEnabled());
    // The new budget typed and saved (its item numbered past the stored
    // ones), then another one consulted.
    exec(QStringLiteral("set generator Gen_MOVIMENTO1_ID to 1000"));
    include(salesformtest::kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    f.BitBtn13Click();
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + save::kConfirmaPrazo, true)
        .expectConfirm(save::kConfirmaMajoracao, false);  // that firm's question
    f.ui->BitBtn2->click();
    ASSERT_TRUE(U_Vendas.VendaModo.isEmpty());
    consult(QStringLiteral("60"));
    for (const char* name : {"GerarUmOramentoaPartirDeste1", "GerarumOramentoaPartirDesteComValoresAtualizados1",
                             "GerarOramentodeInstalao1", "CriarNovoJuntandoEsteaOutro1"})
        EXPECT_TRUE(f.item(QString::fromLatin1(name))->isEnabled()) << name;
}

// An order without items, every item taken: nothing to write, so the
// refusal comes before any row and the generation stays prepared.
TEST_F(ProductionOrderTest, AnOrderWithoutItemsHasNothingToSave)
{
    param(QStringLiteral("ENTREGA"), QStringLiteral("1"));
    storeHeader(51, "2", {{"TIPO_V", "1"}});
    TF_Vendas& f = open();
    consult(QStringLiteral("51"));
    GerarRomaneiodeEntrega1Click(f);
    prompts->expectInformation(kNadaASerGravado);
    EXPECT_FALSE(generateProductionOrder(f));
    EXPECT_EQ(count("MOVENTREGA"), 0);
    EXPECT_EQ(count("MOVENTREGA1"), 0);
}

TEST_F(ProductionOrderTest, ControlFifteenWritesTheHeaderAlone)
{
    switches({15}, {});
    TF_Vendas& f = loadedOrder("2");
    GerarRomaneiodeEntrega1Click(f);
    markItems(f, {1});
    ASSERT_TRUE(generateProductionOrder(f));
    EXPECT_EQ(count("MOVENTREGA"), 1);
    EXPECT_EQ(count("MOVENTREGA1"), 0);
    EXPECT_TRUE(orderMarks().isEmpty());
}

TEST_F(ProductionOrderTest, ADatabaseErrorLeavesNoRowAndTheFormAsItWas)
{
    TF_Vendas& f = loadedOrder("2");
    GerarRomaneiodeEntrega1Click(f);
    markItems(f, {1, 2});
    // The order's mark is the last row written: refused, it takes the
    // header and the item rows back with it.
    exec(QStringLiteral("alter table MOVIMENTO1 add constraint CK_SEM_MARCA check (OS is null or OS <> 'G')"));
    prompts->expectInformation(kErroGravacaoOrdem + QLatin1Char('\n') + kit::db::kServerRefused);
    EXPECT_FALSE(generateProductionOrder(f));
    EXPECT_EQ(count("MOVENTREGA"), 0);
    EXPECT_EQ(count("MOVENTREGA1"), 0);
    EXPECT_TRUE(orderMarks().isEmpty());
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 5);
    EXPECT_EQ(U_Vendas.GeraDocModo, QStringLiteral("1"));
    EXPECT_TRUE(f.ui->BitBtn2->isEnabled());
}

// The production order keeps what the order keeps: the note of an item
// ("Hist.", 120 characters) and the observations of the firm whose prints
// take 330; with print model 7 the observations are a memo, kept whole in
// OBS1 as the order keeps them.
TEST_F(ProductionOrderTest, TheNoteAndTheObservationsReachTheProductionOrderWhole)
{
    ctx.companyCnpj = firms::kFrete19;
    param(QStringLiteral("ENTREGA"), QStringLiteral("1"));
    const QString note = QString(119, u'N') + u'#';
    const QString obs = QString(329, u'O') + u'#';
    storeHeader(50, "2", {{"TIPO_V", "1"}, {"OBS", obs}});
    storeItem(50, 1, "COZINHA", "GRANITO PRETO", 600, {{"TIPO_ITEM", "1"}, {"DESCRICAO1", note}});
    TF_Vendas& f = open();
    consult(QStringLiteral("50"));
    GerarRomaneiodeEntrega1Click(f);
    ASSERT_TRUE(generateProductionOrder(f));
    EXPECT_EQ(scalar("select OBS from MOVENTREGA where N_VENDA = 50").toString(), obs);
    EXPECT_EQ(scalar("select DESCRICAO1 from MOVENTREGA1").toString(), note);
}

TEST_F(ProductionOrderTest, WithPrintModelSevenTheObservationsAreKeptWholeInTheMemo)
{
    param(QStringLiteral("ENTREGA"), QStringLiteral("1"));
    param(QStringLiteral("N_DIAS_LIM"), 7);
    const QString obs = QString(700, u'O') + u'#';
    storeHeader(50, "2", {{"TIPO_V", "1"}, {"OBS1", obs}});
    storeItem(50, 1, "COZINHA", "GRANITO PRETO", 600, {{"TIPO_ITEM", "1"}});
    TF_Vendas& f = open();
    consult(QStringLiteral("50"));
    GerarRomaneiodeEntrega1Click(f);
    ASSERT_TRUE(generateProductionOrder(f));
    EXPECT_EQ(scalar("select OBS1 from MOVENTREGA where N_VENDA = 50").toString(), obs);
    EXPECT_TRUE(scalar("select OBS from MOVENTREGA where N_VENDA = 50").isNull());
}

class ProductionOrderFormTwoSeats : public ProductionOrderTest {};

// Another seat holds the order: the form's text and why, no row written, the
// form still on the order to try again.
TEST_F(ProductionOrderFormTwoSeats, AnOrderHeldElsewhereTellsTheTextAndWhy)
{
    TF_Vendas& f = loadedOrder("2");
    GerarRomaneiodeEntrega1Click(f);
    markItems(f, {1, 2});
    db().setLockTimeout(1);
    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QStringLiteral("update MOVIMENTO set CONTATO = 'OUTRO TERMINAL' where CODIGO = 50"));
    prompts->expectInformation(kErroGravacaoOrdem + QLatin1Char('\n') + kit::db::kRowHeldElsewhere);
    EXPECT_FALSE(generateProductionOrder(f));
    seat.rollback();
    EXPECT_EQ(count("MOVENTREGA"), 0);
    EXPECT_EQ(count("MOVENTREGA1"), 0);
    EXPECT_TRUE(orderMarks().isEmpty());
    EXPECT_TRUE(U_Vendas.GravandoModo.isEmpty());
    EXPECT_TRUE(f.ui->BitBtn2->isEnabled());
}

// The order loaded and prepared here; meanwhile another seat saved it again
// (its items under new keys, one more), changed its remarks, deleted it,
// cancelled it or returned it to budget. Made from this seat's copy the
// production order would name items the order no longer has, or produce
// for a document that sells nothing: refused, nothing written, the form
// still on it.
TEST_F(ProductionOrderFormTwoSeats, AnOrderSavedChangedOrDeletedElsewhereSinceItsLoadGivesNoProductionOrder)
{
    const struct {
        const char* what;
        QStringList meanwhile;
        QString refusal;
    } cases[] = {
        {"saved again",
         {QStringLiteral("delete from MOVIMENTO1 where N_VENDAS = 50"),
          QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, DESCRICAO, TIPO_ITEM) "
                         "values (11, 50, 'GRANITO PRETO', '1')"),
          QStringLiteral("insert into MOVIMENTO1 (I_VENDAS, N_VENDAS, DESCRICAO, TIPO_ITEM) "
                         "values (12, 50, 'SOLEIRA', '1')")},
         kit::db::kRowChangedText},
        {"remarks changed",
         {QStringLiteral("update MOVIMENTO set OBS = 'ENTREGAR DE MANHA' where CODIGO = 50")},
         kit::db::kRowChangedText},
        {"deleted",
         {QStringLiteral("delete from MOVIMENTO1 where N_VENDAS = 50"),
          QStringLiteral("delete from MOVIMENTO where CODIGO = 50")},
         kit::db::kRowDeletedText},
        // what the consultation's cancellation and return to budget leave:
        // the order's items as they were, the stock given back
        {"cancelled", {QStringLiteral("update MOVIMENTO set TIPO = '3' where CODIGO = 50")}, kit::db::kRowChangedText},
        {"returned to budget",
         {QStringLiteral("update MOVIMENTO set TIPO = '1' where CODIGO = 50")},
         kit::db::kRowChangedText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("delete from MOVIMENTO1"));
        exec(QStringLiteral("delete from MOVIMENTO"));
        TF_Vendas& f = loadedOrder("1");
        GerarRomaneiodeEntrega1Click(f);
        {
            auto other = openAnother();
            kit::db::Transaction seat(*other);
            for (const QString& sql : c.meanwhile)
                kit::db::execute(seat, sql);
            seat.commit();
        }
        prompts->expectInformation(kErroGravacaoOrdem + QLatin1Char('\n') + c.refusal);
        EXPECT_FALSE(generateProductionOrder(f));
        EXPECT_EQ(count("MOVENTREGA"), 0);
        EXPECT_EQ(count("MOVENTREGA1"), 0);
        EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 5);
        EXPECT_EQ(U_Vendas.GeraDocModo, QStringLiteral("1"));
        EXPECT_TRUE(f.ui->BitBtn2->isEnabled());
        form.reset();
    }
}

TEST_F(ProductionOrderTest, AnotherDeliveryModelWritesTheHeaderWithoutItems)
{
    TF_Vendas& f = loadedOrder("1");
    ProductionOrderSettings s;
    s.entrega = QStringLiteral("0");
    ProductionOrderHeader h;
    h.order = 50;
    h.loadedVersion = U_Vendas.VersaoCarregada.version;
    const ProductionOrderResult r = ProductionOrderWriter(f.database(), f.user()).write(h, s);
    EXPECT_EQ(r.outcome, ProductionOrderOutcome::Written);
    EXPECT_EQ(r.itemRows, 0);
    EXPECT_EQ(count("MOVENTREGA"), 1);
    EXPECT_EQ(count("MOVENTREGA1"), 0);
}

TEST_F(ProductionOrderTest, NotAnOrderIsRefused)
{
    storeHeader(60, "1");
    storeItem(60, 1, "SALA", "CUBA INOX", 100);
    TF_Vendas& f = open();
    consult(QStringLiteral("60"));
    prompts->expectInformation(kNaoEPedido);
    GerarRomaneiodeEntrega1Click(f);
    EXPECT_TRUE(U_Vendas.GeraDocModo.isEmpty());
}

TEST(ProductionUnitPrice, ByTheMeasureTheItemIsSoldBy)
{
    struct Case {
        const char* name;
        const char* entrega;
        bool indSer;
        const char* linha;
        const char* un;
        double qtde, qtdeM2, comprimento;
        int totalVista, precoVista, precoUnit;
        double expected;
    };
    const Case cases[] = {
        {"linear metre with the group index", "1", true, "1", "ML", 2, 0, 3, 600, 0, 1, 100},
        {"linear metre without the index: by area", "1", false, "1", "ML", 2, 4, 3, 600, 0, 1, 150},
        {"area", "1", false, "1", "M2", 1, 2.5, 0, 500, 0, 1, 200},
        {"resale by quantity", "1", false, "2", "UN", 4, 0, 0, 100, 0, 1, 25},
        {"no quantity: the item's price", "1", false, "2", "UN", 0, 0, 0, 100, 0, 9, 9},
        {"delivery list, total unchanged: the item's price", "2", false, "2", "UN", 4, 0, 0, 100, 100, 30, 30},
        {"delivery list, total changed", "3", false, "2", "UN", 4, 0, 0, 100, 90, 30, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProductionItemFacts item;
        item.linha = QString::fromLatin1(c.linha);
        item.un = QString::fromLatin1(c.un);
        item.qtde = c.qtde;
        item.qtdeM2 = c.qtdeM2;
        item.comprimento = c.comprimento;
        item.totalVista = c.totalVista;
        item.precoVista = c.precoVista;
        item.precoUnit = c.precoUnit;
        ProductionOrderSettings s;
        s.entrega = QString::fromLatin1(c.entrega);
        s.indSer = c.indSer;
        EXPECT_EQ(productionUnitPrice(item, s), Money::fromDouble(c.expected));
    }
}

}  // namespace

// The order is left once its production order is written: the room of the
// item line goes with it and the header no longer stands on it, so no
// command takes the production order's number for a stored sales document.
TEST_F(ProductionOrderTest, TheOrderEndsWithItsProductionOrder)
{
    TF_Vendas& f = loadedOrder("1");
    f.ui->Edit15->setText(QStringLiteral("COZINHA"));
    GerarRomaneiodeEntrega1Click(f);
    ASSERT_TRUE(generateProductionOrder(f));
    EXPECT_TRUE(f.ui->Edit15->text().isEmpty());
    EXPECT_FALSE(storedDocumentOnScreen(f.QY_MOVIMENTO, f.ui->Edit1->text()));
    EXPECT_FALSE(f.documentScope().storedShown());
    EXPECT_TRUE(f.QY_MOVIMENTO.isEmpty());
}

// An item already in a production order ("G") is never marked again: "Marcar
// Todos" marks only the others and a double click leaves it as it is, so the
// next production order holds none of the first one's items.
TEST_F(ProductionOrderTest, AnItemInProductionIsNeverMarkedAgain)
{
    TF_Vendas& f = loadedOrder("2");
    GerarRomaneiodeEntrega1Click(f);
    markItems(f, {1, 2});
    ASSERT_TRUE(generateProductionOrder(f));

    consult(QStringLiteral("50"));
    GerarRomaneiodeEntrega1Click(f);
    ASSERT_EQ(U_Vendas.GeraDocModo, QStringLiteral("1"));
    BitBtn29Click(f);
    markItems(f, {1});
    EXPECT_EQ(scratchColumn("X_MOVITEMP", "coalesce(TIPO_ITEM, '')", "I_VENDAS"),
              (QStringList{"G", "G", "X", "X", "X"}));
    ASSERT_TRUE(generateProductionOrder(f));
    const int second = scalar("select max(CODIGO) from MOVENTREGA where N_VENDA = 50").toInt();
    EXPECT_EQ(productionItems(second), (QStringList{"3", "4", "5"}));
}
