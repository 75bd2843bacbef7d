// Leaving a box runs what the window does on leaving it, whether the user
// changed the box or only passed through it, and before a button pressed by
// its key is pressed.
#include "EveryWindow.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/FirstFocus.h"
#include "kit/ui/Keys.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyCombination>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTimer>
#include <cstdio>
#include <vector>

namespace leavingboxtest {
namespace {

// Boxes whose leaving wakes a button the window keeps asleep until then.
struct Wakes {
    const char* form;
    const char* box;
    const char* button;
    const char* rule;
};
const Wakes kWakes[] = {
    {"TF_Relprodu", "MaskEdit2", "BitBtn2", "\"Processar\" is enabled again when the focus leaves the last date"},
    {"TF_Pgvende", "DBLookupComboBox2", "BitBtn1", "\"&Confirma\" is enabled by leaving the expense box"},
    {"TF_Lancre", "DBLookupComboBox1", "BitBtn1", "\"&Confirma\" is enabled each time the \"Conta:\" list is left"},
};

// Tab out of the box, as the user passes through it.
void tabOut(QDialog& form, QWidget* box)
{
    box->setFocus(Qt::OtherFocusReason);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&form, &tab);
}

class LeavingBoxTest : public testsupport::DbTest {};

TEST_F(LeavingBoxTest, LeavingABoxUnchangedRunsItsHandlerEveryTime)
{
    QHash<QString, const Wakes*> wakes;
    for (const Wakes& w : kWakes)
        wakes.insert(QLatin1String(w.form) + u'.' + QLatin1String(w.box), &w);
    QSet<QString> wakesMet;
    QStringList faults;
    int boxes = 0;

    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        for (QWidget* found : form.findChildren<QWidget*>()) {
            QPointer<QWidget> box(found);
            if (!alive || !form.isVisible())
                break;
            const QString pair = name + u'.' + box->objectName();
            const Wakes* row = wakes.value(pair);
            const bool handled = kit::ui::hasExitHandler(box);
            if ((!handled && !row) || !box->isVisibleTo(&form) || !box->isEnabled())
                continue;
            QPushButton* button =
                row ? form.findChild<QPushButton*>(QLatin1String(row->button)) : static_cast<QPushButton*>(nullptr);
            if (button) {
                wakesMet << pair;
                button->setEnabled(false);  // as the window leaves it after its last run
            }
            ++boxes;
            const int before = kit::ui::exitRuns(box);
            for (int pass = 0; pass < 2 && box && alive && box->isEnabled(); ++pass)
                tabOut(form, box);
            walk.takeAsked();  // a handler may ask, with nothing typed
            if (handled && box && kit::ui::exitRuns(box) - before != 2)
                faults << pair + QStringLiteral(": two passes ran its handler ") +
                              QString::number(kit::ui::exitRuns(box) - before) + QStringLiteral(" times");
            if (button && !button->isEnabled())
                faults << pair + QStringLiteral(": left unchanged, it did not wake ") + QLatin1String(row->button);
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(boxes, 0);
    for (const Wakes& w : kWakes)
        EXPECT_TRUE(wakesMet.contains(QLatin1String(w.form) + u'.' + QLatin1String(w.box)))
            << "no such box: " << w.form << '.' << w.box;
}

}  // namespace
}  // namespace leavingboxtest

// A button pressed by its key ("&Confirma" by Alt+C) in any window is pressed
// as a click presses it: the box being typed in is left first (its leaving
// handler runs, what was typed reaches the row), and a leaving that refuses
// (the focus back in the box, the button turned off or hidden) presses
// nothing.
// A button given Esc ("Cancelar") is pressed at once, the box kept: Esc is the
// window's way out, from a date typed halfway too.
//
// The key goes the user's road: pressed in the box, through the
// application's shortcuts, which hand the button Qt's shortcut event; that
// event is where Qt starts the button's click (`pressed` at once, `clicked`
// a moment later). The walk's own filter on the button, the last installed
// and so the first of the button's to see the event (the application's
// filters see it before any of the button's), notes where the focus stands
// as the event arrives and takes it: the click never starts, so none of the
// window's handlers runs, while the box's leaving runs as it does for the
// user. What the leaving asks stands on the screen as the program's message
// boxes do, each a modal box with its own loop until it is answered.
namespace buttonkeys {
namespace {

// Prompts that stand on the screen as the program's do: a modal box over
// the window, whose loop runs what was waiting (a key's press queued behind
// the box's leaving), answered a moment later by the walk's scripted
// answers beneath.
class OnTheScreen : public kit::ui::Prompts {
public:
    OnTheScreen() : beneath_(kit::ui::installPrompts(this)) {}
    ~OnTheScreen() override { kit::ui::installPrompts(beneath_); }
    OnTheScreen(const OnTheScreen&) = delete;
    OnTheScreen& operator=(const OnTheScreen&) = delete;

    void information(const QString& text, const QString& caption = {}) override
    {
        stand();
        beneath().information(text, caption);
    }
    void timedInformation(const QString& text, int msec, const QString& caption = {}) override
    {
        stand();
        beneath().timedInformation(text, msec, caption);
    }
    void warning(const QString& text) override
    {
        stand();
        beneath().warning(text);
    }
    void error(const QString& text, const QString& caption = {}) override
    {
        stand();
        beneath().error(text, caption);
    }
    void errorWithDetail(const QString& text, const QString& detail) override
    {
        stand();
        beneath().errorWithDetail(text, detail);
    }
    bool confirm(const QString& text, const QString& caption = {}) override
    {
        stand();
        return beneath().confirm(text, caption);
    }
    kit::ui::Answer choice(const QString& text, const QString& caption = {}) override
    {
        stand();
        return beneath().choice(text, caption);
    }
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override
    {
        stand();
        return beneath().inputQuery(caption, prompt, value);
    }

private:
    static void stand()
    {
        QDialog box(QApplication::activeWindow());
        box.setModal(true);
        QTimer::singleShot(10, &box, &QDialog::reject);
        box.exec();
    }
    kit::ui::Prompts& beneath() { return *beneath_; }

    kit::ui::Prompts* beneath_;
};

// Notes each time the box is left.
class LeavingWatch : public QObject {
public:
    explicit LeavingWatch(QWidget* box) : QObject(box) { box->installEventFilter(this); }
    int left = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            ++left;
        return false;
    }
};

// Takes the button's shortcut event, noting where the focus stood and whether
// the box had been left (and its leaving handler run) by then.
class PressWatch : public QObject {
public:
    PressWatch(QAbstractButton* button, QWidget* box, const LeavingWatch& leaving)
        : QObject(button), box_(box), leaving_(leaving)
    {
        button->installEventFilter(this);
    }
    bool reached = false;
    QPointer<QWidget> focusAtPress;
    int leftAtPress = 0;
    int exitsAtPress = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Shortcut || static_cast<QShortcutEvent*>(e)->isAmbiguous())
            return false;
        reached = true;
        focusAtPress = QApplication::focusWidget();
        leftAtPress = leaving_.left;
        exitsAtPress = kit::ui::exitRuns(box_);
        return true;
    }

private:
    QPointer<QWidget> box_;
    const LeavingWatch& leaving_;
};

// Notes a key two controls of the window share: Qt then only moves the focus
// from one to the next, pressing none.
class SharedKeyWatch : public QObject {
public:
    SharedKeyWatch() { qApp->installEventFilter(this); }
    bool shared = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(e)->isAmbiguous())
            shared = true;
        return false;
    }
};

// The button's key: the letter after its caption's '&', or the key the
// window gave it instead ("Cancelar" on Esc).
QKeyCombination keyOf(const QAbstractButton& b)
{
    const QKeySequence key = b.shortcut();
    return key.isEmpty() ? QKeyCombination() : key[0];
}

bool pressedByItsKeyAsByAClick(const QAbstractButton& b, const QDialog& form)
{
    return b.window() == &form && b.isVisibleTo(&form) && b.isEnabled() && (b.focusPolicy() & Qt::ClickFocus) &&
           !b.shortcut().isEmpty();
}

class ButtonKeysWalkTest : public testsupport::DbTest {};

TEST_F(ButtonKeysWalkTest, AButtonPressedByItsKeyLeavesTheBoxBeforeItIsPressed)
{
    QStringList faults;
    QStringList untaken;
    QSet<QString> windows;
    int buttons = 0;
    int pressed = 0;
    int refused = 0;
    int ambiguous = 0;
    int halfDates = 0;
    int wayOut = 0;
    QElapsedTimer clock;
    clock.start();

    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        std::vector<QPointer<QWidget>> boxes;
        for (QWidget* w : form.findChildren<QWidget*>())
            if (w->window() == &form && kit::ui::isTypingBox(w) && w->isVisibleTo(&form) && w->isEnabled())
                boxes.emplace_back(w);
        std::vector<QPointer<QAbstractButton>> keyed;
        for (QAbstractButton* b : form.findChildren<QAbstractButton*>())
            if (pressedByItsKeyAsByAClick(*b, form))
                keyed.emplace_back(b);
        if (boxes.empty() || keyed.empty())
            return;
        std::size_t turn = 0;
        for (const QPointer<QAbstractButton>& button : keyed) {
            if (!alive || !form.isVisible())
                break;
            if (!button || !pressedByItsKeyAsByAClick(*button, form))
                continue;
            // each button from the next box in turn still open to typing
            QPointer<QWidget> box;
            for (std::size_t k = 0; k < boxes.size() && !box; ++k) {
                QWidget* b = boxes[(turn + k) % boxes.size()];
                if (b && b->isVisible() && b->isEnabled())
                    box = b;
            }
            ++turn;
            if (!box)
                break;
            QApplication::setActiveWindow(&form);
            box->setFocus(Qt::OtherFocusReason);
            walk.takeAsked();
            if (!alive || !box || QApplication::focusWidget() != box)
                continue;
            // a date box is left with half a date, which it refuses: the
            // button is then pressed by nothing
            QPointer<kit::ui::DateEdit> halfADate = qobject_cast<kit::ui::DateEdit*>(box.data());
            if (halfADate) {
                halfADate->selectAll();
                uitest::type(halfADate, QStringLiteral("31"));
            }
            const QString pair = name + u'.' + button->objectName() + QStringLiteral(" (\"") + button->text() +
                                 QStringLiteral("\" from ") + box->objectName() +
                                 (halfADate ? QStringLiteral(" holding \"") + halfADate->text() + u'"' : QString()) +
                                 u')';
            auto* leaving = new LeavingWatch(box);
            auto* press = new PressWatch(button, box, *leaving);
            const int exitsBefore = kit::ui::exitRuns(box);
            SharedKeyWatch sharedKey;
            bool taken = false;
            {
                OnTheScreen asking;
                taken = uitest::pressButtonKey(box, keyOf(*button));
                // the key reaches the button once what the leaving set off has run
                QApplication::processEvents();
            }
            walk.takeAsked();  // a leaving may ask, with nothing typed
            windows << name;
            ++buttons;
            if (!taken) {
                untaken << pair;
            } else if (sharedKey.shared) {
                ++ambiguous;
            } else if (keyOf(*button) == QKeyCombination(Qt::Key_Escape)) {
                ++wayOut;
                if (!press->reached || press->leftAtPress != 0)
                    faults << pair + QStringLiteral(": Esc did not press it at once, the box kept");
            } else if (press->reached && halfADate) {
                faults << pair + QStringLiteral(": pressed though the box refused what it held");
            } else if (press->reached) {
                ++pressed;
                if (press->focusAtPress != button || press->leftAtPress == 0)
                    faults << pair + QStringLiteral(": pressed with the focus on ") +
                                  (press->focusAtPress ? press->focusAtPress->objectName()
                                                       : QStringLiteral("nothing")) +
                                  (press->leftAtPress == 0 ? QStringLiteral(", the box not left") : QString());
                else if (box && kit::ui::hasExitHandler(box) && press->exitsAtPress == exitsBefore)
                    faults << pair + QStringLiteral(": pressed before the box's leaving ran");
            } else {
                ++refused;
                halfDates += halfADate ? 1 : 0;
                if (alive && button && button->isEnabled() && button->isVisible() &&
                    QApplication::focusWidget() == button)
                    faults << pair + QStringLiteral(": the box was left and the button not pressed");
            }
            if (halfADate)
                halfADate->setDate(QDate());
            if (box)
                delete leaving;
            if (button)
                delete press;
        }
    });
    const qint64 ms = clock.elapsed();
    std::printf(
        "button keys: %d windows, %d buttons (%d pressed, %d refused by the leaving, %d of them from half a "
        "date, %d given Esc, %d shared letters, %d taken by no shortcut), %lld ms\n",
        int(windows.size()), buttons, pressed, refused, halfDates, wayOut, ambiguous, int(untaken.size()),
        static_cast<long long>(ms));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(untaken.isEmpty()) << "keys no shortcut took:\n" << untaken.join(u'\n').toStdString();
    EXPECT_GT(pressed, 0);
    EXPECT_GT(halfDates, 0);
    EXPECT_GT(wayOut, 0);
}

}  // namespace
}  // namespace buttonkeys
