#include "../FinanceFixture.h"

#include "finance/cheques/U_Cheques.h"
#include "kit/db/DataSet.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Keys.h"
#include "registers/pattern/RegisterPattern.h"
#include "ui_U_Cheques.h"

#include <QApplication>

namespace financetest {

using namespace finance::cheques;

class ClientChequesTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.libera = QString(200, u'S');
        inst.cCliente = 1;
        inst.cliente = QStringLiteral("ANA");
        inst.cVenda = 12;
        inst.dtlan = QDate(2026, 11, 1);
        inst.dtven = QDate(2026, 12, 1);
        inst.valorPa = Money(400);
        insert("CHEQUES", {{"CODIGO", 101}, {"CLIENTE", 1}, {"DOCUMENTO", "5"}, {"PEDIDO", 99}});
        insert("CHEQUES", {{"CODIGO", 102}, {"CLIENTE", 2}, {"DOCUMENTO", "6"}});
    }
    registers::Context ctx;
    finance::receivables::Instalment inst;
};

TEST_F(ClientChequesTest, ListsTheClientsChequesAndNewOnesStartFromTheInstalment)
{
    TF_Cheques f(inst, nullptr, ctx);
    f.show();
    QApplication::setActiveWindow(&f);
    EXPECT_EQ(f.query().recordCount(), 1);  // other orders of the client too, not other clients
    ASSERT_TRUE(f.bt_incluiClick());
    EXPECT_EQ(f.ui->DBEdit5->text(), "ANA");
    EXPECT_EQ(f.ui->DBEdit9->text(), "400,00");
    f.ui->ComboBox1->setFocus();
    f.ui->ComboBox1->setCurrentText("341 - Banco Itaú S.A.");
    f.ui->DBEdit7->setFocus();  // leaving the bank list takes the bank
    f.ui->DBEdit7->setText("77");
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(count("CHEQUES",
                    "CLIENTE = 1 and BANCO = '341' and DOCUMENTO = '77' and VALOR = 400 and PEDIDO = 12 and "
                    "DTVEN = '2026-12-01'"),
              1);
    EXPECT_EQ(clientBankList().size(), 20);
}

// Altering a cheque, entering a box fills it from the instalment only when
// it is empty: passing through them keeps the cheque's own value and order.
TEST_F(ClientChequesTest, AlteringAChequeEnteringItsBoxesFillsOnlyTheEmptyOnes)
{
    exec("update CHEQUES set VALOR = 1000, DTVEN = '2026-12-15' where CODIGO = 101");
    TF_Cheques f(inst, nullptr, ctx);
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(f.bt_alterarClick());
    EXPECT_TRUE(f.ui->DBEdit5->text().isEmpty());
    for (QWidget* box : {static_cast<QWidget*>(f.ui->DBEdit5), static_cast<QWidget*>(f.ui->DBEdit6),
                         static_cast<QWidget*>(f.ui->DBEdit9), static_cast<QWidget*>(f.ui->DBEdit10)}) {
        box->setFocus();
        QApplication::processEvents();
    }
    EXPECT_EQ(f.ui->DBEdit5->text(), "ANA");         // empty: the instalment's client
    EXPECT_EQ(f.ui->DBEdit6->text(), "01/11/2026");  // empty: the instalment's date
    EXPECT_EQ(f.ui->DBEdit9->text(), "1.000,00");    // the cheque's own value
    EXPECT_EQ(f.ui->DBEdit10->text(), "99");         // the cheque's own order
    // Typed over, it stays.
    f.ui->DBEdit5->setText(QStringLiteral("JOSÉ"));
    f.ui->DBEdit7->setFocus();
    QApplication::processEvents();
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(count("CHEQUES", "CODIGO = 101 and EMITENTE = 'JOSÉ' and PEDIDO = 99 and VALOR = 1000"), 1);
}

TEST_F(ClientChequesTest, OpensOnTheNewestChequeSoAlterarAndExcluirActOnIt)
{
    insert("CHEQUES", {{"CODIGO", 103},
                       {"CLIENTE", 1},
                       {"DOCUMENTO", "7"},
                       {"DATA", QDate(2026, 11, 2)},
                       {"DTVEN", QDate(2027, 1, 5)},
                       {"VALOR", 120}});
    for (const bool excluir : {false, true}) {
        SCOPED_TRACE(excluir ? "Excluir" : "Alterar");
        TF_Cheques f(inst, nullptr, ctx);
        f.show();
        ASSERT_EQ(f.query().recordCount(), 2);
        if (excluir) {
            prompts->expectConfirm("Confirma a exclusão?", true);
            ASSERT_TRUE(f.bt_excluirClick());
            EXPECT_EQ(count("CHEQUES", "CODIGO = 103"), 0);
            EXPECT_EQ(count("CHEQUES", "CODIGO = 101"), 1);
        } else {
            ASSERT_TRUE(f.bt_alterarClick());
            EXPECT_EQ(f.query().value("CODIGO").toInt(), 103);
            f.ui->DBEdit7->setText("70");
            prompts->expectConfirm("Confirma a gravação?", true);
            ASSERT_TRUE(f.bt_gravaClick());
            EXPECT_EQ(count("CHEQUES", "CODIGO = 103 and DOCUMENTO = '70'"), 1);
            EXPECT_EQ(count("CHEQUES", "CODIGO = 101 and DOCUMENTO = '5'"), 1);
        }
    }
}

// "Cancela" answered "Não" keeps the edit going as it was, its bank list on;
// "Sim" ends it and the list goes off.
TEST_F(ClientChequesTest, CancelaAnsweredNaoKeepsTheBankListOn)
{
    TF_Cheques f(inst, nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.bt_alterarClick());
    ASSERT_TRUE(f.ui->ComboBox1->isEnabled());
    prompts->expectConfirm(registers::kConfirmCancel, false);
    EXPECT_FALSE(f.bt_cancelaClick());
    EXPECT_TRUE(f.ui->ComboBox1->isEnabled());
    prompts->expectConfirm(registers::kConfirmCancel, true);
    EXPECT_TRUE(f.bt_cancelaClick());
    EXPECT_FALSE(f.ui->ComboBox1->isEnabled());
}

}  // namespace financetest

namespace financetest {

// A date box left empty (emptied by the cashier, or never filled because the
// instalment has no date) or holding no date is told in the shop's words
// before the question, nothing is written, and the cheque stays as typed.
TEST_F(ClientChequesTest, AChequeWithoutItsDatesIsToldAndStaysAsTyped)
{
    struct Case {
        const char* name;
        bool instalmentWithoutDate;
        const char* box;  // emptied by hand, or none
    };
    for (const Case c : {Case{"entry date emptied", false, "DBEdit6"}, Case{"due date emptied", false, "DBEdit8"},
                         Case{"instalment without dates", true, nullptr}}) {
        SCOPED_TRACE(c.name);
        finance::receivables::Instalment i = inst;
        if (c.instalmentWithoutDate)
            i.dtlan = i.dtven = QDate();
        TF_Cheques f(i, nullptr, ctx);
        uitest::showActive(&f);
        ASSERT_TRUE(f.bt_incluiClick());
        for (kit::ui::DateEdit* d : {f.ui->DBEdit6, f.ui->DBEdit8}) {
            d->setFocus();  // entering fills it from the instalment
            QApplication::processEvents();
        }
        if (c.box) {
            auto* d = f.findChild<kit::ui::DateEdit*>(c.box);
            d->setFocus();
            d->selectAll();
            uitest::press(d, Qt::Key_Backspace);
        }
        f.ui->DBEdit7->setFocus();
        f.ui->DBEdit7->setText("88");
        QApplication::processEvents();
        prompts->expectInformation("Data inválida!");
        EXPECT_FALSE(f.bt_gravaClick());
        EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '88'"), 0);
        EXPECT_TRUE(f.ui->bt_grava->isEnabled());
        EXPECT_EQ(f.ui->DBEdit7->text(), "88");

        for (kit::ui::DateEdit* d : {f.ui->DBEdit6, f.ui->DBEdit8})
            if (d->isEmpty())
                d->setDate(QDate(2026, 12, 20));
        prompts->expectConfirm("Confirma a gravação?", true);
        ASSERT_TRUE(f.bt_gravaClick());
        EXPECT_EQ(count("CHEQUES", "DOCUMENTO = '88' and DATA is not null and DTVEN is not null"), 1);
        exec("delete from CHEQUES where DOCUMENTO = '88'");
    }
}

}  // namespace financetest
