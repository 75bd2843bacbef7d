// The item tools where the seller meets them: the sales form's menu, its
// panels and buttons, with scripted messages and real rows.
#include "kit/ui/RowFollow.h"
#include "sales/discount/ItemPercent.h"
#include "sales/discount/VendasDiscount.h"
#include "sales/form/ItemEntry.h"
#include "sales/generated/VendasGenerated.h"
#include "sales/load/VendasLoad.h"
#include "sales/save/SalesSave.h"
#include "sales/save/VendasSave.h"
#include "sales/tools/JobSites.h"
#include "sales/tools/KindCommands.h"
#include "sales/tools/LineDiscount.h"
#include "sales/tools/MajorationTool.h"
#include "sales/tools/MaterialPanel.h"
#include "sales/tools/PlanRedo.h"
#include "sales/tools/QuickEntryPanel.h"
#include "sales/tools/QuickEntryPricing.h"
#include "sales/tools/RoomCopyPanel.h"
#include "sales/tools/RoomTools.h"
#include "sales/tools/VendasGridTools.h"
#include "sales/tools/VendasJointTools.h"
#include "sales/tools/VendasPriceTools.h"
#include "sales/tools/VendasRoomTools.h"
#include "sales/tools/VendasSiteTools.h"
#include "sales/tools/VendasTools.h"
#include "ui_MaterialPanel.h"
#include "ui_RoomCopyPanel.h"

#include "ui_U_Vendas.h"

#include "../form/SalesFormFixture.h"

#include "shell/CallerCodes.h"

#include "support/RecordedCuts.h"

#include "kit/db/DataSetModel.h"
#include "kit/db/Error.h"
#include "kit/db/Transaction.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/RealEdit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <algorithm>
#include <functional>

namespace {

using namespace salesformtest;
using kit::text::Money;
using sales::U_Vendas;

class ItemToolsFormTest : public SalesFormTest {
protected:
    // A stored document (50) loaded into the form with two items, altered.
    sales::TF_Vendas& loaded(const char* tipo = "1")
    {
        insert("MOVIMENTO", {{"CODIGO", 50},
                             {"TIPO", tipo},
                             {"DATA", QDate(2026, 12, 1)},
                             {"CODCLI", "1"},
                             {"NOMCLI", "ANA"},
                             {"VENDEDOR", "PEDRO"}});
        raw = row("COZINHA", "1", 33.33, 10, 343.30);
        service = row("SALA", "3", 100, 0, 100);
        sales::TF_Vendas& f = open();
        f.openHeader(50);
        f.documentLoaded();
        U_Vendas.VendaModo = QStringLiteral("2");
        return f;
    }
    int row(const char* room, const char* kind, double unit, double pending, double total)
    {
        const int key = ++key_;
        insert("X_MOVITEMP", {{"COD1", key},
                              {"USUARIO", 7},
                              {"AMBIENTE", room},
                              {"LINHA", kind},
                              {"COD_PRODUTO", QString::number(kGranito)},
                              {"DESCRICAO", "ITEM"},
                              {"QTDE", 1.0},
                              {"MARCA", "CASA"},
                              {"PRECO_UNIT", unit},
                              {"TOTAL_PRAZO", pending},
                              {"TOTAL_VISTA", total},
                              {"COD2", key}});
        return key;
    }
    double at(int key, const char* column)
    {
        return scalar(QStringLiteral("select %1 from X_MOVITEMP where COD1 = :k").arg(QLatin1String(column)),
                      {{"k", key}})
            .toDouble();
    }
    void trigger(const char* name)
    {
        QAction* a = form->item(QString::fromLatin1(name));
        ASSERT_TRUE(a && a->isEnabled()) << name;
        a->trigger();
    }
    int raw = 0, service = 0;
    int key_ = 100;
};

TEST_F(ItemToolsFormTest, LineDiscountWithTheIncreaseOnlyRight)
{
    ctx.libera = rightsWithout({129});
    sales::TF_Vendas& f = loaded();
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    trigger("EfetuarDescontoparaTotosoItensdoOramento1");
    ASSERT_TRUE(f.ui->Panel13->isVisible());
    EXPECT_TRUE(t.CheckBox22->isChecked());

    // A discount is not this user's: refused and back to 0.
    f.ui->RealEdit18->setValue(5);
    prompts->expectInformation(sales::kDescontoNaoAutorizado);
    EXPECT_FALSE(t.RealEdit18Exit());
    EXPECT_EQ(f.ui->RealEdit18->value(), 0.0);

    // An increase of 5 % on every item; the brand stays.
    f.ui->RealEdit18->setValue(-5);
    EXPECT_TRUE(t.RealEdit18Exit());
    prompts->expectConfirm(sales::kConfirmaDescontoLinha, true);
    t.BitBtn20Click();
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 35.0);
    EXPECT_DOUBLE_EQ(at(service, "TOTAL_VISTA"), 105.0);
    EXPECT_EQ(scalar("select MARCA from X_MOVITEMP where COD1 = :k", {{"k", raw}}).toString(), QStringLiteral("CASA"));
    EXPECT_EQ(f.ui->RealEdit25->value(), -5.0);
    EXPECT_FALSE(f.ui->cmdNovo->isEnabled());
    EXPECT_FALSE(f.ui->DBGrid1->isEnabled());
    EXPECT_TRUE(f.ui->BitBtn2->isEnabled());
    EXPECT_FALSE(f.ui->Panel13->isVisible());
}

// "Informar Indice de Desconto em Ordem de Produção": the header's discount
// goes to the stored document's production orders and to its header at once.
class DiscountIndexTwoSeats : public ItemToolsFormTest {
protected:
    // The index of orders 1 to 3 and of the header, -1 for none.
    QStringList indexes()
    {
        QStringList out;
        for (const char* sql : {"select VALOR_PGTO from MOVENTREGA where CODIGO = 1",
                                "select VALOR_PGTO from MOVENTREGA where CODIGO = 2",
                                "select VALOR_PGTO from MOVENTREGA where CODIGO = 3",
                                "select VALOR_PGTO from MOVIMENTO where CODIGO = 50"}) {
            const QVariant v = scalar(QString::fromLatin1(sql));
            out << (v.isNull() ? QStringLiteral("-1") : QString::number(v.toDouble()));
        }
        return out;
    }
};

TEST_F(DiscountIndexTwoSeats, RefusedWithoutTheStoredDocumentToldWhenAnotherSeatHoldsAnOrder)
{
    sales::TF_Vendas& f = loaded();
    insert("MOVENTREGA", {{"CODIGO", 1}, {"N_VENDA", 50}});
    insert("MOVENTREGA", {{"CODIGO", 2}, {"N_VENDA", 50}});
    insert("MOVENTREGA", {{"CODIGO", 3}, {"N_VENDA", 51}});
    const char* const entry = "InformarIndicedeDescontoemOrdemdeProduo1";
    const QStringList none{"-1", "-1", "-1", "-1"};

    // The number typed is not the loaded document's.
    f.ui->Edit1->setText(QStringLiteral("51"));
    f.ui->RealEdit9->setValue(7.5);
    prompts->expectInformation(sales::kSemDocumentoGravado);
    trigger(entry);
    EXPECT_EQ(indexes(), none);

    f.ui->Edit1->setText(QStringLiteral("50"));
    prompts->expectInformation(sales::kIndiceDescontoAtualizado);
    trigger(entry);
    const QStringList stored{"7.5", "7.5", "-1", "7.5"};
    EXPECT_EQ(indexes(), stored);

    // A budget derived from it still shows its number, but is a new
    // document: its discount is not the stored one's.
    sales::U_Vendas.VendaModo = QStringLiteral("1");
    f.ui->RealEdit9->setValue(3);
    prompts->expectInformation(sales::kSemDocumentoGravado);
    trigger(entry);
    EXPECT_EQ(indexes(), stored);
    sales::U_Vendas.VendaModo.clear();

    // Another seat holds an order: the window's words and why; neither the
    // orders nor the header take the new index, and nothing is said updated.
    db().setLockTimeout(1);
    const std::unique_ptr<kit::db::Database> other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QStringLiteral("update MOVENTREGA set N_VENDA = N_VENDA where CODIGO = 2"));
    f.ui->RealEdit9->setValue(9);
    prompts->expectInformation(kit::ui::kSaveFailedCapital + u'\n' + kit::db::kRowHeldElsewhere);
    trigger(entry);
    seat.rollback();
    EXPECT_EQ(indexes(), stored);
}

TEST_F(ItemToolsFormTest, AWholeDocumentDiscountThatChangesNothingLocksNothing)
{
    ctx.libera = rightsWithout({136});
    sales::TF_Vendas& f = loaded();
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    trigger("EfetuarDescontoparaTotosoItensdoOramento1");
    // No kind box and no row marked.
    t.CheckBox22->setChecked(false);
    f.ui->RealEdit18->setValue(10);
    prompts->expectConfirm(sales::kConfirmaDescontoLinha, true);
    t.BitBtn20Click();
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 33.33);
    EXPECT_EQ(f.ui->RealEdit25->value(), 0.0);
    EXPECT_TRUE(f.ui->DBGrid1->isEnabled());

    // A marked row is changed, in whatever room.
    trigger("EfetuarDescontoparaTotosoItensdoOramento1");
    f.tMovitemp.locate(QStringLiteral("COD1"), service);
    t.DBGrid5DblClick();
    EXPECT_EQ(t.marks().size(), 1);
    prompts->expectConfirm(sales::kConfirmaDescontoLinha, true);
    t.BitBtn20Click();
    EXPECT_DOUBLE_EQ(at(service, "PRECO_UNIT"), 90.0);
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 33.33);
    EXPECT_TRUE(t.marks().isEmpty());
}

// A tool that rewrites items waits while an item is in the line ("Alterar"
// not yet confirmed): the item's "Confirma" would write the item back as
// typed before the tool ran, so a discount said to be on the whole document
// would leave that item out. Each tool's confirm is off during the
// alteration and, reached anyway, refuses; it comes back with the item's
// "Confirma", and nothing of the document changed.
TEST_F(ItemToolsFormTest, TheItemToolsWaitForTheItemInTheLine)
{
    product(60, "1", "GRANITO VERDE", "M2", 100, 3);
    const auto openLineDiscount = [&](sales::TF_Vendas& f) {
        trigger("EfetuarDescontoparaTotosoItensdoOramento1");
        f.ui->RealEdit18->setValue(10);
    };
    const auto openMaterialPanel = [&](sales::TF_Vendas& f) -> sales::MaterialPanel& {
        EXPECT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
        trigger("SubstituirMaterial1");
        return *sales::materialPanelOf(f);
    };
    using Confirm = std::function<void()>;
    const struct {
        const char* name;
        // Opens the tool and returns its confirm button and handler.
        std::function<std::pair<QPushButton*, Confirm>(sales::TF_Vendas&, sales::VendasPriceTools&)> open;
    } roads[] = {
        {"whole document",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools& t) {
             openLineDiscount(f);
             return std::pair<QPushButton*, Confirm>{t.BitBtn20, [&t] { t.BitBtn20Click(); }};
         }},
        {"room",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools& t) {
             openLineDiscount(f);
             f.tMovitemp.locate(QStringLiteral("COD1"), raw);
             t.DBGrid5CellClick();
             return std::pair<QPushButton*, Confirm>{t.BitBtn31, [&t] { t.BitBtn31Click(); }};
         }},
        {"material",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools& t) {
             openLineDiscount(f);
             f.tMovitemp.locate(QStringLiteral("COD1"), raw);
             t.DBGrid5CellClick();
             sales::VendasDiscount* d = sales::discountOf(f);
             return std::pair<QPushButton*, Confirm>{d->BitBtn61, [d] { d->BitBtn61Click(); }};
         }},
        {"majoration",
         [&](sales::TF_Vendas&, sales::VendasPriceTools& t) {
             trigger("MarjorarOramento1");
             t.CheckBox36->setChecked(true);
             t.RealEdit30->setValue(10);
             return std::pair<QPushButton*, Confirm>{t.BitBtn33, [&t] { t.BitBtn33Click(); }};
         }},
        {"substitution",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools&) {
             sales::MaterialPanel& m = openMaterialPanel(f);
             m.ui->Edit27->setText(QStringLiteral("60"));
             m.ui->Edit25->setText(QStringLiteral("GRANITO VERDE"));
             return std::pair<QPushButton*, Confirm>{m.ui->BitBtn22, [&m] { m.BitBtn22Click(); }};
         }},
        {"unit price of the material",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools&) {
             sales::MaterialPanel& m = openMaterialPanel(f);
             m.ui->CheckBox57->click();
             m.ui->RealEdit70->setText(QStringLiteral("50"));
             return std::pair<QPushButton*, Confirm>{m.ui->Button5, [&m] { m.Button5Click(); }};
         }},
        {"multiplier of the room",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools&) {
             sales::MaterialPanel& m = openMaterialPanel(f);
             m.ui->CheckBox60->setChecked(true);
             m.ui->RealEdit72->setValue(2);
             return std::pair<QPushButton*, Confirm>{m.ui->Button6, [&m] { m.Button6Click(); }};
         }},
    };
    // The unit price is changed by a master, with its switch.
    switches({}, {64});
    ctx.master = true;
    ctx.libera = rightsWithout({136});
    for (const auto& r : roads) {
        SCOPED_TRACE(r.name);
        form.reset();
        exec(QStringLiteral("delete from X_MOVITEMP"));
        exec(QStringLiteral("delete from MOVIMENTO"));
        U_Vendas = sales::SalesState{};
        sales::TF_Vendas& f = loaded();
        const auto [button, confirm] = r.open(f, *sales::priceToolsOf(f));
        ASSERT_TRUE(button);
        const bool wasOn = button->isEnabled();
        // The service item altered: its quantity left as it was.
        ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), service));
        f.DBGrid1CellClick();
        f.BitBtn15Click();
        ASSERT_TRUE(f.RealEdit1Exit());
        // Its product is a stone: a piece of 1 x 1.
        f.ui->RealEdit2->setValue(1);
        f.ui->RealEdit3->setValue(1);
        EXPECT_FALSE(button->isEnabled());
        prompts->expectInformation(sales::kItemNaLinha);
        confirm();
        f.BitBtn13Click();
        EXPECT_EQ(button->isEnabled(), wasOn);
        EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 33.33);
        EXPECT_DOUBLE_EQ(at(raw, "QTDE"), 1);
        EXPECT_EQ(scalar("select COD_PRODUTO from X_MOVITEMP where COD1 = :k", {{"k", raw}}).toInt(), kGranito);
        EXPECT_DOUBLE_EQ(at(service, "PRECO_UNIT"), 100);
        EXPECT_EQ(f.ui->RealEdit25->value(), 0.0);
        EXPECT_EQ(U_Vendas.IndiceMajoracao.value_or(0.0), 0.0);
    }
}

// "Preparação" spreads the document's discount into every item's price: it
// waits for the item in the line as the other tools do, else the item's
// "Confirma" wrote that item back at its old price and the client paid it
// without the discount given on the rest.
TEST_F(ItemToolsFormTest, PreparacaoWaitsForTheItemInTheLine)
{
    sales::TF_Vendas& f = loaded();
    f.BitBtn4Click();  // the document's "Alterar"
    QRadioButton* preparation = f.ui->RadioButton8;
    ASSERT_TRUE(preparation->isEnabled());
    // The service item altered, a discount typed meanwhile.
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), service));
    f.DBGrid1CellClick();
    f.BitBtn15Click();
    ASSERT_TRUE(f.RealEdit1Exit());
    f.ui->RealEdit2->setValue(1);
    f.ui->RealEdit3->setValue(1);
    f.ui->RealEdit9->setValue(10);
    EXPECT_FALSE(preparation->isEnabled());
    prompts->expectInformation(sales::kItemNaLinha);
    sales::discountOf(f)->RadioButton8Click();
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 33.33);
    EXPECT_EQ(f.ui->RealEdit9->value(), 10.0);

    f.BitBtn13Click();
    EXPECT_TRUE(preparation->isEnabled());
    const double line = at(service, "PRECO_UNIT");
    // Then every item, the one altered included, takes the discount.
    f.ui->RealEdit9->setValue(10);
    prompts->expectConfirm(sales::kConfirmaRatear, true);
    sales::discountOf(f)->RadioButton8Click();
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 30.0);
    EXPECT_NEAR(at(service, "PRECO_UNIT"), line * 0.9, 0.005);
}

// "Cancelar" answered "Sim" while an item is in the line ends that item's
// entry before the form is emptied: the item commands and "Preparação" the
// entry held off stay off on the form with no document, as a form just
// opened has them, and no following "Novo" offers "Preparação".
TEST_F(ItemToolsFormTest, CancelarDuringAnItemsEntryLeavesTheItemCommandsOff)
{
    sales::TF_Vendas& f = loaded();
    f.BitBtn4Click();  // the document's "Alterar"
    ASSERT_TRUE(f.ui->RadioButton8->isEnabled());
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), service));
    f.DBGrid1CellClick();
    f.BitBtn15Click();  // the item's "&Alterar"
    ASSERT_FALSE(f.ui->RadioButton8->isEnabled());
    prompts->expectConfirm(sales::kConfirmaCancelamento, true);
    f.BitBtn7Click();
    ASSERT_TRUE(f.ui->Edit1->text().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{f.ui->RadioButton8, f.ui->BitBtn15, f.ui->cmdExcluir,
                                                      f.ui->cmdNovo, f.ui->BitBtn4})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    startNew();
    EXPECT_FALSE(f.ui->RadioButton8->isEnabled());
}

TEST_F(ItemToolsFormTest, TheMaterialConfirmWaitsForARowAndTakesItsMarksAway)
{
    ctx.libera = rightsWithout({136});
    sales::TF_Vendas& f = loaded();
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    QPushButton* material = sales::discountOf(f)->BitBtn61;
    trigger("EfetuarDescontoparaTotosoItensdoOramento1");
    // No row clicked yet: no material to apply to.
    EXPECT_FALSE(material->isEnabled());

    // Both items are of the same material; one is marked by hand.
    f.tMovitemp.locate(QStringLiteral("COD1"), service);
    t.DBGrid5DblClick();
    t.DBGrid5CellClick();
    ASSERT_TRUE(material->isEnabled());
    f.ui->RealEdit18->setValue(10);
    prompts->expectConfirm(sales::kConfirmaDescontoMaterial, true);
    material->click();
    EXPECT_DOUBLE_EQ(at(service, "PRECO_UNIT"), 90.0);
    EXPECT_TRUE(t.marks().isEmpty());

    // So the whole-document confirm with no box ticked takes no row twice.
    trigger("EfetuarDescontoparaTotosoItensdoOramento1");
    t.CheckBox22->setChecked(false);
    prompts->expectConfirm(sales::kConfirmaDescontoLinha, true);
    t.BitBtn20Click();
    EXPECT_DOUBLE_EQ(at(service, "PRECO_UNIT"), 90.0);
}

// The room and the material of the line discount are the row the user
// chose in its list, by either button, never a row the list was moved to;
// they end with their document and start empty when the panel opens, their
// buttons off: on the next document the room button discounts nothing of
// the room chosen before.
TEST_F(ItemToolsFormTest, TheLineDiscountsRoomAndMaterialAreTheRowChosen)
{
    ctx.libera = rightsWithout({136});
    sales::TF_Vendas& f = loaded();
    f.show();
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    QPushButton* material = sales::discountOf(f)->BitBtn61;
    trigger("EfetuarDescontoparaTotosoItensdoOramento1");
    kit::ui::DbGrid& grid = *t.DBGrid5;
    const auto rowOf = [&](int cod1) {
        for (int i = 0; i < grid.model()->rowCount(); ++i)
            if (f.tMovitemp.fieldAt(grid.dataSetModel()->dataRow(i), QStringLiteral("COD1")).asInt() == cod1)
                return i;
        return -1;
    };
    const QPointF at = grid.visualRect(grid.model()->index(rowOf(service), 1)).center();
    QMouseEvent down(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, grid.viewport()->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &up);
    const QString room = f.tMovitemp.field(QStringLiteral("AMBIENTE")).asString();
    EXPECT_EQ(t.Edit35->text(), room);
    EXPECT_TRUE(t.BitBtn31->isEnabled());
    EXPECT_TRUE(material->isEnabled());
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
    EXPECT_EQ(t.Edit35->text(), room) << "a row the list was moved to is no choice";

    // The document left, and the panel opened on the next one.
    prompts->expectConfirm(sales::kConfirmaCancelamento, true);
    f.BitBtn7Click();
    EXPECT_TRUE(t.Edit35->text().isEmpty());
    EXPECT_TRUE(f.ui->Edit58->text().isEmpty());
    EXPECT_TRUE(t.Edit57->text().isEmpty());
    EXPECT_FALSE(t.BitBtn31->isEnabled());
    EXPECT_FALSE(material->isEnabled());
    f.openHeader(50);
    f.documentLoaded();
    U_Vendas.VendaModo = QStringLiteral("2");
    t.Edit35->setText(room);  // as a choice left on the panel
    t.BitBtn31->setEnabled(true);
    trigger("EfetuarDescontoparaTotosoItensdoOramento1");
    EXPECT_TRUE(t.Edit35->text().isEmpty());
    EXPECT_FALSE(t.BitBtn31->isEnabled());
}

// A tool of the item grid's menu or of its panels that reads the items again
// or moves them by code leaves the room raised "Por Ambiente:" on the row the
// list reached, as the line discount's own tools do: never a room the list
// no longer stands on (a room deleted, then "Executar" raising nothing). So
// do the line discount's room and the delivery list's "Ambiente", which
// stand for the row chosen in their own lists. Where a tool keeps the row
// the list stands on, the list is first moved in the item grid to the
// kitchen, away from the room clicked in the majoration's list: a re-read
// the boxes do not follow leaves them on the room clicked.
TEST_F(ItemToolsFormTest, TheRoomRaisedFollowsTheRowEveryToolLeavesTheListOn)
{
    product(60, "1", "GRANITO VERDE", "M2", 100, 3);
    // The unit price is changed by a master, with its switch.
    switches({}, {64});
    ctx.master = true;
    const auto materialPanel = [this](sales::TF_Vendas& f) -> sales::MaterialPanel& {
        EXPECT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
        trigger("SubstituirMaterial1");
        return *sales::materialPanelOf(f);
    };
    const auto roomCopy = [this](sales::TF_Vendas& f, bool rename) {
        f.ui->CheckBox17->setChecked(false);
        trigger("CopiarAmbiente1");
        sales::RoomCopyPanel& copy = *sales::roomCopyPanelOf(f);
        copy.ui->CheckBox41->setChecked(rename);
        copy.ui->Edit21->setText(QStringLiteral("COZINHA"));
        copy.Edit21Exit();
        copy.ui->Edit22->setText(QStringLiteral("COPA"));
        copy.Edit22Exit();
    };
    struct Case {
        const char* tool;
        bool chooseSala;  // else the first room, COZINHA
        bool toKitchen;   // the list moved to the kitchen in the item grid once the room is clicked
        std::function<void(sales::TF_Vendas&)> open;  // the tool's panel, before the room is clicked
        std::function<void(sales::TF_Vendas&)> run;
    };
    const auto none = [](sales::TF_Vendas&) {};
    const Case cases[] = {
        {"Excluir Ambiente", true, false, none,
         [this](sales::TF_Vendas&) {
             prompts->expectConfirm(QStringLiteral("SALA") + sales::kConfirmaExcluirAmbiente, true);
             trigger("ExcluirAmbiente1");
             ASSERT_EQ(count("X_MOVITEMP", "where AMBIENTE = 'SALA'"), 0);
         }},
        {"Substituir Material, whole document", false, false, none,
         [this](sales::TF_Vendas& f) {
             trigger("SubstituirMaterial1");
             sales::MaterialPanel& m = *sales::materialPanelOf(f);
             m.ui->Edit27->setText(QStringLiteral("60"));
             m.ui->Edit25->setText(QStringLiteral("GRANITO VERDE"));
             m.BitBtn22Click();
         }},
        {"Substituir Material, opened", true, false, none,
         [this](sales::TF_Vendas&) { trigger("SubstituirMaterial1"); }},
        {"joint codes listed", true, false, none, [](sales::TF_Vendas& f) { f.ui->CheckBox17->setChecked(true); }},
        {"joint code given", false, false, none,
         [](sales::TF_Vendas& f) {
             f.ui->CheckBox17->setChecked(true);
             sales::jointToolsOf(f)->Edit23->setText(QStringLiteral("A"));
             sales::jointToolsOf(f)->Button2->click();
         }},
        {"item Excluir", true, false, none,
         [this](sales::TF_Vendas& f) {
             prompts->expectConfirm(sales::kConfirmaExclusao, true);
             f.cmdExcluirClick();
             ASSERT_EQ(count("X_MOVITEMP", "where AMBIENTE = 'SALA'"), 0);
         }},
        {"multiplier of the room", true, true,
         [&](sales::TF_Vendas& f) {
             sales::MaterialPanel& m = materialPanel(f);
             m.ui->CheckBox60->setChecked(true);
             m.ui->RealEdit72->setValue(2);
         },
         [this](sales::TF_Vendas& f) {
             sales::materialPanelOf(f)->Button6Click();
             ASSERT_DOUBLE_EQ(scalar("select QTDE from X_MOVITEMP where AMBIENTE = 'COZINHA'").toDouble(), 2);
         }},
        {"unit price of the material", true, true,
         [&](sales::TF_Vendas& f) {
             sales::MaterialPanel& m = materialPanel(f);
             m.ui->CheckBox57->click();
             m.ui->RealEdit70->setText(QStringLiteral("50"));
         },
         [this](sales::TF_Vendas& f) {
             sales::materialPanelOf(f)->Button5Click();
             ASSERT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 50);
         }},
        {"discount spread over the items", true, true, none,
         [this](sales::TF_Vendas& f) {
             f.ui->RealEdit9->setValue(10);
             prompts->expectConfirm(sales::kConfirmaRatear, true);
             sales::discountOf(f)->RadioButton8Click();
             ASSERT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 30.0);
         }},
        {"discount p/Este Material", true, true,
         [this](sales::TF_Vendas& f) {
             trigger("EfetuarDescontoparaTotosoItensdoOramento1");
             f.ui->RealEdit18->setValue(10);
             ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
             sales::priceToolsOf(f)->DBGrid5CellClick();
         },
         [this](sales::TF_Vendas& f) {
             prompts->expectConfirm(sales::kConfirmaDescontoMaterial, true);
             sales::discountOf(f)->BitBtn61Click();
             ASSERT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 30.0);
         }},
        {"room copied", true, true, [&](sales::TF_Vendas& f) { roomCopy(f, false); },
         [this](sales::TF_Vendas& f) {
             sales::roomCopyPanelOf(f)->BitBtn14Click();
             ASSERT_EQ(count("X_MOVITEMP", "where AMBIENTE = 'COPA'"), 1);
         }},
        {"room renamed", true, true, [&](sales::TF_Vendas& f) { roomCopy(f, true); },
         [this](sales::TF_Vendas& f) {
             sales::roomCopyPanelOf(f)->BitBtn14Click();
             ASSERT_EQ(count("X_MOVITEMP", "where AMBIENTE = 'COZINHA'"), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        U_Vendas = sales::SalesState{};
        sales::TF_Vendas& f = loaded();
        sales::VendasPriceTools& t = *sales::priceToolsOf(f);
        auto* deliveryRoom = f.ui->Panel18->findChild<QLineEdit*>(QStringLiteral("Edit30"));
        ASSERT_TRUE(deliveryRoom);
        trigger("MarjorarOramento1");
        ASSERT_TRUE(t.Panel22->isVisible());
        t.CheckBox43->setChecked(true);
        c.open(f);
        kit::ui::DbGrid& grid = *t.DBGrid7;
        const int wanted = c.chooseSala ? service : raw;
        int at = -1;
        for (int i = 0; i < grid.model()->rowCount(); ++i)
            if (f.tMovitemp.fieldAt(grid.dataSetModel()->dataRow(i), QStringLiteral("COD1")).asInt() == wanted)
                at = i;
        ASSERT_GE(at, 0);
        const QPointF p = grid.visualRect(grid.model()->index(at, 1)).center();
        QMouseEvent down(QEvent::MouseButtonPress, p, grid.viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, p, grid.viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &up);
        const QString clicked = QString::fromLatin1(c.chooseSala ? "SALA" : "COZINHA");
        ASSERT_EQ(t.Edit39->text(), clicked);
        // the same room chosen in the line discount's and the delivery lists
        t.Edit35->setText(clicked);
        deliveryRoom->setText(clicked);
        if (c.toKitchen) {
            ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
        }
        c.run(f);
        const QString reached = f.tMovitemp.field(QStringLiteral("AMBIENTE")).asString();
        EXPECT_EQ(t.Edit39->text(), reached);
        EXPECT_EQ(t.Edit35->text(), reached);
        EXPECT_EQ(deliveryRoom->text(), reached);
        form.reset();
        exec(QStringLiteral("delete from X_MOVITEMP"));
        exec(QStringLiteral("delete from MOVIMENTO"));
    }
}

TEST_F(ItemToolsFormTest, MajorationAndItsUndoWaitForTheSave)
{
    sales::TF_Vendas& f = loaded();
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    trigger("MarjorarOramento1");
    ASSERT_TRUE(t.Panel22->isVisible());
    EXPECT_EQ(t.BitBtn33->text(), QStringLiteral("Executar"));
    prompts->expectInformation(sales::kMarcarUmaOpcao);
    t.BitBtn33Click();
    t.CheckBox36->setChecked(true);
    t.RealEdit30->setValue(10);
    prompts->expectInformation(sales::kOperacaoConcluida);
    t.BitBtn33Click();
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 36.66);
    EXPECT_DOUBLE_EQ(at(service, "PRECO_UNIT"), 100);
    EXPECT_EQ(U_Vendas.IndiceMajoracao, 10.0);
    // The header waits for the save.
    EXPECT_TRUE(scalar("select IND_MJ from MOVIMENTO where CODIGO = 50").isNull());
    EXPECT_EQ(f.ui->Label111->text(), QStringLiteral("MJ = 10,00"));

    // A majorated document refuses the line discount.
    prompts->expectInformation(sales::kFoiFeitoMajoracao);
    trigger("EfetuarDescontoparaTotosoItensdoOramento1");

    trigger("MarjorarOramento1");
    EXPECT_EQ(t.BitBtn33->text(), QStringLiteral("Desfazer"));
    prompts->expectInformation(sales::kOperacaoConcluida);
    t.BitBtn33Click();
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 33.33);
    EXPECT_EQ(U_Vendas.IndiceMajoracao, 0.0);
    EXPECT_FALSE(f.ui->Label111->isVisible());

    // A line discount once saved: no majoration.
    exec(QStringLiteral("update MOVIMENTO set MAODEOBRAS = 0"));
    f.openHeader(50);
    prompts->expectInformation(sales::kFoiRealizadoDescontoLinha);
    trigger("MarjorarOramento1");
}

// "Executar" that raises no item (the room chosen has none left, or no item
// is of the kinds ticked) leaves the document as it was: not majorated, the
// form open to other tools and the line discount.
TEST_F(ItemToolsFormTest, AMajorationThatRaisesNothingLeavesTheDocumentAsItWas)
{
    sales::TF_Vendas& f = loaded();
    f.ui->DBGrid1->setEnabled(true);
    f.ui->cmdNovo->setEnabled(true);
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    struct Case {
        const char* why;
        int kind;  // 0 "Materiais" … 3 "M. Obra"
        QString room;
        QString told;
    };
    const QString inTheRoom =
        QStringLiteral("Nenhum item do orçamento é dos tipos marcados no ambiente escolhido, nada foi majorado");
    for (const Case& c : {Case{"a room with no items", 0, QStringLiteral("VARANDA"), inTheRoom},
                          // the document has stones (in the kitchen) and a room of items
                          // (of services): none is both
                          Case{"a room with none of the kind", 0, QStringLiteral("SALA"), inTheRoom},
                          Case{"a kind the document lacks", 3, QString(),
                               QStringLiteral("Nenhum item do orçamento é dos tipos marcados, nada foi majorado")}}) {
        SCOPED_TRACE(c.why);
        trigger("MarjorarOramento1");
        ASSERT_TRUE(t.Panel22->isVisible());
        QCheckBox* kinds[] = {t.CheckBox36, t.CheckBox37, t.CheckBox38, t.CheckBox39};
        for (QCheckBox* k : kinds)
            k->setChecked(false);
        kinds[c.kind]->setChecked(true);
        t.CheckBox43->setChecked(!c.room.isEmpty());
        t.Edit39->setText(c.room);
        t.RealEdit30->setValue(10);
        prompts->expectInformation(c.told);
        t.BitBtn33Click();
        EXPECT_FALSE(U_Vendas.IndiceMajoracao.value_or(0) > 0);
        EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 33.33);
        EXPECT_FALSE(f.ui->Label111->text().startsWith(QStringLiteral("MJ")));
        EXPECT_TRUE(f.ui->cmdNovo->isEnabled());
        EXPECT_TRUE(f.ui->DBGrid1->isEnabled());
        t.Panel22->hide();
    }
    // The line discount is not refused as over a majoration.
    trigger("EfetuarDescontoparaTotosoItensdoOramento1");
    EXPECT_TRUE(f.ui->Panel13->isVisible());
}

// The line discount and the majoration exclude each other in one edit too:
// a panel opened before the other tool changed the prices refuses at its
// confirm, so no document is stored both raised and discounted (its
// majoration could never be undone), and the substitution gives no raised
// row a new material's price unraised.
TEST_F(ItemToolsFormTest, TheLineDiscountAndTheMajorationExcludeEachOtherAtTheConfirm)
{
    ctx.libera = rightsWithout({136});
    product(60, "1", "GRANITO VERDE", "M2", 100, 3);
    const auto majorate = [&](sales::VendasPriceTools& t) {
        trigger("MarjorarOramento1");
        t.CheckBox36->setChecked(true);
        t.RealEdit30->setValue(10);
        prompts->expectInformation(sales::kOperacaoConcluida);
        t.BitBtn33Click();
        ASSERT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 36.66);
    };
    const auto openLineDiscount = [&](sales::TF_Vendas& f) {
        trigger("EfetuarDescontoparaTotosoItensdoOramento1");
        f.ui->RealEdit18->setValue(10);
    };
    const struct {
        const char* name;
        std::function<void(sales::TF_Vendas&, sales::VendasPriceTools&)> road;
    } roads[] = {
        {"whole document",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools& t) {
             openLineDiscount(f);
             majorate(t);
             prompts->expectInformation(sales::kFoiFeitoMajoracao);
             t.BitBtn20Click();
         }},
        {"room",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools& t) {
             openLineDiscount(f);
             majorate(t);
             t.Edit35->setText(QStringLiteral("COZINHA"));
             prompts->expectInformation(sales::kFoiFeitoMajoracao);
             t.BitBtn31Click();
         }},
        {"material",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools& t) {
             openLineDiscount(f);
             f.tMovitemp.locate(QStringLiteral("COD1"), raw);
             t.DBGrid5CellClick();
             majorate(t);
             prompts->expectInformation(sales::kFoiFeitoMajoracao);
             sales::discountOf(f)->BitBtn61->click();
         }},
        {"substitution",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools& t) {
             ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
             trigger("SubstituirMaterial1");
             sales::MaterialPanel& m = *sales::materialPanelOf(f);
             ASSERT_TRUE(m.isVisible());
             majorate(t);
             m.ui->Edit27->setText(QStringLiteral("60"));
             m.ui->Edit25->setText(QStringLiteral("GRANITO VERDE"));
             prompts->expectInformation(sales::kOrcamentoMajorado);
             m.BitBtn22Click();
             EXPECT_EQ(scalar("select COD_PRODUTO from X_MOVITEMP where COD1 = :k", {{"k", raw}}).toInt(), kGranito);
         }},
        {"unit price of the material",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools& t) {
             ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
             trigger("SubstituirMaterial1");
             sales::MaterialPanel& m = *sales::materialPanelOf(f);
             ASSERT_TRUE(m.isVisible());
             majorate(t);
             m.ui->CheckBox57->click();
             m.ui->RealEdit70->setText(QStringLiteral("50"));
             prompts->expectInformation(sales::kOrcamentoMajorado);
             m.ui->Button5->click();
         }},
        // The multiplier over raised prices: "Desfazer" of the majoration
        // would give two pieces the increment and total of one.
        {"multiplier of the room",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools& t) {
             ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
             trigger("SubstituirMaterial1");
             sales::MaterialPanel& m = *sales::materialPanelOf(f);
             ASSERT_TRUE(m.isVisible());
             m.ui->CheckBox60->setChecked(true);
             majorate(t);
             m.ui->RealEdit72->setValue(2);
             prompts->expectInformation(sales::kOrcamentoMajorado);
             m.Button6Click();
             EXPECT_DOUBLE_EQ(at(raw, "QTDE"), 1);
             EXPECT_DOUBLE_EQ(at(raw, "TOTAL_PRAZO"), 11);
         }},
        // Multiplied before the majoration: undone under it, the
        // majoration's "Desfazer" would put the total of two pieces on one.
        {"multiplier undone",
         [&](sales::TF_Vendas& f, sales::VendasPriceTools& t) {
             ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
             trigger("SubstituirMaterial1");
             sales::MaterialPanel& m = *sales::materialPanelOf(f);
             m.ui->CheckBox60->setChecked(true);
             m.ui->RealEdit72->setValue(2);
             m.Button6Click();
             ASSERT_DOUBLE_EQ(at(raw, "QTDE"), 2);
             ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
             trigger("SubstituirMaterial1");
             m.ui->CheckBox60->setChecked(true);
             ASSERT_EQ(m.ui->Button6->text(), QStringLiteral("Desfazer"));
             majorate(t);
             prompts->expectInformation(sales::kOrcamentoMajorado);
             m.Button6Click();
             EXPECT_DOUBLE_EQ(at(raw, "QTDE"), 2);
             EXPECT_DOUBLE_EQ(at(raw, "TOTAL_PRAZO"), 22);
         }},
    };
    // The unit price is changed by a master, with its switch.
    switches({}, {64});
    ctx.master = true;
    for (const auto& r : roads) {
        SCOPED_TRACE(r.name);
        form.reset();
        exec(QStringLiteral("delete from X_MOVITEMP"));
        exec(QStringLiteral("delete from MOVIMENTO"));
        U_Vendas = sales::SalesState{};
        sales::TF_Vendas& f = loaded();
        r.road(f, *sales::priceToolsOf(f));
        EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 36.66);
        EXPECT_EQ(f.ui->RealEdit25->value(), 0.0);
    }

    // The other way round: the majoration panel open, the line discount
    // given, then "Executar": refused, the prices as discounted.
    form.reset();
    exec(QStringLiteral("delete from X_MOVITEMP"));
    exec(QStringLiteral("delete from MOVIMENTO"));
    U_Vendas = sales::SalesState{};
    sales::TF_Vendas& f = loaded();
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    trigger("MarjorarOramento1");
    ASSERT_EQ(t.BitBtn33->text(), QStringLiteral("Executar"));
    openLineDiscount(f);
    prompts->expectConfirm(sales::kConfirmaDescontoLinha, true);
    t.BitBtn20Click();
    const double discounted = at(raw, "PRECO_UNIT");
    ASSERT_LT(discounted, 33.33);
    t.CheckBox36->setChecked(true);
    t.RealEdit30->setValue(10);
    prompts->expectInformation(sales::kFoiRealizadoDescontoLinha);
    t.BitBtn33Click();
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), discounted);
    EXPECT_FALSE(U_Vendas.IndiceMajoracao.has_value());
}

// A majorated budget: the kitchen copied into the "COPA" comes back with its
// origin at the kept prices on "Desfazer", and a credit line of a raised
// item is refused until the undo.
TEST_F(ItemToolsFormTest, AfterTheUndoNoLineStaysAboveItsKeptPrice)
{
    switches({}, {15});
    sales::TF_Vendas& f = loaded();
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    trigger("MarjorarOramento1");
    t.CheckBox36->setChecked(true);
    t.RealEdit30->setValue(10);
    prompts->expectInformation(sales::kOperacaoConcluida);
    t.BitBtn33Click();
    ASSERT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 36.66);

    sales::CopiarAmbiente1Click(f);
    sales::RoomCopyPanel& copy = *sales::roomCopyPanelOf(f);
    copy.ui->Edit21->setText(QStringLiteral("COZINHA"));
    copy.ui->Edit22->setText(QStringLiteral("COPA"));
    copy.BitBtn14Click();
    ASSERT_EQ(count("X_MOVITEMP", "where USUARIO = 7 and AMBIENTE = 'COPA'"), 1);

    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
    prompts->expectInformation(sales::kOrcamentoMajorado);
    trigger("LanarcomValorNegativo1");
    // the line shows the item itself, no credit line
    EXPECT_GT(f.ui->RealEdit1->value(), 0.0);

    trigger("MarjorarOramento1");
    prompts->expectInformation(sales::kOperacaoConcluida);
    t.BitBtn33Click();
    EXPECT_EQ(scalar("select list(AMBIENTE || ' ' || cast(PRECO_UNIT as numeric(15, 2)) || ' ' || "
                     "cast(TOTAL_VISTA as numeric(15, 2)), ', ') from (select AMBIENTE, "
                     "PRECO_UNIT, TOTAL_VISTA from X_MOVITEMP where USUARIO = 7 and LINHA = '1' order by AMBIENTE)")
                  .toString(),
              QStringLiteral("COPA 33.33 343.30, COZINHA 33.33 343.30"));
}

// A majorated budget whose raw material is then given at 0,00: the
// majoration's "Desfazer" leaves it at 0,00, never at its price before the
// majoration.
TEST_F(ItemToolsFormTest, AZeroGivenAfterTheMajorationStaysAfterTheUndo)
{
    switches({}, {15});
    sales::TF_Vendas& f = loaded();
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    trigger("MarjorarOramento1");
    t.CheckBox36->setChecked(true);
    t.RealEdit30->setValue(10);
    prompts->expectInformation(sales::kOperacaoConcluida);
    t.BitBtn33Click();
    ASSERT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 36.66);
    prompts->expectConfirm(QStringLiteral("Confirma Alterar o Valor de Todo o Material Para 0.00"), true);
    f.item(QStringLiteral("Alterarpara000MateriaPrima1"))->trigger();
    trigger("MarjorarOramento1");
    prompts->expectInformation(sales::kOperacaoConcluida);
    t.BitBtn33Click();
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 0);
    EXPECT_DOUBLE_EQ(at(raw, "TOTAL_VISTA"), 0);
}

// A granite of 1,00 m² at 100,00 with 20,00 of increment, majorated by 10 %
// (110,00 and 22,00), then altered through item "Alterar": the value the
// seller confirms stays after the majoration's "Desfazer" and is stored by
// "&Gravar"; what the seller left alone goes back to its value before the
// majoration.
class MajoratedAlterationTest : public ItemToolsFormTest {
protected:
    struct Case {
        bool priceBox;     // CONTROLE 5: the seller types the unit price
        double increment;  // typed in "Acres.Serviço" (below 0: left alone)
        double price;
        double prazo, unit, total;  // after the undo and the save
    };
    void alterAfterMajoration(const Case& c)
    {
        if (c.priceBox)
            switches({5}, {15});
        else
            switches({}, {15});
        sales::TF_Vendas& f = loaded();
        exec(
            "update X_MOVITEMP set UM = 'M2', COMPRIMENTO = 1, LARGURA = 1, QTDE_M2 = 1, PRECO_UNIT = 100, "
            "TOTAL_PRAZO = 20, TOTAL_VISTA = 120 where COD1 = :k",
            {{"k", raw}});
        f.tMovitemp.refresh();
        sales::VendasPriceTools& t = *sales::priceToolsOf(f);
        trigger("MarjorarOramento1");
        t.CheckBox36->setChecked(true);
        t.RealEdit30->setValue(10);
        prompts->expectInformation(sales::kOperacaoConcluida);
        t.BitBtn33Click();
        ASSERT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 110);
        ASSERT_DOUBLE_EQ(at(raw, "TOTAL_PRAZO"), 22);

        ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
        f.DBGrid1CellClick();
        f.BitBtn15Click();
        if (c.increment >= 0) {
            f.ui->RealEdit4->setValue(c.increment);
            ASSERT_TRUE(f.RealEdit4Exit());
        }
        if (c.priceBox) {
            // the quantity's exit opens the price
            ASSERT_TRUE(f.RealEdit1Exit());
            ASSERT_TRUE(f.ui->RealEdit5->isEnabled());
            f.ui->RealEdit5->setValue(c.price);
            ASSERT_TRUE(f.RealEdit5Exit());
        }
        f.BitBtn13Click();

        trigger("MarjorarOramento1");
        prompts->expectInformation(sales::kOperacaoConcluida);
        t.BitBtn33Click();
        EXPECT_DOUBLE_EQ(at(raw, "TOTAL_PRAZO"), c.prazo);
        EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), c.unit);

        f.ui->Memo4->clear();
        prompts->expectConfirm(sales::save::kConfirmaPrazo, true);
        sales::save::BitBtn2Click(f);
        const QString stored = QStringLiteral("select %1 from MOVIMENTO1 where N_VENDAS = 50 and TIPO_ITEM = '1'");
        EXPECT_DOUBLE_EQ(scalar(stored.arg(QLatin1String("TOTAL_PRAZO"))).toDouble(), c.prazo);
        EXPECT_DOUBLE_EQ(scalar(stored.arg(QLatin1String("PRECO_UNIT"))).toDouble(), c.unit);
        EXPECT_DOUBLE_EQ(scalar(stored.arg(QLatin1String("TOTAL_VISTA"))).toDouble(), c.total);
    }
};

TEST_F(MajoratedAlterationTest, AnIncrementGivenAwayStaysAfterTheUndo)
{
    alterAfterMajoration({.priceBox = false, .increment = 0, .price = 0, .prazo = 0, .unit = 100, .total = 100});
}

TEST_F(MajoratedAlterationTest, APriceTypedStaysAfterTheUndo)
{
    alterAfterMajoration({.priceBox = true, .increment = -1, .price = 150, .prazo = 20, .unit = 150, .total = 170});
}

TEST_F(ItemToolsFormTest, ZeroValuesDeletionsAndTheNegativeEntry)
{
    switches({}, {15});
    sales::TF_Vendas& f = loaded();
    QAction* zero = f.item(QStringLiteral("Alterarpara000MateriaPrima1"));
    ASSERT_NE(zero, nullptr);
    prompts->expectConfirm(QStringLiteral("Confirma Alterar o Valor de Todo o Material Para 0.00"), true);
    zero->trigger();
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 0);
    EXPECT_DOUBLE_EQ(at(raw, "TOTAL_PRAZO"), 10);

    f.ui->RealEdit9->setValue(3);
    prompts->expectConfirm(QStringLiteral("Confirma Excluir Todos os Serviços do Orçamento"), true);
    f.item(QStringLiteral("DeletartodososServiosdoOramento1"))->trigger();
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
    EXPECT_EQ(f.ui->RealEdit9->value(), 0.0);

    // The negative entry: the item in the line with its quantity negated.
    f.tMovitemp.first();
    trigger("LanarcomValorNegativo1");
    EXPECT_EQ(f.ui->RealEdit1->value(), -1.0);
    EXPECT_EQ(U_Vendas.ItemModo, QStringLiteral("2"));
    EXPECT_FALSE(f.ui->DBGrid1->isEnabled());

    U_Vendas.VendaModo = QStringLiteral("1");
    prompts->expectInformation(sales::kItemNaoEmEdicao);
    zero->trigger();
    prompts->expectInformation(QStringLiteral("Este orçamento não esta em edição"));
    trigger("LanarcomValorNegativo1");
}

// The negative copy confirmed: a new row with the quantity negated and a
// negative total, the one it was copied from untouched, the totals lowered.
// An item chosen in the grid while the material panel is open moves the
// panel to it whole: material, room and the multiplier's factor of that
// room; the panel's tools work on what it shows. Closed with the document.
TEST_F(ItemToolsFormTest, TheMaterialPanelFollowsTheItemChosen)
{
    sales::TF_Vendas& f = loaded();
    exec("update X_MOVITEMP set COD_PRODUTO = :p where COD1 = :k", {{"p", QString::number(kCuba)}, {"k", service}});
    exec("update X_MOVITEMP set FATOR = 2, VALOR_I = 1 where COD1 = :k", {{"k", raw}});
    f.tMovitemp.refresh();
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
    trigger("SubstituirMaterial1");
    sales::MaterialPanel& m = *sales::materialPanelOf(f);
    ASSERT_TRUE(m.isVisible());
    m.ui->CheckBox60->setChecked(true);
    EXPECT_EQ(m.ui->Button6->text(), QStringLiteral("Desfazer"));
    EXPECT_EQ(m.ui->RealEdit72->value(), 2.0);

    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), service));
    f.DBGrid1CellClick();
    EXPECT_EQ(m.ui->Edit26->text(), QString::number(kCuba));
    EXPECT_EQ(m.ui->Edit28->text(), QStringLiteral("SALA"));
    EXPECT_EQ(m.material(), QString::number(kCuba));
    EXPECT_EQ(m.room(), QStringLiteral("SALA"));
    EXPECT_EQ(m.ui->Button6->text(), QStringLiteral("Confirma"));
    EXPECT_EQ(m.ui->RealEdit72->value(), 0.0);
    ASSERT_TRUE(m.ui->RealEdit72->isEnabled());
    m.ui->RealEdit72->setValue(3);
    m.Button6Click();
    EXPECT_EQ(at(service, "QTDE"), 3.0);
    EXPECT_EQ(at(raw, "QTDE"), 1.0);
    EXPECT_EQ(at(raw, "FATOR"), 2.0);

    trigger("SubstituirMaterial1");
    ASSERT_TRUE(m.isVisible());
    prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
    f.BitBtn7Click();
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(m.hold().active());
}

// Another panel's tool that reads the items again moves the list by code:
// the material panel keeps the item the user chose, and its key with it.
TEST_F(ItemToolsFormTest, TheMaterialPanelKeepsItsItemWhenAToolMovesTheList)
{
    sales::TF_Vendas& f = loaded();
    exec("update X_MOVITEMP set COD_PRODUTO = :p where COD1 = :k", {{"p", QString::number(kCuba)}, {"k", service}});
    f.tMovitemp.refresh();
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), service));
    trigger("SubstituirMaterial1");
    sales::MaterialPanel& m = *sales::materialPanelOf(f);
    ASSERT_TRUE(m.isVisible());
    ASSERT_EQ(m.material(), QString::number(kCuba));
    const QVariant key = m.hold().key();

    kit::ui::moveByCode(f.tMovitemp, [&f, this] { ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw)); });
    ASSERT_NE(f.tMovitemp.field(QStringLiteral("COD_PRODUTO")).asString(), QString::number(kCuba));
    EXPECT_EQ(m.material(), QString::number(kCuba));
    EXPECT_EQ(m.room(), QStringLiteral("SALA"));
    EXPECT_EQ(m.ui->Edit26->text(), QString::number(kCuba));
    EXPECT_EQ(m.hold().key(), key);
}

// The multiplier undone over a room one of whose items was altered since:
// that item is divided as it stands now, its quantity with its total, never
// given back the quantity it had before with half the total it has now; an
// item left as multiplied gets its own quantity back.
TEST_F(ItemToolsFormTest, TheMultiplierUndoneDividesAnItemAlteredSince)
{
    sales::TF_Vendas& f = loaded();
    exec("update X_MOVITEMP set COD_PRODUTO = :p, LINHA = '2' where COD1 = :k",
         {{"p", QString::number(kCuba)}, {"k", service}});
    const int kept = row("SALA", "2", 100, 0, 100);
    exec("update X_MOVITEMP set COD_PRODUTO = :p where COD1 = :k", {{"p", QString::number(kCuba)}, {"k", kept}});
    f.tMovitemp.refresh();
    sales::MaterialPanel& m = *sales::materialPanelOf(f);
    const auto multiplier = [&] {
        ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), service));
        trigger("SubstituirMaterial1");
        m.ui->CheckBox60->setChecked(true);
    };
    multiplier();
    m.ui->RealEdit72->setValue(2);
    m.Button6Click();
    ASSERT_DOUBLE_EQ(at(service, "QTDE"), 2);
    ASSERT_DOUBLE_EQ(at(service, "TOTAL_VISTA"), 200);

    // The item chosen, "Alterar", 3 pieces, "Confirma".
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), service));
    f.DBGrid1CellClick();
    f.BitBtn15Click();
    f.ui->RealEdit1->setValue(3);
    ASSERT_TRUE(f.RealEdit1Exit());
    f.BitBtn13Click();
    ASSERT_DOUBLE_EQ(at(service, "QTDE"), 3);
    ASSERT_DOUBLE_EQ(at(service, "TOTAL_VISTA"), 300);

    multiplier();
    ASSERT_EQ(m.ui->Button6->text(), QStringLiteral("Desfazer"));
    m.Button6Click();
    EXPECT_DOUBLE_EQ(at(service, "QTDE"), 1.5);
    EXPECT_DOUBLE_EQ(at(service, "TOTAL_VISTA"), 150);
    EXPECT_DOUBLE_EQ(at(kept, "QTDE"), 1);
    EXPECT_DOUBLE_EQ(at(kept, "TOTAL_VISTA"), 100);
    EXPECT_DOUBLE_EQ(at(service, "FATOR"), 0);
}

// The substitution's "Confirma" changes the material: "Total Geral:" shows
// the items as the save will price them, the discount it clears left out.
TEST_F(ItemToolsFormTest, TheTotalsFollowASubstitution)
{
    product(60, "1", "GRANITO VERDE", "M2", 100, 3);
    sales::TF_Vendas& f = loaded();
    f.ui->RealEdit9->setValue(10);
    f.ui->RealEdit13->setMoney(Money(50));
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
    trigger("SubstituirMaterial1");
    sales::MaterialPanel& m = *sales::materialPanelOf(f);
    ASSERT_TRUE(m.isVisible());
    m.ui->Edit27->setText(QStringLiteral("60"));
    m.ui->Edit25->setText(QStringLiteral("GRANITO VERDE"));
    m.BitBtn22Click();
    ASSERT_EQ(scalar("select COD_PRODUTO from X_MOVITEMP where COD1 = :k", {{"k", raw}}).toString().trimmed(),
              QStringLiteral("60"));
    const Money shown = f.ui->RealEdit11->money();
    EXPECT_NE(shown, Money::fromDouble(443.30));
    // The discount goes whole, its percentage too: a Tab through it or the
    // IPI freight of the save would give it back.
    EXPECT_EQ(f.ui->RealEdit9->value(), 0.0);
    EXPECT_EQ(f.ui->RealEdit13->money(), Money());

    // Saved as it stands: the value stored is the one shown.
    f.ui->BitBtn2->setEnabled(true);
    f.ui->Edit16->setText(QStringLiteral("20 DIAS"));
    prompts->expectConfirm(QStringLiteral("20 DIAS") + sales::save::kConfirmaPrazo, true);
    f.ui->BitBtn2->click();
    ASSERT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_EQ(Money::fromVariant(scalar("select VALOR from MOVIMENTO where CODIGO = 50")), shown);
}

TEST_F(ItemToolsFormTest, TheNegativeCopyIsAddedAsACreditLine)
{
    switches({}, {15});
    sales::TF_Vendas& f = loaded();
    insert("X_MOVITEMP", {{"COD1", 200},
                          {"USUARIO", 7},
                          {"AMBIENTE", "BANHEIRO"},
                          {"LINHA", "2"},
                          {"COD_PRODUTO", QString::number(kCuba)},
                          {"DESCRICAO", "CUBA INOX"},
                          {"UM", "UN"},
                          {"QTDE", 3.0},
                          {"PRECO_UNIT", 100.0},
                          {"TOTAL_PRAZO", 0.0},
                          {"TOTAL_VISTA", 300.0},
                          {"COD2", 1}});
    f.scratch.openItems(f.tMovitemp);
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), 200));
    // The totals of the rows put in above, as the save prices them.
    f.totalsFollowItems();
    const Money sales = f.ui->RealEdit10->money();

    trigger("LanarcomValorNegativo1");
    EXPECT_EQ(f.ui->RealEdit1->value(), -3.0);
    EXPECT_EQ(f.ui->RealEdit5->money(), Money(100));
    EXPECT_EQ(f.ui->Edit15->text(), QStringLiteral("BANHEIRO"));
    EXPECT_FALSE(f.ui->DBGrid1->isEnabled());
    EXPECT_FALSE(f.ui->cmdExcluir->isEnabled());
    ASSERT_TRUE(f.RealEdit1Exit());
    EXPECT_EQ(f.ui->RealEdit7->money(), Money(-300));
    f.BitBtn13Click();

    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7 and COD_PRODUTO = '20'"), 2);
    EXPECT_EQ(count("X_MOVITEMP",
                    "where COD_PRODUTO = '20' and QTDE = -3 and TOTAL_VISTA = -300 and "
                    "AMBIENTE = 'BANHEIRO' and COD1 <> 200"),
              1);
    EXPECT_EQ(at(200, "QTDE"), 3.0);
    EXPECT_EQ(at(200, "TOTAL_VISTA"), 300.0);
    EXPECT_EQ(f.ui->RealEdit10->money(), sales - Money(300));
    EXPECT_TRUE(U_Vendas.ItemModo.isEmpty());
    EXPECT_TRUE(f.ui->DBGrid1->isEnabled());
}

// A stone picked out of use ("Listar Produtos Inativos") is kept as "5"
// until the document is loaded again, and is sold as a stone by its area:
// its credit line and its alteration take measures as a stone's do.
TEST_F(ItemToolsFormTest, AStonePickedOutOfUseTakesItsMeasuresInTheLine)
{
    switches({}, {15});
    for (const bool credit : {true, false}) {
        SCOPED_TRACE(credit ? "Lançar com Valor Negativo" : "Alterar");
        sales::TF_Vendas& f = loaded();
        insert("X_MOVITEMP", {{"COD1", 200},
                              {"USUARIO", 7},
                              {"AMBIENTE", "COZINHA"},
                              {"LINHA", "5"},
                              {"COD_PRODUTO", QString::number(kGranito)},
                              {"DESCRICAO", "GRANITO FORA DE LINHA"},
                              {"UM", "M2"},
                              {"QTDE", 1.0},
                              {"COMPRIMENTO", 2.0},
                              {"LARGURA", 0.6},
                              {"PRECO_UNIT", 500.0},
                              {"TOTAL_PRAZO", 0.0},
                              {"TOTAL_VISTA", 600.0},
                              {"COD2", 1}});
        f.scratch.openItems(f.tMovitemp);
        ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), 200));
        if (credit)
            trigger("LanarcomValorNegativo1");
        else
            f.BitBtn15Click();
        EXPECT_TRUE(f.ui->RealEdit2->isEnabled()) << "the length";
        EXPECT_TRUE(f.ui->RealEdit3->isEnabled()) << "the width";
        EXPECT_TRUE(f.ui->RealEdit4->isEnabled()) << "the increment";
        form.reset();
        exec(QStringLiteral("delete from X_MOVITEMP"));
        exec(QStringLiteral("delete from MOVIMENTO"));
    }
}

// The item grid paints a stone picked out of use as the stone it is sold
// as, as the document loaded again shows it; a kind no item is sold as
// stays bold.
TEST_F(ItemToolsFormTest, TheItemGridPaintsAStonePickedOutOfUseAsAStone)
{
    sales::TF_Vendas& f = loaded();
    f.scratch.openItems(f.tMovitemp);
    // The grid's delegate fills a cell's style as the grid paints it.
    struct Painted : QStyledItemDelegate {
        static QStyleOptionViewItem of(QAbstractItemView& grid, int row)
        {
            const QModelIndex index = grid.model()->index(row, 1);
            QStyleOptionViewItem o;
            const auto* d = static_cast<const QStyledItemDelegate*>(grid.itemDelegateForIndex(index));
            (d->*(&Painted::initStyleOption))(&o, index);
            return o;
        }
    };
    const auto rowOf = [&](int cod1) {
        for (int r = 0; r < f.tMovitemp.recordCount(); ++r)
            if (f.tMovitemp.fieldAt(r, QStringLiteral("COD1")).asInt() == cod1)
                return r;
        return -1;
    };
    struct Case {
        const char* kind;
        bool bold;
    };
    for (const Case c : {Case{"1", false}, Case{"5", false}, Case{"7", true}}) {
        exec(QStringLiteral("update X_MOVITEMP set LINHA = :k where COD1 = :c"), {{"k", c.kind}, {"c", raw}});
        f.tMovitemp.refresh();
        const QStyleOptionViewItem o = Painted::of(*f.ui->DBGrid1, rowOf(raw));
        EXPECT_EQ(o.backgroundBrush.color(), QColor(Qt::white)) << c.kind;
        EXPECT_EQ(o.palette.color(QPalette::Text), QColor(Qt::black)) << c.kind;
        EXPECT_EQ(o.font.bold(), c.bold) << c.kind;
    }
}

TEST_F(ItemToolsFormTest, RoomTextAndTheSummedLengths)
{
    sales::TF_Vendas& f = loaded();
    sales::VendasRoomTools& r = *sales::roomToolsOf(f);
    f.tMovitemp.locate(QStringLiteral("COD1"), raw);
    r.SpeedButton12Click();
    ASSERT_TRUE(r.Panel23->isVisible());
    EXPECT_EQ(f.ui->Edit15->text(), QStringLiteral("COZINHA"));
    QStringList lines;
    for (int i = 0; i < 11; ++i)
        lines << QStringLiteral("linha");
    f.ui->Memo4->setPlainText(lines.join(u'\n'));
    prompts->expectInformation(sales::kLimiteDezLinhas);
    r.BitBtn37Click();
    EXPECT_EQ(count("X_HIST_AMBIENTE"), 0);
    lines.removeLast();
    f.ui->Memo4->setPlainText(lines.join(u'\n'));
    r.BitBtn37Click();
    EXPECT_EQ(scalar("select PEDIDO from X_HIST_AMBIENTE where AMBIENTE = 'COZINHA'").toInt(), 50);

    // The "+" line of the summed lengths.
    f.ui->Edit3->setText(QStringLiteral("BANCADA"));
    f.SpeedButton10Click();
    EXPECT_EQ(f.ui->Memo3->toPlainText(), QStringLiteral("COZINHA\n   - BANCADA\n") + QString(59, u'_'));
    f.ui->RealEdit42->setValue(1.5);
    f.ui->RealEdit43->setValue(0.6);
    f.btSomaMaisClick();
    EXPECT_TRUE(f.ui->Memo3->toPlainText().endsWith(
        QStringLiteral("       + Comp.:   1,500                    Larg.:   0,600")));
    f.btSomaConcluirClick();
    EXPECT_EQ(f.ui->RealEdit2->value(), 1.5);
    EXPECT_EQ(f.ui->RealEdit3->value(), 0.6);
    // A list closed with "X" takes its pieces with it: the list opened again
    // sums only what it shows.
    f.SpeedButton10Click();
    f.ui->RealEdit42->setValue(0.8);
    f.btSomaMaisClick();
    f.ui->SpeedButton11->click();
    f.SpeedButton10Click();
    EXPECT_EQ(f.ui->RealEdit44->value(), 0.0);
    f.ui->RealEdit42->setValue(2);
    f.btSomaMaisClick();
    f.btSomaConcluirClick();
    EXPECT_EQ(f.ui->RealEdit2->value(), 2.0);
    // An item's composition is that item's: on a document in edit the list
    // shows it only while that item is altered, otherwise the line's own.
    exec("update X_MOVITEMP set SOMA = 'PECAS DA SALA' where COD1 = :k", {{"k", service}});
    f.tMovitemp.refresh();
    f.tMovitemp.locate(QStringLiteral("COD1"), service);
    f.SpeedButton10Click();
    EXPECT_EQ(f.ui->Memo3->toPlainText(), QStringLiteral("SALA\n   - ITEM\n") + QString(59, u'_'));

    // Deleting a room, on a budget being altered.
    prompts->expectConfirm(QStringLiteral("COZINHA") + sales::kConfirmaExcluirAmbiente, true);
    f.tMovitemp.locate(QStringLiteral("COD1"), raw);
    trigger("ExcluirAmbiente1");
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
    // Ordering needs no document in edit.
    prompts->expectInformation(sales::kOrcamentoEmEdicao);
    trigger("OrdenarosItensDentro1");
}

// The room text is the text of the room it was opened for: an item of
// another room chosen in the grid while it is open (the item line then
// shows that room) never takes it, nor loses its own.
TEST_F(ItemToolsFormTest, TheRoomTextIsStoredUnderTheRoomItWasOpenedFor)
{
    sales::TF_Vendas& f = loaded();
    exec(
        "insert into X_HIST_AMBIENTE (CODIGO, PEDIDO, AMBIENTE, TEXTO, USUARIO) "
        "values (gen_id(GEN_X_HIST_AMBIENTE_ID, 1), 50, 'SALA', 'SALA AMPLA', 7)");
    sales::VendasRoomTools& r = *sales::roomToolsOf(f);
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
    r.SpeedButton12Click();
    ASSERT_TRUE(r.Panel23->isVisible());
    f.ui->Memo4->setPlainText(QStringLiteral("BANCADA COM FRONTAO"));
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), service));
    f.DBGrid1CellClick();
    ASSERT_EQ(f.ui->Edit15->text(), QStringLiteral("SALA"));
    EXPECT_TRUE(r.textPending());
    r.BitBtn37Click();
    EXPECT_EQ(scalar("select TEXTO from X_HIST_AMBIENTE where AMBIENTE = 'COZINHA'").toString(),
              QStringLiteral("BANCADA COM FRONTAO"));
    EXPECT_EQ(scalar("select TEXTO from X_HIST_AMBIENTE where AMBIENTE = 'SALA'").toString(),
              QStringLiteral("SALA AMPLA"));
    EXPECT_FALSE(r.textPending());
}

// The room panels belong to the document on screen: a save, a cancel, a
// load and "Novo" close them; outside an edit their confirms refuse; a room
// text typed and not stored holds the save back.
TEST_F(ItemToolsFormTest, TheRoomPanelsCloseWithTheDocument)
{
    sales::TF_Vendas& f = loaded();
    sales::VendasRoomTools& r = *sales::roomToolsOf(f);
    sales::RoomCopyPanel& copy = *sales::roomCopyPanelOf(f);
    shell::unregisterForm(QStringLiteral("TF_Consped"));
    const struct {
        const char* name;
        QWidget* panel;
    } panels[] = {{"Panel9", f.ui->Panel9}, {"Panel21", f.ui->Panel21}, {"Panel23", r.Panel23}, {"Panel24", r.Panel24}};
    const auto openAll = [&] {
        U_Vendas.VendaModo.clear();
        r.OrdenarosItensDentro1Click();
        U_Vendas.VendaModo = QStringLiteral("2");
        sales::CopiarAmbiente1Click(f);
        r.SpeedButton12Click();
        f.SpeedButton10Click();
        for (const auto& p : panels)
            ASSERT_TRUE(p.panel->isVisible()) << p.name;
    };
    const struct {
        const char* name;
        std::function<void()> leave;
    } roads[] = {
        {"Gravar",
         [&] {
             f.ui->Memo4->clear();
             prompts->expectConfirm(sales::save::kConfirmaPrazo, true);
             sales::save::BitBtn2Click(f);
         }},
        {"C&onsultar",
         [&] {
             prompts->expectInput(sales::kConsultaNumero, QStringLiteral("50"));
             f.ui->BitBtn5->click();
         }},
        {"Cancelar",
         [&] {
             prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
             f.BitBtn7Click();
         }},
        {"Novo", [&] { startNew(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        openAll();
        road.leave();
        for (const auto& p : panels)
            EXPECT_FALSE(p.panel->isVisible()) << p.name;
    }

    // Outside an edit, the copy and the room text write nothing.
    U_Vendas.VendaModo.clear();
    copy.ui->Edit21->setText(QStringLiteral("SALA"));
    copy.ui->Edit22->setText(QStringLiteral("COPA"));
    prompts->expectInformation(sales::kAmbienteForaDeEdicao);
    copy.BitBtn14Click();
    f.ui->Edit15->setText(QStringLiteral("SALA"));
    f.ui->Memo4->setPlainText(QStringLiteral("Bancada com frontão"));
    prompts->expectInformation(sales::kAmbienteForaDeEdicao);
    r.BitBtn37Click();
    EXPECT_EQ(count("X_MOVITEMP", "where AMBIENTE = 'COPA'"), 0);
    EXPECT_EQ(count("X_HIST_AMBIENTE"), 0);

    // A text typed and not stored: "&Gravar" waits for "Gravar Texto".
    U_Vendas.VendaModo = QStringLiteral("1");
    include(kCuba);
    measure(QStringLiteral("SALA"), 1);
    f.BitBtn13Click();
    r.SpeedButton12Click();
    f.ui->Memo4->setPlainText(QStringLiteral("Bancada com frontão"));
    prompts->expectInformation(sales::kGraveTextoAmbiente);
    sales::save::BitBtn2Click(f);
    EXPECT_EQ(count("MOVIMENTO"), 1);
    r.BitBtn37Click();
    prompts->expectConfirm(sales::save::kConfirmaPrazo, true);
    sales::save::BitBtn2Click(f);
    EXPECT_EQ(count("MOVIMENTO"), 2);
    EXPECT_EQ(scalar("select TEXTO from HIST_AMBIENTE where AMBIENTE = 'SALA'").toString(),
              QStringLiteral("Bancada com frontão"));
}

// The scratch item rows deleted from the form while other work holds them
// (another transaction of this seat: another seat never sees this seat's
// scratch rows): the form's words, then why; the rows stay and the form goes
// on.
class ScratchItemsTwoSeats : public ItemToolsFormTest {};

TEST_F(ScratchItemsTwoSeats, ADeletionRefusedTellsTheFormsWordsThenWhyAndKeepsTheRows)
{
    db().setLockTimeout(1);
    sales::TF_Vendas& f = loaded();
    struct Case {
        const char* name;
        QString question;  // answered Yes
        std::function<void()> press;
    };
    const Case cases[] = {
        {"cmdExcluir", sales::kConfirmaExclusao,
         [&] {
             f.tMovitemp.locate(QStringLiteral("COD1"), raw);
             f.DBGrid1CellClick();
             kit::ui::guarded([&f] { f.cmdExcluirClick(); });
         }},
        {"DeletarTodososMateriaisdoOramento1", sales::deleteConfirmation(QStringLiteral("1")),
         [&] { trigger("DeletarTodososMateriaisdoOramento1"); }},
        {"ExcluirAmbiente1", QStringLiteral("COZINHA") + sales::kConfirmaExcluirAmbiente,
         [&] {
             f.tMovitemp.locate(QStringLiteral("COD1"), raw);
             trigger("ExcluirAmbiente1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kit::db::Transaction seat(db(), kit::db::EndAction::Rollback);
        kit::db::execute(seat, QStringLiteral("update X_MOVITEMP set QTDE = QTDE where USUARIO = 7"));
        f.ui->RealEdit9->setValue(5);
        f.ui->RealEdit13->setValue(50);
        prompts->expectConfirm(c.question, true);
        prompts->expectInformation(sales::kErroGravacaoVenda + u'\n' + kit::db::kRowHeldElsewhere);
        c.press();
        seat.rollback();
        EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
        EXPECT_EQ(f.tMovitemp.recordCount(), 2);
        // Nothing deleted, the discount stays as typed.
        EXPECT_EQ(f.ui->RealEdit9->value(), 5.0);
        EXPECT_EQ(f.ui->RealEdit13->value(), 50.0);
    }
}

// The model boxes: "6" without print model 4 in the parameters is refused
// ("5" stays ticked, its joint panel open); with model 4 it ticks "4", and
// unticking "4" unticks "6". The joint panel's "OK" gives the item under the
// cursor the code typed and moves on; "&Fechar" closes it, the items in
// joint order again.
TEST_F(ItemToolsFormTest, TheModelBoxesAndTheJointCodes)
{
    param(QStringLiteral("N_DIAS_LIM"), 2);
    {
        sales::TF_Vendas& f = open();
        const sales::VendasJointTools& joint = *sales::jointToolsOf(f);
        prompts->expectInformation(sales::kModelo4NoParametro);
        f.ui->CheckBox28->setChecked(true);
        EXPECT_FALSE(f.ui->CheckBox28->isChecked());
        EXPECT_TRUE(f.ui->CheckBox17->isChecked());
        EXPECT_FALSE(f.ui->CheckBox16->isChecked());
        EXPECT_TRUE(joint.Panel14->isVisible());
    }

    param(QStringLiteral("N_DIAS_LIM"), 4);
    sales::TF_Vendas& f = loaded();
    sales::VendasJointTools& joint = *sales::jointToolsOf(f);
    f.ui->CheckBox28->setChecked(true);
    EXPECT_TRUE(f.ui->CheckBox16->isChecked());
    EXPECT_TRUE(f.ui->CheckBox17->isChecked());
    EXPECT_TRUE(joint.Panel14->isVisible());
    f.ui->CheckBox16->setChecked(false);
    EXPECT_FALSE(f.ui->CheckBox28->isChecked());
    EXPECT_FALSE(joint.Panel14->isVisible());

    // Joint codes, item after item in room order.
    f.ui->CheckBox17->setChecked(false);
    f.ui->CheckBox17->setChecked(true);
    ASSERT_TRUE(joint.Panel14->isVisible());
    ASSERT_EQ(f.tMovitemp.field(QStringLiteral("COD1")).asInt(), raw);
    joint.Edit23->setText(QStringLiteral("B"));
    joint.Button2->click();
    EXPECT_EQ(f.tMovitemp.field(QStringLiteral("COD1")).asInt(), service);
    EXPECT_EQ(joint.Edit23->text(), QStringLiteral("B"));
    joint.Edit23->setText(QStringLiteral("A"));
    joint.Button2->click();
    EXPECT_EQ(scalar("select JUNTA from X_MOVITEMP where COD1 = :k", {{"k", raw}}).toString(), QStringLiteral("B"));
    EXPECT_EQ(scalar("select JUNTA from X_MOVITEMP where COD1 = :k", {{"k", service}}).toString(), QStringLiteral("A"));
    joint.BitBtn23->click();
    EXPECT_FALSE(joint.Panel14->isVisible());
    // The items in joint order (room first), on the first.
    EXPECT_EQ(f.tMovitemp.field(QStringLiteral("COD1")).asInt(), raw);
    exec("update X_MOVITEMP set AMBIENTE = 'COZINHA' where COD1 = :k", {{"k", service}});
    joint.BitBtn23->click();
    EXPECT_EQ(f.tMovitemp.field(QStringLiteral("COD1")).asInt(), service);
}

TEST_F(ItemToolsFormTest, F5InTheRoomGridsHandsTheItemsProductToTheLine)
{
    sales::TF_Vendas& f = loaded();
    // The room SALA holds a sink, a product sold by the unit.
    exec("update X_MOVITEMP set COD_PRODUTO = :p where COD1 = :k", {{"p", QString::number(kCuba)}, {"k", service}});
    f.tMovitemp.refresh();
    U_Vendas.VendaModo = QStringLiteral("1");
    f.ui->Edit5->setText(QStringLiteral("1"));
    sales::TF_Vendas::choose(f.ui->DBLookupComboBox1, QStringLiteral("PEDRO"));
    auto f5 = [](QWidget* grid) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
        QApplication::sendEvent(grid, &press);
    };
    struct GridCase {
        const char* name;
        std::function<QWidget*()> open;  // shows the grid on the sink's row
    };
    const GridCase grids[] = {
        {"the joint-code panel's grid lists the items",
         [&]() -> QWidget* {
             f.ui->CheckBox17->setChecked(true);
             sales::VendasJointTools& joint = *sales::jointToolsOf(f);
             EXPECT_TRUE(joint.Panel14->isVisible());
             f.tMovitemp.locate(QStringLiteral("COD1"), service);
             return joint.DBGrid3;
         }},
        {"the copy panel's grid lists the room being copied",
         [&]() -> QWidget* {
             f.ui->CheckBox17->setChecked(false);
             trigger("CopiarAmbiente1");
             EXPECT_TRUE(f.ui->Panel9->isVisible());
             sales::RoomCopyPanel& copy = *sales::roomCopyPanelOf(f);
             copy.ui->Edit21->setText(QStringLiteral("SALA"));
             copy.Edit21Exit();
             return f.ui->DBGrid2;
         }},
    };
    for (const GridCase& g : grids) {
        SCOPED_TRACE(g.name);
        f.ui->Edit3->clear();
        f.ui->Edit15->clear();
        f.ui->BitBtn13->setEnabled(false);
        f.ui->RealEdit1->setEnabled(false);
        f5(g.open());
        EXPECT_EQ(f.ui->Edit3->text(), QStringLiteral("ITEM"));
        EXPECT_EQ(f.ui->Edit15->text(), QStringLiteral("SALA"));
        EXPECT_TRUE(f.ui->BitBtn13->isEnabled());
        EXPECT_TRUE(f.ui->RealEdit1->isEnabled());
    }
    f.ui->Edit15->setText(QStringLiteral("COPA"));
    f.BitBtn13Click();
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 3);
    EXPECT_DOUBLE_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP where AMBIENTE = 'COPA'").toDouble(), 100);
    EXPECT_EQ(scalar("select COD_PRODUTO from X_MOVITEMP where AMBIENTE = 'COPA'").toString(), QString::number(kCuba));
    // The stored items stay as they were.
    EXPECT_DOUBLE_EQ(at(service, "TOTAL_VISTA"), 100);
    f.ui->Panel9->hide();

    // Without a seller the line is left alone.
    sales::TF_Vendas::choose(f.ui->DBLookupComboBox1, {});
    prompts->expectInformation(QStringLiteral("É Obrigatório O Representante Comercial..."));
    f5(f.ui->DBGrid2);
}

TEST_F(ItemToolsFormTest, TheItemGridMarksAComposedLengthOnTheProductCode)
{
    sales::TF_Vendas& f = loaded();
    exec("update X_MOVITEMP set SOMA = 'SALA' where COD1 = :k", {{"k", service}});
    f.tMovitemp.refresh();
    f.tMovitemp.locate(QStringLiteral("COD1"), raw);
    kit::ui::DbGrid& grid = *f.ui->DBGrid1;
    const kit::db::DataSetModel& m = *grid.dataSetModel();
    ASSERT_EQ(m.columns().front().field, QStringLiteral("COD_PRODUTO"));
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("COD_PRO"));
    EXPECT_TRUE(std::any_of(m.columns().begin(), m.columns().end(),
                            [](const kit::db::GridColumn& c) { return c.field == QLatin1String("IDS"); }));
    int row = -1;
    for (int r = 0; r < m.rowCount(); ++r)
        if (f.tMovitemp.fieldAt(r, QStringLiteral("COD1")).asInt() == service)
            row = r;
    ASSERT_GE(row, 0);
    QApplication::processEvents();
    const QImage shot = grid.viewport()->grab().toImage();
    auto colourAt = [&](int column) { return shot.pixelColor(grid.visualRect(m.index(row, column)).center()); };
    EXPECT_EQ(colourAt(0), QColor(0xCD, 0x9B, 0xFF));
    EXPECT_NE(colourAt(1), QColor(0xCD, 0x9B, 0xFF));
}

// "Consulta de Produtos/Preços" asks for right 125 and opens the picker
// only to look; afterwards the picker is the sale's again. Leaving
// "COLOCAÇÃO:" adds the IPI box to the grand total, shown or not.
TEST_F(ItemToolsFormTest, ThePriceConsultationAndTheGrandTotalOfTheInstallation)
{
    ctx.libera = rightsWithout({125});
    open();
    shell::PesproModo = QStringLiteral("3");
    prompts->expectInformation(sales::kAcessoNegado);
    trigger("ConsultadeProdutosPreos1");
    EXPECT_EQ(shell::PesproModo, QStringLiteral("3"));

    form.reset();
    ctx.libera = allRights();
    sales::TF_Vendas& f = open();
    forms->expect("TF_Pespro", [](QDialog& d) {
        EXPECT_EQ(shell::PesproModo, QStringLiteral("2"));
        EXPECT_EQ(shell::PesproConsulta, QStringLiteral("1"));
        d.reject();
    });
    trigger("ConsultadeProdutosPreos1");
    EXPECT_EQ(shell::PesproModo, QStringLiteral("1"));
    EXPECT_TRUE(shell::PesproConsulta.isEmpty());

    f.ui->RealEdit10->setMoney(kit::text::Money(1000));
    f.ui->RealEdit13->setMoney(kit::text::Money(100));
    f.ui->RealEdit23->setMoney(kit::text::Money(50));
    f.ui->RealEdit23->hide();
    f.ui->RealEdit26->setMoney(kit::text::Money(30));
    sales::gridToolsOf(f)->RealEdit26Exit();
    EXPECT_EQ(f.ui->RealEdit11->money(), kit::text::Money(980));
}

TEST_F(ItemToolsFormTest, ProductionOrderMarkingAsksOnlyForASecondOrderOfModelOne)
{
    param(QStringLiteral("ENTREGA"), QStringLiteral("1"));
    sales::TF_Vendas& f = loaded("2");
    U_Vendas.VendaModo.clear();
    // "C&onsultar" offers it for a loaded order.
    f.item(QStringLiteral("GerarRomaneiodeEntrega1"))->setEnabled(true);
    trigger("GerarRomaneiodeEntrega1");
    EXPECT_EQ(U_Vendas.GeraDocModo, QStringLiteral("1"));

    insert("MOVENTREGA", {{"CODIGO", 1}, {"N_VENDA", 50}, {"SEQUENCIA", 1}});
    U_Vendas.GeraDocModo.clear();
    {
        // the generation mode showed the order as a budget; back to the order
        const QSignalBlocker quiet(f.ui->RadioButton2);
        f.ui->RadioButton2->setChecked(true);
    }
    prompts->expectConfirm(sales::kOrdemJaFeita, false);
    trigger("GerarRomaneiodeEntrega1");
    EXPECT_TRUE(U_Vendas.GeraDocModo.isEmpty());
}

TEST_F(ItemToolsFormTest, ProductionOrderMarkingOfTheNewerModelsNeverAsks)
{
    param(QStringLiteral("ENTREGA"), QStringLiteral("2"));
    sales::TF_Vendas& f = loaded("2");
    U_Vendas.VendaModo.clear();
    f.item(QStringLiteral("GerarRomaneiodeEntrega1"))->setEnabled(true);
    insert("MOVENTREGA", {{"CODIGO", 1}, {"N_VENDA", 50}, {"SEQUENCIA", 1}});
    trigger("GerarRomaneiodeEntrega1");
    EXPECT_EQ(U_Vendas.GeraDocModo, QStringLiteral("1"));
    EXPECT_TRUE(f.ui->Panel18->isVisible());

    // "Marcar este ambiente" before a row was clicked: the items without a
    // room (none here); then the clicked row's room.
    auto* edit30 = f.ui->Panel18->findChild<QLineEdit*>(QStringLiteral("Edit30"));
    ASSERT_NE(edit30, nullptr);
    f.ui->BitBtn30->click();
    EXPECT_EQ(count("X_MOVITEMP", "where TIPO_ITEM = 'X'"), 0);
    edit30->setText(QStringLiteral("COZINHA"));
    f.ui->BitBtn30->click();
    EXPECT_EQ(scalar("select list(COD1) from X_MOVITEMP where TIPO_ITEM = 'X'").toInt(), raw);
    EXPECT_NE(f.ui->Panel18->findChild<QWidget*>(QStringLiteral("MaskEdit3")), nullptr);
}

TEST_F(ItemToolsFormTest, OverdueInstalmentsOnNew)
{
    switches({}, {40});
    const QDate today = QDate::currentDate();
    auto receivable = [&](int code, int order, const char* hist, QDate due) {
        insert("CONTASR", {{"CODIGO", code},
                           {"C_CLIENTE", 1},
                           {"C_VENDA", order},
                           {"HIST_PGTO", hist},
                           {"DTVEN", due},
                           {"VALOR_PA", 100.0}});
    };
    receivable(1, 71, "0", today.addDays(-1));
    receivable(2, 72, "0", today);
    receivable(3, 73, "1", today.addDays(-5));
    sales::TF_Vendas& f = open();
    startNew();
    ASSERT_TRUE(f.ui->Panel28->isVisible());
    EXPECT_EQ(f.ui->Panel28->x(), 268);
    const QString list = f.ui->Memo5->toPlainText();
    EXPECT_TRUE(list.contains(QStringLiteral("Pedido: 71")));
    EXPECT_FALSE(list.contains(QStringLiteral("Pedido: 72")));
    EXPECT_FALSE(list.contains(QStringLiteral("Pedido: 73")));
    f.BitBtn44Click();
    EXPECT_FALSE(f.ui->Panel28->isVisible());
    EXPECT_TRUE(f.ui->Memo5->toPlainText().isEmpty());
}

TEST_F(ItemToolsFormTest, OverdueAbortarCancelsButKeepsTheSellersAndTheClientMaterialsCommand)
{
    switches({}, {40});
    insert("CONTASR", {{"CODIGO", 1},
                       {"C_CLIENTE", 1},
                       {"C_VENDA", 71},
                       {"HIST_PGTO", "0"},
                       {"DTVEN", QDate::currentDate().addDays(-3)},
                       {"VALOR_PA", 100.0}});
    sales::TF_Vendas& f = open();
    auto sellerListed = [&](const char* name) { return f.ui->DBLookupComboBox1->findText(QLatin1String(name)) >= 0; };
    QAction* clientMaterials = f.item(QStringLiteral("IncluirMateriaisdoCliente1"));

    // Answered No: the panel closes, its list is emptied, the new document stays.
    startNew();
    ASSERT_TRUE(f.ui->Panel28->isVisible());
    prompts->expectConfirm(sales::kConfirmaCancelamento, false);
    f.BitBtn45Click();
    EXPECT_FALSE(f.ui->Panel28->isVisible());
    EXPECT_TRUE(f.ui->Memo5->toPlainText().isEmpty());
    EXPECT_EQ(U_Vendas.VendaModo, QStringLiteral("1"));

    // Answered Yes: cancelled, but the sellers are not read again and the
    // client-materials command stays as "Novo" left it.
    startNew();
    ASSERT_TRUE(f.ui->Panel28->isVisible());
    insert("FUNCIONARIOS", {{"CODIGO", 2}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "ZECA"}, {"SETOR", "1"}});
    prompts->expectConfirm(sales::kConfirmaCancelamento, true);
    f.BitBtn45Click();
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_TRUE(f.ui->BitBtn1->isEnabled());
    EXPECT_FALSE(sellerListed("ZECA"));
    EXPECT_FALSE(clientMaterials->isEnabled());

    // "&Cancelar" does both.
    startNew();
    insert("FUNCIONARIOS", {{"CODIGO", 3}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "BETO"}, {"SETOR", "1"}});
    f.BitBtn44Click();
    prompts->expectConfirm(sales::kConfirmaCancelamento, true);
    f.BitBtn7Click();
    EXPECT_TRUE(sellerListed("BETO"));
    EXPECT_TRUE(clientMaterials->isEnabled());
}

// The seller chosen decides the special table (CONTROLE1 43): a seller of
// TBES "S" shows "Tabela Especial", the next one without takes it away. In
// print model 7 the remarks widen to 730 while typed and close to 462.
TEST_F(ItemToolsFormTest, TheSellersSpecialTableAndTheRemarksOfModelSeven)
{
    switches({}, {43});
    param(QStringLiteral("N_DIAS_LIM"), 7);
    insert("FUNCIONARIOS",
           {{"CODIGO", 2}, {"DTADM", QDate(2020, 1, 1)}, {"NOME", "ZECA"}, {"SETOR", "1"}, {"TBES", "S"}});
    sales::TF_Vendas& f = open();
    sales::VendasGridTools& tools = *sales::gridToolsOf(f);
    sales::TF_Vendas::choose(f.ui->DBLookupComboBox1, QStringLiteral("ZECA"));
    tools.DBLookupComboBox1Exit();
    EXPECT_TRUE(f.ui->Panel20->isVisibleTo(&f));
    EXPECT_TRUE(f.ui->CheckBox32->isChecked());
    sales::TF_Vendas::choose(f.ui->DBLookupComboBox1, QStringLiteral("PEDRO"));
    tools.DBLookupComboBox1Exit();
    EXPECT_FALSE(f.ui->Panel20->isVisibleTo(&f));
    EXPECT_FALSE(f.ui->CheckBox32->isChecked());

    tools.Memo1Enter();
    EXPECT_EQ(f.ui->Memo1->width(), 730);
    tools.Memo1Exit();
    EXPECT_EQ(f.ui->Memo1->width(), 462);
}

TEST_F(ItemToolsFormTest, QuickEntryAddsItemsOneAfterTheOther)
{
    switches({}, {47});
    sales::TF_Vendas& f = open();
    startNew();
    ASSERT_TRUE(f.ui->CheckBox48->isChecked());
    f.cmdNovoClick();
    sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
    ASSERT_TRUE(f.ui->Panel29->isVisible());
    ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), 1));
    ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), int(kCuba)));
    q.Edit47->setText(QStringLiteral("COZINHA"));
    q.RealEdit62->setValue(2);
    EXPECT_TRUE(q.BitBtn47Click());
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
    EXPECT_EQ(scalar("select DESCRICAO from X_MOVITEMP").toString(), QStringLiteral("POLIDO, CUBA INOX"));
    EXPECT_DOUBLE_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP").toDouble(), 200);
    EXPECT_EQ(q.RealEdit62->value(), 0.0);
    // While the panel is open every "Incluir" adds: the item list and the
    // other item buttons stay off.
    for (QWidget* w : std::initializer_list<QWidget*>{f.ui->DBGrid1, f.ui->BitBtn15, f.ui->cmdExcluir})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

    // The same product again; a negative increment meets the line's refusal.
    q.RealEdit62->setValue(1);
    q.RealEdit65->setValue(-5);
    prompts->expectInformation(QStringLiteral("Este valor não pode ser negativo"));
    EXPECT_FALSE(q.BitBtn47Click());
    EXPECT_EQ(q.RealEdit62->value(), 1.0);
    q.RealEdit65->setValue(0);
    EXPECT_TRUE(q.BitBtn47Click());
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);

    // No quantity (each "Incluir" empties it, and a click into "COMP." goes
    // past it): refused at "Incluir", the focus back on QTDE, the measures
    // kept for correction.
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), int(kGranito)));
    q.Edit45Exit();
    q.RealEdit62->setValue(0);
    q.RealEdit63->setFocus();
    q.RealEdit63->setValue(3);
    q.RealEdit64->setValue(0.5);
    prompts->expectInformation(sales::kValorNaoZero);
    EXPECT_FALSE(q.BitBtn47Click());
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
    EXPECT_EQ(QApplication::focusWidget(), q.RealEdit62);
    EXPECT_EQ(q.RealEdit63->value(), 3.0);
    EXPECT_EQ(q.RealEdit64->value(), 0.5);
    EXPECT_FALSE(f.ui->DBGrid1->isEnabled());
    q.BitBtn48->click();
    EXPECT_FALSE(f.ui->Panel29->isVisible());
    EXPECT_TRUE(f.ui->DBGrid1->isEnabled());
    EXPECT_FALSE(q.hold().active());
}

// "Montagem Direta" on a budget whose architect takes 10 %: a service at
// 900,00 and a resale product at 900,00 with PARAM.RT "X" are stored at
// 1.000,00, what "Total de Vendas:" rises by, as the save prices them.
TEST_F(ItemToolsFormTest, QuickEntryOfAnItemSoldByCountCarriesTheRtTheSaveAdds)
{
    switches({}, {47});
    param(QStringLiteral("RT"), QStringLiteral("X"));
    param(QStringLiteral("LIMIRT"), 20);
    product(50, "3", "PROJETO", "UN", 900, 0);
    exec("update PRODUTOS set VL_VENDA = 900 where CODIGO = :c", {{"c", int(kCuba)}});
    sales::TF_Vendas& f = open();
    startNew();
    sales::TF_Vendas::choose(f.ui->DBLookupComboBox2, QStringLiteral("CLARA"));
    f.SpeedButton3Click();
    f.ui->RealEdit16->setValue(10);
    ASSERT_TRUE(f.RealEdit16Exit());
    f.cmdNovoClick();
    sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
    for (const int code : {50, int(kCuba)}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), 1));
        ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), code));
        q.Edit47->setText(QStringLiteral("COZINHA"));
        q.RealEdit62->setValue(1);
        const Money before = f.ui->RealEdit10->money();
        ASSERT_TRUE(q.BitBtn47Click());
        EXPECT_EQ(f.ui->RealEdit10->money() - before, Money(1000));
        EXPECT_DOUBLE_EQ(
            scalar("select TOTAL_VISTA from X_MOVITEMP where COD_PRODUTO = :p", {{"p", QString::number(code)}})
                .toDouble(),
            1000);
    }
}

// The quick entry's measures belong to a stone: a product chosen after one,
// however the list came to it, turns "COMP." and "LARG." off, and a product
// sold by the piece is stored without the measures typed for the stone.
TEST_F(ItemToolsFormTest, QuickEntryGivesAProductSoldByThePieceNoMeasures)
{
    switches({}, {47});
    sales::TF_Vendas& f = open();
    startNew();
    f.cmdNovoClick();
    sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
    ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), 1));
    ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), int(kGranito)));
    q.Edit45Exit();
    ASSERT_TRUE(q.RealEdit63->isEnabled());
    q.RealEdit63->setValue(2);
    q.RealEdit64->setValue(0.5);
    // The sink chosen in the list (a click: no key released there).
    ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), int(kCuba)));
    EXPECT_FALSE(q.RealEdit63->isEnabled());
    EXPECT_FALSE(q.RealEdit64->isEnabled());
    q.Edit47->setText(QStringLiteral("COZINHA"));
    q.RealEdit62->setValue(1);
    ASSERT_TRUE(q.BitBtn47Click());
    EXPECT_EQ(count("X_MOVITEMP",
                    "where USUARIO = 7 and COD_PRODUTO = :p and coalesce(COMPRIMENTO, 0) = 0 and "
                    "coalesce(LARGURA, 0) = 0 and coalesce(QTDE_M2, 0) = 0",
                    {{"p", QString::number(kCuba)}}),
              1)
        << scalar("select list(COMPRIMENTO || ' x ' || LARGURA || ' = ' || QTDE_M2) from X_MOVITEMP")
               .toString()
               .toStdString();
    // Back on the stone, the measures are there to type again.
    ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), int(kGranito)));
    EXPECT_TRUE(q.RealEdit63->isEnabled());
    EXPECT_TRUE(q.RealEdit64->isEnabled());
}

// A granite out of use picked from "Listar Produtos Inativos" is a stone:
// with CONTROLE1 15 on (the item confirm takes a total of 0,00) it is
// measured and priced by its area, never added at 0,00 without measures.
TEST_F(ItemToolsFormTest, QuickEntryMeasuresAndPricesAStoneOutOfUse)
{
    switches({}, {15, 47});
    product(61, "5", "GRANITO VELHO", "M2", 500, 0);
    product(62, "1", "GRANITO NOVO", "M2", 500, 0);
    sales::TF_Vendas& f = open();
    startNew();
    f.cmdNovoClick();
    sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
    // The stone out of use, then its twin in use: the same item.
    for (const int code : {61, 62}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), 1));
        q.CheckBox47->setChecked(code == 61);
        q.Edit45->setText(code == 61 ? QStringLiteral("VELHO") : QStringLiteral("NOVO"));
        ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), code));
        q.Edit45Exit();
        EXPECT_TRUE(q.RealEdit63->isEnabled());
        EXPECT_TRUE(q.RealEdit64->isEnabled());
        q.Edit47->setText(QStringLiteral("COZINHA"));
        q.RealEdit62->setValue(1);
        q.RealEdit63->setValue(2);
        q.RealEdit64->setValue(0.6);
        ASSERT_TRUE(q.BitBtn47Click());
        const QVariantMap p{{"p", QString::number(code)}};
        ASSERT_EQ(count("X_MOVITEMP", "where USUARIO = 7 and COD_PRODUTO = :p", p), 1);
        EXPECT_DOUBLE_EQ(scalar("select COMPRIMENTO from X_MOVITEMP where COD_PRODUTO = :p", p).toDouble(), 2);
        EXPECT_DOUBLE_EQ(scalar("select LARGURA from X_MOVITEMP where COD_PRODUTO = :p", p).toDouble(), 0.6);
        EXPECT_GT(scalar("select TOTAL_VISTA from X_MOVITEMP where COD_PRODUTO = :p", p).toDouble(), 0);
    }
    EXPECT_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP where COD_PRODUTO = '61'"),
              scalar("select TOTAL_VISTA from X_MOVITEMP where COD_PRODUTO = '62'"));
    EXPECT_EQ(scalar("select PRECO_UNIT from X_MOVITEMP where COD_PRODUTO = '61'"),
              scalar("select PRECO_UNIT from X_MOVITEMP where COD_PRODUTO = '62'"));
}

// The same stones with no measures: CONTROLE1 15 lets a total of 0,00
// through the item's confirm, so the out-of-use granite is refused as its
// twin in use is, "Comprimento e Largura com Valores Errados", and nothing
// is added.
TEST_F(ItemToolsFormTest, QuickEntryRefusesAStoneOutOfUseWithoutMeasures)
{
    switches({}, {15, 47});
    product(61, "5", "GRANITO VELHO", "M2", 500, 0);
    product(62, "1", "GRANITO NOVO", "M2", 500, 0);
    sales::TF_Vendas& f = open();
    startNew();
    f.cmdNovoClick();
    sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
    for (const int code : {61, 62}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), 1));
        q.CheckBox47->setChecked(code == 61);
        q.Edit45->setText(code == 61 ? QStringLiteral("VELHO") : QStringLiteral("NOVO"));
        ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), code));
        q.Edit45Exit();
        q.Edit47->setText(QStringLiteral("COZINHA"));
        q.RealEdit62->setValue(1);
        q.RealEdit63->setValue(0);
        q.RealEdit64->setValue(0);
        prompts->expectInformation(sales::kComprimentoLarguraErrados);
        EXPECT_FALSE(q.BitBtn47Click());
        EXPECT_EQ(prompts->pending(), QStringList{});
        EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 0);
    }
}

// A granite added out of use ("5", kept in the seat's row until the budget
// is loaded again) is altered as a stone: item "&Alterar" opens "Comp." and
// "Larg.", as after a load, and the new width prices it by its area.
TEST_F(ItemToolsFormTest, AStoneAddedOutOfUseIsAlteredWithItsMeasures)
{
    switches({}, {47});
    product(61, "5", "GRANITO VELHO", "M2", 500, 0);
    sales::TF_Vendas& f = open();
    startNew();
    f.cmdNovoClick();
    sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
    ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), 1));
    q.CheckBox47->setChecked(true);
    q.Edit45->setText(QStringLiteral("VELHO"));
    ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), 61));
    q.Edit45Exit();
    q.Edit47->setText(QStringLiteral("COZINHA"));
    q.RealEdit62->setValue(1);
    q.RealEdit63->setValue(2);
    q.RealEdit64->setValue(0.6);
    ASSERT_TRUE(q.BitBtn47Click());
    q.BitBtn48->click();
    ASSERT_EQ(scalar("select LINHA from X_MOVITEMP where COD_PRODUTO = '61'").toString(), QStringLiteral("5"));

    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD_PRODUTO"), QStringLiteral("61")));
    f.DBGrid1CellClick();
    f.BitBtn15Click();
    EXPECT_TRUE(f.ui->RealEdit2->isEnabled());
    EXPECT_TRUE(f.ui->RealEdit3->isEnabled());
    EXPECT_TRUE(f.ui->RealEdit4->isEnabled());
    f.ui->RealEdit3->setValue(0.5);
    f.RealEdit3Exit();
    f.BitBtn13Click();
    EXPECT_DOUBLE_EQ(scalar("select LARGURA from X_MOVITEMP where COD_PRODUTO = '61'").toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(scalar("select QTDE_M2 from X_MOVITEMP where COD_PRODUTO = '61'").toDouble(), 1.0);
}

// A piece priced by the linear metre (CONTROLE1 17, IND_SER "1", a group
// "ML" of index 40 over a stone of 100,00): each item the panel adds is an
// item being entered, priced as the item line prices its own: the increment
// raises and rounds the price per metre ("Com Arredondamento"), then the
// width makes it a price per piece, and that price is stored. An
// alteration of the item prices it again to the same total.
TEST_F(ItemToolsFormTest, QuickEntryStoresTheLinearMetrePricePerPiece)
{
    struct Case {
        const char* name;
        bool rounding;  // CONTROLE1 28
        double price;   // the stone's VL_VENDA
        double qty, length, width, acre;
        const char* unit;     // of the increment ("$" or "%")
        double piece, total;  // stored, for each of two items alike
    };
    const Case cases[] = {
        {"40 a metre, 0,5 wide", false, 100, 2, 3, 0.5, 0, "$", 20, 120},
        {"10,00 more on the total", false, 100, 2, 3, 0.5, 10, "$", 20, 130},
        {"10 % more on the total", false, 100, 2, 3, 0.5, 10, "%", 20, 132},
        {"raised, rounded, widened", true, 100, 2, 3, 0.5, 10, "%", 22, 132},
        {"33 a metre, 0,7 wide: 36 x 0,7", true, 82.5, 1, 1, 0.7, 10, "%", 25.2, 25.2},
    };
    insert("SERVICO", {{"CODIGO", 3}, {"DESCRICAO", "RODAPE"}, {"UM", "ML"}, {"INDICE", 40}});
    param(QStringLiteral("IND_SER"), QStringLiteral("1"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        exec("delete from X_MOVITEMP");
        exec("delete from PRODUTOS where CODIGO = 60");
        product(60, "1", "GRANITO CINZA", "M2", c.price, 0);
        if (c.rounding)
            switches({}, {17, 28, 47});
        else
            switches({}, {17, 47});
        sales::TF_Vendas& f = open();
        startNew();
        f.cmdNovoClick();
        sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
        for (int n = 0; n < 2; ++n) {
            ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), 3));
            ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), 60));
            q.Edit47->setText(QStringLiteral("COZINHA"));
            q.RealEdit62->setValue(c.qty);
            q.RealEdit63->setValue(c.length);
            q.RealEdit64->setValue(c.width);
            q.RealEdit65->setValue(c.acre);
            q.Sb1->setText(QString::fromLatin1(c.unit));
            ASSERT_TRUE(q.BitBtn47Click()) << n;
        }
        EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
        EXPECT_EQ(count("X_MOVITEMP",
                        "where USUARIO = 7 and abs(PRECO_UNIT - :p) < 0.001 and "
                        "abs(TOTAL_VISTA - :t) < 0.001",
                        {{"p", c.piece}, {"t", c.total}}),
                  2)
            << scalar("select list(PRECO_UNIT || ':' || TOTAL_VISTA, ' ') from X_MOVITEMP").toString().toStdString();
    }

    // The first case's item altered: chosen, "Alterar", every box left in
    // turn, "Confirma": the same 120; with 3 pieces, 180.
    form.reset();
    exec("delete from X_MOVITEMP");
    exec("update PRODUTOS set VL_VENDA = 100 where CODIGO = 60");
    switches({}, {17, 47});
    sales::TF_Vendas& f = open();
    startNew();
    f.cmdNovoClick();
    sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
    ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), 3));
    ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), 60));
    q.Edit47->setText(QStringLiteral("COZINHA"));
    q.RealEdit62->setValue(2);
    q.RealEdit63->setValue(3);
    q.RealEdit64->setValue(0.5);
    ASSERT_TRUE(q.BitBtn47Click());
    q.BitBtn48->click();
    for (double qty : {2.0, 3.0}) {
        SCOPED_TRACE(qty);
        f.tMovitemp.first();
        f.DBGrid1CellClick();
        f.BitBtn15Click();
        f.ui->RealEdit1->setValue(qty);
        ASSERT_TRUE(f.RealEdit1Exit());
        ASSERT_TRUE(f.RealEdit2Exit());
        ASSERT_TRUE(f.RealEdit3Exit());
        ASSERT_TRUE(f.RealEdit4Exit());
        f.BitBtn13Click();
        EXPECT_DOUBLE_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP where USUARIO = 7").toDouble(), 60 * qty);
        EXPECT_DOUBLE_EQ(scalar("select PRECO_UNIT from X_MOVITEMP where USUARIO = 7").toDouble(), 20);
    }
}

// A stone the quick entry adds shows the total "&Gravar" stores: its area at
// the shop's decimals (two with CONTROLE 9), a piece sold by the linear
// metre by length x quantity to the centimetre, and one of a group without
// an index by its area. A stone of 100,00 a square metre. Where the width
// goes into the price (CONTROLE1 17), an amount typed in ACRE. on "$" is
// added to the price of the piece, 45,00 for 0,45 m, whether the group has
// an index or not.
TEST_F(ItemToolsFormTest, QuickEntryShowsTheTotalTheSaveStores)
{
    struct Case {
        const char* name;
        bool twoDecimals;  // CONTROLE 9
        int group;         // 1 "M2", 3 "ML" with an index, 4 "ML" without
        double qty, length, width;
        double total;
        bool widthInPrice = false;  // CONTROLE1 17
        double acre = 0;            // on "$"
    };
    const Case cases[] = {
        {"0,5625 m2 at two decimals", true, 1, 1, 1.25, 0.45, 56.00},
        {"0,5625 m2 at three decimals", false, 1, 1, 1.25, 0.45, 56.30},
        {"1,5 x 1,25 m by length", false, 3, 1.5, 1.25, 0.45, 188.00},
        {"ML without an index, by its area", false, 4, 1, 1.25, 0.45, 56.30},
        {"45,00 a piece by its area, 25,00 more", false, 4, 1, 1.25, 0.45, 50.34, true, 25},
        {"18,00 a piece by length, 25,00 more", false, 3, 1, 1.25, 0.45, 47.50, true, 25},
    };
    insert("SERVICO", {{"CODIGO", 3}, {"DESCRICAO", "RODAPE"}, {"UM", "ML"}, {"INDICE", 40}});
    insert("SERVICO", {{"CODIGO", 4}, {"DESCRICAO", "FILETE"}, {"UM", "ML"}, {"INDICE", 0}});
    product(60, "1", "GRANITO CINZA", "M2", 100, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.reset();
        exec("delete from X_MOVITEMP");
        exec("delete from MOVIMENTO1");
        param(QStringLiteral("IND_SER"), c.group == 1 ? QStringLiteral("0") : QStringLiteral("1"));
        if (c.widthInPrice)
            switches({}, {17, 47});
        else if (c.twoDecimals)
            switches({9}, {47});
        else
            switches({}, {47});
        sales::TF_Vendas& f = open();
        startNew();
        f.cmdNovoClick();
        sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
        ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), c.group));
        ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), 60));
        q.Edit47->setText(QStringLiteral("COZINHA"));
        q.RealEdit62->setValue(c.qty);
        q.RealEdit63->setValue(c.length);
        q.RealEdit64->setValue(c.width);
        q.RealEdit65->setValue(c.acre);
        q.Sb1->setText(QStringLiteral("$"));
        ASSERT_TRUE(q.BitBtn47Click());
        q.BitBtn48->click();
        EXPECT_DOUBLE_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP where USUARIO = 7").toDouble(), c.total);
        prompts->expectConfirm(sales::save::kConfirmaPrazo, true);
        sales::save::BitBtn2Click(f);
        EXPECT_DOUBLE_EQ(scalar("select TOTAL_VISTA from MOVIMENTO1").toDouble(), c.total);
    }
}

// A product registered at another seat after "Novo" is in the panel's own
// list; the item stores that product, not the row the form's older
// catalogue stood on. A product gone from the catalogue is refused.
TEST_F(ItemToolsFormTest, QuickEntryStoresAProductRegisteredAfterNovo)
{
    switches({}, {47});
    sales::TF_Vendas& f = open();
    startNew();
    product(60, "2", "TORNEIRA", "UN", 45, 0, {{"CUSTO", 12}});
    f.cmdNovoClick();
    sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
    ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), 1));
    ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), 60));
    q.Edit47->setText(QStringLiteral("COZINHA"));
    q.RealEdit62->setValue(2);
    EXPECT_TRUE(q.BitBtn47Click());
    EXPECT_EQ(scalar("select COD_PRODUTO from X_MOVITEMP where USUARIO = 7").toString().trimmed(),
              QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP where USUARIO = 7").toDouble(), 90);

    // Registered and deleted again at another seat while the panel lists it:
    // refused, nothing added.
    q.BitBtn48->click();
    product(61, "2", "SIFAO", "UN", 30, 0);
    f.cmdNovoClick();
    ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), 1));
    ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), 61));
    exec("delete from PRODUTOS where CODIGO = 61");
    q.Edit47->setText(QStringLiteral("COZINHA"));
    q.RealEdit62->setValue(1);
    prompts->expectInformation(QStringLiteral("Produto Não Encontrado..."));
    EXPECT_FALSE(q.BitBtn47Click());
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
}

// The quick entry's boxes as the seller leaves them: the searches and the
// codes among what they list, the required room and quantity, a slab of no
// measures taken as 1 x 1, and a service after a slab offered the slab's
// length, also once the panel is opened again.
TEST_F(ItemToolsFormTest, QuickEntryBoxesAsTheSellerLeavesThem)
{
    switches({}, {47});
    insert("SERVICO", {{"CODIGO", 2}, {"DESCRICAO", "ACABAMENTO"}, {"UM", "M2"}, {"INDICE", 0}});
    product(50, "3", "POLIMENTO", "M2", 30, 0);
    sales::TF_Vendas& f = open();
    startNew();
    f.cmdNovoClick();
    sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
    ASSERT_TRUE(f.ui->Panel29->isVisible());

    // The group description left with the list as it opened: nothing said.
    EXPECT_TRUE(q.Edit44Exit());
    // A search that finds nothing says so; leaving it then lists every group again.
    prompts->expectInformation(sales::kNenhumRegistro);
    q.Edit44->setText(QStringLiteral("ZZZ"));
    prompts->expectInformation(sales::kUmItemSelecionado);
    EXPECT_FALSE(q.Edit44Exit());
    EXPECT_TRUE(q.Edit44->text().isEmpty());
    EXPECT_EQ(q.groups().recordCount(), 2);
    // A code is found among the rows the search lists, and only there.
    q.Edit44->setText(QStringLiteral("pol"));
    f.ui->Edit43->setText(QStringLiteral("2"));
    prompts->expectInformation(sales::kQuickGrupoNaoEncontrado);
    EXPECT_FALSE(q.Edit43Exit());
    EXPECT_TRUE(f.ui->Edit43->text().isEmpty());
    f.ui->Edit43->setText(QStringLiteral("1"));
    EXPECT_TRUE(q.Edit43Exit());
    q.Edit46->setText(QStringLiteral("99"));
    prompts->expectInformation(sales::kQuickProdutoNaoEncontrado);
    EXPECT_FALSE(q.Edit46Exit());
    EXPECT_TRUE(q.Edit46->text().isEmpty());

    // Room and quantity are required.
    prompts->expectInformation(sales::kCampoObrigatorio);
    EXPECT_FALSE(q.Edit47Exit());
    q.RealEdit62->setValue(0);
    prompts->expectInformation(sales::kValorNaoZero);
    EXPECT_FALSE(q.RealEdit62Exit());

    // A slab: its measures open, none typed becomes 1 x 1 on leaving "LARG.".
    q.Edit47->setText(QStringLiteral("COZINHA"));
    ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), int(kGranito)));
    q.Edit45Exit();
    EXPECT_TRUE(q.RealEdit63->isEnabled());
    EXPECT_EQ(q.RealEdit62->value(), 1.0);
    q.RealEdit64Exit();
    EXPECT_EQ(q.RealEdit63->value(), 1.0);
    EXPECT_EQ(q.RealEdit64->value(), 1.0);
    q.RealEdit63->setValue(2.35);
    q.RealEdit64->setValue(0.6);
    ASSERT_TRUE(q.BitBtn47Click());

    // A service after it is offered the slab's length as its quantity, its
    // measures closed; so it is after the panel is opened again.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), 50));
        q.Edit45Exit();
        EXPECT_EQ(q.RealEdit62->value(), 2.35) << opening;
        EXPECT_FALSE(q.RealEdit63->isEnabled()) << opening;
        EXPECT_EQ(q.RealEdit63->value(), 0.0) << opening;
        q.BitBtn48->click();
        EXPECT_FALSE(f.ui->Panel29->isVisible());
        f.cmdNovoClick();
    }
}

TEST_F(ItemToolsFormTest, QuickEntryPricesFromTheSpecialTableByTheClientOrTheSeller)
{
    switches({}, {47});
    exec("update PRODUTOS set PR_VENDA_E = 70 where CODIGO = :c", {{"c", int(kCuba)}});
    exec("update CLIENTES set T_ESP = 'X' where CLI_NUMERO = 1");
    sales::TF_Vendas& f = open();
    startNew();
    f.cmdNovoClick();
    sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
    auto add = [&] {
        ASSERT_TRUE(q.groups().locate(QStringLiteral("CODIGO"), 1));
        ASSERT_TRUE(q.products().locate(QStringLiteral("CODIGO"), int(kCuba)));
        q.Edit47->setText(QStringLiteral("COZINHA"));
        q.RealEdit62->setValue(1);
        ASSERT_TRUE(q.BitBtn47Click());
    };
    // The client buys at the special table (the box "Tab. Especial" is off).
    ASSERT_FALSE(f.ui->CheckBox32->isChecked());
    add();
    EXPECT_DOUBLE_EQ(scalar("select max(PRECO_UNIT) from X_MOVITEMP").toDouble(), 70);
    // By the seller (CONTROLE1 43): PEDRO sells at the normal one.
    switches({}, {47, 43});
    f.Qy_Param.refresh();
    f.readParams();
    add();
    EXPECT_DOUBLE_EQ(scalar("select first 1 PRECO_UNIT from X_MOVITEMP order by COD1 desc").toDouble(), 100);
}

TEST_F(ItemToolsFormTest, QuickEntryBackgroundClickSwitchesTheIncrementUnitAndColumnsSendBackToTheSearch)
{
    switches({}, {47});
    sales::TF_Vendas& f = open();
    startNew();
    f.cmdNovoClick();
    sales::QuickEntryPanel& q = *sales::quickEntryOf(f);
    ASSERT_TRUE(f.ui->Panel29->isVisible());
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QApplication::processEvents();

    auto click = [&](QPoint at) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(f.mapToGlobal(at)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&f, &release);
    };
    QPoint bare(-1, -1);
    for (int y = f.height() - 1; y > 0 && bare.x() < 0; y -= 4)
        for (int x = 1; x < f.width(); x += 4)
            if (!f.childAt(x, y)) {
                bare = QPoint(x, y);
                break;
            }
    ASSERT_GE(bare.x(), 0);
    EXPECT_EQ(q.Sb1->text(), QStringLiteral("$"));
    click(bare);
    EXPECT_EQ(q.Sb1->text(), QStringLiteral("%"));
    click(bare);
    EXPECT_EQ(q.Sb1->text(), QStringLiteral("$"));
    // A click on a control of the form is that control's.
    click(f.ui->Panel1->geometry().center());
    EXPECT_EQ(q.Sb1->text(), QStringLiteral("$"));

    for (auto [list, box] : {std::pair<QAbstractItemView*, QWidget*>{q.Edm1, q.Edit44},
                             std::pair<QAbstractItemView*, QWidget*>{q.Edm2, q.Edit45}}) {
        ASSERT_GT(list->model()->rowCount(), 0);
        list->setFocus(Qt::OtherFocusReason);
        list->setCurrentIndex(list->model()->index(0, 0));
        ASSERT_EQ(QApplication::focusWidget(), list);
        // Another row, same column: the list keeps the focus.
        if (list->model()->rowCount() > 1) {
            list->setCurrentIndex(list->model()->index(1, 0));
            EXPECT_EQ(QApplication::focusWidget(), list);
        }
        list->setCurrentIndex(list->model()->index(0, 1));
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
}

TEST_F(ItemToolsFormTest, BillingClientIsWrittenAtOnceAndTheJobSiteRegisterShowsTheFirstSite)
{
    sales::TF_Vendas& f = loaded();
    sales::VendasSiteTools& s = *sales::siteToolsOf(f);
    trigger("GerarEndereodeCobrana1");
    ASSERT_TRUE(f.ui->Panel16->isVisible());
    EXPECT_TRUE(f.ui->Label78->text().isEmpty());
    prompts->expectConfirm(sales::kConfirmaEnderecoCobranca, true).expectInformation(sales::kSemClienteCobranca);
    s.BitBtn27Click();
    f.ui->Label78->setText(QStringLiteral("1"));
    prompts->expectConfirm(sales::kConfirmaEnderecoCobranca, true);
    s.BitBtn27Click();
    EXPECT_EQ(scalar("select COD_COLO from MOVIMENTO where CODIGO = 50").toInt(), 1);

    insert("END_OBRA", {{"CODIGO", 7}, {"CODCLI", 1}, {"OBRA", "APARTAMENTO"}, {"CIDADE", "SANTOS"}});
    f.ui->Edit5->setText(QStringLiteral("1"));
    // Nothing typed in "Obra:-": nothing to register.
    prompts->expectInformation(sales::kInformeNomeObra);
    s.BitBtn38Click();
    EXPECT_EQ(count("END_OBRA"), 1);
    // Answered No: nothing stored, and the address typed stays for this
    // document (the first site is not put over it).
    f.ui->Edit18->setText(QStringLiteral("CASA DE PRAIA"));
    f.ui->Edit12->setText(QStringLiteral("UBATUBA"));
    const QString siteBefore = f.ui->Edit38->text();
    prompts->expectConfirm(sales::kConfirmaInclusaoObra, false);
    s.BitBtn38Click();
    EXPECT_EQ(f.ui->Edit18->text(), QStringLiteral("CASA DE PRAIA"));
    EXPECT_EQ(f.ui->Edit12->text(), QStringLiteral("UBATUBA"));
    EXPECT_EQ(f.ui->Edit38->text(), siteBefore);
    EXPECT_EQ(count("END_OBRA"), 1);
    // Yes: stored, and the list stands on the site registered, whose code
    // the document takes (not on the first site by name).
    f.ui->Edit18->setText(QStringLiteral("CASA DE PRAIA"));
    f.ui->Edit12->setText(QStringLiteral("UBATUBA"));
    prompts->expectConfirm(sales::kConfirmaInclusaoObra, true);
    s.BitBtn38Click();
    EXPECT_EQ(count("END_OBRA", "where CODCLI = 1 and OBRA = 'CASA DE PRAIA' and CIDADE = 'UBATUBA'"), 1);
    const QString registered = scalar("select CODIGO from END_OBRA where OBRA = 'CASA DE PRAIA'").toString();
    EXPECT_EQ(f.ui->Edit18->text(), QStringLiteral("CASA DE PRAIA"));
    EXPECT_EQ(f.ui->Edit38->text(), registered);
    EXPECT_EQ(f.Qy_Obra.field(QStringLiteral("OBRA")).asString(), QStringLiteral("CASA DE PRAIA"));
    // "Alterar" of the site shown: the list read again stands on it.
    ASSERT_TRUE(f.Qy_Obra.locate(QStringLiteral("OBRA"), QStringLiteral("CASA DE PRAIA")));
    s.DBGrid8CellClick();
    f.ui->Edit12->setText(QStringLiteral("PARATY"));
    prompts->expectConfirm(sales::kConfirmaAlteracaoObra, true);
    s.BitBtn41Click();
    EXPECT_EQ(count("END_OBRA", "where OBRA = 'CASA DE PRAIA' and CIDADE = 'PARATY'"), 1);
    EXPECT_EQ(f.ui->Edit18->text(), QStringLiteral("CASA DE PRAIA"));
    EXPECT_EQ(f.ui->Edit12->text(), QStringLiteral("PARATY"));
    EXPECT_EQ(f.ui->Edit38->text(), registered);
    // "Alterar" changes the site the fields show, wherever the list stands;
    // fields from no registered site say which to choose.
    ASSERT_TRUE(f.Qy_Obra.locate(QStringLiteral("OBRA"), QStringLiteral("APARTAMENTO")));
    s.DBGrid8CellClick();
    ASSERT_TRUE(f.Qy_Obra.locate(QStringLiteral("OBRA"), QStringLiteral("CASA DE PRAIA")));
    f.ui->Edit14->setText(QStringLiteral("1133330000"));
    prompts->expectConfirm(sales::kConfirmaAlteracaoObra, true);
    s.BitBtn41Click();
    EXPECT_EQ(count("END_OBRA", "where OBRA = 'APARTAMENTO' and TELEFONE = '1133330000'"), 1);
    EXPECT_EQ(count("END_OBRA", "where OBRA = 'CASA DE PRAIA' and CIDADE = 'PARATY'"), 1);
    s.BitBtn40Click();
    f.ui->Edit18->setText(QStringLiteral("SITIO"));
    prompts->expectInformation(sales::kEscolhaObraAlterar);
    s.BitBtn41Click();
    EXPECT_EQ(count("END_OBRA", "where OBRA = 'SITIO'"), 0);

    // An order's job site must be complete.
    f.ui->RadioButton2->setChecked(true);
    prompts->expectInformation(sales::kEnderecoIncompleto);
    s.BitBtn17Click();
}

// "Con&firma" of the job-site panel copies the site the list stands on, and
// the site's code goes with its fields: an order stored on one site never
// keeps that code beside the address of another.
TEST_F(ItemToolsFormTest, TheJobSitesConfirmGivesTheDocumentTheCodeOfTheSiteItCopies)
{
    insert("END_OBRA", {{"CODIGO", 7}, {"CODCLI", 1}, {"OBRA", "APARTAMENTO"}, {"CIDADE", "SANTOS"}});
    insert("END_OBRA", {{"CODIGO", 8}, {"CODCLI", 1}, {"OBRA", "SITIO"}, {"CIDADE", "IBIUNA"}});
    sales::TF_Vendas& f = loaded();
    exec("update MOVIMENTO set COD_COLO = 8 where CODIGO = 50");
    f.openHeader(50);
    f.ui->Edit5->setText(QStringLiteral("1"));
    f.Edit2Exit();
    ASSERT_TRUE(f.ui->Panel12->isVisible());
    ASSERT_EQ(f.ui->Edit38->text(), QStringLiteral("8"));
    ASSERT_EQ(f.Qy_Obra.field(QStringLiteral("CODIGO")).asInt(), 7);
    sales::siteToolsOf(f)->BitBtn39Click();
    EXPECT_EQ(f.ui->Edit18->text(), QStringLiteral("APARTAMENTO"));
    EXPECT_EQ(f.ui->Edit12->text(), QStringLiteral("SANTOS"));
    EXPECT_EQ(f.ui->Edit38->text(), QStringLiteral("7"));
    EXPECT_EQ(sales::siteToolsOf(f)->Edit37->text(), QStringLiteral("7"));
}

// A registered site of the widest texts its register keeps reaches the
// panel's fields as the document keeps them: name, district, city,
// responsible and e-mail cut to the header's columns and the street to its
// 60, each cut told (the copies table names them); the reference whole, as
// both registers and the document keep 100; nothing the document could keep
// is lost in a box.
TEST_F(ItemToolsFormTest, ARegisteredSiteReachesTheFieldsAsTheDocumentKeepsIt)
{
    insert("END_OBRA", {{"CODIGO", 7},
                        {"CODCLI", 1},
                        {"OBRA", QString(60, u'O')},
                        {"ENDERECO", QString(90, u'E')},
                        {"BAIRRO", QString(40, u'B')},
                        {"CIDADE", QString(40, u'C')},
                        {"RESPONSAVEL", QString(60, u'R')},
                        {"EMAIL", QString(60, u'm')},
                        {"REFERENCIA", QString(100, u'F')}});
    sales::TF_Vendas& f = loaded();
    f.ui->Edit5->setText(QStringLiteral("1"));
    f.Edit2Exit();
    ASSERT_EQ(f.Qy_Obra.field(QStringLiteral("CODIGO")).asInt(), 7);
    const qsizetype from = testsupport::recordedCuts().size();
    sales::siteToolsOf(f)->BitBtn39Click();
    const Ui::TF_Vendas& u = *f.ui;
    EXPECT_EQ(QStringList({u.Edit18->text(), u.Edit10->text(), u.Edit11->text(), u.Edit12->text(), u.Edit19->text(),
                           u.Edit20->text(), u.Edit33->text()}),
              QStringList({QString(50, u'O'), QString(60, u'E'), QString(30, u'B'), QString(30, u'C'),
                           QString(40, u'R'), QString(40, u'm'), QString(100, u'F')}));
    QStringList cuts;
    for (const kit::db::Cut& c : testsupport::recordedCuts().mid(from))
        cuts << QStringLiteral("%1.%2 %3>%4").arg(c.table, c.column).arg(c.given).arg(c.width);
    EXPECT_EQ(cuts, QStringList({"MOVIMENTO.OBRA 60>50", "MOVIMENTO.ENDERECO 90>60", "MOVIMENTO.BAIRRO 40>30",
                                 "MOVIMENTO.CIDADE 40>30", "MOVIMENTO.CONTATO 60>40", "MOVIMENTO.ENGENHEIRO 60>40"}));
}

// "Alterar" of a registered site whose fields the panel shows cut for the
// document: the field the seller changed is written over what the register
// keeps, and a field he left as shown keeps its whole stored text (never
// the panel's shorter copy), with no word of another seat.
TEST_F(ItemToolsFormTest, AlteringARegisteredSiteShownCutKeepsWhatTheSellerLeft)
{
    insert("END_OBRA", {{"CODIGO", 7},
                        {"CODCLI", 1},
                        {"OBRA", QString(60, u'O')},
                        {"ENDERECO", QString(90, u'E')},
                        {"CIDADE", QString(40, u'C')},
                        {"TELEFONE", "1133330000"}});
    sales::TF_Vendas& f = loaded();
    sales::VendasSiteTools& s = *sales::siteToolsOf(f);
    f.ui->Edit5->setText(QStringLiteral("1"));
    f.Edit2Exit();
    ASSERT_EQ(f.Qy_Obra.field(QStringLiteral("CODIGO")).asInt(), 7);
    s.BitBtn39Click();
    // The street typed over the one shown cut.
    f.ui->Edit10->setText(QStringLiteral("RUA NOVA, 12"));
    prompts->expectConfirm(sales::kConfirmaAlteracaoObra, true);
    s.BitBtn41Click();
    EXPECT_EQ(scalar("select ENDERECO from END_OBRA where CODIGO = 7").toString(), QStringLiteral("RUA NOVA, 12"));
    EXPECT_EQ(scalar("select OBRA from END_OBRA where CODIGO = 7").toString(), QString(60, u'O'));
    EXPECT_EQ(scalar("select CIDADE from END_OBRA where CODIGO = 7").toString(), QString(40, u'C'));
    // Only the phone changed: the long name and city stay whole.
    f.ui->Edit14->setText(QStringLiteral("1144440000"));
    prompts->expectConfirm(sales::kConfirmaAlteracaoObra, true);
    s.BitBtn41Click();
    EXPECT_EQ(scalar("select TELEFONE from END_OBRA where CODIGO = 7").toString(), QStringLiteral("1144440000"));
    EXPECT_EQ(scalar("select OBRA from END_OBRA where CODIGO = 7").toString(), QString(60, u'O'));
    EXPECT_EQ(scalar("select CIDADE from END_OBRA where CODIGO = 7").toString(), QString(40, u'C'));
    EXPECT_EQ(scalar("select ENDERECO from END_OBRA where CODIGO = 7").toString(), QStringLiteral("RUA NOVA, 12"));
}

TEST_F(ItemToolsFormTest, TheJobSiteAndBillingPanelsNameEachFieldAndTakeItsLength)
{
    sales::TF_Vendas& f = loaded();
    auto captions = [](const QWidget* panel) {
        QStringList texts;
        for (const QLabel* l : panel->findChildren<QLabel*>())
            texts << l->text();
        return texts;
    };
    const struct {
        QWidget* panel;
        const char* caption;
    } named[] = {
        {f.ui->Panel12, "Obra:-"},    {f.ui->Panel12, "Endereço:"},   {f.ui->Panel12, "Complemto:"},
        {f.ui->Panel12, "Bairro:"},   {f.ui->Panel12, "Cidade:"},     {f.ui->Panel12, "UF:"},
        {f.ui->Panel12, "Telef."},    {f.ui->Panel12, "CEP:"},        {f.ui->Panel12, "Resp.Obra:"},
        {f.ui->Panel12, "E-Mail:"},   {f.ui->Panel12, "Referencia:"}, {f.ui->Panel16, "Cod. Cliente:"},
        {f.ui->Panel16, "Nome:"},     {f.ui->Panel16, "Endereço:"},   {f.ui->Panel16, "CEP:"},
        {f.ui->Panel16, "Telefone:"}, {f.ui->Panel16, "CNPJ/CPF"},
    };
    for (const auto& n : named)
        EXPECT_TRUE(captions(n.panel).contains(QString::fromUtf8(n.caption)))
            << n.panel->objectName().toStdString() << " " << n.caption;

    // What the seller may type in each job-site field: as much as the
    // document keeps (the street 60), the reference as much as the register.
    const struct {
        QLineEdit* edit;
        int length;
    } typed[] = {{f.ui->Edit18, 50}, {f.ui->Edit10, 60}, {f.ui->Edit32, 60}, {f.ui->Edit11, 30}, {f.ui->Edit12, 30},
                 {f.ui->Edit13, 2},  {f.ui->Edit14, 30}, {f.ui->Edit19, 40}, {f.ui->Edit20, 40}, {f.ui->Edit33, 100}};
    for (const auto& t : typed) {
        t.edit->setText(QString(t.length + 10, u'A'));
        EXPECT_EQ(t.edit->text().size(), t.length) << t.edit->objectName().toStdString();
    }
}

// The commands of the item grid's pop-up menu are there, and only there:
// the menu bar keeps the registers. A user who only consults finds them off.
TEST_F(ItemToolsFormTest, TheItemGridsMenuHoldsItsCommands)
{
    const struct {
        const char* name;
        bool offToConsultOnly;  // the price list asks its own right when chosen
    } popped[] = {{"SituaoFinanceira1", true},
                  {"MensagemInterna1", true},
                  {"GerarEndereodeCobrana1", true},
                  {"abeladePreos1", false},
                  {"ConsultadeProdutosPreos1", true}};
    for (const bool consultOnly : {false, true}) {
        SCOPED_TRACE(consultOnly ? "consult-only user" : "seller");
        ctx.libera = allRights();
        if (consultOnly)
            ctx.libera[183] = u'S';
        sales::TF_Vendas& f = open();
        QStringList bar, barCommands;
        for (QAction* menu : f.MainMenu1->actions()) {
            bar << menu->text();
            for (QAction* a : menu->menu()->actions())
                barCommands << a->objectName();
        }
        EXPECT_EQ(bar, QStringList{QStringLiteral("Cadastros")});
        EXPECT_EQ(barCommands, (QStringList{"CadastrodeClientes1", "CadastrodeServios1", "InformarCadastrarObra1_sep",
                                            "InformarCadastrarObra1"}));
        for (const auto& p : popped) {
            QAction* a = f.item(QString::fromLatin1(p.name));
            ASSERT_NE(a, nullptr) << p.name;
            EXPECT_TRUE(f.PopupMenu1->actions().contains(a)) << p.name;
            EXPECT_EQ(a->isEnabled(), !(consultOnly && p.offToConsultOnly)) << p.name;
        }
    }
}

// Without the register of job sites (CONTROLE1 25 off) the panel is the
// short one: the grid and its commands are not there; the code of the
// header's site stays.
TEST_F(ItemToolsFormTest, TheJobSiteRegisterIsOnThePanelOnlyWithItsSwitch)
{
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "switch 25 on" : "switch 25 off");
        switches({}, on ? std::initializer_list<int>{25} : std::initializer_list<int>{});
        sales::TF_Vendas& f = open();
        const sales::VendasSiteTools& s = *sales::siteToolsOf(f);
        QWidget* panel = f.ui->Panel12;
        for (QWidget* w : std::initializer_list<QWidget*>{f.ui->DBGridObras, s.BitBtn38, s.BitBtn41, s.BitBtn40,
                                                          s.Edit37, f.ui->BitBtn39})
            EXPECT_EQ(w->isVisibleTo(panel), on) << w->objectName().toStdString();
        EXPECT_TRUE(f.ui->Edit38->isVisibleTo(panel));
        EXPECT_EQ(panel->height(), on ? 402 : 218);
    }
}

TEST_F(ItemToolsFormTest, TheJobSitePanelHidesWhenTheFocusLeavesIt)
{
    sales::TF_Vendas& f = loaded();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    f.ui->Panel12->show();
    f.ui->Edit18->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.ui->Edit18);
    // Within the panel it stays.
    f.ui->Edit10->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(f.ui->Panel12->isVisible());
    // A control of the form outside it: hidden, without the order's checks.
    f.ui->RadioButton2->setChecked(true);
    f.ui->DBGrid1->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), f.ui->DBGrid1);
    EXPECT_FALSE(f.ui->Panel12->isVisible());
}

TEST_F(ItemToolsFormTest, RedoingThePlanKeepsTheOpenDownPaymentOutOfTheEntryBox)
{
    switches({}, {14});
    insert("CONTASR", {{"CODIGO", 1},
                       {"C_VENDA", 50},
                       {"SEQU", 0},
                       {"HIST_PGTO", "0"},
                       {"VALOR_PA", 100.0},
                       {"VALOR_PG", 0.0},
                       {"DTVEN", QDate(2026, 12, 1)}});
    insert("CONTASR", {{"CODIGO", 2},
                       {"C_VENDA", 50},
                       {"SEQU", 1},
                       {"HIST_PGTO", "0"},
                       {"VALOR_PA", 343.30},
                       {"VALOR_PG", 0.0},
                       {"DTVEN", QDate(2027, 1, 10)}});
    sales::TF_Vendas& f = loaded("2");
    U_Vendas.VendaModo.clear();
    // as the consultation's load shows the order: its down payment in "Entrada:"
    f.ui->RealEdit15->setValue(100);
    prompts->expectConfirm(sales::kConfirmaRefazer, true);
    trigger("Refazerformadepagamento1");
    ASSERT_EQ(U_Vendas.VendaModo, QStringLiteral("3"));
    // The new plan splits the whole open balance; the print keeps the entry.
    EXPECT_DOUBLE_EQ(f.ui->RealEdit15->value(), 0);
    EXPECT_EQ(U_Vendas.ValorEntrada, kit::text::Money(100));
    // Cancelling the redo leaves nothing for another document's print.
    prompts->expectConfirm(sales::kConfirmaCancelamento, true);
    f.BitBtn7Click();
    EXPECT_TRUE(U_Vendas.ValorEntrada.isZero());
}

TEST_F(ItemToolsFormTest, RedoingThePlanAgainShowsTheStoredCommissionAndRtOnce)
{
    // A paid order: each start of the redo is refused after reading the
    // order's commission and RT into the boxes the save reads as "already
    // stored". Started again, they hold the order's figures, not twice them.
    switches({}, {14});
    insert("CONTASR", {{"CODIGO", 2},
                       {"C_VENDA", 50},
                       {"SEQU", 1},
                       {"HIST_PGTO", "1"},
                       {"VALOR_PA", 5000.0},
                       {"VALOR_PG", 5000.0},
                       {"DTVEN", QDate(2027, 1, 10)}});
    insert("COMISSOES", {{"CODIGO", 1}, {"C_VENDA", 50}, {"SEQ", 1}, {"COMISSAO_ARQ", 12.50}});
    insert("COMIARQ", {{"CODIGO", 1}, {"C_VENDA", 50}, {"SEQ", 1}, {"COMISSAO_ARQ", 7.25}});
    sales::TF_Vendas& f = loaded("2");
    U_Vendas.VendaModo.clear();
    // The plan as the load shows it: the entry received and the instalment.
    insert("X_PARCETEMP", {{"COD1", 800}, {"USUARIO", 7}, {"PARCELA", "01"}, {"VALOR", 5000}});
    f.scratch.openInstalments(f.tParcetemp);
    f.ui->RealEdit15->setValue(1000);
    for (int start = 0; start < 2; ++start) {
        prompts->expectConfirm(sales::kConfirmaRefazer, true);
        prompts->expectInformation(sales::kPedidoLiquidado);
        trigger("Refazerformadepagamento1");
        EXPECT_EQ(f.ui->RealEdit28->money(), kit::text::Money::fromDouble(12.50)) << "start " << start;
        EXPECT_EQ(f.ui->RealEdit29->money(), kit::text::Money::fromDouble(7.25)) << "start " << start;
        // Refused, the order's plan stays as the load showed it.
        EXPECT_EQ(f.ui->RealEdit15->value(), 1000.0) << "start " << start;
        EXPECT_EQ(count("X_PARCETEMP", "where USUARIO = 7"), 1) << "start " << start;
        EXPECT_EQ(f.tParcetemp.recordCount(), 1) << "start " << start;
    }
}

}  // namespace

// The majoration works on the document being altered: its panel closes with
// the document, and outside an alteration "Executar" and "Desfazer" change
// no price and say so.
TEST_F(ItemToolsFormTest, TheMajorationEndsWithTheDocumentAndRefusesOutsideAnAlteration)
{
    sales::TF_Vendas& f = loaded();
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    trigger("MarjorarOramento1");
    ASSERT_TRUE(t.Panel22->isVisible());
    prompts->expectConfirm(sales::save::kConfirmaPrazo, true);
    sales::save::BitBtn2Click(f);
    EXPECT_TRUE(U_Vendas.VendaModo.isEmpty());
    EXPECT_FALSE(t.Panel22->isVisible());

    const struct {
        const char* name;
        std::optional<double> index;  // the majoration pending: "Desfazer"
    } commands[] = {{"Executar", std::nullopt}, {"Desfazer", 10.0}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        U_Vendas.IndiceMajoracao = c.index;
        t.CheckBox36->setChecked(true);
        t.RealEdit30->setValue(10);
        const double before = scalar("select sum(PRECO_UNIT) from X_MOVITEMP where USUARIO = 7").toDouble();
        prompts->expectInformation(sales::kNaoEstaEmEdicaoMj);
        t.BitBtn33Click();
        EXPECT_DOUBLE_EQ(scalar("select sum(PRECO_UNIT) from X_MOVITEMP where USUARIO = 7").toDouble(), before);
        EXPECT_EQ(U_Vendas.IndiceMajoracao, c.index);
    }
}

// The billing client is written into the stored document on screen only:
// after "Cancelar" (the header still standing on the document left) or
// "Novo", "Con&firma" writes into none.
TEST_F(ItemToolsFormTest, TheBillingClientGoesIntoNoDocumentThatIsNotOnScreen)
{
    const struct {
        const char* name;
        bool startNew;
    } roads[] = {{"Cancelar", false}, {"Novo, Cancelar", true}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        exec("delete from MOVIMENTO");
        exec("delete from X_MOVITEMP");
        sales::TF_Vendas& f = loaded();
        sales::VendasSiteTools& s = *sales::siteToolsOf(f);
        U_Vendas.VendaModo.clear();
        if (road.startNew)
            startNew();
        prompts->expectConfirm(QStringLiteral("Confirma o cancelamento?"), true);
        f.BitBtn7Click();
        trigger("GerarEndereodeCobrana1");
        EXPECT_TRUE(f.ui->Label78->text().isEmpty());
        f.ui->Label78->setText(QStringLiteral("1"));
        prompts->expectConfirm(sales::kConfirmaEnderecoCobranca, true).expectInformation(sales::kSemDocumentoGravado);
        s.BitBtn27Click();
        EXPECT_TRUE(scalar("select COD_COLO from MOVIMENTO where CODIGO = 50").isNull());
    }
}

// The room typed belongs to the document: "Novo" and a production order's
// "Gravar" leave none for the next one.
TEST_F(ItemToolsFormTest, TheRoomOfTheItemLineEndsWithTheDocument)
{
    sales::TF_Vendas& f = loaded();
    U_Vendas.VendaModo.clear();
    f.ui->Edit15->setText(QStringLiteral("COZINHA"));
    startNew();
    EXPECT_TRUE(f.ui->Edit15->text().isEmpty());
}

// The plan's choices ticked on one document are not the next one's: a load
// and "Novo" untick "Vcto. Hoje" and "Todas Parc. Vcto. Único".
TEST_F(ItemToolsFormTest, ThePlanChoicesEndWithTheDocument)
{
    sales::TF_Vendas& f = loaded();
    U_Vendas.VendaModo.clear();
    const struct {
        const char* name;
        std::function<void()> leave;
    } roads[] = {
        {"a load", [&] { f.documentLoaded(); }},
        {"Novo", [&] { startNew(); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        f.ui->CheckBox44->setChecked(true);
        f.ui->CheckBox45->setChecked(true);
        road.leave();
        EXPECT_FALSE(f.ui->CheckBox44->isChecked());
        EXPECT_FALSE(f.ui->CheckBox45->isChecked());
    }
}

// A room copied while the budget is majorated keeps the prices before the
// majoration with its copies: "Desfazer" brings both rooms back to them.
TEST_F(ItemToolsFormTest, ARoomCopiedInAMajoratedBudgetComesBackWithTheUndo)
{
    sales::TF_Vendas& f = loaded();
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    trigger("MarjorarOramento1");
    t.CheckBox36->setChecked(true);
    t.RealEdit30->setValue(10);
    prompts->expectInformation(sales::kOperacaoConcluida);
    t.BitBtn33Click();
    ASSERT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 36.66);

    f.ui->CheckBox17->setChecked(false);
    trigger("CopiarAmbiente1");
    sales::RoomCopyPanel& copy = *sales::roomCopyPanelOf(f);
    copy.ui->Edit21->setText(QStringLiteral("COZINHA"));
    copy.Edit21Exit();
    copy.ui->Edit22->setText(QStringLiteral("COPA"));
    copy.Edit22Exit();
    copy.BitBtn14Click();
    ASSERT_EQ(count("X_MOVITEMP", "where USUARIO = 7 and AMBIENTE = 'COPA'"), 1);

    trigger("MarjorarOramento1");
    prompts->expectInformation(sales::kOperacaoConcluida);
    t.BitBtn33Click();
    EXPECT_DOUBLE_EQ(at(raw, "PRECO_UNIT"), 33.33);
    EXPECT_DOUBLE_EQ(scalar("select PRECO_UNIT from X_MOVITEMP where AMBIENTE = 'COPA'").toDouble(), 33.33);
    EXPECT_DOUBLE_EQ(scalar("select TOTAL_VISTA from X_MOVITEMP where AMBIENTE = 'COPA'").toDouble(), 343.30);
    EXPECT_DOUBLE_EQ(scalar("select TOTAL_PRAZO from X_MOVITEMP where AMBIENTE = 'COPA'").toDouble(), 10);
}

// A credit line copied from a raised item would keep the raised price past
// "Desfazer": a majorated document takes no negative entry, as it takes no
// line discount; once undone it takes one again.
TEST_F(ItemToolsFormTest, AMajoratedDocumentTakesNoNegativeEntry)
{
    switches({}, {15});
    sales::TF_Vendas& f = loaded();
    sales::VendasPriceTools& t = *sales::priceToolsOf(f);
    trigger("MarjorarOramento1");
    t.CheckBox36->setChecked(true);
    t.RealEdit30->setValue(10);
    prompts->expectInformation(sales::kOperacaoConcluida);
    t.BitBtn33Click();

    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
    prompts->expectInformation(sales::kOrcamentoMajorado);
    trigger("LanarcomValorNegativo1");
    EXPECT_TRUE(U_Vendas.ItemModo.isEmpty());
    // the line shows the item itself, no credit line
    EXPECT_GT(f.ui->RealEdit1->value(), 0.0);

    trigger("MarjorarOramento1");
    prompts->expectInformation(sales::kOperacaoConcluida);
    t.BitBtn33Click();
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), raw));
    trigger("LanarcomValorNegativo1");
    EXPECT_EQ(f.ui->RealEdit1->value(), -1.0);
    EXPECT_EQ(f.ui->RealEdit5->value(), 33.33);
}
