#include "operations/installation/U_Lancol.h"

#include "operations/MeasureFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/Database.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/Clicks.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/RealEdit.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

using namespace operations::installation;
using kit::text::Money;

namespace {

class LancolFormTest : public measuretest::MeasureTest {
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        insertRow("MOVIMENTO", {{"CODIGO", 500}, {"TIPO", "2"}, {"NOMCLI", "CLIENTE DO PEDIDO"}});
        insertRow("MOVIMENTO", {{"CODIGO", 501}, {"TIPO", "1"}, {"NOMCLI", "ORÇAMENTO"}});
        insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ZECA"}});
        lancolItem(1, 10, 25);
        lancolItem(2, 4, 50);
    }
    void lancolItem(int i, double qtde, double prCusto)
    {
        insertRow("MOVIMENTO1", {{"I_VENDAS", i},
                                 {"N_VENDAS", 500},
                                 {"TIPO_ITEM", "4"},
                                 {"DESCRICAO", QStringLiteral("ITEM %1").arg(i)},
                                 {"QTDE", qtde},
                                 {"PR_CUSTO", prCusto}});
    }
    void load(TF_Lancol& f, const QString& order)
    {
        f.Edit1->setText(order);
        f.Edit1Exit();
    }
};

TEST_F(LancolFormTest, LoadPostAndFieldsFollowTheCurrentItem)
{
    TF_Lancol f;
    f.show();
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Não existe coloção para ser lançada..."));
    load(f, "501");
    load(f, "500");
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_EQ(f.RealEdit1->money(), Money(250));
    EXPECT_EQ(f.RealEdit2->money(), Money(10));
    // Loading chooses no item: the date stays empty and disabled until a
    // click or a key in the list.
    EXPECT_FALSE(f.MaskEdit1->isEnabled());
    EXPECT_FALSE(f.MaskEdit1->date().isValid());
    uitest::clickCell(f.EvDBGrid3D2, f.EvDBGrid3D2->model()->index(0, 3));
    EXPECT_TRUE(f.MaskEdit1->isEnabled());
    EXPECT_EQ(f.MaskEdit1->date(), QDate::currentDate());
    f.RealEdit2->setMoney(Money(4));
    f.RealEdit2Exit();
    EXPECT_EQ(f.RealEdit1->money(), Money(100));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.ConfirmaClick();
    EXPECT_EQ(scalar("select CREDI from COMICOLO").toDouble(), 100.0);
    // The next item is current and "Vlr."/"Qtde" show it.
    EXPECT_EQ(f.items().field("I_VENDAS").asInt(), 2);
    EXPECT_EQ(f.RealEdit3->money(), Money(50));
    EXPECT_EQ(f.RealEdit4->money(), Money(4));
    // "&Extorno" stays at hand for the entry just posted, though the item now
    // current has no credit.
    EXPECT_TRUE(f.BitBtn2->isEnabled());
    // Zero value refused before the question.
    f.RealEdit2->setMoney(Money(0));
    prompts->expectInformation(QStringLiteral("O valor não pode ser 0.00"));
    f.ConfirmaClick();
    EXPECT_EQ(countRows("COMICOLO"), 1);
}

// An item reached by the right button (as its pop-up menu opens) shows its
// own cost and quantity, and the entry confirmed is credited to it at its
// own cost: not to the item shown before.
TEST_F(LancolFormTest, AnItemReachedByTheRightButtonIsTheOneCredited)
{
    TF_Lancol f;
    f.show();
    testsupport::ScriptedPromptsGuard prompts;
    load(f, "500");
    uitest::clickCell(f.EvDBGrid3D2, f.EvDBGrid3D2->model()->index(0, 3));
    ASSERT_EQ(f.RealEdit3->money(), Money(25));
    const QPointF at = f.EvDBGrid3D2->visualRect(f.EvDBGrid3D2->model()->index(1, 3)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, f.EvDBGrid3D2->viewport()->mapToGlobal(at), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(f.EvDBGrid3D2->viewport(), &press);
    EXPECT_EQ(f.RealEdit3->money(), Money(50));
    EXPECT_EQ(f.RealEdit4->money(), Money(4));
    f.RealEdit2->setMoney(Money(2));
    f.RealEdit2Exit();
    EXPECT_EQ(f.RealEdit1->money(), Money(100));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.ConfirmaClick();
    EXPECT_EQ(scalar("select I_VENDA from COMICOLO").toInt(), 2);
    EXPECT_EQ(scalar("select CREDI from COMICOLO").toDouble(), 100.0);
}

// "VALOR" is the quantity's, even when "METRAGEM" was typed again without
// being left: 10 typed and left shows 250,00; 0 typed over it credits
// nothing, and 4 typed over it credits 100,00, asked over 100,00.
TEST_F(LancolFormTest, AQuantityTypedAgainCreditsItsOwnValue)
{
    TF_Lancol f;
    testsupport::ScriptedPromptsGuard prompts;
    load(f, "500");
    f.items().first();
    f.itemSelected();
    f.RealEdit2->setMoney(Money(10));
    f.RealEdit2Exit();
    ASSERT_EQ(f.RealEdit1->money(), Money(250));
    f.RealEdit2->setMoney(Money(0));
    prompts->expectInformation(kZeroValue);
    f.ConfirmaClick();
    EXPECT_EQ(countRows("COMICOLO"), 0);
    f.RealEdit2->setMoney(Money(10));
    f.RealEdit2Exit();
    f.RealEdit2->setMoney(Money(4));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true).meanwhile([&] {
        EXPECT_EQ(f.RealEdit1->money(), Money(100));
    });
    f.ConfirmaClick();
    EXPECT_EQ(scalar("select CREDI from COMICOLO").toDouble(), 100.0);
    EXPECT_EQ(scalar("select METRAGEM from COMICOLO").toDouble(), 4.0);
    EXPECT_EQ(scalar("select MAODEOBRA from MOVIMENTO1 where I_VENDAS = 1").toDouble(), 100.0);
}

TEST_F(LancolFormTest, ANewCurrentItemClearsTheShareChosen)
{
    TF_Lancol f;
    testsupport::ScriptedPromptsGuard prompts;
    load(f, "500");
    f.RadioButton2->setChecked(true);
    f.items().last();
    f.itemSelected();
    for (QRadioButton* r : {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4})
        EXPECT_FALSE(r->isChecked()) << r->text().toStdString();
}

TEST(LancolItemColours, InstalledItemsStandOut)
{
    const QColor blue(0, 128, 255), pink(231, 207, 207);
    struct Case {
        double metragem;
        int column;
        bool selected;
        std::optional<QColor> background, text;
    };
    const Case cases[] = {
        {0, 1, false, {}, {}},
        {0, 1, true, {}, {}},
        {2, 0, false, {}, {}},
        {2, 3, false, pink, QColor(Qt::black)},
        {2, 0, true, blue, QColor(Qt::white)},
        {2, 3, true, blue, QColor(Qt::white)},
    };
    for (const Case& k : cases) {
        const auto c = lancolItemColours(k.metragem, k.column, k.selected);
        SCOPED_TRACE(testing::Message() << k.metragem << " col " << k.column << " sel " << k.selected);
        ASSERT_EQ(c.has_value(), k.background.has_value());
        if (c) {
            EXPECT_EQ(c->background, *k.background);
            EXPECT_EQ(c->text, *k.text);
        }
    }
}

// "METRAGEM" filled again with the item's whole remaining quantity shows no
// share ticked: after loading another order, after "Alterar", after a
// reversal.
TEST_F(LancolFormTest, AQuantityFilledAgainShowsNoShareChosen)
{
    grant(137);
    grant(170);
    insertRow("MOVIMENTO", {{"CODIGO", 600}, {"TIPO", "2"}, {"NOMCLI", "OUTRO"}});
    insertRow("MOVIMENTO1",
              {{"I_VENDAS", 9}, {"N_VENDAS", 600}, {"TIPO_ITEM", "4"}, {"QTDE", 8.0}, {"PR_CUSTO", 10.0}});
    TF_Lancol f;
    testsupport::ScriptedPromptsGuard prompts;
    const auto noShare = [&] {
        for (QRadioButton* r : {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4})
            EXPECT_FALSE(r->isChecked()) << r->text().toStdString();
    };
    const auto halfOfTheFirst = [&] {
        f.items().first();
        f.itemSelected();
        f.RadioButton2->setChecked(true);
    };
    {
        SCOPED_TRACE("another order loaded");
        load(f, "500");
        halfOfTheFirst();
        load(f, "600");
        EXPECT_EQ(f.RealEdit2->money(), Money(8));
        noShare();
    }
    {
        SCOPED_TRACE("Alterar");
        load(f, "500");
        halfOfTheFirst();
        f.RealEdit4->setMoney(Money(20));
        f.AlterarClick();
        EXPECT_EQ(f.RealEdit2->money(), Money(20));
        noShare();
    }
    {
        SCOPED_TRACE("a reversal");
        halfOfTheFirst();
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        f.ConfirmaClick();
        halfOfTheFirst();
        f.ExtornoClick();
        f.reversalItemDoubleClick();
        prompts->expectInformation(QStringLiteral("Estorno Realizado com sucesso..."));
        f.ConfirmaExtornoClick();
        noShare();
    }
}

TEST_F(LancolFormTest, ReversalThroughThePanel)
{
    grant(170);
    TF_Lancol f;
    load(f, "500");
    f.items().first();
    f.itemSelected();
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.ConfirmaClick();
    f.ExtornoClick();
    EXPECT_FALSE(f.PanelEstorno->isHidden());
    prompts->expectInformation(QStringLiteral("Não possui colocação selecionada"));
    f.ConfirmaExtornoClick();
    // The chosen item shows in "SEL".
    const QAbstractItemModel& grid = *f.DBGridEstorno->model();
    EXPECT_TRUE(grid.data(grid.index(0, 0)).toString().isEmpty());
    f.reversalItemDoubleClick();
    EXPECT_EQ(grid.headerData(0, Qt::Horizontal).toString(), QStringLiteral("SEL"));
    EXPECT_EQ(grid.data(grid.index(0, 0)).toString(), QStringLiteral("X"));
    prompts->expectInformation(QStringLiteral("Estorno Realizado com sucesso..."));
    f.ConfirmaExtornoClick();
    EXPECT_EQ(countRows("COMICOLO"), 0);
    EXPECT_EQ(countRows("ESTCOLO"), 1);
    EXPECT_EQ(scalar("select MAODEOBRA from MOVIMENTO1 where I_VENDAS = 1").toDouble(), 0.0);
    EXPECT_TRUE(f.PanelEstorno->isHidden());
}

// An item whose installation value was not given yet is credited 0,00 by
// "Lançar Marcados", with its whole quantity: that credit is reversed as any
// other, and the quantity comes back to the item.
TEST_F(LancolFormTest, AZeroCreditIsReversedAndGivesTheQuantityBack)
{
    grant(170);
    exec("update MOVIMENTO1 set PR_CUSTO = 0 where I_VENDAS = 2");
    TF_Lancol f;
    load(f, "500");
    testsupport::ScriptedPromptsGuard prompts;
    ASSERT_TRUE(f.items().locate("I_VENDAS", 2));
    f.itemDoubleClick();
    prompts->expectConfirm(QStringLiteral("Confirma o lançamento de todas as instalações para ZECA?"), true);
    f.LancarMarcadosClick();
    ASSERT_EQ(scalar("select CREDI from COMICOLO where I_VENDA = 2").toDouble(), 0.0);
    ASSERT_EQ(scalar("select METRAGEM from MOVIMENTO1 where I_VENDAS = 2").toDouble(), 4.0);
    ASSERT_TRUE(f.items().locate("I_VENDAS", 2));
    f.itemSelected();
    EXPECT_TRUE(f.BitBtn2->isEnabled());
    f.ExtornoClick();
    EXPECT_FALSE(f.PanelEstorno->isHidden());
    f.reversalItemDoubleClick();
    EXPECT_EQ(f.reversalMark(), 2);
    prompts->expectInformation(QStringLiteral("Estorno Realizado com sucesso..."));
    f.ConfirmaExtornoClick();
    EXPECT_TRUE(prompts->pending().isEmpty());
    EXPECT_EQ(countRows("COMICOLO"), 0);
    EXPECT_EQ(countRows("ESTCOLO", "I_VENDA = 2 and METRAGEM = 4"), 1);
    EXPECT_EQ(scalar("select METRAGEM from MOVIMENTO1 where I_VENDAS = 2").toDouble(), 0.0);

    // An item left with an installed value but none of its credits (a
    // residue of the old form's sums) is no reversal's: listed first, it
    // would hide the reversal of the item credited after it.
    exec("update MOVIMENTO1 set MAODEOBRA = 0.004, METRAGEM = 0.001 where I_VENDAS = 1");
    ASSERT_TRUE(f.items().locate("I_VENDAS", 2));
    f.itemDoubleClick();
    prompts->expectConfirm(QStringLiteral("Confirma o lançamento de todas as instalações para ZECA?"), true);
    f.LancarMarcadosClick();
    f.ExtornoClick();
    EXPECT_FALSE(f.PanelEstorno->isHidden());
    EXPECT_EQ(f.reversalItems().field("I_VENDAS").asInt(), 2);
}

// "Cancela" of the reversal panel leaves the marks meant for "Lançar
// Marcados" as they are shown: the reversal's own choice is never stored, so
// nothing of the list is cleared under the user's eyes.
TEST_F(LancolFormTest, CancellingAReversalKeepsTheMarksForPostingMarked)
{
    grant(170);
    TF_Lancol f;
    load(f, "500");
    f.items().first();
    f.itemSelected();
    testsupport::ScriptedPromptsGuard prompts;
    f.RealEdit2->setMoney(Money(2));
    f.RealEdit2Exit();
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.ConfirmaClick();
    ASSERT_TRUE(f.items().locate("I_VENDAS", 2));
    f.itemDoubleClick();
    f.ExtornoClick();
    ASSERT_FALSE(f.PanelEstorno->isHidden());
    f.CancelaExtornoClick();
    EXPECT_TRUE(f.PanelEstorno->isHidden());
    const QAbstractItemModel& grid = *f.EvDBGrid3D2->model();
    EXPECT_EQ(grid.data(grid.index(1, 0)).toString(), QStringLiteral("X"));
    EXPECT_EQ(scalar("select ID_COL from MOVIMENTO1 where I_VENDAS = 2").toString(), QStringLiteral("X"));
    prompts->expectConfirm(QStringLiteral("Confirma o lançamento de todas as instalações para ZECA?"), true);
    f.LancarMarcadosClick();
    EXPECT_TRUE(prompts->pending().isEmpty());
    EXPECT_EQ(countRows("COMICOLO", "I_VENDA = 2 and CREDI = 200"), 1);
}

// A reversal begun on one order and left open while another is loaded
// reverses nothing of the other: its credits are never the chosen item's,
// whatever their description, and the panel goes with the order it was of.
TEST_F(LancolFormTest, AReversalLeftOpenOverAnotherOrderReversesNothingOfIt)
{
    grant(170);
    insertRow("MOVIMENTO", {{"CODIGO", 502}, {"TIPO", "2"}, {"NOMCLI", "OUTRO CLIENTE"}});
    insertRow("MOVIMENTO1", {{"I_VENDAS", 3},
                             {"N_VENDAS", 502},
                             {"TIPO_ITEM", "4"},
                             {"DESCRICAO", QStringLiteral("ITEM 1")},
                             {"QTDE", 10.0},
                             {"PR_CUSTO", 25.0}});
    TF_Lancol f;
    testsupport::ScriptedPromptsGuard prompts;
    for (const char* order : {"502", "500"}) {
        load(f, order);
        f.items().first();
        f.itemSelected();
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        f.ConfirmaClick();
    }
    f.ExtornoClick();
    f.reversalItemDoubleClick();
    ASSERT_EQ(f.reversalMark(), 1);
    load(f, "502");
    EXPECT_TRUE(f.PanelEstorno->isHidden());
    prompts->expectInformation(kNoCreditChosen);
    f.ConfirmaExtornoClick();
    EXPECT_TRUE(prompts->pending().isEmpty());
    EXPECT_EQ(countRows("COMICOLO"), 2);
    EXPECT_EQ(countRows("ESTCOLO"), 0);
    EXPECT_EQ(scalar("select MAODEOBRA from MOVIMENTO1 where I_VENDAS = 3").toDouble(), 250.0);

    // The rule itself refuses a credit that is not of the chosen item.
    const int other = scalar("select CODIGO from COMICOLO where I_VENDA = 3").toInt();
    try {
        reverseCredit(db(), ctx, other, ItemSource::Order, 1);
        ADD_FAILURE() << "reversed a credit of another item";
    } catch (const EntryRefused& r) {
        EXPECT_EQ(r.text(), kNoCreditChosen);
    }
    EXPECT_EQ(countRows("COMICOLO"), 2);
}

TEST_F(LancolFormTest, AComplementAlreadyCreditedIsToldWhenLeavingItsList)
{
    insertRow("CPINST", {{"CODIGO", 1}, {"PEDIDO", 500}, {"DESCRI", "RODAPE"}});
    insertRow("CPINST", {{"CODIGO", 2}, {"PEDIDO", 500}, {"DESCRI", "SOLEIRA"}});
    TF_Lancol f;
    f.show();
    load(f, "500");
    f.items().first();
    f.itemSelected();
    testsupport::ScriptedPromptsGuard prompts;
    f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText(QStringLiteral("RODAPE")));
    f.DBLookupComboBox1Exit();  // not used yet: nothing said
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.ConfirmaClick();
    f.items().first();
    f.itemSelected();
    f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText(QStringLiteral("RODAPE")));
    prompts->expectWarning(kComplementoUtilizado);
    f.DBLookupComboBox1Exit();
    f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText(QStringLiteral("SOLEIRA")));
    f.DBLookupComboBox1Exit();
    // The warning is about the item the entry credits, the one the boxes
    // show, also while the list stands on another ("Lançar Marcados" goes
    // back to the first item without choosing it).
    f.items().last();
    f.itemSelected();
    f.items().first();
    f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText(QStringLiteral("RODAPE")));
    f.DBLookupComboBox1Exit();  // item 2 has no RODAPE credit: nothing said
    EXPECT_TRUE(prompts->pending().isEmpty());
}

TEST_F(LancolFormTest, TheComplementsListedAreTheLoadedOrdersOnly)
{
    // Order 500 has a complement, order 502 none: a credit on 502 carries no
    // complement, whatever was chosen while 500 was on screen.
    insertRow("CPINST", {{"CODIGO", 1}, {"PEDIDO", 500}, {"DESCRI", "RODAPE"}});
    insertRow("MOVIMENTO", {{"CODIGO", 502}, {"TIPO", "2"}, {"NOMCLI", "OUTRO CLIENTE"}});
    insertRow("MOVIMENTO1", {{"I_VENDAS", 9},
                             {"N_VENDAS", 502},
                             {"TIPO_ITEM", "4"},
                             {"DESCRICAO", QStringLiteral("ITEM 9")},
                             {"QTDE", 2.0},
                             {"PR_CUSTO", 30.0}});
    TF_Lancol f;
    f.show();
    load(f, "500");
    f.DBLookupComboBox1->setCurrentIndex(f.DBLookupComboBox1->findText(QStringLiteral("RODAPE")));
    load(f, "502");
    // The list stays on screen, empty of the other order's complements.
    EXPECT_TRUE(f.DBLookupComboBox1->isVisible());
    EXPECT_EQ(f.DBLookupComboBox1->count(), 0);
    f.items().first();
    f.itemSelected();
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    f.ConfirmaClick();
    EXPECT_EQ(scalar("select count(*) from COMICOLO where I_VENDA = 9").toInt(), 1);
    EXPECT_TRUE(scalar("select COPINS from COMICOLO where I_VENDA = 9").isNull());
    // Back on 500 its complement is offered again, none chosen.
    load(f, "500");
    EXPECT_EQ(f.DBLookupComboBox1->count(), 1);
    EXPECT_EQ(f.DBLookupComboBox1->currentIndex(), -1);
}

// A mark is of the visit that made it: loading another order clears the
// marks left on the order before, as closing does, so a later "Lançar
// Marcados" on that order credits only what is marked then.
TEST_F(LancolFormTest, LoadingAnotherOrderClearsTheMarksLeftBehind)
{
    insertRow("MOVIMENTO", {{"CODIGO", 502}, {"TIPO", "2"}, {"NOMCLI", "OUTRO CLIENTE"}});
    insertRow("MOVIMENTO1",
              {{"I_VENDAS", 9}, {"N_VENDAS", 502}, {"TIPO_ITEM", "4"}, {"QTDE", 1.0}, {"PR_CUSTO", 30.0}});
    TF_Lancol f;
    load(f, "500");
    f.itemDoubleClick();
    ASSERT_EQ(scalar("select ID_COL from MOVIMENTO1 where I_VENDAS = 1").toString(), "X");
    load(f, "502");
    f.itemDoubleClick();
    EXPECT_TRUE(scalar("select ID_COL from MOVIMENTO1 where I_VENDAS = 1").isNull());
    load(f, "502");  // the same order again keeps its own mark
    EXPECT_EQ(scalar("select ID_COL from MOVIMENTO1 where I_VENDAS = 9").toString(), "X");
    load(f, "500");
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Confirma o lançamento de todas as instalações para ZECA?"), true);
    f.LancarMarcadosClick();
    EXPECT_EQ(countRows("COMICOLO"), 0);
}

// An order with nothing to post, or a number naming none, leaves nothing of
// the order before on screen: no client, no boxes of its item, no button
// acting on it; "Lançar Marcados" there writes no history.
TEST_F(LancolFormTest, AnOrderWithoutInstallationClearsTheOrderBefore)
{
    grant(170);
    grant(137);
    insertRow("MOVIMENTO", {{"CODIGO", 503}, {"TIPO", "2"}, {"NOMCLI", "SEM COLOCACAO"}});
    for (const char* number : {"503", "999"}) {
        SCOPED_TRACE(number);
        TF_Lancol f;
        load(f, "500");
        f.items().first();
        f.itemSelected();
        f.RadioButton2->setChecked(true);
        ASSERT_EQ(f.Label2->text(), QStringLiteral("CLIENTE DO PEDIDO"));
        ASSERT_TRUE(f.BitBtn1->isEnabled());
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectInformation(kNoInstallation);
        load(f, number);
        EXPECT_TRUE(f.Label2->text().isEmpty());
        for (kit::ui::RealEdit* box : {f.RealEdit1, f.RealEdit2, f.RealEdit3, f.RealEdit4})
            EXPECT_EQ(box->money(), Money(0)) << box->objectName().toStdString();
        EXPECT_FALSE(f.MaskEdit1->date().isValid());
        EXPECT_FALSE(f.RadioButton2->isChecked());
        for (QPushButton* b : {f.BitBtn1, f.BitBtn2, f.BitBtnAlterar})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        if (QLatin1String(number) == QLatin1String("503"))
            prompts->expectConfirm(QStringLiteral("Confirma o lançamento de todas as instalações para ZECA?"), true);
        f.LancarMarcadosClick();
        EXPECT_EQ(countRows("HISTORICO"), 0);
        EXPECT_EQ(countRows("COMICOLO"), 0);
    }
}

// The marks are stored on the items, where another seat's load clears them
// and another seat's clicks add to them: "Lançar Marcados" credits what this
// seat's list shows marked, or, when the stored marks differ, nothing (told,
// the list shows the marks stored now and a second click credits those).
class LancolFormTwoSeats : public LancolFormTest {};

TEST_F(LancolFormTwoSeats, PostingMarkedCreditsOnlyTheMarksThisSeatShows)
{
    insertRow("MOVIMENTO", {{"CODIGO", 502}, {"TIPO", "2"}, {"NOMCLI", "OUTRO CLIENTE"}});
    const std::unique_ptr<kit::db::Database> other = openAnother();
    registers::Context otherSeat = ctx;
    otherSeat.db = other.get();
    const QString refused = kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText;
    const QString lancar = QStringLiteral("Confirma o lançamento de todas as instalações para ZECA?");
    struct Case {
        const char* what;
        bool thisSeatMarked;
        bool otherSeatLeaves;  // loads another order, clearing the marks of 500
        QStringList marksAfter;
    };
    const Case cases[] = {
        {"marks cleared by the other seat's load", true, true, {}},
        {"marks added by the other seat", false, false, {"1", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("delete from COMICOLO");
        exec("delete from HISTORICO");
        exec("update MOVIMENTO1 set ID_COL = null, MAODEOBRA = null, METRAGEM = null");
        TF_Lancol here;
        TF_Lancol there(nullptr, otherSeat);
        TF_Lancol& marking = c.thisSeatMarked ? here : there;
        load(here, "500");
        load(there, "500");
        marking.MarcarTodosClick(true);
        testsupport::ScriptedPromptsGuard prompts;
        if (c.otherSeatLeaves) {
            prompts->expectInformation(kNoInstallation);
            load(there, "502");
        }
        prompts->expectConfirm(lancar, true).expectInformation(refused);
        here.LancarMarcadosClick();
        EXPECT_TRUE(prompts->pending().isEmpty());
        EXPECT_EQ(countRows("COMICOLO"), 0);
        EXPECT_EQ(countRows("HISTORICO"), 0);
        QStringList marks;
        for (int row = 0; here.items().hasRow(row); ++row)
            if (here.items().fieldAt(row, "ID_COL").asString() == QLatin1String("X"))
                marks << here.items().fieldAt(row, "I_VENDAS").asString();
        EXPECT_EQ(marks, c.marksAfter);
        // Now the list shows what is stored, the same click credits it.
        prompts->expectConfirm(lancar, true);
        here.LancarMarcadosClick();
        EXPECT_EQ(countRows("COMICOLO"), c.marksAfter.size());
        EXPECT_EQ(countRows("HISTORICO"), c.marksAfter.isEmpty() ? 0 : 1);
    }
}

}  // namespace
