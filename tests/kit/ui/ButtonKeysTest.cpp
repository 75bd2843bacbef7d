// A button pressed by its key is pressed as a click presses it: the box
// being typed in is left first, and a box that refuses what was typed keeps
// the focus and nothing is pressed. A button that takes no focus from a
// click (a speed button) is pressed by its key as by the mouse. A button
// given Esc (a "Cancelar") is the window's way out: pressed at once.
#include "Keys.h"
#include "kit/ui/Actions.h"
#include "kit/ui/OnExit.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace kit::ui {
namespace {

using uitest::showActive;

enum class Leaving {
    Takes,
    Refuses,
    RefusesOnceTheFocusSettles,
    // as the program's message box tells a date typed halfway: a modal box
    // with its own loop stands over the window until it is answered
    RefusesWithAMessageOnceTheFocusSettles,
    TurnsTheButtonOff,
    HidesTheButton
};

TEST(ButtonKeys, AButtonPressedByItsKeyLeavesTheBoxFirstAsAClickDoes)
{
    struct Case {
        const char* name;
        bool toolButton;
        Qt::FocusPolicy policy;
        Leaving leaving;
        // what happened, in order
        const char* happened;
        bool focusStaysInBox;
        // the key pressed again before the first press is handed on (both
        // keys read at once)
        int presses = 1;
        bool esc = false;
    };
    const Case cases[] = {
        {"a push button: the box is left, then the button pressed", false, Qt::StrongFocus, Leaving::Takes,
         "left 10,5|pressed", false},
        {"the box refuses what was typed: nothing is pressed", false, Qt::StrongFocus, Leaving::Refuses, "left 10,5",
         true},
        // as a date box left with half a date tells it once the focus has
        // settled on the next control, and takes it back
        {"the box refuses once the focus has settled: nothing is pressed", false, Qt::StrongFocus,
         Leaving::RefusesOnceTheFocusSettles, "left 10,5|refused", true},
        {"the box refuses with a message on the screen: nothing is pressed beneath it", false, Qt::StrongFocus,
         Leaving::RefusesWithAMessageOnceTheFocusSettles, "left 10,5|refused|answered", true},
        {"the key pressed twice, the box refusing: nothing is pressed", false, Qt::StrongFocus,
         Leaving::RefusesOnceTheFocusSettles, "left 10,5|refused", true, 2},
        {"the key pressed twice, the box taking it: pressed once", false, Qt::StrongFocus, Leaving::Takes,
         "left 10,5|pressed", false, 2},
        // (Qt hands a button's focus on as it goes grey or hides: here back
        // to the box, the only other control)
        {"the box's leaving turns the button off: nothing is pressed", false, Qt::StrongFocus,
         Leaving::TurnsTheButtonOff, "left 10,5", true},
        {"the box's leaving hides the button: nothing is pressed", false, Qt::StrongFocus, Leaving::HidesTheButton,
         "left 10,5", true},
        {"a button taken by clicks only", false, Qt::ClickFocus, Leaving::Takes, "left 10,5|pressed", false},
        // as its mouse click: the box keeps the focus and is not left
        {"a speed button", false, Qt::NoFocus, Leaving::Refuses, "pressed", true},
        {"a tool button", true, Qt::TabFocus, Leaving::Refuses, "pressed", true},
        // Esc closes a window without leaving the box: "Cancelar" keeps
        // nothing typed, and a date typed halfway does not hold it back
        {"a \"Cancelar\" given Esc", false, Qt::StrongFocus, Leaving::Refuses, "pressed", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog form;
        auto* qtde = new QLineEdit(&form);
        QAbstractButton* confirma = nullptr;
        if (c.toolButton)
            confirma = new QToolButton(&form);
        else
            confirma = new QPushButton(&form);
        confirma->setText(QStringLiteral("&Confirma"));
        confirma->setFocusPolicy(c.policy);
        if (c.esc)
            confirma->setShortcut(QKeySequence(Qt::Key_Escape));
        auto* l = new QVBoxLayout(&form);
        l->addWidget(qtde);
        l->addWidget(confirma);
        QStringList happened;
        onExit(qtde, &form, [&] {
            happened << QStringLiteral("left ") + qtde->text();
            if (c.leaving == Leaving::Refuses)
                qtde->setFocus();
            else if (c.leaving == Leaving::RefusesOnceTheFocusSettles)
                QTimer::singleShot(0, qtde, [&] {
                    happened << QStringLiteral("refused");
                    qtde->setFocus();
                });
            else if (c.leaving == Leaving::RefusesWithAMessageOnceTheFocusSettles)
                QTimer::singleShot(0, qtde, [&] {
                    happened << QStringLiteral("refused");
                    QDialog message(&form);
                    message.setModal(true);
                    QTimer::singleShot(50, &message, &QDialog::reject);
                    message.exec();
                    happened << QStringLiteral("answered");
                    qtde->setFocus();
                });
            else if (c.leaving == Leaving::TurnsTheButtonOff)
                confirma->setEnabled(false);
            else if (c.leaving == Leaving::HidesTheButton)
                confirma->hide();
        });
        onClicked(confirma, &form, [&] { happened << QStringLiteral("pressed"); });
        showActive(&form);
        qtde->setFocus();
        uitest::type(qtde, QStringLiteral("10,5"));

        const QKeyCombination key =
            c.esc ? QKeyCombination(Qt::Key_Escape) : QKeyCombination(Qt::AltModifier, Qt::Key_C);
        ASSERT_TRUE(uitest::pressButtonKey(qtde, key));
        for (int again = 1; again < c.presses; ++again)
            ASSERT_TRUE(uitest::pressButtonKey(QApplication::focusWidget(), key));
        uitest::waitForAnimatedClick();

        EXPECT_EQ(happened.join(u'|'), QLatin1String(c.happened));
        EXPECT_EQ(form.focusWidget() == qtde, c.focusStaysInBox);
    }
}

}  // namespace
}  // namespace kit::ui
