#include "../FinanceFixture.h"

#include "finance/payforms/U_Fpgto.h"
#include "kit/db/DataSet.h"
#include "ui_U_Fpgto.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

namespace financetest {

using finance::payforms::TF_Fpgto;

class FpgtoTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        insert("USUARIOS", {{"CODIGO", "00007"}, {"NOME", "MARIA"}, {"MASTER", "N"}});
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        ctx.libera = QString(200, u'S');
    }
    std::unique_ptr<TF_Fpgto> open()
    {
        auto f = std::make_unique<TF_Fpgto>(nullptr, ctx);
        f->show();
        return f;
    }
    registers::Context ctx;
};

TEST_F(FpgtoTest, NewFormTakesItsMarksFromTheButtonsAndItsCodeFromTheGenerator)
{
    auto f = open();
    ASSERT_TRUE(f->bt_incluiClick());
    EXPECT_TRUE(f->ui->DBEdit1->text().isEmpty());
    f->ui->DBEdit2->setText("CHEQUE PRE");
    f->ui->RadioButton3->setChecked(true);
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f->bt_gravaClick());
    EXPECT_EQ(
        count("TABDESH", "DESCRI = 'CHEQUE PRE' and PLCON is null and PLCONC = 'X' and PLCONH is null and CODIGO > 0"),
        1);
    EXPECT_EQ(count("ARQLOG"), 1);
}

// The first Incluir of a new shop, clicked on the window as a user does:
// the register enters editing and writes nothing until "Gravar".
TEST_F(FpgtoTest, TheFirstIncluirOnAnEmptyRegisterEntersEditing)
{
    auto f = open();
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(f->buttons().inclui->isEnabled());
    f->buttons().inclui->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->query().isEditing());
    EXPECT_EQ(count("TABDESH"), 0);
    QWidget* box = QApplication::focusWidget() ? QApplication::focusWidget() : f->ui->DBEdit2;
    for (QChar c : QStringLiteral("DINHEIRO")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(count("TABDESH"), 0);
    prompts->expectConfirm("Confirma a gravação?", true);
    f->buttons().grava->click();
    EXPECT_EQ(count("TABDESH", "DESCRI = 'DINHEIRO'"), 1);
    EXPECT_EQ(count("TABDESH"), 1);
}

TEST_F(FpgtoTest, AlterarStartsFromTheRowsMarks)
{
    insert("TABDESH", {{"CODIGO", 1}, {"DESCRI", "DINHEIRO"}, {"PLCON", "X"}, {"PLCONH", "X"}});
    auto f = open();
    ASSERT_TRUE(f->bt_alterarClick());
    EXPECT_TRUE(f->ui->RadioButton1->isChecked());
    EXPECT_TRUE(f->ui->RadioButton4->isChecked());
    EXPECT_TRUE(f->ui->RadioButton5->isChecked());
    f->ui->DBEdit2->setText("ESPECIE");
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f->bt_gravaClick());
    EXPECT_EQ(count("TABDESH", "DESCRI = 'ESPECIE' and PLCON = 'X' and PLCONC is null and PLCONH = 'X'"), 1);
}

TEST_F(FpgtoTest, RightsAndTheNfeCode)
{
    ctx.libera[28] = u'N';  // 29: Incluir
    auto f = open();
    prompts->expectInformation("Usuário Não Autorizado..., Acesso Negado...");
    EXPECT_FALSE(f->bt_incluiClick());
    EXPECT_FALSE(f->ui->DBEdit3->isVisibleTo(f.get()));

    controle1On({85});
    ctx.controle1 = QString(84, u'F') + u'V';
    auto g = open();
    EXPECT_TRUE(g->ui->DBEdit3->isVisibleTo(g.get()));
    g->ui->SpeedButton1->click();
    EXPECT_TRUE(g->ui->Memo2->isVisibleTo(g.get()));
    EXPECT_EQ(g->ui->SpeedButton1->text(), "X");
}

}  // namespace financetest
