#include "operations/installation/InstallationEntries.h"
#include "operations/installation/InstallerChange.h"
#include "operations/installation/U_Altcolo.h"
#include "operations/installation/U_Lancol.h"
#include "operations/installation/U_Lancolos.h"
#include "operations/installation/U_Trocac.h"
#include "operations/installation/scheduling/InstallationSchedule.h"

#include "operations/MeasureFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Clicks.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/RealEdit.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

using namespace operations::installation;
using kit::text::Money;

namespace {

// Sales order 1532 with two service orders: 1532/1 (code 90, not
// authorised) and 1532/2 (code 91, authorised), one installation item each.
class WorkOrderEntriesTest : public measuretest::MeasureTest {
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        insertRow("MOVIMENTO", {{"CODIGO", 1532}, {"TIPO", "2"}, {"NOMCLI", "CLIENTE DO PEDIDO"}});
        workOrder(90, 1, "0");
        workOrder(91, 2, "1");
        osItem(901, 90, 10, 25);
        osItem(911, 91, 4, 50);
        insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ZECA"}});
        insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "BETO"}});
    }
    void workOrder(int code, int seq, const char* autoriza)
    {
        insertRow("MOVENTREGA", {{"CODIGO", code},
                                 {"N_VENDA", 1532},
                                 {"SEQUENCIA", seq},
                                 {"TIPO", "1"},
                                 {"ORC_ORIGEM", QStringLiteral("1532/%1").arg(seq)},
                                 {"NOMCLI", QStringLiteral("CLIENTE DA O.S. %1").arg(seq)},
                                 {"OBRA", "OBRA DA O.S."},
                                 {"AUTORIZA", autoriza}});
    }
    void osItem(int i, int os, double qtde, double prCusto)
    {
        insertRow("MOVENTREGA1", {{"I_VENDAS", i},
                                  {"N_VENDAS", os},
                                  {"TIPO_ITEM", "4"},
                                  {"DESCRICAO", QStringLiteral("COLOCAÇÃO %1").arg(i)},
                                  {"AMBIENTE", "SALA"},
                                  {"QTDE", qtde},
                                  {"PR_CUSTO", prCusto}});
    }
    Entry osEntry(int i, int quantity)
    {
        Entry e;
        e.iVendas = i;
        e.date = QDate(2026, 12, 10);
        e.quantity = Money(quantity);
        e.installer = {1, QStringLiteral("ZECA")};
        e.source = ItemSource::WorkOrder;
        return e;
    }
};

TEST_F(WorkOrderEntriesTest, TheCreditCarriesTheWorkOrder)
{
    const int code = postEntry(db(), ctx, osEntry(911, 2));
    const QString where = QStringLiteral("CODIGO = %1").arg(code);
    EXPECT_EQ(scalar("select VENDA from COMICOLO where " + where).toInt(), 91);
    EXPECT_EQ(scalar("select NUMOS from COMICOLO where " + where).toString(), "1532/2");
    EXPECT_EQ(scalar("select CODITEM from COMICOLO where " + where).toInt(), 911);
    EXPECT_EQ(scalar("select I_VENDA from COMICOLO where " + where).toInt(), 911);
    EXPECT_EQ(scalar("select NOMCLI from COMICOLO where " + where).toString(), "CLIENTE DA O.S. 2");
    EXPECT_TRUE(scalar("select CODFUN from COMICOLO where " + where).isNull());
    EXPECT_TRUE(scalar("select NOMFUN from COMICOLO where " + where).isNull());
    // The O.S. item is raised and keeps its installer in COLOCADOR; no history.
    EXPECT_EQ(scalar("select MAODEOBRA from MOVENTREGA1 where I_VENDAS = 911").toDouble(), 100.0);
    EXPECT_EQ(scalar("select METRAGEM from MOVENTREGA1 where I_VENDAS = 911").toDouble(), 2.0);
    EXPECT_EQ(scalar("select COLOCADOR from MOVENTREGA1 where I_VENDAS = 911").toString(), "ZECA");
    EXPECT_EQ(countRows("HISTORICO"), 0);
    // The balance is tested as for an order.
    EXPECT_THROW(postEntry(db(), ctx, osEntry(911, 3)), EntryRefused);

    // "Alteração de Colocadores" finds it by its O.S.
    TF_Altcolo f;
    f.Edit1->setText("1532/2");
    f.OkClick();
    EXPECT_EQ(f.credits().recordCount(), 1);
    EXPECT_EQ(f.DBLookupComboBox1->count(), 2);

    // A reversal by work order clears COLOCADOR and writes no history.
    grant(170);
    reverseCredit(db(), ctx, code, ItemSource::WorkOrder);
    EXPECT_EQ(scalar("select MAODEOBRA from MOVENTREGA1 where I_VENDAS = 911").toDouble(), 0.0);
    EXPECT_TRUE(scalar("select COLOCADOR from MOVENTREGA1 where I_VENDAS = 911").isNull());
    EXPECT_EQ(scalar("select VENDA from ESTCOLO").toInt(), 91);
    EXPECT_EQ(countRows("HISTORICO"), 0);
}

// The O.S. keeps the order's client whole (60): its credit keeps it whole
// too, and the installer's statement by work prints it as the order's does.
TEST_F(WorkOrderEntriesTest, TheCreditKeepsTheWorkOrdersClientWhole)
{
    const QString client = QString(59, u'C') + u'Z';
    exec("update MOVENTREGA set NOMCLI = :n where CODIGO = 91", {{"n", client}});
    const int code = postEntry(db(), ctx, osEntry(911, 2));
    EXPECT_EQ(scalar("select NOMCLI from COMICOLO where CODIGO = :c", {{"c", code}}).toString(), client);
}

TEST_F(WorkOrderEntriesTest, UnauthorisedWorkOrdersWithSwitch56)
{
    // Without the switch an O.S. not authorised takes entries.
    EXPECT_NO_THROW(postEntry(db(), ctx, osEntry(901, 1)));
    switch1On(56);
    EXPECT_THROW(postEntry(db(), ctx, osEntry(901, 1)), EntryRefused);
    exec("update MOVENTREGA1 set ID_COL = 'X' where I_VENDAS = 901");
    EXPECT_THROW(postMarked(db(), ctx, 90, {901}, {1, "ZECA"}, ItemSource::WorkOrder), EntryRefused);
    EXPECT_EQ(countRows("COMICOLO"), 1);

    // The form: the first O.S. (not authorised) hides "&Confirma", the
    // authorised one brings it back.
    TF_Lancolos f;
    f.Edit1->setText("1532");
    f.Edit1Exit();
    EXPECT_EQ(f.order(), 90);
    EXPECT_TRUE(f.BitBtn1->isHidden());
    EXPECT_EQ(f.items().recordCount(), 1);
    f.workOrders().next();
    EXPECT_EQ(f.order(), 91);
    EXPECT_FALSE(f.BitBtn1->isHidden());
    EXPECT_EQ(f.items().field("I_VENDAS").asInt(), 911);
    EXPECT_EQ(f.Label2->text(), "CLIENTE DA O.S. 2");
    // "Qtde" and "Vlr." follow the item, read-only without switch 57.
    EXPECT_EQ(f.RealEdit4->money(), Money(4));
    EXPECT_TRUE(f.RealEdit4->isReadOnly());
    EXPECT_FALSE(f.BitBtnAlterar->isEnabled());
}

TEST_F(WorkOrderEntriesTest, TheFormPostsOnTheChosenWorkOrder)
{
    switch1On(57);
    TF_Lancolos f;
    f.show();
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Não existe coloção para ser lançada..."));
    f.Edit1->setText("999");
    f.Edit1Exit();
    f.Edit1->setText("1532");
    f.Edit1Exit();
    EXPECT_FALSE(f.RealEdit4->isReadOnly());
    f.workOrders().next();
    uitest::clickCell(f.EvDBGrid3D2, f.EvDBGrid3D2->model()->index(0, 0));  // the item chosen
    f.RealEdit2->setMoney(Money(1));
    f.RealEdit2Exit();
    EXPECT_EQ(f.RealEdit1->money(), Money(50));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.ConfirmaClick();
    EXPECT_EQ(scalar("select NUMOS from COMICOLO").toString(), "1532/2");
    EXPECT_FALSE(f.BitBtn10->isHidden());  // "Relação de Colocações"
    // The list of reversals is the O.S.'s: none yet.
    EXPECT_TRUE(f.BitBtn9->isHidden());
}

// The order's items and its O.S.'s items take their keys apart, so the
// same number names an item of each. A credit is listed, and reversed, only
// in the window it was made in: the O.S. item's reversal offers the O.S.
// credit alone, and the rule refuses the other window's credit.
TEST_F(WorkOrderEntriesTest, ACreditIsReversedOnlyInTheWindowItWasMadeIn)
{
    grant(170);
    insertRow("MOVIMENTO1", {{"I_VENDAS", 911},
                             {"N_VENDAS", 1532},
                             {"TIPO_ITEM", "4"},
                             {"DESCRICAO", QStringLiteral("COLOCAÇÃO 911")},
                             {"QTDE", 10.0},
                             {"PR_CUSTO", 20.0}});
    Entry byOrder = osEntry(911, 3);
    byOrder.source = ItemSource::Order;
    const int orderCredit = postEntry(db(), ctx, byOrder);
    const int osCredit = postEntry(db(), ctx, osEntry(911, 1));

    TF_Lancolos f;
    testsupport::ScriptedPromptsGuard prompts;
    f.Edit1->setText("1532");
    f.Edit1Exit();
    f.workOrders().next();  // 1532/2, the O.S. of item 911
    f.ExtornoClick();
    ASSERT_FALSE(f.PanelEstorno->isHidden());
    EXPECT_EQ(f.credits().recordCount(), 1);
    EXPECT_EQ(f.credits().field("CODIGO").asInt(), osCredit);

    for (const auto& [credit, source] :
         {std::pair{orderCredit, ItemSource::WorkOrder}, std::pair{osCredit, ItemSource::Order}}) {
        try {
            reverseCredit(db(), ctx, credit, source, 911);
            ADD_FAILURE() << "credit " << credit << " reversed in the other window";
        } catch (const EntryRefused& r) {
            EXPECT_EQ(r.text(), kNoCreditChosen);
        }
    }
    EXPECT_EQ(countRows("COMICOLO"), 2);
    EXPECT_EQ(scalar("select MAODEOBRA from MOVIMENTO1 where I_VENDAS = 911").toDouble(), 60.0);
    EXPECT_EQ(scalar("select MAODEOBRA from MOVENTREGA1 where I_VENDAS = 911").toDouble(), 50.0);
}

// An order item and an O.S. item of one number 911: "RODAPÉ" credited on
// the O.S. item is used there only; the order item has none of it.
TEST_F(WorkOrderEntriesTest, AComplementIsUsedOnlyOnTheItemItWasCreditedOn)
{
    insertRow("MOVIMENTO1", {{"I_VENDAS", 911},
                             {"N_VENDAS", 1532},
                             {"TIPO_ITEM", "4"},
                             {"DESCRICAO", QStringLiteral("COLOCAÇÃO 911")},
                             {"QTDE", 10.0},
                             {"PR_CUSTO", 20.0}});
    Entry byOs = osEntry(911, 1);
    byOs.complement = QStringLiteral("RODAPÉ");
    postEntry(db(), ctx, byOs);
    kit::db::Transaction tr(db());
    EXPECT_TRUE(complementUsed(tr, 911, QStringLiteral("RODAPÉ"), ItemSource::WorkOrder));
    EXPECT_FALSE(complementUsed(tr, 911, QStringLiteral("RODAPÉ"), ItemSource::Order));
    EXPECT_FALSE(complementUsed(tr, 911, QStringLiteral("SOLEIRA"), ItemSource::WorkOrder));

    Entry byOrder = osEntry(911, 1);
    byOrder.source = ItemSource::Order;
    byOrder.complement = QStringLiteral("SOLEIRA");
    postEntry(db(), ctx, byOrder);
    EXPECT_TRUE(complementUsed(tr, 911, QStringLiteral("SOLEIRA"), ItemSource::Order));
    EXPECT_FALSE(complementUsed(tr, 911, QStringLiteral("SOLEIRA"), ItemSource::WorkOrder));
}

// An O.S. item keeps its installed value in floating point: credited 9,56
// and 12,75 and reversed in that order it must come back to nothing, not to
// a residue that lists it as credited with no credit left (which hides the
// reversal of every other item of the O.S.).
TEST_F(WorkOrderEntriesTest, ReversingEveryCreditBringsTheItemBackToNothing)
{
    grant(170);
    osItem(912, 91, 3, 12.75);
    QList<int> credits;
    for (const char* quantity : {"0,75", "1"}) {
        Entry e = osEntry(912, 0);
        e.quantity = *Money::parse(QString::fromLatin1(quantity));
        credits << postEntry(db(), ctx, e);
    }
    for (const int credit : credits)
        reverseCredit(db(), ctx, credit, ItemSource::WorkOrder, 912);
    EXPECT_EQ(scalar("select MAODEOBRA from MOVENTREGA1 where I_VENDAS = 912").toDouble(), 0.0);
    EXPECT_EQ(scalar("select METRAGEM from MOVENTREGA1 where I_VENDAS = 912").toDouble(), 0.0);
    EXPECT_EQ(countRows("MOVENTREGA1", "I_VENDAS = 912 and MAODEOBRA > 0"), 0);
}

TEST_F(WorkOrderEntriesTest, OneShopListsOnlyTheServiceOrdersOfPaymentKindOne)
{
    exec("update MOVENTREGA set TIPO_V = '2' where CODIGO = 90");
    exec("update MOVENTREGA set TIPO_V = '1' where CODIGO = 91");
    for (const auto& [cnpj, first, count] :
         {std::tuple{"11.111.111/0001-11", 90, 2}, std::tuple{"90.000.001/0001-01", 91, 1}}) {
        ctx.companyCnpj = QString::fromLatin1(cnpj);
        TF_Lancolos f;
        f.Edit1->setText("1532");
        f.Edit1Exit();
        EXPECT_EQ(f.workOrders().recordCount(), count) << cnpj;
        EXPECT_EQ(f.order(), first) << cnpj;
    }
}

TEST_F(WorkOrderEntriesTest, AReversalReloadsTheOrderOnItsFirstWorkOrder)
{
    grant(170);
    switch1On(56);
    TF_Lancolos f;
    f.show();
    testsupport::ScriptedPromptsGuard prompts;
    f.Edit1->setText("1532");
    f.Edit1Exit();
    f.workOrders().next();                                                  // 1532/2, authorised
    uitest::clickCell(f.EvDBGrid3D2, f.EvDBGrid3D2->model()->index(0, 0));  // the item chosen
    f.RealEdit2->setMoney(Money(1));
    f.RealEdit2Exit();
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.ConfirmaClick();
    f.ExtornoClick();
    f.reversalItemDoubleClick();
    prompts->expectInformation(QStringLiteral("Estorno Realizado com sucesso..."));
    f.ConfirmaExtornoClick();
    EXPECT_EQ(countRows("COMICOLO"), 0);
    // The typed order is loaded again: its first O.S., not authorised, with
    // no "&Confirma".
    EXPECT_EQ(f.order(), 90);
    EXPECT_EQ(f.items().field("I_VENDAS").asInt(), 901);
    EXPECT_EQ(f.Label2->text(), "CLIENTE DA O.S. 1");
    EXPECT_TRUE(f.BitBtn1->isHidden());
}

TEST_F(WorkOrderEntriesTest, OnlyTheLoadTellsThatThereIsNothingToPost)
{
    // A third O.S. of the order without installation items.
    workOrder(92, 3, "1");
    TF_Lancolos f;
    testsupport::ScriptedPromptsGuard prompts;
    f.Edit1->setText("1532");
    f.Edit1Exit();
    EXPECT_EQ(f.order(), 90);
    // Moving through the list onto it and back tells nothing; on it there
    // is nothing to reverse.
    for (int k = 0; k < 2; ++k) {
        f.workOrders().last();
        EXPECT_EQ(f.order(), 92);
        EXPECT_TRUE(f.items().isEmpty());
        EXPECT_FALSE(f.BitBtn2->isEnabled());  // "&Extorno"
        f.workOrders().first();
        EXPECT_EQ(f.order(), 90);
        EXPECT_TRUE(f.BitBtn2->isEnabled());
    }
    EXPECT_TRUE(prompts->shown().isEmpty());
    // An order whose first O.S. has nothing to post says so once.
    exec("update MOVENTREGA set ORC_ORIGEM = '1532/0' where CODIGO = 92");
    prompts->expectInformation(QStringLiteral("Não existe coloção para ser lançada..."));
    f.Edit1Exit();
    EXPECT_EQ(f.order(), 92);
    EXPECT_EQ(prompts->shown().size(), 1);
}

// A click on another O.S. leaves nothing of the one before acting on it: a
// reversal begun there is closed (its item's credits are never this O.S.'s),
// and an O.S. with nothing to post shows no client, boxes or item buttons.
TEST_F(WorkOrderEntriesTest, AnotherWorkOrderChosenLeavesNothingOfTheOneBefore)
{
    grant(170);
    workOrder(92, 3, "1");
    // Both credits describe the same work.
    exec("update MOVENTREGA1 set DESCRICAO = 'COLOCAÇÃO'");
    TF_Lancolos f;
    f.show();
    testsupport::ScriptedPromptsGuard prompts;
    f.Edit1->setText("1532");
    f.Edit1Exit();
    for (int os : {91, 90}) {
        f.workOrders().locate("CODIGO", os);
        uitest::clickCell(f.EvDBGrid3D2, f.EvDBGrid3D2->model()->index(0, 0));
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        f.ConfirmaClick();
    }
    ASSERT_EQ(countRows("COMICOLO"), 2);
    f.ExtornoClick();
    f.reversalItemDoubleClick();
    ASSERT_EQ(f.reversalMark(), 901);
    f.workOrders().locate("CODIGO", 91);
    EXPECT_TRUE(f.PanelEstorno->isHidden());
    prompts->expectInformation(kNoCreditChosen);
    f.ConfirmaExtornoClick();
    EXPECT_EQ(countRows("COMICOLO"), 2);
    EXPECT_EQ(countRows("ESTCOLO"), 0);

    uitest::clickCell(f.EvDBGrid3D2, f.EvDBGrid3D2->model()->index(0, 0));
    ASSERT_TRUE(f.BitBtn1->isEnabled());
    f.workOrders().locate("CODIGO", 92);
    EXPECT_TRUE(f.Label2->text().isEmpty());
    EXPECT_EQ(f.RealEdit1->money(), Money(0));
    EXPECT_EQ(f.RealEdit3->money(), Money(0));
    EXPECT_FALSE(f.MaskEdit1->date().isValid());
    for (QPushButton* b : {f.BitBtn1, f.BitBtn2, f.BitBtnAlterar})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(prompts->pending().isEmpty());
}

TEST_F(WorkOrderEntriesTest, AnOrderNumberThatIsNoNumberIsRefused)
{
    testsupport::ScriptedPromptsGuard prompts;
    TF_Lancolos byWorkOrder;
    TF_Lancol byOrder;
    for (TF_Lancol* f : {static_cast<TF_Lancol*>(&byWorkOrder), &byOrder}) {
        prompts->expectError(QStringLiteral("'abc' não é um valor inteiro válido"));
        f->show();
        QApplication::setActiveWindow(f);
        f->Edit1->setFocus();
        f->Edit1->setText("abc");
        f->Edit2->setFocus();
        EXPECT_EQ(f->order(), 0);
        EXPECT_FALSE(f->items().isActive() && !f->items().isEmpty());
    }
    EXPECT_EQ(countRows("COMICOLO"), 0);
    EXPECT_EQ(byWorkOrder.workOrders().isActive() ? byWorkOrder.workOrders().recordCount() : 0, 0);
}

// An entry moved to the installer who did the work moves its item's last
// installer with it, by work order and by order, where the order's item and
// the O.S.'s item share a number: each item follows its own entry only.
TEST_F(WorkOrderEntriesTest, AnEntryMovedToAnotherInstallerMovesItsItemsLastInstaller)
{
    insertRow("MOVIMENTO1", {{"I_VENDAS", 911},
                             {"N_VENDAS", 1532},
                             {"TIPO_ITEM", "4"},
                             {"DESCRICAO", "COLOCAÇÃO DO PEDIDO"},
                             {"QTDE", 4},
                             {"PR_CUSTO", 50}});
    postEntry(db(), ctx, osEntry(911, 2));
    Entry byOrder = osEntry(911, 1);
    byOrder.source = ItemSource::Order;
    postEntry(db(), ctx, byOrder);
    ASSERT_EQ(scalar("select COLOCADOR from MOVENTREGA1 where I_VENDAS = 911").toString(), "ZECA");
    ASSERT_EQ(scalar("select NOMCOL from MOVIMENTO1 where I_VENDAS = 911").toString(), "ZECA");

    TF_Altcolo f;
    f.Edit1->setText("1532/2");
    f.OkClick();
    f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText("BETO"));
    f.ConfirmaClick();
    EXPECT_EQ(scalar("select COLOCADOR from MOVENTREGA1 where I_VENDAS = 911").toString(), "BETO");
    EXPECT_EQ(scalar("select NOMCOL from MOVIMENTO1 where I_VENDAS = 911").toString(), "ZECA");

    TF_Trocac t;
    t.Edit1->setText("1532");
    t.Edit1Exit();
    ASSERT_EQ(t.credits().recordCount(), 1);
    t.installers().locate("NOME", "BETO");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true);
    t.ConfirmaClick();
    EXPECT_EQ(scalar("select NOMCOL from MOVIMENTO1 where I_VENDAS = 911").toString(), "BETO");
    EXPECT_EQ(scalar("select cast(DTCOL as date) from MOVIMENTO1 where I_VENDAS = 911").toDate(), QDate(2026, 12, 10));
}

// An item scheduled after its entry names the installer and date planned
// (the installation order prints that date): moving the earlier entry to
// another installer leaves the schedule as it is.
TEST_F(WorkOrderEntriesTest, AnEntryMovedLeavesTheItemsScheduleAsPlanned)
{
    insertRow("MOVIMENTO1", {{"I_VENDAS", 911},
                             {"N_VENDAS", 1532},
                             {"TIPO_ITEM", "4"},
                             {"DESCRICAO", "COLOCAÇÃO DO PEDIDO"},
                             {"QTDE", 4},
                             {"PR_CUSTO", 50}});
    insertRow("TERCERIZADO", {{"CODIGO", 3}, {"NOME", "CARLOS"}});
    Entry byOrder = osEntry(911, 1);
    byOrder.source = ItemSource::Order;
    postEntry(db(), ctx, byOrder);
    scheduleItem(db(), ctx, 911, Installer{2, QStringLiteral("BETO")}, QDate(2026, 12, 20),
                 QStringLiteral("20/12/2026"));

    TF_Trocac t;
    t.Edit1->setText("1532");
    t.Edit1Exit();
    ASSERT_EQ(t.credits().recordCount(), 1);
    t.installers().locate("NOME", "CARLOS");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true);
    t.ConfirmaClick();
    EXPECT_EQ(scalar("select COLOCADOR from COMICOLO where I_VENDA = 911").toString(), "CARLOS");
    EXPECT_EQ(scalar("select NOMCOL from MOVIMENTO1 where I_VENDAS = 911").toString(), "BETO");
    EXPECT_EQ(scalar("select cast(DTCOL as date) from MOVIMENTO1 where I_VENDAS = 911").toDate(), QDate(2026, 12, 20));
}

// Installer changes. Three credits of O.S. 1532/2 and one posted by order.
class InstallerChangeTest : public WorkOrderEntriesTest {
protected:
    void SetUp() override
    {
        WorkOrderEntriesTest::SetUp();
        for (int k = 1; k <= 3; ++k)
            insertRow("COMICOLO", {{"CODIGO", k},
                                   {"VENDA", 91},
                                   {"NUMOS", "1532/2"},
                                   {"CODCOL", 1},
                                   {"COLOCADOR", "ZECA"},
                                   {"CREDI", 10 * k}});
        insertRow("COMICOLO", {{"CODIGO", 4}, {"VENDA", 1532}, {"CODCOL", 1}, {"COLOCADOR", "ZECA"}, {"CREDI", 5}});
    }
};

TEST_F(InstallerChangeTest, ReplaceAllMovesEveryRowWithItsHistory)
{
    TF_Altcolo f;
    f.Edit1->setText("1532/2");
    f.OkClick();
    EXPECT_EQ(f.credits().recordCount(), 3);  // the credit by order (no NUMOS) is not found
    f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText("BETO"));
    f.CheckBox1->setChecked(true);
    f.ConfirmaClick();
    EXPECT_EQ(countRows("COMICOLO", "CODCOL = 2 and COLOCADOR = 'BETO'"), 3);
    EXPECT_EQ(countRows("COMICOLO", "CODIGO = 4 and CODCOL = 1"), 1);
    EXPECT_EQ(countRows("HISTORICO", "HISLOCAL = 'Colocação - Troca colocador'"), 3);
    EXPECT_EQ(
        scalar("select HISTEXTO from HISTORICO order by HISCODIGO").toString(),
        QStringLiteral("Troca do colocador: Lançamento: 1 - O.S.: 1532/2 - Venda: 91 - Antigo: ZECA - Para: BETO"));
}

TEST_F(InstallerChangeTest, AFailureAtTheSecondRowChangesNothing)
{
    exec("create exception E_TROCA 'troca recusada'");
    exec(
        "create trigger T_TROCA for COMICOLO before update as begin if (new.CODIGO = 2) then exception E_TROCA; "
        "end");
    TF_Altcolo f;
    f.Edit1->setText("1532/2");
    f.OkClick();
    f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText("BETO"));
    f.CheckBox1->setChecked(true);
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    f.ConfirmaClick();
    EXPECT_EQ(countRows("COMICOLO", "CODCOL = 2"), 0);
    EXPECT_EQ(countRows("HISTORICO"), 0);
}

TEST_F(InstallerChangeTest, OneRowAtATime)
{
    // "Alteração de Colocadores" without "Substituir Todos": the current row.
    {
        TF_Altcolo f;
        f.Edit1->setText("1532/2");
        f.OkClick();
        f.credits().moveTo(1);
        f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText("BETO"));
        f.ConfirmaClick();
        EXPECT_EQ(countRows("COMICOLO", "CODCOL = 2"), 1);
        EXPECT_EQ(countRows("COMICOLO", "CODIGO = 2 and CODCOL = 2"), 1);
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(kWorkOrderNotFound);
        f.Edit1->setText("1532");
        f.OkClick();
    }
    // "Troca de Colocadores na Tabela de Colocação": the order's current row.
    TF_Trocac t;
    t.Edit1->setText("1532");
    t.Edit1Exit();
    ASSERT_EQ(t.credits().recordCount(), 1);
    t.installers().locate("NOME", "BETO");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a Alteração?"), true);
    t.ConfirmaClick();
    EXPECT_EQ(countRows("COMICOLO", "CODIGO = 4 and CODCOL = 2 and COLOCADOR = 'BETO'"), 1);
    EXPECT_EQ(countRows("COMICOLO", "CODCOL = 2"), 2);
    EXPECT_EQ(countRows("HISTORICO"), 1);  // the O.S. row's change only
}

}  // namespace
