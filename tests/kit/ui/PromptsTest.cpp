/*
 * Checks prompts answered by a script and prompts shown as real Qt dialogs. A scripted scope takes
 * over prompts(), hands out queued answers in order, records what was shown and, on closing,
 * reports answers left unused, so failures are mostly counted after its block ends. A real dialog
 * blocks its caller, so the button press is scheduled before the dialog is asked for and runs in
 * the dialog's own event loop. Timers close boxes that should not be there, so a fault fails the
 * test rather than hanging it.
 */
#include "CollectedFailures.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/QtPrompts.h"
#include "kit/ui/ScriptedPrompts.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace kit::ui;

namespace {

using Failures = testsupport::CollectedFailures;

}  // namespace

TEST(ScriptedPrompts, AnswersWhatWasQueuedInOrderAndRecordsEveryPrompt)
{
    Failures failures;
    {
        ScriptedPromptsScope ui(failures.hook());
        // The queue must follow the order of the calls below. An input is matched by its label,
        // not by its window title.
        ui->expectConfirm("Confirma a gravação?", true)
            .expectConfirm("Confirma a exclusão?", false)
            .expectChoice("Salvar as alterações?", Answer::Cancel)
            .expectInput("Informe o IP ou Nome do Servidor", "servidor/3051")
            .expectInput("Quantidade", "7", false)
            .expectWarning("Nenhum registro encontrado!")
            .expectError("Houve erro na gravação!")
            .expectTimedInformation("Aguarde...")
            .expectInformation("Registro gravado!");

        EXPECT_TRUE(prompts().confirm("Confirma a gravação?"));
        EXPECT_FALSE(prompts().confirm("Confirma a exclusão?", "Exclusão"));
        EXPECT_EQ(prompts().choice("Salvar as alterações?"), Answer::Cancel);
        QString server = "antigo";
        EXPECT_TRUE(prompts().inputQuery("Configuração", "Informe o IP ou Nome do Servidor", server));
        EXPECT_EQ(server, "servidor/3051");
        QString qty = "1";
        // The queued "7" comes with false, a cancel, so it must not reach qty.
        EXPECT_FALSE(prompts().inputQuery("Itens", "Quantidade", qty));
        EXPECT_EQ(qty, "1") << "a cancelled query leaves the value alone";
        prompts().warning("Nenhum registro encontrado!");
        prompts().error("Houve erro na gravação!");
        prompts().timedInformation("Aguarde...", 500);
        prompts().information("Registro gravado!", "Clientes");

        const auto& shown = ui->shown();
        // Stops the test on a wrong count, because the lines below index up to 8.
        ASSERT_EQ(shown.size(), 9);
        EXPECT_EQ(shown[1].caption, "Exclusão");
        EXPECT_EQ(shown[1].icon, PromptIcon::Question);
        EXPECT_EQ(shown[3].caption, "Configuração");
        EXPECT_EQ(shown[3].icon, PromptIcon::None);
        // No caption was passed: a warning gets this one by default, while an error's stays empty,
        // as checked below.
        EXPECT_EQ(shown[5].caption, "Atenção");
        EXPECT_EQ(shown[5].icon, PromptIcon::Warning);
        EXPECT_EQ(shown[6].icon, PromptIcon::Critical);
        EXPECT_EQ(shown[6].caption, "");
        EXPECT_EQ(shown[7].msec, 500);
        EXPECT_EQ(shown[8].kind, PromptKind::Information);
        EXPECT_EQ(shown[8].caption, "Clientes");
    }
    // Read after the scope has closed, so that an answer left in the queue would count as well.
    EXPECT_TRUE(failures.messages.isEmpty()) << failures.messages.join("\n").toStdString();
}

TEST(ScriptedPrompts, FlagsAnUnexpectedPromptAndGivesTheCautiousAnswer)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedPrompts&)> queue;
        std::function<bool()> ask;  // true when the cautious answer came back
        const char* failureMentions;
    };
    // The cautious answer is false for a confirmation, Cancel for a choice, and false with the
    // value untouched for an input. In "other kind" the text matches and only the kind differs, so
    // the message has to name the kind.
    const Case cases[] = {
        {"nothing queued", [](ScriptedPrompts&) {}, [] { return !prompts().confirm("Confirma a exclusão?"); },
         "Confirma a exclusão?"},
        {"other text", [](ScriptedPrompts& p) { p.expectConfirm("Confirma a gravação?", true); },
         [] { return !prompts().confirm("Confirma a exclusão?"); }, "Confirma a gravação?"},
        {"other kind", [](ScriptedPrompts& p) { p.expectInformation("Cancelar a edição?"); },
         [] { return prompts().choice("Cancelar a edição?") == Answer::Cancel; }, "Yes/No/Cancel"},
        {"input not queued", [](ScriptedPrompts&) {},
         [] {
             QString v = "x";
             return !prompts().inputQuery("c", "Senha", v) && v == "x";
         },
         "Senha"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Failures failures;
        {
            ScriptedPromptsScope ui(failures.hook());
            c.queue(ui.prompts());
            EXPECT_TRUE(c.ask());
        }
        // One message per case, even where an answer was queued: the mismatch uses that entry up,
        // so closing the scope does not report it a second time.
        ASSERT_EQ(failures.messages.size(), 1) << failures.messages.join("\n").toStdString();
        EXPECT_TRUE(failures.messages[0].contains(c.failureMentions)) << failures.messages[0].toStdString();
    }
}

TEST(ScriptedPrompts, ScopeReportsUnusedAnswersAndPutsThePreviousPromptsBack)
{
    Failures outerFailures, innerFailures;
    // Stays installed for the whole test; the inner scope only covers it for the length of its
    // block.
    ScriptedPromptsScope outer(outerFailures.hook());
    outer->expectInformation("de fora");
    {
        ScriptedPromptsScope inner(innerFailures.hook());
        inner->expectConfirm("Confirma a gravação?", true);
    }
    // The inner answer was never asked for, and closing the inner scope reports it to the inner
    // hook alone.
    ASSERT_EQ(innerFailures.messages.size(), 1);
    EXPECT_TRUE(innerFailures.messages[0].contains("Confirma a gravação?"));
    prompts().information("de fora");  // reaches the outer script again
    EXPECT_TRUE(outerFailures.messages.isEmpty());
}

TEST(ScriptedPromptsGuard, TurnsAMismatchIntoATestFailure)
{
    // The guard lives inside the statement, so whatever it reports, even on destruction, falls
    // where the macro is watching. The macro wants exactly one nonfatal failure containing the
    // given text.
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ScriptedPromptsGuard guard;
            prompts().warning("Usuário Não Autorizado..., Acesso Negado...");
        },
        "Acesso Negado");
    // Here no prompt is shown at all; the failure comes from the guard's destructor.
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ScriptedPromptsGuard guard;
            guard->expectConfirm("Confirma a gravação?", true);
        },
        "never shown");
}

// The real dialogs: Portuguese buttons, the answer of the button pressed.
namespace {

// Finds a button at any depth in the dialog by its visible label. The shortcut mark is stripped
// from a copy of the text, so "&Sim" matches "Sim" and the button keeps its key. Returns null when
// no label matches.
QAbstractButton* buttonLabelled(QWidget* dialog, const QString& label)
{
    for (auto* b : dialog->findChildren<QAbstractButton*>())
        if (b->text().remove('&') == label)
            return b;
    return nullptr;
}

// Runs `act` on the dialog once it is up (the dialog's own event loop runs it).
void whenDialogOpens(std::function<void(QWidget*)> act)
{
    // Call this before the blocking prompt: the zero timer fires once an event loop runs, which is
    // the dialog's. The action is copied into the timer, but locals it captures by reference must
    // live until then.
    QTimer::singleShot(0, [act] {
        QWidget* dlg = QApplication::activeModalWidget();
        // A fatal assertion here leaves only the timer's function, so the action is skipped and
        // the test itself goes on.
        ASSERT_NE(dlg, nullptr) << "no dialog opened";
        act(dlg);
    });
}

}  // namespace

TEST(QtPrompts, QuestionsCarryPortugueseButtonsAndReturnThePressedOne)
{
    struct Case {
        const char* press;
        // One signature serves both kinds of question: a confirmation becomes 1 or 0 and a choice
        // its enum value. The warning has no answer, so its case returns a fixed 0.
        std::function<int(QtPrompts&)> ask;  // returns the answer as int
        int expected;
        QStringList labels;
    };
    const Case cases[] = {
        {"Sim", [](QtPrompts& p) { return int(p.confirm("Confirma a gravação?")); }, 1, {"Sim", "Não"}},
        {"Não", [](QtPrompts& p) { return int(p.confirm("Confirma a gravação?")); }, 0, {"Sim", "Não"}},
        {"Cancelar",
         [](QtPrompts& p) { return int(p.choice("Salvar?")); },
         int(Answer::Cancel),
         {"Sim", "Não", "Cancelar"}},
        {"Não", [](QtPrompts& p) { return int(p.choice("Salvar?")); }, int(Answer::No), {"Sim", "Não", "Cancelar"}},
        {"OK",
         [](QtPrompts& p) {
             p.warning("Nenhum registro encontrado!");
             return 0;
         },
         0,
         {"OK"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        QStringList labels;
        QString title;
        // Capturing title and labels by reference is sound because the action runs inside
        // c.ask(p), while both are still in scope.
        whenDialogOpens([&](QWidget* dlg) {
            title = dlg->windowTitle();
            for (auto* b : dlg->findChildren<QAbstractButton*>())
                labels << b->text().remove('&');
            QAbstractButton* b = buttonLabelled(dlg, c.press);
            ASSERT_NE(b, nullptr);
            b->click();
        });
        QtPrompts p;
        EXPECT_EQ(c.ask(p), c.expected);
        // Both lists are sorted, so the test fixes which buttons exist but not their order.
        labels.sort();
        QStringList want = c.labels;
        want.sort();
        EXPECT_EQ(labels, want);
        // Only the warning has a lone OK button, so this picks out its case and checks the default
        // title.
        if (QString(c.press) == "OK") {
            EXPECT_EQ(title, "Atenção");
        }
    }
}

TEST(QtPrompts, InputQueryTakesTheTypedTextOnOkOnly)
{
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancelar");
        whenDialogOpens([ok](QWidget* dlg) {
            auto* edit = dlg->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->text(), "antigo");
            // Typed in both runs, so the cancelled run shows that the edited text is thrown away
            // and "antigo" kept.
            edit->setText("novo");
            QAbstractButton* b = buttonLabelled(dlg, ok ? "OK" : "Cancelar");
            ASSERT_NE(b, nullptr);
            b->click();
        });
        QString value = "antigo";
        EXPECT_EQ(QtPrompts().inputQuery("Servidor", "Informe o IP ou Nome do Servidor", value), ok);
        EXPECT_EQ(value, ok ? "novo" : "antigo");
    }
}

TEST(QtPrompts, TimedInformationClosesByItself)
{
    // Nobody presses anything; should the box stay up, a rescue closes it so
    // the test fails instead of hanging.
    bool rescued = false;
    // Local to the test, so leaving the test destroys it and a rescue still pending cannot close a
    // later test's dialog.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&rescued] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            rescued = true;
            w->close();
        }
    });
    // Started before the blocking call, and far longer than the 20 ms asked of the box, so it
    // fires only when the box fails to close.
    rescue.start(5000);
    QtPrompts().timedInformation("Aguarde...", 20);
    EXPECT_FALSE(rescued);
}

TEST(QtPrompts, AFailureShowsTheServersTextBeneathTheSentence)
{
    QString text, informative;
    whenDialogOpens([&](QWidget* dlg) {
        // The server's text is read from the informative part, which only a message box has, hence
        // the cast and the check.
        auto* box = qobject_cast<QMessageBox*>(dlg);
        ASSERT_NE(box, nullptr);
        text = box->text();
        informative = box->informativeText();
        buttonLabelled(dlg, "OK")->click();
    });
    QtPrompts().errorWithDetail("A conexão com o banco de dados foi perdida.", "connection shutdown");
    EXPECT_EQ(text, "A conexão com o banco de dados foi perdida.");
    EXPECT_EQ(informative, "connection shutdown");
}

// A box with nothing to read is a fault of the program: a test that shows one
// fails, whatever it queued, and gets the cautious answer.
TEST(ScriptedPrompts, AMessageWithoutTextFailsTheTest)
{
    // Calls that return nothing report true, as there is no answer to judge; for them the recorded
    // failure is the whole test. Blanks count as no text, and a detail does not make up for a
    // missing sentence.
    const struct {
        const char* name;
        std::function<bool()> ask;  // true when the cautious answer came back
    } cases[] = {
        {"information",
         [] {
             prompts().information(QString());
             return true;
         }},
        {"warning",
         [] {
             prompts().warning("  ");
             return true;
         }},
        {"error",
         [] {
             prompts().error(QString(), "Erro");
             return true;
         }},
        {"error with detail",
         [] {
             prompts().errorWithDetail(QString(), "lock conflict");
             return true;
         }},
        {"confirmation", [] { return !prompts().confirm(QString()); }},
        {"question", [] { return prompts().choice(QString()) == Answer::Cancel; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Failures failures;
        {
            ScriptedPromptsScope ui(failures.hook());
            ui->expectConfirm("Confirma a gravação?", true);  // even an answer queued is not given
            EXPECT_TRUE(c.ask());
        }
        // No exact count is asked for, as the queued confirmation is left unanswered; only the
        // first message has to speak of the missing text.
        ASSERT_FALSE(failures.messages.isEmpty());
        EXPECT_TRUE(failures.messages[0].contains("no text")) << failures.messages[0].toStdString();
    }
}

TEST(QtPrompts, AMessageWithoutTextIsNeverShownEmpty)
{
    // A failure is still told, in the kit's sentence.
    QString text;
    // Scheduled before error() blocks. It also proves that a box opens at all, since the action
    // fails when there is none.
    whenDialogOpens([&](QWidget* dlg) {
        auto* box = qobject_cast<QMessageBox*>(dlg);
        ASSERT_NE(box, nullptr);
        text = box->text();
        buttonLabelled(dlg, "OK")->click();
    });
    QtPrompts().error(QString());
    EXPECT_EQ(text, "Houve um erro inesperado e a operação não foi concluída.");

    // A question with nothing to ask opens no box and takes the cautious answer;
    // a box that opens all the same is closed, so the test fails instead of
    // waiting.
    int opened = 0;
    // Repeats every 20 ms, unlike a single shot, so it covers both questions below and would close
    // a box from either.
    QTimer rescue;
    QObject::connect(&rescue, &QTimer::timeout, [&opened] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            ++opened;
            w->close();
        }
    });
    rescue.start(20);
    // One question is null and the other a single blank; both must return by themselves, with no
    // box counted.
    EXPECT_FALSE(QtPrompts().confirm(QString()));
    EXPECT_EQ(QtPrompts().choice(" "), Answer::Cancel);
    EXPECT_EQ(opened, 0);
}
