#include "../FinanceFixture.h"

#include "finance/cashcorrection/CashCorrection.h"
#include "finance/cashcorrection/U_Modlanc.h"
#include "kit/db/DataSet.h"
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/text/Format.h"
#include "kit/ui/CommitOrTell.h"
#include "ui_U_Modlanc.h"

#include <QComboBox>
#include <QPushButton>

namespace financetest {

using namespace finance::cashcorrection;

class CashCorrectionTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        ctx = mariasContext();
        ctx.master = true;
        insert("CONTAS", {{"CONTA", "BB"}, {"BANCO", "237"}, {"DESCRI", "BANCO"}, {"SALDO", 999}});
        insert("TABDES", {{"CODIGO", 1}, {"PLCON", "5010"}, {"DESCRI", "ALUGUEL"}});
        insert("TABDES", {{"CODIGO", 2}, {"PLCON", "5020"}, {"DESCRI", "LUZ"}});
        // A receipt, an expense, a transfer, and an expense whose journal row
        // was written with another history.
        posting("CAIXA", 1, "CX", 0, 150, "1030", "RECEBIMENTO PEDIDO 7", QDate(2024, 3, 5));
        posting("LANCRE", 11, "CX", 0, 150, "1030", "RECEBIMENTO PEDIDO 7", QDate(2024, 3, 5));
        posting("CAIXA", 2, "CX", 80, 0, "5010", "ALUGUEL MARCO", QDate(2024, 3, 6));
        posting("LANDEB", 21, "CX", 80, 0, "5010", "ALUGUEL MARCO", QDate(2024, 3, 6));
        posting("CAIXA", 3, "CX", 40, 0, "0000", "TRANSFERENCIA", QDate(2024, 3, 7));
        posting("CAIXA", 4, "CX", 30, 0, "5010", "LUZ", QDate(2024, 3, 8));
        posting("LANDEB", 41, "CX", 30, 0, "5010", "LUZ MARCO", QDate(2024, 3, 8));
    }
    void posting(const QString& table, int code, const char* conta, double debit, double credit, const char* plcon,
                 const char* hist, const QDate& date)
    {
        insert(table, {{"CODIGO", code},
                       {"BANCO", "001"},
                       {"CONTA", conta},
                       {"TITUL", "LOJA"},
                       {"DEBIT", debit},
                       {"CREDI", credit},
                       {"PLCON", plcon},
                       {"HIST", hist},
                       {"HIST1", "H1"},
                       {"DTLAN", date}});
    }
    std::unique_ptr<TF_Modlanc> selected(const QDate& from = QDate(2024, 3, 1), const QDate& to = QDate(2024, 3, 31))
    {
        auto f = std::make_unique<TF_Modlanc>(nullptr, ctx);
        f->ui->MaskEdit1->setDate(from);
        f->ui->MaskEdit2->setDate(to);
        f->selecionar();
        return f;
    }
    QString rowOf(const QString& table, int code)
    {
        return scalar(QStringLiteral("select BANCO || '|' || CONTA || '|' || DTLAN || '|' || PLCON || '|' || HIST || "
                                     "'|' || HIST1 from %1 where CODIGO = %2")
                          .arg(table)
                          .arg(code))
            .toString();
    }
    registers::Context ctx;
};

TEST_F(CashCorrectionTest, AReceiptKeepsItsCodeWithItsCreditRowAndTheOldPostingIsKept)
{
    auto f = selected();
    ASSERT_EQ(f->caixa().recordCount(), 3);  // the transfer is left out
    ASSERT_TRUE(f->caixa().locate("CODIGO", 1));
    f->carregar();
    EXPECT_EQ(f->credits().recordCount(), 1);
    EXPECT_FALSE(f->debits().isActive());
    EXPECT_EQ(f->account().field("CONTA").asString(), "CX");
    EXPECT_EQ(f->ui->RealEdit1->text(), "150,00");
    EXPECT_EQ(f->ui->DBLookupComboBox1->currentData().toString(), "CX");
    // A revenue code, not in the expense chart: the list shows the code the
    // posting keeps, and is closed (only an expense takes another code).
    EXPECT_EQ(f->ui->DBLookupComboBox2->currentData().toString(), "1030");
    EXPECT_TRUE(f->ui->DBLookupComboBox2->currentText().startsWith("1030"));
    EXPECT_FALSE(f->ui->DBLookupComboBox2->isEnabled());
    EXPECT_EQ(f->ui->MaskEdit3->date(), QDate(2024, 3, 5));
    EXPECT_EQ(f->ui->Edit1->text(), "RECEBIMENTO PEDIDO 7");

    f->ui->BitBtn2->click();
    EXPECT_FALSE(f->ui->BitBtn2->isEnabled());
    EXPECT_TRUE(f->ui->BitBtn5->isEnabled());
    f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("BB"));
    f->ui->MaskEdit3->setDate(QDate(2024, 3, 9));
    f->ui->Edit2->setText("CORRIGIDO");
    prompts->expectConfirm(kConfirmaAlterar, true);
    ASSERT_TRUE(f->gravar());
    EXPECT_TRUE(f->ui->BitBtn2->isEnabled());
    EXPECT_FALSE(f->ui->BitBtn5->isEnabled());
    EXPECT_EQ(rowOf("CAIXA", 1), "237|BB|2024-03-09|1030|RECEBIMENTO PEDIDO 7|CORRIGIDO");
    EXPECT_EQ(rowOf("LANCRE", 11), "237|BB|2024-03-09|1030|RECEBIMENTO PEDIDO 7|CORRIGIDO");
    EXPECT_EQ(count("MOD_CAIXA",
                    "COD_CAIXA = 1 and BANCO = '001' and CONTA = 'CX' and TITUL = 'LOJA' and "
                    "CREDI = 150 and DEBIT = 0 and DTLAN = '2024-03-05' and PLCON = '1030' and "
                    "HIST1 = 'H1' and COD_USUARIO = 7 and USUARIO = 'MARIA' and "
                    "STATUS = 'Alteração' and N_CHEQUE is null"),
              1);
    EXPECT_EQ(scalar("select cast(DATA as date) from MOD_CAIXA").toDate(), QDate::currentDate());

    // Leaving works every balance out from the cash book.
    ASSERT_TRUE(f->sair());
    EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'CX'"), Money(-150));  // 0 - (80 + 40 + 30)
    EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'BB'"), Money(150));
}

TEST_F(CashCorrectionTest, AnExpenseTakesTheChosenCodeWhileAnUnmatchedJournalIsLeftAlone)
{
    auto f = selected();
    ASSERT_TRUE(f->caixa().locate("CODIGO", 2));
    EXPECT_EQ(f->debits().recordCount(), 1);
    EXPECT_EQ(f->ui->DBLookupComboBox2->currentData().toString(), "5010");
    f->ui->BitBtn2->click();
    f->ui->DBLookupComboBox2->setCurrentIndex(f->ui->DBLookupComboBox2->findData("5020"));
    prompts->expectConfirm(kConfirmaAlterar, true);
    ASSERT_TRUE(f->gravar());
    EXPECT_EQ(rowOf("CAIXA", 2), "001|CX|2024-03-06|5020|ALUGUEL MARCO|H1");
    EXPECT_EQ(rowOf("LANDEB", 21), "001|CX|2024-03-06|5020|ALUGUEL MARCO|H1");

    ASSERT_TRUE(f->caixa().locate("CODIGO", 4));
    EXPECT_TRUE(f->debits().isEmpty());
    f->ui->BitBtn2->click();
    f->ui->DBLookupComboBox2->setCurrentIndex(f->ui->DBLookupComboBox2->findData("5020"));
    prompts->expectConfirm(kConfirmaAlterar, true);
    ASSERT_TRUE(f->gravar());
    EXPECT_EQ(rowOf("CAIXA", 4), "001|CX|2024-03-08|5020|LUZ|H1");
    EXPECT_EQ(rowOf("LANDEB", 41), "001|CX|2024-03-08|5010|LUZ MARCO|H1");

    // "Não": nothing written, back to idle.
    f->ui->BitBtn2->click();
    f->ui->Edit1->setText("OUTRO");
    prompts->expectConfirm(kConfirmaAlterar, false);
    EXPECT_FALSE(f->gravar());
    EXPECT_TRUE(f->ui->BitBtn2->isEnabled());
    EXPECT_EQ(count("MOD_CAIXA"), 2);
}

// Two payments of the same monthly bill share account, amount and history:
// each correction finds its own journal row by the posting's date and code,
// never the other month's. Rows that still cannot be told apart are left
// alone, and only the cash book is corrected.
TEST_F(CashCorrectionTest, TwinMonthlyPaymentsEachCorrectTheirOwnJournalRow)
{
    posting("CAIXA", 5, "CX", 1500, 0, "5010", "IMOBILIARIA CENTRO", QDate(2024, 1, 10));
    posting("LANDEB", 51, "CX", 1500, 0, "5010", "IMOBILIARIA CENTRO", QDate(2024, 1, 10));
    posting("CAIXA", 6, "CX", 1500, 0, "5010", "IMOBILIARIA CENTRO", QDate(2024, 7, 10));
    posting("LANDEB", 61, "CX", 1500, 0, "5010", "IMOBILIARIA CENTRO", QDate(2024, 7, 10));
    auto f = selected(QDate(2024, 7, 1), QDate(2024, 7, 31));
    ASSERT_TRUE(f->caixa().locate("CODIGO", 6));
    f->carregar();
    ASSERT_EQ(f->debits().recordCount(), 1);
    EXPECT_EQ(f->debits().field("CODIGO").asInt(), 61);
    f->ui->BitBtn2->click();
    f->ui->MaskEdit3->setDate(QDate(2024, 7, 11));
    prompts->expectConfirm(kConfirmaAlterar, true);
    ASSERT_TRUE(f->gravar());
    EXPECT_EQ(rowOf("LANDEB", 61), "001|CX|2024-07-11|5010|IMOBILIARIA CENTRO|H1");
    EXPECT_EQ(rowOf("LANDEB", 51), "001|CX|2024-01-10|5010|IMOBILIARIA CENTRO|H1");

    // The same day twice: neither journal row is taken for the other.
    posting("CAIXA", 7, "CX", 1500, 0, "5010", "IMOBILIARIA CENTRO", QDate(2024, 7, 20));
    posting("LANDEB", 71, "CX", 1500, 0, "5010", "IMOBILIARIA CENTRO", QDate(2024, 7, 20));
    posting("LANDEB", 72, "CX", 1500, 0, "5010", "IMOBILIARIA CENTRO", QDate(2024, 7, 20));
    f->selecionar();
    ASSERT_TRUE(f->caixa().locate("CODIGO", 7));
    f->carregar();
    f->ui->BitBtn2->click();
    f->ui->MaskEdit3->setDate(QDate(2024, 7, 21));
    prompts->expectConfirm(kConfirmaAlterar, true);
    ASSERT_TRUE(f->gravar());
    EXPECT_EQ(rowOf("CAIXA", 7), "001|CX|2024-07-21|5010|IMOBILIARIA CENTRO|H1");
    EXPECT_EQ(rowOf("LANDEB", 71), "001|CX|2024-07-20|5010|IMOBILIARIA CENTRO|H1");
    EXPECT_EQ(rowOf("LANDEB", 72), "001|CX|2024-07-20|5010|IMOBILIARIA CENTRO|H1");
}

// A posting whose cash date another screen corrected alone no longer
// matches its journal row by date: its one row of the same account, amount
// and history is still the one corrected with it.
TEST_F(CashCorrectionTest, APostingWhoseCashDateWasCorrectedAloneStillCorrectsItsJournalRow)
{
    posting("CAIXA", 8, "CX", 320, 0, "5010", "CONTA DE LUZ", QDate(2024, 7, 12));
    posting("LANDEB", 81, "CX", 320, 0, "5010", "CONTA DE LUZ", QDate(2024, 7, 10));
    auto f = selected(QDate(2024, 7, 1), QDate(2024, 7, 31));
    ASSERT_TRUE(f->caixa().locate("CODIGO", 8));
    f->carregar();
    ASSERT_EQ(f->debits().recordCount(), 1);
    f->ui->BitBtn2->click();
    f->ui->MaskEdit3->setDate(QDate(2024, 7, 13));
    prompts->expectConfirm(kConfirmaAlterar, true);
    ASSERT_TRUE(f->gravar());
    EXPECT_EQ(rowOf("CAIXA", 8), "001|CX|2024-07-13|5010|CONTA DE LUZ|H1");
    EXPECT_EQ(rowOf("LANDEB", 81), "001|CX|2024-07-13|5010|CONTA DE LUZ|H1");
}

// A credit keeps the revenue code it was posted under, in the cash book and
// in its credit row, so the code's listings still find it after a typo in
// its history is fixed; only a posting that carries no code takes "1010".
TEST_F(CashCorrectionTest, ACorrectedCreditKeepsItsRevenueCode)
{
    struct Case {
        int code;
        const char* plcon;
        const char* cash;     // the posting after "Gravar"
        const char* journal;  // its credit row
    };
    const Case cases[] = {
        // ALUGUEL, a revenue of its own
        {6, "1020", "001|CX|2024-03-11|1020|ALUGUEL SALA 2|H1", "001|CX|2024-03-11|1020|ALUGUEL SALA 2|H1"},
        // no code: the receipts' code
        {7, "", "001|CX|2024-03-11|1010|ALUGUEL SALA 2|H1", "001|CX|2024-03-11|1010|ALUGUEL SALA 2|H1"},
        // "5000" is in neither journal, and keeps its code too
        {8, "5000", "001|CX|2024-03-11|5000|ALUGUEL SALA 2|H1", "001|CX|2024-03-11|5000|ALUGEL SALA 2|H1"},
    };
    for (const Case& c : cases) {
        posting("CAIXA", c.code, "CX", 0, 500, c.plcon, "ALUGEL SALA 2", QDate(2024, 3, 11));
        posting("LANCRE", c.code * 10, "CX", 0, 500, c.plcon, "ALUGEL SALA 2", QDate(2024, 3, 11));
    }
    auto f = selected();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plcon);
        ASSERT_TRUE(f->caixa().locate("CODIGO", c.code));
        f->carregar();
        // The list shows the code "Gravar" keeps, closed.
        const QString kept = QString::fromLatin1(c.cash).section(u'|', 3, 3);
        EXPECT_EQ(f->ui->DBLookupComboBox2->currentData().toString(), kept);
        EXPECT_FALSE(f->ui->DBLookupComboBox2->isEnabled());
        f->ui->BitBtn2->click();
        f->ui->Edit1->setText("ALUGUEL SALA 2");
        prompts->expectConfirm(kConfirmaAlterar, true);
        ASSERT_TRUE(f->gravar());
        EXPECT_EQ(rowOf("CAIXA", c.code), c.cash);
        EXPECT_EQ(rowOf("LANCRE", c.code * 10), c.journal);
    }
}

// The credit of a reversal under an expense code starts the plan list on its
// own code, even where the expense chart holds a "1010" line: a correction
// of its history alone leaves the code as it was.
TEST_F(CashCorrectionTest, AReversalUnderAnExpenseCodeKeepsItsCode)
{
    insert("TABDES", {{"CODIGO", 3}, {"PLCON", "1010"}, {"DESCRI", "DIVERSOS"}});
    posting("CAIXA", 5, "CX", 0, 80, "5010", "ESTORNO DE LANÇAMENTO", QDate(2024, 3, 10));
    auto f = selected();
    ASSERT_TRUE(f->caixa().locate("CODIGO", 5));
    f->carregar();
    EXPECT_EQ(f->ui->DBLookupComboBox2->currentData().toString(), "5010");
    EXPECT_TRUE(f->ui->DBLookupComboBox2->isEnabled());
    f->ui->BitBtn2->click();
    f->ui->Edit2->setText("CORRIGIDO");
    prompts->expectConfirm(kConfirmaAlterar, true);
    ASSERT_TRUE(f->gravar());
    EXPECT_EQ(rowOf("CAIXA", 5), QString::fromUtf8("001|CX|2024-03-10|5010|ESTORNO DE LANÇAMENTO|CORRIGIDO"));
}

// A posting moved to another account takes its amount along when "Gravar"
// commits the move: the balances read right at once, before any "Sair".
TEST_F(CashCorrectionTest, AMovedPostingMovesItsAmountBetweenTheBalancesOnGravar)
{
    struct Case {
        int posting;
        const char* to;
        Money cx, bb;  // the balances after its "Gravar"
    };
    const Case cases[] = {
        {1, "BB", Money(-150), Money(1149)},  // a receipt of 150,00 leaves CX (no balance yet) for BB
        {2, "BB", Money(-70), Money(1069)},   // an expense of 80,00 goes with it
        {4, "CX", Money(-70), Money(1069)},   // kept on its account: nothing moves
        {1, "CX", Money(80), Money(919)},     // and back again
    };
    auto f = selected();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.posting);
        ASSERT_TRUE(f->caixa().locate("CODIGO", c.posting));
        f->ui->BitBtn2->click();
        f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData(c.to));
        prompts->expectConfirm(kConfirmaAlterar, true);
        ASSERT_TRUE(f->gravar());
        EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'CX'"), c.cx);
        EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'BB'"), c.bb);
    }

    // A move whose journal row cannot be written moves no money either.
    exec("create exception E_TESTE 'x'");
    exec("create trigger T_TESTE for LANDEB before update as begin exception E_TESTE; end");
    ASSERT_TRUE(f->caixa().locate("CODIGO", 2));
    f->ui->BitBtn2->click();
    f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("CX"));
    prompts->expectConfirm(kConfirmaAlterar, true).expectInformation(kErroGravacao + u'\n' + kit::db::kServerRefused);
    EXPECT_FALSE(f->gravar());
    EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'CX'"), Money(80));
    EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'BB'"), Money(919));
    EXPECT_EQ(rowOf("CAIXA", 2).section('|', 1, 1), "BB");
}

// A posting clicked during "Alterar" fills the boxes, and "Gravar" writes
// that posting: never the first one's values onto it, nor the first one.
TEST_F(CashCorrectionTest, APostingClickedDuringAlterarIsTheOneWritten)
{
    auto f = selected();
    ASSERT_TRUE(f->caixa().locate("CODIGO", 2));
    f->ui->BitBtn2->click();
    f->ui->Edit2->setText("DIGITADO NO 2");
    ASSERT_TRUE(f->caixa().locate("CODIGO", 1));
    EXPECT_EQ(f->ui->Edit1->text(), "RECEBIMENTO PEDIDO 7");
    EXPECT_EQ(f->ui->Edit2->text(), "H1");
    f->ui->Edit2->setText("CORRIGIDO");
    prompts->expectConfirm(kConfirmaAlterar, true);
    ASSERT_TRUE(f->gravar());
    EXPECT_EQ(rowOf("CAIXA", 1), "001|CX|2024-03-05|1030|RECEBIMENTO PEDIDO 7|CORRIGIDO");
    EXPECT_EQ(rowOf("CAIXA", 2), "001|CX|2024-03-06|5010|ALUGUEL MARCO|H1");
}

// A correction given up ("Cancelar", or "Gravar" answered "Não") shows the
// posting as stored again, so a later "Gravar" writes only what is typed
// then: never the account and history given up, nor the money's move.
TEST_F(CashCorrectionTest, ACorrectionGivenUpLeavesNothingTypedForTheNextGravar)
{
    for (const bool byCancelar : {true, false}) {
        SCOPED_TRACE(byCancelar ? "Cancelar" : "Gravar, Não");
        auto f = selected();
        ASSERT_TRUE(f->caixa().locate("CODIGO", 2));
        f->ui->BitBtn2->click();
        f->ui->DBLookupComboBox1->setCurrentIndex(f->ui->DBLookupComboBox1->findData("BB"));
        f->ui->Edit1->setText("CANCELADO");
        if (byCancelar) {
            f->ui->BitBtn4->click();
        } else {
            prompts->expectConfirm(kConfirmaAlterar, false);
            EXPECT_FALSE(f->gravar());
        }
        EXPECT_EQ(f->ui->DBLookupComboBox1->currentData().toString(), "CX");
        EXPECT_EQ(f->ui->Edit1->text(), "ALUGUEL MARCO");
        EXPECT_TRUE(f->ui->BitBtn2->isEnabled());

        f->ui->BitBtn2->click();
        f->ui->Edit2->setText("SO HIST1");
        prompts->expectConfirm(kConfirmaAlterar, true);
        ASSERT_TRUE(f->gravar());
        EXPECT_EQ(rowOf("CAIXA", 2), "001|CX|2024-03-06|5010|ALUGUEL MARCO|SO HIST1");
        EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'BB'"), Money(999));
        exec("update CAIXA set HIST1 = 'H1' where CODIGO = 2");
    }
}

// A period with no posting shows none: neither the boxes nor the account of
// the posting shown before stay.
TEST_F(CashCorrectionTest, APeriodWithNoPostingLeavesNothingOfTheOneShownBefore)
{
    auto f = selected();
    ASSERT_TRUE(f->caixa().locate("CODIGO", 2));
    ASSERT_EQ(f->ui->Edit1->text(), "ALUGUEL MARCO");
    f->ui->MaskEdit1->setDate(QDate(2024, 3, 7));
    f->ui->MaskEdit2->setDate(QDate(2024, 3, 7));  // only the transfer
    prompts->expectInformation(kSemLancamentos);
    EXPECT_FALSE(f->selecionar());
    EXPECT_EQ(f->ui->Edit1->text(), "");
    EXPECT_EQ(f->ui->Edit2->text(), "");
    EXPECT_FALSE(f->ui->MaskEdit3->date().isValid());
    EXPECT_EQ(f->ui->RealEdit1->money(), Money());
    EXPECT_EQ(f->ui->DBLookupComboBox1->currentIndex(), -1);
    EXPECT_EQ(f->ui->DBLookupComboBox2->currentIndex(), -1);
    EXPECT_FALSE(f->account().isActive() && !f->account().isEmpty());
}

TEST_F(CashCorrectionTest, RefusalsAndFailuresWriteNothing)
{
    prompts->expectInformation(kSemLancamentos);
    selected(QDate(2024, 3, 7), QDate(2024, 3, 7));  // only the transfer

    auto f = selected();
    ASSERT_TRUE(f->caixa().locate("CODIGO", 2));
    f->ui->BitBtn2->click();
    f->ui->MaskEdit3->setText("31/02/2024");
    prompts->expectInformation(kit::text::notADate("31/02/2024"));
    EXPECT_FALSE(f->gravar());

    // Another seat changed the posting meanwhile.
    f->ui->MaskEdit3->setDate(QDate(2024, 3, 6));
    exec("update CAIXA set HIST = 'OUTRA MAO' where CODIGO = 2");
    prompts->expectConfirm(kConfirmaAlterar, true).expectInformation(kErroGravacao + u'\n' + kit::db::kRowChangedText);
    EXPECT_FALSE(f->gravar());

    // The journal row cannot be written: the copy and the posting stay as
    // they were.
    f->selecionar();
    ASSERT_TRUE(f->caixa().locate("CODIGO", 1));
    exec("create exception E_TESTE 'x'");
    exec("create trigger T_TESTE for LANCRE before update as begin exception E_TESTE; end");
    f->ui->BitBtn2->click();
    f->ui->Edit1->setText("NOVO");
    prompts->expectConfirm(kConfirmaAlterar, true).expectInformation(kErroGravacao + u'\n' + kit::db::kServerRefused);
    EXPECT_FALSE(f->gravar());
    EXPECT_EQ(count("MOD_CAIXA"), 0);
    EXPECT_EQ(rowOf("CAIXA", 1), "001|CX|2024-03-05|1030|RECEBIMENTO PEDIDO 7|H1");

    // Leaving without a correction still works out every balance.
    ASSERT_TRUE(f->sair());
    EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'BB'"), Money(0));
    EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'CX'"), Money(0));  // 150 - 150
}

class CashCorrectionTwoSeats : public CashCorrectionTest {};

// "Gravar" refused because another seat changed the posting meanwhile keeps
// the correction open with what was typed, over the posting read again: the
// next "Gravar" writes what was typed and keeps the other seat's history.
TEST_F(CashCorrectionTwoSeats, AGravarRefusedAsChangedKeepsTheCorrectionOpenOverThePostingReadAgain)
{
    auto f = selected();
    ASSERT_TRUE(f->caixa().locate("CODIGO", 2));
    f->ui->BitBtn2->click();
    f->ui->Edit2->setText("DIGITADO");
    {
        auto other = openAnother();
        kit::db::Transaction tr(*other);
        kit::db::execute(tr, "update CAIXA set HIST = 'OUTRA MAO' where CODIGO = 2");
    }
    prompts->expectConfirm(kConfirmaAlterar, true).expectInformation(kErroGravacao + u'\n' + kit::db::kRowChangedText);
    EXPECT_FALSE(f->gravar());
    EXPECT_TRUE(f->ui->BitBtn5->isEnabled());
    EXPECT_FALSE(f->ui->BitBtn2->isEnabled());
    EXPECT_EQ(f->ui->Edit2->text(), "DIGITADO");
    EXPECT_EQ(f->ui->Edit1->text(), "OUTRA MAO");
    EXPECT_EQ(count("MOD_CAIXA"), 0);

    prompts->expectConfirm(kConfirmaAlterar, true);
    ASSERT_TRUE(f->gravar());
    EXPECT_EQ(rowOf("CAIXA", 2), "001|CX|2024-03-06|5010|OUTRA MAO|DIGITADO");
}

// "Sair" while another seat holds an account: the window's text and why, no
// balance written, and the window closes all the same.
TEST_F(CashCorrectionTwoSeats, LeavingWhileAnAccountIsHeldTellsTheTextAndWhy)
{
    db().setLockTimeout(1);
    auto f = selected();
    auto other = openAnother();
    kit::db::Transaction seat(*other, kit::db::EndAction::Rollback);
    kit::db::execute(seat, QStringLiteral("update CONTAS set DESCRI = 'OUTRO TERMINAL' where CONTA = 'BB'"));
    prompts->expectInformation(kErroGravacao + u'\n' + kit::db::kRowHeldElsewhere);
    EXPECT_FALSE(f->sair());
    seat.rollback();
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(money("select SALDO from CONTAS where CONTA = 'BB'"), Money(999));
}

}  // namespace financetest
