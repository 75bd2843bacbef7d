// Items confirmed, altered and deleted through the sales form: the rows
// written into the user's X_MOVITEMP and the running totals of the
// document after each step; an item on an order refused; an altered item
// whose product left the catalogue priced with what the row kept.
#include "SalesFormFixture.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/DbGrid.h"

#include <QApplication>
#include <QMouseEvent>

using namespace sales;
using namespace salesformtest;

namespace {

class ItemEntryTest : public SalesFormTest {
protected:
    QVariant itemValue(const QString& column, const QString& description)
    {
        return scalar(QStringLiteral("select %1 from X_MOVITEMP where DESCRICAO = :d").arg(column),
                      {{"d", description}});
    }
};

// A slab's length composed of its pieces belongs to that slab: "&Alterar"
// shows its pieces and sums on from the length the line holds, and a new
// item starts a list of its own, taking none of the slab's pieces.
TEST_F(ItemEntryTest, AKeptCompositionIsTheAlteredItemsOnly)
{
    TF_Vendas& f = open();
    startNew();
    include(kGranito);
    f.ui->Edit15->setText(QStringLiteral("COZINHA"));
    f.SpeedButton10Click();
    for (double piece : {1.2, 0.8}) {
        f.ui->RealEdit42->setValue(piece);
        f.ui->RealEdit43->setValue(0.6);
        f.btSomaMaisClick();
    }
    f.btSomaConcluirClick();
    ASSERT_DOUBLE_EQ(f.ui->RealEdit2->value(), 2.0);
    measure(QStringLiteral("COZINHA"), 1, 2, 0.6);
    f.BitBtn13Click();
    const QString pieces = itemValue("SOMA", "GRANITO PRETO").toString();
    ASSERT_EQ(pieces.count(QStringLiteral("+ Comp.:")), 2);

    // Altered: its two pieces, and the third summed onto its 2,000.
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("GRANITO PRETO")));
    f.DBGrid1CellClick();
    f.BitBtn15Click();
    f.SpeedButton10Click();
    EXPECT_EQ(f.ui->Memo3->toPlainText(), pieces);
    EXPECT_DOUBLE_EQ(f.ui->RealEdit44->value(), 2.0);
    f.ui->RealEdit42->setValue(0.5);
    f.ui->RealEdit43->setValue(0.6);
    f.btSomaMaisClick();
    f.btSomaConcluirClick();
    EXPECT_DOUBLE_EQ(f.ui->RealEdit2->value(), 2.5);
    // Opened again in the same alteration: the pieces summed so far, and
    // the next one summed onto them.
    f.SpeedButton10Click();
    EXPECT_EQ(f.ui->Memo3->toPlainText().count(QStringLiteral("+ Comp.:")), 3);
    EXPECT_DOUBLE_EQ(f.ui->RealEdit44->value(), 2.5);
    f.ui->RealEdit42->setValue(0.3);
    f.ui->RealEdit43->setValue(0.6);
    f.btSomaMaisClick();
    f.btSomaConcluirClick();
    EXPECT_DOUBLE_EQ(f.ui->RealEdit2->value(), 2.8);
    // Looked at once more and closed with "X": nothing is lost.
    f.SpeedButton10Click();
    f.ui->SpeedButton11->click();
    f.RealEdit2Exit();
    f.BitBtn13Click();
    EXPECT_DOUBLE_EQ(itemValue("COMPRIMENTO", "GRANITO PRETO").toDouble(), 2.8);
    EXPECT_EQ(itemValue("SOMA", "GRANITO PRETO").toString().count(QStringLiteral("+ Comp.:")), 4);

    // The length retyped before the sum: "TOTAL" starts at what the line
    // shows.
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("GRANITO PRETO")));
    f.DBGrid1CellClick();
    f.BitBtn15Click();
    f.ui->RealEdit2->setValue(3);
    f.RealEdit2Exit();
    f.SpeedButton10Click();
    EXPECT_DOUBLE_EQ(f.ui->RealEdit44->value(), 3.0);
    f.ui->SpeedButton11->click();
    f.BitBtn13Click();

    // A new item with the list on the slab: a fresh list, closed with "X".
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("GRANITO PRETO")));
    f.DBGrid1CellClick();
    include(kCuba);
    f.SpeedButton10Click();
    EXPECT_FALSE(f.ui->Memo3->toPlainText().contains(QStringLiteral("+ Comp.:")));
    EXPECT_DOUBLE_EQ(f.ui->RealEdit44->value(), 0.0);
    f.ui->SpeedButton11->click();  // "X"
    measure(QStringLiteral("COZINHA"), 1);
    f.BitBtn13Click();
    ASSERT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
    EXPECT_TRUE(itemValue("SOMA", "CUBA INOX").isNull());
}

TEST_F(ItemEntryTest, RunningTotalsFollowConfirmAlterAndDelete)
{
    ctx.libera = allRights();
    exec(QStringLiteral("update PARAM set VERRT = '1', VERCOMISSAO = '1'"));
    TF_Vendas& f = open();
    startNew();
    // A slab of 1,5 × 0,6 m, two pieces, with an RT of 10 %.
    f.ui->RealEdit16->setValue(10);
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 0.6);
    EXPECT_EQ(f.ui->RealEdit7->money(), Money(1000));
    EXPECT_TRUE(f.ui->BitBtn13->isEnabled());
    f.BitBtn13Click();
    // Nine sinks at 100,00 in the same room.
    include(kCuba);
    measure(QStringLiteral("COZINHA"), 9);
    f.BitBtn13Click();

    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
    EXPECT_EQ(f.ui->RealEdit10->money(), Money(1900));
    EXPECT_EQ(f.ui->RealEdit11->money(), Money(1900));
    EXPECT_EQ(U_Vendas.RTAcumulada, Money(100));
    EXPECT_EQ(f.ui->Label39->text(), QStringLiteral("100,00"));
    EXPECT_DOUBLE_EQ(itemValue("QTDE_M2", "GRANITO PRETO").toDouble(), 1.8);
    EXPECT_EQ(itemValue("TOTAL_VISTA", "GRANITO PRETO").toDouble(), 1000.0);
    EXPECT_EQ(itemValue("PRECO_UNIT", "GRANITO PRETO").toDouble(), 500.0);
    EXPECT_DOUBLE_EQ(itemValue("GL", "GRANITO PRETO").toDouble(), 36.0);
    EXPECT_EQ(itemValue("COD2", "CUBA INOX").toInt(), 2);
    EXPECT_EQ(itemValue("I_VENDAS", "CUBA INOX").toInt(), 2);
    EXPECT_EQ(itemValue("LINHA", "CUBA INOX").toString(), QStringLiteral("2"));

    // Altering the sinks to 5: the totals change by the difference only.
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("CUBA INOX")));
    f.DBGrid1CellClick();
    f.BitBtn15Click();
    EXPECT_EQ(U_Vendas.ItemModo, QStringLiteral("3"));
    f.ui->RealEdit1->setValue(5);
    f.RealEdit1Exit();
    f.BitBtn13Click();
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
    EXPECT_EQ(itemValue("QTDE", "CUBA INOX").toDouble(), 5.0);
    EXPECT_EQ(f.ui->RealEdit10->money(), Money(1500));
    EXPECT_EQ(f.ui->RealEdit11->money(), Money(1500));

    // Deleting the slab takes its total and its RT out.
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("GRANITO PRETO")));
    f.DBGrid1CellClick();
    prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
    f.cmdExcluirClick();
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 1);
    EXPECT_EQ(f.ui->RealEdit10->money(), Money(500));
    EXPECT_EQ(f.ui->RealEdit11->money(), Money(500));
    EXPECT_EQ(U_Vendas.RTAcumulada, Money(0));
}

TEST_F(ItemEntryTest, TheCommissionCountsOnTheChosenPaymentKind)
{
    TF_Vendas& f = open();
    startNew();
    include(kCuba);
    measure(QStringLiteral("BANHEIRO"), 2);
    // A budget has no payment kind yet: nothing counted, nothing written.
    f.BitBtn13Click();
    EXPECT_EQ(f.ui->RealEdit8->money(), Money(0));
    EXPECT_TRUE(itemValue("COMISSAO_VISTA", "CUBA INOX").isNull());
    // With "A Vista" the item's commission (5 % of 200) goes to its column.
    f.ui->RadioButton3->setChecked(true);
    include(kCuba);
    measure(QStringLiteral("SALA"), 2);
    f.BitBtn13Click();
    EXPECT_EQ(f.ui->RealEdit8->money(), Money(10));
    EXPECT_EQ(U_Vendas.ComissaoAcumulada, Money(10));
    EXPECT_EQ(scalar("select COMISSAO_VISTA from X_MOVITEMP where AMBIENTE = 'SALA'").toDouble(), 10.0);
    // Altering the item it was counted on does not count it twice.
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("AMBIENTE"), QStringLiteral("SALA")));
    f.DBGrid1CellClick();
    f.BitBtn15Click();
    f.BitBtn13Click();
    EXPECT_EQ(f.ui->RealEdit8->money(), Money(10));
}

// Leaving "Comprimento": a length of one to nine tenths of a millimetre, as
// typed, is refused and the focus stays; the box's own rounding to three
// decimals does not hide it.
TEST_F(ItemEntryTest, ALengthOfTenthsOfAMillimetreIsRefusedAsTyped)
{
    TF_Vendas& f = open();
    startNew();
    include(kGranito);
    f.ui->Edit15->setText(QStringLiteral("COZINHA"));
    f.ui->RealEdit1->setValue(1);
    f.RealEdit1Exit();
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"0,0005", true},   {"0,0001", true}, {"0,0009", true},
                 {"0,00051", false}, {"0,001", false}, {"0", false}};
    for (const auto& c : cases) {
        f.ui->RealEdit2->setText(QString::fromLatin1(c.typed));
        if (c.refused)
            prompts->expectInformation(kComprimentoInvalido);
        EXPECT_EQ(f.RealEdit2Exit(), !c.refused) << c.typed;
        if (c.refused) {
            EXPECT_EQ(f.focusWidget(), f.ui->RealEdit2) << c.typed;
        }
    }
}

// A stone picked while its product is out of use ("Listar Produtos
// Inativos", the line "5") is the stone it is sold as, before the document
// is loaded again as after: measures of a crumb are refused, "&Alterar" and
// "Lançar com Valor Negativo" open its length and width, and its line keeps
// the kind as picked.
TEST_F(ItemEntryTest, AStonePickedOutOfUseIsMeasuredAsAStone)
{
    product(93, "5", "GRANITO VELHO", "M2", 200, 0);
    TF_Vendas& f = open();
    startNew();
    include(93);
    measure(QStringLiteral("COZINHA"), 1, 0.01, 0.01);
    prompts->expectInformation(kComprimentoLarguraErrados);
    f.BitBtn13Click();
    EXPECT_EQ(count("X_MOVITEMP"), 0);
    measure(QStringLiteral("COZINHA"), 2, 1.5, 1);
    f.BitBtn13Click();
    ASSERT_EQ(itemValue("LINHA", "GRANITO VELHO").toString(), QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(itemValue("QTDE_M2", "GRANITO VELHO").toDouble(), 3.0);

    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("GRANITO VELHO")));
    f.DBGrid1CellClick();
    f.BitBtn15Click();
    EXPECT_TRUE(f.ui->RealEdit2->isEnabled());
    EXPECT_TRUE(f.ui->RealEdit3->isEnabled());
    EXPECT_TRUE(f.ui->RealEdit4->isEnabled());
    f.ui->RealEdit3->setValue(0.8);
    f.RealEdit3Exit();
    f.BitBtn13Click();
    EXPECT_DOUBLE_EQ(itemValue("QTDE_M2", "GRANITO VELHO").toDouble(), 2.4);
    EXPECT_EQ(itemValue("TOTAL_VISTA", "GRANITO VELHO").toDouble(), 480.0);

    U_Vendas.VendaModo = QStringLiteral("2");
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("GRANITO VELHO")));
    f.DBGrid1CellClick();
    f.LanarcomValorNegativo1Click();
    EXPECT_TRUE(f.ui->RealEdit2->isEnabled());
    EXPECT_TRUE(f.ui->RealEdit3->isEnabled());
}

TEST_F(ItemEntryTest, AnItemOnAnOrderOrWithoutRoomIsRefusedAndNothingWritten)
{
    TF_Vendas& f = open();
    startNew();
    include(kCuba);
    measure(QString(), 1);
    prompts->expectInformation(QStringLiteral("É obrigatório informar o ambiente..."));
    f.BitBtn13Click();
    f.ui->Edit15->setText(QStringLiteral("SALA"));
    f.ui->RadioButton2->setChecked(true);
    prompts->expectInformation(QStringLiteral("Não Pode Ter Lançamento Com Valor 0.00"));
    f.BitBtn13Click();
    EXPECT_EQ(count("X_MOVITEMP"), 0);
    EXPECT_EQ(f.ui->RealEdit10->money(), Money(0));
    EXPECT_EQ(U_Vendas.ItemContador, 0);
}

// An item entry holds the list and the other item buttons until its
// "Confirma" writes the line: a refusal turns none of them back on, an
// alteration writes the row it began on wherever the list stands, and a
// picker that hands nothing back ends the entry.
TEST_F(ItemEntryTest, AnEntryHoldsTheListAndWritesTheRowItBeganOn)
{
    TF_Vendas& f = open();
    startNew();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 1, 2, 0.5);
    f.BitBtn13Click();
    const QVariant slab = scalar("select COD1 from X_MOVITEMP where COD_PRODUTO = '10'");
    const auto held = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_FALSE(f.ui->DBGrid1->isEnabled());
        EXPECT_FALSE(f.ui->BitBtn15->isEnabled());
        EXPECT_FALSE(f.ui->cmdExcluir->isEnabled());
    };

    // "Inc&luir" without a room: refused, still held; with it, a sink.
    f.DBGrid1CellClick();
    include(kCuba);
    held("picked");
    measure(QString(), 3);
    prompts->expectInformation(kInformarAmbiente);
    f.ui->BitBtn13->click();
    held("refused");
    f.ui->Edit15->setText(QStringLiteral("SALA"));
    f.ui->BitBtn13->click();
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
    EXPECT_EQ(count("X_MOVITEMP", "where COD_PRODUTO = '20' and DESCRICAO = 'CUBA INOX' and AMBIENTE = 'SALA'"), 1);
    EXPECT_TRUE(f.ui->DBGrid1->isEnabled());

    // "&Alterar" of the slab, refused once; the list standing on the sink
    // by then, "Confirma" still writes the slab.
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("COD1"), slab));
    f.DBGrid1CellClick();
    f.BitBtn15Click();
    EXPECT_FALSE(f.ui->DBGrid1->isEnabled());
    EXPECT_FALSE(f.ui->cmdNovo->isEnabled());
    f.ui->Edit15->clear();
    prompts->expectInformation(kInformarAmbiente);
    f.BitBtn13Click();
    EXPECT_FALSE(f.ui->DBGrid1->isEnabled());
    ASSERT_TRUE(f.tMovitemp.locate(QStringLiteral("DESCRICAO"), QStringLiteral("CUBA INOX")));
    f.ui->Edit15->setText(QStringLiteral("COPA"));
    f.BitBtn13Click();
    EXPECT_EQ(scalar("select AMBIENTE from X_MOVITEMP where COD1 = :k", {{"k", slab}}).toString(),
              QStringLiteral("COPA"));
    EXPECT_EQ(count("X_MOVITEMP", "where COD_PRODUTO = '20' and AMBIENTE = 'SALA' and QTDE = 3"), 1);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
    EXPECT_EQ(f.ui->RealEdit10->money(), Money(800));

    // A picker closed on nothing hands nothing back: the entry ends.
    forms->expect("TF_Pespro", [](QDialog& d) { d.accept(); });
    f.cmdNovoClick();
    EXPECT_TRUE(f.ui->DBGrid1->isEnabled());
    EXPECT_FALSE(f.ui->BitBtn13->isEnabled());
    EXPECT_TRUE(U_Vendas.ItemEmEdicao.isEmpty());
    EXPECT_FALSE(f.itemHold().active());
}

TEST_F(ItemEntryTest, WholeBoxesWriteTheBoxesQuantityAndItsTotal)
{
    TF_Vendas& f = open();
    startNew();
    include(kPiso);
    measure(QStringLiteral("SALA"), 6);
    EXPECT_EQ(f.ui->RealEdit1->value(), 7.5);
    EXPECT_EQ(f.ui->Edit6->text(), QStringLiteral("TOTAL DE 3 CAIXAS"));
    f.BitBtn13Click();
    EXPECT_EQ(itemValue("QTDE", "PISO").toDouble(), 7.5);
    EXPECT_EQ(itemValue("TOTAL_VISTA", "PISO").toDouble(), 75.0);
    EXPECT_EQ(itemValue("DESCRICAO1", "PISO").toString(), QStringLiteral("TOTAL DE 3 CAIXAS"));
}

TEST_F(ItemEntryTest, AnAlteredItemWhoseProductLeftTheCatalogueKeepsItsOwnComposition)
{
    TF_Vendas& f = open();
    startNew();
    include(kCuba);
    measure(QStringLiteral("SALA"), 2);
    f.BitBtn13Click();
    // The sink leaves the catalogue; the list now stands on another product.
    exec(QStringLiteral("delete from PRODUTOS where CODIGO = 20"));
    f.openCatalogue();
    f.Qy_Produtos.locate(QStringLiteral("CODIGO"), int(kGranito));
    f.DBGrid1CellClick();
    f.BitBtn15Click();
    f.ui->RealEdit1->setValue(3);
    f.RealEdit1Exit();
    EXPECT_EQ(f.ui->RealEdit7->money(), Money(300));
    f.BitBtn13Click();
    EXPECT_EQ(itemValue("COD_PRODUTO", "CUBA INOX").toString(), QStringLiteral("20"));
    EXPECT_EQ(itemValue("LINHA", "CUBA INOX").toString(), QStringLiteral("2"));
    EXPECT_EQ(f.ui->RealEdit10->money(), Money(300));
}

}  // namespace

// The item line stands for the item the list stands on, however it became
// current: A clicked, B reached by a right-button press (the pop-up menu's
// road), "&Alterar", a new quantity, "Confirma": B keeps its own product,
// description, note, measures and price, A is as it was, and the document
// total changes by B's difference.
TEST_F(ItemEntryTest, AnItemReachedByARightClickIsAlteredWithItsOwnLine)
{
    TF_Vendas& f = open();
    startNew();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 1, 2, 1);  // 1.000,00
    f.BitBtn13Click();
    include(kCuba);
    measure(QStringLiteral("SALA"), 30);  // 3.000,00
    f.ui->Edit6->setText(QStringLiteral("DUAS CUBAS"));
    f.BitBtn13Click();
    ASSERT_EQ(f.ui->RealEdit10->money(), Money(4000));
    kit::ui::DbGrid* grid = f.ui->DBGrid1;
    const auto rowOf = [&](const QString& description) {
        for (int i = 0; i < grid->model()->rowCount(); ++i)
            if (f.tMovitemp.fieldAt(grid->dataSetModel()->dataRow(i), QStringLiteral("DESCRICAO")).asString() ==
                description)
                return i;
        return -1;
    };
    const auto mouse = [&](QEvent::Type type, int row, Qt::MouseButton button, Qt::MouseButtons held) {
        const QPointF p = grid->visualRect(grid->model()->index(row, 1)).center();
        QMouseEvent e(type, p, grid->viewport()->mapToGlobal(p), button, held, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    };
    const int a = rowOf(QStringLiteral("GRANITO PRETO"));
    const int b = rowOf(QStringLiteral("CUBA INOX"));
    mouse(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(f.ui->Edit3->text(), QStringLiteral("GRANITO PRETO"));
    mouse(QEvent::MouseButtonPress, b, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, b, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(f.ui->Edit3->text(), QStringLiteral("CUBA INOX"));
    EXPECT_EQ(f.ui->RealEdit7->money(), Money(3000));

    f.BitBtn15Click();
    f.ui->RealEdit1->setValue(20);
    f.RealEdit1Exit();
    f.BitBtn13Click();
    EXPECT_EQ(itemValue("COD_PRODUTO", "CUBA INOX").toString(), QStringLiteral("20"));
    EXPECT_EQ(itemValue("QTDE", "CUBA INOX").toDouble(), 20.0);
    EXPECT_EQ(itemValue("PRECO_UNIT", "CUBA INOX").toDouble(), 100.0);
    EXPECT_EQ(itemValue("TOTAL_VISTA", "CUBA INOX").toDouble(), 2000.0);
    EXPECT_EQ(itemValue("DESCRICAO1", "CUBA INOX").toString(), QStringLiteral("DUAS CUBAS"));
    EXPECT_EQ(itemValue("AMBIENTE", "CUBA INOX").toString(), QStringLiteral("SALA"));
    EXPECT_EQ(itemValue("TOTAL_VISTA", "GRANITO PRETO").toDouble(), 1000.0);
    EXPECT_EQ(itemValue("COMPRIMENTO", "GRANITO PRETO").toDouble(), 2.0);
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = 7"), 2);
    EXPECT_EQ(f.ui->RealEdit10->money(), Money(3000));
}

// A refused "Confirma" reads the list again under the entry: the line typed
// stays as typed and the buttons the entry holds stay off.
TEST_F(ItemEntryTest, AListReadAgainUnderAnEntryLeavesTheTypedLine)
{
    TF_Vendas& f = open();
    startNew();
    include(kCuba);
    measure(QStringLiteral("SALA"), 2);
    f.BitBtn13Click();
    include(kGranito);
    measure(QStringLiteral("COZINHA"), 1, 2, 1);
    f.ui->Edit6->setText(QStringLiteral("TYPED"));
    f.tMovitemp.close();
    f.tMovitemp.open();
    EXPECT_EQ(f.ui->Edit3->text(), QStringLiteral("GRANITO PRETO"));
    EXPECT_EQ(f.ui->Edit6->text(), QStringLiteral("TYPED"));
    EXPECT_FALSE(f.ui->BitBtn15->isEnabled());
    EXPECT_FALSE(f.ui->cmdExcluir->isEnabled());
}
