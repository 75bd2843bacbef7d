// What the user meets when a handler fails: its message, and a form that
// goes on working.
#include "Keys.h"
#include "kit/db/Error.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace kit::ui;

namespace {

const QString kLost = QStringLiteral("A conexão caiu.");

// A form whose Gravar fails while its Somar keeps counting.
class ActionsTestForm : public QDialog {
public:
    // Wires one handler of each shape: a member function, a lambda without arguments, one that
    // takes the checked state, and one that takes the signal's text. The widgets are made by the
    // member initialisers, so they exist before this body runs.
    ActionsTestForm()
    {
        onClicked(gravar, this, &ActionsTestForm::gravarClick);
        onClicked(somar, this, [this] { ++sums; });
        onClicked(marcar, this, [this](bool checked) { lastChecked = checked; });
        // The throw comes before the assignment, so a refused "X" leaves typed as it was.
        onEvent(nome, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (t == QLatin1String("X"))
                throw std::runtime_error("Nome recusado.");
            typed = t;
        });
        onTriggered(abrir, this, [] { throw kit::db::DbError(QStringLiteral("Formulário indisponível.")); });
        onToggled(regra, this, [](bool on) {
            if (on)
                throw 42;  // not even an exception type
        });
        marcar->setCheckable(true);
    }
    // Fails on every click. The server's text ends up as the prompt's detail, while the message
    // shown comes from the error code.
    bool gravarClick() { throw kit::db::DbError::fromServer(QStringLiteral("connection shutdown"), {335544856L}); }

    QPushButton* gravar = new QPushButton(this);
    QPushButton* somar = new QPushButton(this);
    QPushButton* marcar = new QPushButton(this);
    QLineEdit* nome = new QLineEdit(this);
    QCheckBox* regra = new QCheckBox(this);
    QAction* abrir = new QAction(this);
    int sums = 0;
    bool lastChecked = false;
    QString typed;
};

}  // namespace

TEST(GuardedActions, AFailingHandlerShowsItsMessageAndTheFormGoesOn)
{
    testsupport::ScriptedPromptsGuard prompts;
    // Built from the same code without any server text, which ties the expectation to the code and
    // not to a copy of its wording.
    const QString lost = kit::db::DbError::fromServer({}, {335544856L}).message();
    // Listed in the order in which the steps below fail: gravar, nome, abrir, regra, and gravar
    // once more.
    prompts->expectError(lost)
        .expectError(QStringLiteral("Nome recusado."))
        .expectError(QStringLiteral("Formulário indisponível."))
        .expectError(QStringLiteral("Houve um erro inesperado e a operação não foi concluída."))
        .expectError(lost);
    ActionsTestForm form;
    form.show();

    form.gravar->click();
    EXPECT_EQ(prompts->shown().back().detail, QStringLiteral("connection shutdown"));
    form.somar->click();
    form.somar->click();
    EXPECT_EQ(form.sums, 2);
    // The button is checkable, so this click turns it on and the handler receives true.
    form.marcar->click();
    EXPECT_TRUE(form.lastChecked);
    form.nome->setText(QStringLiteral("X"));
    // A handler that has thrown stays connected: the next text reaches it and is kept.
    form.nome->setText(QStringLiteral("ANA"));
    EXPECT_EQ(form.typed, QStringLiteral("ANA"));
    form.abrir->trigger();
    // The box has already changed when toggled is emitted, so the failing handler does not undo
    // the check. What it throws is an int, which has no text and gets the general sentence.
    form.regra->setChecked(true);
    EXPECT_TRUE(form.regra->isChecked());
    form.gravar->click();  // the same button fails again, and tells again
    EXPECT_TRUE(form.isVisible());
    // One prompt for each failure and none for the clicks that worked.
    EXPECT_EQ(prompts->shown().size(), 5);
}

namespace {

// An object whose event handler fails, as a paint or a key handler might.
class ActionsTestFailingTarget : public QObject {
public:
    // Fails for one event type only and leaves the others to QObject, so a single object shows
    // both the failure and the normal delivery after it.
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw kit::db::DbError(QStringLiteral("Evento recusado."));
        return QObject::event(e);
    }
};

}  // namespace

TEST(GuardedActions, AnExceptionEscapingAnEventIsShownAndTheProgramGoesOn)
{
    testsupport::ScriptedPromptsGuard prompts;
    prompts->expectError(QStringLiteral("Evento recusado."));
    ActionsTestFailingTarget target;
    QEvent failing(QEvent::User);
    // The exception is stopped before it reaches this caller, and the event counts as not handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &failing));
    QEvent other(QEvent::MaxUser);
    EXPECT_TRUE(QCoreApplication::sendEvent(&target, &other));  // the next one is delivered as ever
}

TEST(GuardedActions, AFailureWithoutATextOfItsOwnIsToldInTheSentenceOfItsKind)
{
    const QString unexpected = QStringLiteral("Houve um erro inesperado e a operação não foi concluída.");
    // The sentence for this code; the third case throws an error with an empty text and the same
    // code, and must arrive at it too.
    const QString lock = kit::db::DbError::fromServer({}, {335544345L}).message();  // a row another seat holds
    // Empty or blank text would give the user an empty message box, so the kind of failure picks
    // the sentence: the code if there is one, then database or general.
    const struct {
        const char* name;
        std::function<void()> fail;
        QString told;
    } cases[] = {
        {"an error of the program", [] { throw std::runtime_error(""); }, unexpected},
        {"blanks only", [] { throw std::logic_error("   "); }, unexpected},
        {"a row another seat holds", [] { throw kit::db::DbError(QString(), 335544345L); }, lock},
        {"a database error", [] { throw kit::db::DbError(QString()); },
         QStringLiteral("Houve um erro no banco de dados e a operação não foi concluída.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh guard for each case, so that each expects its own single prompt.
        testsupport::ScriptedPromptsGuard prompts;
        prompts->expectError(c.told);
        QPushButton button;
        kit::ui::onClicked(&button, &button, c.fail);
        button.click();
    }
}

namespace {

// A window whose box notes each time the user leaves it, in a list that
// outlives the window.
class ActionsTestLeaving : public QDialog {
public:
    explicit ActionsTestLeaving(QStringList& left) : left_(left)
    {
        onEvent(box, &QLineEdit::editingFinished, this, &ActionsTestLeaving::boxExit);
    }
    // Reads the box and writes to the list, so it must not run once the window's own part is
    // already destroyed and only its child widgets remain.
    void boxExit() { left_ << box->text(); }

    QLineEdit* box = new QLineEdit(this);
    QLineEdit* other = new QLineEdit(this);
    QStringList& left_;
};

}  // namespace

TEST(GuardedActions, AWindowReleasedWhileShownRunsNoHandlerOfItsBoxes)
{
    QStringList left;
    auto form = std::make_unique<ActionsTestLeaving>(left);
    form->show();
    // Keyboard focus belongs to the active window; without this the setFocus calls below would not
    // count as entering and leaving a box.
    QApplication::setActiveWindow(form.get());
    form->box->setFocus();
    uitest::type(form->box, QStringLiteral("12"));
    form->other->setFocus();
    EXPECT_EQ(left, QStringList{QStringLiteral("12")});  // leaving the box runs it

    form->box->setFocus();
    uitest::type(form->box, QStringLiteral("3"));
    // The box must really hold the focus here; otherwise the release would have no pending exit to
    // suppress and the last check would prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), form->box);
    // Destroying a focused edit can make it lose the focus and finish its editing on the way. A
    // handler run from there would add a second entry to the list.
    form.reset();  // released as it stands, the number typed
    EXPECT_EQ(left, QStringList{QStringLiteral("12")});
}

namespace {

// A window with an edit, a date box and a list, each noting its leavings.
class ActionsTestExits : public QDialog {
public:
    // Each box is captured by value, since the loop variable changes with each round. The edit
    // named other stays unwired and only gives the focus somewhere to go.
    ActionsTestExits()
    {
        list->addItems({QStringLiteral("BRADESCO"), QStringLiteral("CAIXA")});
        for (QWidget* b : boxes())
            onExit(b, this, [this, b] { ++runs[b]; });
    }
    QList<QWidget*> boxes() { return {edit, date, list}; }

    QLineEdit* edit = new QLineEdit(this);
    DateEdit* date = new DateEdit(this);
    QComboBox* list = new QComboBox(this);
    QLineEdit* other = new QLineEdit(this);
    // Exits counted by box; the first one creates its entry at zero, and value() reads zero for a
    // box that was not left.
    QHash<QWidget*, int> runs;
};

// Delivers only the event, with the reason chosen by the caller, and leaves the application's
// focus where it is.
void sendFocusOut(QWidget* w, Qt::FocusReason why)
{
    QFocusEvent out(QEvent::FocusOut, why);
    QApplication::sendEvent(w, &out);
}

}  // namespace

TEST(LeavingABox, EveryExitRunsItsHandlerChangedOrNot)
{
    ActionsTestExits form;
    form.show();
    QApplication::setActiveWindow(&form);
    for (QWidget* box : form.boxes()) {
        SCOPED_TRACE(box->metaObject()->className());
        // Nothing is typed in these rounds, so a handler tied to changed text would count fewer
        // than three.
        for (int i = 0; i < 3; ++i) {
            box->setFocus();
            form.other->setFocus();
        }
        EXPECT_EQ(form.runs.value(box), 3);
        // a message box, a menu or the list's own popup taking the focus is no leaving
        sendFocusOut(box, Qt::ActiveWindowFocusReason);
        sendFocusOut(box, Qt::PopupFocusReason);
        EXPECT_EQ(form.runs.value(box), 3);
    }
    // the focus the window moves itself leaves no exit behind
    form.edit->setFocus();
    {
        // Exits are held only while this object lives. The count is read after it is gone, so an
        // exit merely put off until the release would show up as 4.
        const ExitsHeld quiet(&form);
        form.other->setFocus();
    }
    EXPECT_EQ(form.runs.value(form.edit), 3);
}

TEST(LeavingABox, TheHandlerRunsOnceWhileItMovesTheFocusAndAFailureIsShown)
{
    testsupport::ScriptedPromptsGuard prompts;
    QDialog form;
    auto* box = new QLineEdit(&form);
    auto* other = new QLineEdit(&form);
    int runs = 0;
    // The handler leaves the box again while it is still running. Without a guard against re-entry
    // that second exit would call it again, and so on without end.
    onExit(box, &form, [&] {
        ++runs;
        // a refusal takes the focus back and gives it away again
        box->setFocus();
        other->setFocus();
        // Thrown after the focus has moved, so the failure has to pass through code that still
        // marks the handler as running.
        throw std::runtime_error("Código não localizado.");
    });
    form.show();
    QApplication::setActiveWindow(&form);
    prompts->expectError(QStringLiteral("Código não localizado."));
    box->setFocus();
    other->setFocus();
    EXPECT_EQ(runs, 1);
    // The second round shows that this mark is cleared when the handler throws; if it stayed set,
    // the box would ignore later exits and runs would remain 1.
    prompts->expectError(QStringLiteral("Código não localizado."));
    box->setFocus();
    other->setFocus();
    EXPECT_EQ(runs, 2);  // the failure ended that run only
}

TEST(LeavingABox, AReleasedReceiverRunsNothing)
{
    QDialog form;
    auto* box = new QLineEdit(&form);
    auto* other = new QLineEdit(&form);
    // Separate from the form, so it can be released while the box lives on and still takes and
    // loses the focus.
    auto receiver = std::make_unique<QObject>();
    int runs = 0;
    onExit(box, receiver.get(), [&] { ++runs; });
    form.show();
    QApplication::setActiveWindow(&form);
    // Released before the box is first left: the connection must end with its receiver, not with
    // the box it watches.
    receiver.reset();
    box->setFocus();
    other->setFocus();
    EXPECT_EQ(runs, 0);
}
