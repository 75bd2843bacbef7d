/*
 * Drives the revenue chart, expense chart and expense group windows against a test database, then
 * checks both their controls and the rows they stored. Handlers such as bt_gravaClick are called
 * directly, and each expected prompt or dialog is scripted before the call that opens it, because
 * it is answered inside that call. New account codes come from takeChartCode, tested on its own
 * and through the saving windows. Where two seats matter, openAnother supplies a second
 * connection, whose transaction either changes a row behind an open window or competes for the
 * next code.
 */
#include "../PayablesFixture.h"

#include "finance/charts/ChartCodes.h"
#include "finance/charts/ChartSearches.h"
#include "finance/charts/U_PlconD.h"
#include "finance/charts/U_PlconDG.h"
#include "finance/charts/U_PlconR.h"
#include "finance/ledger/Posting.h"
#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/RowChanged.h"
#include "kit/db/Transaction.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Keys.h"

#include "ui_U_PlconD.h"
#include "ui_U_PlconDG.h"
#include "ui_U_PlconR.h"

#include <thread>

namespace financetest::chartstest {

// Names other finance tests of this batch may bring in too.
using namespace finance::charts;

using ChartsTest = PayablesTest;

namespace {

// A template because the revenue and expense windows share handler and box names but not a type.
// Returns false if the window refuses to start a new account, otherwise whatever the save returns.
// It scripts one confirmation and nothing after it, so a save expected to end in an error has to
// be written out step by step.
template <class F>
bool addAccount(F& form, const QString& descri, testsupport::ScriptedPromptsGuard& prompts)
{
    if (!form.bt_incluiClick())
        return false;
    form.ui->DBEdit2->setText(descri);
    // Queued before the save, since the question is asked inside bt_gravaClick.
    prompts->expectConfirm("Confirma a gravação?", true);
    return form.bt_gravaClick();
}

}  // namespace

// An empty revenue chart starts at 1010 and an empty expense chart at 5010; the second revenue
// account gets 1020, ten further on. Revenue additions are looked for in HISTORICO, the expense
// one in ARQLOG.
TEST_F(ChartsTest, FirstCodesOfBothChartsAndTheirLines)
{
    TF_PlconR r(nullptr, ctx);
    r.show();
    ASSERT_TRUE(addAccount(r, "VENDAS", prompts));
    EXPECT_EQ(scalar("select PLCON from TABREC where CODIGO = 1").toString(), "1010");
    EXPECT_EQ(count("HISTORICO", "HISLOCAL = 'Financeiro - Cadastro de Plano de Contas - Receita'"), 1);
    ASSERT_TRUE(addAccount(r, "SERVIÇOS", prompts));
    EXPECT_EQ(scalar("select PLCON from TABREC where CODIGO = 2").toString(), "1020");

    // Altering keeps the code and leaves no further line.
    ASSERT_TRUE(r.bt_alterarClick());
    r.ui->DBEdit2->setText("OUTROS");
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(r.bt_gravaClick());
    // Counting both codes together makes the check hold whichever of the two accounts the
    // alteration acted on.
    EXPECT_EQ(count("TABREC", "PLCON in ('1010', '1020')"), 2);
    EXPECT_EQ(count("HISTORICO"), 2);

    TF_PlconD d(nullptr, ctx);
    d.show();
    ASSERT_TRUE(addAccount(d, "ALUGUEL", prompts));
    EXPECT_EQ(count("TABDES", "PLCON = '5010' and DESCRI = 'ALUGUEL'"), 1);
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'INCLUSÃO/ALTERAÇÃO NO CADASTRO DE PLANO DE CONTAS DE DESPESA'"), 1);
}

TEST_F(ChartsTest, NextCodeIsTheLargestNumberPlusTenUpToTheLastOne)
{
    struct Case {
        QStringList codes;
        QString next;  // empty: refused
    };
    // 5090 + 10 gives 5100. Beside 5090, the code 950 would sort last as text, so 5100 is right
    // only if codes are compared as numbers. 9980 still yields 9990, but 9990 + 10 would need a
    // fifth digit and is refused.
    const QList<Case> cases{
        {{"5010", "5020", "5090"}, "5100"}, {{"5090", "950"}, "5100"}, {{"9980"}, "9990"}, {{"9990"}, ""}};
    for (const Case& c : cases) {
        // Each case starts from an empty chart, or a larger code from the case before would decide
        // the result. The last case's single account, 9990, stays behind for the window check
        // after the loop.
        exec("delete from TABDES");
        int k = 1;
        for (const QString& code : c.codes)
            expense(k++, code, "CONTA " + code);
        // Ended by rollback on each pass, so taking a code leaves nothing behind for the next
        // case.
        kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);
        if (c.next.isEmpty()) {
            EXPECT_THROW(takeChartCode(tr, Chart::Expense), finance::ledger::Refused)
                << c.codes.join(',').toStdString();
        } else {
            EXPECT_EQ(takeChartCode(tr, Chart::Expense), c.next) << c.codes.join(',').toStdString();
        }
    }
    // The register says so and writes nothing.
    TF_PlconD d(nullptr, ctx);
    d.show();
    ASSERT_TRUE(d.bt_incluiClick());
    d.ui->DBEdit2->setText("NOVA");
    // The order matters: the question comes first and is answered yes, and the lack of codes is
    // told after it.
    prompts->expectConfirm("Confirma a gravação?", true).expectError(kSemCodigos);
    EXPECT_FALSE(d.bt_gravaClick());
    // The one account is the 9990 left by the last case; NOVA was not added.
    EXPECT_EQ(count("TABDES"), 1);

    // The revenue chart ends earlier than the expense one: 4990 is refused a successor, although
    // 5000 would still have four digits.
    insert("TABREC", {{"CODIGO", 1}, {"PLCON", "4990"}, {"DESCRI", "ULTIMA"}});
    kit::db::Transaction tr(db(), kit::db::EndAction::Rollback);
    EXPECT_THROW(takeChartCode(tr, Chart::Revenue), finance::ledger::Refused);
}

using ChartsTwoSeats = ChartsTest;

// A cost mark flipped on an account another seat deleted since the list was
// shown: told, never reported flipped, and nothing is logged.
TEST_F(ChartsTwoSeats, ACostMarkOnAnAccountDeletedElsewhereIsTold)
{
    expense(1, "5010", "ALUGUEL");
    TF_PlconD d(nullptr, ctx);
    d.show();
    // Opens the marks panel, whose grid takes the double click below.
    d.BitBtn1Click();  // "Marcar p/ Custos - Impostos"
    {
        // The inner block ends the other seat's transaction and connection before this window
        // acts. The window still lists the account, as it read its rows before the delete.
        auto other = openAnother();
        kit::db::Transaction seat(*other);
        kit::db::execute(seat, QStringLiteral("delete from TABDES"));
        seat.commit();
    }
    prompts->expectInformation(kit::ui::kSaveFailed + QLatin1Char('\n') + kit::db::kRowDeletedText);
    d.DBGrid2DblClick();
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'MARCAR/DESMARCAR'"), 0);
}

TEST_F(ChartsTest, TheExpenseChartPrintsTheAccountsAsTheRegisterListsThem)
{
    expense(1, "5010", "ALUGUEL");
    expense(2, "5020", "ENERGIA");
    expense(3, "5030", "AGUA");
    // Splits the accounts in two: 5010 and 5030 carry the mark, 5020 does not. The cases below
    // print either the marked or the unmarked ones.
    exec("update TABDES set CL = 'X' where PLCON in ('5010', '5030')");
    TF_PlconD d(nullptr, ctx);
    d.show();
    testsupport::ScriptedModalsGuard forms;
    // the texts of the lines, top to bottom
    const auto lines = [](const kit::report::Page& page) {
        // Keeps codes, marks and descriptions only. The title and the column captions start with
        // other letters and drop out, so a new account in this test needs a description that
        // passes the filter.
        QStringList out;
        for (const kit::report::Item* it : page.itemsOfKind(kit::report::ItemKind::Text))
            if (it->text.startsWith("50") || it->text == "X" || it->text.startsWith("A") || it->text == "ENERGIA")
                out << it->text;
        return out;
    };
    struct Case {
        QAbstractButton* choice;
        bool byCode;
        QStringList lines;
    };
    // By description AGUA comes before ALUGUEL, so 5030 is printed ahead of 5010; by code the two
    // swap. The unmarked 5020 prints no X.
    const Case cases[] = {
        {d.ui->RadioButton2, false, {"5030", "AGUA", "X", "5010", "ALUGUEL", "X"}},
        {d.ui->RadioButton2, true, {"5010", "ALUGUEL", "X", "5030", "AGUA", "X"}},
        {d.ui->RadioButton3, true, {"5020", "ENERGIA"}},
    };
    for (const Case& c : cases) {
        c.choice->click();
        d.ui->CheckBox1->setChecked(c.byCode);
        // Registered before the print button is clicked, because the preview runs inside that
        // click. The captured case is still alive then.
        forms->expect("PreviewDialog", [&](QDialog& dialog) {
            const auto& doc = static_cast<kit::report::PreviewDialog&>(dialog).document();
            // A failed ASSERT returns from this handler, so pages[0] is read only when there is
            // exactly one page.
            ASSERT_EQ(doc.pageCount(), 1);
            const kit::report::Page& page = doc.pages[0];
            EXPECT_NE(page.findText(QString::fromUtf8("Relação do Plano de Contas da Despesa")), nullptr);
            for (const char* caption : {"CÓDIGO", "DESCRIÇÃO", "C.OP."})
                EXPECT_NE(page.findText(QString::fromUtf8(caption)), nullptr) << caption;
            EXPECT_EQ(lines(page), c.lines);
            dialog.accept();
        });
        d.ui->BT_Imprimir->click();
    }
}

TEST_F(ChartsTest, ExpenseUsedInTheCashBookOrGroupWithAccountsIsNotDeleted)
{
    expense(1, "5010", "ALUGUEL");
    // The cash book row refers to the account by its chart code, PLCON, not by its CODIGO.
    insert("CAIXA", {{"CODIGO", 1}, {"CONTA", "CX"}, {"DEBIT", 10}, {"PLCON", "5010"}, {"DTLAN", QDate(2019, 1, 1)}});
    TF_PlconD d(nullptr, ctx);
    d.show();
    // Just a message is scripted, no question: the refusal comes before the user is asked to
    // confirm.
    prompts->expectInformation(kDespesaUsada);
    EXPECT_FALSE(d.bt_excluirClick());
    EXPECT_EQ(count("TABDES"), 1);

    insert("TABDES_GRU", {{"CODIGO", 3}, {"DESCRICAO", "ADMINISTRATIVAS"}, {"DA", "0"}});
    // Links the account to group 3, which is what keeps the group from being deleted.
    exec("update TABDES set COD_GRU = 3");
    TF_PlconDG g(nullptr, ctx);
    g.show();
    prompts->expectInformation(kGrupoUsado);
    EXPECT_FALSE(g.bt_excluirClick());
    EXPECT_EQ(count("TABDES_GRU"), 1);
}

// D.A. flips only while the group is altered, and is saved with it: the
// list is held during the alteration, so the flip is typed in the "D.A."
// box (or by the double click) and "&Grava" writes it with its question and
// audit line; "&Cancela" drops it.
TEST_F(ChartsTest, GroupsDaFlipsOnlyWhileAlteredAndIsSavedWithTheGroup)
{
    insert("TABDES_GRU", {{"CODIGO", 3}, {"DESCRICAO", "VENDAS"}, {"DA", "0"}});
    TF_PlconDG g(nullptr, ctx);
    g.show();
    // While browsing, the double click just gives a message and the flip is not made.
    prompts->expectInformation(kNaoEmEdicao);
    g.DBGrid1DblClick();
    EXPECT_FALSE(g.ui->CheckBoxDA->isEnabled());
    ASSERT_TRUE(g.bt_incluiClick());
    EXPECT_FALSE(g.ui->CheckBoxDA->isEnabled());  // a new group starts "0"
    prompts->expectConfirm("Cancelar a edição?", true);
    g.bt_cancelaClick();

    ASSERT_TRUE(g.bt_alterarClick());
    EXPECT_FALSE(g.ui->DBGrid1->isEnabled());
    ASSERT_TRUE(g.ui->CheckBoxDA->isEnabled());
    g.ui->CheckBoxDA->setChecked(true);
    EXPECT_EQ(scalar("select DA from TABDES_GRU").toString(), "0");  // nothing written yet
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(g.bt_gravaClick());
    EXPECT_EQ(scalar("select DA from TABDES_GRU").toString(), "X");
    EXPECT_EQ(count("ARQLOG", "TEXTO containing 'INCLUSÃO/ALTERAÇÃO NO GRUPO DO PLANO DE CONTAS DE DESPESA'"), 1);

    // The double click flips it too; "&Cancela" drops the flip.
    ASSERT_TRUE(g.bt_alterarClick());
    // The grid is disabled during an alteration, so the handler is called directly. The stored X
    // had ticked the box, and one flip clears it.
    g.DBGrid1DblClick();
    EXPECT_FALSE(g.ui->CheckBoxDA->isChecked());
    prompts->expectConfirm("Cancelar a edição?", true);
    g.bt_cancelaClick();
    EXPECT_EQ(scalar("select DA from TABDES_GRU").toString(), "X");
}

TEST_F(ChartsTest, MarksAndGroupLinksOfTheExpenseChart)
{
    expense(1, "5010", "AGUA");
    expense(2, "5020", "LUZ");
    insert("TABDES_GRU", {{"CODIGO", 3}, {"DESCRICAO", "FIXAS"}, {"DA", "0"}});
    TF_PlconD d(nullptr, ctx);
    d.show();
    d.BitBtn1Click();
    d.ui->RadioButton5->setChecked(true);
    d.DBGrid2DblClick();
    // The mark goes on the account under the cursor, here the first. Flipping it off stores null,
    // unlike DA, whose unset value is "0".
    EXPECT_EQ(scalar("select RT from TABDES where CODIGO = 1").toString(), "X");
    d.DBGrid2DblClick();
    EXPECT_TRUE(scalar("select RT from TABDES where CODIGO = 1").isNull());

    // A run of accounts linked by repeated double clicks; the last stays.
    d.BitBtn2Click();
    // Each double click links the current account and moves on. With two accounts, the third click
    // falls on the last one again, so the count below is 2, not 3.
    d.DBGrid3DblClick();
    d.DBGrid3DblClick();
    d.DBGrid3DblClick();
    EXPECT_EQ(count("TABDES", "COD_GRU = 3 and DES_GRU = 'FIXAS'"), 2);
    // Unlinks one account, not the whole group, so one of the two links remains.
    d.BitBtn3Click();
    EXPECT_EQ(count("TABDES", "COD_GRU = 3"), 1);

    prompts->expectInformation("Nenhum registro encontrado!");
    d.ui->Edit1->setText("XYZ");
    d.Edit1Change();
    EXPECT_TRUE(d.query().isEmpty());
}

TEST_F(ChartsTest, SearchesHandBackTheRowUnderTheCursor)
{
    // CODIGO runs against both the chart code and the description, so getting 5010 first shows
    // that the list is not in CODIGO order.
    expense(1, "5020", "LUZ");
    expense(2, "5010", "AGUA");
    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Pesplano", [](QDialog& f) { f.accept(); });
    const ExpenseAccount first = runPesplano(ctx, nullptr);
    EXPECT_EQ(first.plcon, "5010");
    forms->expect("TF_Pesplan", [](QDialog& f) {
        auto& s = static_cast<registers::SearchDialog&>(f);
        s.search("LU");
        f.accept();
    });
    EXPECT_EQ(runPesplan(ctx, nullptr)->plcon, "5020");
    exec("delete from TABDES");
    forms->expect("TF_Pesplan", [](QDialog& f) { f.accept(); }).expect("TF_Pesplano", [](QDialog& f) { f.accept(); });
    // With no accounts, accepting the dialog still gives no row: runPesplan returns an empty
    // result, runPesplano an account whose plcon is empty.
    EXPECT_FALSE(runPesplan(ctx, nullptr));
    EXPECT_TRUE(runPesplano(ctx, nullptr).plcon.isEmpty());
}

using ChartsTwoSeats = PayablesTest;

// The first seat takes 5020 and stores it without committing. The second must wait for that
// commit: reading 5010 as the largest code, it would take 5020 as well.
TEST_F(ChartsTwoSeats, TwoSeatsAddingExpenseAccountsGetTwoCodes)
{
    expense(1, "5010", "AGUA");
    auto other = openAnother();
    kit::db::Transaction first(db(), kit::db::EndAction::Rollback);
    const QString a = takeChartCode(first, Chart::Expense);
    // The code has to be stored before the commit, since the next one is worked out from the
    // accounts in the table.
    kit::db::execute(first, "insert into TABDES (CODIGO, PLCON, DESCRI) values (2, :p, 'LUZ')", {{"p", a}});
    QString b;
    std::thread seat([&] {
        kit::db::Transaction second(*other, kit::db::EndAction::Rollback);
        b = takeChartCode(second, Chart::Expense);
    });
    // Gives the second seat time to reach its wait. If it starts later than this, it still gets
    // 5030, so a slow machine does not fail the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    first.commit();
    // b is written by the other thread and may be read only after this join.
    seat.join();
    EXPECT_EQ(a, "5020");
    EXPECT_EQ(b, "5030");
}

// While an account or a group is typed, what re-lists or acts on the
// chart's rows waits with the list: the choices, the search, the order, the
// marks and groups panels.
// Enter from the description of a new account goes on, never onto
// "Cancela": a second Enter never throws the account typed away.
TEST_F(ChartsTest, EnterFromTheDescriptionNeverLandsOnCancela)
{
    TF_PlconR r(nullptr, ctx);
    TF_PlconD d(nullptr, ctx);
    TF_PlconDG g(nullptr, ctx);
    struct Case {
        registers::RegisterForm* form;
        QLineEdit* descricao;
        QAbstractButton* cancela;
    };
    for (const Case& c : {Case{&r, r.ui->DBEdit2, r.ui->bt_cancela}, Case{&d, d.ui->DBEdit2, d.ui->bt_cancela},
                          Case{&g, g.ui->DBEdit2, g.ui->bt_cancela}}) {
        SCOPED_TRACE(c.form->objectName().toStdString());
        uitest::showActive(c.form);
        ASSERT_TRUE(c.form->bt_incluiClick());
        c.descricao->setText(QStringLiteral("ALUGUEL"));
        c.descricao->setFocus(Qt::OtherFocusReason);
        uitest::pressEnter(c.descricao);
        EXPECT_NE(c.form->focusWidget(), c.cancela);
        // The second Enter is sent only to a box, never to a button, which it could trigger. If no
        // widget has the focus it is skipped.
        if (QWidget* at = c.form->focusWidget(); at && at != c.cancela && !qobject_cast<QAbstractButton*>(at))
            uitest::pressEnter(at);
        EXPECT_EQ(c.descricao->text(), QStringLiteral("ALUGUEL"));
        // An enabled "Cancela" shows the entry is still open, neither saved nor dropped by the
        // Enters.
        EXPECT_TRUE(c.cancela->isEnabled());
        prompts->expectConfirm("Cancelar a edição?", true);
        ASSERT_TRUE(c.form->bt_cancelaClick());
        c.form->hide();
    }
}

TEST_F(ChartsTest, WhileAnAccountOrGroupIsTypedTheSearchesAndPanelsWait)
{
    expense(1, "5010", "AGUA");
    insert("TABDES_GRU", {{"CODIGO", 3}, {"DESCRICAO", "FIXAS"}, {"DA", "0"}});
    TF_PlconD d(nullptr, ctx);
    d.show();
    // Opened first so that DBGrid2 is in use while browsing; otherwise the check that it is
    // enabled again after "Cancela" would have nothing to restore.
    d.BitBtn1Click();  // the marks panel open before the change
    const std::vector<QWidget*> accountWaits{d.ui->RadioButton1, d.ui->RadioButton2, d.ui->RadioButton3,
                                             d.ui->CheckBox1,    d.ui->Edit1,        d.ui->BitBtn1,
                                             d.ui->BitBtn2,      d.ui->BitBtn3,      d.ui->DBGrid2};
    TF_PlconDG g(nullptr, ctx);
    g.show();
    const std::vector<QWidget*> groupWaits{g.ui->Edit1, g.ui->CheckBox1, g.ui->DBGrid1};
    struct Case {
        registers::RegisterForm* form;
        const std::vector<QWidget*>* waiting;
    };
    for (const Case& c : {Case{&d, &accountWaits}, Case{&g, &groupWaits}}) {
        SCOPED_TRACE(c.form->objectName().toStdString());
        ASSERT_TRUE(c.form->bt_alterarClick());
        for (QWidget* w : *c.waiting)
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        prompts->expectConfirm("Cancelar a edição?", true);
        ASSERT_TRUE(c.form->bt_cancelaClick());
        // Cancelling must give back every control held, including the grid of the panel that was
        // open before the alteration.
        for (QWidget* w : *c.waiting)
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    }
}

}  // namespace financetest::chartstest
