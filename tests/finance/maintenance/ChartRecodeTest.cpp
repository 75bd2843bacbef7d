/*
 * Tests the form that replaces one expense code with another in payables (CONTASP) and cash-book
 * rows (CAIXA). Leaving the old-code edit narrows the payables list and fills the memo with
 * matching cash rows; substituir then checks the codes, asks, and writes either everything under
 * the old code or just the selected payable. The tests count rows per code in both tables, which
 * shows what moved and what stayed. They also cover a failure halfway, a change from another seat,
 * and the check for cash rows whose expense code is not in the chart.
 */
#include "../PayablesFixture.h"

#include "finance/FinanceForms.h"
#include "finance/maintenance/ChartRecode.h"
#include "finance/maintenance/U_Mdcontas.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/CommitOrTell.h"
#include "shell/FormRegistry.h"
#include "ui_U_Mdcontas.h"

#include <QPlainTextEdit>

namespace financetest::chartrecode {

using namespace finance::maintenance;

class ChartRecodeTest : public PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        // The chart holds 5010, 5120 and 5130. Three payables and two cash rows start at 5120, the
        // code the tests replace; one payable and one cash row at 5010 are there to show that
        // other codes are left alone.
        expense(1, "5010", "AGUA");
        expense(2, "5120", "ALUGUEL");
        expense(3, "5130", "CONDOMINIO");
        for (int i = 0; i < 3; ++i)
            payables.append(payable("5120"));
        other = payable("5010");
        cashRow(11, "5120", "ALUGUEL LOJA");
        cashRow(12, "5120", "ALUGUEL DEPOSITO");
        cashRow(13, "5010", "CONTA DE AGUA");
    }
    int payable(const QString& plcon)
    {
        // The title is created first and re-coded by its key afterwards, as title() is given only
        // the amount.
        const int key = title("100,00");
        exec("update CONTASP set PLCON = :p where CODIGO = :c", {{"p", plcon}, {"c", key}});
        return key;
    }
    void cashRow(int code, const QString& plcon, const QString& hist)
    {
        insert("CAIXA", {{"CODIGO", code},
                         {"CONTA", "CX"},
                         {"DEBIT", 100},
                         {"CREDI", 0},
                         {"DTLAN", QDate(2024, 3, 5)},
                         {"PLCON", plcon},
                         {"HIST", hist}});
    }
    static QStringList memo(TF_Mdcontas& f)
    {
        const QString text = f.ui->Memo1->toPlainText();
        // Splitting an empty text would give a list with one empty string, so an empty memo is
        // turned into an empty list here.
        return text.isEmpty() ? QStringList{} : text.split(u'\n');
    }
    // Types the old code and leaves the edit, as the user does.
    static void chooseOld(TF_Mdcontas& f, const QString& code)
    {
        // The handlers are called directly because setting the text moves no focus. The exit
        // handler does the work: it looks up the description and reads the payables and cash rows
        // of the code.
        f.Edit9Enter();
        f.ui->Edit9->setText(code);
        f.Edit9Exit();
    }
    int coded(const QString& table, const QString& plcon) { return count(table, "PLCON = :p", {{"p", plcon}}); }

    QList<int> payables;
    int other = 0;
};

TEST_F(ChartRecodeTest, AllOfTheCodeMovesItsPayablesAndCashBookRowsTogether)
{
    TF_Mdcontas f(nullptr, ctx);
    EXPECT_EQ(f.payables().recordCount(), 4);  // every payable at opening
    chooseOld(f, "5120");
    EXPECT_EQ(f.payables().recordCount(), 3);
    EXPECT_EQ(f.ui->Label16->text(), "ALUGUEL");
    EXPECT_EQ(memo(f), (QStringList{"PLCON = 5120 - ALUGUEL LOJA", "PLCON = 5120 - ALUGUEL DEPOSITO"}));
    f.ui->Edit10->setText("5130");
    prompts->expectConfirm(QString::fromUtf8("Confirma a substituição?"), true);
    ASSERT_TRUE(f.substituir());
    EXPECT_EQ(coded("CONTASP", "5130"), 3);
    EXPECT_EQ(coded("CAIXA", "5130"), 2);
    EXPECT_EQ(coded("CONTASP", "5010"), 1);
    EXPECT_EQ(coded("CAIXA", "5010"), 1);
    // The memo is rewritten with the new code for the same two cash rows, replacing the earlier
    // lines instead of adding to them.
    EXPECT_EQ(memo(f), (QStringList{"PLCON ATUAL: 5130 - ALUGUEL LOJA", "PLCON ATUAL: 5130 - ALUGUEL DEPOSITO"}));
    // Only the code moved: the rest of each row is as it was.
    EXPECT_EQ(count("CONTASP", "PLCON = '5130' and DEBIT = 100 and HIST = 'ALUGUEL' and PC = '0'"), 3);
    EXPECT_EQ(count("CAIXA", "PLCON = '5130' and DEBIT = 100 and CONTA = 'CX'"), 2);
    EXPECT_EQ(f.payables().recordCount(), 0);  // the old code's list, read again
}

TEST_F(ChartRecodeTest, AFailureAtTheFourthRowLeavesAllFiveAtTheOldCode)
{
    // The exception must exist before the trigger that names it can be created.
    exec("create exception E_TESTE 'x'");
    // Refuses the update of cash row 11 alone. The three payables and row 12 could be written, so
    // finding none of them at 5130 proves that all five rows share one transaction.
    exec("create trigger T_TESTE for CAIXA before update as begin if (old.CODIGO = 11) then exception E_TESTE; end");
    TF_Mdcontas f(nullptr, ctx);
    chooseOld(f, "5120");
    f.ui->Edit10->setText("5130");
    prompts->expectConfirm(QString::fromUtf8("Confirma a substituição?"), true)
        .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kServerRefused);
    EXPECT_FALSE(f.substituir());
    EXPECT_EQ(coded("CONTASP", "5120"), 3);
    EXPECT_EQ(coded("CAIXA", "5120"), 2);
    EXPECT_EQ(coded("CONTASP", "5130") + coded("CAIXA", "5130"), 0);
    EXPECT_EQ(f.payables().recordCount(), 3);
}

TEST_F(ChartRecodeTest, TheCodesAreCheckedBeforeTheQuestion)
{
    // Puts one payable and one cash row under 5990, a code the chart lacks, so each table has a
    // single row to follow through the cases.
    exec("update CONTASP set PLCON = '5990' where CODIGO = :c", {{"c", payables[0]}});
    cashRow(14, "5990", "SEM CONTA");
    struct Case {
        const char* oldCode;
        const char* newCode;
        const char* refusal;  // nullptr: re-coded
    };
    // The accepted case has to stay last: it moves the 5990 rows that the refused cases count. An
    // empty new code gets the same refusal as an unknown one, while an empty old code has its own
    // text.
    const Case cases[] = {
        {"", "5130", "Informe a conta da despesa a ser substituída."},
        {"5990", "5991", "Codigo inexistente"},
        {"5990", "", "Codigo inexistente"},
        {"5990", "5130", nullptr},  // an old code the chart lacks still moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldCode + std::string(" -> ") + c.newCode);
        TF_Mdcontas f(nullptr, ctx);
        // With no old code the edit is never visited, so the notice raised on leaving it is not
        // expected either.
        if (*c.oldCode) {
            prompts->expectInformation("Codigo inexistente");  // 5990 is not in the chart
            chooseOld(f, c.oldCode);
            EXPECT_TRUE(f.ui->Label16->text().isEmpty());
        }
        f.ui->Edit10->setText(c.newCode);
        if (c.refusal) {
            prompts->expectInformation(QString::fromUtf8(c.refusal));
            EXPECT_FALSE(f.substituir());
            EXPECT_EQ(coded("CONTASP", "5990"), 1);
            EXPECT_EQ(coded("CAIXA", "5990"), 1);
        } else {
            prompts->expectConfirm(QString::fromUtf8("Confirma a substituição?"), true);
            EXPECT_TRUE(f.substituir());
            EXPECT_EQ(coded("CONTASP", "5990") + coded("CAIXA", "5990"), 0);
            EXPECT_EQ(memo(f), QStringList{"PLCON ATUAL: 5130 - SEM CONTA"});
        }
    }
    // The one payable and no more: those at 5120 were not drawn into the replacement.
    EXPECT_EQ(coded("CONTASP", "5130"), 1);
    EXPECT_EQ(coded("CAIXA", "5120"), 2);
}

TEST_F(ChartRecodeTest, OnlyTheSelectedPayableMovesAndNoCashBookRow)
{
    TF_Mdcontas f(nullptr, ctx);
    chooseOld(f, "5120");
    // The second of three payables, so a write that took the first row regardless of the selection
    // would be caught.
    f.payables().moveTo(1);
    // Read before the replacement, because afterwards the payable leaves the list of the old code.
    const int chosen = f.payables().field("CODIGO").asInt();
    f.ui->RadioButton2->setChecked(true);
    f.ui->Edit10->setText("5130");
    prompts->expectConfirm(QString::fromUtf8("Confirma a substituição?"), true);
    ASSERT_TRUE(f.substituir());
    EXPECT_EQ(count("CONTASP", "PLCON = '5130' and CODIGO = :c", {{"c", chosen}}), 1);
    EXPECT_EQ(coded("CONTASP", "5130"), 1);
    EXPECT_EQ(coded("CAIXA", "5120"), 2);
    EXPECT_EQ(memo(f).size(), 2);  // still the old code's rows
    EXPECT_EQ(f.payables().recordCount(), 2);
    // Answered no: nothing moves.
    prompts->expectConfirm(QString::fromUtf8("Confirma a substituição?"), false);
    EXPECT_FALSE(f.substituir());
    EXPECT_EQ(coded("CONTASP", "5130"), 1);
}

TEST_F(ChartRecodeTest, TheCheckListsCashBookRowsWhoseExpenseCodeTheChartLacks)
{
    cashRow(14, "5990", "SEM CONTA");
    // Neither 1010 nor 0000 is in the chart of expenses set up here, yet they must not be
    // reported: the check passes over them, as the progress maximum of 4 shows.
    cashRow(15, "1010", "RECEBIMENTO");
    cashRow(16, "0000", "TRANSFERENCIA");
    TF_Mdcontas f(nullptr, ctx);
    // Text already in the memo must survive, since the check appends its lines.
    f.ui->Memo1->appendPlainText("ANTES");
    f.ui->Button1->click();
    EXPECT_EQ(memo(f), (QStringList{"ANTES", "PLCON = 5990 - SEM CONTA"}));
    EXPECT_EQ(f.ui->ProgressBar1->maximum(), 4);  // 5010, 5120 twice, 5990
    EXPECT_EQ(f.ui->ProgressBar1->value(), 4);
    EXPECT_TRUE(f.ui->Button1->isEnabled());
}

TEST_F(ChartRecodeTest, TheSearchFillsTheNewCodeAndItsDescription)
{
    TF_Mdcontas f(nullptr, ctx);
    testsupport::ScriptedModalsGuard forms;
    // Accepts the search without choosing a row, so the form receives the one current at opening,
    // 5010.
    forms->expect("TF_Pesplano", [](QDialog& d) { d.accept(); });
    f.ui->SpeedButton1->click();
    EXPECT_EQ(f.ui->Edit10->text(), "5010");
    EXPECT_EQ(f.ui->Label12->text(), "AGUA");
}

TEST_F(ChartRecodeTest, OpensFromTheMenuByItsName)
{
    finance::registerUtilityForms();
    ASSERT_TRUE(shell::isFormRegistered("TF_Mdcontas"));
    testsupport::ScriptedModalsGuard forms;
    // The scripted dialog closes at once; otherwise openForm would wait for a user.
    forms->expect("TF_Mdcontas", QDialog::Rejected);
    shell::openForm("TF_Mdcontas");
    EXPECT_EQ(forms->opened(), QStringList{"TF_Mdcontas"});
}

using ChartRecodeTwoSeats = ChartRecodeTest;

TEST_F(ChartRecodeTwoSeats, APayableAnotherSeatReCodedIsNotWrittenOver)
{
    TF_Mdcontas f(nullptr, ctx);
    chooseOld(f, "5120");
    const int chosen = f.payables().field("CODIGO").asInt();
    // A second connection, so the form cannot know of the change until it writes.
    auto seat = openAnother();
    {
        // The block commits and ends this transaction before the form saves, so the form meets a
        // changed row and not one still held by an open transaction.
        kit::db::Transaction tr(*seat);
        kit::db::execute(tr, "update CONTASP set PLCON = '5010' where CODIGO = :c", {{"c", chosen}});
        tr.commit();
    }
    f.ui->RadioButton2->setChecked(true);
    f.ui->Edit10->setText("5130");
    prompts->expectConfirm(QString::fromUtf8("Confirma a substituição?"), true)
        .expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
    EXPECT_FALSE(f.substituir());
    EXPECT_EQ(coded("CONTASP", "5130"), 0);
    // The code set by the other seat stands, and the refusal did not put 5120 back.
    EXPECT_EQ(count("CONTASP", "PLCON = '5010' and CODIGO = :c", {{"c", chosen}}), 1);
}

}  // namespace financetest::chartrecode
