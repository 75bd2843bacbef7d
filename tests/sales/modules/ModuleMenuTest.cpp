// The module windows from the main window's menu, as a logged-in user opens
// them: "Composição de Serviços" shown with CONTROLE 45 only, each window
// behind its right, the master passing.
#include "sales/modules/ModuleForms.h"

#include "registers/PatternForms.h"
#include "registers/pattern/SessionContext.h"
#include "shell/Dm.h"
#include "shell/Passwords.h"
#include "shell/U_Abertura.h"
#include "shell/check/untVerifica.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>

namespace {

// Unlike a fixture with a made-up context, this one goes through the login: rights and switches
// are written to USUARIOS and PARAM, and the provider is the session's own. Each test calls
// loginWith first, since `w` is null until then.
class ModuleMenuTest : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        registers::registerPatternForms();
        sales::modules::registerModuleForms();
        previous_ = registers::setContextProvider(&registers::sessionContext);
    }
    void TearDown() override
    {
        // The window was built on *dm and dm on db(), so they are released in that order, before
        // the base takes the database down.
        w.reset();
        dm.reset();
        registers::setContextProvider(previous_);
        DbTest::TearDown();
    }
    // A user with every right but `refused`, the main window shown and the
    // user logged in.
    void loginWith(const QString& controle, std::initializer_list<int> refused, const char* master = "N")
    {
        QString libera(198, QLatin1Char('S'));
        for (int p : refused)
            libera[p - 1] = QLatin1Char('N');
        // The user and the switches are stored before the data module and the main window are
        // built, so both find them whenever they read them. The hash is of the same password typed
        // into Edit2 below.
        exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA_HASH, LIBERA, MASTER) values ('00001', "
                            "'ANA', :h, :l, :m)"),
             {{"h", shell::hashPassword(QStringLiteral("ABC123"))}, {"l", libera}, {"m", QLatin1String(master)}});
        exec(QStringLiteral("update PARAM set CONTROLE = :c"), {{"c", controle}});
        dm = std::make_unique<shell::Tdm>(db());
        w = std::make_unique<shell::TF_Abertura>(*dm);
        w->show();
        testsupport::ScriptedModalsGuard forms;
        // The script has to be in place before FormShow and the login click, because a modal
        // dialog would otherwise hold the test. It runs the check itself and then accepts; the
        // guard lasts only for this login.
        forms->expect(QStringLiteral("frmVerifica"), [](QDialog& f) {
            auto& check = static_cast<shell::TfrmVerifica&>(f);
            EXPECT_TRUE(check.runCheck());
            check.accept();
        });
        w->FormShow();
        w->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(QStringLiteral("ABC123"));
        w->findChild<QAbstractButton*>(QStringLiteral("sBitBtn1"))->click();
    }
    static QString controle(bool composed)
    {
        QString c(50, QLatin1Char('F'));
        // Index 44 is position 45 of CONTROLE, counted from 1.
        if (composed)
            c[44] = QLatin1Char('V');
        return c;
    }

    // Declared before `w`, so that even without TearDown the window is destroyed first.
    std::unique_ptr<shell::Tdm> dm;
    std::unique_ptr<shell::TF_Abertura> w;
    registers::ContextProvider previous_;
};

TEST_F(ModuleMenuTest, TheMenuOpensEveryModuleWindow)
{
    loginWith(controle(true), {});
    EXPECT_TRUE(w->menu(QStringLiteral("Modulos1"))->menuAction()->isVisible());
    testsupport::ScriptedModalsGuard forms;
    // One script for each of the four items triggered below, set beforehand; each only closes its
    // window, so that trigger() can return and the loop go on.
    for (const char* name : {"TF_Tmodulo", "TF_Vendas_mod", "TF_Imagem_mod", "TF_Excluped_mod"})
        forms->expect(QLatin1String(name), [](QDialog& d) { d.close(); });
    for (const char* item : {"itulosModulos1", "InclusoeManuteno1", "InclusodeImagens2", "ExclusodeModulos1"})
        w->item(QLatin1String(item))->trigger();
}

TEST_F(ModuleMenuTest, WithoutTheSwitchTheGroupIsHiddenAndARefusedRightOpensNothing)
{
    // Positions 95 and 155 become "N" at indexes 94 and 154, and the user is not a master.
    loginWith(controle(false), {95, 155});
    EXPECT_FALSE(w->menu(QStringLiteral("Modulos1"))->menuAction()->isVisible());
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Usuário Não Autorizado..., Acesso Negado..."));
    // Hiding the group does not disable its items, so the action can still be triggered from code.
    // That tests the right apart from the switch: the refusal message is expected, and no window
    // is scripted.
    w->item(QStringLiteral("ExclusodeModulos1"))->trigger();
}

}  // namespace
