/*
 * Drives three cash-book forms against a seeded test database: one edits postings or moves them to
 * another account, one lists postings by amount range, and one lists them by revenue description.
 * A typical test opens a form, fills its widgets, calls the handler directly and reads the CAIXA
 * table back with SQL, so the stored row is checked and not just the screen. Questions and
 * messages are scripted through prompts, and each expectation must be queued before the call that
 * raises it. Changes from another seat are imitated by SQL run after the list was read, or while a
 * question is open.
 */
#include "../FinanceFixture.h"

#include "finance/FinanceForms.h"
#include "finance/maintenance/CashBookCorrection.h"
#include "finance/maintenance/CashBookLists.h"
#include "finance/maintenance/CashListGrid.h"
#include "finance/maintenance/U_Altcaixa.h"
#include "finance/maintenance/U_Financa.h"
#include "finance/maintenance/U_Relcre.h"
#include "kit/db/DataSet.h"
#include "kit/db/RowChanged.h"
#include "kit/ui/CommitOrTell.h"
#include "registers/pattern/RegisterContext.h"
#include "shell/FormRegistry.h"
#include "ui_U_Altcaixa.h"
#include "ui_U_Financa.h"
#include "ui_U_Relcre.h"

namespace financetest::cashbook {

using namespace finance::maintenance;

class CashBookTest : public FinanceTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the rows below need its database and the account CX
        // that it leaves in CONTAS.
        FinanceTest::SetUp();
        // BB starts at 0 and CX is set to 70, two known balances, so a posting move that touched
        // either one would show.
        insert("CONTAS", {{"CONTA", "BB"}, {"BANCO", "237"}, {"DESCRI", "BRADESCO"}, {"SALDO", 0}});
        exec("update CONTAS set SALDO = 70 where CONTA = 'CX'");
        // The three March postings give a different sequence for each order: 1, 2, 3 by code; 2,
        // 3, 1 by date (1, 3 and 5 March); 1, 3, 2 by chart code (1010, 1020, 5120).
        row(1, QDate(2024, 3, 5), "1010", 0, 100, "RECEBIMENTO PEDIDO", "ANA", "D1");
        row(2, QDate(2024, 3, 1), "5120", 30, 0, "ALUGUEL", "LOJA", "D2");
        row(3, QDate(2024, 3, 3), "1020", 0, 250, "JUROS", "BANCO", "");
        // Shares chart code 1010 and the credit of 100 with posting 1 but falls one day after the
        // period set by march(), so a list that ignored the period would show it.
        row(4, QDate(2024, 4, 1), "1010", 0, 100, "FORA", "", "");
        // Each revenue description leads to postings through its chart code: VENDAS to 1010 and
        // RENDIMENTOS to 1020.
        insert("TABREC", {{"CODIGO", 1}, {"DESCRI", "VENDAS"}, {"PLCON", "1010"}});
        insert("TABREC", {{"CODIGO", 2}, {"DESCRI", "RENDIMENTOS"}, {"PLCON", "1020"}});
        ctx.db = &db();
        ctx.userCode = "6";
        ctx.master = true;
    }
    // Bank and account are fixed at 001 and CX; a test that needs a posting elsewhere updates the
    // row afterwards.
    void row(int codigo, const QDate& d, const char* plcon, double debit, double credi, const char* hist,
             const char* hist1, const char* numd)
    {
        insert("CAIXA", {{"CODIGO", codigo},
                         {"BANCO", "001"},
                         {"CONTA", "CX"},
                         {"DTLAN", d},
                         {"PLCON", plcon},
                         {"DEBIT", debit},
                         {"CREDI", credi},
                         {"HIST", hist},
                         {"HIST1", hist1},
                         {"NUMD", numd}});
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as which
    // postings are there.
    static QList<int> codes(kit::db::DataSet& ds)
    {
        QList<int> out;
        for (int i = 0; i < ds.recordCount(); ++i)
            out << ds.fieldAt(i, QStringLiteral("CODIGO")).asInt();
        return out;
    }
    static void march(kit::ui::DateEdit* a, kit::ui::DateEdit* b)
    {
        a->setText("01/03/2024");
        b->setText("31/03/2024");
    }
    QString column(int codigo, const char* col)
    {
        // A column name cannot be a bound parameter, so it is put into the SQL text, while the
        // code is bound.
        return scalar(QStringLiteral("select %1 from CAIXA where CODIGO = :c").arg(QLatin1String(col)), {{"c", codigo}})
            .toString();
    }

    registers::Context ctx;
};

TEST_F(CashBookTest, TheListFollowsThePeriodTheSearchAndTheOrder)
{
    TF_Altcaixa f(nullptr, ctx);
    march(f.ui->MaskEdit1, f.ui->MaskEdit2);
    ASSERT_TRUE(f.listar(true));
    EXPECT_EQ(codes(f.postings()), (QList<int>{1, 2, 3}));  // "Código" first
    // Checking a radio button is enough to read the list again; listar is not called between these
    // steps.
    f.ui->RadioButton4->setChecked(true);                   // "Data"
    EXPECT_EQ(codes(f.postings()), (QList<int>{2, 3, 1}));
    f.ui->RadioButton9->setChecked(true);  // "Plano de Contas"
    EXPECT_EQ(codes(f.postings()), (QList<int>{1, 3, 2}));
    // Lower-case text found in the middle of "RECEBIMENTO PEDIDO": the search ignores case and is
    // not tied to the start of the history.
    f.ui->Edit1->setText("pedido");
    EXPECT_EQ(codes(f.postings()), QList<int>{1});
    f.ui->RadioButton2->setChecked(true);  // "Historico1"
    f.ui->Edit1->setText("loj");
    EXPECT_EQ(codes(f.postings()), QList<int>{2});
    f.ui->RadioButton3->setChecked(true);  // "N. Doc.:"
    f.ui->Edit1->setText("d1");
    EXPECT_EQ(codes(f.postings()), QList<int>{1});
    // The edits follow the row reached.
    EXPECT_EQ(f.ui->Edit2->text(), "RECEBIMENTO PEDIDO");
    EXPECT_EQ(f.ui->MaskEdit3->date(), QDate(2024, 3, 5));

    // Has the shape of a date but names a day that does not exist, so the list must be refused
    // with a warning instead of being read for some other period.
    f.ui->MaskEdit1->setText("31/02/2024");
    prompts->expectWarning("'31/02/2024' não é uma data válida");
    EXPECT_FALSE(f.listar(true));
}

TEST_F(CashBookTest, ConfirmingWritesOnlyTheEditsThatHoldText)
{
    TF_Altcaixa f(nullptr, ctx);
    march(f.ui->MaskEdit1, f.ui->MaskEdit2);
    ASSERT_TRUE(f.listar(true));
    // Positions count from 0, so in code order row 1 is posting 2.
    f.postings().moveTo(1);  // CODIGO 2
    f.ui->MaskEdit3->setText("02/03/2024");
    f.ui->Edit2->clear();  // an emptied history keeps the old one
    f.ui->Edit3->setText("DEPOSITO");
    f.ui->Edit4->setText("NF 10");
    prompts->expectConfirm(QString::fromUtf8("Confirma a gravação?"), true);
    ASSERT_TRUE(f.confirmaValores());
    EXPECT_EQ(scalar("select DTLAN from CAIXA where CODIGO = 2").toDate(), QDate(2024, 3, 2));
    EXPECT_EQ(column(2, "HIST"), "ALUGUEL");
    EXPECT_EQ(column(2, "HIST1"), "DEPOSITO");
    EXPECT_EQ(column(2, "NUMD"), "NF 10");
    // Amount, chart code and account have no edit in this step, so they must come through the
    // write unchanged.
    EXPECT_EQ(count("CAIXA", "CODIGO = 2 and DEBIT = 30 and PLCON = '5120' and CONTA = 'CX'"), 1);

    // A document typed in the grid is written as well.
    ASSERT_TRUE(f.gravaDocumento(0, "REC 5"));
    // Row 0 is posting 1, while the list was last placed on posting 2: the document goes to the
    // row given by the argument.
    EXPECT_EQ(column(1, "NUMD"), "REC 5");

    // "Não" writes nothing.
    f.postings().moveTo(2);
    f.ui->Edit2->setText("OUTRO");
    prompts->expectConfirm(QString::fromUtf8("Confirma a gravação?"), false);
    // A declined question returns false, the same result as a refused write, so the stored history
    // is what tells that nothing was written.
    EXPECT_FALSE(f.confirmaValores());
    EXPECT_EQ(column(3, "HIST"), "JUROS");
}

// After each write the boxes show the posting as stored: a document typed in
// the grid reaches "N. DOC." (so the next "Confirma" keeps it), and an
// emptied history shows the one kept.
TEST_F(CashBookTest, TheBoxesShowThePostingAsStoredAfterEachWrite)
{
    TF_Altcaixa f(nullptr, ctx);
    march(f.ui->MaskEdit1, f.ui->MaskEdit2);
    ASSERT_TRUE(f.listar(true));
    f.postings().moveTo(1);  // CODIGO 2, "D2"
    ASSERT_EQ(f.ui->Edit4->text(), "D2");
    ASSERT_TRUE(f.gravaDocumento(1, "NF 200"));
    EXPECT_EQ(f.ui->Edit4->text(), "NF 200");

    f.ui->MaskEdit3->setText("02/03/2024");
    // Both histories are emptied here and only the date is new, so the save has to succeed and
    // still bring ALUGUEL and LOJA back into the boxes.
    f.ui->Edit2->clear();
    f.ui->Edit3->clear();
    prompts->expectConfirm(QString::fromUtf8("Confirma a gravação?"), true);
    ASSERT_TRUE(f.confirmaValores());
    EXPECT_EQ(scalar("select DTLAN from CAIXA where CODIGO = 2").toDate(), QDate(2024, 3, 2));
    EXPECT_EQ(column(2, "NUMD"), "NF 200");
    EXPECT_EQ(f.ui->Edit2->text(), "ALUGUEL");
    EXPECT_EQ(f.ui->Edit3->text(), "LOJA");
    EXPECT_EQ(f.ui->Edit4->text(), "NF 200");
}

TEST_F(CashBookTest, MovingAPostingLeavesBothBalancesAndSendsToTheCorrection)
{
    TF_Altcaixa f(nullptr, ctx);
    march(f.ui->MaskEdit1, f.ui->MaskEdit2);
    ASSERT_TRUE(f.listar(true));
    f.postings().moveTo(2);  // CODIGO 3, 250 on CX
    f.alterarConta();
    EXPECT_EQ(f.ui->Edit5->text(), "CX");
    // Matches the beginning of the item, so the text shown may go on after the account code.
    f.ui->DBLookupComboBox1->setCurrentIndex(f.ui->DBLookupComboBox1->findText("BB", Qt::MatchStartsWith));
    prompts->expectConfirm(QString::fromUtf8("Confirma a alteração desta conta?"), true)
        .expectInformation(kCorrecaoSaldos);
    ASSERT_TRUE(f.confirmaConta());
    EXPECT_EQ(column(3, "CONTA"), "BB");
    // The bank follows the account: 237 is the BANCO of BB in CONTAS, and leaving 001 would pair
    // the posting with the wrong bank.
    EXPECT_EQ(column(3, "BANCO"), "237");
    // The change ended: the box beside "Para Conta:" is empty, as a fresh
    // load shows it, never the account the posting left.
    EXPECT_EQ(f.ui->Edit5->text(), "");
    // A credit of 250 changed accounts, yet the balances stay at the seeded 70 and 0. The user is
    // told about the correction by the message queued above.
    EXPECT_EQ(saldo("CX").toDouble(), 70);
    EXPECT_EQ(saldo("BB").toDouble(), 0);
    // Counts cannot be negative, so a sum of 0 proves that both tables are empty and the move
    // added no entry of its own.
    EXPECT_EQ(count("LANCRE", "1 = 1") + count("LANDEB", "1 = 1"), 0);
}

// During an account change a row clicked or reached with the keys shows
// its own account in "Para Conta:", and is the row moved.
TEST_F(CashBookTest, ARowReachedDuringAnAccountChangeShowsItsAccountAndIsTheOneMoved)
{
    // Done before the form opens, so the list it reads already holds postings on two accounts.
    exec("update CAIXA set CONTA = 'BB', BANCO = '237' where CODIGO = 2");
    TF_Altcaixa f(nullptr, ctx);
    march(f.ui->MaskEdit1, f.ui->MaskEdit2);
    ASSERT_TRUE(f.listar(true));
    f.postings().moveTo(0);  // CODIGO 1, on CX
    f.alterarConta();
    EXPECT_EQ(f.ui->Edit5->text(), "CX");
    f.postings().moveTo(1);  // CODIGO 2, on BB
    EXPECT_EQ(f.ui->Edit5->text(), "BB");
    f.ui->DBLookupComboBox1->setCurrentIndex(f.ui->DBLookupComboBox1->findText("CX", Qt::MatchStartsWith));
    prompts->expectConfirm(QString::fromUtf8("Confirma a alteração desta conta?"), true)
        .expectInformation(kCorrecaoSaldos);
    ASSERT_TRUE(f.confirmaConta());
    // Had the form kept the row where the change began, posting 2 would still be on BB.
    EXPECT_EQ(column(2, "CONTA"), "CX");
    EXPECT_EQ(column(2, "BANCO"), "001");
    EXPECT_EQ(column(1, "CONTA"), "CX");
    // The change ended: the box is empty and a row reached now leaves it so.
    EXPECT_EQ(f.ui->Edit5->text(), "");
    f.postings().moveTo(0);
    EXPECT_EQ(f.ui->Edit5->text(), "");
}

// "Para Conta:" opens with no account chosen and is emptied again after each
// move: a "Confirma" with nothing picked moves nothing and says why.
TEST_F(CashBookTest, AnAccountMoveNeedsAnAccountPickedEachTime)
{
    TF_Altcaixa f(nullptr, ctx);
    // In Qt an index of -1 means that no item is current.
    EXPECT_EQ(f.ui->DBLookupComboBox1->currentIndex(), -1);
    march(f.ui->MaskEdit1, f.ui->MaskEdit2);
    ASSERT_TRUE(f.listar(true));
    f.postings().moveTo(0);  // CODIGO 1, on CX
    f.alterarConta();
    // No question is queued, only the warning: the missing account is found before the user is
    // asked to confirm.
    prompts->expectWarning(kEscolhaConta);
    EXPECT_FALSE(f.confirmaConta());
    EXPECT_EQ(column(1, "CONTA"), "CX");

    f.ui->DBLookupComboBox1->setCurrentIndex(f.ui->DBLookupComboBox1->findText("BB", Qt::MatchStartsWith));
    prompts->expectConfirm(QString::fromUtf8("Confirma a alteração desta conta?"), true)
        .expectInformation(kCorrecaoSaldos);
    ASSERT_TRUE(f.confirmaConta());
    EXPECT_EQ(column(1, "CONTA"), "BB");
    EXPECT_EQ(f.ui->DBLookupComboBox1->currentIndex(), -1);

    // The finished move emptied the combo, so BB is not carried over to the next posting and the
    // same button now refuses.
    f.postings().moveTo(1);  // CODIGO 2, on CX
    prompts->expectWarning(kEscolhaConta);
    EXPECT_FALSE(f.confirmaConta());
    EXPECT_EQ(column(2, "CONTA"), "CX");
}

// Both "Confirma" act on the posting the boxes show when asked. When the
// list is read again during the question and that posting was deleted
// meanwhile by another seat, the neighbour now current is left alone.
TEST_F(CashBookTest, AConfirmActsOnThePostingShownOrOnNone)
{
    struct Case {
        const char* name;
        bool account;
    };
    for (const Case c : {Case{"values", false}, Case{"account", true}}) {
        SCOPED_TRACE(c.name);
        // Removes a posting 5 left by an earlier pass whose question never ran relist, so each
        // pass starts with exactly one.
        exec("delete from CAIXA where CODIGO = 5");
        row(5, QDate(2024, 3, 2), "1010", 0, 10, "CINCO", "", "");
        TF_Altcaixa f(nullptr, ctx);
        march(f.ui->MaskEdit1, f.ui->MaskEdit2);
        ASSERT_TRUE(f.listar(true));
        ASSERT_TRUE(f.postings().locate(QStringLiteral("CODIGO"), 5));
        // Runs while the question is open. Posting 5 is gone before the list is read again, so the
        // form's current row becomes a different posting from the one the user was asked about.
        const auto relist = [&] {
            exec("delete from CAIXA where CODIGO = 5");
            f.listar(false);
        };
        if (c.account) {
            f.ui->DBLookupComboBox1->setCurrentIndex(f.ui->DBLookupComboBox1->findText("BB", Qt::MatchStartsWith));
            prompts->expectConfirm(QString::fromUtf8("Confirma a alteração desta conta?"), true).meanwhile(relist);
        } else {
            f.ui->Edit2->setText("OUTRO");
            prompts->expectConfirm(QString::fromUtf8("Confirma a gravação?"), true).meanwhile(relist);
        }
        prompts->expectInformation(kit::db::kRowGoneText);
        // The user answers yes, yet both handlers must return false, because the answer was given
        // for a posting that no longer exists.
        EXPECT_FALSE(c.account ? f.confirmaConta() : f.confirmaValores());
        // Whichever neighbour became current, neither the new account nor the typed history may
        // have reached it.
        for (int codigo : {1, 2, 3}) {
            EXPECT_EQ(column(codigo, "CONTA"), "CX") << codigo;
            EXPECT_NE(column(codigo, "HIST"), "OUTRO") << codigo;
        }
        // A refusal must not leave the data set in edit mode, where the typed values would still
        // be pending on a neighbouring row.
        EXPECT_FALSE(f.postings().isEditing());
    }
}

TEST_F(CashBookTest, AnotherSeatsChangeIsNotOverwritten)
{
    TF_Altcaixa f(nullptr, ctx);
    march(f.ui->MaskEdit1, f.ui->MaskEdit2);
    ASSERT_TRUE(f.listar(true));
    // Changed after the list was read, so the form still holds the old history of posting 1, its
    // current row, when it tries to save.
    exec("update CAIXA set HIST = 'MUDADO' where CODIGO = 1");
    f.ui->Edit2->setText("MEU");
    prompts->expectConfirm(QString::fromUtf8("Confirma a gravação?"), true);
    // The message is built from two parts, the general failure and then its reason on a new line.
    prompts->expectInformation(kit::ui::kSaveFailed + u'\n' + kit::db::kRowChangedText);
    EXPECT_FALSE(f.confirmaValores());
    EXPECT_EQ(column(1, "HIST"), "MUDADO");
    EXPECT_FALSE(f.postings().isEditing());
}

TEST_F(CashBookTest, TheAmountRangeIsReadBeforeAnySelection)
{
    TF_Financa f(nullptr, ctx);
    march(f.ui->MaskEdit1, f.ui->MaskEdit2);
    struct Case {
        const char* low;
        const char* high;
        int side;           // 0 either, 1 debit, 2 credit
        QList<int> listed;  // empty with a refusal
        bool refused = false;
    };
    // March holds a credit of 100 (posting 1), a debit of 30 (2) and a credit of 250 (3). Both
    // bounds are included: 30 to 100 takes the debit of 30 and the credit of 100. If the dots in
    // 29.5 and 100.25 were dropped, the range would be 295 to 10025 and list nothing, so finding
    // postings 2 and 1 proves the decimal reading. On the credit side 0.5 to 99.9 is empty, as the
    // lowest credit is 100.
    const Case cases[] = {
        {"", "500", 0, {}, true},
        {"10", "abc", 0, {}, true},
        {"30", "100", 0, {2, 1}},  // either column, by date
        {"30", "100", 1, {2}},
        {"30", "100", 2, {1}},
        {"1.000,00", "2.000,00", 0, {}},
        // A dot that groups no thousands is the decimal point, as the
        // database reads the texts typed.
        {"29.5", "100.25", 0, {2, 1}},
        {"100.50", "250.75", 0, {3}},
        {"0.5", "99.9", 2, {}},
        {"1.5,3", "100", 0, {}, true},
        {"10", "1.00.0", 0, {}, true},
    };
    // One form serves all cases, so a refused range must not disturb the selection that follows
    // it.
    for (const Case& c : cases) {
        f.ui->Edit1->setText(c.low);
        f.ui->Edit2->setText(c.high);
        (c.side == 1 ? f.ui->RadioButton2 : c.side == 2 ? f.ui->RadioButton3 : f.ui->RadioButton1)->setChecked(true);
        const bool refused = c.refused;
        if (refused)
            prompts->expectWarning(kInformeFaixa);
        EXPECT_EQ(f.selecionar(), !refused) << c.low << " " << c.high;
        if (!refused) {
            // Compared after accepted ranges only, since a refusal promises nothing about the rows
            // still listed.
            EXPECT_EQ(codes(f.list().rows()), c.listed) << c.low << " " << c.high << " " << c.side;
        }
    }
}

TEST_F(CashBookTest, TheRevenueListTakesTheCodeOfTheDescription)
{
    TF_Relcre f(nullptr, ctx);
    EXPECT_EQ(f.ui->ComboBox1->count(), 2);
    march(f.ui->MaskEdit1, f.ui->MaskEdit2);
    f.ui->ComboBox1->setCurrentIndex(1);  // RENDIMENTOS, 1020
    ASSERT_TRUE(f.selecionar());
    EXPECT_EQ(codes(f.list().rows()), QList<int>{3});
    // Posting 4 carries the same chart code 1010, but its April date keeps it out, leaving posting
    // 1.
    f.ui->ComboBox1->setCurrentIndex(0);
    ASSERT_TRUE(f.selecionar());
    EXPECT_EQ(codes(f.list().rows()), QList<int>{1});
    // Only the edit text changes here. A form that went by the item picked last would list VENDAS
    // again instead of refusing the unknown description.
    f.ui->ComboBox1->setEditText("ALUGUEIS");
    prompts->expectWarning(kReceitaInexistente);
    EXPECT_FALSE(f.selecionar());

    finance::registerForms();
    for (const char* n : {"TF_Altcaixa", "TF_Financa", "TF_Relcre"})
        EXPECT_TRUE(shell::isFormRegistered(QLatin1String(n))) << n;
}

}  // namespace financetest::cashbook
