#include "ProductionFixture.h"

#include "operations/production/U_Comprodu.h"
#include "operations/production/U_PCP_Inicio.h"
#include "operations/production/U_PesqServico.h"
#include "registers/pattern/SearchDialog.h"

#include "kit/ui/Clicks.h"
#include "kit/ui/Keys.h"

#include "kit/ui/DbGrid.h"
#include "kit/ui/RealEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

using namespace operations::production;

namespace {

class PcpFormsTest : public productiontest::ProductionTest {
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        plan(10, 900);
        line(101, 10, QStringLiteral("1"), 4, 10, 400);
        employee(5, QStringLiteral("CARLOS"));
        employee(6, QStringLiteral("VENDEDOR"), QStringLiteral("1"));
        insert(QStringLiteral("PRODUTOS"), {{QStringLiteral("CODIGO"), 57},
                                            {QStringLiteral("DESCRICAO"), QStringLiteral("POLIMENTO DE BORDA")},
                                            {QStringLiteral("LINHA"), QStringLiteral("3")},
                                            {QStringLiteral("VL_VENDA"), 80.0}});
    }
};

TEST_F(PcpFormsTest, PostingScreenPostsOnTheChosenLine)
{
    TF_PCP_Inicio f;
    f.show();
    EXPECT_EQ(f.Qy_PCP().recordCount(), 1);
    EXPECT_EQ(f.Qy_Funciona().recordCount(), 1);  // production staff only
    EXPECT_FALSE(f.btnServicoIncluir->isVisibleTo(&f));
    // Opening fills no quantity: a click or a key in the line list does.
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 0);
    const QModelIndex lineCell = f.EvDBGrid3D2->model()->index(0, 0);
    uitest::clickCell(f.EvDBGrid3D2, lineCell);
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 10.0);
    f.RealEdit2->setValue(2.5);
    f.RealEdit1->setValue(30);
    prompts->expectConfirm(QStringLiteral("Confirma o Lançamento de produção para CARLOS?"), true)
        .expectInformation(QStringLiteral("Produção lançada com sucesso"));
    f.BitBtn1->click();
    EXPECT_EQ(f.tPcpmg().recordCount(), 1);
    EXPECT_EQ(f.tPcp().field(QStringLiteral("TCERRA")).asInt(), 30);
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 0);  // both boxes back to 0
    EXPECT_DOUBLE_EQ(f.RealEdit1->value(), 0);

    // A click on the line, the one already current, gives its remaining back;
    // so does a key in the line grid or a click on the plan.
    uitest::clickCell(f.EvDBGrid3D2, lineCell);
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 7.5);
    f.RealEdit2->setValue(1);
    uitest::press(f.EvDBGrid3D2, Qt::Key_Down);
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 7.5);
    f.RealEdit2->setValue(1);
    uitest::clickCell(f.EvDBGrid3D1, f.EvDBGrid3D1->model()->index(0, 0));
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 7.5);

    // Typing more than the remaining is refused when leaving the box.
    f.RealEdit2->setValue(7.51);
    prompts->expectInformation(QStringLiteral("Quantidade invalida"));
    f.RealEdit2Exit();
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 7.5);

    // The client filter keeps the radio button's condition. A filter that
    // leaves the line current keeps what was typed for it; one that makes
    // another line current proposes that line's remaining, and "Tempo"
    // starts again from 0: the figures typed for one line never go on another.
    plan(11, 901, QStringLiteral("1600/1"), QStringLiteral("ANA PAULA"));
    line(111, 11, QStringLiteral("1"), 4, 8, 320);
    f.RealEdit2->setValue(3);
    f.RealEdit1->setValue(15);
    Q_EMIT f.Edit3->textEdited(QStringLiteral("silva"));
    ASSERT_EQ(f.tPcp().field(QStringLiteral("CODIGO")).asInt(), 101);
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 3);
    EXPECT_DOUBLE_EQ(f.RealEdit1->value(), 15);
    Q_EMIT f.Edit3->textEdited(QStringLiteral("paula"));
    ASSERT_EQ(f.Qy_PCP().recordCount(), 1);
    EXPECT_EQ(f.Qy_PCP().field(QStringLiteral("CODIGO")).asInt(), 11);
    EXPECT_EQ(f.tPcp().field(QStringLiteral("CODIGO")).asInt(), 111);
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 8);
    EXPECT_DOUBLE_EQ(f.RealEdit1->value(), 0);
    prompts->expectInformation(QStringLiteral("Quantidade / Tempo Inválida"));
    f.BitBtn1->click();  // line 101's 15 minutes are not posted on line 111
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PCP_MOV where CPCP = 111")).toInt(), 0);
    f.RealEdit2Exit();  // the whole of line 111: accepted without a word
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 8);
    Q_EMIT f.Edit3->textEdited(QString());
    EXPECT_EQ(f.Qy_PCP().recordCount(), 2);
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 7.5);  // plan 10's line again

    f.RadioButton2->setChecked(true);
    EXPECT_EQ(f.Qy_PCP().recordCount(), 0);
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 0);  // no line, nothing to post
    Q_EMIT f.Edit3->textEdited(QStringLiteral("paula"));
    EXPECT_EQ(f.Qy_PCP().recordCount(), 0);
    f.Edit1->setText(QStringLiteral("abc"));
    prompts->expectInformation(QStringLiteral("Informe um número de O.S. válido."));
    f.Edit1Exit();
}

// A press with `button` on row `from` of the grid and its release on row `to`.
void pressAndRelease(QAbstractItemView* grid, int from, int to, Qt::MouseButton button)
{
    const auto at = [grid](int row) { return QPointF(grid->visualRect(grid->model()->index(row, 0)).center()); };
    const auto send = [grid](QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, p, grid->viewport()->mapToGlobal(p), b, held, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    };
    send(QEvent::MouseButtonPress, at(from), button, button);
    send(QEvent::MouseMove, at(to), Qt::NoButton, button);
    send(QEvent::MouseButtonRelease, at(to), button, Qt::NoButton);
}

// A plan the user reaches by the right button (as its pop-up menu opens) or
// by a press on one plan and a release on another proposes its own line's
// remaining, and "Lançar" posts that: not the remaining of the plan shown
// before.
TEST_F(PcpFormsTest, APlanReachedByEitherButtonProposesItsOwnLinesRemaining)
{
    plan(11, 901, QStringLiteral("1600/1"), QStringLiteral("ANA PAULA"));
    line(111, 11, QStringLiteral("1"), 4, 9, 360);
    const struct {
        const char* road;
        int from;
        Qt::MouseButton button;
    } roads[] = {{"a right-button press", 1, Qt::RightButton}, {"a press and a release on another", 0, Qt::LeftButton}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        TF_PCP_Inicio f;
        f.show();
        ASSERT_EQ(f.Qy_PCP().recordCount(), 2);
        uitest::clickCell(f.EvDBGrid3D1, f.EvDBGrid3D1->model()->index(0, 0));
        ASSERT_DOUBLE_EQ(f.RealEdit2->value(), 10.0);  // plan 10's line
        pressAndRelease(f.EvDBGrid3D1, road.from, 1, road.button);
        EXPECT_EQ(f.tPcp().field(QStringLiteral("CODIGO")).asInt(), 111);
        EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 9.0);
    }
    TF_PCP_Inicio f;
    f.show();
    uitest::clickCell(f.EvDBGrid3D1, f.EvDBGrid3D1->model()->index(0, 0));
    pressAndRelease(f.EvDBGrid3D1, 1, 1, Qt::RightButton);
    f.RealEdit1->setValue(20);
    prompts->expectConfirm(QStringLiteral("Confirma o Lançamento de produção para CARLOS?"), true)
        .expectInformation(QStringLiteral("Produção lançada com sucesso"));
    f.BitBtn1->click();
    uitest::clickCell(f.EvDBGrid3D2, f.EvDBGrid3D2->model()->index(0, 0));
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 0);  // the whole of line 111 posted
    uitest::clickCell(f.EvDBGrid3D1, f.EvDBGrid3D1->model()->index(0, 0));
    EXPECT_DOUBLE_EQ(f.RealEdit2->value(), 10.0);  // plan 10's line untouched
}

TEST_F(PcpFormsTest, ManualLineDialogSavesTheChosenServiceOrNothing)
{
    ctx.controle1 = QString(80, u'F') + QStringLiteral("V") + QString(9, u'F');
    TF_PCP_Inicio f;
    EXPECT_TRUE(f.btnServicoIncluir->isVisibleTo(&f));
    // Saved without a service: refused; then closed: nothing written.
    forms->expect(QStringLiteral("frmPesqServico"), [&](QDialog& d) {
        auto& s = static_cast<TfrmPesqServico&>(d);
        s.btnSalvar->click();
        d.reject();
    });
    prompts->expectInformation(QStringLiteral("Selecione um serviço antes de salvar."));
    f.btnServicoIncluir->click();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from PCP1")).toInt(), 1);

    forms->expect(QStringLiteral("frmPesqServico"), [&](QDialog& d) {
        auto& s = static_cast<TfrmPesqServico&>(d);
        s.chooseService();
        EXPECT_DOUBLE_EQ(s.edtTotal->value(), 80.0);
        s.edtQuantidade->setValue(2.5);
        s.edtQuantidadeExit();
        EXPECT_DOUBLE_EQ(s.edtTotal->value(), 200.0);
        s.edtTotal->setValue(190);  // a typed value wins
        s.btnSalvar->click();
    });
    f.btnServicoIncluir->click();
    EXPECT_EQ(scalar(QStringLiteral("select SERVICO from PCP1 where CODIGO <> 101")).toLongLong(), 999000057);
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from PCP1 where CODIGO <> 101")).toDouble(), 190.0);
    EXPECT_EQ(f.tPcp().recordCount(), 2);
}

// A service whose catalogue description is longer than the old plan line
// (50) is added all the same, its description whole, as the lines the plan
// itself makes from the catalogue keep it; the posting copies it.
TEST_F(PcpFormsTest, AServiceOfALongDescriptionIsAddedToThePlan)
{
    const QString longName = QStringLiteral("POLIMENTO DE BORDA BOLEADA COM ACABAMENTO ESPECIAL FINO E ESPELHADO");
    ASSERT_GT(longName.size(), 50);
    exec(QStringLiteral("update PRODUTOS set DESCRICAO = :d where CODIGO = 57"), {{QStringLiteral("d"), longName}});
    ctx.controle1 = QString(80, u'F') + QStringLiteral("V") + QString(9, u'F');
    TF_PCP_Inicio f;
    forms->expect(QStringLiteral("frmPesqServico"), [&](QDialog& d) {
        auto& s = static_cast<TfrmPesqServico&>(d);
        s.chooseService();
        s.btnSalvar->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    f.btnServicoIncluir->click();
    EXPECT_EQ(scalar(QStringLiteral("select DSERVICO from PCP1 where SERVICO = 999000057")).toString(), longName);
}

// "Selecionar", a click, a key released or Enter in the list: each chooses
// the service under the cursor and prices the line.
TEST_F(PcpFormsTest, EveryWayOfChoosingAManualServiceChoosesIt)
{
    ctx.controle1 = QString(80, u'F') + QStringLiteral("V") + QString(9, u'F');
    TF_PCP_Inicio f;
    struct Way {
        const char* what;
        std::function<void(TfrmPesqServico&)> choose;
    };
    const Way ways[] = {
        {"Selecionar", [](TfrmPesqServico& s) { s.btnSelecionar->click(); }},
        {"a click in the list",
         [](TfrmPesqServico& s) { Q_EMIT s.gridDados->clicked(s.gridDados->model()->index(0, 0)); }},
        {"a key released in the list", [](TfrmPesqServico& s) { uitest::press(s.gridDados, Qt::Key_Down); }},
        {"Enter in the list", [](TfrmPesqServico& s) { uitest::pressEnter(s.gridDados); }},
    };
    for (const Way& w : ways) {
        forms->expect(QStringLiteral("frmPesqServico"), [&w](QDialog& d) {
            auto& s = static_cast<TfrmPesqServico&>(d);
            w.choose(s);
            EXPECT_EQ(s.lblServico->text(), QStringLiteral("Serviço POLIMENTO DE BORDA")) << w.what;
            EXPECT_DOUBLE_EQ(s.edtTotal->value(), 80.0) << w.what;
            d.reject();
        });
        f.btnServicoIncluir->click();
    }
}

TEST_F(PcpFormsTest, ProductionStaffRegisterStoresTheTradeAsTyped)
{
    TF_Comprodu f;
    ASSERT_TRUE(f.bt_incluiClick());
    f.DBEdit2->setText(QStringLiteral("JOAO"));
    f.ComboBox1->setCurrentText(QStringLiteral("CORTADOR A JATO"));
    prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(scalar(QStringLiteral("select FUNCAO from COMPRODU where NOME = 'JOAO'")).toString(),
              QStringLiteral("CORTADOR A JATO"));
    EXPECT_EQ(productionTrades().size(), 16);
}

// A cancelled edit or a deletion closes the list: the trade box shows no
// trade of the row that is gone.
TEST_F(PcpFormsTest, TheTradeBoxEmptiesWhenTheStaffListCloses)
{
    insert(QStringLiteral("COMPRODU"), {{QStringLiteral("CODIGO"), 1},
                                        {QStringLiteral("NOME"), QStringLiteral("ANTONIO")},
                                        {QStringLiteral("FUNCAO"), QStringLiteral("SERRADOR")}});
    const std::function<bool(TF_Comprodu&)> ends[] = {
        [this](TF_Comprodu& f) {
            EXPECT_TRUE(f.bt_incluiClick());
            f.ComboBox1->setCurrentText(QStringLiteral("POLIDOR"));
            prompts->expectConfirm(QStringLiteral("Cancelar a edição?"), true);
            return f.bt_cancelaClick();
        },
        [this](TF_Comprodu& f) {
            prompts->expectConfirm(QStringLiteral("Confirma a exclusão?"), true);
            return f.bt_excluirClick();
        },
    };
    for (const auto& end : ends) {
        TF_Comprodu f;
        f.show();
        forms->expect(QStringLiteral("TF_Pesqcompro"), [](QDialog& d) { d.accept(); });
        f.bt_pesquisaClick();
        ASSERT_EQ(f.ComboBox1->currentText(), QStringLiteral("SERRADOR"));
        ASSERT_TRUE(end(f));
        EXPECT_EQ(f.ComboBox1->currentText(), QString());
    }
}

TEST_F(PcpFormsTest, ADoubleClickInTheStaffSearchBoxClosesItOnTheRowFound)
{
    for (const auto& [codigo, nome, funcao] : {std::tuple{1, "ANTONIO", "SERRADOR"}, {2, "CARLOS", "POLIDOR"}})
        insert(QStringLiteral("COMPRODU"), {{QStringLiteral("CODIGO"), codigo},
                                            {QStringLiteral("NOME"), QString::fromLatin1(nome)},
                                            {QStringLiteral("FUNCAO"), QString::fromLatin1(funcao)}});
    TF_Comprodu f;
    f.show();
    forms->expect(QStringLiteral("TF_Pesqcompro"), [](QDialog& d) {
        auto& search = static_cast<registers::SearchDialog&>(d);
        search.searchBox()->setText(QStringLiteral("carl"));
        const QPointF at(4, 4);
        QMouseEvent twice(QEvent::MouseButtonDblClick, at, search.searchBox()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(search.searchBox(), &twice);
        EXPECT_FALSE(search.isVisible());
    });
    f.bt_pesquisaClick();
    EXPECT_EQ(f.query().field(QStringLiteral("NOME")).asString(), QStringLiteral("CARLOS"));
    EXPECT_EQ(f.ComboBox1->currentText(), QStringLiteral("POLIDOR"));
}

}  // namespace
