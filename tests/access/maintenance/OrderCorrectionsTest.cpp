// The corrections of the sales documents and service orders: the gaps in the
// numbers, the service-order marks, the sellers' names, the zero prices and
// the correction grids, each written whole and at once.
#include "access/AccessFixture.h"

#include "access/maintenance/OrderCorrections.h"
#include "access/maintenance/SellerNames.h"
#include "access/maintenance/U_Correcao_os.h"
#include "access/maintenance/U_Corrigeos.h"
#include "access/maintenance/U_Lisfal.h"
#include "access/maintenance/U_Prunit.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/ui/DbNavigator.h"
#include "shell/ScratchTables.h"
#include "ui_U_Correcao_os.h"
#include "ui_U_Corrigeos.h"
#include "ui_U_Lisfal.h"
#include "ui_U_Prunit.h"

#include <QDateTime>
#include <QToolButton>

namespace {

using namespace admin::maintenance;

// Runs the correction windows, and some of their routines directly, on small sets of orders,
// delivery headers and items. MOVENTREGA rows point to an order by N_VENDA, MOVENTREGA1 rows point
// to their header by N_VENDAS, and COD_ITEM leads back to the order item in MOVIMENTO1. What a
// window has listed decides what its run writes, so several tests change the list first and then
// look at which rows were touched. Error and information messages must be scripted in prompts
// before the click that brings them up.
class Corrections : public accesstest::AccessTest {
protected:
    testsupport::ScriptedPromptsGuard prompts;
};

TEST_F(Corrections, TheGapsOfARangeAreCountedInEachRun)
{
    // The documents 1, 2, 4 and 7 leave gaps inside the range as well as at its upper end.
    for (int c : {1, 2, 4, 7})
        insert(QStringLiteral("MOVIMENTO"), {{"CODIGO", c}});
    TF_Lisfal form;
    form.show();
    form.ui->Edit1->setText(QStringLiteral("1"));
    form.ui->Edit2->setText(QStringLiteral("8"));
    form.ui->Button1->click();
    // Only the four stored documents are listed; the gaps are worked out by the other button.
    EXPECT_EQ(form.Qy_Movimento.recordCount(), 4);
    // the navigator walks the documents of the range
    kit::ui::DbNavigator& nav = *form.ui->DBNavigator1;
    nav.lastButton()->click();
    EXPECT_EQ(form.Qy_Movimento.field("CODIGO").asInt(), 7);
    nav.priorButton()->click();
    EXPECT_EQ(form.Qy_Movimento.field("CODIGO").asInt(), 4);
    nav.firstButton()->click();
    EXPECT_EQ(form.Qy_Movimento.field("CODIGO").asInt(), 1);
    nav.nextButton()->click();
    EXPECT_EQ(form.Qy_Movimento.field("CODIGO").asInt(), 2);
    form.ui->Button2->click();
    // Taking 1, 2, 4 and 7 out of 1 to 8 leaves 3, 5, 6 and 8, so the upper limit belongs to the
    // range. The second number on a line is the running count of gaps.
    EXPECT_EQ(form.ui->Memo1->toPlainText(), QStringLiteral("3  -  1\n5  -  2\n6  -  3\n8  -  4"));
    form.ui->Button2->click();
    // The memo keeps the first run's lines, while the count starts again at 1 for the second.
    EXPECT_TRUE(form.ui->Memo1->toPlainText().endsWith(QStringLiteral("8  -  4\n3  -  1\n5  -  2\n6  -  3\n8  -  4")));

    form.ui->Edit2->setText(QStringLiteral("8a"));
    prompts->expectError(QStringLiteral("'8a' não é um valor inteiro válido"));
    form.ui->Button2->click();
    // A range whose start lies above its end gives an empty result, not an error.
    EXPECT_TRUE(codeGaps(db(), 9, 3).isEmpty());
    form.close();
}

// Three items show the conditions one by one: item 1 has no mark and is listed, item 2 already
// carries X, and item 3 belongs to a line of TIPO 2, which the opening list leaves out. A mark
// already there is never replaced.
TEST_F(Corrections, TheMarkGoesOnlyOnAnOrderItemWithoutOne)
{
    insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 1}, {"N_VENDAS", 10}});
    insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 2}, {"N_VENDAS", 10}, {"OS", "X"}});
    insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 3}, {"N_VENDAS", 10}});
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 100}, {"N_VENDA", 10}, {"TIPO", "1"}});
    insert(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", 1}, {"N_VENDAS", 100}, {"TIPO", "1"}, {"COD_ITEM", 1}});
    insert(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", 2}, {"N_VENDAS", 100}, {"TIPO", "1"}, {"COD_ITEM", 2}});
    insert(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", 3}, {"N_VENDAS", 100}, {"TIPO", "2"}, {"COD_ITEM", 3}});
    TF_Corrigeos form;
    form.show();
    form.ui->BitBtn1->click();
    const auto os = [this](int item) {
        return scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = :i"), {{"i", item}});
    };
    EXPECT_EQ(os(1).toString(), QStringLiteral("G"));
    EXPECT_EQ(os(2).toString(), QStringLiteral("X"));
    EXPECT_TRUE(os(3).isNull());  // a delivery-order item is not in the list
    form.ui->BitBtn1->click();    // twice: nothing more
    // Item 1 now has its G, so the second run finds nothing left to mark and the count stays at 1.
    EXPECT_EQ(count(QStringLiteral("MOVIMENTO1"), QStringLiteral("where OS = 'G'")), 1);

    // an order number that is no number is refused
    form.ui->Edit1->setText(QStringLiteral("dez"));
    prompts->expectInformation(QStringLiteral("Informe o número do pedido."));
    form.ui->BitBtn2->click();
    form.ui->Edit1->setText(QStringLiteral("10"));
    form.ui->BitBtn2->click();
    EXPECT_EQ(form.Qy_Moventrega.recordCount(), 1);
    // Choosing the header replaces the opening list with all its lines whatever their TIPO. That
    // brings in item 3, which the next run then marks although the earlier ones did not.
    form.DBGrid3CellClick();  // the header's items, of every kind
    EXPECT_EQ(form.Qy_Moventrega1.recordCount(), 3);
    form.ui->BitBtn1->click();
    EXPECT_EQ(os(3).toString(), QStringLiteral("G"));
    form.close();
}

// An order item another seat holds stops the marking run: the window's
// words, then why, and no item is marked.
class CorrectionsTwoSeats : public Corrections {};

// Both items could be marked, but another connection holds item 3. The run has to fail as a whole,
// so that a refused run never leaves an order half marked.
TEST_F(CorrectionsTwoSeats, AMarkingRunRefusedTellsTheWindowsWordsThenWhyAndMarksNothing)
{
    insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 1}, {"N_VENDAS", 10}});
    insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 3}, {"N_VENDAS", 10}});
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 100}, {"N_VENDA", 10}, {"TIPO", "1"}});
    insert(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", 1}, {"N_VENDAS", 100}, {"TIPO", "1"}, {"COD_ITEM", 1}});
    insert(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", 3}, {"N_VENDAS", 100}, {"TIPO", "1"}, {"COD_ITEM", 3}});
    // The short timeout makes the run give up on the held row soon instead of waiting for the
    // other seat.
    db().setLockTimeout(1);
    TF_Corrigeos form;
    form.show();
    const std::unique_ptr<kit::db::Database> other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    // Setting the column to itself changes no value, but the update still holds the row until the
    // rollback.
    kit::db::execute(seat, QStringLiteral("update MOVIMENTO1 set N_VENDAS = N_VENDAS where I_VENDAS = 3"));
    prompts->expectInformation(kErroGravacaoMarcas + u'\n' + kit::db::kRowHeldElsewhere);
    form.ui->BitBtn1->click();
    seat.rollback();
    // Item 1 was free to be written, so a count of 0 shows that its mark was not kept either.
    EXPECT_EQ(count(QStringLiteral("MOVIMENTO1"), QStringLiteral("where OS is not null")), 0);
    form.close();
}

// Order 10 has two commission rows. The lower CODIGO, 5, names employee 8, so both items become
// ANA. Order 11 has no commission row and its item keeps ORCAMENTO.
TEST_F(Corrections, EveryItemOfAnOrderTakesTheSellerOfItsFirstCommissionRow)
{
    insert(QStringLiteral("FUNCIONARIOS"), {{"CODIGO", 7}, {"NOME", "JOAO"}, {"DTADM", QDate(2020, 1, 1)}});
    insert(QStringLiteral("FUNCIONARIOS"), {{"CODIGO", 8}, {"NOME", "ANA"}, {"DTADM", QDate(2020, 1, 1)}});
    insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 1}, {"N_VENDAS", 10}, {"VENDEDOR", "X"}});
    insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 2}, {"N_VENDAS", 10}, {"VENDEDOR", "Y"}});
    insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 3}, {"N_VENDAS", 11}, {"VENDEDOR", "ORCAMENTO"}});
    insert(QStringLiteral("COMISSOES"), {{"CODIGO", 5}, {"C_VENDA", 10}, {"CODVEN", "8"}, {"VENDEDOR", "?"}});
    insert(QStringLiteral("COMISSOES"), {{"CODIGO", 6}, {"C_VENDA", 10}, {"CODVEN", "7"}, {"VENDEDOR", "?"}});
    insert(QStringLiteral("COMISSOES"), {{"CODIGO", 9}, {"C_VENDA", 12}, {"CODVEN", "99"}, {"VENDEDOR", "ANTIGO"}});
    const SellerNamesResult r = correctSellerNames(db());
    // Only the items of order 10 are counted here; the commission rows corrected in the same run
    // are not part of this number.
    EXPECT_EQ(r.items, 2);
    EXPECT_EQ(count(QStringLiteral("MOVIMENTO1"), QStringLiteral("where N_VENDAS = 10 and VENDEDOR = 'ANA'")), 2);
    EXPECT_EQ(scalar(QStringLiteral("select VENDEDOR from MOVIMENTO1 where I_VENDAS = 3")).toString(),
              QStringLiteral("ORCAMENTO"));
    // A commission row takes the name of its own CODVEN: row 6 points to employee 7 and becomes
    // JOAO, although the items of that order became ANA.
    EXPECT_EQ(scalar(QStringLiteral("select VENDEDOR from COMISSOES where CODIGO = 6")).toString(),
              QStringLiteral("JOAO"));
    // No employee has the code 99, so the name already stored is kept rather than blanked.
    EXPECT_EQ(scalar(QStringLiteral("select VENDEDOR from COMISSOES where CODIGO = 9")).toString(),
              QStringLiteral("ANTIGO"));
}

// Product 1 has sales at 150 in 2019 and 180 in 2020, so its zero price becomes 180. Products 2
// and 3 also have sales but keep -1 and 50, since only a price of exactly zero is filled. Product
// 4 stays at zero because its one sale is from 2018.
TEST_F(Corrections, AProductWithoutAPriceTakesItsLatestSaleAndTheBudgetItemsStay)
{
    const auto item = [this](int key, const QDate& day, const char* code, double price) {
        insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", key},
                                              {"DATA", QDateTime(day, QTime(0, 0))},
                                              {"COD_PRODUTO", code},
                                              {"DESCRICAO", "GRANITO"},
                                              {"PRECO_UNIT", price}});
    };
    item(1, QDate(2019, 3, 10), "1", 150);
    item(2, QDate(2020, 6, 5), "1", 180);
    item(3, QDate(2020, 6, 5), "2", 90);
    item(4, QDate(2020, 6, 5), "3", 70);
    item(5, QDate(2018, 1, 5), "4", 60);  // before 2019: not looked at
    insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 1}, {"VL_VENDA", 0.0}});
    insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 2}, {"VL_VENDA", -1.0}});
    insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 3}, {"VL_VENDA", 50.0}});
    insert(QStringLiteral("PRODUTOS"), {{"CODIGO", 4}, {"VL_VENDA", 0.0}});
    // the budget being edited by the same user keeps its items
    insert(QStringLiteral("X_MOVITEMP"), {{"COD1", 900}, {"USUARIO", 3}, {"COD_PRODUTO", "77"}});

    TF_Prunit form(nullptr, 3);
    form.show();
    form.ui->BitBtn1->click();
    const auto price = [this](int code) {
        return scalar(QStringLiteral("select VL_VENDA from PRODUTOS where CODIGO = :c"), {{"c", code}}).toDouble();
    };
    EXPECT_EQ(price(1), 180.0);
    EXPECT_EQ(price(2), -1.0);
    EXPECT_EQ(price(3), 50.0);
    EXPECT_EQ(price(4), 0.0);
    // Four sales fall inside the period, two of them of product 1, so the work list holds one row
    // for each of the three products.
    EXPECT_EQ(form.Movtemp.recordCount(), 3);
    // The window keeps its rows under apartUserNumber(3), not under 3. Sharing the number would
    // mix them with the budget the user is editing, or clear it.
    EXPECT_EQ(count(QStringLiteral("X_MOVITEMP"), QStringLiteral("where USUARIO = 3")), 1);
    form.ui->BitBtn1->click();  // a second run rebuilds the same rows
    // The count is still 3 and not 6, so a run removes its earlier rows before it writes new ones.
    EXPECT_EQ(
        count(QStringLiteral("X_MOVITEMP"), QStringLiteral("where USUARIO = :u"), {{"u", shell::apartUserNumber(3)}}),
        3);
    form.close();
}

TEST_F(Corrections, ACellTypedIntoTheCorrectionGridIsWrittenAtOnce)
{
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 100}, {"N_VENDA", 10}, {"TIPO", "1"}});
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 101}, {"N_VENDA", 10}, {"TIPO", "2"}});
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 102}, {"N_VENDA", 11}, {"TIPO", "1"}});
    TF_Correcao_os form;
    form.show();
    EXPECT_EQ(form.tMoventrega.recordCount(), 3);
    // The second radio button narrows the list to TIPO 2. Order 10 has headers 100 and 101, and
    // only 101 is of that kind.
    form.ui->RadioButton2->setChecked(true);
    form.ui->Edit1->setText(QStringLiteral("10"));
    // Setting the text from code moves no focus, so the handler for leaving the field is called
    // here to apply the filter.
    form.Edit1Exit();
    ASSERT_EQ(form.tMoventrega.recordCount(), 1);
    EXPECT_EQ(form.tMoventrega.value(QStringLiteral("CODIGO")).toInt(), 101);

    auto* model = form.ui->DBGrid1->model();
    int dateColumn = -1;
    // The column is found by its heading, so the test does not depend on the order of the grid's
    // columns. If none matches, -1 remains and the assertion after the loop stops the test before
    // it is used as an index.
    for (int c = 0; c < model->columnCount(); ++c)
        if (model->headerData(c, Qt::Horizontal).toString() == QLatin1String("DT_ENTREGA"))
            dateColumn = c;
    ASSERT_GE(dateColumn, 0);
    EXPECT_TRUE(model->setData(model->index(0, dateColumn), QStringLiteral("15/03/2024")));
    // No save button is pressed between the edit and this query: the accepted cell alone puts the
    // date in the table.
    EXPECT_EQ(scalar(QStringLiteral("select DT_ENTREGA from MOVENTREGA where CODIGO = 101")).toDate(),
              QDate(2024, 3, 15));
    prompts->expectError(QStringLiteral("'31/02/2024' não é uma data válida"));
    // February has no day 31, so the model refuses the text with a message and returns false. The
    // date written before must stay, neither cleared nor moved into March.
    EXPECT_FALSE(model->setData(model->index(0, dateColumn), QStringLiteral("31/02/2024")));
    EXPECT_EQ(scalar(QStringLiteral("select DT_ENTREGA from MOVENTREGA where CODIGO = 101")).toDate(),
              QDate(2024, 3, 15));
    form.close();
}

TEST_F(Corrections, TheItemsOfTheServiceOrderListedCurrentShowFromTheStart)
{
    insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", 501}, {"N_VENDAS", 10}, {"DESCRICAO", "BANCADA"}});
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 100}, {"N_VENDA", 10}, {"TIPO", "1"}});
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 101}, {"N_VENDA", 11}, {"TIPO", "1"}});
    // COD_ITEM 501 ties this line to the order item BANCADA, while the line of header 101 below
    // has no such link.
    insert(QStringLiteral("MOVENTREGA1"),
           {{"I_VENDAS", 1}, {"N_VENDAS", 100}, {"TIPO", "1"}, {"COD_ITEM", 501}, {"DESCRICAO", "BANCADA"}});
    insert(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", 2}, {"N_VENDAS", 101}, {"TIPO", "1"}, {"DESCRICAO", "PIA"}});
    {
        // the correction grid lists the current service order's items, and
        // the next one's when the list moves
        TF_Correcao_os form;
        form.show();
        // No row has been picked yet. Header 100 is current as soon as the window shows, so its
        // single item must already be listed.
        ASSERT_EQ(form.tMoventrega1.recordCount(), 1);
        EXPECT_EQ(form.tMoventrega1.value(QStringLiteral("I_VENDAS")).toInt(), 1);
        // Positions count from 0, so 1 is the second header, 101, whose item is number 2.
        form.tMoventrega.moveTo(1);
        ASSERT_EQ(form.tMoventrega1.recordCount(), 1);
        EXPECT_EQ(form.tMoventrega1.value(QStringLiteral("I_VENDAS")).toInt(), 2);
        form.close();
    }
    // the mark window shows the order item the current item comes from
    TF_Corrigeos form;
    form.show();
    // The link runs from the current line's COD_ITEM, 501, to the I_VENDAS of the order item,
    // which gives exactly one row.
    ASSERT_EQ(form.tMovimento1.recordCount(), 1);
    EXPECT_EQ(form.tMovimento1.value(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("BANCADA"));
    form.close();
}

// "Pesquisa Individual" puts the header list on the order typed, and the
// items listed are those of the header it stands on, never those of the
// header chosen before: "Executar" marks the items of the order searched.
TEST_F(Corrections, ASearchListsTheItemsOfTheHeaderItStandsOn)
{
    // Items 1 and 2 belong to order 1300 and item 3 to order 1400, so the numbers marked tell
    // which header's list a run used.
    for (int item : {1, 2, 3})
        insert(QStringLiteral("MOVIMENTO1"), {{"I_VENDAS", item}, {"N_VENDAS", item < 3 ? 1300 : 1400}});
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 100}, {"N_VENDA", 1300}, {"TIPO", "1"}});
    insert(QStringLiteral("MOVENTREGA"), {{"CODIGO", 200}, {"N_VENDA", 1400}, {"TIPO", "1"}});
    insert(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", 1}, {"N_VENDAS", 100}, {"TIPO", "1"}, {"COD_ITEM", 1}});
    insert(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", 2}, {"N_VENDAS", 100}, {"TIPO", "1"}, {"COD_ITEM", 2}});
    insert(QStringLiteral("MOVENTREGA1"), {{"I_VENDAS", 3}, {"N_VENDAS", 200}, {"TIPO", "1"}, {"COD_ITEM", 3}});
    TF_Corrigeos form;
    form.show();
    form.ui->Edit1->setText(QStringLiteral("1300"));
    form.ui->BitBtn2->click();
    // The grid's signal is emitted directly in place of a mouse click. It fills the item list with
    // the two lines of header 100, the list that the next search has to replace.
    Q_EMIT form.ui->DBGrid3->rowChosen();  // the user picks H1
    ASSERT_EQ(form.Qy_Moventrega1.recordCount(), 2);
    form.ui->Edit1->setText(QStringLiteral("1400"));
    form.ui->BitBtn2->click();
    ASSERT_EQ(form.Qy_Moventrega.field("CODIGO").asInt(), 200);
    // The search itself must refresh the items, with no row chosen again. If the two lines of
    // header 100 were still listed, the run below would mark items 1 and 2 instead of 3.
    ASSERT_EQ(form.Qy_Moventrega1.recordCount(), 1);
    EXPECT_EQ(form.Qy_Moventrega1.field("COD_ITEM").asInt(), 3);
    form.ui->BitBtn1->click();
    const auto os = [this](int item) {
        return scalar(QStringLiteral("select OS from MOVIMENTO1 where I_VENDAS = :i"), {{"i", item}});
    };
    EXPECT_TRUE(os(1).isNull());
    EXPECT_TRUE(os(2).isNull());
    EXPECT_EQ(os(3).toString(), QStringLiteral("G"));
    // an order with no header: no items listed, nothing marked
    exec(QStringLiteral("update MOVIMENTO1 set OS = null"));
    // The marks were cleared just before, so any G counted after this run could only come from it.
    // A search without a result has to empty the item list, or the run would mark item 3 of the
    // previous search once more.
    form.ui->Edit1->setText(QStringLiteral("9999"));
    form.ui->BitBtn2->click();
    EXPECT_EQ(form.Qy_Moventrega1.recordCount(), 0);
    form.ui->BitBtn1->click();
    EXPECT_EQ(count(QStringLiteral("MOVIMENTO1"), QStringLiteral("where OS = 'G'")), 0);
    form.close();
}

}  // namespace
