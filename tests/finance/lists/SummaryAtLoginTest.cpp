// The summary shown by the login: only to a user holding its right.
#include "finance/FinanceForms.h"
#include "finance/lists/untContasResumo.h"

#include "ui_untContasResumo.h"

#include "registers/pattern/SessionContext.h"
#include "shell/Dm.h"
#include "shell/FormRegistry.h"
#include "shell/Passwords.h"
#include "shell/U_Abertura.h"
#include "shell/check/untVerifica.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace {

// Brings the main window to the point where a password can be typed, with two users who differ in
// a single right and one overdue receivable. Each test then sets its own expected forms and logs
// in.
class SummaryAtLogin : public testsupport::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // One letter for each of 198 positions. Index 197 is the last, and it alone is N for BIA,
        // so any difference between the two logins comes from that right.
        QString without(198, QLatin1Char('S'));
        without[197] = QLatin1Char('N');
        const auto user = [this](const char* code, const char* name, const char* password, const QString& libera) {
            exec(QStringLiteral("insert into USUARIOS (CODIGO, NOME, SENHA_HASH, LIBERA, MASTER) values (:c, :n, :h, "
                                ":l, 'N')"),
                 {{QStringLiteral("c"), QString::fromLatin1(code)},
                  {QStringLiteral("n"), QString::fromLatin1(name)},
                  {QStringLiteral("h"), shell::hashPassword(QString::fromLatin1(password))},
                  {QStringLiteral("l"), libera}});
        };
        user("00001", "ANA", "ABC123", QString(198, QLatin1Char('S')));
        user("00002", "BIA", "XYZ789", without);
        // Due in 2001, the title is overdue whatever the current day is, with 300 - 100 = 200
        // still open.
        exec(
            QStringLiteral("insert into CONTASR (CODIGO, VALOR_PA, VALOR_PG, DTVEN, HIST_PGTO) values (1, 300, 100, "
                           "'2001-01-01', '0')"));
        finance::registerListForms();
        // the forms read the session as the program's registers do
        previous_ = registers::setContextProvider(&registers::sessionContext);
        dm = std::make_unique<shell::Tdm>(db());
        w = std::make_unique<shell::TF_Abertura>(*dm);
        w->show();
        // FormShow brings up the check form, so its handler has to be in place first. This guard
        // ends with SetUp, which leaves each test free to script its own forms.
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("frmVerifica"), [](QDialog& f) {
            auto& check = static_cast<shell::TfrmVerifica&>(f);
            EXPECT_TRUE(check.runCheck());
            check.accept();
        });
        w->FormShow();
    }
    // The window was built on the data module and goes before it. The form names and the context
    // provider outlive the fixture unless they are undone here, and would reach later tests.
    void TearDown() override
    {
        w.reset();
        dm.reset();
        shell::unregisterForm(QStringLiteral("frmContasResumo"));
        shell::unregisterForm(QStringLiteral("frmReceber"));
        registers::setContextProvider(previous_);
        DbTest::TearDown();
    }
    // No user name is typed: the password alone picks the user, so the two must differ.
    void login(const QString& typed)
    {
        // the login panel's password box and "Entrar"
        w->findChild<QLineEdit*>(QStringLiteral("Edit2"))->setText(typed);
        w->findChild<QAbstractButton*>(QStringLiteral("sBitBtn1"))->click();
    }

    std::unique_ptr<shell::Tdm> dm;
    std::unique_ptr<shell::TF_Abertura> w;
    registers::ContextProvider previous_;
};

// The handler reads the boxes and then closes the form by its button, which lets the login go on
// and set the user code.
TEST_F(SummaryAtLogin, AUserWithTheRightSeesTheSummary)
{
    testsupport::ScriptedModalsGuard forms;
    forms->expect(QStringLiteral("frmContasResumo"), [](QDialog& f) {
        auto& resumo = static_cast<finance::lists::TfrmContasResumo&>(f);
        EXPECT_EQ(resumo.ui->txtReceberVencidos->text(), "1");
        EXPECT_EQ(resumo.ui->txtValorReceberVencidos->text(), "R$ 200,00");
        resumo.ui->btnFechar->click();
    });
    login(QStringLiteral("ABC123"));
    EXPECT_EQ(w->session().userCode(), "00001");
}

TEST_F(SummaryAtLogin, AUserWithoutTheRightLogsInWithoutIt)
{
    testsupport::ScriptedModalsGuard forms;  // any form shown would fail here
    login(QStringLiteral("XYZ789"));
    EXPECT_EQ(w->session().userCode(), "00002");
}

// Declining to take over a seat still open ends the login, yet the user the
// password found still gets the summary when holding its right.
struct DeclinedCase {
    const char* password;
    // The user's code as a number, as CONTUSU takes it: 1 stands for "00001".
    int user;
    // Whether the summary must appear after the refusal.
    bool summary;
};

class DeclinedTakeOver : public SummaryAtLogin, public ::testing::WithParamInterface<DeclinedCase> {};

TEST_P(DeclinedTakeOver, TheSummaryFollowsTheRightOfTheUserThePasswordFound)
{
    const DeclinedCase& c = GetParam();
    // A row with today's date and status 1 makes the user count as already in, which brings up the
    // question scripted below.
    exec(QStringLiteral("insert into CONTUSU (CODUSU, NOME, DATA, STATUS) values (:u, 'OUTRO', current_date, '1')"),
         {{QStringLiteral("u"), c.user}});
    testsupport::ScriptedPromptsGuard prompts;
    // The false is the answer given: the seat is not taken over.
    prompts->expectConfirm(QStringLiteral("Consta que o sistema já esta em uso para este usuario, deseja liberar? "),
                           false);
    testsupport::ScriptedModalsGuard forms;  // any other form shown would fail here
    // Set by the form's handler, so the final check fails if an expected summary never came up.
    bool shown = false;
    if (c.summary)
        forms->expect(QStringLiteral("frmContasResumo"), [&](QDialog& f) {
            shown = true;
            static_cast<finance::lists::TfrmContasResumo&>(f).ui->btnFechar->click();
        });
    login(QString::fromLatin1(c.password));
    EXPECT_EQ(w->session().state(), shell::SessionState::Declined);
    EXPECT_EQ(shown, c.summary);
}

// The pair runs the same refusal with and without the right: ANA gets the summary, BIA does not,
// and both sessions end as declined.
INSTANTIATE_TEST_SUITE_P(Users, DeclinedTakeOver,
                         ::testing::Values(DeclinedCase{"ABC123", 1, true}, DeclinedCase{"XYZ789", 2, false}));

}  // namespace
