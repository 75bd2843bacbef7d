// Quality control, the cutting list for spreadsheets and the progress board,
// as their users meet them.
#include "../serviceorders/OsFixture.h"

#include "operations/osside/CuttingList.h"
#include "operations/osside/QualityColours.h"
#include "operations/osside/U_Consped_cq.h"
#include "operations/osside/U_DOS.h"
#include "operations/osside/U_Movos.h"
#include "operations/serviceorders/U_Vendas_rm.h"
#include "ui_U_Consped_cq.h"
#include "ui_U_DOS.h"
#include "ui_U_Movos.h"

#include "operations/OperationsForms.h"
#include "shell/FormRegistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

using namespace operations::osside;

namespace {

class OsSideForms : public ostest::OsTest {
protected:
    void SetUp() override
    {
        OsTest::SetUp();
        storeOs(40, 1532, 1, {{"AUTORIZA", "1"}, {"DATA", QDate(2025, 3, 5)}});
        storeOs(41, 1533, 1, {{"AUTORIZA", "1"}, {"DATA", QDate(2025, 3, 1)}, {"NOMCLI", "BRUNO"}});
        storeOs(42, 1534, 1, {{"DATA", QDate(2025, 2, 1)}});
        storeOs(43, 1535, 1, {{"AUTORIZA", "1"}, {"DT_CONCLUSAO", QDate(2025, 3, 9)}});
        storeItem(501, 40, "1", 2,
                  {{"COMPRIMENTO", 2.45},
                   {"LARGURA", 0.6},
                   {"COD_PRODUTO", "10"},
                   {"ITEM_SERV", 3},
                   {"MARCA", "MARCA DA VENDA"}});
        storeItem(502, 40, "1", 2.5, {{"COMPRIMENTO", 1.0}, {"LARGURA", 0.5}, {"COD_PRODUTO", "77"}});
        storeItem(503, 40, "2", 1, {{"DESCRICAO", "CUBA"}});
        insert("PRODUTOS", {{"CODIGO", 10}, {"LINHA", "1"}, {"DESCRICAO", "GRANITO SAO GABRIEL"}});
        insert("SERVICO", {{"CODIGO", 3}, {"DESCRICAO", "BANCADA"}});
    }
};

TEST_F(OsSideForms, EveryFormOpensByItsMenuName)
{
    operations::registerForms();
    const char* const names[] = {"TF_Vendas_rmd", "TF_Vendas_and", "TF_Consped_cq", "TF_DOS", "TF_Movos"};
    testsupport::ScriptedModalsGuard forms;
    for (const char* name : names) {
        EXPECT_TRUE(shell::isFormRegistered(QLatin1String(name))) << name;
        forms->expect(QLatin1String(name), QDialog::Rejected);
        shell::openForm(QLatin1String(name));
    }
    EXPECT_EQ(forms->opened().size(), 5);
}

TEST_F(OsSideForms, QualityVerdictsWrittenWhenTheItemIsLeft)
{
    TF_Consped_cq cq(nullptr, ctx);
    cq.show();
    // Holders of right 118 start with every O.S. in production.
    EXPECT_EQ(cq.search().list().recordCount(), 3);
    ASSERT_TRUE(cq.search().list().locate(QStringLiteral("CODIGO"), 40));
    auto& items = cq.search().items();
    ASSERT_EQ(items.recordCount(), 3);
    auto& model = cq.itemModel();
    EXPECT_TRUE(model.flags(model.index(0, 9)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);
    ASSERT_TRUE(model.setData(model.index(0, 9), kAprovado));
    ASSERT_TRUE(model.setData(model.index(0, 10), QStringLiteral("SEM TRINCAS")));
    EXPECT_EQ(scalar("select MARCA from MOVENTREGA1 where I_VENDAS = 501").toString(),
              QStringLiteral("MARCA DA VENDA"));
    items.moveTo(1);
    EXPECT_EQ(scalar("select MARCA from MOVENTREGA1 where I_VENDAS = 501").toString(), kAprovado);
    EXPECT_EQ(scalar("select QUALICOME from MOVENTREGA1 where I_VENDAS = 501").toString(),
              QStringLiteral("SEM TRINCAS"));
    // A verdict typed and the window closed: kept too.
    ASSERT_TRUE(model.setData(model.index(1, 9), kNaoAprovado));
    cq.close();
    EXPECT_EQ(scalar("select MARCA from MOVENTREGA1 where I_VENDAS = 502").toString(), kNaoAprovado);
}

// The inspector writes the verdict and the comment only: the partial mark,
// the delivery state and the product code of an item belong to production,
// the delivery orders and the O.S. editor (an "E" typed would deliver
// nothing yet refuse every later alteration; a code typed would give back
// the stock of another product). Typed or emptied, they stay as stored.
TEST_F(OsSideForms, TheQualityGridWritesOnlyTheVerdictAndTheComment)
{
    TF_Consped_cq cq(nullptr, ctx);
    cq.show();
    ASSERT_TRUE(cq.search().list().locate(QStringLiteral("CODIGO"), 40));
    auto& items = cq.search().items();
    ASSERT_TRUE(items.locate(QStringLiteral("I_VENDAS"), 501));
    const int row = items.recNo();
    auto& model = cq.itemModel();
    const struct {
        int column;
        const char* typed;
    } cases[] = {{0, "P"}, {0, ""}, {1, "E"}, {1, ""}, {2, "X1"}, {2, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " '" + c.typed + "'");
        EXPECT_FALSE(model.flags(model.index(row, c.column)) & Qt::ItemIsEditable);
        EXPECT_FALSE(model.setData(model.index(row, c.column), QString::fromUtf8(c.typed)));
    }
    ASSERT_TRUE(model.setData(model.index(row, 10), QStringLiteral("RISCO NA BORDA")));
    items.moveTo(row == 0 ? 1 : 0);
    EXPECT_EQ(scalar("select coalesce(PARCIAL, '<null>') || '|' || coalesce(LIQUIDACAO, '<null>') || '|' || "
                     "COD_PRODUTO || '|' || QUALICOME from MOVENTREGA1 where I_VENDAS = 501")
                  .toString(),
              QStringLiteral("<null>|<null>|10|RISCO NA BORDA"));
}

// A verdict being typed when a half-typed period is left is written before
// the period is told and the list closed.
TEST_F(OsSideForms, AVerdictTypedIsWrittenBeforeAHalfTypedPeriodClosesTheList)
{
    TF_Consped_cq cq(nullptr, ctx);
    cq.show();
    ASSERT_TRUE(cq.search().list().locate(QStringLiteral("CODIGO"), 40));
    auto& model = cq.itemModel();
    ASSERT_TRUE(model.setData(model.index(0, 9), kAprovado));
    cq.ui->MaskEdit1->setDate(QDate(2025, 3, 1));
    cq.ui->MaskEdit2->setText(QStringLiteral("3103"));
    prompts->expectInformation(QStringLiteral("'31/03/    ' não é uma data válida"));
    cq.MaskEdit2Exit();
    EXPECT_EQ(scalar("select MARCA from MOVENTREGA1 where I_VENDAS = 501").toString(), kAprovado);
    EXPECT_FALSE(cq.search().list().isActive() && !cq.search().list().isEmpty());
}

// "COMENTÁRIO" takes up to 50 characters where it is typed; the verdict is
// still chosen from its list.
TEST_F(OsSideForms, TheQualityCommentTakesItsFiftyCharacters)
{
    TF_Consped_cq cq(nullptr, ctx);
    cq.show();
    ASSERT_TRUE(cq.search().list().locate(QStringLiteral("CODIGO"), 40));
    auto& model = cq.itemModel();
    QAbstractItemDelegate* cells = cq.ui->DBGrid2->itemDelegate();
    std::unique_ptr<QWidget> comment(
        cells->createEditor(cq.ui->DBGrid2->viewport(), QStyleOptionViewItem(), model.index(0, 10)));
    auto* typed = qobject_cast<QLineEdit*>(comment.get());
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->maxLength(), 50);
    std::unique_ptr<QWidget> verdict(
        cells->createEditor(cq.ui->DBGrid2->viewport(), QStyleOptionViewItem(), model.index(0, 9)));
    EXPECT_TRUE(qobject_cast<QComboBox*>(verdict.get()));
}

TEST_F(OsSideForms, QualityListsBySearchAndRight)
{
    ctx.libera[117] = u'N';
    ctx.libera[134] = u'N';
    ctx.libera[75] = u'N';
    TF_Consped_cq cq(nullptr, ctx);
    cq.show();
    EXPECT_FALSE(cq.search().list().isActive());
    // The status buttons list only the user's own; the searches every seller's.
    exec("update MOVENTREGA set VENDEDOR = 'MARIA' where CODIGO = 41");
    cq.ui->RadioButton9->setChecked(true);
    EXPECT_EQ(cq.search().list().recordCount(), 1);
    cq.ui->RadioButton2->setChecked(true);
    cq.ui->Edit2->setText(QStringLiteral("153"));
    cq.Edit2Change();
    EXPECT_EQ(cq.search().list().recordCount(), 4);
}

// The current cell is blue with white text in the items always, in the list
// only with the conference workflow, whose colours the list then shows.
TEST_F(OsSideForms, TheQualityListIsBlueUnderTheCursorOnlyWithTheWorkflow)
{
    const QColor blue(0, 128, 255);
    for (const bool workflow : {false, true}) {
        ctx.controle1 = QString(100, u'F');
        if (workflow)
            ctx.controle1[0] = u'V';
        TF_Consped_cq cq(nullptr, ctx);
        cq.show();
        EXPECT_EQ(cq.ui->DBGrid1->palette().color(QPalette::Highlight) == blue, workflow);
        EXPECT_EQ(cq.ui->DBGrid2->palette().color(QPalette::Highlight), blue);
        EXPECT_EQ(cq.ui->DBGrid2->palette().color(QPalette::HighlightedText), QColor(Qt::white));
    }
}

TEST(QualityColours, ByVerdict)
{
    struct Case {
        const char* marca;
        int column;
        std::optional<QColor> background, text;
    };
    const Case cases[] = {{"", 0, QColor(Qt::white), QColor(Qt::black)},
                          {"APROVADO", 10, QColor(0, 128, 0), QColor(Qt::yellow)},
                          {"NÃO APROVADO", 5, QColor(Qt::red), QColor(Qt::white)},
                          {"MARCA DA VENDA", 2, std::nullopt, std::nullopt},
                          {"APROVADO", 11, std::nullopt, std::nullopt}};
    for (const Case& k : cases) {
        const auto s = qualityCellStyle(QString::fromUtf8(k.marca), k.column);
        ASSERT_EQ(s.has_value(), k.background.has_value()) << k.marca << " " << k.column;
        if (s) {
            EXPECT_EQ(s->background, *k.background) << k.marca;
            EXPECT_EQ(s->text, *k.text) << k.marca;
        }
    }
}

TEST_F(OsSideForms, TheEditorsQualityControlLeavesTheWorkAlone)
{
    operations::registerForms();
    scratch(1, {{"DESCRICAO", "ITEM EM ALTERACAO"}});
    operations::serviceorders::TF_Vendas_rm editor(nullptr, ctx);
    editor.show();
    scratch(2, {{"DESCRICAO", "ITEM EM ALTERACAO"}});
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("TF_Consped_cq"), QDialog::Rejected);
    editor.ControledeQualidade1Click();
    EXPECT_EQ(count("X_MOVITEMP", "where USUARIO = :u", {{"u", kUser}}), 1);
}

TEST_F(OsSideForms, CuttingListInMetresAndCentimetres)
{
    TF_DOS dos(nullptr, ctx);
    // What the last visit left is emptied at opening.
    insert("X_DOS", {{"COD1", 900}, {"USUARIO", kUser}, {"DESCRICAO", "VELHO"}});
    dos.show();
    EXPECT_EQ(dos.Qy_Dos().recordCount(), 0);
    ASSERT_TRUE(dos.search().list().locate(QStringLiteral("CODIGO"), 40));
    // Only raw material is listed.
    EXPECT_EQ(dos.search().items().recordCount(), 2);
    dos.ui->RadioButton6->setChecked(true);
    dos.BitBtn3Click();
    ASSERT_EQ(dos.Qy_Dos().recordCount(), 2);
    dos.Qy_Dos().first();
    EXPECT_DOUBLE_EQ(dos.Qy_Dos().field(QStringLiteral("LARGURA")).asDouble(), 600);
    EXPECT_DOUBLE_EQ(dos.Qy_Dos().field(QStringLiteral("COMPRIMENTO")).asDouble(), 2450);
    EXPECT_EQ(dos.Qy_Dos().field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("1532/1"));
    EXPECT_EQ(dos.Qy_Dos().field(QStringLiteral("MATERIAL")).asString(), QStringLiteral("GRANITO SAO GABRIEL"));
    EXPECT_EQ(dos.Qy_Dos().field(QStringLiteral("ITEM")).asString(), QStringLiteral("BANCADA"));
    EXPECT_EQ(dos.Qy_Dos().field(QStringLiteral("ROTACIONAR")).asInt(), 1);
    dos.Qy_Dos().next();
    // 2,5 pieces are three to cut; a product the catalogue lacks leaves the material empty.
    EXPECT_EQ(dos.Qy_Dos().field(QStringLiteral("QTDE")).asInt(), 3);
    EXPECT_TRUE(dos.Qy_Dos().field(QStringLiteral("MATERIAL")).isNull());
    // A double click adds in metres whatever is chosen.
    dos.search().items().first();
    dos.DBGrid2DblClick();
    dos.Qy_Dos().last();
    EXPECT_DOUBLE_EQ(dos.Qy_Dos().field(QStringLiteral("LARGURA")).asDouble(), 0.6);
    EXPECT_DOUBLE_EQ(dos.Qy_Dos().field(QStringLiteral("COMPRIMENTO")).asDouble(), 2.45);
    // A double click on a list row removes it.
    dos.DBGrid3DblClick();
    EXPECT_EQ(dos.Qy_Dos().recordCount(), 2);
    dos.BitBtn4Click();
    EXPECT_EQ(dos.Qy_Dos().recordCount(), 0);
    prompts->expectInformation(kNadaParaExportar);
    dos.BitBtn1Click();
}

// A stone added to the O.S. while out of use (its item keeps the kind "5"
// its product had) is a stone to cut: listed and put in the cutting list
// with the others.
TEST_F(OsSideForms, AStoneAddedWhileOutOfUseIsInTheCuttingList)
{
    storeItem(504, 40, "5", 1, {{"COMPRIMENTO", 1.2}, {"LARGURA", 0.4}});
    TF_DOS dos(nullptr, ctx);
    dos.show();
    ASSERT_TRUE(dos.search().list().locate(QStringLiteral("CODIGO"), 40));
    EXPECT_EQ(dos.search().items().recordCount(), 3);
    dos.BitBtn3Click();
    ASSERT_EQ(dos.Qy_Dos().recordCount(), 3);
    dos.Qy_Dos().last();
    EXPECT_DOUBLE_EQ(dos.Qy_Dos().field(QStringLiteral("COMPRIMENTO")).asDouble(), 1.2);
}

class ProgressBoardTwoSeats : public OsSideForms {};

TEST_F(ProgressBoardTwoSeats, AuthorisedOrdersInProductionOldestFirst)
{
    TF_Movos board(nullptr, ctx);
    board.show();
    auto& os = board.Qy_Os();
    // Authorised, not concluded, by date: 41 then 40.
    ASSERT_EQ(os.recordCount(), 2);
    EXPECT_EQ(os.fieldAt(0, QStringLiteral("CODIGO")).asInt(), 41);
    EXPECT_EQ(os.fieldAt(1, QStringLiteral("CODIGO")).asInt(), 40);
    auto& model = board.boardModel();
    EXPECT_FALSE(model.flags(model.index(0, 4)) & Qt::ItemIsEditable);
    ASSERT_TRUE(model.setData(model.index(1, 7), QStringLiteral("20/04/2025")));
    // Another seat changes the client meanwhile: only the date goes back.
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, QStringLiteral("update MOVENTREGA set NOMCLI = 'ANA PAULA' where CODIGO = 40"));
        tr.commit();
    }
    os.moveTo(0);
    EXPECT_EQ(scalar("select cast(PREV_INSTALACAO as date) from MOVENTREGA where CODIGO = 40").toDate(),
              QDate(2025, 4, 20));
    EXPECT_EQ(scalar("select NOMCLI from MOVENTREGA where CODIGO = 40").toString(), QStringLiteral("ANA PAULA"));
    // The items of the O.S. under the cursor.
    os.moveTo(1);
    board.EvDBGrid3D1DblClick();
    EXPECT_TRUE(board.ui->Panel1->isVisibleTo(&board));
    EXPECT_EQ(board.Qy_Os1().recordCount(), 3);
}

}  // namespace
