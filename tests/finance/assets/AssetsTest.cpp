/*
 * Drives the asset form TF_Patrimonio against the fixture's database, by clicking its widgets or
 * calling its handlers, and then checks the PATRIMONIO rows, the ARQLOG texts and what the form
 * shows. Rows a test needs are inserted before the form is built. Answers to questions are queued
 * in prompts, and the work done inside a modal dialog is queued in a ScriptedModalsGuard, so both
 * must be set up before the call that opens them. The handlers return true when they went through,
 * which is why the tests assert them before looking at the result.
 */
#include "../FinanceFixture.h"

#include "finance/assets/U_Patrimonio.h"
#include "kit/db/DataSet.h"
#include "kit/report/PreviewDialog.h"
#include "ui_U_Patrimonio.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace financetest {

using namespace finance::assets;

class AssetsTest : public FinanceTest {
protected:
    void SetUp() override
    {
        FinanceTest::SetUp();
        ctx.db = &db();
        ctx.userCode = QStringLiteral("00007");
        ctx.userName = QStringLiteral("MARIA");
        // With S in all 200 positions, no right is denied and the tests reach the register's own
        // behaviour.
        ctx.libera = QString(200, u'S');
        ctx.companyName = QStringLiteral("MARMORARIA TESTE");
    }
    // The cost feeds the total in Label9 and the present value the one in Label10. NUMERO_NF is
    // filled in, so these rows never need the default that a new asset gets.
    void asset(int code, const char* description, QDate date, double cost, double now)
    {
        insert("PATRIMONIO", {{"CODIGO", code},
                              {"DESCRICAO", description},
                              {"DATA", date},
                              {"VALOR_AQUISICAO", cost},
                              {"VALOR_ATUAL", now},
                              {"NUMERO_NF", "123"}});
    }
    // Joins all log entries into one string, so callers look for a fragment and need not know
    // which row holds it. An empty log gives an empty string, in which no fragment is found.
    QString auditText() { return scalar("select list(TEXTO, '|') from ARQLOG").toString(); }
    registers::Context ctx;
};

TEST_F(AssetsTest, CalculateOnAnEmptyListShowsZeroTwice)
{
    TF_Patrimonio f(nullptr, ctx);
    f.show();
    // The marker proves that the click writes the label: a label that already read 0,00 would pass
    // without it.
    f.ui->Label9->setText("x");
    f.ui->BitBtn4->click();
    EXPECT_EQ(f.ui->Label9->text(), "0,00");
    EXPECT_EQ(f.ui->Label10->text(), "0,00");
}

TEST_F(AssetsTest, NewAssetTakesTheGeneratorTheDateAndNaoInformadoAndIsAudited)
{
    TF_Patrimonio f(nullptr, ctx);
    f.show();
    EXPECT_FALSE(f.ui->bt_alterar->isEnabled());
    ASSERT_TRUE(f.bt_incluiClick());
    f.ui->DBEdit2->setText("CORTADEIRA");
    f.ui->DateTimePicker1->setDate(QDate(2024, 3, 5));
    f.ui->DBEdit4->setText("1.500,50");
    // Qt gives focus only within the active window. The test enters DBEdit5, empties it and leaves
    // for DBEdit6, as a user would who skips the invoice number; the row must then hold "Não
    // Informado".
    QApplication::setActiveWindow(&f);
    f.ui->DBEdit5->setFocus();
    f.ui->DBEdit5->clear();
    f.ui->DBEdit6->setFocus();
    f.ui->DBEdit6->setText("1.000,00");
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(count("PATRIMONIO"), 1);
    EXPECT_EQ(scalar("select DATA from PATRIMONIO").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(scalar("select NUMERO_NF from PATRIMONIO").toString(), "Não Informado");
    // The dot groups thousands and the comma marks decimals: "1.500,50" is 1500.50, or 150050
    // cents.
    EXPECT_EQ(money("select VALOR_AQUISICAO from PATRIMONIO"), Money::fromCents(150050));
    // No code was typed, so a value above 0 was supplied by the form or the database. The exact
    // number is left open because it depends on the generator's state.
    EXPECT_GT(scalar("select CODIGO from PATRIMONIO").toInt(), 0);
    EXPECT_TRUE(f.ui->DBEdit2->text().isEmpty());
    EXPECT_TRUE(auditText().contains(" - INCLUSÃO NO CADASTRO DE PATRIMONIO DO BEM CORTADEIRA- DATA = "));
}

TEST_F(AssetsTest, ARowFoundBySearchKeepsItsOwnDateWhenChangedAndDeletionIsLoggedAsAChange)
{
    asset(1, "MESA", QDate(2020, 1, 10), 500, 300);
    asset(2, "SERRA", QDate(2021, 6, 1), 900, 800);
    TF_Patrimonio f(nullptr, ctx);
    f.show();
    // Starts on MESA so that the search has to move the form. If the picker kept the starting
    // row's date, it would show 2020-01-10 and not SERRA's 2021-06-01.
    ASSERT_TRUE(f.query().locate("CODIGO", 1));
    testsupport::ScriptedModalsGuard forms;
    forms->expect("TF_Pespatri", [](QDialog& d) {
        auto& s = static_cast<registers::SearchDialog&>(d);
        // two boxes, no option to choose between them
        EXPECT_EQ(s.option(0), nullptr);
        ASSERT_NE(s.box(1), nullptr);
        EXPECT_EQ(s.box(0)->objectName(), "Edit1");
        EXPECT_EQ(s.box(1)->objectName(), "Edit2");
        QStringList captions;
        for (const QLabel* l : s.findChildren<QLabel*>())
            captions << l->text();
        EXPECT_TRUE(captions.contains("Pesquisa   Código:")) << captions.join('|').toStdString();
        EXPECT_TRUE(captions.contains("Descrição:")) << captions.join('|').toStdString();
        // Lower case "ser" must find SERRA, and MESA does not match, so exactly one row is left
        // for accept() to hand back.
        s.box(1)->setText("ser");
        ASSERT_EQ(s.list().recordCount(), 1);
        d.accept();
    });
    ASSERT_TRUE(f.bt_pesquisaClick());
    EXPECT_TRUE(f.ui->bt_alterar->isEnabled());
    EXPECT_EQ(f.ui->DateTimePicker1->date(), QDate(2021, 6, 1));
    ASSERT_TRUE(f.bt_alterarClick());
    // Only the present value is typed. The date saved is the one the search put in the picker.
    f.ui->DBEdit6->setText("750,00");
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f.bt_gravaClick());
    EXPECT_EQ(scalar("select DATA from PATRIMONIO where CODIGO = 2").toDate(), QDate(2021, 6, 1));
    EXPECT_EQ(money("select VALOR_ATUAL from PATRIMONIO where CODIGO = 2"), Money::fromCents(75000));

    f.ui->bt_pesquisa->setEnabled(true);
    forms->expect("TF_Pespatri", [](QDialog& d) {
        auto& s = static_cast<registers::SearchDialog&>(d);
        s.box(0)->setText("1");
        ASSERT_EQ(s.list().recordCount(), 1);
        d.accept();
    });
    ASSERT_TRUE(f.bt_pesquisaClick());
    prompts->expectConfirm("Confirma a exclusão?", true);
    ASSERT_TRUE(f.bt_excluirClick());
    EXPECT_EQ(count("PATRIMONIO"), 1);
    // MESA was never edited in this test, only deleted, so an entry with its name can come only
    // from the deletion.
    EXPECT_TRUE(auditText().contains(" - ALTERAÇÃO NO CADASTRO DE PATRIMONIO DO BEM MESA- DATA = "));
}

TEST_F(AssetsTest, TotalsAndThePrintFollowTheListsOrder)
{
    asset(1, "ZORRA", QDate(2022, 1, 1), 100.10, 50);
    asset(2, "ALICATE", QDate(2019, 1, 1), 200.20, 150);
    asset(3, "MESA", QDate(2020, 1, 1), 300.30, 250);
    TF_Patrimonio f(nullptr, ctx);
    f.show();
    f.ui->BitBtn4->click();
    EXPECT_EQ(f.ui->Label9->text(), "600,60");
    EXPECT_EQ(f.ui->Label10->text(), "450,00");
    f.ui->BitBtn2->click();
    testsupport::ScriptedModalsGuard forms;
    forms->expect("PreviewDialog", [](QDialog& d) {
        const auto texts = static_cast<kit::report::PreviewDialog&>(d).document().allTexts();
        // Gives a text's position in the printed document, or -1 when it is absent, so ">= 0"
        // tests presence and "<" tests order.
        const auto at = [&](const char* t) { return texts.indexOf(QString::fromUtf8(t)); };
        EXPECT_GE(at("MARMORARIA TESTE"), 0);
        EXPECT_GE(at("Relação Patrimonial"), 0);
        EXPECT_LT(at("ALICATE"), at("MESA"));
        EXPECT_LT(at("MESA"), at("ZORRA"));
        EXPECT_GE(at("600,60"), 0);
        d.accept();
    });
    f.ui->bt_impressao->click();
    // The cancelled-edit test depends on this: it prints and then starts a change.
    EXPECT_TRUE(f.ui->bt_alterar->isEnabled());
}

// While an asset is typed the orders, "Calcular" (which blanks the boxes) and
// the print wait with the list; they come back when the edit ends.
TEST_F(AssetsTest, WhileAnAssetIsTypedTheOrdersCalculationAndPrintWait)
{
    asset(1, "MESA", QDate(2020, 1, 10), 500, 300);
    TF_Patrimonio f(nullptr, ctx);
    f.show();
    ASSERT_TRUE(f.query().locate("CODIGO", 1));
    // One list serves both checks, so each widget that is disabled by the edit is also proved to
    // come back after it.
    const std::vector<QWidget*> waiting{f.ui->BitBtn1, f.ui->BitBtn2,      f.ui->BitBtn3,
                                        f.ui->BitBtn4, f.ui->bt_impressao, f.ui->DBGrid1};
    ASSERT_TRUE(f.bt_alterarClick());
    f.ui->DBEdit6->setText("750,00");
    for (QWidget* w : waiting)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    prompts->expectConfirm("Cancelar a edição?", true);
    ASSERT_TRUE(f.bt_cancelaClick());
    for (QWidget* w : waiting)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

// A cancelled edit leaves the row as stored, and the date picker (which is
// not bound to the row) shows the row's own date again: a later change does
// not store the date that was cancelled. The same for an addition given up.
TEST_F(AssetsTest, ACancelledEditPutsTheRowsOwnDateBackInThePicker)
{
    struct Case {
        const char* name;
        bool include;
    };
    // Each pass empties the table and builds a new row and form, so the second case inherits
    // nothing from the first.
    for (const Case c : {Case{"Alterar", false}, Case{"Incluir", true}}) {
        SCOPED_TRACE(c.name);
        exec("delete from PATRIMONIO");
        asset(1, "MESA", QDate(2020, 1, 10), 500, 300);
        TF_Patrimonio f(nullptr, ctx);
        f.show();
        ASSERT_TRUE(f.query().locate("CODIGO", 1));
        ASSERT_TRUE(c.include ? f.bt_incluiClick() : f.bt_alterarClick());
        f.ui->DateTimePicker1->setDate(QDate(2023, 9, 9));
        prompts->expectConfirm("Cancelar a edição?", true);
        ASSERT_TRUE(f.bt_cancelaClick());
        EXPECT_EQ(f.ui->DateTimePicker1->date(), QDate(2020, 1, 10));

        testsupport::ScriptedModalsGuard forms;
        forms->expect("PreviewDialog", [](QDialog& d) { d.accept(); });
        f.ui->bt_impressao->click();
        // This edit types a value but no date. Had the picker kept the cancelled 2023-09-09, the
        // save would write it over 2020-01-10.
        ASSERT_TRUE(f.bt_alterarClick());
        f.ui->DBEdit6->setText("250,00");
        prompts->expectConfirm("Confirma a gravação?", true);
        ASSERT_TRUE(f.bt_gravaClick());
        EXPECT_EQ(scalar("select DATA from PATRIMONIO where CODIGO = 1").toDate(), QDate(2020, 1, 10));
    }
}

}  // namespace financetest
