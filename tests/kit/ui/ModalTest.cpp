/*
 * Checks how modal forms open, return a result and are released while scripts play the user. A
 * test queues a script under a form's object name; opening that form runs the script in place of a
 * wait, and a form opened from within a script takes the next one queued. A sales form and its
 * picker exchange a value through a shared global, and another form counts its living instances.
 * Mismatches reach the tests through a failure hook or as nonfatal test failures.
 */
#include "CollectedFailures.h"
#include "kit/ui/FormGlobal.h"
#include "kit/ui/FormLaunch.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/ScriptedModals.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kit::ui;

namespace {

using Failures = testsupport::CollectedFailures;

// A picker: its OK button writes the chosen code into the form that opened
// it, through that form's global instance, as the pickers do.
class TF_PesqCli;
// Named ahead of its definition so that the global below can exist before both forms: the picker
// writes through it and the sales form binds itself to it.
class TF_Vendas;
kit::ui::FormGlobal<TF_Vendas> F_Vendas;

class TF_PesqCli : public QDialog {
    Q_OBJECT
public:
    // Defined after the sales form, because the click handler reaches into Edit2 and needs the
    // whole class.
    explicit TF_PesqCli(QWidget* parent = nullptr);
    QLineEdit* code = new QLineEdit(this);
    QPushButton* bt_ok = new QPushButton(QStringLiteral("OK"), this);
};

// The sales form: its button opens the client picker.
class TF_Vendas : public QDialog {
    Q_OBJECT
public:
    explicit TF_Vendas(QWidget* parent = nullptr) : QDialog(parent)
    {
        setObjectName(QStringLiteral("TF_Vendas"));
        // Opening the picker blocks until it closes, so pickerResult is already set when click()
        // returns to a script.
        connect(bt_cliente, &QPushButton::clicked, this, [this] { pickerResult = openModal<TF_PesqCli>(this); });
    }
    QLineEdit* Edit2 = new QLineEdit(this);
    QPushButton* bt_cliente = new QPushButton(this);
    // Starts at -1, which is neither Rejected (0) nor Accepted (1), so a picker that never ran
    // cannot pass for one that did.
    int pickerResult = -1;
    // Ties the global to this form's life: set while the form is built, null again once it is
    // destroyed.
    FormGlobalBinding<TF_Vendas> global_{F_Vendas, this};
};

TF_PesqCli::TF_PesqCli(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TF_PesqCli"));
    connect(bt_ok, &QPushButton::clicked, this, [this] {
        // The picker can be open with no sales form alive; the code is then dropped and the picker
        // still accepts.
        if (F_Vendas)
            F_Vendas->Edit2->setText(code->text());
        accept();
    });
}

// A newer-style form, counting its living instances.
class TfrmPagar : public QDialog {
    Q_OBJECT
public:
    TfrmPagar()
    {
        ++alive;
        // Scripts queue this form under its object name, which lacks the T of the class name.
        setObjectName(QStringLiteral("frmPagar"));
    }
    ~TfrmPagar() override { --alive; }
    // Shared by the tests, which compare it with exact counts: an instance left over from one
    // would upset the next.
    static inline int alive = 0;
};

}  // namespace

TEST(ScriptedModals, AChainOfModalFormsRunsOnScripts)
{
    testsupport::ScriptedModalsGuard forms;
    int pickerParentIsSales = false;
    // Both scripts are queued before anything opens, since the second is needed while the first is
    // still running, inside click().
    forms->expect("TF_Vendas", [&](QDialog& f) {
        auto& vendas = static_cast<TF_Vendas&>(f);
        EXPECT_TRUE(vendas.isVisible());
        vendas.bt_cliente->click();  // opens the picker: the next script
        EXPECT_EQ(vendas.pickerResult, QDialog::Accepted);
        EXPECT_EQ(vendas.Edit2->text(), "00042");
        vendas.accept();
    });
    forms->expect("TF_PesqCli", [&](QDialog& f) {
        auto& pesq = static_cast<TF_PesqCli&>(f);
        pickerParentIsSales = pesq.parentWidget() == F_Vendas.get();
        pesq.code->setText("00042");
        pesq.bt_ok->click();
    });

    EXPECT_EQ(openModal<TF_Vendas>(), QDialog::Accepted);
    EXPECT_TRUE(pickerParentIsSales);
    EXPECT_FALSE(F_Vendas) << "the global is null once the form is released";
    EXPECT_EQ(forms->opened(), (QStringList{"TF_Vendas", "TF_PesqCli"}));
}

TEST(ScriptedModals, FlagsFormsTheScriptDidNotExpect)
{
    struct Case {
        const char* name;
        std::function<void(ScriptedModals&)> queue;
        const char* failureMentions;
    };
    const Case cases[] = {
        {"nothing queued", [](ScriptedModals&) {}, "TF_PesqCli"},
        {"another form queued", [](ScriptedModals& m) { m.expect("TF_PesqPro", QDialog::Accepted); }, "TF_PesqPro"},
        {"left open by its script", [](ScriptedModals& m) { m.expect("TF_PesqCli", [](QDialog&) {}); }, "still open"},
    };
    // Each case must give exactly one message. With TF_PesqPro queued and TF_PesqCli opened, the
    // mismatch is told once and the unused entry is not reported again at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Failures failures;
        {
            ScriptedModalsScope scope(failures.hook());
            c.queue(scope.modals());
            TF_PesqCli form;
            // An unexpected or unfinished form still comes back closed and rejected, so the code
            // under test carries on.
            EXPECT_EQ(execModal(form), QDialog::Rejected);
            EXPECT_FALSE(form.isVisible());
        }
        ASSERT_EQ(failures.messages.size(), 1) << failures.messages.join("\n").toStdString();
        EXPECT_TRUE(failures.messages[0].contains(c.failureMentions)) << failures.messages[0].toStdString();
    }
}

TEST(ScriptedModals, GuardReportsAQueuedFormThatNeverOpened)
{
    EXPECT_NONFATAL_FAILURE(
        {
            testsupport::ScriptedModalsGuard guard;
            guard->expect("TF_PesqCli", QDialog::Accepted);
        },
        "TF_PesqCli");
}

TEST(ScriptedModals, OutsideAnyGuardAnUnscriptedFormOrPromptFailsInsteadOfWaiting)
{
    // Takes out whatever is installed and keeps it, so the fallback for unscripted use is tested
    // alone; both are put back at the end.
    Prompts* prompts0 = installPrompts(nullptr);
    ModalHandler* modals0 = installModalHandler(nullptr);
    testsupport::failOnUnscriptedUi();
    TF_PesqCli form;
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(execModal(form), QDialog::Rejected), "TF_PesqCli");
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(prompts().confirm("Confirma a exclusão?")), "Confirma a exclusão?");
    installPrompts(prompts0);
    installModalHandler(modals0);
}

TEST(ScriptedModals, ResultIsWhatTheFormPassedToDone)
{
    testsupport::ScriptedModalsGuard forms;
    // 7 is neither Accepted nor Rejected, which shows the number is passed through unchanged. Two
    // entries with one name are served in order: the first form gets 7, the second rejects.
    forms->expect("TF_PesqCli", 7);
    forms->expect("TF_PesqCli", [](QDialog& f) { f.reject(); });
    TF_PesqCli a, b;
    EXPECT_EQ(execModal(a), 7);
    EXPECT_EQ(execModal(b), QDialog::Rejected);
}

TEST(FormLaunch, NewerFormIsOpenedOnceAndReleasesItself)
{
    testsupport::ScriptedModalsGuard forms;
    int secondCall = -1;
    forms->expect("frmPagar", [&](QDialog& f) {
        EXPECT_EQ(TfrmPagar::alive, 1);
        EXPECT_EQ(f.parentWidget(), nullptr) << "owned by the application, not by a form";
        // The menu entry again while it is open: brought forward, not a
        // second one (a second would be an unexpected modal form here).
        secondCall = openNewer<TfrmPagar>();
        // The second call returned without building another instance: the count is still 1, and
        // its result, checked below, is Rejected.
        EXPECT_EQ(TfrmPagar::alive, 1);
        f.accept();
    });
    EXPECT_EQ(openNewer<TfrmPagar>(), QDialog::Accepted);
    EXPECT_EQ(secondCall, QDialog::Rejected);
    EXPECT_EQ(TfrmPagar::alive, 0) << "released when it closed";
}

TEST(FormLaunch, OlderFormIsReleasedWhenItsModalLoopReturns)
{
    testsupport::ScriptedModalsGuard forms;
    forms->expect("frmPagar", QDialog::Rejected);
    EXPECT_EQ(openModal<TfrmPagar>(), QDialog::Rejected);
    EXPECT_EQ(TfrmPagar::alive, 0);
}

TEST(FormGlobal, PointsAtTheNewestLivingFormAndIsNullOtherwise)
{
    EXPECT_FALSE(F_Vendas);
    {
        TF_Vendas first;
        EXPECT_EQ(F_Vendas.get(), &first);
        {
            TF_Vendas second;
            EXPECT_EQ(F_Vendas.get(), &second);
        }
        // The first form is still alive here, yet the global stays null.
        EXPECT_FALSE(F_Vendas) << "the newest is gone; the variable is not put back";
    }
    EXPECT_FALSE(F_Vendas);
}

#include "ModalTest.moc"
