// The editor as the user meets it: opened from the menu's registry name,
// "Consultar" through its search, an item altered and saved, a "Mod. C"
// delivery order marked in the panel and saved, a search that chose nothing.
#include "OsFixture.h"
#include "support/RuledUi.h"

#include "operations/OperationsForms.h"
#include "operations/serviceorders/DeliveryMarks.h"
#include "operations/serviceorders/OsEditorFacts.h"
#include "operations/serviceorders/OsItemPricing.h"
#include "operations/serviceorders/OsPreparation.h"
#include "operations/serviceorders/OsSave.h"
#include "operations/serviceorders/OsStatusActions.h"
#include "operations/serviceorders/OsWorkflow.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "operations/serviceorders/U_Vendas_rmd.h"
#include "ui_U_Consped_rm.h"
#include "ui_U_Vendas_rm.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"
#include "kit/text/Format.h"

#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <QRadioButton>
#include <QThread>
#include <functional>

#include "sales/SalesForms.h"
#include "sales/pickers/ItemLine.h"
#include "sales/pickers/PickerPricing.h"
#include "shell/FormRegistry.h"

#include "kit/ui/FormLaunch.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Keys.h"

// The application's own road for a key that may be a shortcut (a button's
// "&Letter"): true when a shortcut took it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text, bool autorep, ushort count);

using namespace operations::serviceorders;

namespace {

class OsEditorForm : public ostest::OsTest {
protected:
    void SetUp() override
    {
        OsTest::SetUp();
        exec("update PARAM set ENTREGA = '2'");
        insert("FUNCIONARIOS", {{"CODIGO", 1}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "PEDRO"}, {"SETOR", "1"}});
        storeOs(40, 1532, 1, {{"AUTORIZA", "1"}, {"LIBERA", "1"}});
        storeOs(41, 1533, 1, {{"NOMCLI", "BRUNO"}});
        storeItem(501, 40, "2", 5, {{"LIQUIDACAO", "P"}, {"QTDE_E", 2}, {"DESCRICAO", "CUBA"}});
        storeItem(502, 40, "2", 1,
                  {{"DESCRICAO", "VALVULA"}, {"PRECO_UNIT", 10.0}, {"PRECO_VISTA", 10.0}, {"TOTAL_VISTA", 10.0}});
        form = std::make_unique<TF_Vendas_rm>(nullptr, ctx);
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        OsTest::TearDown();
    }
    // "Consultar", the search standing on O.S. `codigo` when it closes.
    void consult(int codigo)
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Consped_rm"), [codigo](QDialog& d) {
            auto& s = static_cast<TF_Consped_rm&>(d);
            ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), codigo));
            s.ui->BitBtn1->click();
        });
        form->BitBtn5Click();
    }
    std::unique_ptr<TF_Vendas_rm> form;
};

TEST_F(OsEditorForm, TheMenuOpensTheEditorByItsName)
{
    operations::registerForms();
    EXPECT_TRUE(shell::isFormRegistered(QStringLiteral("TF_Vendas_rm")));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ordem de Serviço - Mod. B/C"));
    EXPECT_TRUE(form->ui->RadioButton2->isChecked());
    EXPECT_EQ(form->ui->cmdNovo->text(), QStringLiteral("Desdobrar"));
}

TEST_F(OsEditorForm, ConsultAlterAndSave)
{
    consult(40);
    ASSERT_TRUE(form->loaded());
    EXPECT_EQ(form->ui->Edit1->text(), QStringLiteral("40"));
    EXPECT_EQ(form->ui->Edit9->text(), QStringLiteral("1532/1"));
    EXPECT_EQ(form->tMovitemp.recordCount(), 2);

    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    ASSERT_EQ(form->state.OSModo, QStringLiteral("2"));
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
    form->BitBtn15Click();
    form->ui->RealEdit1->setValue(3);
    form->RealEdit1Exit();
    EXPECT_DOUBLE_EQ(form->ui->RealEdit7->value(), 30);
    form->BitBtn13Click();
    form->BitBtn2Click();
    EXPECT_DOUBLE_EQ(scalar("select QTDE from MOVENTREGA1 where I_VENDAS = 502").toDouble(), 3);
    EXPECT_DOUBLE_EQ(scalar("select TOTAL_VISTA from MOVENTREGA1 where I_VENDAS = 502").toDouble(), 30);
    EXPECT_EQ(form->ui->Edit1->text(), QStringLiteral("40"));
    EXPECT_FALSE(form->loaded());
    EXPECT_EQ(form->tMovitemp.recordCount(), 0);

    // the emptied editor takes nothing typed: of the bottom buttons only
    // "Consultar" and "Sair" are left
    const auto& u = *form->ui;
    for (QWidget* closed : std::initializer_list<QWidget*>{
             u.Edit2,    u.DBLookupComboBox1, u.DBLookupComboBox2, u.CheckBox16, u.Edit3,      u.Edit6,
             u.Edit15,   u.RealEdit1,         u.RealEdit2,         u.RealEdit3,  u.RealEdit5,  u.RealEdit9,
             u.BitBtn15, u.BitBtn13,          u.cmdNovo,           u.cmdIncluir, u.cmdExcluir, u.BitBtn4,
             u.BitBtn7,  u.BitBtn2,           u.BitBtn8,           u.BitBtn6})
        EXPECT_FALSE(closed->isEnabled()) << closed->objectName().toStdString();
    EXPECT_TRUE(u.BitBtn5->isEnabled());
    EXPECT_TRUE(u.BitBtn3->isEnabled());
}

// "&Confirma" pressed by its key (Alt+C) while the quantity is still being
// typed: the item keeps the total of the quantity shown, as when the box is
// left first; a quantity refused there confirms nothing.
TEST_F(OsEditorForm, ConfirmByItsKeyWhileTypingTheQuantityStoresItsTotal)
{
    struct Case {
        const char* typed;
        double qtde;
        double total;
    };
    for (const Case& c : {Case{"7", 7, 70}, Case{"-1", 1, 10}}) {
        SCOPED_TRACE(c.typed);
        consult(40);
        prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
        form->BitBtn4Click();
        ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
        form->BitBtn15Click();
        uitest::showActive(form.get());
        form->ui->RealEdit1->setFocus();
        form->ui->RealEdit1->selectAll();
        uitest::type(form->ui->RealEdit1, QString::fromLatin1(c.typed));
        if (c.qtde == 1)
            prompts->expectInformation(kQuantidadeObrigatoria);
        ASSERT_TRUE(qt_sendShortcutOverrideEvent(form->ui->RealEdit1, 0, Qt::Key_C, Qt::AltModifier,
                                                 QStringLiteral("c"), false, 1));
        // the button's click is animated: it lands a moment later
        for (int k = 0; k < 30; ++k) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
        EXPECT_DOUBLE_EQ(form->tMovitemp.field(QStringLiteral("QTDE")).asDouble(), c.qtde);
        EXPECT_DOUBLE_EQ(form->tMovitemp.field(QStringLiteral("TOTAL_VISTA")).asDouble(), c.total);
        form->BitBtn7Click();
    }
}

// "Desdobrar" ("Mod. C") puts a second row of the item under the same COD2,
// the quantities whole in both, and "Gravar" stores the two. Of the item
// buttons the split leaves "Alterar" and "Excluir", not "Incluir" nor
// "&Confirma".
TEST_F(OsEditorForm, DesdobrarSplitsTheRowIntoTwoWholeRows)
{
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
    form->DBGrid1CellClick();
    const int cod2 = form->tMovitemp.field(QStringLiteral("COD2")).asInt();
    form->cmdNovoClick();
    // The scratch rows as the editor holds them, before any "Gravar".
    const kit::db::DataSet& rows = form->tMovitemp;
    int pair = 0;
    for (int i = 0; i < rows.recordCount(); ++i)
        if (rows.fieldAt(i, QStringLiteral("COD2")).asInt() == cod2 &&
            rows.fieldAt(i, QStringLiteral("QTDE")).asDouble() == 1 &&
            rows.fieldAt(i, QStringLiteral("DESCRICAO")).asString() == QStringLiteral("VALVULA"))
            ++pair;
    EXPECT_EQ(pair, 2);
    const auto& u = *form->ui;
    EXPECT_FALSE(u.cmdIncluir->isEnabled());
    EXPECT_FALSE(u.BitBtn13->isEnabled());
    EXPECT_TRUE(u.BitBtn15->isEnabled());
    EXPECT_TRUE(u.cmdExcluir->isEnabled());
    form->BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and DESCRICAO = 'VALVULA' and QTDE = 1 and TOTAL_VISTA = 10"),
              2);
}

// A "Desdobrar" the database refuses, pressed again once the refusal has
// passed, splits the row once: the refused copy is not stored beside it.
TEST_F(OsEditorForm, ARefusedDesdobrarPressedAgainSplitsOnce)
{
    exec("create exception E_RECUSA_OS 'recusado'");
    exec(
        "create trigger T_RECUSA_OS for X_MOVITEMP before insert as begin "
        "if (rdb$get_context('USER_SESSION', 'RECUSA') = 'S') then exception E_RECUSA_OS; end");
    const auto refusing = [&](const char* on) {
        scalar("select rdb$set_context('USER_SESSION', 'RECUSA', :s) from rdb$database",
               {{"s", QString::fromLatin1(on)}});
    };
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
    form->DBGrid1CellClick();
    refusing("S");
    prompts->expectError(kit::db::kServerRefused);
    form->ui->cmdNovo->click();
    refusing("");
    form->ui->cmdNovo->click();
    form->BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and DESCRICAO = 'VALVULA' and QTDE = 1 and TOTAL_VISTA = 10"),
              2);
}

// A "Desdobrar" the database refuses leaves nothing pending: the "Gravar"
// after it stores the item unsplit, as the user was told.
TEST_F(OsEditorForm, ARefusedDesdobrarIsNotStoredByTheNextGravar)
{
    exec("create exception E_RECUSA_OS 'recusado'");
    exec(
        "create trigger T_RECUSA_OS for X_MOVITEMP before insert as begin "
        "if (rdb$get_context('USER_SESSION', 'RECUSA') = 'S') then exception E_RECUSA_OS; end");
    const auto refusing = [&](const char* on) {
        scalar("select rdb$set_context('USER_SESSION', 'RECUSA', :s) from rdb$database",
               {{"s", QString::fromLatin1(on)}});
    };
    const int before = count("MOVENTREGA1", "where N_VENDAS = 40");
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
    form->DBGrid1CellClick();
    refusing("S");
    prompts->expectError(kit::db::kServerRefused);
    form->ui->cmdNovo->click();
    refusing("");
    EXPECT_FALSE(form->tMovitemp.isEditing());
    form->BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40"), before);
}

// An item that executes no sold item (one added in the O.S.) keeps none when
// it is altered after a row that does was shown: the sold item's reference
// of the row clicked before is not carried into it.
TEST_F(OsEditorForm, AnAlteredItemKeepsItsOwnSoldItemReference)
{
    storeItem(503, 40, "3", 1, {{"COD_ITEM", QVariant()}, {"COD_PRODUTO", "30"}, {"DESCRICAO", "FURO"}});
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
    form->DBGrid1CellClick();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
    form->DBGrid1CellClick();
    form->BitBtn15Click();
    form->ui->RealEdit1->setValue(2);
    form->RealEdit1Exit();
    form->BitBtn13Click();
    form->BitBtn2Click();
    EXPECT_TRUE(scalar("select COD_ITEM from MOVENTREGA1 where N_VENDAS = 40 and DESCRICAO = 'FURO'").isNull());
    EXPECT_EQ(scalar("select COD_ITEM from MOVENTREGA1 where I_VENDAS = 502").toInt(), 1502);
}

// Leaving the quantity of a stone goes on to the length, and the length to
// the width: "&Confirma" waits for the width, whose leaving prices the item
// by all three, so a click straight from the quantity or the length never
// stores the total of the sizes before.
TEST_F(OsEditorForm, LeavingTheLengthWaitsForTheWidth)
{
    storeItem(503, 40, "1", 1, {{"DESCRICAO", "GRANITO"}, {"UM", "M2"}, {"COMPRIMENTO", 1.0}, {"LARGURA", 0.5}});
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
    form->DBGrid1CellClick();
    form->BitBtn15Click();
    ASSERT_TRUE(form->ui->RealEdit2->isEnabled());
    form->RealEdit1Exit();
    EXPECT_FALSE(form->ui->BitBtn13->isEnabled());
    form->ui->RealEdit2->setValue(2);
    form->RealEdit2Exit();
    EXPECT_FALSE(form->ui->BitBtn13->isEnabled());
    form->RealEdit3Exit();
    EXPECT_TRUE(form->ui->BitBtn13->isEnabled());
}

// An item altered in its quantity alone keeps the sizes it had, to the
// millimetre it keeps them: "Comp." and "Larg." show and give back the three
// decimals of the stored stone (at two, 0,333 was stored back as 0,33 and its
// m² recomputed from that).
TEST_F(OsEditorForm, AnItemAlteredInItsQuantityKeepsItsSizes)
{
    struct Sizes {
        double comprimento, largura;
    };
    for (const Sizes sizes : {Sizes{1.0, 0.333}, Sizes{1.005, 0.555}, Sizes{2.5, 0.6}}) {
        SCOPED_TRACE(sizes.largura);
        exec("delete from MOVENTREGA1 where I_VENDAS = 503");
        storeItem(503, 40, "1", 3,
                  {{"DESCRICAO", "GRANITO"},
                   {"UM", "M2"},
                   {"COMPRIMENTO", sizes.comprimento},
                   {"LARGURA", sizes.largura},
                   {"QTDE_M2", kit::text::roundHalfUp(3 * sizes.comprimento * sizes.largura, 3)}});
        consult(40);
        prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
        form->BitBtn4Click();
        ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
        form->DBGrid1CellClick();
        EXPECT_DOUBLE_EQ(form->ui->RealEdit2->value(), sizes.comprimento);
        EXPECT_DOUBLE_EQ(form->ui->RealEdit3->value(), sizes.largura);
        form->BitBtn15Click();
        form->ui->RealEdit1->setValue(2);
        form->RealEdit1Exit();
        form->RealEdit2Exit();
        form->RealEdit3Exit();
        form->BitBtn13Click();
        form->BitBtn2Click();
        ASSERT_NE(form->ui->Edit1->text(), QString());
        const QString item = QStringLiteral(" from MOVENTREGA1 where I_VENDAS = 503");
        EXPECT_DOUBLE_EQ(scalar("select QTDE" + item).toDouble(), 2);
        EXPECT_DOUBLE_EQ(scalar("select COMPRIMENTO" + item).toDouble(), sizes.comprimento);
        EXPECT_DOUBLE_EQ(scalar("select LARGURA" + item).toDouble(), sizes.largura);
        EXPECT_DOUBLE_EQ(scalar("select QTDE_M2" + item).toDouble(),
                         kit::text::roundHalfUp(2 * sizes.comprimento * sizes.largura, 3));
    }
}

TEST_F(OsEditorForm, ADeliveredItemIsNeitherAlteredNorRemoved)
{
    consult(40);
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
    form->tMovitemp.edit();
    form->tMovitemp.setValue(QStringLiteral("TIPO_ITEM"), QStringLiteral("E"));
    form->tMovitemp.post();
    for (const auto& [what, press] :
         {std::pair<const char*, void (TF_Vendas_rm::*)()>{"Alterar", &TF_Vendas_rm::BitBtn15Click},
          {"Excluir", &TF_Vendas_rm::cmdExcluirClick}}) {
        prompts->expectInformation(QStringLiteral("Item entregue..."));
        (form.get()->*press)();
        EXPECT_EQ(form->tMovitemp.recordCount(), 2) << what;
        EXPECT_FALSE(form->ui->BitBtn13->isEnabled()) << what;
    }
}

// The inspector approves an item, corrects its product code and delivers
// another while the O.S. is being altered: "Gravar" keeps what the
// inspector wrote and stores no delivered item again as a new open one.
TEST_F(OsEditorForm, QualityControlDuringAnAlterationSurvivesTheSave)
{
    storeItem(503, 40, "2", 1, {{"DESCRICAO", "FURO"}});
    operations::registerForms();
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    ASSERT_EQ(form->state.OSModo, QStringLiteral("2"));
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Consped_cq"), [this](QDialog& d) {
            exec("update MOVENTREGA1 set MARCA = 'APROVADO', COD_PRODUTO = '77' where I_VENDAS = 502");
            exec("update MOVENTREGA1 set LIQUIDACAO = 'E' where I_VENDAS = 503");
            d.reject();
        });
        form->ControledeQualidade1Click();
    }
    // The editor stays on the row it stood on, with the state read back.
    EXPECT_EQ(form->tMovitemp.field(QStringLiteral("ITEM_IND")).asInt(), 503);
    EXPECT_EQ(form->tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString(), QStringLiteral("E"));
    form->BitBtn2Click();
    EXPECT_FALSE(form->loaded());
    EXPECT_EQ(scalar("select MARCA from MOVENTREGA1 where I_VENDAS = 502").toString(), QStringLiteral("APROVADO"));
    EXPECT_EQ(scalar("select COD_PRODUTO from MOVENTREGA1 where I_VENDAS = 502").toString(), QStringLiteral("77"));
    EXPECT_EQ(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 503").toString(), QStringLiteral("E"));
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40"), 3);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and LIQUIDACAO is null"), 1);
}

// The item buttons' refusals leave the rows as they were: right 196 at the
// firm that authorises inclusions, a document without a client, a split of
// a row already on its way to delivery.
TEST_F(OsEditorForm, TheItemButtonsRefusalsLeaveTheRows)
{
    const auto rows = [this] { return form->tMovitemp.recordCount(); };
    ctx.companyCnpj = kInclusionFirm;
    ctx.libera[kRightInclusao - 1] = u'N';
    form = std::make_unique<TF_Vendas_rm>(nullptr, ctx);
    form->show();
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    for (const auto& [what, press] :
         {std::pair<const char*, void (TF_Vendas_rm::*)()>{"Incluir", &TF_Vendas_rm::cmdIncluirClick},
          {"Desdobrar", &TF_Vendas_rm::cmdNovoClick}}) {
        prompts->expectInformation(QStringLiteral("Usuário não autorizado"));
        (form.get()->*press)();
        EXPECT_EQ(rows(), 2) << what;
        EXPECT_TRUE(form->ui->DBGrid1->isEnabled()) << what;
    }

    ctx.libera[kRightInclusao - 1] = u'S';
    form = std::make_unique<TF_Vendas_rm>(nullptr, ctx);
    form->show();
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 501));
    prompts->expectInformation(QStringLiteral("Este item já foi para entrega."));
    form->cmdNovoClick();
    EXPECT_EQ(rows(), 2);
    form->ui->Edit5->clear();
    prompts->expectInformation(QStringLiteral("É Obrigatório Pesquisar um Cliente que Faça Parte do Cadastro..."));
    form->cmdIncluirClick();
    form->ui->RadioButton1->setChecked(true);
    prompts->expectInformation(QStringLiteral("É Obrigatório Pesquisar um Cliente que Faça Parte do Cadastro..."));
    form->cmdNovoClick();
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(form->ui->DBGrid1->isEnabled());
}

// "Soma" adds the current row to the three totals and moves on; "Zera"
// starts them again.
TEST_F(OsEditorForm, SomaAddsRowByRowAndZeraStartsAgain)
{
    exec("update MOVENTREGA1 set QTDE_M2 = 2.4, COMPRIMENTO = 2.0 where I_VENDAS = 501");
    exec("update MOVENTREGA1 set QTDE_M2 = 0.5, COMPRIMENTO = 0.5 where I_VENDAS = 502");
    consult(40);
    form->tMovitemp.first();
    form->BitBtn18Click();
    EXPECT_EQ(form->tMovitemp.recNo(), 1);
    form->BitBtn18Click();
    EXPECT_DOUBLE_EQ(form->ui->RealEdit17->value(), 2.9);
    EXPECT_DOUBLE_EQ(form->ui->RealEdit10->value(), 6);
    EXPECT_DOUBLE_EQ(form->ui->RealEdit16->value(), 10.5);
    form->BitBtn19Click();
    for (auto* box : {form->ui->RealEdit17, form->ui->RealEdit10, form->ui->RealEdit16})
        EXPECT_DOUBLE_EQ(box->value(), 0) << box->objectName().toStdString();
}

// The tombstone text of the loaded O.S.: "Gravar" stores it, "Limpar"
// empties it, both closing the panel.
TEST_F(OsEditorForm, TheTombstoneTextIsStoredAndCleared)
{
    consult(40);
    form->item(QStringLiteral("InformaesdeLpide1"))->trigger();
    ASSERT_TRUE(form->ui->Panel4->isVisibleTo(form.get()));
    form->ui->Memo3->setPlainText(QStringLiteral("AQUI JAZ\nJOÃO DA SILVA"));
    form->Button1Click();
    EXPECT_EQ(scalar("select LAPIDE from MOVENTREGA where CODIGO = 40").toString(),
              QStringLiteral("AQUI JAZ\nJOÃO DA SILVA"));
    EXPECT_FALSE(form->ui->Panel4->isVisibleTo(form.get()));
    // Opened again, the panel shows what was stored.
    form->item(QStringLiteral("InformaesdeLpide1"))->trigger();
    EXPECT_EQ(form->ui->Memo3->toPlainText(), QStringLiteral("AQUI JAZ\nJOÃO DA SILVA"));
    form->Button3Click();
    EXPECT_TRUE(scalar("select LAPIDE from MOVENTREGA where CODIGO = 40").isNull());
    EXPECT_TRUE(form->ui->Memo3->toPlainText().isEmpty());
    EXPECT_FALSE(form->ui->Panel4->isVisibleTo(form.get()));
}

// The client's own materials of the order, by room, in the panel; "X"
// closes it. An order without any offers no button.
TEST_F(OsEditorForm, TheClientMaterialsListedByRoom)
{
    insert("MAT_CLI", {{"CODIGO", 1}, {"PEDIDO", 1532}, {"AMBIENTE", "SALA"}, {"DESCRICAO", "GRANITO PRETO"}});
    insert("MAT_CLI", {{"CODIGO", 2}, {"PEDIDO", 1532}, {"AMBIENTE", "COZINHA"}, {"DESCRICAO", "CUBA INOX"}});
    consult(41);
    EXPECT_FALSE(form->ui->BitBtn27->isVisibleTo(form.get()));
    consult(40);
    ASSERT_TRUE(form->ui->BitBtn27->isVisibleTo(form.get()));
    form->BitBtn27Click();
    EXPECT_EQ(form->ui->Memo4->toPlainText(), QStringLiteral("RELAÇÃO DE MATERIAIS DO CLIENTE\n \n"
                                                             "CUBA INOX      <<< AMBIENTE = COZINHA >>>\n"
                                                             "GRANITO PRETO      <<< AMBIENTE = SALA >>>"));
    EXPECT_TRUE(form->ui->Panel8->isVisibleTo(form.get()));
    form->ui->SpeedButton1->click();
    EXPECT_FALSE(form->ui->Panel8->isVisibleTo(form.get()));
    // Shown again, the list is there once; the next order loaded prints none
    // of it.
    const QString once = form->ui->Memo4->toPlainText();
    form->BitBtn27Click();
    EXPECT_EQ(form->ui->Memo4->toPlainText(), once);
    consult(41);
    EXPECT_TRUE(form->ui->Memo4->toPlainText().isEmpty());
    EXPECT_FALSE(form->ui->Panel8->isVisibleTo(form.get()));
}

// "Imprimir na O.S. Esta Relação." prints the list the panel shows: a load
// empties the list, and the tick goes with it, even where the next order has
// materials of its own (not listed until asked for).
TEST_F(OsEditorForm, TheRelationTickEndsWithTheListItPrints)
{
    insert("MAT_CLI", {{"CODIGO", 1}, {"PEDIDO", 1532}, {"AMBIENTE", "SALA"}, {"DESCRICAO", "GRANITO PRETO"}});
    consult(40);
    form->BitBtn27Click();
    form->ui->CheckBox14->setChecked(true);
    ASSERT_TRUE(form->printContext().CheckBox14);
    consult(40);
    EXPECT_TRUE(form->ui->Memo4->toPlainText().isEmpty());
    EXPECT_FALSE(form->ui->CheckBox14->isChecked());
    EXPECT_FALSE(form->printContext().CheckBox14);
}

// The print choices of the sheet itself reach the prints as ticked, and stay
// ticked from one document to the next.
TEST_F(OsEditorForm, ThePrintChoicesReachThePrintsAndStayAcrossDocuments)
{
    using Ctx = printing::serviceorders::ServiceOrderPrintContext;
    struct Choice {
        QCheckBox* box;
        const char* caption;
        bool Ctx::*read;
    };
    const Choice choices[] = {
        {form->ui->CheckBox1, "Imprimir com foto", &Ctx::CheckBox1},
        {form->ui->CheckBox2, "Imprimir a metragem em CM", &Ctx::CheckBox2},
        {form->ui->CheckBox4, "Não Imprimir Texto de Conferência", &Ctx::CheckBox4},
    };
    consult(40);
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.box->text(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(c.box->isVisibleTo(form.get()));
        EXPECT_FALSE(form->printContext().*c.read);
        c.box->setChecked(true);
        EXPECT_TRUE(form->printContext().*c.read);
    }
    consult(41);
    for (const Choice& c : choices) {
        SCOPED_TRACE(c.caption);
        EXPECT_TRUE(c.box->isChecked());
        EXPECT_TRUE(form->printContext().*c.read);
        c.box->setChecked(false);
        EXPECT_FALSE(form->printContext().*c.read);
    }
}

// "Gerar - P C P" and "Gerar Ordem de Instalação" read the scratch rows as
// the O.S.: while an alteration is open they wait for "Gravar" or "Cancelar".
TEST_F(OsEditorForm, TheGenerationsWaitWhileTheOsIsAltered)
{
    consult(40);
    // (the installation order is offered to the installation firm only)
    const auto generations = [this](bool on) { EXPECT_EQ(form->item(QStringLiteral("Gerar1"))->isEnabled(), on); };
    generations(true);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    ASSERT_EQ(form->state.OSModo, QStringLiteral("2"));
    generations(false);
    form->BitBtn7Click();
    generations(true);

    // Every item removed on the screen, then "Cancelar": the editor ends the
    // O.S. as any "Cancelar" does, so the plan has no O.S. to plan nothing
    // of and mark planned; loaded again, the O.S. has its items.
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    while (!form->tMovitemp.isEmpty())
        form->cmdExcluirClick();
    form->BitBtn7Click();
    EXPECT_FALSE(form->loaded());
    form->Gerar1Click();
    EXPECT_TRUE(scalar("select PCP from MOVENTREGA where CODIGO = 40").isNull());
    consult(40);
    generations(true);
    EXPECT_EQ(form->tMovitemp.recordCount(), 2);
}

TEST_F(OsEditorForm, ModCDeliveryMarkedInThePanel)
{
    consult(40);
    form->GerarOrdemdeEntrega1Click();
    ASSERT_TRUE(form->ui->Panel18->isVisibleTo(form.get()));
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 501));
    form->DBGrid6CellClick();
    EXPECT_DOUBLE_EQ(form->ui->RealEdit4->value(), 3);
    form->ui->RealEdit4->setValue(4);
    prompts->expectInformation(kMaiorQueProduzida);
    form->BitBtn14Click();
    form->ui->RealEdit4->setValue(3);
    form->BitBtn14Click();
    form->BitBtn28Click();
    form->BitBtn2Click();
    const int codigo = form->ui->Edit1->text().toInt();
    EXPECT_EQ(scalar("select ORC_ORIGEM from MOVENTREGA where CODIGO = :c", {{"c", codigo}}).toString(),
              QStringLiteral("1532/1"));
    EXPECT_EQ(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 501").toString(), QStringLiteral("E"));
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = :c", {{"c", codigo}}), 1);
}

// A stone added to the O.S. while out of use keeps the kind "5" its product
// had: "Gerar Ordem de Entrega" lists it with the stones, its length and
// width open, and the delivery order carries its pieces by their area: both
// pieces cut to half their length are half the stone, valued so, and the
// stone is partly delivered.
TEST_F(OsEditorForm, AStoneAddedWhileOutOfUseIsDeliveredByItsArea)
{
    storeItem(503, 40, "5", 2,
              {{"DESCRICAO", "GRANITO FORA DE LINHA"}, {"COMPRIMENTO", 2.0}, {"LARGURA", 0.6}, {"QTDE_M2", 2.4}});
    consult(40);
    form->GerarOrdemdeEntrega1Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
    form->DBGrid6CellClick();
    EXPECT_TRUE(form->ui->RealEdit6->isEnabled());
    EXPECT_TRUE(form->ui->RealEdit8->isEnabled());
    EXPECT_DOUBLE_EQ(form->ui->RealEdit6->value(), 2);
    EXPECT_DOUBLE_EQ(form->ui->RealEdit8->value(), 0.6);
    form->ui->RealEdit6->setValue(1);
    form->BitBtn14Click();
    form->BitBtn28Click();
    form->BitBtn2Click();
    const int codigo = form->ui->Edit1->text().toInt();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = :c and ITEM_OS = 503 and QTDE_M2_E = 1.2 and TOTAL_VISTA = 50",
                    {{"c", codigo}}),
              1);
    EXPECT_EQ(count("MOVENTREGA1",
                    "where I_VENDAS = 503 and LIQUIDACAO = 'P' and QTDE_E = 2 and QTDE_M2_E = 1.2 and "
                    "COMPRIMENTO_E = 1 and LARGURA_E = 0.6"),
              1);
}

// A stone picked out of use in the editor has its length and width closed:
// it is sold by its pieces and holds no area. Delivered one piece of three,
// it is a third of the stone, partly delivered, and its other two pieces are
// offered again, and go as the rest of it.
TEST_F(OsEditorForm, AStoneAddedWhileOutOfUseWithNoAreaIsDeliveredByItsPieces)
{
    storeItem(503, 40, "5", 3, {{"DESCRICAO", "GRANITO FORA DE LINHA"}, {"TOTAL_VISTA", 300.0}});
    const auto deliverPieces = [&](double pieces) {
        consult(40);
        form->GerarOrdemdeEntrega1Click();
        EXPECT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
        form->DBGrid6CellClick();
        form->ui->RealEdit4->setValue(pieces);
        form->BitBtn14Click();
        form->BitBtn28Click();
        form->BitBtn2Click();
        return form->ui->Edit1->text().toInt();
    };
    const int first = deliverPieces(1);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = :c and ITEM_OS = 503 and QTDE_E = 1 and TOTAL_VISTA = 100",
                    {{"c", first}}),
              1);
    EXPECT_EQ(count("MOVENTREGA1", "where I_VENDAS = 503 and LIQUIDACAO = 'P' and QTDE_E = 1"), 1);

    const int rest = deliverPieces(2);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = :c and ITEM_OS = 503 and QTDE_E = 2 and TOTAL_VISTA = 200",
                    {{"c", rest}}),
              1);
    EXPECT_EQ(count("MOVENTREGA1", "where I_VENDAS = 503 and LIQUIDACAO = 'E' and QTDE_E = 3"), 1);
}

// A partly delivered row (2 of 5) marked with 3 and unmarked is partly
// delivered again, not open: "Marcar Todos" and a double click leave it, so
// no delivery order of all 5 is ever prepared over the 2 gone.
TEST_F(OsEditorForm, AnUnmarkedPartlyDeliveredRowStaysPartlyDelivered)
{
    consult(40);
    form->GerarOrdemdeEntrega1Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 501));
    form->DBGrid6CellClick();
    form->ui->RealEdit4->setValue(3);
    form->BitBtn14Click();
    ASSERT_EQ(form->tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString(), QStringLiteral("X"));
    form->BitBtn14Click();
    EXPECT_EQ(form->tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString(), QStringLiteral("P"));
    EXPECT_DOUBLE_EQ(form->tMovitemp.field(QStringLiteral("QTDE_E")).asDouble(), 2);
    form->BitBtn26Click();  // "Marcar Todos": the open row 502 only
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 501));
    EXPECT_EQ(form->tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString(), QStringLiteral("P"));
    prompts->expectInformation(kEntregueTotalOuParcial);
    form->DBGrid6DblClick();
    form->BitBtn28Click();
    form->BitBtn2Click();
    const int codigo = form->ui->Edit1->text().toInt();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = :c", {{"c", codigo}}), 1);
    EXPECT_EQ(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 501").toString(), QStringLiteral("P"));
    EXPECT_DOUBLE_EQ(scalar("select QTDE_E from MOVENTREGA1 where I_VENDAS = 501").toDouble(), 2);
}

// "Controle de Qualidade" opened while a "Mod. C" delivery order is marked
// changes nothing of it: the mark on a partly delivered item and its amount
// stay, the delivery list still lists only what may be delivered, and
// "Gravar" delivers what was marked.
TEST_F(OsEditorForm, QualityControlDuringADeliveryPreparationKeepsTheMarks)
{
    storeItem(503, 40, "3", 1, {{"DESCRICAO", "FURO"}});
    operations::registerForms();
    consult(40);
    form->GerarOrdemdeEntrega1Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 501));
    form->DBGrid6CellClick();
    form->ui->RealEdit4->setValue(3);
    form->BitBtn14Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 501));
    ASSERT_EQ(form->tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString(), QStringLiteral("X"));
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Consped_cq"), [](QDialog& d) { d.reject(); });
        form->ControledeQualidade1Click();
    }
    ASSERT_TRUE(form->ui->Panel18->isVisibleTo(form.get()));
    EXPECT_FALSE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 501));
    EXPECT_EQ(form->tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString(), QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(form->tMovitemp.field(QStringLiteral("QTDE_E")).asDouble(), 3);
    form->BitBtn28Click();
    form->BitBtn2Click();
    const int codigo = form->ui->Edit1->text().toInt();
    ASSERT_NE(codigo, 40);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = :c", {{"c", codigo}}), 1);
    EXPECT_DOUBLE_EQ(scalar("select QTDE_E from MOVENTREGA1 where N_VENDAS = :c", {{"c", codigo}}).toDouble(), 3);
    EXPECT_EQ(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 501").toString(), QStringLiteral("E"));
}

// "OK" with nothing, or less than nothing, to deliver marks nothing: the
// next "Gravar" makes no delivery order and the item stays undelivered.
TEST_F(OsEditorForm, ADeliveryOfNothingIsRefused)
{
    consult(40);
    form->GerarOrdemdeEntrega1Click();
    const int lines = count("MOVENTREGA1");
    for (const int item : {501, 502})  // partly delivered, not delivered
        for (const double typed : {0.0, -1.0}) {
            ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), item));
            const QString mark = form->tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString();
            form->DBGrid6CellClick();
            form->ui->RealEdit4->setValue(typed);
            prompts->expectInformation(kQtdeEntregaInvalida);
            form->BitBtn14Click();
            EXPECT_EQ(form->tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString(), mark) << item << " " << typed;
        }
    form->BitBtn28Click();
    prompts->expectInformation(kNadaGravar);
    form->BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1"), lines);
    EXPECT_DOUBLE_EQ(scalar("select QTDE_E from MOVENTREGA1 where I_VENDAS = 501").toDouble(), 2);
    EXPECT_TRUE(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 502").isNull());
}

// While a delivery order is prepared the model cannot change under it:
// "Mod. B", "Mod. C" and "Atualizar" wait for "Gravar" or "Cancelar", so the
// order saved carries the rows marked, not every open row whole.
TEST_F(OsEditorForm, TheModelStaysWhileADeliveryOrderIsPrepared)
{
    consult(40);
    form->GerarOrdemdeEntrega1Click();
    const auto& u = *form->ui;
    for (QWidget* held : {static_cast<QWidget*>(u.RadioButton1), static_cast<QWidget*>(u.RadioButton2),
                          static_cast<QWidget*>(u.BitBtn12)})
        EXPECT_FALSE(held->isEnabled()) << held->objectName().toStdString();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 501));
    form->DBGrid6CellClick();
    form->ui->RealEdit4->setValue(3);
    form->BitBtn14Click();
    u.RadioButton1->click();
    EXPECT_TRUE(u.RadioButton2->isChecked());
    form->BitBtn2Click();
    const int codigo = form->ui->Edit1->text().toInt();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = :c", {{"c", codigo}}), 1);
    EXPECT_TRUE(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 502").isNull());
    for (QWidget* back : {static_cast<QWidget*>(u.RadioButton1), static_cast<QWidget*>(u.RadioButton2),
                          static_cast<QWidget*>(u.BitBtn12)})
        EXPECT_TRUE(back->isEnabled()) << back->objectName().toStdString();
}

// "OK" marks the row and shows its amounts again at once, as a click on the
// same row, a key released in the list or coming into it shows them, the
// sizes included, so no raw-material line is marked with 0 m² and a second
// "OK" never acts on boxes left empty.
TEST_F(OsEditorForm, TheDeliveryListShowsTheCurrentRowAgain)
{
    storeItem(503, 40, "1", 2, {{"DESCRICAO", "BANCADA"}, {"COMPRIMENTO", 1.5}, {"LARGURA", 0.6}});
    consult(40);
    form->GerarOrdemdeEntrega1Click();
    uitest::showActive(form.get());
    auto* grid = form->ui->DBGrid6;
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a click on the row", [grid] { ostest::clickCell(grid, grid->currentIndex()); }},
        {"a key released in the list", [grid] { uitest::press(grid, Qt::Key_Shift); }},
        {"coming into the list", [grid] { grid->setFocus(Qt::TabFocusReason); }},
    };
    for (const Case& k : cases) {
        ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
        form->DBGrid6CellClick();
        form->ui->RealEdit4->setValue(1);
        form->ui->RealEdit4->setFocus();
        form->BitBtn14Click();
        EXPECT_EQ(form->ui->RealEdit4->value(), 2 - form->tMovitemp.field(QStringLiteral("QTDE_E")).asDouble())
            << "after \"OK\"";
        EXPECT_DOUBLE_EQ(form->ui->RealEdit6->value(), 1.5) << "after \"OK\"";
        EXPECT_DOUBLE_EQ(form->ui->RealEdit8->value(), 0.6) << "after \"OK\"";
        k.act();
        EXPECT_EQ(form->ui->RealEdit4->value(), 2 - form->tMovitemp.field(QStringLiteral("QTDE_E")).asDouble())
            << k.what;
        EXPECT_DOUBLE_EQ(form->ui->RealEdit6->value(), 1.5) << k.what;
        EXPECT_DOUBLE_EQ(form->ui->RealEdit8->value(), 0.6) << k.what;
    }
}

// A stone's length and width do not stay in the measure boxes of an item of
// another kind reached after it (a click, a right click, the arrows): "OK"
// marks the quantity typed of that item, not "Comprimento da peça, maior do
// que a produzida" over the stone's figures.
TEST_F(OsEditorForm, AnItemReachedAfterAStoneIsMarkedWithoutItsMeasures)
{
    storeItem(503, 40, "1", 2, {{"DESCRICAO", "BANCADA"}, {"COMPRIMENTO", 1.5}, {"LARGURA", 0.6}});
    storeItem(504, 40, "2", 2, {{"DESCRICAO", "SOLEIRA"}});
    consult(40);
    form->GerarOrdemdeEntrega1Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
    ASSERT_DOUBLE_EQ(form->ui->RealEdit6->value(), 1.5);
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 504));
    EXPECT_DOUBLE_EQ(form->ui->RealEdit4->value(), 2);
    EXPECT_DOUBLE_EQ(form->ui->RealEdit6->value(), 0);
    EXPECT_DOUBLE_EQ(form->ui->RealEdit8->value(), 0);
    form->ui->RealEdit4->setValue(1);
    form->BitBtn14Click();
    EXPECT_EQ(form->tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString(), QStringLiteral("X"));
    EXPECT_DOUBLE_EQ(form->tMovitemp.field(QStringLiteral("QTDE_E")).asDouble(), 1);
}

// A stone's pieces all delivered through "OK" of the delivered-quantity
// panel, in one delivery order or one piece at a time, deliver the stone:
// its m² as the sale stored them (at two decimals, 1,00 for 3 x 1,00 x
// 0,333; at three, 0,924 for 3 x 0,555 x 0,555), whatever the pieces' own
// product holds past them, the item "E" and its lines worth the item. The
// sizes come as the item keeps them, at three decimals.
TEST_F(OsEditorForm, AStoneWhosePiecesAllWentIsDelivered)
{
    struct Road {
        const char* what;
        double comprimento, largura, m2;
        QList<double> pieces;  // "Qtde" of each delivery order
    };
    const Road roads[] = {
        {"0,999 m² stored as 1,00, at once", 1.0, 0.333, 1.0, {3}},
        {"0,999 m² stored as 1,00, piece by piece", 1.0, 0.333, 1.0, {1, 1, 1}},
        {"1,002 m² stored as 1,00, at once", 1.0, 0.334, 1.0, {3}},
        {"1,002 m² stored as 1,00, piece by piece", 1.0, 0.334, 1.0, {1, 1, 1}},
        {"0,924075 m² stored as 0,924, two and one", 0.555, 0.555, 0.924, {2, 1}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        exec("delete from MOVENTREGA1 where N_VENDAS not in (40, 41) or I_VENDAS = 503");
        exec("delete from MOVENTREGA where CODIGO not in (40, 41)");
        storeItem(503, 40, "1", 3,
                  {{"DESCRICAO", "BANCADA"},
                   {"COMPRIMENTO", road.comprimento},
                   {"LARGURA", road.largura},
                   {"QTDE_M2", road.m2}});
        double delivered = 0;
        for (const double pieces : road.pieces) {
            consult(40);
            form->GerarOrdemdeEntrega1Click();
            ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
            form->DBGrid6CellClick();
            EXPECT_DOUBLE_EQ(form->ui->RealEdit4->value(), 3 - delivered);
            EXPECT_DOUBLE_EQ(form->ui->RealEdit6->value(), road.comprimento);
            EXPECT_DOUBLE_EQ(form->ui->RealEdit8->value(), road.largura);
            form->ui->RealEdit4->setValue(pieces);
            form->BitBtn14Click();
            ASSERT_EQ(form->tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString(), QStringLiteral("X"));
            form->BitBtn28Click();
            form->BitBtn2Click();
            ASSERT_NE(form->ui->Edit1->text().toInt(), 40);
            delivered += pieces;
            EXPECT_EQ(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 503").toString(),
                      delivered < 3 ? QStringLiteral("P") : QStringLiteral("E"))
                << delivered;
        }
        EXPECT_DOUBLE_EQ(scalar("select QTDE_E from MOVENTREGA1 where I_VENDAS = 503").toDouble(), 3);
        EXPECT_DOUBLE_EQ(scalar("select QTDE_M2_E from MOVENTREGA1 where I_VENDAS = 503").toDouble(), road.m2);
        const QString lines = QStringLiteral(" from MOVENTREGA1 where ITEM_OS = 503");
        EXPECT_EQ(count("MOVENTREGA1", "where ITEM_OS = 503"), road.pieces.size());
        EXPECT_DOUBLE_EQ(scalar("select sum(QTDE_M2_E)" + lines).toDouble(), road.m2);
        EXPECT_DOUBLE_EQ(scalar("select sum(TOTAL_VISTA)" + lines).toDouble(), 100);
    }
}

// Only the rounding of the sale's area goes with the last pieces: a piece
// that went smaller before (1,00 x 0,50 of 1,00 x 0,60) left 0,10 m² that the
// last two pieces do not hold. They carry their own 1,20 m², as the delivery
// note prints them, and the stone, partly delivered with nothing left to go,
// is offered "Corrigir".
TEST_F(OsEditorForm, TheLastPiecesCarryOnlyTheRoundingOfTheStonesArea)
{
    storeItem(503, 40, "1", 3, {{"DESCRICAO", "BANCADA"}, {"COMPRIMENTO", 1.0}, {"LARGURA", 0.6}, {"QTDE_M2", 1.8}});
    struct Part {
        double pieces, largura;
    };
    for (const Part part : {Part{1, 0.5}, Part{2, 0.6}}) {
        consult(40);
        form->GerarOrdemdeEntrega1Click();
        ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
        form->DBGrid6CellClick();
        form->ui->RealEdit4->setValue(part.pieces);
        form->ui->RealEdit8->setValue(part.largura);
        form->BitBtn14Click();
        ASSERT_EQ(form->tMovitemp.field(QStringLiteral("TIPO_ITEM")).asString(), QStringLiteral("X"));
        form->BitBtn28Click();
        form->BitBtn2Click();
        ASSERT_NE(form->ui->Edit1->text().toInt(), 40);
    }
    EXPECT_DOUBLE_EQ(scalar("select QTDE_M2_E from MOVENTREGA1 where ITEM_OS = 503 and QTDE_E = 2").toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(scalar("select QTDE_M2_E from MOVENTREGA1 where I_VENDAS = 503").toDouble(), 1.7);
    EXPECT_EQ(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 503").toString(), QStringLiteral("P"));
    consult(40);
    form->GerarOrdemdeEntrega1Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
    form->DBGrid6CellClick();
    EXPECT_TRUE(form->ui->Button4->isVisibleTo(form.get()));
}

// A stone left partly delivered with all its pieces gone (its pieces'
// product, 0,99 m² of 1,00, stored before they carried what was left) has
// nothing more to deliver: the delivery list offers "Corrigir", which
// records it delivered as ordered. A stone with pieces still to go is not
// offered it.
TEST_F(OsEditorForm, AStoneLeftPartlyDeliveredWithNoPieceLeftIsCorrected)
{
    storeItem(503, 40, "1", 3,
              {{"DESCRICAO", "BANCADA"},
               {"COMPRIMENTO", 1.0},
               {"LARGURA", 0.333},
               {"QTDE_M2", 1.0},
               {"QTDE_E", 3},
               {"QTDE_M2_E", 0.99},
               {"LIQUIDACAO", "P"}});
    storeItem(504, 40, "1", 3,
              {{"DESCRICAO", "SOLEIRA"},
               {"COMPRIMENTO", 1.0},
               {"LARGURA", 0.333},
               {"QTDE_M2", 1.0},
               {"QTDE_E", 2},
               {"QTDE_M2_E", 0.66},
               {"LIQUIDACAO", "P"}});
    consult(40);
    form->GerarOrdemdeEntrega1Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 504));
    form->DBGrid6CellClick();
    EXPECT_FALSE(form->ui->Button4->isVisibleTo(form.get()));
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
    form->DBGrid6CellClick();
    EXPECT_DOUBLE_EQ(form->ui->RealEdit4->value(), 0);
    ASSERT_TRUE(form->ui->Button4->isVisibleTo(form.get()));
    prompts->expectConfirm(kConfirmaCorrecao, true);
    form->Button4Click();
    EXPECT_EQ(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 503").toString(), QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(scalar("select QTDE_M2_E from MOVENTREGA1 where I_VENDAS = 503").toDouble(), 1);
    EXPECT_EQ(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 504").toString(), QStringLiteral("P"));
}

// "Corrigir" answered "Não" leaves the delivery list on the row it was on,
// with that row's boxes and "Corrigir": the next "Corrigir" corrects that
// row, not the list's first one.
TEST_F(OsEditorForm, CorrigirAnsweredNoStaysOnItsRow)
{
    storeItem(503, 40, "2", 2, {{"DESCRICAO", "TAMPO"}, {"AMBIENTE", "SALA"}, {"QTDE_E", 3}, {"LIQUIDACAO", "P"}});
    consult(40);
    form->GerarOrdemdeEntrega1Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 503));
    form->DBGrid6CellClick();
    ASSERT_TRUE(form->ui->Button4->isVisibleTo(form.get()));
    prompts->expectConfirm(kConfirmaCorrecao, false);
    form->ui->Button4->click();
    EXPECT_EQ(form->tMovitemp.field(QStringLiteral("ITEM_IND")).asInt(), 503);
    EXPECT_DOUBLE_EQ(form->ui->RealEdit4->value(), -1);
    EXPECT_TRUE(form->ui->Button4->isVisibleTo(form.get()));
    prompts->expectConfirm(kConfirmaCorrecao, true);
    form->ui->Button4->click();
    EXPECT_EQ(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 503").toString(), QStringLiteral("E"));
    EXPECT_DOUBLE_EQ(scalar("select QTDE_E from MOVENTREGA1 where I_VENDAS = 503").toDouble(), 2);
    EXPECT_EQ(scalar("select LIQUIDACAO from MOVENTREGA1 where I_VENDAS = 501").toString(), QStringLiteral("P"));
    EXPECT_DOUBLE_EQ(scalar("select QTDE_E from MOVENTREGA1 where I_VENDAS = 501").toDouble(), 2);
}

TEST_F(OsEditorForm, ASearchThatChoseNothingLeavesTheEditorEmpty)
{
    consult(40);
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("TF_Consped_rm"), [](QDialog& d) {
        auto& s = static_cast<TF_Consped_rm&>(d);
        s.ui->Edit1->setText(QStringLiteral("NINGUEM"));
        s.Edit1Change();
        s.close();
    });
    form->BitBtn5Click();
    EXPECT_FALSE(form->loaded());
    EXPECT_TRUE(form->ui->Edit1->text().isEmpty());
    EXPECT_FALSE(form->ui->BitBtn4->isEnabled());
}

// "Alterar", a new client name and notes typed, every item excluded, then
// "Cancelar": the stored O.S. keeps its items, and the editor stands empty
// as after any "Cancelar", nothing typed nor the O.S.'s number left on it.
TEST_F(OsEditorForm, CancelarAfterEveryItemExcludedLeavesTheEditorEmpty)
{
    consult(41);
    storeItem(511, 41, "2", 1, {{"DESCRICAO", "CUBA"}});
    storeItem(512, 41, "2", 1, {{"DESCRICAO", "VALVULA"}});
    consult(41);
    form->BitBtn4Click();
    form->ui->Edit2->setText(QStringLiteral("JOSE NOVO"));
    form->ui->Memo2->setPlainText(QStringLiteral("OBSERVACAO DIGITADA"));
    while (!form->tMovitemp.isEmpty()) {
        form->tMovitemp.first();
        form->cmdExcluirClick();
    }
    form->BitBtn7Click();
    EXPECT_FALSE(form->loaded());
    EXPECT_TRUE(form->state.OSModo.isEmpty());
    for (const QString& shown : {form->ui->Edit1->text(), form->ui->Edit2->text(), form->ui->Memo2->toPlainText()})
        EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
    EXPECT_FALSE(form->ui->BitBtn4->isEnabled());
    EXPECT_TRUE(form->ui->BitBtn5->isEnabled());
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 41"), 2);
    EXPECT_EQ(scalar("select NOMCLI from MOVENTREGA where CODIGO = 41").toString(), QStringLiteral("BRUNO"));
}

// "Atualizar" refused by the database leaves the model stored ("Mod. B")
// ticked with its caption, so "Incluir" includes as "Mod. B" does.
TEST_F(OsEditorForm, ARefusedAtualizarTicksTheStoredModelAgain)
{
    exec("update PARAM set ENTREGA = '1'");
    form = std::make_unique<TF_Vendas_rm>(nullptr, ctx);
    form->show();
    ASSERT_TRUE(form->ui->RadioButton1->isChecked());
    exec("create exception E_RECUSA_PARAM 'recusado'");
    exec("create trigger T_RECUSA_PARAM for PARAM before update as begin exception E_RECUSA_PARAM; end");
    form->ui->RadioButton2->click();
    EXPECT_EQ(form->ui->cmdNovo->text(), QStringLiteral("Desdobrar"));
    prompts->answerOthersBy(testsupport::sayYes);
    form->BitBtn12Click();
    EXPECT_EQ(scalar("select ENTREGA from PARAM").toString(), QStringLiteral("1"));
    EXPECT_TRUE(form->ui->RadioButton1->isChecked());
    EXPECT_FALSE(form->ui->RadioButton2->isChecked());
    EXPECT_EQ(form->ui->cmdNovo->text(), QStringLiteral("Incluir"));
}

// "Gerar Ordem de Entrega" ("Mod. C") on an O.S. whose goods all went:
// "Não possui itens para entrega.", and nothing is prepared, so the
// installation order and the production plan stay offered, and the list
// shows the O.S.'s items again.
TEST_F(OsEditorForm, NothingToDeliverPreparesNothing)
{
    // (the installation order is offered to the installation firm only)
    ctx.companyCnpj = kInstallationFirm;
    form = std::make_unique<TF_Vendas_rm>(nullptr, ctx);
    form->show();
    exec("update MOVENTREGA1 set LIQUIDACAO = 'E' where N_VENDAS = 40");
    consult(40);
    prompts->expectInformation(kSemItensEntrega);
    form->GerarOrdemdeEntrega1Click();
    EXPECT_TRUE(form->state.OSModo.isEmpty());
    EXPECT_TRUE(form->state.NovoDocModo.isEmpty());
    EXPECT_TRUE(form->item(QStringLiteral("GerarOrdemdeInstalao1"))->isEnabled());
    EXPECT_TRUE(form->item(QStringLiteral("Gerar1"))->isEnabled());
    EXPECT_FALSE(form->ui->Panel18->isVisible());
    EXPECT_EQ(form->tMovitemp.recordCount(), 2);
    EXPECT_TRUE(form->ui->BitBtn4->isEnabled());
    EXPECT_TRUE(form->ui->BitBtn5->isEnabled());
}

// The search concludes an O.S. (its items with it); the O.S. loaded when it
// closes offers "Gerar Ordem de Entrega", as any load does.
TEST_F(OsEditorForm, TheDeliveryEntryIsOfferedAfterAConclusionInTheSearch)
{
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("TF_Consped_rm"), [](QDialog& d) {
        auto& s = static_cast<TF_Consped_rm&>(d);
        ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 40));
        s.InformaraDatadeConclusodaOS1Click();
        s.BitBtn4Click();
        ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 41));
        s.ui->BitBtn1->click();
    });
    form->BitBtn5Click();
    ASSERT_FALSE(scalar("select DT_CONCLUSAO from MOVENTREGA1 where I_VENDAS = 502").isNull());
    ASSERT_TRUE(form->loaded());
    EXPECT_TRUE(form->item(QStringLiteral("GerarOrdemdeEntrega1"))->isEnabled());
}

}  // namespace

namespace {

// Two seats alter O.S. 40: the other seat saves the valve at 4 pieces while
// this one typed 3 and a new client name. This seat's "Gravar" is refused
// and the window goes on: still altering, the rows and boxes as typed, the
// delivery entry still held, "Sair" live; pressed again it is refused
// again. "Cancelar" and "Consultar" read the other seat's save.
class OsEditorFormTwoSeats : public OsEditorForm {};

TEST_F(OsEditorFormTwoSeats, AnAlterationOverAnotherSeatsSaveIsRefusedAndTheWindowGoesOn)
{
    const QString altering = QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?");
    consult(40);
    prompts->expectConfirm(altering, true);
    form->BitBtn4Click();
    ASSERT_EQ(form->state.OSModo, QStringLiteral("2"));
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
    form->BitBtn15Click();
    form->ui->RealEdit1->setValue(3);
    form->RealEdit1Exit();
    form->BitBtn13Click();
    form->ui->Edit2->setText(QStringLiteral("ANA PAULA"));

    auto other = openAnother();
    constexpr int kOtherUser = 8;
    {
        kit::db::Transaction tr(*other);
        const auto h = readOsHeader(tr, 40);
        loadOsItems(tr, *h, kOtherUser);
        OsSaveInput in;
        in.codigo = 40;
        in.codcli = QStringLiteral("1");
        in.nomcli = QStringLiteral("ANA");
        in.vendedor = in.repCom = QStringLiteral("PEDRO");
        in.today = in.dateBox = QDate(2025, 3, 10);
        in.user = kOtherUser;
        in.auditUser = {QStringLiteral("00008"), QStringLiteral("JOAO")};
        in.version = keepOsVersion(tr, *h);
        kit::db::execute(tr, QStringLiteral("update X_MOVITEMP set QTDE = 4 where USUARIO = 8 and ITEM_IND = 502"));
        tr.commit();
        ASSERT_TRUE(OsSave(*other).save(in).saved);
    }

    for (int press = 0; press < 2; ++press) {
        prompts->expectInformation(kErroGravacao + u'\n' + kit::db::kRowChangedText);
        form->BitBtn2Click();
        EXPECT_DOUBLE_EQ(scalar("select QTDE from MOVENTREGA1 where I_VENDAS = 502").toDouble(), 4);
        EXPECT_EQ(scalar("select NOMCLI from MOVENTREGA where CODIGO = 40").toString(), QStringLiteral("ANA"));
        EXPECT_EQ(form->state.OSModo, QStringLiteral("2"));
        ASSERT_TRUE(form->loaded());
        ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
        EXPECT_DOUBLE_EQ(form->tMovitemp.field(QStringLiteral("QTDE")).asDouble(), 3);
        EXPECT_EQ(form->ui->Edit2->text(), QStringLiteral("ANA PAULA"));
        EXPECT_TRUE(form->ui->BitBtn2->isEnabled());
        EXPECT_TRUE(form->ui->BitBtn7->isEnabled());
        EXPECT_TRUE(form->ui->BitBtn3->isEnabled());
        EXPECT_FALSE(form->item(QStringLiteral("GerarOrdemdeEntrega1"))->isEnabled());
    }

    form->BitBtn7Click();
    consult(40);
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
    EXPECT_DOUBLE_EQ(form->tMovitemp.field(QStringLiteral("QTDE")).asDouble(), 4);
    prompts->expectConfirm(altering, true);
    form->BitBtn4Click();
    form->ui->Edit2->setText(QStringLiteral("ANA PAULA"));
    form->BitBtn2Click();
    EXPECT_FALSE(form->loaded());
    EXPECT_EQ(scalar("select NOMCLI from MOVENTREGA where CODIGO = 40").toString(), QStringLiteral("ANA PAULA"));
    EXPECT_DOUBLE_EQ(scalar("select QTDE from MOVENTREGA1 where I_VENDAS = 502").toDouble(), 4);
}

// The rows of the item list in the order shown, by their scratch key.
QList<int> shownOrder(const kit::db::DataSet& rows)
{
    QList<int> out;
    for (int i = 0; i < rows.recordCount(); ++i)
        out << rows.fieldAt(i, QStringLiteral("COD1")).asInt();
    return out;
}

// An item split, one part altered and confirmed (the list shows the part
// just confirmed first among its item's parts), then "Gravar" refused
// because the O.S. was saved elsewhere meanwhile: the list reads its rows
// back in the order it showed them, on the same row, not in another order
// of the parts.
TEST_F(OsEditorForm, ARefusedGravarShowsTheItemsInTheOrderTheyWereShown)
{
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
    form->DBGrid1CellClick();
    form->cmdNovoClick();
    // the part first listed is altered: confirmed, it is listed first of
    // the two by the newer key
    const int cod2 = form->tMovitemp.field(QStringLiteral("COD2")).asInt();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("COD2"), cod2));
    form->DBGrid1CellClick();
    form->BitBtn15Click();
    form->ui->RealEdit1->setValue(3);
    form->RealEdit1Exit();
    form->BitBtn13Click();
    const QList<int> shown = shownOrder(form->tMovitemp);
    const int current = form->tMovitemp.field(QStringLiteral("COD1")).asInt();
    ASSERT_EQ(shown.size(), 3);

    // the O.S. saved elsewhere since it was read
    exec("update MOVENTREGA set NOMCLI = 'OUTRO CLIENTE' where CODIGO = 40");
    prompts->expectInformation(kErroGravacao + u'\n' + kit::db::kRowChangedText);
    form->BitBtn2Click();
    ASSERT_TRUE(form->loaded());
    EXPECT_EQ(shownOrder(form->tMovitemp), shown);
    EXPECT_EQ(form->tMovitemp.field(QStringLiteral("COD1")).asInt(), current);
}

class OsSearchForm : public ostest::OsTest {};

// A date panel acts on the O.S. it was opened for, whose checks it passed:
// the list and its searches stand still while it is open, and "OK" writes
// that O.S. wherever the list's cursor stands by then.
TEST_F(OsSearchForm, ADatePanelWritesTheOsItWasOpenedFor)
{
    storeOs(40, 1532, 1);
    storeOs(41, 1533, 1);
    TF_Consped_rm s(nullptr, ctx);
    s.show();
    ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 40));
    s.InformaraDatadeConclusodaOS1Click();
    ASSERT_TRUE(s.ui->Panel4->isVisible());
    for (QWidget* w :
         std::initializer_list<QWidget*>{s.ui->DBGrid1, s.ui->Edit1, s.ui->RadioButton4, s.ui->RadioButton8})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 41));
    s.BitBtn4Click();
    EXPECT_FALSE(scalar("select DT_CONCLUSAO from MOVENTREGA where CODIGO = 40").isNull());
    EXPECT_TRUE(scalar("select DT_CONCLUSAO from MOVENTREGA where CODIGO = 41").isNull());
    EXPECT_FALSE(s.ui->Panel4->isVisible());
    EXPECT_TRUE(s.ui->DBGrid1->isEnabled());
    EXPECT_TRUE(s.ui->Edit1->isEnabled());
    s.close();
}

TEST_F(OsSearchForm, AStatusActionRebuildsTheSameListOnTheRowActedOnOrTheNext)
{
    storeOs(40, 1532, 1);
    storeOs(41, 1533, 1);
    storeOs(42, 1534, 1);
    storeItem(501, 40, "2", 1);
    TF_Consped_rm s(nullptr, ctx);
    s.show();
    ASSERT_EQ(s.search().list().recordCount(), 3);
    // The delivery date on an O.S. list is refused.
    prompts->expectInformation(kNaoSeTrataDeEntrega);
    s.InformaraDatadaEntrega1Click();

    ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), 41));
    s.InformaraDatadeConclusodaOS1Click();
    // An empty or impossible date is told as any date box tells it.
    const QDate today = s.ui->MaskEdit4->date();
    for (const char* typed : {"", "31/02/2026"}) {
        s.ui->MaskEdit4->setText(QString::fromLatin1(typed));
        prompts->expectInformation(kit::text::notADate(s.ui->MaskEdit4->text()));
        s.BitBtn4Click();
        EXPECT_TRUE(s.ui->Panel4->isVisible());
        EXPECT_TRUE(scalar("select DT_CONCLUSAO from MOVENTREGA where CODIGO = 41").isNull());
    }
    s.ui->MaskEdit4->setDate(today);
    s.BitBtn4Click();
    // Concluded, it leaves "Em Produção": the row after it is current.
    EXPECT_EQ(s.search().list().recordCount(), 2);
    EXPECT_EQ(s.search().currentCodigo(), 42);

    s.ui->RadioButton8->setChecked(true);
    ASSERT_EQ(s.search().currentCodigo(), 41);
    prompts->expectConfirm(kEstornaConclusao, false);
    s.InformaraDatadeConclusodaOS1Click();
    s.BitBtn4Click();
    EXPECT_EQ(s.search().currentCodigo(), 41);
    s.close();
    EXPECT_EQ(s.chosenCodigo(), 41);
}

}  // namespace

namespace {

// "Incluir" through the product picker (a stand-in that writes what the
// picker writes), confirmed and saved: the added item carries "99999" and
// its product's code, sits after the row the grid stood on, and is priced by
// its own values.
class OsEditorInclusion : public OsEditorForm {
protected:
    void SetUp() override
    {
        OsEditorForm::SetUp();
        insert("PRODUTOS", {{"CODIGO", 30}, {"LINHA", "3"}, {"DESCRICAO", "FURO"}, {"C_FABRICANTE", "F30"}});
    }
    ostest::PickerStandIn picker{QStringLiteral("TF_Pespro")};
};

TEST_F(OsEditorInclusion, AnAddedItemIsStoredWithThePrefixAndItsOwnPrice)
{
    ctx.controle = switchesOn({36}, 50);
    exec("update PARAM set CONTROLE = :c", {{"c", ctx.controle}});
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 501));
    const int cod2 = form->tMovitemp.field(QStringLiteral("COD2")).asInt();
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
        sales::pickers::ItemLineFill f;
        f.hasItem = true;
        f.productCode = 30;
        f.description = QStringLiteral("FURO");
        f.unit = QStringLiteral("UN");
        f.unitPrice = kit::text::Money(12);
        f.groupCodeText = QStringLiteral("1");
        sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
        d.accept();
    });
    form->cmdIncluirClick();
    EXPECT_EQ(form->ui->Edit3->text(), QStringLiteral("FURO"));
    form->ui->Edit15->setText(QStringLiteral("COZINHA"));
    form->ui->RealEdit1->setValue(2);
    form->RealEdit1Exit();
    EXPECT_DOUBLE_EQ(form->ui->RealEdit7->value(), 24);
    form->BitBtn13Click();
    EXPECT_EQ(form->tMovitemp.field(QStringLiteral("COD_PRODUTO")).asString(), QStringLiteral("9999930"));
    EXPECT_EQ(form->tMovitemp.field(QStringLiteral("COD2")).asInt(), cod2 + 1);
    form->BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1",
                    "where N_VENDAS = 40 and COD_PRODUTO = '9999930' and TOTAL_VISTA = 24 "
                    "and N_FABRICANTE = 'F30' and TIPO_ITEM = '3'"),
              1);
}

// A "&Confirma" the database refuses, then the item included and confirmed
// again once the refusal has passed: the item is stored once, the refused
// row not beside it.
TEST_F(OsEditorInclusion, AnAddedItemWhoseConfirmWasRefusedIsStoredOnce)
{
    exec("create exception E_RECUSA_OS 'recusado'");
    exec(
        "create trigger T_RECUSA_OS for X_MOVITEMP before insert as begin "
        "if (rdb$get_context('USER_SESSION', 'RECUSA') = 'S') then exception E_RECUSA_OS; end");
    const auto refusing = [&](const char* on) {
        scalar("select rdb$set_context('USER_SESSION', 'RECUSA', :s) from rdb$database",
               {{"s", QString::fromLatin1(on)}});
    };
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    const auto includeFuro = [&] {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = 30;
            f.description = QStringLiteral("FURO");
            f.unit = QStringLiteral("UN");
            f.unitPrice = kit::text::Money(12);
            f.groupCodeText = QStringLiteral("1");
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        form->cmdIncluirClick();
        form->ui->Edit15->setText(QStringLiteral("COZINHA"));
    };
    includeFuro();
    refusing("S");
    prompts->expectError(kit::db::kServerRefused);
    kit::ui::guarded([&] { form->BitBtn13Click(); });
    refusing("");
    includeFuro();
    kit::ui::guarded([&] { form->BitBtn13Click(); });
    form->BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and COD_PRODUTO = '9999930'"), 1);
}

// A "&Confirma" the database refuses leaves the item line open as it stood:
// once the refusal has passed, "&Confirma" again (no "Incluir") stores the
// item once, as typed; a "Gravar" before it stores nothing refused.
TEST_F(OsEditorInclusion, ARefusedConfirmLeavesTheLineOpenToBeConfirmedAgain)
{
    exec("create exception E_RECUSA_OS 'recusado'");
    exec(
        "create trigger T_RECUSA_OS for X_MOVITEMP before insert as begin "
        "if (rdb$get_context('USER_SESSION', 'RECUSA') = 'S') then exception E_RECUSA_OS; end");
    const auto refusing = [&](const char* on) {
        scalar("select rdb$set_context('USER_SESSION', 'RECUSA', :s) from rdb$database",
               {{"s", QString::fromLatin1(on)}});
    };
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = 30;
            f.description = QStringLiteral("FURO");
            f.unit = QStringLiteral("UN");
            f.unitPrice = kit::text::Money(12);
            f.groupCodeText = QStringLiteral("1");
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        form->cmdIncluirClick();
    }
    form->ui->Edit15->setText(QStringLiteral("COZINHA"));
    form->ui->RealEdit1->setValue(4);
    form->RealEdit1Exit();
    const bool quantityOn = form->ui->RealEdit1->isEnabled();
    refusing("S");
    prompts->expectError(kit::db::kServerRefused);
    form->ui->BitBtn13->click();
    refusing("");
    EXPECT_FALSE(form->tMovitemp.isEditing());
    EXPECT_EQ(form->ui->RealEdit1->isEnabled(), quantityOn);
    EXPECT_EQ(form->ui->RealEdit1->value(), 4);
    EXPECT_EQ(form->ui->Edit3->text(), QStringLiteral("FURO"));
    ASSERT_TRUE(form->ui->BitBtn13->isEnabled());
    form->ui->BitBtn13->click();
    form->BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and COD_PRODUTO = '9999930' and QTDE = 4"), 1);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and COD_PRODUTO = '9999930'"), 1);
}

// "Mod. B" adds an item through "Incluir" (cmdNovo): the item confirmed is
// the picker's, under its product's own code. The grid holds still until
// "&Confirma", so no click on a row puts that row back in the boxes.
TEST_F(OsEditorInclusion, ModelBIncluirStoresThePickersItem)
{
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    form->ui->RadioButton1->setChecked(true);
    ASSERT_EQ(form->ui->cmdNovo->text(), QStringLiteral("Incluir"));
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
        sales::pickers::ItemLineFill f;
        f.hasItem = true;
        f.productCode = 30;
        f.description = QStringLiteral("FURO");
        f.unit = QStringLiteral("UN");
        f.unitPrice = kit::text::Money(12);
        f.groupCodeText = QStringLiteral("1");
        sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
        d.accept();
    });
    form->cmdNovoClick();
    EXPECT_FALSE(form->ui->DBGrid1->isEnabled());
    EXPECT_EQ(form->ui->Edit3->text(), QStringLiteral("FURO"));
    form->ui->Edit15->setText(QStringLiteral("COZINHA"));
    form->ui->RealEdit1->setValue(2);
    form->RealEdit1Exit();
    form->BitBtn13Click();
    EXPECT_TRUE(form->ui->DBGrid1->isEnabled());
    form->BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1",
                    "where N_VENDAS = 40 and COD_PRODUTO = '30' and DESCRICAO = 'FURO' and AMBIENTE = 'COZINHA' "
                    "and QTDE = 2 and TOTAL_VISTA = 24"),
              1);
}

// "Mod. B" "Incluir" with a product picked, then "Mod. C" and "Desdobrar"
// on a row: the split drops the item picked and not confirmed, "&Confirma"
// stays off, and "Gravar" stores the row and its copy only, never the
// picked product under the row's description.
TEST_F(OsEditorInclusion, DesdobrarDropsAnItemPickedAndNotConfirmed)
{
    consult(40);
    prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
    form->BitBtn4Click();
    form->ui->RadioButton1->setChecked(true);
    ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), 502));
    form->DBGrid1CellClick();
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = 30;
            f.description = QStringLiteral("FURO");
            f.unit = QStringLiteral("UN");
            f.unitPrice = kit::text::Money(12);
            f.groupCodeText = QStringLiteral("1");
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        form->cmdNovoClick();
    }
    ASSERT_EQ(form->ui->Edit3->text(), QStringLiteral("FURO"));
    form->ui->RadioButton2->setChecked(true);
    ASSERT_EQ(form->ui->cmdNovo->text(), QStringLiteral("Desdobrar"));
    form->cmdNovoClick();
    EXPECT_FALSE(form->ui->BitBtn13->isEnabled());
    form->RealEdit1Exit();  // the quantity box left
    EXPECT_FALSE(form->ui->BitBtn13->isEnabled());
    form->ui->BitBtn13->click();
    form->BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and DESCRICAO = 'VALVULA' and COD_PRODUTO = '10'"), 2);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and COD_PRODUTO in ('30', '9999930')"), 0);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40"), 3);
}

// The item line between two commands: the O.S. 40 with a granite (3 pieces
// 2,00 x 0,60 at 250,00 the m², 900,00, a surcharge of 15,00) and a sill of
// 750,00 shown last; "Incluir" over a row shown, a stone's quantity, "Mod. B"
// after the granite, "Gravar" or "Excluir" while an item is in the boxes.
// Each row ends in what MOVENTREGA1 stores.
class OsItemLineTest : public OsEditorInclusion {
protected:
    void SetUp() override
    {
        OsEditorInclusion::SetUp();
        insert("PRODUTOS", {{"CODIGO", 31}, {"LINHA", "3"}, {"DESCRICAO", "PUXADOR"}, {"AD_DESCONTO", 10.0}});
        storeItem(503, 40, "1", 3,
                  {{"DESCRICAO", "GRANITO"},
                   {"COD_PRODUTO", "20"},
                   {"UM", "M2"},
                   {"COMPRIMENTO", 2.0},
                   {"LARGURA", 0.6},
                   {"QTDE_M2", 3.6},
                   {"PRECO_UNIT", 250.0},
                   {"TOTAL_VISTA", 900.0},
                   {"TOTAL_PRAZO", 15.0}});
        storeItem(504, 40, "2", 1,
                  {{"DESCRICAO", "SOLEIRA"},
                   {"AMBIENTE", "SALA"},
                   {"PRECO_UNIT", 750.0},
                   {"PRECO_VISTA", 750.0},
                   {"TOTAL_VISTA", 750.0}});
        exec("update PARAM set IND_SER = '0'");
    }
    // The editor opened now, with the switches as they stand.
    void reopen()
    {
        form = std::make_unique<TF_Vendas_rm>(nullptr, ctx);
        form->show();
    }
    void alter()
    {
        consult(40);
        prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
        form->BitBtn4Click();
        ASSERT_EQ(form->state.OSModo, QStringLiteral("2"));
    }
    void clickRow(int item)
    {
        ASSERT_TRUE(form->tMovitemp.locate(QStringLiteral("ITEM_IND"), item));
        form->DBGrid1CellClick();
    }
    // The picker choosing `code` at `price` (with the product's percentage
    // when it has one) through `press` ("Incluir" of either model).
    void pick(void (TF_Vendas_rm::*press)(), int code, const char* name, double price,
              std::optional<double> percent = std::nullopt)
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [=](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = code;
            f.description = QString::fromLatin1(name);
            f.unit = QStringLiteral("UN");
            f.unitPrice = kit::text::Money::fromDouble(price);
            f.surcharge = percent;
            f.groupCodeText = QStringLiteral("1");
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        (form.get()->*press)();
    }
    // The stored figures of an item: PRECO_UNIT, QTDE, QTDE_M2, TOTAL_VISTA, TOTAL_PRAZO.
    QString stored(const QString& where)
    {
        kit::db::Transaction tr(db());
        kit::db::Query q(tr, QStringLiteral("select PRECO_UNIT, QTDE, QTDE_M2, TOTAL_VISTA, TOTAL_PRAZO from "
                                            "MOVENTREGA1 where N_VENDAS = 40 and ") +
                                 where);
        q.open();
        if (q.eof())
            return QStringLiteral("none");
        QStringList f;
        for (int i = 0; i < 5; ++i)
            f << kit::text::money(q.field(i).money());
        q.next();
        return q.eof() ? f.join(QStringLiteral(" / ")) : QStringLiteral("twice");
    }
};

TEST_F(OsItemLineTest, TheItemLineStoresTheRowItShows)
{
    struct Case {
        const char* what;
        std::function<void()> walk;
        const char* where;   // the item stored
        const char* expect;  // PRECO_UNIT / QTDE / QTDE_M2 / TOTAL_VISTA / TOTAL_PRAZO
    };
    const Case cases[] = {
        // "Incluir" over the sill shown (750,00): "&Confirma" waits for the
        // quantity's leaving, which prices the pick; nothing of the sill stays.
        {"Incluir over a row shown",
         [&] {
             alter();
             pick(&TF_Vendas_rm::cmdIncluirClick, 30, "FURO", 12);
             EXPECT_EQ(form->ui->RealEdit7->value(), 0);
             form->ui->Edit15->setText(QStringLiteral("COZINHA"));
             EXPECT_FALSE(form->ui->BitBtn13->isEnabled());
             form->ui->BitBtn13->click();
             form->RealEdit1Exit();
             form->ui->BitBtn13->click();
             form->ui->BitBtn2->click();
         },
         "COD_PRODUTO = '9999930'", "12,00 / 1,00 / 0,00 / 12,00 / 0,00"},
        // A stone's quantity changed: "&Confirma" waits for the width, whose
        // leaving prices it by its sizes (2 x 2,00 x 0,60 x 250,00 + 15,00).
        {"a stone's quantity, then \"&Confirma\"",
         [&] {
             alter();
             clickRow(503);
             form->BitBtn15Click();
             form->ui->RealEdit1->setValue(2);
             form->RealEdit1Exit();
             EXPECT_FALSE(form->ui->BitBtn13->isEnabled());
             form->ui->BitBtn13->click();
             form->RealEdit2Exit();
             form->RealEdit3Exit();
             form->ui->BitBtn13->click();
             form->ui->BitBtn2->click();
         },
         "I_VENDAS = 503", "250,00 / 2,00 / 2,40 / 615,00 / 15,00"},
        // "Mod. B" "Incluir" after the granite: no surcharge of the granite.
        {"Mod. B Incluir after a row with a surcharge",
         [&] {
             alter();
             clickRow(503);
             form->ui->RadioButton1->setChecked(true);
             pick(&TF_Vendas_rm::cmdNovoClick, 31, "PUXADOR", 10);
             EXPECT_EQ(form->ui->RealEdit9->value(), 0);
             form->ui->Edit15->setText(QStringLiteral("COZINHA"));
             form->RealEdit1Exit();
             form->ui->BitBtn13->click();
             form->ui->BitBtn2->click();
         },
         "COD_PRODUTO = '31'", "10,00 / 1,00 / 0,00 / 10,00 / 0,00"},
        // "Gravar" waits while the item is in the boxes, then stores it.
        {"Gravar while an item is in the boxes",
         [&] {
             alter();
             pick(&TF_Vendas_rm::cmdIncluirClick, 30, "FURO", 12);
             form->ui->Edit15->setText(QStringLiteral("COZINHA"));
             EXPECT_FALSE(form->ui->BitBtn2->isEnabled());
             form->ui->BitBtn2->click();
             form->RealEdit1Exit();
             form->ui->BitBtn13->click();
             EXPECT_TRUE(form->ui->BitBtn2->isEnabled());
             form->ui->BitBtn2->click();
         },
         "COD_PRODUTO = '9999930'", "12,00 / 1,00 / 0,00 / 12,00 / 0,00"},
        // After a "Mod. B" pick "Excluir" waits: the valve under the boxes stays.
        {"Mod. B pick, then Excluir",
         [&] {
             alter();
             clickRow(502);
             form->ui->RadioButton1->setChecked(true);
             pick(&TF_Vendas_rm::cmdNovoClick, 31, "PUXADOR", 10);
             EXPECT_FALSE(form->ui->cmdExcluir->isEnabled());
             form->ui->cmdExcluir->click();
             form->ui->Edit15->setText(QStringLiteral("COZINHA"));
             form->RealEdit1Exit();
             form->ui->BitBtn13->click();
             form->ui->BitBtn2->click();
         },
         "I_VENDAS = 502", "10,00 / 1,00 / 0,00 / 10,00 / 0,00"},
        // "Soma" during a "Mod. B" pick leaves the pick in the boxes and the
        // other item buttons off: the sill reached is not stored under it.
        {"Mod. B pick, then Soma",
         [&] {
             alter();
             clickRow(503);
             form->ui->RadioButton1->setChecked(true);
             pick(&TF_Vendas_rm::cmdNovoClick, 31, "PUXADOR", 10);
             form->ui->Edit15->setText(QStringLiteral("COZINHA"));
             form->ui->BitBtn18->click();
             EXPECT_EQ(form->ui->Edit3->text(), QStringLiteral("PUXADOR"));
             EXPECT_FALSE(form->ui->cmdExcluir->isEnabled());
             EXPECT_FALSE(form->ui->BitBtn15->isEnabled());
             form->RealEdit1Exit();
             form->ui->BitBtn13->click();
             form->ui->BitBtn2->click();
             EXPECT_EQ(count("MOVENTREGA1",
                             "where N_VENDAS = 40 and COD_PRODUTO = '31' and DESCRICAO = 'PUXADOR' "
                             "and AMBIENTE = 'COZINHA'"),
                       1);
         },
         "COD_PRODUTO = '31'", "10,00 / 1,00 / 0,00 / 10,00 / 0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("delete from MOVENTREGA1 where N_VENDAS = 40 and I_VENDAS not in (501, 502, 503, 504)");
        c.walk();
        EXPECT_EQ(stored(QString::fromLatin1(c.where)), QString::fromLatin1(c.expect));
        // the O.S.'s other rows as they were
        EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 40 and I_VENDAS in (501, 502, 503, 504)"), 4);
        EXPECT_EQ(stored(QStringLiteral("I_VENDAS = 504")), QStringLiteral("750,00 / 1,00 / 0,00 / 750,00 / 0,00"));
        if (!form->loaded())
            continue;
        form->BitBtn7Click();
    }
}

// "Gravar" over every start and end of an item in the boxes, in both models:
// off while the item is open (a press does nothing), back at its
// "&Confirma" or its drop, and a press of the button then stores the O.S.;
// "Cancelar" of the alteration leaves it off.
TEST_F(OsItemLineTest, GravarWaitsForEveryItemEntryAndComesBackAtItsEnd)
{
    struct Case {
        const char* what;
        bool da;                      // model D.A.
        std::function<void()> start;  // the item's entry begun (or dropped by the picker)
        std::function<void()> end;    // and ended; none: the start dropped it
        const char* where;            // the item stored then
        const char* expect;           // PRECO_UNIT / QTDE / QTDE_M2 / TOTAL_VISTA / TOTAL_PRAZO
    };
    const auto byPicker = [this](QAbstractButton* press, int code, const char* name, double price) {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [=](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = code;
            f.description = QString::fromLatin1(name);
            f.unit = QStringLiteral("UN");
            f.unitPrice = kit::text::Money::fromDouble(price);
            f.groupCodeText = QStringLiteral("1");
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        ASSERT_TRUE(press->isEnabled()) << qPrintable(press->objectName());
        press->click();
        form->ui->Edit15->setText(QStringLiteral("COZINHA"));
    };
    // The picker handing nothing back: "Gravar" off while it is open.
    const auto pickerNothing = [this](QAbstractButton* press) {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [this](QDialog& d) {
            EXPECT_FALSE(form->ui->BitBtn2->isEnabled());
            d.reject();
        });
        press->click();
    };
    const auto alterRow = [this](int item, double qtde) {
        clickRow(item);
        form->ui->BitBtn15->click();
        form->ui->RealEdit1->setValue(qtde);
    };
    const auto confirm = [this] {
        form->RealEdit1Exit();
        form->RealEdit2Exit();
        form->RealEdit3Exit();
        form->ui->BitBtn13->click();
    };
    const auto modelB = [this] { form->ui->RadioButton1->setChecked(true); };
    const char* const asStored = "750,00 / 1,00 / 0,00 / 750,00 / 0,00";
    const Case cases[] = {
        {"Alterar on a stone, &Confirma", false, [&] { alterRow(503, 2); }, confirm, "I_VENDAS = 503",
         "250,00 / 2,00 / 2,40 / 615,00 / 15,00"},
        {"Alterar on a piece, &Confirma", false, [&] { alterRow(504, 2); }, confirm, "I_VENDAS = 504",
         "750,00 / 2,00 / 0,00 / 1.500,00 / 0,00"},
        {"Incluir, &Confirma", false, [&] { byPicker(form->ui->cmdIncluir, 30, "FURO", 12); }, confirm,
         "COD_PRODUTO = '9999930'", "12,00 / 1,00 / 0,00 / 12,00 / 0,00"},
        {"Mod. B Incluir, &Confirma", false,
         [&] {
             modelB();
             byPicker(form->ui->cmdNovo, 31, "PUXADOR", 10);
         },
         confirm, "COD_PRODUTO = '31'", "10,00 / 1,00 / 0,00 / 10,00 / 0,00"},
        {"Incluir, the picker handing nothing back", false, [&] { pickerNothing(form->ui->cmdIncluir); }, nullptr,
         "I_VENDAS = 504", asStored},
        {"Mod. B Incluir, the picker handing nothing back", false,
         [&] {
             modelB();
             pickerNothing(form->ui->cmdNovo);
         },
         nullptr, "I_VENDAS = 504", asStored},
        {"Alterar on a piece, Cancelar", false, [&] { alterRow(504, 2); }, [this] { form->ui->BitBtn7->click(); },
         "I_VENDAS = 504", asStored},
        {"D.A.: Incluir, Desdobrar", true, [&] { byPicker(form->ui->cmdIncluir, 30, "FURO", 12); },
         [&] {
             clickRow(504);
             form->ui->cmdNovo->click();
         },
         "COD_PRODUTO = '9999930'", "none"},
        {"D.A.: Alterar on a piece, a click on a row delivered in part", true, [&] { alterRow(504, 2); },
         [&] { clickRow(501); }, "I_VENDAS = 504", asStored},
        {"D.A.: Mod. B Incluir, &Confirma", true,
         [&] {
             modelB();
             byPicker(form->ui->cmdNovo, 31, "PUXADOR", 10);
         },
         confirm, "COD_PRODUTO = '31'", "10,00 / 1,00 / 0,00 / 10,00 / 0,00"},
        {"D.A.: Alterar, then Incluir over it, &Confirma", true,
         [&] {
             alterRow(504, 2);
             byPicker(form->ui->cmdIncluir, 30, "FURO", 12);
         },
         confirm, "COD_PRODUTO = '9999930'", "12,00 / 1,00 / 0,00 / 12,00 / 0,00"},
        {"D.A.: Incluir, Excluir of a row, &Confirma", true,
         [&] {
             byPicker(form->ui->cmdIncluir, 30, "FURO", 12);
             clickRow(502);
             form->ui->cmdExcluir->click();
             EXPECT_FALSE(form->ui->BitBtn2->isEnabled());
         },
         confirm, "COD_PRODUTO = '9999930'", "12,00 / 1,00 / 0,00 / 12,00 / 0,00"},
    };
    const QString firm = ctx.companyCnpj;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("delete from MOVENTREGA1 where N_VENDAS = 40 and I_VENDAS not in (501, 502, 503, 504)");
        exec("update MOVENTREGA1 set QTDE = 3, QTDE_M2 = 3.6, TOTAL_VISTA = 900 where I_VENDAS = 503");
        exec("update MOVENTREGA1 set QTDE = 1, TOTAL_VISTA = 750 where I_VENDAS = 504");
        ctx.companyCnpj = c.da ? QStringLiteral("90.000.031/0001-31") : firm;
        if (c.da)
            form = std::make_unique<TF_Vendas_rmd>(nullptr, ctx);
        else
            form = std::make_unique<TF_Vendas_rm>(nullptr, ctx);
        form->show();
        {
            testsupport::ScriptedModalsGuard forms;
            forms->expect(QLatin1String(c.da ? "TF_Consped_rmd" : "TF_Consped_rm"), [](QDialog& d) {
                auto& search = static_cast<TF_Consped_rm&>(d);
                ASSERT_TRUE(search.search().list().locate(QStringLiteral("CODIGO"), 40));
                search.ui->BitBtn1->click();
            });
            form->BitBtn5Click();
        }
        prompts->expectConfirm(QStringLiteral("Ordem de serviço AUTORIZADA, Deseja alterá-la assim mesmo?"), true);
        form->BitBtn4Click();
        ASSERT_EQ(form->state.OSModo, QStringLiteral("2"));
        c.start();
        if (c.end) {
            EXPECT_FALSE(form->ui->BitBtn2->isEnabled());
            form->ui->BitBtn2->click();
            EXPECT_EQ(form->state.OSModo, QStringLiteral("2"));
            c.end();
        }
        const bool cancelled = QLatin1String(c.what).endsWith(QLatin1String("Cancelar"));
        EXPECT_EQ(form->ui->BitBtn2->isEnabled(), !cancelled);
        form->ui->BitBtn2->click();
        EXPECT_NE(form->state.OSModo, QStringLiteral("2"));
        EXPECT_EQ(stored(QString::fromLatin1(c.where)), QString::fromLatin1(c.expect));
    }
    ctx.companyCnpj = firm;
}

// "Autorizar Todos Itens Para Impressão" during a "Mod. B" pick: the list
// is read again under the boxes, which keep the pick.
TEST_F(OsItemLineTest, MarkingEveryItemDuringAPickKeepsThePick)
{
    ctx.controle = switchesOn({46}, 50);
    exec("update PARAM set CONTROLE = :c", {{"c", ctx.controle}});
    reopen();
    alter();
    clickRow(503);
    form->ui->RadioButton1->setChecked(true);
    pick(&TF_Vendas_rm::cmdNovoClick, 31, "PUXADOR", 10);
    form->ui->Edit15->setText(QStringLiteral("COZINHA"));
    ASSERT_TRUE(form->ui->SpeedButton2->isVisibleTo(form.get()));
    if (form->ui->SpeedButton2->isEnabled()) {
        prompts->expectConfirm(QStringLiteral("Confirma marcar todos os itens desta O.S. para impressão?"), true);
        form->ui->SpeedButton2->click();
    }
    EXPECT_EQ(form->ui->Edit3->text(), QStringLiteral("PUXADOR"));
    EXPECT_FALSE(form->ui->cmdExcluir->isEnabled());
    form->RealEdit1Exit();
    form->ui->BitBtn13->click();
    form->ui->BitBtn2->click();
    EXPECT_EQ(stored(QStringLiteral("COD_PRODUTO = '31'")), QStringLiteral("10,00 / 1,00 / 0,00 / 10,00 / 0,00"));
    EXPECT_EQ(count("MOVENTREGA1",
                    "where N_VENDAS = 40 and COD_PRODUTO = '31' and DESCRICAO = 'PUXADOR' and AMBIENTE = 'COZINHA'"),
              1);
    EXPECT_EQ(stored(QStringLiteral("I_VENDAS = 504")), QStringLiteral("750,00 / 1,00 / 0,00 / 750,00 / 0,00"));
}

// An item altered after a pick with a percentage of its own (firm
// 90.000.018, negative percentages allowed) takes none: its stored total
// holds its own already, and the pick's ceiling is not the row's.
TEST_F(OsItemLineTest, AnAlteredItemTakesNoPercentageOfThePickBefore)
{
    ctx.companyCnpj = kPriceFirm;
    exec("update PARAM set CONTROLE = :c", {{"c", switchesOn({3}, 50)}});
    exec("update PRODUTOS set AD_DESCONTO = 10 where CODIGO = 30");
    reopen();
    alter();
    pick(&TF_Vendas_rm::cmdIncluirClick, 30, "FURO", 12, -5.0);
    form->ui->Edit15->setText(QStringLiteral("COZINHA"));
    form->RealEdit1Exit();
    form->ui->BitBtn13->click();
    clickRow(504);
    form->ui->BitBtn15->click();
    form->RealEdit1Exit();
    form->RealEdit5Exit();
    form->ui->BitBtn13->click();
    form->ui->BitBtn2->click();
    EXPECT_EQ(stored(QStringLiteral("I_VENDAS = 504")), QStringLiteral("750,00 / 1,00 / 0,00 / 750,00 / 0,00"));
    EXPECT_EQ(stored(QStringLiteral("COD_PRODUTO = '9999930'")), QStringLiteral("12,00 / 1,00 / 0,00 / 12,00 / 0,00"));
}

// A stone of a group sold by the metre (IND_SER "1", CONTROLE1 17): the
// width multiplies the picked price once, however often it is left; the
// quantity typed again after the width reaches the total.
TEST_F(OsItemLineTest, ALinearStonesWidthLeftAgainKeepsItsPrice)
{
    insert("PRODUTOS", {{"CODIGO", 32}, {"LINHA", "1"}, {"DESCRICAO", "GRANITO ML"}});
    exec("update PARAM set IND_SER = '1', CONTROLE1 = :c1", {{"c1", switchesOn({17}, 100)}});
    reopen();
    alter();
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = 32;
            f.description = QStringLiteral("GRANITO ML");
            f.unit = QStringLiteral("M2");
            f.groupUnit = QStringLiteral("ML");
            f.unitPrice = kit::text::Money(100);
            f.groupCodeText = QStringLiteral("1");
            f.measuresEnabled = true;
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        form->cmdIncluirClick();
    }
    form->ui->Edit15->setText(QStringLiteral("COZINHA"));
    const auto sizes = [this](double qtde, double length, double width) {
        form->ui->RealEdit1->setValue(qtde);
        form->RealEdit1Exit();
        form->ui->RealEdit2->setValue(length);
        form->RealEdit2Exit();
        form->ui->RealEdit3->setValue(width);
        form->RealEdit3Exit();
    };
    sizes(1, 2, 0.4);
    EXPECT_EQ(form->ui->RealEdit5->money(), kit::text::Money(40));
    EXPECT_EQ(form->ui->RealEdit7->money(), kit::text::Money(80));
    sizes(2, 2, 0.4);
    EXPECT_EQ(form->ui->RealEdit5->money(), kit::text::Money(40));
    form->ui->BitBtn13->click();
    form->ui->BitBtn2->click();
    EXPECT_EQ(stored(QStringLiteral("COD_PRODUTO = '9999932'")), QStringLiteral("40,00 / 2,00 / 1,60 / 160,00 / 0,00"));
}

// A granite picked from "Listar Produtos Inativos" (kind "5") is a stone:
// its sizes open and it is priced by its area.
TEST_F(OsItemLineTest, AStonePickedOutOfUseIsPricedByItsArea)
{
    insert("PRODUTOS", {{"CODIGO", 35}, {"LINHA", "5"}, {"DESCRICAO", "GRANITO VELHO"}});
    alter();
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro"), [](QDialog& d) {
            sales::pickers::ProductRow p;
            p.code = 35;
            p.description = QStringLiteral("GRANITO VELHO");
            p.un = QStringLiteral("M2");
            p.linha = QStringLiteral("5");
            p.vlVenda = kit::text::Money(250);
            sales::pickers::GroupRow g;
            g.found = false;
            sales::pickers::openerFor(QStringLiteral("3"))
                ->fill(sales::pickers::serviceOrderWriteBack(p, g, sales::pickers::OpenerFacts{}));
            d.accept();
        });
        form->cmdIncluirClick();
    }
    form->ui->Edit15->setText(QStringLiteral("COZINHA"));
    form->ui->RealEdit1->setValue(3);
    form->RealEdit1Exit();
    EXPECT_TRUE(form->ui->RealEdit2->isEnabled());
    EXPECT_TRUE(form->ui->RealEdit3->isEnabled());
    form->ui->RealEdit2->setValue(2);
    form->RealEdit2Exit();
    form->ui->RealEdit3->setValue(0.6);
    form->RealEdit3Exit();
    form->ui->BitBtn13->click();
    form->ui->BitBtn2->click();
    EXPECT_EQ(stored(QStringLiteral("COD_PRODUTO = '9999935'")),
              QStringLiteral("250,00 / 3,00 / 3,60 / 900,00 / 0,00"));
}

// A pick without a percentage of its own takes none: the percentage of the
// product picked before is not applied to it at the unit price's leaving
// (firm 90.000.018, negative percentages allowed).
TEST_F(OsItemLineTest, APickWithoutAPercentageTakesNone)
{
    ctx.companyCnpj = kPriceFirm;
    exec("update PARAM set CONTROLE = :c", {{"c", switchesOn({3}, 50)}});
    exec("update PRODUTOS set AD_DESCONTO = 10 where CODIGO = 30");
    reopen();
    alter();
    pick(&TF_Vendas_rm::cmdIncluirClick, 30, "FURO", 12, -5.0);
    form->ui->Edit15->setText(QStringLiteral("COZINHA"));
    form->RealEdit1Exit();
    form->RealEdit5Exit();
    form->ui->BitBtn13->click();
    pick(&TF_Vendas_rm::cmdIncluirClick, 31, "PUXADOR", 10);
    EXPECT_EQ(form->ui->RealEdit4->value(), 0);
    form->ui->Edit15->setText(QStringLiteral("COZINHA"));
    form->RealEdit1Exit();
    form->RealEdit5Exit();
    form->ui->BitBtn13->click();
    form->ui->BitBtn2->click();
    EXPECT_EQ(stored(QStringLiteral("COD_PRODUTO = '9999930'")), QStringLiteral("12,00 / 1,00 / 0,00 / 11,40 / 0,00"));
    EXPECT_EQ(stored(QStringLiteral("COD_PRODUTO = '9999931'")), QStringLiteral("10,00 / 1,00 / 0,00 / 10,00 / 0,00"));
}

}  // namespace

namespace {

TEST_F(OsEditorForm, TheConferenceButtonsFollowTheStatusChain)
{
    ctx.controle1 = switchesOn({1}, 100);
    form = std::make_unique<TF_Vendas_rm>(nullptr, ctx);
    form->show();
    consult(41);
    EXPECT_TRUE(form->ui->BitBtn20->isEnabled());
    EXPECT_FALSE(form->ui->BitBtn21->isEnabled());
    prompts->expectConfirm(kConfirmaConferencia, true);
    form->BitBtn20Click();
    EXPECT_FALSE(form->ui->BitBtn20->isEnabled());
    EXPECT_TRUE(form->ui->BitBtn21->isEnabled());
    prompts->expectConfirm(kConfirmaAutorizacao, true);
    form->BitBtn21Click();
    EXPECT_EQ(scalar("select AUTORIZA from MOVENTREGA where CODIGO = 41").toString(), QStringLiteral("1"));
    consult(40);
    EXPECT_FALSE(form->ui->BitBtn20->isEnabled());
    EXPECT_FALSE(form->ui->BitBtn21->isEnabled());

    // An O.S. stored authorised without a conference offers neither step,
    // whatever the O.S. shown before offered.
    storeOs(42, 1534, 1, {{"AUTORIZA", "1"}});
    storeOs(43, 1535, 1);
    consult(43);
    ASSERT_TRUE(form->ui->BitBtn20->isEnabled());
    consult(42);
    EXPECT_FALSE(form->ui->BitBtn20->isEnabled());
    EXPECT_FALSE(form->ui->BitBtn21->isEnabled());
}

}  // namespace

namespace {

TEST_F(OsSearchForm, TheListsOpenWithWhatTheSearchShows)
{
    operations::registerForms();
    ctx.libera = QString(198, u'N');
    TF_Consped_rm s(nullptr, ctx);
    s.show();
    EXPECT_FALSE(s.search().list().isActive());
    prompts->expectInformation(QStringLiteral("Não possui registros a serem impressos"));
    s.item(QStringLiteral("RelaodeOS1"))->trigger();
    storeOs(40, 1532, 1, {{"VENDEDOR", "MARIA"}});
    s.ui->RadioButton6->setChecked(true);
    const auto v = s.view();
    ASSERT_EQ(v.rows.size(), 1);
    EXPECT_EQ(v.current.value(QStringLiteral("CODIGO")).toInt(), 40);
    EXPECT_EQ(v.status, operations::osside::OsStatus::Todos);
}

}  // namespace

namespace {

// The seller, measurer and carrier boxes show the names the O.S. stores,
// whether or not they are still in the lists (a seller moved to another
// sector, a carrier no longer registered), never those of the O.S. shown
// before; "Gravar" writes back the O.S.'s own.
TEST_F(OsEditorForm, TheNamesOfTheOsBeforeDoNotStay)
{
    insert("FUNCIONARIOS", {{"CODIGO", 2}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "JOSE"}, {"SETOR", "6"}});
    insert("NFE_TRANSPORTE", {{"CODIGO", 1}, {"NOME", "TRANSLOG"}, {"PLACA", "ABC1234"}});
    exec("update MOVENTREGA set MEDIDOR = 'JOSE', NOMETRNAS = 'TRANSLOG', PLACA = 'ABC1234' where CODIGO = 40");
    storeItem(511, 41, "2", 1, {{"DESCRICAO", "SOLEIRA"}});
    form = std::make_unique<TF_Vendas_rm>(nullptr, ctx);  // its lists with these names
    form->show();
    struct Case {
        const char* what;
        const char *vendedor, *medidor, *carrier;
    };
    const Case cases[] = {
        {"names no longer listed", "CARLOS", "PAULO", "VIAFACIL"},
        {"no measurer nor carrier", "CARLOS", "", ""},
    };
    const auto& u = *form->ui;
    const int sellers = u.DBLookupComboBox1->count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(
            "update MOVENTREGA set VENDEDOR = :v, REP_COM = :v, MEDIDOR = :m, NOMETRNAS = :t, PLACA = :p "
            "where CODIGO = 41",
            {{"v", c.vendedor}, {"m", c.medidor}, {"t", c.carrier}, {"p", *c.carrier ? "XYZ9876" : ""}});
        consult(40);
        ASSERT_EQ(u.DBLookupComboBox2->currentText(), QStringLiteral("JOSE"));
        ASSERT_EQ(u.DBLookupComboBox3->currentText(), QStringLiteral("TRANSLOG"));
        consult(41);
        EXPECT_EQ(u.DBLookupComboBox1->currentText(), QString::fromUtf8(c.vendedor));
        EXPECT_EQ(u.DBLookupComboBox2->currentText(), QString::fromUtf8(c.medidor));
        EXPECT_EQ(u.DBLookupComboBox3->currentText(), QString::fromUtf8(c.carrier));
        form->BitBtn4Click();
        ASSERT_EQ(form->state.OSModo, QStringLiteral("2"));
        form->BitBtn2Click();
        EXPECT_EQ(scalar("select VENDEDOR || '|' || REP_COM || '|' || coalesce(MEDIDOR, '') || '|' || "
                         "coalesce(NOMETRNAS, '') from MOVENTREGA where CODIGO = 41")
                      .toString(),
                  QStringLiteral("%1|%1|%2|%3")
                      .arg(QString::fromUtf8(c.vendedor), QString::fromUtf8(c.medidor), QString::fromUtf8(c.carrier)));
        // The O.S. before shows its own again, and the list offers no name
        // it does not hold.
        consult(40);
        EXPECT_EQ(u.DBLookupComboBox1->currentText(), QStringLiteral("PEDRO"));
        EXPECT_EQ(u.DBLookupComboBox2->currentText(), QStringLiteral("JOSE"));
        EXPECT_EQ(u.DBLookupComboBox1->count(), sellers);
    }
}

TEST_F(OsEditorForm, EscapeInTheHeaderBoxesEmptiesTheMeasurer)
{
    QComboBox* measurer = form->ui->DBLookupComboBox2;
    for (QWidget* box : {static_cast<QWidget*>(form->ui->Edit2), static_cast<QWidget*>(form->ui->DBLookupComboBox1)}) {
        measurer->addItem(QStringLiteral("JOAO"));
        measurer->setCurrentText(QStringLiteral("JOAO"));
        box->setFocus();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &esc);
        EXPECT_TRUE(measurer->currentText().isEmpty());
        EXPECT_TRUE(form->isVisible());
    }
}

TEST_F(OsSearchForm, EveryCellOfTheFirstFifteenShowsTheServiceOrderStatus)
{
    ctx.controle1 = switchesOn({1}, 100);
    storeOs(40, 1532, 1);
    storeOs(41, 1533, 1, {{"LIBERA", "1"}});
    storeOs(42, 1534, 1, {{"LIBERA", "1"}, {"AUTORIZA", "1"}});
    storeOs(43, 1535, 1, {{"TIPO_V", "1"}});
    TF_Consped_rm s(nullptr, ctx);
    s.show();
    s.ui->RadioButton6->setChecked(true);
    const OsListModel& m = s.listModel();
    ASSERT_EQ(m.rowCount(), 4);
    const QMap<int, std::pair<QColor, QColor>> expected{{40, {QColor(Qt::red), QColor(Qt::white)}},
                                                        {41, {QColor(Qt::yellow), QColor(Qt::black)}},
                                                        {42, {QColor(0, 128, 0), QColor(Qt::white)}}};
    for (int r = 0; r < m.rowCount(); ++r) {
        const int codigo = m.dataSet()->fieldAt(r, QStringLiteral("CODIGO")).asInt();
        for (int c : {0, 7, OsListModel::kColouredColumns - 1}) {
            const QModelIndex i = m.index(r, c);
            if (!expected.contains(codigo)) {
                EXPECT_FALSE(m.data(i, Qt::BackgroundRole).isValid()) << codigo;
                continue;
            }
            EXPECT_EQ(m.data(i, Qt::BackgroundRole).value<QBrush>().color(), expected[codigo].first) << codigo << c;
            EXPECT_EQ(m.data(i, Qt::ForegroundRole).value<QBrush>().color(), expected[codigo].second) << codigo << c;
            EXPECT_TRUE(m.data(i, Qt::FontRole).value<QFont>().bold()) << codigo << c;
        }
    }
    // The list's twenty columns, the payment ones last.
    ASSERT_EQ(m.columnCount(), 20);
    EXPECT_EQ(m.columns().at(15).field, QStringLiteral("COMISSAO_ARQ"));
    EXPECT_EQ(m.columns().at(19).field, QStringLiteral("HIST_PGTO"));
    // Past the fifteenth column the cells draw normally.
    OsListModel all(&s.search().list());
    all.setAllColumns();
    all.setStatusColours(true);
    ASSERT_GT(all.columnCount(), OsListModel::kColouredColumns);
    for (int r = 0; r < all.rowCount(); ++r)
        EXPECT_FALSE(all.data(all.index(r, OsListModel::kColouredColumns), Qt::BackgroundRole).isValid());
}

// With the conference workflow the list selects the cell under the cursor,
// so the rest of the current row keeps its status colours, until a delivery
// list is chosen; without it, whole rows. The selected cell is blue with
// white text in the item grids always, in the list with the workflow.
TEST_F(OsSearchForm, TheListSelectsCellsWhileItShowsTheConferenceColours)
{
    struct Case {
        bool workflow;
        QRadioButton* Ui::TF_Consped_rm::*clicked;  // then back to "Em Produção"
        QAbstractItemView::SelectionBehavior atOpening, afterwards;
    };
    const Case cases[] = {
        {true, &Ui::TF_Consped_rm::RadioButton8, QAbstractItemView::SelectItems, QAbstractItemView::SelectItems},
        {true, &Ui::TF_Consped_rm::RadioButton5, QAbstractItemView::SelectItems, QAbstractItemView::SelectRows},
        {true, &Ui::TF_Consped_rm::RadioButton6, QAbstractItemView::SelectItems, QAbstractItemView::SelectRows},
        {true, &Ui::TF_Consped_rm::RadioButton7, QAbstractItemView::SelectItems, QAbstractItemView::SelectRows},
        {false, &Ui::TF_Consped_rm::RadioButton8, QAbstractItemView::SelectRows, QAbstractItemView::SelectRows},
    };
    const QColor blue(0, 128, 255);
    for (const Case& c : cases) {
        ctx.controle1 = c.workflow ? switchesOn({1}, 100) : QString(100, u'F');
        TF_Consped_rm s(nullptr, ctx);
        s.show();
        EXPECT_EQ(s.ui->DBGrid1->selectionBehavior(), c.atOpening) << c.workflow;
        (s.ui.get()->*c.clicked)->setChecked(true);
        s.ui->RadioButton4->setChecked(true);
        EXPECT_EQ(s.ui->DBGrid1->selectionBehavior(), c.afterwards) << c.workflow;
        EXPECT_EQ(s.ui->DBGrid1->palette().color(QPalette::Highlight) == blue, c.workflow);
        for (QAbstractItemView* items :
             {static_cast<QAbstractItemView*>(s.ui->DBGrid2), static_cast<QAbstractItemView*>(s.ui->DBGrid3)}) {
            EXPECT_EQ(items->selectionBehavior(), QAbstractItemView::SelectItems);
            EXPECT_EQ(items->palette().color(QPalette::Highlight), blue);
            EXPECT_EQ(items->palette().color(QPalette::HighlightedText), QColor(Qt::white));
        }
    }
}

// "Data da Conclusão  do Item": a double click on an item with a date that
// is no date tells it as every date box does and concludes nothing.
TEST_F(OsSearchForm, AnItemIsConcludedOnlyOnADate)
{
    storeOs(40, 1532, 1);
    storeItem(501, 40, "2", 1);
    TF_Consped_rm s(nullptr, ctx);
    s.show();
    ASSERT_EQ(s.search().currentCodigo(), 40);
    s.InformarConclusoParcial1Click();
    ASSERT_TRUE(s.ui->Panel5->isVisible());
    for (const char* typed : {"", "31/02/2026"}) {
        s.ui->MaskEdit5->setText(QString::fromLatin1(typed));
        prompts->expectInformation(kit::text::notADate(s.ui->MaskEdit5->text()));
        s.DBGrid3DblClick();
        EXPECT_TRUE(scalar("select DT_CONCLUSAO from MOVENTREGA1 where I_VENDAS = 501").isNull()) << typed;
    }
    s.ui->MaskEdit5->setDate(QDate(2026, 3, 10));
    s.DBGrid3DblClick();
    EXPECT_EQ(scalar("select cast(DT_CONCLUSAO as date) from MOVENTREGA1 where I_VENDAS = 501").toDate(),
              QDate(2026, 3, 10));
}

TEST_F(OsSearchForm, AConcludedItemIsYellowBoldOnGreen)
{
    storeOs(40, 1532, 1);
    storeItem(501, 40, "2", 1, {{"PARCIAL", "C"}});
    storeItem(502, 40, "2", 1);
    kit::db::Transaction tr(db());
    kit::db::DataSet items(tr);
    items.setSql(QStringLiteral("select * from MOVENTREGA1 order by I_VENDAS"));
    items.open();
    OsItemsModel m(&items);
    m.setAllColumns();
    m.setColouredColumns(11);
    const QModelIndex done = m.index(0, 3), open = m.index(1, 3);
    EXPECT_EQ(m.data(done, Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 128, 0));
    EXPECT_EQ(m.data(done, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::yellow));
    EXPECT_TRUE(m.data(done, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(m.data(open, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::white));
    EXPECT_EQ(m.data(open, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));
    EXPECT_TRUE(m.data(open, Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(m.data(m.index(0, 11), Qt::BackgroundRole).isValid());
}

}  // namespace
