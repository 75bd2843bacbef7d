// The main window around the session: the company's texts, the login panel,
// the menu it enables, the status bar, the forms opened by name and the exit.
#include "kit/db/Error.h"
#include "kit/db/Query.h"
#include "kit/ui/Modal.h"
#include "shell/Dm.h"
#include "shell/FormRegistry.h"
#include "shell/Passwords.h"
#include "shell/U_Abertura.h"
#include "shell/check/untVerifica.h"
#include "shell/menu/MenuForms.h"
#include "shell/messages/MessageIndicator.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"
#include "ui_U_Abertura.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

namespace {

// Drives the main window against a test database. SetUp seeds the company's texts and one master
// user, shows the window and answers its database check, so every test starts at the login panel
// with nobody logged in. The tests then type into the password box, trigger actions by name and
// read back widgets, session state and table rows. Prompts and modal forms are answered by scoped
// guards, whose script has to be queued before the action that raises them, because the dialogs
// open inside that call. Tests that register a form of their own remove it again before they end.
class MainWindow : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // This is an update, so it relies on the base fixture having left a row in EMPRESA; on an
        // empty table it would change nothing and the company labels could not match.
        exec(
            QStringLiteral("update EMPRESA set NOME1 = 'MARMORARIA PEDRA BELA', CIDADE = 'CAMPINAS', ESTADO = 'SP', "
                           "ENDERECO = 'RUA DAS PEDRAS', NLOCAL = '120'"));
        // The hash is made from the capitals "ABC123", while the tests mostly type "abc123".
        // MASTER 'S' and a rights string of 198 "S" let this user through both kinds of gate. The
        // code '00001' is also the addressee of the message row in a later test.
        exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA_HASH, LIBERA, MASTER) values "
                            "('00001', 'ANA', :h, :l, 'S')"),
             {{QStringLiteral("h"), shell::hashPassword(QStringLiteral("ABC123"))},
              {QStringLiteral("l"), QString(198, QLatin1Char('S'))}});
        dm = std::make_unique<shell::Tdm>(db());
        w = std::make_unique<shell::TF_Abertura>(*dm);
        w->show();
        // the show runs the database check in its own dialog first
        testsupport::ScriptedModalsGuard forms;
        // Queued before FormShow because the dialog opens and runs inside that call. The guard
        // passes a plain QDialog, so the cast rests on this name belonging to a TfrmVerifica.
        forms->expect(QStringLiteral("frmVerifica"), [](QDialog& f) {
            auto& check = static_cast<shell::TfrmVerifica&>(f);
            EXPECT_TRUE(check.runCheck());
            check.accept();
        });
        w->FormShow();
    }
    void TearDown() override
    {
        // The window is built on *dm and dm on the fixture's database, so they go in that order,
        // before the base class takes the database down.
        w.reset();
        dm.reset();
        DbTest::TearDown();
    }
    // Logs in through the same box and button a user would, so any prompt or form the login raises
    // must be scripted before this call.
    void login(const QString& typed)
    {
        w->ui->Edit2->setText(typed);
        w->ui->sBitBtn1->click();
    }
    // Qt keeps a menu's enabled and visible state in the bar on its menuAction, so that action is
    // asked here and in menuVisible.
    bool menuEnabled(const char* name) { return w->menu(QString::fromLatin1(name))->menuAction()->isEnabled(); }
    bool menuVisible(const char* name) { return w->menu(QString::fromLatin1(name))->menuAction()->isVisible(); }

    // Declared before w, so that even without TearDown the window would be destroyed first.
    std::unique_ptr<shell::Tdm> dm;
    std::unique_ptr<shell::TF_Abertura> w;
};

TEST_F(MainWindow, ShowsTheCompanyAndWaitsForThePassword)
{
    EXPECT_EQ(w->ui->EvLabel3D1->text(), QStringLiteral("MARMORARIA PEDRA BELA"));
    EXPECT_EQ(w->ui->Label18->text(), QStringLiteral("CAMPINAS - SP"));
    // The street and NLOCAL are joined by a comma: 'RUA DAS PEDRAS' and '120' give "RUA DAS
    // PEDRAS, 120".
    EXPECT_EQ(w->ui->Label19->text(), QStringLiteral("RUA DAS PEDRAS, 120"));
    // Only the end of the title is compared, which leaves the text before the version free to
    // change.
    EXPECT_TRUE(w->windowTitle().endsWith(QStringLiteral("V.VLT_IV 8.7.014-ZRX - 25/07/2024]")));
    EXPECT_TRUE(w->ui->Panel4->isVisible());
    EXPECT_FALSE(menuEnabled("CadastrodeUsurios1"));
    EXPECT_FALSE(menuEnabled("Utilitrios1"));
    EXPECT_FALSE(menuVisible("ArquivodeLOG1"));
    EXPECT_TRUE(w->item(QStringLiteral("Sair1"))->isEnabled());
}

TEST_F(MainWindow, BeforeALoginAGatedItemRefuses)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Usuário Não Autorizado..., Acesso Negado..."));
    // QAction::trigger does nothing on a disabled action, so the refusal comes from the item's
    // handler and not from a greyed entry.
    w->item(QStringLiteral("DadosdaEmpresa1"))->trigger();
}

TEST_F(MainWindow, TheFirstAccessCodeOpensOnlyTheUserRegister)
{
    exec(QStringLiteral("update USUARIOS set MASTER = 'N'"));  // a database with no master yet
    QStringList opened;
    shell::registerForm(QStringLiteral("TF_Usuario"), shell::LaunchStyle::Modal, [&](QWidget* owner) {
        opened << QStringLiteral("TF_Usuario");
        EXPECT_EQ(owner, w.get());
        return 0;
    });
    // This is not the seeded user's password. It is accepted without identifying anyone, which is
    // why the user code and the name in the status bar are still empty below.
    login(QStringLiteral("KW4726"));
    EXPECT_FALSE(w->ui->Panel4->isVisible());
    EXPECT_TRUE(menuEnabled("CadastrodeUsurios1"));
    EXPECT_FALSE(menuEnabled("Utilitrios1"));
    w->item(QStringLiteral("ManutenodoCadastrodeUsurios1"))->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("TF_Usuario")});
    EXPECT_TRUE(w->session().userCode().isEmpty());
    EXPECT_TRUE(w->statusPanel(1)->text().isEmpty());
    // The registered lambda holds references to this test's locals and must not outlive them.
    shell::unregisterForm(QStringLiteral("TF_Usuario"));
}

TEST_F(MainWindow, AMenuItemWhoseFormFailsWhileOpeningTellsAndTheWindowGoesOn)
{
    int opened = 0;
    shell::registerForm(QStringLiteral("TF_Usuario"), shell::LaunchStyle::Modal, [&](QWidget*) -> int {
        // Only the first opening throws. The counter goes from 1 to 2 on the second click, which
        // shows that the failure left neither the item nor the window blocked.
        if (++opened == 1)
            throw kit::db::DbError(QStringLiteral("Tabela de usuários indisponível."));
        return 0;
    });
    login(QStringLiteral("abc123"));
    testsupport::ScriptedPromptsGuard prompts;
    // The handler must catch the exception and show its text, since Qt does not support exceptions
    // that leave a slot.
    prompts->expectError(QStringLiteral("Tabela de usuários indisponível."));
    w->item(QStringLiteral("ManutenodoCadastrodeUsurios1"))->trigger();
    EXPECT_TRUE(w->isVisible());
    w->item(QStringLiteral("ManutenodoCadastrodeUsurios1"))->trigger();  // the menu still opens it
    EXPECT_EQ(opened, 2);
    shell::unregisterForm(QStringLiteral("TF_Usuario"));
}

TEST_F(MainWindow, ALoginShowsTheSessionAndSairAsksBeforeClosing)
{
    login(QStringLiteral("abc123"));
    EXPECT_FALSE(w->ui->Panel4->isVisible());
    EXPECT_EQ(w->statusPanel(1)->text(), QStringLiteral("ANA"));
    EXPECT_TRUE(w->Timer1.isActive());
    EXPECT_TRUE(menuEnabled("CadastrodeUsurios1"));  // a master
    EXPECT_TRUE(menuVisible("ArquivodeLOG1"));
    EXPECT_TRUE(menuEnabled("Utilitrios1"));

    testsupport::ScriptedPromptsGuard prompts;
    // a form no area registered yet
    prompts->expectInformation(QStringLiteral("Função ainda não disponível nesta versão."));
    w->item(QStringLiteral("DadosdaEmpresa1"))->trigger();

    // The answers are used in order: the first click on Sair gets No and leaves the window up, the
    // second gets Yes and closes the session.
    prompts->expectConfirm(QStringLiteral("Tem certeza que deseja sair do sistema?"), false)
        .expectConfirm(QStringLiteral("Tem certeza que deseja sair do sistema?"), true);
    w->item(QStringLiteral("Sair1"))->trigger();
    EXPECT_TRUE(w->isVisible());
    w->item(QStringLiteral("Sair1"))->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->session().state(), shell::SessionState::Closed);

    // Reads through a second connection, so STATUS shows "2" only if the closing session has
    // committed it.
    auto other = openAnother();
    kit::db::Transaction tr(*other);
    EXPECT_EQ(kit::db::scalar(tr, QStringLiteral("select STATUS from CONTUSU")).toString(), QStringLiteral("2"));
}

TEST_F(MainWindow, ALoginRunsThePendingFixUpsAndWatchesTheUsersMessages)
{
    // A null V_06 is the pending state; the login is expected to turn it into "E".
    exec(QStringLiteral("update PARAM set V_06 = null"));
    // DESTINO is the seeded user's code, so this message is waiting for the user who logs in
    // below.
    exec(QStringLiteral("insert into AGENDA_I (CODIGO, ORIGEM, DESTINO, MENSAGEM) values (1, '00002', '00001', 'OI')"));
    EXPECT_FALSE(w->item(QStringLiteral("SpeedButton1"))->isEnabled());  // "VENDAS" waits for the login

    login(QStringLiteral("abc123"));
    EXPECT_EQ(scalar(QStringLiteral("select V_06 from PARAM")).toString(), QStringLiteral("E"));
    EXPECT_FALSE(w->ui->Panel3->isVisible());

    shell::MessageIndicator& messages = w->messageIndicator();
    EXPECT_TRUE(messages.Timer3.isActive());
    // Called directly so that the test need not wait for Timer3 to fire; finding the message shows
    // the button and starts Timer4.
    messages.poll();
    EXPECT_TRUE(w->ui->SpeedButton7->isVisible());
    EXPECT_TRUE(messages.Timer4.isActive());

    // "Mensagens" opens the user's messages and the check waits meanwhile
    shell::registerMenuForms();
    testsupport::ScriptedModalsGuard forms;
    bool pausedWhileOpen = false;
    // The timer has to be read inside the dialog's script: once click() returns, the form has
    // closed and Timer3 is running again.
    forms->expect(QStringLiteral("TF_Agenda_IN"), [&](QDialog& f) {
        pausedWhileOpen = !messages.Timer3.isActive();
        f.reject();
    });
    w->ui->SpeedButton7->click();
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_TRUE(messages.Timer3.isActive());
}

// The login panel and the progress bar go as soon as the login has gone
// through: the summary opens over the main window alone, and a history row
// the database refuses leaves no panel whose "Entrar" does nothing.
TEST_F(MainWindow, TheLoginPanelGoesBeforeTheSummaryAndTheHistoryRow)
{
    // Both flags start as true, so the checks below also fail if the summary form never opens.
    bool panelWithSummary = true;
    bool barWithSummary = true;
    shell::registerForm(QStringLiteral("frmContasResumo"), shell::LaunchStyle::Modal, [&](QWidget*) {
        panelWithSummary = w->ui->Panel4->isVisible();
        barWithSummary = w->ui->sProgressBar1->isVisible();
        return 0;
    });
    // The exception has to exist before the trigger that names it. From then on each insert into
    // HISTORICO is refused, which makes the login's history row fail after the password was
    // accepted.
    exec(QStringLiteral("create exception E_FALHA_HISTORICO 'historico recusado'"));
    exec(
        QStringLiteral("create trigger T_FALHA_HISTORICO for HISTORICO before insert as begin "
                       "exception E_FALHA_HISTORICO; end"));
    {
        testsupport::ScriptedPromptsGuard prompts;
        // Answers Yes to prompts without a script, so that the login runs to its end and the
        // prompts can be counted afterwards.
        prompts->answerOthersBy([](const kit::ui::PromptRecord&, const QString&) {
            return kit::ui::ScriptedPrompts::Reply{kit::ui::Answer::Yes, {}};
        });
        login(QStringLiteral("abc123"));
        // An assertion, because the next line reads element 0 and an empty list would have none.
        ASSERT_EQ(prompts->shown().size(), 1);
        EXPECT_EQ(prompts->shown()[0].kind, kit::ui::PromptKind::Error) << "the refused history row is told";
    }
    shell::unregisterForm(QStringLiteral("frmContasResumo"));
    EXPECT_FALSE(panelWithSummary);
    EXPECT_FALSE(barWithSummary);
    EXPECT_EQ(w->session().state(), shell::SessionState::LoggedIn);
    EXPECT_EQ(w->statusPanel(1)->text(), QStringLiteral("ANA"));
    EXPECT_FALSE(w->ui->Panel4->isVisible());
    EXPECT_FALSE(w->ui->sProgressBar1->isVisible());
}

// Enter in "Senha de Acesso" is "Entrar", from the main keyboard or the
// keypad; the box takes no more than a password holds.
TEST_F(MainWindow, EitherEnterKeyInThePasswordBoxLogsIn)
{
    EXPECT_EQ(w->ui->Edit2->maxLength(), shell::kPasswordLength);
    // Ten characters are offered and six stay: QLineEdit cuts text set from code at maxLength too.
    w->ui->Edit2->setText(QStringLiteral("ABC1234567"));
    EXPECT_EQ(w->ui->Edit2->text(), QStringLiteral("ABC123"));

    // sendEvent delivers before it returns, so the event can live on the stack and the result can
    // be checked straight away.
    const auto press = [&](int key, Qt::KeyboardModifiers mods) {
        w->ui->Edit2->setFocus();
        QKeyEvent down(QEvent::KeyPress, key, mods, QStringLiteral("\r"));
        QApplication::sendEvent(w->ui->Edit2, &down);
    };
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Usuario não localizado"));
    w->ui->Edit2->setText(QStringLiteral("xyz"));
    press(Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(w->ui->Panel4->isVisible());
    // The refused text is selected whole, so the next key typed replaces it; it also shows that
    // the box turned "xyz" into capitals.
    EXPECT_EQ(w->ui->Edit2->selectedText(), QStringLiteral("XYZ")) << "ready for another try";

    w->ui->Edit2->setText(QStringLiteral("abc123"));
    // Qt tells the two keys apart: Key_Return is on the main keyboard, Key_Enter on the keypad.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(w->ui->Panel4->isVisible());
    EXPECT_EQ(w->session().userName(), QStringLiteral("ANA"));
}

// The close box asks as "Sair" does; "SAIR" and "Cancelar" close at once.
TEST_F(MainWindow, TheCloseBoxAsksAsSairDoes)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectConfirm(QStringLiteral("Tem certeza que deseja sair do sistema?"), false)
        .expectConfirm(QStringLiteral("Tem certeza que deseja sair do sistema?"), true);
    // QWidget::close returns false when the close event is ignored, which is how the answer No
    // shows here.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->session().state(), shell::SessionState::Started);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(w->session().state(), shell::SessionState::Closed);
}

TEST_F(MainWindow, SairOnTheToolBarClosesAtOnce)
{
    w->item(QStringLiteral("SpeedButton4"))->trigger();
    EXPECT_FALSE(w->isVisible());
}

// "MENSAGEM" and "SAIR" stand at the tool bar's right edge, apart from the
// buttons at its left.
TEST_F(MainWindow, MensagemAndSairStandAtTheToolBarsRightEdge)
{
    w->resize(1600, 700);
    // Lets the pending layout run; without it the geometries below could still be those of the old
    // size.
    QApplication::processEvents();
    QToolBar* bar = w->ui->sPanel1;
    // The checks against half the width only mean something on a wide bar, so the test stops here
    // if the resize did not take effect.
    ASSERT_GE(bar->width(), 1200);
    const auto box = [&](const char* name) { return bar->widgetForAction(w->item(QLatin1String(name)))->geometry(); };
    const QRect sair = box("SpeedButton4");
    const QRect mensagem = box("BitBtn1");
    EXPECT_GE(sair.right(), bar->contentsRect().right() - 12);
    EXPECT_LT(mensagem.right(), sair.left());
    // Together with the line above this bounds the gap: with sair.left() at 1500, mensagem.right()
    // must lie between 1488 and 1499.
    EXPECT_GE(mensagem.right(), sair.left() - 12);
    // the other buttons stay at the left
    EXPECT_LT(box("btnModoSuporte").right(), bar->width() / 2);
    EXPECT_LT(box("btnDashboard").right(), bar->width() / 2);
}

// Nobody sends a message before a login.
TEST_F(MainWindow, MensagemBeforeALoginRefuses)
{
    testsupport::ScriptedPromptsGuard prompts;
    testsupport::ScriptedModalsGuard forms;  // no form opens
    prompts->expectInformation(QStringLiteral("Usuário Não Autorizado..., Acesso Negado..."));
    w->item(QStringLiteral("BitBtn1"))->trigger();
}

// The busy indicator of "VENDAS" goes when the sales form shows, and at once
// when this version has no sales form yet.
TEST_F(MainWindow, TheSalesButtonsBusyIndicatorGoesWhenTheFormShows)
{
    login(QStringLiteral("abc123"));
    QAction* marcador = nullptr;  // the tool bar's place of Marcador1
    // A widget placed in a QToolBar is shown and hidden through its action, so the test looks for
    // the action whose widget is named Marcador1 and asks that one.
    for (QAction* a : w->ui->sPanel1->actions())
        if (QWidget* shown = w->ui->sPanel1->widgetForAction(a); shown && shown->objectName() == "Marcador1")
            marcador = a;
    ASSERT_NE(marcador, nullptr);
    EXPECT_FALSE(marcador->isVisible());

    // Each flag starts at the opposite of what is expected, so a form or script that never runs
    // fails the test.
    bool busyBefore = false;
    bool busyWhileOpen = true;
    shell::registerForm(QStringLiteral("TF_Vendas"), shell::LaunchStyle::Modal, [&](QWidget* owner) {
        // Read before the dialog is shown, when the indicator must still be on; the script further
        // down reads it again once the dialog is up.
        busyBefore = marcador->isVisible();
        QDialog sales(owner);
        sales.setObjectName(QStringLiteral("TF_Vendas"));
        return kit::ui::execModal(sales);
    });
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Vendas"), [&](QDialog& f) {
            busyWhileOpen = marcador->isVisible();
            f.reject();
        });
        w->item(QStringLiteral("SpeedButton1"))->trigger();
    }
    EXPECT_TRUE(busyBefore);
    EXPECT_FALSE(busyWhileOpen);
    // From here on no sales form is registered, so the same button now takes the path to the
    // placeholder message.
    shell::unregisterForm(QStringLiteral("TF_Vendas"));

    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectInformation(QStringLiteral("Função ainda não disponível nesta versão."));
    w->item(QStringLiteral("SpeedButton1"))->trigger();
    EXPECT_FALSE(marcador->isVisible());
    EXPECT_TRUE(w->item(QStringLiteral("SpeedButton1"))->isEnabled());
}

}  // namespace
