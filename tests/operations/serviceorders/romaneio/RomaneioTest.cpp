// The model A romaneio as the user meets it: loaded through its search,
// altered and saved whole, refused when delivered, empty or without the
// right; the search's delivery record and reversal.
#include "../OsFixture.h"

#include "operations/OperationsForms.h"
#include "operations/production/WorkOrderDeletion.h"
#include "operations/serviceorders/OsDocument.h"
#include "operations/serviceorders/OsSave.h"
#include "operations/serviceorders/OsWorkflow.h"
#include "operations/serviceorders/romaneio/Romaneio.h"
#include "operations/serviceorders/romaneio/RomaneioSearch.h"
#include "operations/serviceorders/romaneio/U_Consped_and.h"
#include "operations/serviceorders/romaneio/U_Vendas_and.h"
#include "ui_U_Consped_and.h"
#include "ui_U_Vendas_and.h"

#include "sales/pickers/ItemLine.h"
#include "shell/FormRegistry.h"

#include "kit/db/Database.h"
#include "kit/db/Error.h"
#include "kit/db/RowChanged.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Guarded.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <functional>

using namespace operations::serviceorders;
using kit::text::Money;

namespace {

class RomaneioTest : public ostest::OsTest {
protected:
    void SetUp() override
    {
        OsTest::SetUp();
        exec("update PARAM set ENTREGA = '3'");
        insert("FUNCIONARIOS", {{"CODIGO", 1}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "PEDRO"}, {"SETOR", "1"}});
        insert("ARQUITETO", {{"CODIGO", 1}, {"DESCRICAO", "LUCIA"}});
        storeOs(60, 900, 1, {{"VALOR", 150.0}, {"ARQUITETO", "LUCIA"}});
        storeItem(601, 60, "2", 2,
                  {{"COD_ITEM", 11},
                   {"ITEM_SERV", 3},
                   {"COND_PGTO", "1"},
                   {"QTDE_E", 1.0},
                   {"QTDE_M2_E", 0.5},
                   {"PRECO_UNIT", 50.0},
                   {"TOTAL_VISTA", 100.0},
                   {"UM", "UN"},
                   {"DESCRICAO", "CUBA"}});
        storeItem(602, 60, "1", 1, {{"COD_ITEM", 12}, {"TOTAL_VISTA", 50.0}, {"DESCRICAO", "BANCADA"}});
    }
    // "&Consultar", the search standing on romaneio `codigo` when it closes.
    void consult(TF_Vendas_and& form, int codigo)
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Consped_and"), [codigo](QDialog& d) {
            auto& s = static_cast<TF_Consped_and&>(d);
            ASSERT_TRUE(s.search().list().locate(QStringLiteral("CODIGO"), codigo));
            s.ui->BitBtn1->click();
        });
        form.BitBtn5Click();
    }
    // "Incluir", the product picker choosing the FURO (code 77) at 10,00,
    // with `quantity` when the picker gives one.
    void includeFuro(TF_Vendas_and& form, std::optional<double> quantity)
    {
        if (count("PRODUTOS", "where CODIGO = 77") == 0)
            insert("PRODUTOS", {{"CODIGO", 77}, {"DESCRICAO", "FURO"}, {"LINHA", "3"}, {"UN", "UN"}});
        const ostest::PickerStandIn picker(QStringLiteral("TF_Pespro_and"));
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro_and"), [quantity](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = 77;
            f.description = QStringLiteral("FURO");
            f.unit = QStringLiteral("UN");
            f.unitPrice = Money(10);
            f.quantity = quantity;
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        form.cmdNovoClick();
    }
    // A mouse click on the item list's row that holds `descricao`.
    static void clickItem(TF_Vendas_and& form, const QString& descricao)
    {
        int row = -1;
        for (int r = 0; r < form.tMovitemp.recordCount(); ++r)
            if (form.tMovitemp.fieldAt(r, QStringLiteral("DESCRICAO")).asString() == descricao)
                row = r;
        ASSERT_GE(row, 0);
        auto* grid = form.ui->DBGrid1;
        ostest::clickCell(grid, grid->model()->index(row, 1));
    }
};

TEST_F(RomaneioTest, AlteredAndSavedWhole)
{
    operations::registerForms();
    EXPECT_TRUE(shell::isFormRegistered(QStringLiteral("TF_Vendas_and")));
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    ASSERT_TRUE(form.loaded());
    EXPECT_EQ(form.ui->Edit1->text(), QStringLiteral("60"));
    EXPECT_EQ(form.ui->DBLookupComboBox2->currentText(), QStringLiteral("LUCIA"));
    EXPECT_EQ(form.tMovitemp.recordCount(), 2);

    form.BitBtn4Click();
    ASSERT_TRUE(form.altering());
    EXPECT_EQ(form.ui->MaskEdit1->date(), QDate::currentDate());
    // The cuba's quantity from 2 to 3.
    ASSERT_TRUE(form.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("CUBA")));
    form.BitBtn15Click();
    form.ui->RealEdit1->setValue(3);
    form.RealEdit1Exit();
    form.BitBtn13Click();
    form.ui->Edit2->setText(QStringLiteral("ANA MARIA"));
    form.BitBtn2Click();

    EXPECT_FALSE(form.altering());
    // The romaneio's code and its client's code stay on show; the name goes.
    EXPECT_EQ(form.ui->Edit1->text(), QStringLiteral("60"));
    EXPECT_EQ(form.ui->Edit5->text(), QStringLiteral("1"));
    EXPECT_TRUE(form.ui->Edit2->text().isEmpty());
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = :u", {{"u", kUser}}), 0);
    // The items keep their keys.
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and I_VENDAS in (601, 602)"), 2);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60"), 2);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and cast(DATA as date) = :d", {{"d", QDate::currentDate()}}),
              2);
    EXPECT_EQ(Money::fromVariant(scalar("select VALOR from MOVENTREGA where CODIGO = 60")), Money(200));
    EXPECT_EQ(scalar("select NOMCLI from MOVENTREGA where CODIGO = 60").toString(), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(scalar("select TIPO || '|' || N_VENDA || '|' || ORC_ORIGEM from MOVENTREGA where CODIGO = 60").toString(),
              QStringLiteral("1|900|900/1"));
    EXPECT_EQ(scalar("select cast(DATA as date) from MOVENTREGA where CODIGO = 60").toDate(), QDate(2025, 3, 1));
    // What only the stored items carried is kept.
    const auto cuba = [this](const char* column) {
        return scalar(QStringLiteral("select %1 from MOVENTREGA1 where N_VENDAS = 60 and DESCRICAO = 'CUBA'")
                          .arg(QLatin1String(column)));
    };
    EXPECT_EQ(cuba("COD_ITEM").toInt(), 11);
    EXPECT_EQ(cuba("ITEM_SERV").toInt(), 3);
    EXPECT_EQ(cuba("TIPO").toString(), QStringLiteral("1"));
    EXPECT_EQ(cuba("COND_PGTO").toString(), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(cuba("QTDE_E").toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(cuba("QTDE_M2_E").toDouble(), 0.5);
    EXPECT_EQ(cuba("TIPO_ITEM").toString(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(cuba("QTDE").toDouble(), 3.0);
}

// The seller and architect boxes show the names the romaneio stores, whether
// or not they are still in the lists (a seller moved to another sector, an
// architect no longer registered), never those of the romaneio shown before;
// "&Gravar" writes back the romaneio's own.
// An authorised O.S. saved here keeps what its authorisation took on its
// items, so its step back gives back exactly that, with the stone's loss or
// the stock switch (CONTROLE1 11) changed since.
TEST_F(RomaneioTest, AnAuthorisedOsSavedHereGivesBackWhatItsAuthorisationTook)
{
    struct Case {
        const char* road;
        const char* between;
        bool atStepBack;
    };
    const Case cases[] = {
        {"perda mudada", "update PRODUTOS set PERDA = 50 where CODIGO = 10", true},
        {"baixa na autorização desligada", "update PRODUTOS set PERDA = 10 where CODIGO = 10", false},
    };
    insert("PRODUTOS", {{"CODIGO", 10}, {"LINHA", "1"}, {"DESCRICAO", "GRANITO"}});
    exec("update MOVENTREGA1 set COD_PRODUTO = '88' where I_VENDAS = 601");
    exec("update MOVENTREGA1 set QTDE_M2 = 2.4 where I_VENDAS = 602");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("update PRODUTOS set SALDO_M2 = 100, PERDA = 10 where CODIGO = 10");
        exec("update MOVENTREGA set LIBERA = '1', AUTORIZA = null where CODIGO = 60");
        switches({49}, {11});
        prompts->expectConfirm(kConfirmaAutorizacao, true);
        ASSERT_EQ(OsWorkflow(ctx).authorise(60, QDate::currentDate()), WorkflowOutcome::Done);
        ASSERT_NEAR(scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(), 97.36, 1e-9);

        TF_Vendas_and form(nullptr, ctx);
        form.show();
        consult(form, 60);
        ASSERT_TRUE(form.loaded());
        form.BitBtn4Click();
        ASSERT_TRUE(form.altering());
        form.BitBtn2Click();
        ASSERT_FALSE(form.altering());
        EXPECT_NEAR(scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(), 97.36, 1e-9);

        exec(c.between);
        switches({49}, c.atStepBack ? std::initializer_list<int>{11} : std::initializer_list<int>{});
        prompts->expectConfirm(kConfirmaRetornoLiberado, true);
        ASSERT_EQ(OsWorkflow(ctx).backToConferred(60), WorkflowOutcome::Done);
        EXPECT_NEAR(scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(), 100, 1e-9);
    }
}

TEST_F(RomaneioTest, TheNamesOfTheRomaneioBeforeDoNotStay)
{
    storeOs(61, 901, 1);
    storeItem(611, 61, "2", 1, {{"DESCRICAO", "SOLEIRA"}});
    insert("FUNCIONARIOS", {{"CODIGO", 2}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "JOSE"}, {"SETOR", "6"}});
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    struct Case {
        const char* what;
        const char *vendedor, *arquiteto;
    };
    const Case cases[] = {
        {"names no longer listed", "JOSE", "BIA"},
        {"no seller nor architect", "", ""},
    };
    const auto& u = *form.ui;
    const int sellers = u.DBLookupComboBox1->count();
    const int architects = u.DBLookupComboBox2->count();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("update MOVENTREGA set VENDEDOR = :v, REP_COM = :v, ARQUITETO = :a where CODIGO = 61",
             {{"v", c.vendedor}, {"a", c.arquiteto}});
        consult(form, 60);
        ASSERT_EQ(u.DBLookupComboBox1->currentText(), QStringLiteral("PEDRO"));
        ASSERT_EQ(u.DBLookupComboBox2->currentText(), QStringLiteral("LUCIA"));
        consult(form, 61);
        EXPECT_EQ(u.DBLookupComboBox1->currentText(), QString::fromUtf8(c.vendedor));
        EXPECT_EQ(u.DBLookupComboBox2->currentText(), QString::fromUtf8(c.arquiteto));
        form.BitBtn4Click();
        ASSERT_TRUE(form.altering());
        form.BitBtn2Click();
        ASSERT_FALSE(form.altering());
        EXPECT_EQ(scalar("select coalesce(VENDEDOR, '') || '|' || coalesce(REP_COM, '') || '|' || "
                         "coalesce(ARQUITETO, '') from MOVENTREGA where CODIGO = 61")
                      .toString(),
                  QStringLiteral("%1|%1|%2").arg(QString::fromUtf8(c.vendedor), QString::fromUtf8(c.arquiteto)));
        // The romaneio before shows its own again, and the lists offer no
        // name they do not hold.
        consult(form, 60);
        EXPECT_EQ(u.DBLookupComboBox1->currentText(), QStringLiteral("PEDRO"));
        EXPECT_EQ(u.DBLookupComboBox2->currentText(), QStringLiteral("LUCIA"));
        EXPECT_EQ(u.DBLookupComboBox1->count(), sellers);
        EXPECT_EQ(u.DBLookupComboBox2->count(), architects);
    }
}

TEST_F(RomaneioTest, AlterationRefusals)
{
    Romaneio r(db(), kUser);
    // Nothing loaded: nothing to alter.
    EXPECT_EQ(r.alterRefusal(60, true), kRomaneioSemDados);
    r.load(60);
    EXPECT_EQ(r.alterRefusal(60, false), kRomaneioSemDireito);
    EXPECT_EQ(r.alterRefusal(60, true), std::nullopt);
    exec("update MOVENTREGA set DT_ENTREGA = '2025-03-05' where CODIGO = 60");
    EXPECT_EQ(r.alterRefusal(60, true), kRomaneioEntregue);

    // The form tells and stays as loaded.
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    prompts->expectInformation(kRomaneioEntregue);
    form.BitBtn4Click();
    EXPECT_FALSE(form.altering());
    EXPECT_TRUE(form.ui->BitBtn6->isEnabled());
}

TEST_F(RomaneioTest, DeliveredMeanwhileOrFailingItemsChangeNothing)
{
    Romaneio r(db(), kUser);
    ASSERT_TRUE(r.load(60));
    RomaneioSaveInput in{
        60,        QStringLiteral("1"), QStringLiteral("ANA"), QStringLiteral("PEDRO"), QStringLiteral("PEDRO"),
        QString(), QDate(2025, 4, 2)};
    in.version = r.loadedVersion();
    exec("create exception E_ROM_TESTE 'falha do teste'");
    exec(
        "create trigger T_ROM_TESTE for MOVENTREGA1 before insert or update as begin "
        "if (new.DESCRICAO = 'FALHA') then exception E_ROM_TESTE; end");
    exec("update X_MOVITEMP set DESCRICAO = 'FALHA' where USUARIO = :u and DESCRICAO = 'BANCADA'", {{"u", kUser}});
    EXPECT_ANY_THROW(r.save(in));
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and I_VENDAS in (601, 602)"), 2);
    EXPECT_EQ(Money::fromVariant(scalar("select VALOR from MOVENTREGA where CODIGO = 60")), Money(150));
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = :u", {{"u", kUser}}), 2);

    exec("update X_MOVITEMP set DESCRICAO = 'BANCADA' where USUARIO = :u and DESCRICAO = 'FALHA'", {{"u", kUser}});
    exec("update MOVENTREGA set TIPO = '2', DT_ENTREGA = '2025-03-05' where CODIGO = 60");
    prompts->expectInformation(kRomaneioEntregue);
    EXPECT_FALSE(r.save(in).has_value());
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and I_VENDAS in (601, 602)"), 2);
}

TEST_F(RomaneioTest, AFailedSaveKeepsTheListAndMayBePressedAgain)
{
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    ASSERT_TRUE(form.altering());
    ASSERT_TRUE(form.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("CUBA")));
    exec("create exception E_ROM_TESTE 'falha do teste'");
    exec(
        "create trigger T_ROM_TESTE for MOVENTREGA1 before insert or update as begin "
        "if (new.DESCRICAO = 'BANCADA') then exception E_ROM_TESTE; end");
    prompts->expectInformation(kit::ui::kSaveFailedCapital + u'\n' + kit::db::kServerRefused);
    form.ui->BitBtn2->click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and I_VENDAS in (601, 602)"), 2);
    EXPECT_EQ(Money::fromVariant(scalar("select VALOR from MOVENTREGA where CODIGO = 60")), Money(150));
    // The list as before the press, on the same row, and still altering.
    ASSERT_TRUE(form.tMovitemp.isActive());
    EXPECT_EQ(form.tMovitemp.recordCount(), 2);
    EXPECT_EQ(form.tMovitemp.field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("CUBA"));
    EXPECT_TRUE(form.altering());
    EXPECT_TRUE(form.ui->BitBtn2->isEnabled());

    exec("drop trigger T_ROM_TESTE");
    form.ui->BitBtn2->click();
    EXPECT_FALSE(form.altering());
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and I_VENDAS in (601, 602)"), 2);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60"), 2);
}

class RomaneioTwoSeats : public RomaneioTest {};

// Two seats alter one romaneio: the other seat changes the cuba's quantity
// and saves; this seat, which deleted the bancada, is refused on "&Gravar"
// (its copy would put the old quantity back), keeps what it typed and stays
// altering; after "&Cancelar" and a new "&Consultar" it saves over what the
// other seat stored.
TEST_F(RomaneioTwoSeats, ASaveOverAnotherSeatsSaveIsRefusedAndKeepsTheCopy)
{
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    ASSERT_TRUE(form.altering());

    auto other = openAnother();
    constexpr int kOtherUser = 8;
    {
        Romaneio elsewhere(*other, kOtherUser);
        ASSERT_TRUE(elsewhere.load(60));
        kit::db::Transaction tr(*other);
        kit::db::execute(tr,
                         QStringLiteral("update X_MOVITEMP set QTDE = 4, TOTAL_VISTA = 200 "
                                        "where USUARIO = :u and DESCRICAO = 'CUBA'"),
                         {{QStringLiteral("u"), kOtherUser}});
        tr.commit();
        RomaneioSaveInput in{60,
                             QStringLiteral("1"),
                             QStringLiteral("ANA"),
                             QStringLiteral("PEDRO"),
                             QStringLiteral("PEDRO"),
                             QStringLiteral("LUCIA"),
                             QDate(2025, 4, 2)};
        in.version = elsewhere.loadedVersion();
        ASSERT_TRUE(elsewhere.save(in).has_value());
    }

    clickItem(form, QStringLiteral("BANCADA"));
    form.cmdExcluirClick();
    form.ui->Edit2->setText(QStringLiteral("ANA MARIA"));
    prompts->expectInformation(kit::ui::kSaveFailedCapital + u'\n' + kit::db::kRowChangedText);
    form.ui->BitBtn2->click();
    // The other seat's save stands whole.
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'CUBA' and QTDE = 4"), 1);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'BANCADA'"), 1);
    EXPECT_EQ(Money::fromVariant(scalar("select VALOR from MOVENTREGA where CODIGO = 60")), Money(250));
    EXPECT_EQ(scalar("select NOMCLI from MOVENTREGA where CODIGO = 60").toString(), QStringLiteral("ANA"));
    // This seat's copy stays as typed, still altering, and may leave.
    EXPECT_TRUE(form.altering());
    EXPECT_EQ(form.tMovitemp.recordCount(), 1);
    EXPECT_EQ(form.ui->Edit2->text(), QStringLiteral("ANA MARIA"));
    EXPECT_TRUE(form.ui->BitBtn2->isEnabled());
    EXPECT_TRUE(form.ui->BitBtn3->isEnabled());
    // Pressed again, it is refused again: the version kept is the load's.
    prompts->expectInformation(kit::ui::kSaveFailedCapital + u'\n' + kit::db::kRowChangedText);
    form.ui->BitBtn2->click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60"), 2);

    form.BitBtn7Click();
    consult(form, 60);
    form.BitBtn4Click();
    clickItem(form, QStringLiteral("BANCADA"));
    form.cmdExcluirClick();
    form.ui->BitBtn2->click();
    EXPECT_FALSE(form.altering());
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60"), 1);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'CUBA' and QTDE = 4"), 1);
}

// A service order's item a delivery order carries (the cuba, both pieces
// delivered) stays as the delivery went by it: in the list its "Alterar" and
// "Excluir" are off, a change begun on another row ends when it is made
// current, and the save keeps it whole with its delivery state. (The save
// wrote the quantity over it, leaving a third piece marked delivered.)
TEST_F(RomaneioTest, AnItemADeliveryOrderCarriesIsKeptAsItIs)
{
    exec("update MOVENTREGA1 set LIQUIDACAO = 'E', QTDE_E = 2 where I_VENDAS = 601");
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    ASSERT_TRUE(form.altering());
    clickItem(form, QStringLiteral("CUBA"));
    EXPECT_FALSE(form.ui->BitBtn15->isEnabled());
    EXPECT_FALSE(form.ui->cmdExcluir->isEnabled());
    form.cmdExcluirClick();
    EXPECT_EQ(form.tMovitemp.recordCount(), 2);
    clickItem(form, QStringLiteral("BANCADA"));
    EXPECT_TRUE(form.ui->BitBtn15->isEnabled());
    form.BitBtn15Click();
    form.ui->RealEdit1->setValue(3);
    clickItem(form, QStringLiteral("CUBA"));
    EXPECT_FALSE(form.ui->BitBtn13->isEnabled());
    form.BitBtn13Click();
    form.ui->BitBtn2->click();
    ASSERT_FALSE(form.altering());
    EXPECT_EQ(count("MOVENTREGA1",
                    "where I_VENDAS = 601 and N_VENDAS = 60 and QTDE = 2 and TOTAL_VISTA = 100 "
                    "and LIQUIDACAO = 'E' and QTDE_E = 2"),
              1);
    EXPECT_EQ(count("MOVENTREGA1", "where I_VENDAS = 602 and QTDE = 1"), 1);
}

// Another seat delivers the cuba (a delivery order of both pieces) after
// this seat loaded the service order: this seat's change to it, or its
// removal, is refused, writing nothing, and the copy stays on screen. (The
// save wrote over the delivered item, or deleted it under the delivery
// order's line.)
TEST_F(RomaneioTwoSeats, AnItemDeliveredMeanwhileIsNotChangedNorRemoved)
{
    const struct {
        const char* what;
        bool remove;
    } roads[] = {{"quantity changed", false}, {"removed", true}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        exec("update MOVENTREGA1 set LIQUIDACAO = null, QTDE_E = 1 where I_VENDAS = 601");
        TF_Vendas_and form(nullptr, ctx);
        form.show();
        consult(form, 60);
        form.BitBtn4Click();
        ASSERT_TRUE(form.altering());
        clickItem(form, QStringLiteral("CUBA"));
        if (road.remove) {
            form.cmdExcluirClick();
        } else {
            form.BitBtn15Click();
            form.ui->RealEdit1->setValue(3);
            form.RealEdit1Exit();
            form.BitBtn13Click();
        }
        {
            auto other = openAnother();
            kit::db::Transaction tr(*other);
            kit::db::execute(
                tr, QStringLiteral("update MOVENTREGA1 set LIQUIDACAO = 'E', QTDE_E = 2 where I_VENDAS = 601"));
            tr.commit();
        }
        prompts->expectInformation(kit::ui::kSaveFailedCapital + u'\n' + kit::db::kRowChangedText);
        form.ui->BitBtn2->click();
        EXPECT_TRUE(form.altering());
        EXPECT_EQ(form.tMovitemp.recordCount(), road.remove ? 1 : 2);
        EXPECT_EQ(count("MOVENTREGA1", "where I_VENDAS = 601 and N_VENDAS = 60 and QTDE = 2 and LIQUIDACAO = 'E'"), 1);
        EXPECT_EQ(Money::fromVariant(scalar("select VALOR from MOVENTREGA where CODIGO = 60")), Money(150));
        form.BitBtn7Click();
    }
}

// A service order authorised with the stock leaving at the authorisation
// keeps on each item what the authorisation took; loaded as a romaneio,
// altered and saved, its step back still gives back exactly that, whatever
// the stone's loss became since: an item kept keeps what it took, an item
// removed gives back at the save what it took, an item added took nothing.
TEST_F(RomaneioTest, AnAuthorisedRomaneioSavedAgainIsSteppedBackToTheStockBeforeIt)
{
    insert("PRODUTOS", {{"CODIGO", 10}, {"DESCRICAO", "GRANITO"}, {"LINHA", "1"}, {"UN", "M2"}, {"PERDA", 10}});
    insert("PRODUTOS", {{"CODIGO", 20}, {"DESCRICAO", "CUBA"}, {"LINHA", "2"}, {"UN", "UN"}});
    const auto stock = [this](int code) {
        return scalar("select SALDO_M2 from PRODUTOS where CODIGO = :c", {{"c", code}}).toDouble();
    };
    struct Case {
        const char* road;
        std::function<void(TF_Vendas_and&)> alter;
    };
    const Case cases[] = {
        {"quantidade alterada",
         [](TF_Vendas_and& form) {
             ASSERT_TRUE(form.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("CUBA")));
             form.BitBtn15Click();
             form.ui->RealEdit1->setValue(3);
             form.RealEdit1Exit();
             form.BitBtn13Click();
         }},
        {"item excluído",
         [](TF_Vendas_and& form) {
             clickItem(form, QStringLiteral("BANCADA"));
             form.cmdExcluirClick();
         }},
        {"item incluído",
         [](TF_Vendas_and& form) {
             const ostest::PickerStandIn picker(QStringLiteral("TF_Pespro_and"));
             testsupport::ScriptedModalsGuard forms;
             forms->expect(QStringLiteral("TF_Pespro_and"), [](QDialog& d) {
                 sales::pickers::ItemLineFill f;
                 f.hasItem = true;
                 f.productCode = 10;
                 f.description = QStringLiteral("GRANITO");
                 f.unit = QStringLiteral("M2");
                 f.unitPrice = Money(100);
                 f.quantity = 2;
                 sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
                 d.accept();
             });
             form.cmdNovoClick();
             form.ui->RealEdit1->setValue(2);
             form.RealEdit1Exit();
             form.ui->Edit15->setText(QStringLiteral("COZINHA"));
             form.BitBtn13Click();
         }},
    };
    switches({49}, {11});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        exec("delete from MOVENTREGA1 where N_VENDAS = 60");
        storeItem(601, 60, "2", 2, {{"COD_PRODUTO", "20"}, {"TOTAL_VISTA", 100.0}, {"DESCRICAO", "CUBA"}});
        storeItem(602, 60, "1", 1, {{"QTDE_M2", 2.4}, {"TOTAL_VISTA", 50.0}, {"DESCRICAO", "BANCADA"}});
        exec("update MOVENTREGA set LIBERA = '1', AUTORIZA = null where CODIGO = 60");
        exec("update PRODUTOS set SALDO_M2 = 100, PERDA = 10 where CODIGO = 10");
        exec("update PRODUTOS set SALDO_M2 = 50 where CODIGO = 20");
        prompts->expectConfirm(kConfirmaAutorizacao, true);
        ASSERT_EQ(OsWorkflow(ctx).authorise(60, QDate(2025, 3, 10)), WorkflowOutcome::Done);
        EXPECT_NEAR(stock(10), 97.36, 1e-9);
        EXPECT_NEAR(stock(20), 48, 1e-9);
        {
            TF_Vendas_and form(nullptr, ctx);
            form.show();
            consult(form, 60);
            form.BitBtn4Click();
            ASSERT_TRUE(form.altering());
            c.alter(form);
            form.BitBtn2Click();
            ASSERT_FALSE(form.altering());
        }
        exec("update PRODUTOS set PERDA = 50 where CODIGO = 10");
        prompts->expectConfirm(kConfirmaRetornoLiberado, true);
        ASSERT_EQ(OsWorkflow(ctx).backToConferred(60), WorkflowOutcome::Done);
        EXPECT_NEAR(stock(10), 100, 1e-9);
        EXPECT_NEAR(stock(20), 50, 1e-9);
    }
}

// A service order saved here keeps its items under their keys, with what
// other windows wrote on them (the delivered part, the conclusion, the
// quality comment, the installer): a delivery order made from it before
// still names the items it carries, so its deletion gives the slab back to
// the bancada, and its authorisation takes no stone the authorised O.S.
// already holds. (The save gave the items new keys: the deletion gave back to
// nothing, and the authorisation lowered the slab a second time.)
TEST_F(RomaneioTest, ADeliveryOrderMadeBeforeStillNamesTheItemsItCarries)
{
    insert("PRODUTOS", {{"CODIGO", 10}, {"DESCRICAO", "GRANITO"}, {"LINHA", "1"}, {"UN", "M2"}});
    const auto stone = [this] { return scalar("select SALDO_M2 from PRODUTOS where CODIGO = 10").toDouble(); };
    const auto bancada = [this](const char* column) {
        return scalar(QStringLiteral("select %1 from MOVENTREGA1 where N_VENDAS = 60 and DESCRICAO = 'BANCADA'")
                          .arg(QLatin1String(column)));
    };
    struct Road {
        const char* what;
        bool osAuthorised;
    };
    const Road roads[] = {{"delivery order deleted", false}, {"delivery order authorised", true}};
    switches({}, {11});
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        exec("delete from MOVENTREGA1");
        exec("delete from MOVENTREGA where CODIGO <> 60");
        exec("update MOVENTREGA set LIBERA = '1', AUTORIZA = null where CODIGO = 60");
        exec("update PRODUTOS set SALDO_M2 = 100 where CODIGO = 10");
        storeItem(601, 60, "2", 2, {{"COD_PRODUTO", "20"}, {"TOTAL_VISTA", 100.0}, {"DESCRICAO", "CUBA"}});
        storeItem(602, 60, "1", 2,
                  {{"COMPRIMENTO", 2.0},
                   {"LARGURA", 0.6},
                   {"QTDE_M2", 2.4},
                   {"TOTAL_VISTA", 50.0},
                   {"DESCRICAO", "BANCADA"},
                   {"DT_CONCLUSAO", QDate(2025, 3, 3)},
                   {"PARCIAL", "C"},
                   {"QUALICOME", "BOM"},
                   {"CODCOL", 4},
                   {"COLOCADOR", "JOAO"}});
        if (road.osAuthorised) {
            prompts->expectConfirm(kConfirmaAutorizacao, true);
            ASSERT_EQ(OsWorkflow(ctx).authorise(60, QDate(2025, 3, 4)), WorkflowOutcome::Done);
            ASSERT_NEAR(stone(), 97.6, 1e-9);
        }
        // "Gerar Ordem de Entrega", "Mod. C": one slab of the two.
        int delivery = 0;
        {
            OsSaveInput in;
            {
                kit::db::Transaction tr(db());
                const auto h = readOsHeader(tr, 60);
                loadOsItems(tr, *h, kUser);
                in.version = keepOsVersion(tr, *h);
                tr.commit();
            }
            exec(
                "update X_MOVITEMP set TIPO_ITEM = 'X', QTDE_E = 1, COMPRIMENTO_E = 2, LARGURA_E = 0.6, "
                "QTDE_M2_E = 1.2 where ITEM_IND = 602");
            in.codigo = 60;
            in.mode = OsSaveMode::NewDelivery;
            in.modC = true;
            in.codcli = QStringLiteral("1");
            in.nomcli = QStringLiteral("ANA");
            in.vendedor = QStringLiteral("PEDRO");
            in.today = in.dateBox = QDate(2025, 3, 5);
            in.when = QDateTime(in.today, QTime(9, 0));
            in.user = kUser;
            in.auditUser = {QStringLiteral("00007"), QStringLiteral("MARIA")};
            const OsSaveResult made = OsSave(db()).save(in);
            ASSERT_TRUE(made.saved);
            delivery = made.codigo;
        }
        {
            TF_Vendas_and form(nullptr, ctx);
            form.show();
            consult(form, 60);
            form.BitBtn4Click();
            ASSERT_TRUE(form.altering());
            ASSERT_TRUE(form.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("CUBA")));
            form.BitBtn15Click();
            form.ui->RealEdit1->setValue(3);
            form.RealEdit1Exit();
            form.BitBtn13Click();
            form.BitBtn2Click();
            ASSERT_FALSE(form.altering());
        }
        EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and I_VENDAS in (601, 602)"), 2);
        EXPECT_EQ(count("MOVENTREGA1", "where I_VENDAS = 601 and QTDE = 3"), 1);
        EXPECT_EQ(bancada("LIQUIDACAO").toString(), QStringLiteral("P"));
        EXPECT_DOUBLE_EQ(bancada("QTDE_M2_E").toDouble(), 1.2);
        EXPECT_DOUBLE_EQ(bancada("COMPRIMENTO_E").toDouble(), 2);
        EXPECT_DOUBLE_EQ(bancada("LARGURA_E").toDouble(), 0.6);
        EXPECT_EQ(bancada("DT_CONCLUSAO").toDate(), QDate(2025, 3, 3));
        EXPECT_EQ(bancada("PARCIAL").toString(), QStringLiteral("C"));
        EXPECT_EQ(bancada("QUALICOME").toString(), QStringLiteral("BOM"));
        EXPECT_EQ(bancada("CODCOL").toInt(), 4);
        EXPECT_EQ(bancada("COLOCADOR").toString(), QStringLiteral("JOAO"));
        EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = :d and ITEM_OS = 602", {{"d", delivery}}), 1);
        EXPECT_NEAR(stone(), road.osAuthorised ? 97.6 : 100, 1e-9);

        if (road.osAuthorised) {
            exec("update MOVENTREGA set LIBERA = '1' where CODIGO = :d", {{"d", delivery}});
            prompts->expectConfirm(kConfirmaAutorizacao, true);
            ASSERT_EQ(OsWorkflow(ctx).authorise(delivery, QDate(2025, 3, 6)), WorkflowOutcome::Done);
            EXPECT_NEAR(stone(), 97.6, 1e-9);
        } else {
            prompts->expectConfirm(QStringLiteral("Tem certeza que deseja excluir este lançamento?"), true);
            ASSERT_EQ(operations::production::WorkOrderDeletion(ctx).remove(delivery),
                      operations::production::WorkOrderDeletionResult::Deleted);
            EXPECT_TRUE(bancada("LIQUIDACAO").isNull());
            EXPECT_DOUBLE_EQ(bancada("QTDE_E").toDouble(), 0);
            EXPECT_DOUBLE_EQ(bancada("QTDE_M2_E").toDouble(), 0);
            EXPECT_NEAR(stone(), 100, 1e-9);
        }
    }
}

TEST(RomaneioItemTotal, ByKindAndUnit)
{
    const Money unit = Money::parse(QStringLiteral("10,00")).value();
    EXPECT_EQ(romaneioItemTotal(QStringLiteral("2"), QStringLiteral("UN"), unit, 3, 0, 0), Money(30));
    EXPECT_EQ(romaneioItemTotal(QStringLiteral("1"), QStringLiteral("M2"), unit, 2, 1.5, 0.6), Money(18));
    // A size of 0 in m² counts as 1: the total is unit x quantity.
    EXPECT_EQ(romaneioItemTotal(QStringLiteral("1"), QStringLiteral("M2"), unit, 2, 0, 0.6), Money(20));
    EXPECT_EQ(romaneioItemTotal(QStringLiteral("1"), QStringLiteral("ML"), unit, 2, 1.5, 0), Money(30));
    EXPECT_EQ(romaneioItemTotal(QStringLiteral("1"), QStringLiteral("PC"), unit, 4, 1.5, 0.6), Money(40));
    // A stone sold while out of use ("5") is a stone: valued by its area.
    EXPECT_EQ(romaneioItemTotal(QStringLiteral("5"), QStringLiteral("M2"), unit, 2, 1.5, 0.6), Money(18));
    EXPECT_EQ(romaneioItemTotal(QStringLiteral("5"), QStringLiteral("M2"), unit, 2, 0, 0.6), Money(20));
}

TEST_F(RomaneioTest, DeliveryRecordedAndReversed)
{
    insert("MOVIMENTO1", {{"I_VENDAS", 1}, {"N_VENDAS", 900}, {"TIPO_ITEM", "4"}});
    storeOs(61, 901, 1, {{"VENDEDOR", "MARIA"}});
    TF_Consped_and search(nullptr, ctx);
    search.show();
    search.stateClicked(RomaneioState::AEntregar);
    ASSERT_TRUE(search.search().list().locate(QStringLiteral("CODIGO"), 60));
    search.InformaraDatadaEntrega1Click();
    search.ui->MaskEdit3->setDate(QDate(2025, 3, 10));
    prompts->expectInformation(kColocacaoPendente);
    search.BitBtn2Click();
    EXPECT_EQ(scalar("select TIPO from MOVENTREGA where CODIGO = 60").toString(), QStringLiteral("2"));
    EXPECT_EQ(scalar("select cast(DT_ENTREGA as date) from MOVENTREGA where CODIGO = 60").toDate(), QDate(2025, 3, 10));
    // The active list again: the romaneio delivered has left it.
    EXPECT_EQ(search.search().list().recordCount(), 1);

    search.stateClicked(RomaneioState::Entregues);
    ASSERT_TRUE(search.search().list().locate(QStringLiteral("CODIGO"), 60));
    prompts->expectConfirm(kEstornarEntrega, false);
    search.BitBtn2Click();
    EXPECT_EQ(scalar("select TIPO from MOVENTREGA where CODIGO = 60").toString(), QStringLiteral("2"));
    prompts->expectConfirm(kEstornarEntrega, true);
    search.BitBtn2Click();
    EXPECT_EQ(scalar("select TIPO from MOVENTREGA where CODIGO = 60").toString(), QStringLiteral("1"));
    EXPECT_TRUE(scalar("select DT_ENTREGA from MOVENTREGA where CODIGO = 60").isNull());

    // Choosing with nothing listed is refused.
    search.ui->RadioButton2->setChecked(true);
    search.ui->Edit2->setText(QStringLiteral("XYZ"));
    search.Edit2Change();
    prompts->expectInformation(kNenhumItemSelecionado);
    search.BitBtn1Click();
    EXPECT_TRUE(search.isVisible());
}

// The delivery panel records the romaneio it was opened on: the list and its
// searches stand still while it is open, and "&Confirma" writes that one
// wherever the list's cursor stands by then.
TEST_F(RomaneioTest, TheDeliveryPanelWritesTheRomaneioItWasOpenedOn)
{
    storeOs(61, 901, 1, {{"VENDEDOR", "MARIA"}});
    TF_Consped_and search(nullptr, ctx);
    search.show();
    search.stateClicked(RomaneioState::AEntregar);
    ASSERT_TRUE(search.search().list().locate(QStringLiteral("CODIGO"), 60));
    search.InformaraDatadaEntrega1Click();
    for (QWidget* w :
         std::initializer_list<QWidget*>{search.ui->EvDBGrid3D1, search.ui->Edit1, search.ui->RadioButton1})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    ASSERT_TRUE(search.search().list().locate(QStringLiteral("CODIGO"), 61));
    search.ui->MaskEdit3->setDate(QDate(2025, 3, 10));
    search.BitBtn2Click();
    EXPECT_EQ(scalar("select TIPO from MOVENTREGA where CODIGO = 60").toString(), QStringLiteral("2"));
    EXPECT_EQ(scalar("select TIPO from MOVENTREGA where CODIGO = 61").toString(), QStringLiteral("1"));
    EXPECT_TRUE(search.ui->EvDBGrid3D1->isEnabled());
}

// After the delivery panel the list is the user's own again, under the
// state and search he had, standing on the romaneio acted on where it is
// still listed: a reversal made among the delivered ones leaves them
// listed, and a delivery made under a client's name lists that name's.
TEST_F(RomaneioTest, TheDeliveryPanelKeepsTheUsersList)
{
    storeOs(61, 901, 1, {{"VENDEDOR", "MARIA"}});
    storeOs(62, 902, 1, {{"TIPO", "2"}, {"DT_ENTREGA", QDate(2025, 3, 5)}});
    storeOs(63, 903, 1, {{"TIPO", "2"}, {"DT_ENTREGA", QDate(2025, 3, 6)}, {"NOMCLI", "BRUNO"}});
    TF_Consped_and search(nullptr, ctx);
    search.show();
    search.stateClicked(RomaneioState::Entregues);
    ASSERT_TRUE(search.search().list().locate(QStringLiteral("CODIGO"), 62));
    search.InformaraDatadaEntrega1Click();
    prompts->expectConfirm(kEstornarEntrega, true);
    search.BitBtn2Click();
    ASSERT_EQ(scalar("select TIPO from MOVENTREGA where CODIGO = 62").toString(), QStringLiteral("1"));
    EXPECT_EQ(search.search().list().recordCount(), 1);
    EXPECT_EQ(search.search().currentCodigo(), 63);

    search.stateClicked(RomaneioState::AEntregar);
    search.ui->RadioButton1->setChecked(true);
    search.ui->Edit1->setText(QStringLiteral("ANA"));
    search.Edit1Change();
    ASSERT_EQ(search.search().list().recordCount(), 3);  // 60, 61 and 62, all ANA's
    ASSERT_TRUE(search.search().list().locate(QStringLiteral("CODIGO"), 61));
    search.InformaraDatadaEntrega1Click();
    search.ui->MaskEdit3->setDate(QDate(2025, 3, 10));
    search.BitBtn2Click();
    EXPECT_EQ(search.search().list().recordCount(), 2);
    EXPECT_EQ(search.ui->Edit1->text(), QStringLiteral("ANA"));
    // "&Sair" of the panel lists the same again.
    search.InformaraDatadaEntrega1Click();
    search.BitBtn3Click();
    EXPECT_EQ(search.search().list().recordCount(), 2);
}

// A period with a date missing ("Até" left empty, or the seller chosen while
// "Data" is on) is told and closes the list: the rows of the filter before
// are neither left on show under the period nor taken by "&Retornar".
TEST_F(RomaneioTest, AHalfTypedPeriodIsToldAndClosesTheList)
{
    storeOs(61, 901, 1);
    storeOs(62, 902, 1);
    const struct {
        const char* what;
        void (*run)(TF_Consped_and&);
    } cases[] = {
        {"leaving Até", [](TF_Consped_and& s) { s.MaskEdit2Exit(); }},
        {"the seller chosen",
         [](TF_Consped_and& s) {
             QComboBox* seller = s.ui->DBLookupComboBox1;
             seller->setCurrentText(QStringLiteral("PEDRO"));
             ASSERT_EQ(seller->currentText(), QStringLiteral("PEDRO"));
             Q_EMIT seller->activated(seller->currentIndex());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TF_Consped_and search(nullptr, ctx);
        search.show();
        search.ui->RadioButton1->setChecked(true);
        search.ui->Edit1->setText(QStringLiteral("ANA"));
        search.Edit1Change();
        ASSERT_EQ(search.search().list().recordCount(), 3);
        search.ui->RadioButton3->setChecked(true);
        search.ui->MaskEdit1->setDate(QDate(2025, 3, 1));
        search.ui->MaskEdit2->setText(QString());
        prompts->expectInformation(kit::text::notADate(search.ui->MaskEdit2->text()));
        c.run(search);
        EXPECT_FALSE(search.search().currentCodigo());
        prompts->expectInformation(kNenhumItemSelecionado);
        search.BitBtn1Click();
        EXPECT_TRUE(search.isVisible());
    }
}

// The seller chosen with the mouse lists his romaneios on the last; a key
// released in the box lists them from the first.
TEST_F(RomaneioTest, TheSellerChosenByTheKeysListsFromTheFirst)
{
    storeOs(62, 902, 1);
    storeOs(63, 903, 1, {{"VENDEDOR", "MARIA"}});
    TF_Consped_and search(nullptr, ctx);
    search.show();
    QComboBox* seller = search.ui->DBLookupComboBox1;
    seller->setCurrentText(QStringLiteral("PEDRO"));
    ASSERT_EQ(seller->currentText(), QStringLiteral("PEDRO"));
    Q_EMIT seller->activated(seller->currentIndex());
    EXPECT_EQ(search.search().list().recordCount(), 2);
    EXPECT_EQ(search.search().currentCodigo(), 62);
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(seller, &released);
    EXPECT_EQ(search.search().list().recordCount(), 2);
    EXPECT_EQ(search.search().list().recNo(), 0);
}

TEST(RomaneioSearchStatements, ByStateRightAndFilter)
{
    const auto own = romaneioStateList(RomaneioState::Entregues, false, QStringLiteral("MARIA"));
    EXPECT_TRUE(own.sql.contains(QStringLiteral("TIPO = '2' and Vendedor = :nome")));
    EXPECT_EQ(own.params.value(QStringLiteral("nome")), QStringLiteral("MARIA"));
    const auto all = romaneioStateList(RomaneioState::Todos, true, QStringLiteral("MARIA"));
    EXPECT_FALSE(all.sql.contains(QStringLiteral("Where")));
    EXPECT_TRUE(all.cursorOnLast);
    const auto text = romaneioTextSearch(RomaneioState::Todos, RomaneioTextKey::Cliente, QStringLiteral("d'ávila"));
    EXPECT_TRUE(text.sql.contains(QStringLiteral("VALOR > 0 AND UPPER(NOMCLI) LIKE :N")));
    EXPECT_EQ(text.params.value(QStringLiteral("N")), QStringLiteral("%D'ÁVILA%"));
    const auto period = romaneioPeriodSearch(RomaneioState::AEntregar, QDate(2025, 3, 1), QDate(2025, 3, 31));
    EXPECT_EQ(period.params.value(QStringLiteral("d2")).toDate(), QDate(2025, 4, 1));
    EXPECT_FALSE(romaneioInitialList(false));
}

}  // namespace

namespace {

// "Incluir", the picker, then "&Confirma": the item stored is the one picked,
// not the empty row appended for it.
TEST_F(RomaneioTest, AnIncludedItemIsStoredAsPicked)
{
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    ASSERT_TRUE(form.altering());
    includeFuro(form, 2);
    form.ui->Edit15->setText(QStringLiteral("COZINHA"));
    form.BitBtn13Click();
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'FURO' and QTDE = 2 and AMBIENTE = 'COZINHA'"),
              1);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and coalesce(DESCRICAO, '') = ''"), 0);
}

// A "&Confirma" the database refuses, then the item included and confirmed
// again once the refusal has passed: the item is stored once, the refused
// row not beside it.
TEST_F(RomaneioTest, AnItemWhoseConfirmWasRefusedIsStoredOnce)
{
    exec("create exception E_RECUSA_ROM 'recusado'");
    exec(
        "create trigger T_RECUSA_ROM for X_MOVITEMP before insert as begin "
        "if (rdb$get_context('USER_SESSION', 'RECUSA') = 'S') then exception E_RECUSA_ROM; end");
    const auto refusing = [&](const char* on) {
        scalar("select rdb$set_context('USER_SESSION', 'RECUSA', :s) from rdb$database",
               {{"s", QString::fromLatin1(on)}});
    };
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    includeFuro(form, 2);
    form.ui->Edit15->setText(QStringLiteral("COZINHA"));
    refusing("S");
    prompts->expectError(kit::db::kServerRefused);
    kit::ui::guarded([&] { form.BitBtn13Click(); });
    refusing("");
    includeFuro(form, 2);
    form.ui->Edit15->setText(QStringLiteral("COZINHA"));
    kit::ui::guarded([&] { form.BitBtn13Click(); });
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'FURO'"), 1);
}

// A "&Confirma" the database refuses leaves nothing pending and the line
// open as it stood: a "Gravar" then stores no item, and "&Confirma" again,
// the refusal gone, stores it once.
TEST_F(RomaneioTest, ARefusedConfirmIsNotStoredAndTheLineIsConfirmedAgain)
{
    exec("create exception E_RECUSA_ROM 'recusado'");
    exec(
        "create trigger T_RECUSA_ROM for X_MOVITEMP before insert as begin "
        "if (rdb$get_context('USER_SESSION', 'RECUSA') = 'S') then exception E_RECUSA_ROM; end");
    const auto refusing = [&](const char* on) {
        scalar("select rdb$set_context('USER_SESSION', 'RECUSA', :s) from rdb$database",
               {{"s", QString::fromLatin1(on)}});
    };
    {
        TF_Vendas_and form(nullptr, ctx);
        form.show();
        consult(form, 60);
        form.BitBtn4Click();
        includeFuro(form, 2);
        form.ui->Edit15->setText(QStringLiteral("COZINHA"));
        refusing("S");
        prompts->expectError(kit::db::kServerRefused);
        kit::ui::guarded([&] { form.BitBtn13Click(); });
        refusing("");
        form.BitBtn2Click();
        EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'FURO'"), 0);
    }
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    includeFuro(form, 2);
    form.ui->Edit15->setText(QStringLiteral("COZINHA"));
    ASSERT_TRUE(form.ui->RealEdit1->isEnabled());
    refusing("S");
    prompts->expectError(kit::db::kServerRefused);
    kit::ui::guarded([&] { form.BitBtn13Click(); });
    refusing("");
    EXPECT_TRUE(form.ui->RealEdit1->isEnabled()) << "the quantity is open to be corrected";
    EXPECT_EQ(form.ui->RealEdit1->value(), 2);
    kit::ui::guarded([&] { form.BitBtn13Click(); });
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'FURO' and QTDE = 2"), 1);
}

// A stone sold by the square metre confirmed before its sizes were left is
// stored as it is valued: 1 x 1 a piece, 2 m² for 2 pieces at 100,00 the m²
// (it went in as 0 x 0 and 0 m² beside a value of 200,00).
TEST_F(RomaneioTest, AStoneConfirmedWithoutItsSizesIsStoredAsItIsValued)
{
    insert("PRODUTOS", {{"CODIGO", 88}, {"DESCRICAO", "GRANITO"}, {"LINHA", "1"}, {"UN", "M2"}});
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    {
        const ostest::PickerStandIn picker(QStringLiteral("TF_Pespro_and"));
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro_and"), [](QDialog& d) {
            sales::pickers::ItemLineFill f;
            f.hasItem = true;
            f.productCode = 88;
            f.description = QStringLiteral("GRANITO");
            f.unit = QStringLiteral("M2");
            f.unitPrice = Money(100);
            f.quantity = 2;
            sales::pickers::openerFor(QStringLiteral("3"))->fill(f);
            d.accept();
        });
        form.cmdNovoClick();
    }
    form.ui->RealEdit1->setValue(2);
    form.RealEdit1Exit();
    form.ui->Edit15->setText(QStringLiteral("COZINHA"));
    form.BitBtn13Click();
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1",
                    "where N_VENDAS = 60 and DESCRICAO = 'GRANITO' and COMPRIMENTO = 1 and "
                    "LARGURA = 1 and QTDE_M2 = 2 and TOTAL_VISTA = 200"),
              1);
}

// A stone sold while out of use keeps its "5" and is valued by its area when
// it is changed: 2 pieces of 1,50 x 0,60 at 100,00 the m² are stored at the
// 180,00 the box shows, not at 200,00 by the piece, and the romaneio's total
// with them.
TEST_F(RomaneioTest, AStoneSoldOutOfUseIsChangedByItsArea)
{
    exec(
        "update MOVENTREGA1 set TIPO_ITEM = '5', UM = 'M2', QTDE = 2, COMPRIMENTO = 1.5, LARGURA = 0.6, "
        "QTDE_M2 = 1.8, PRECO_UNIT = 100, TOTAL_VISTA = 180 where I_VENDAS = 602");
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    clickItem(form, QStringLiteral("BANCADA"));
    form.BitBtn15Click();
    ASSERT_TRUE(form.ui->RealEdit3->isEnabled());
    form.RealEdit1Exit();
    form.RealEdit3Exit();
    EXPECT_EQ(form.ui->RealEdit7->money(), Money(180));
    form.ui->BitBtn13->click();
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1",
                    "where N_VENDAS = 60 and DESCRICAO = 'BANCADA' and TIPO_ITEM = '5' and QTDE_M2 = 1.8 and "
                    "TOTAL_VISTA = 180"),
              1);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from MOVENTREGA where CODIGO = 60")).toDouble(), 280);
}

// "&Alterar", a client name typed, every item excluded, then "&Cancelar":
// the stored romaneio keeps its items and the editor stands empty, as after
// any "&Cancelar"; a search closed with nothing chosen leaves it empty too.
TEST_F(RomaneioTest, CancelarAfterEveryItemExcludedLeavesTheEditorEmpty)
{
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    form.ui->Edit2->setText(QStringLiteral("JOSE NOVO"));
    while (!form.tMovitemp.isEmpty()) {
        form.tMovitemp.first();
        form.cmdExcluirClick();
    }
    form.BitBtn7Click();
    EXPECT_FALSE(form.loaded());
    EXPECT_FALSE(form.altering());
    for (const QString& shown : {form.ui->Edit1->text(), form.ui->Edit2->text(), form.ui->Edit5->text()})
        EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60"), 2);

    consult(form, 60);
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("TF_Consped_and"), [](QDialog& d) {
        auto& s = static_cast<TF_Consped_and&>(d);
        s.ui->Edit1->setText(QStringLiteral("NINGUEM"));
        s.Edit1Change();
        s.close();
    });
    form.BitBtn5Click();
    EXPECT_FALSE(form.loaded());
    for (const QString& shown : {form.ui->Edit1->text(), form.ui->Edit2->text(), form.ui->Edit5->text(),
                                 form.ui->DBLookupComboBox2->currentText()})
        EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
}

// While an item is being included the list stays closed: a row clicked after
// the picker cannot mix its values into the picked product's item.
TEST_F(RomaneioTest, TheListStaysClosedUntilTheIncludedItemIsConfirmed)
{
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    includeFuro(form, std::nullopt);
    clickItem(form, QStringLiteral("CUBA"));
    EXPECT_FALSE(form.ui->DBGrid1->isEnabled());
    EXPECT_EQ(form.ui->Edit3->text(), QStringLiteral("FURO"));
    form.ui->Edit15->setText(QStringLiteral("COZINHA"));
    form.BitBtn13Click();
    EXPECT_TRUE(form.ui->DBGrid1->isEnabled());
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1",
                    "where N_VENDAS = 60 and COD_PRODUTO = '77' and DESCRICAO = 'FURO' and "
                    "PRECO_UNIT = 10 and QTDE = 1"),
              1);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'CUBA' and QTDE = 2"), 1);
}

// Item "Alterar" on one row, then a click on another: the boxes show the row
// clicked, and "&Confirma" rewrites that row with its own values.
TEST_F(RomaneioTest, ARowClickedWhileChangingAnItemIsTheOneConfirmed)
{
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    ASSERT_TRUE(form.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("CUBA")));
    form.BitBtn15Click();
    form.ui->RealEdit1->setValue(5);
    clickItem(form, QStringLiteral("BANCADA"));
    EXPECT_EQ(form.ui->Edit3->text(), QStringLiteral("BANCADA"));
    EXPECT_EQ(form.ui->RealEdit1->value(), 1);
    form.BitBtn13Click();
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'CUBA' and QTDE = 2 and PRECO_UNIT = 50"), 1);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'BANCADA' and QTDE = 1"), 1);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60"), 2);
}

// Item "Alterar" on the stone (sold by the m²), then a click on the sink
// (sold by the piece): the boxes open as the sink's own "Alterar" opens them,
// no sizes and "&Confirma" at once, so no size goes into the sink; the other
// way the stone's sizes open and "&Confirma" waits for "Largura", which
// values the stone by them.
TEST_F(RomaneioTest, TheBoxesOpenAsTheRowClickedDuringAnAlterationShows)
{
    exec(
        "update MOVENTREGA1 set UM = 'M2', COMPRIMENTO = 1, LARGURA = 0.5, QTDE_M2 = 0.5, PRECO_UNIT = 100 "
        "where I_VENDAS = 602");
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    const auto typeSizes = [&form](double comprimento, double largura) {
        if (form.ui->RealEdit2->isEnabled())
            form.ui->RealEdit2->setValue(comprimento);
        if (form.ui->RealEdit3->isEnabled())
            form.ui->RealEdit3->setValue(largura);
    };
    consult(form, 60);
    form.BitBtn4Click();
    ASSERT_TRUE(form.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("BANCADA")));
    form.BitBtn15Click();
    ASSERT_TRUE(form.ui->RealEdit2->isEnabled());
    clickItem(form, QStringLiteral("CUBA"));
    EXPECT_FALSE(form.ui->RealEdit2->isEnabled());
    EXPECT_FALSE(form.ui->RealEdit3->isEnabled());
    EXPECT_TRUE(form.ui->BitBtn13->isEnabled());
    typeSizes(0.5, 0.4);
    form.ui->BitBtn13->click();
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1",
                    "where N_VENDAS = 60 and DESCRICAO = 'CUBA' and QTDE = 2 and TOTAL_VISTA = 100 and "
                    "coalesce(COMPRIMENTO, 0) = 0 and coalesce(LARGURA, 0) = 0 and coalesce(QTDE_M2, 0) = 0"),
              1);

    consult(form, 60);
    form.BitBtn4Click();
    ASSERT_TRUE(form.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("CUBA")));
    form.BitBtn15Click();
    ASSERT_TRUE(form.ui->BitBtn13->isEnabled());
    clickItem(form, QStringLiteral("BANCADA"));
    EXPECT_TRUE(form.ui->RealEdit2->isEnabled());
    EXPECT_TRUE(form.ui->RealEdit3->isEnabled());
    EXPECT_FALSE(form.ui->BitBtn13->isEnabled());
    typeSizes(2, 0.5);
    form.RealEdit3Exit();
    form.ui->BitBtn13->click();
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1",
                    "where N_VENDAS = 60 and DESCRICAO = 'BANCADA' and COMPRIMENTO = 2 and LARGURA = 0.5 and "
                    "QTDE_M2 = 1 and TOTAL_VISTA = 100"),
              1);
}

// "Incluir" holds the list and the other item buttons until the picked
// item is confirmed: a "&Confirma" refused for an empty "Ambiente" turns
// none of them back on, so no click can store the picked FURO under another
// line's code; corrected and confirmed again, it is stored once.
TEST_F(RomaneioTest, ARefusedConfirmKeepsTheIncludedItemsHold)
{
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    includeFuro(form, 2);
    form.RealEdit1Exit();
    for (QWidget* held : {static_cast<QWidget*>(form.ui->DBGrid1), static_cast<QWidget*>(form.ui->BitBtn15),
                          static_cast<QWidget*>(form.ui->cmdExcluir)})
        EXPECT_FALSE(held->isEnabled()) << held->objectName().toStdString();
    form.ui->Edit15->clear();
    prompts->expectInformation(QStringLiteral("Não Pode Ter Lançamento Com Valor 0.00"));
    form.BitBtn13Click();
    EXPECT_FALSE(form.ui->DBGrid1->isEnabled());
    EXPECT_FALSE(form.ui->BitBtn15->isEnabled());
    EXPECT_TRUE(form.ui->BitBtn13->isEnabled());
    clickItem(form, QStringLiteral("CUBA"));
    EXPECT_EQ(form.ui->Edit3->text(), QStringLiteral("FURO"));
    form.ui->Edit15->setText(QStringLiteral("SALA"));
    form.BitBtn13Click();
    EXPECT_TRUE(form.ui->DBGrid1->isEnabled());
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1",
                    "where N_VENDAS = 60 and COD_PRODUTO = '77' and DESCRICAO = 'FURO' and "
                    "QTDE = 2 and AMBIENTE = 'SALA'"),
              1);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'CUBA' and QTDE = 2 and PRECO_UNIT = 50"), 1);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60"), 3);
    EXPECT_DOUBLE_EQ(scalar("select VALOR from MOVENTREGA where CODIGO = 60").toDouble(), 170);
}

// "&Gravar" waits while an item is in the boxes, changed or included, and
// comes back at its "&Confirma" (storing it) or at its drop ("&Cancelar"
// of the romaneio aside): pressed while the item is open it does nothing.
TEST_F(RomaneioTest, GravarWaitsWhileAnItemIsInTheBoxes)
{
    struct Case {
        const char* what;
        const char* before;                        // the stored romaneio first
        std::function<void(TF_Vendas_and&)> open;  // the item's entry begun
        std::function<void(TF_Vendas_and&)> end;   // and ended
        const char* stored;                        // what MOVENTREGA1 then holds
    };
    const auto changeCuba = [](TF_Vendas_and& form) {
        ASSERT_TRUE(form.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("CUBA")));
        form.ui->BitBtn15->click();
        form.ui->RealEdit1->setValue(5);
        form.RealEdit1Exit();
    };
    const auto confirm = [](TF_Vendas_and& form) { form.ui->BitBtn13->click(); };
    const Case cases[] = {
        {"item Alterar, then &Confirma", "", changeCuba, confirm, "DESCRICAO = 'CUBA' and QTDE = 5"},
        {"Incluir, then &Confirma", "",
         [this](TF_Vendas_and& form) {
             includeFuro(form, std::nullopt);
             form.ui->Edit15->setText(QStringLiteral("COZINHA"));
             form.RealEdit1Exit();
         },
         confirm, "DESCRICAO = 'FURO' and AMBIENTE = 'COZINHA'"},
        {"item Alterar, then a click on a line a delivery order carries",
         "update MOVENTREGA1 set LIQUIDACAO = 'E', QTDE_E = 1 where I_VENDAS = 602", changeCuba,
         [](TF_Vendas_and& form) { clickItem(form, QStringLiteral("BANCADA")); }, "DESCRICAO = 'CUBA' and QTDE = 2"},
        {"Incluir, the picker handing nothing back", "",
         [](TF_Vendas_and& form) {
             const ostest::PickerStandIn picker(QStringLiteral("TF_Pespro_and"));
             testsupport::ScriptedModalsGuard forms;
             forms->expect(QStringLiteral("TF_Pespro_and"), [&form](QDialog& d) {
                 EXPECT_FALSE(form.ui->BitBtn2->isEnabled());
                 d.reject();
             });
             form.cmdNovoClick();
         },
         nullptr, "DESCRICAO = 'CUBA' and QTDE = 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("delete from MOVENTREGA1 where N_VENDAS = 60 and I_VENDAS not in (601, 602)");
        exec("update MOVENTREGA1 set QTDE = 2 where I_VENDAS = 601");
        exec("update MOVENTREGA1 set LIQUIDACAO = null, QTDE_E = 0 where I_VENDAS = 602");
        if (*c.before)
            exec(QLatin1String(c.before));
        TF_Vendas_and form(nullptr, ctx);
        form.show();
        consult(form, 60);
        form.BitBtn4Click();
        ASSERT_TRUE(form.ui->BitBtn2->isEnabled());
        c.open(form);
        // open (the picker that handed nothing back ended it already)
        if (c.end) {
            EXPECT_FALSE(form.ui->BitBtn2->isEnabled());
            form.ui->BitBtn2->click();
            EXPECT_TRUE(form.altering());
            c.end(form);
        }
        EXPECT_TRUE(form.ui->BitBtn2->isEnabled());
        form.ui->BitBtn2->click();
        EXPECT_FALSE(form.altering());
        EXPECT_EQ(count("MOVENTREGA1", QStringLiteral("where N_VENDAS = 60 and ") + QLatin1String(c.stored)), 1);
    }
}

// Item "Alterar" on the stone, its sizes typed, then a click on its own line
// in the list: the sizes typed stay, and "&Confirma" stores them.
TEST_F(RomaneioTest, AClickOnTheLineBeingChangedKeepsWhatWasTyped)
{
    exec(
        "update MOVENTREGA1 set UM = 'M2', COMPRIMENTO = 1, LARGURA = 0.5, QTDE_M2 = 0.5, PRECO_UNIT = 100 "
        "where I_VENDAS = 602");
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    ASSERT_TRUE(form.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("BANCADA")));
    form.ui->BitBtn15->click();
    form.ui->RealEdit2->setValue(2.5);
    form.ui->RealEdit3->setValue(0.8);
    form.RealEdit3Exit();
    clickItem(form, QStringLiteral("BANCADA"));
    EXPECT_DOUBLE_EQ(form.ui->RealEdit2->value(), 2.5);
    EXPECT_TRUE(form.ui->BitBtn13->isEnabled());
    form.RealEdit3Exit();
    form.ui->BitBtn13->click();
    form.ui->BitBtn2->click();
    EXPECT_EQ(count("MOVENTREGA1",
                    "where N_VENDAS = 60 and DESCRICAO = 'BANCADA' and COMPRIMENTO = 2.5 and "
                    "LARGURA = 0.8 and QTDE_M2 = 2"),
              1);
}

// Item "Excluir" or "Incluir" during an item's "Alterar" first ends the
// alteration, dropping what was typed: no mode outlives it to rewrite
// another line at the next "&Confirma". A picker that hands nothing back
// ends the entry too: the list comes back.
TEST_F(RomaneioTest, AnotherItemButtonEndsTheItemsAlteration)
{
    TF_Vendas_and form(nullptr, ctx);
    form.show();
    consult(form, 60);
    form.BitBtn4Click();
    ASSERT_TRUE(form.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("CUBA")));
    form.BitBtn15Click();
    form.ui->RealEdit1->setValue(5);
    form.cmdExcluirClick();
    EXPECT_FALSE(form.ui->BitBtn13->isEnabled());
    EXPECT_FALSE(form.ui->RealEdit1->isEnabled());
    EXPECT_TRUE(form.ui->BitBtn15->isEnabled());
    EXPECT_EQ(form.ui->Edit3->text(), QStringLiteral("BANCADA"));

    form.BitBtn15Click();
    form.ui->RealEdit1->setValue(7);
    {
        const ostest::PickerStandIn picker(QStringLiteral("TF_Pespro_and"));
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Pespro_and"), [](QDialog& d) { d.reject(); });
        form.cmdNovoClick();
    }
    EXPECT_TRUE(form.ui->DBGrid1->isEnabled());
    EXPECT_FALSE(form.ui->BitBtn13->isEnabled());
    form.BitBtn2Click();
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60"), 1);
    EXPECT_EQ(count("MOVENTREGA1", "where N_VENDAS = 60 and DESCRICAO = 'BANCADA' and QTDE = 1"), 1);
}

}  // namespace
