/*
 * Drives the installer form, its printed list and the rules behind them against a test database,
 * checking both what the widgets show and what is stored in TERCERIZADO. Form handlers are called
 * directly, while navigator moves go through the real buttons. Messages and modal windows are
 * scripted: an expectation is queued first, then the call that raises it is made. The active state
 * runs through most tests: a null ATIVO shows as RadioButton1 and "X" as RadioButton2, and saving
 * turns the checked button back into the column. The last fixture opens a second connection to
 * check that codes stay distinct when two seats save at once.
 */
#include "operations/installation/InstallerRules.h"
#include "operations/installation/U_Relter.h"
#include "operations/installation/U_Terceiros.h"

#include "operations/MeasureFixture.h"

#include "kit/db/DataSet.h"
#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/PageModel.h"
#include "kit/report/PreviewDialog.h"
#include "kit/ui/DbNavigator.h"
#include "registers/pattern/SearchDialog.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <chrono>
#include <thread>

using namespace operations::installation;

namespace {

class InstallerRegisterTest : public measuretest::MeasureTest {};

TEST_F(InstallerRegisterTest, CpfAsTyped)
{
    // Typed without the mask's literals, with or without the dash; a text
    // that comes out beginning with ".." is emptied.
    for (const auto& [typed, shown] : {std::pair{"52998224725", "529.982.247-25"},
                                       {"529982247-25", "529.982.247-25"},
                                       {"5299822472", "529.982.247-2"},
                                       {"529.982.247-25", "529.982.247-25"},
                                       {"..-", ""},
                                       {"", ""}})
        EXPECT_EQ(reformatCpf(QString::fromUtf8(typed)), QString::fromUtf8(shown)) << typed;
    struct Case {
        const char* text;
        CpfVerdict expected;
    };
    // The verdict rests on the check digits. For 529.982.247 the weighted sums are 295 and 347,
    // whose remainders by 11 are 9 and 6, giving digits 2 and 5, so "-24" fails on the last one.
    // 111.111.111-11 satisfies the same arithmetic and is expected to pass: repeated digits get no
    // special refusal. A text with no digits is Skip, not Invalid, so the field may stay empty.
    const Case cases[] = {{"529.982.247-25", CpfVerdict::Valid}, {"529.982.247-24", CpfVerdict::Invalid},
                          {"5299822472", CpfVerdict::Invalid},   {"", CpfVerdict::Skip},
                          {"   .   .   -  ", CpfVerdict::Skip},  {"..-", CpfVerdict::Skip},
                          {"529982247-25", CpfVerdict::Valid},   {"111.111.111-11", CpfVerdict::Valid}};
    // Each text goes through reformatCpf first, so the verdicts are for the pair of functions:
    // "529982247-25" is Valid as the masked number it becomes.
    for (const Case& c : cases)
        EXPECT_EQ(checkInstallerCpf(reformatCpf(QString::fromUtf8(c.text))), c.expected) << c.text;
}

TEST_F(InstallerRegisterTest, FirstInstallerIsOneAndTheSaveIsAudited)
{
    TF_Terceiros f;
    testsupport::ScriptedPromptsGuard prompts;
    // ASSERT, not EXPECT: filling the boxes and saving mean nothing if the insertion did not
    // start.
    ASSERT_TRUE(f.bt_incluiClick());
    f.boxes.value("NOME")->setText("JOSÉ COLOCADOR");
    f.boxes.value("UF")->setText("SP");
    f.boxes.value("CPF")->setText("52998224725");
    // Leaving the box both judges the number and rewrites the text with its mask; the masked form
    // is what the save stores.
    EXPECT_TRUE(f.cpfExit());
    EXPECT_EQ(f.boxes.value("CPF")->text(), "529.982.247-25");
    f.RadioButton2->setChecked(true);
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f.bt_gravaClick());
    // The table was empty, so the first code is 1. With a single row no where clause is needed
    // yet.
    EXPECT_EQ(scalar("select CODIGO from TERCERIZADO").toInt(), 1);
    EXPECT_EQ(scalar("select ATIVO from TERCERIZADO").toString(), "X");
    EXPECT_EQ(scalar("select CPF from TERCERIZADO").toString(), "529.982.247-25");
    const QString log = scalar("select TEXTO from ARQLOG").toString();
    EXPECT_TRUE(log.contains("-CADASTROS PESSOAIS - TERCEIROS (COLOCADORES)"));
    EXPECT_TRUE(log.contains(QStringLiteral(" - INCLUSÃO DO COLOCADOR = 1-JOSÉ COLOCADOR.")));
    // Incluir starts active again.
    ASSERT_TRUE(f.bt_incluiClick());
    // The previous save left RadioButton2 checked; without a reset the second installer would be
    // stored inactive.
    EXPECT_TRUE(f.RadioButton1->isChecked());
    f.boxes.value("NOME")->setText("SEGUNDO");
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f.bt_gravaClick());
    // Active is stored as null, not as a letter of its own.
    EXPECT_TRUE(scalar("select ATIVO from TERCERIZADO where CODIGO = 2").isNull());
    // A wrong CPF is told.
    f.bt_alterarClick();
    f.boxes.value("CPF")->setText("529.982.247-24");
    prompts->expectError(QStringLiteral("CPF Inválido !"));
    EXPECT_FALSE(f.cpfExit());
}

TEST_F(InstallerRegisterTest, TheNavigatorStepsThroughTheInstallersWithTheirState)
{
    insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ANTONIO"}});
    insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "BENTO"}, {"ATIVO", "X"}});
    TF_Terceiros f;
    f.show();
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    // The search window is closed with its list standing on code 1, and that row becomes the
    // form's current installer.
    forms->expect("TF_Pesqterc", [](QDialog& d) {
        static_cast<registers::SearchDialog&>(d).list().locate(QStringLiteral("CODIGO"), 1);
        d.close();
    });
    ASSERT_TRUE(f.bt_pesquisaClick());
    EXPECT_TRUE(f.RadioButton1->isChecked());
    auto* nav = f.findChild<kit::ui::DbNavigator*>(QStringLiteral("DBNavigator1"));
    ASSERT_NE(nav, nullptr);
    // The real button is clicked so that the form has to follow a row change it did not start
    // itself.
    nav->nextButton()->click();
    EXPECT_EQ(f.query().field("CODIGO").asInt(), 2);
    EXPECT_EQ(f.boxes.value("NOME")->text(), "BENTO");
    EXPECT_TRUE(f.RadioButton2->isChecked());
    // Changing the inactive installer stepped to keeps him inactive.
    ASSERT_TRUE(f.bt_alterarClick());
    f.boxes.value("UF")->setText("MG");
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f.bt_gravaClick());
    // The save writes ATIVO from the radio buttons, so "X" survives only because stepping to BENTO
    // had checked RadioButton2.
    EXPECT_EQ(scalar("select ATIVO from TERCERIZADO where CODIGO = 2").toString(), "X");
    nav->firstButton()->click();
    EXPECT_TRUE(f.RadioButton1->isChecked());
}

TEST_F(InstallerRegisterTest, TheListPrintsEveryInstallerInTheOrderChosen)
{
    // Codes and names sort in opposite ways (1 ZECA, 2 ANTONIO), so the first line printed tells
    // which order was used.
    insertRow("TERCERIZADO", {{"CODIGO", 1},
                              {"NOME", "ZECA"},
                              {"ENDERECO", "RUA A, 10"},
                              {"BAIRRO", "CENTRO"},
                              {"CEP", "13560-000"},
                              {"CIDADE", "SAO CARLOS"},
                              {"UF", "SP"},
                              {"TELEFONE", "3333-1111"},
                              {"CELULAR", "99999-0000"},
                              {"EMAIL", "Zeca@Exemplo.com"}});
    insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "ANTONIO"}, {"ATIVO", "X"}});
    TF_Relter f;
    testsupport::ScriptedModalsGuard forms;
    auto names = [&forms](QStringList expected) {
        // The expected list is captured by value because the callback runs later, inside
        // BitBtn1Click, when the argument of names() is already gone.
        forms->expect(QStringLiteral("PreviewDialog"), [expected](QDialog& d) {
            const auto& page = static_cast<kit::report::PreviewDialog&>(d).document().pages[0];
            QStringList got;
            for (const auto* item : page.itemsNamed(QStringLiteral("QRLabelNome")))
                got << item->text;
            EXPECT_EQ(got, expected);
            EXPECT_NE(page.findText(QStringLiteral("Relação de Tercerizados")), nullptr);
            d.accept();
        });
    };
    // Alphabetical by default, the inactive installer too.
    EXPECT_TRUE(f.RadioButton2->isChecked());
    names({QStringLiteral("CODIGO/NOME: 2 - ANTONIO"), QStringLiteral("CODIGO/NOME: 1 - ZECA")});
    f.BitBtn1Click();
    // On this form the pair chooses the order, not the state: RadioButton1 prints by code.
    f.RadioButton1->setChecked(true);
    forms->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) {
        const auto& page = static_cast<kit::report::PreviewDialog&>(d).document().pages[0];
        EXPECT_EQ(page.itemsNamed(QStringLiteral("QRLabelNome"))[0]->text, QStringLiteral("CODIGO/NOME: 1 - ZECA"));
        EXPECT_EQ(page.itemsNamed(QStringLiteral("QRLabelEndereco"))[0]->text,
                  QStringLiteral("ENDEREÇO.....: RUA A, 10-CENTRO  CEP: 13560-000 - SAO CARLOS-SP"));
        // The e-mail is stored in mixed case and printed in lower case.
        EXPECT_EQ(page.itemsNamed(QStringLiteral("QRLabelFones"))[0]->text,
                  QStringLiteral("TELEFONE......: 3333-1111   CELULAR: 99999-0000   E-MAIL: zeca@exemplo.com"));
        d.accept();
    });
    f.BitBtn1Click();
}

class InstallerCodeTwoSeats : public InstallerRegisterTest {};

TEST_F(InstallerCodeTwoSeats, TwoSeatsSavingAtOnceTakeTwoCodes)
{
    auto seatB = openAnother();
    kit::db::Transaction trA(db());
    // The code is taken and its row inserted inside trA, which stays open while the other seat
    // asks for its own.
    const int codeA = takeInstallerCode(trA);
    EXPECT_EQ(codeA, 1);
    kit::db::execute(trA, "insert into TERCERIZADO (CODIGO, NOME) values (:c, 'A')", {{"c", codeA}});
    // Written by the other thread and read only after join(), so it needs no lock.
    int codeB = 0;
    std::thread other([&] {
        kit::db::Transaction trB(*seatB);
        codeB = takeInstallerCode(trB);
        kit::db::execute(trB, "insert into TERCERIZADO (CODIGO, NOME) values (:c, 'B')", {{"c", codeB}});
        trB.commit();
    });
    // Gives the other thread time to reach takeInstallerCode while trA is still uncommitted, so
    // that the two requests overlap.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The commit must come before join(): if the other seat is waiting for trA to end, joining
    // first would block both for good.
    trA.commit();
    other.join();
    // Had the second seat not taken the first one's row into account, it would have come out with
    // 1 as well.
    EXPECT_EQ(codeB, 2);
    EXPECT_EQ(countRows("TERCERIZADO"), 2);
}

}  // namespace

// "Ativo"/"Inativo" show the installer made current by every road, so a save
// writes his own state: a search that finds nothing leaves the list on its
// first installer, and the pair shows him (stored "X": inactive).
TEST_F(InstallerRegisterTest, TheStatePairShowsTheInstallerEveryRoadLeavesCurrent)
{
    insertRow("TERCERIZADO", {{"CODIGO", 1}, {"NOME", "ANTONIO"}, {"TELEFONE", "1111"}, {"ATIVO", "X"}});
    insertRow("TERCERIZADO", {{"CODIGO", 2}, {"NOME", "BENTO"}, {"TELEFONE", "2222"}});
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;
    // Queues one message and one window, enough for a single search, so it is called again before
    // each bt_pesquisaClick.
    auto findNothing = [&] {
        prompts->expectInformation(QStringLiteral("Nenhum registro encontrado!"));
        forms->expect("TF_Pesqterc", [](QDialog& d) {
            static_cast<registers::SearchDialog&>(d).search(QStringLiteral("ZZZ"));
            d.close();
        });
    };
    // coalesce turns null into an empty text, so an active installer compares equal to "".
    auto stored = [&](int codigo) {
        return scalar("select coalesce(ATIVO, '') from TERCERIZADO where CODIGO = :c", {{"c", codigo}}).toString();
    };
    {
        // the inactive ANTONIO, first of the list, after a search of nothing
        TF_Terceiros f;
        f.show();
        findNothing();
        ASSERT_TRUE(f.bt_pesquisaClick());
        ASSERT_EQ(f.query().field("CODIGO").asInt(), 1);
        EXPECT_TRUE(f.RadioButton2->isChecked());
        ASSERT_TRUE(f.bt_alterarClick());
        // The changed telephone proves that the row was really written, so the "X" read back is
        // one the save kept.
        f.boxes.value("TELEFONE")->setText("1112");
        prompts->expectConfirm("Confirma a gravação?", true);
        ASSERT_TRUE(f.bt_gravaClick());
        EXPECT_EQ(stored(1), "X");
        EXPECT_EQ(scalar("select TELEFONE from TERCERIZADO where CODIGO = 1").toString(), "1112");
    }
    // the other way: the first installer active, an inactive one altered and
    // cancelled, a search of nothing, "Alterar", "Grava"
    exec("update TERCERIZADO set ATIVO = null where CODIGO = 1");
    // The states are now swapped: ANTONIO (1) active, BENTO (2) inactive.
    exec("update TERCERIZADO set ATIVO = 'X' where CODIGO = 2");
    TF_Terceiros f;
    f.show();
    auto* nav = f.findChild<kit::ui::DbNavigator*>(QStringLiteral("DBNavigator1"));
    ASSERT_NE(nav, nullptr);
    findNothing();
    ASSERT_TRUE(f.bt_pesquisaClick());
    nav->nextButton()->click();
    ASSERT_EQ(f.query().field("CODIGO").asInt(), 2);
    ASSERT_TRUE(f.RadioButton2->isChecked());
    ASSERT_TRUE(f.bt_alterarClick());
    // After the cancel the buttons still have BENTO's "Inativo" behind them; the next search must
    // bring them back to ANTONIO's state.
    prompts->expectConfirm(registers::kConfirmCancel, true);
    f.bt_cancelaClick();
    findNothing();
    ASSERT_TRUE(f.bt_pesquisaClick());
    ASSERT_EQ(f.query().field("CODIGO").asInt(), 1);
    EXPECT_TRUE(f.RadioButton1->isChecked());
    ASSERT_TRUE(f.bt_alterarClick());
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f.bt_gravaClick());
    // With the buttons left at BENTO's state, this save would have stored "X" for ANTONIO.
    EXPECT_EQ(stored(1), "");
    EXPECT_EQ(stored(2), "X");

    // "Incluir" over the inactive BENTO starts at "Ativo"
    nav->lastButton()->click();
    ASSERT_EQ(f.query().field("CODIGO").asInt(), 2);
    ASSERT_TRUE(f.RadioButton2->isChecked());
    ASSERT_TRUE(f.bt_incluiClick());
    EXPECT_TRUE(f.RadioButton1->isChecked());
    f.boxes.value("NOME")->setText("CARLOS");
    prompts->expectConfirm("Confirma a gravação?", true);
    ASSERT_TRUE(f.bt_gravaClick());
    // Found by name, since the form itself assigns the new code.
    EXPECT_EQ(scalar("select coalesce(ATIVO, '') from TERCERIZADO where NOME = 'CARLOS'").toString(), "");
}
