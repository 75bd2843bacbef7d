// The administration forms from the main menu of the running program: a
// master who logged in with the maintenance password opens each of them from
// its item (the items no rule shows, through their handlers), and the console
// opens its correction forms from its buttons.
#include "access/Forms.h"
#include "access/console/U_Sql.h"
#include "access/params/ParamEditorForm.h"
#include "kit/db/Query.h"
#include "shell/Dm.h"
#include "shell/FormRegistry.h"
#include "shell/Passwords.h"
#include "shell/U_Abertura.h"
#include "shell/check/untVerifica.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"
#include "ui_ParamEditorForm.h"
#include "ui_U_Abertura.h"
#include "ui_U_Sql.h"

#include <QCheckBox>

#include <QAction>

namespace {

// Logs a master user in through the real main window before each test, so the tests start from a
// menu in the state a session gives it. The window is built on the data module and the module on
// the database, which fixes the order of creation and, reversed, of release.
class AdminMenu : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The only user added here is a master whose LIBERA string has all 198 positions set to
        // "S". The hash is made from the same password that is typed below.
        exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA_HASH, LIBERA, MASTER) values "
                            "('00001', 'ANA', :h, :l, 'S')"),
             {{QStringLiteral("h"), shell::hashPassword(QStringLiteral("739105"))},
              {QStringLiteral("l"), QString(198, QLatin1Char('S'))}});
        // The forms have to be in the registry before a menu item asks for them by name.
        admin::registerForms();
        dm = std::make_unique<shell::Tdm>(db());
        w = std::make_unique<shell::TF_Abertura>(*dm);
        w->show();
        testsupport::ScriptedModalsGuard forms;
        // The check form comes up modally during the start and login below, so its answer is
        // scripted first. It really runs the check before accepting. This guard ends with SetUp(),
        // and each test brings its own.
        forms->expect(QStringLiteral("frmVerifica"), [](QDialog& f) {
            static_cast<shell::TfrmVerifica&>(f).runCheck();
            f.accept();
        });
        w->FormShow();
        w->ui->Edit2->setText(QStringLiteral("739105"));
        w->ui->sBitBtn1->click();
    }
    void TearDown() override
    {
        // The window was given a reference to *dm, so it must go before the module does.
        w.reset();
        dm.reset();
        DbTest::TearDown();
    }
    std::unique_ptr<shell::Tdm> dm;
    std::unique_ptr<shell::TF_Abertura> w;
};

TEST_F(AdminMenu, EachItemOpensItsForm)
{
    // Menu item names paired with the names their forms are registered under.
    const std::pair<const char*, const char*> items[] = {
        {"ParametrosdoSistema1", "TF_Parametro"},
        {"menSisConfig", "frmConfig"},
        {"CorreodeSaldos2", "TF_Corconta"},
        {"CorreodeVendedornoArquivodeMovimento1", "TF_Corfun"},
        {"CorreodoArquivodeProduo1", "TF_Sql"},
        {"ParametrodeCodificaes1", "TF_Codificacao"},
        {"InformarALIASparaacessoremoto1", "TF_Remoto"},
        {"ReconstruodeArquivosTemporrios1", "TFrmIndexa"},
    };
    EXPECT_TRUE(w->item(QStringLiteral("CorreodoArquivodeProduo1"))->isVisible());  // the maintenance password
    for (const auto& [item, form] : items) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(shell::isFormRegistered(QString::fromLatin1(form)));
        // A new guard for each item ties the expected form to that item alone. Rejecting the form
        // ends its modal loop, so trigger() returns and the loop goes on.
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QString::fromLatin1(form), QDialog::Rejected);
        w->item(QString::fromLatin1(item))->trigger();
    }
}

TEST_F(AdminMenu, AParameterSaveFromTheMenuLeavesTheSessionUsersAuditEntry)
{
    // The script runs inside trigger(), while the editor is open: it picks a budget model, saves
    // and leaves. The checks after trigger() then read what the save left in the database.
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("TF_Parametro"), [](QDialog& f) {
        auto& editor = static_cast<admin::params::ParamEditorForm&>(f);
        editor.box(admin::params::budgetModelBox(5))->click();
        editor.ui->bt_alterar->click();
        // The confirmation is raised inside the click on bt_grava, so its answer has to be in
        // place before that click.
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectConfirm(QStringLiteral("Confirma a gravação?"), true);
        editor.ui->bt_grava->click();
        f.reject();
    });
    w->item(QStringLiteral("ParametrosdoSistema1"))->trigger();
    // The budget model is kept in N_DIAS_LIM, so choosing box 5 must store 5.
    EXPECT_EQ(scalar(QStringLiteral("select N_DIAS_LIM from PARAM")).toInt(), 5);
    // The entry must carry code 00001, the user who logged in through the window, which shows that
    // the session's user reaches a form opened from the menu.
    EXPECT_TRUE(scalar(QStringLiteral("select TEXTO from ARQLOG where CODUSU = '00001'"))
                    .toString()
                    .contains(QStringLiteral("-UTILITARIOS - MODIFICAÇÃO NOS PARAMETROS DO SISTEMA")));
}

TEST_F(AdminMenu, TheConsoleOpensItsCorrectionForms)
{
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("TF_Sql"), [](QDialog& f) {
        auto& console = static_cast<admin::console::TF_Sql&>(f);
        console.ui->Edit1->setText(QStringLiteral("QWTRZ_74"));
        // Setting the text from code moves no focus, so the handler is called directly.
        console.Edit1Exit();
        // The buttons belong to the console and can be reached only while it is open, so the list
        // is built inside the script.
        const std::pair<QPushButton*, const char*> buttons[] = {
            {console.ui->BitBtn4, "TF_Prunit"},       {console.ui->BitBtn8, "TF_Corrigeos"},
            {console.ui->BitBtn10, "TF_Correcao_os"}, {console.ui->Button6, "TF_Cortabdes"},
            {console.ui->BitBtn5, "TF_Lisfal"},  // "Seq. Movimento", never shown
        };
        for (const auto& [button, form] : buttons) {
            // The correction forms open on top of the console, whose own script is still running,
            // so each gets a guard nested in the outer one.
            testsupport::ScriptedModalsGuard inner;
            inner->expect(QString::fromLatin1(form), QDialog::Rejected);
            button->click();
        }
        // Ends the console's modal loop; without it the trigger() below would not return.
        f.reject();
    });
    w->item(QStringLiteral("CorreodoArquivodeProduo1"))->trigger();
}

}  // namespace
