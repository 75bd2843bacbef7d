// Where the focus goes as the user works a form: a masked box entered from
// the keyboard is typed over, a speed button takes no focus, a button that
// greys itself hands the focus to a box, a search button in the Enter path
// moves on with Enter.
#include "Keys.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/EnterTarget.h"
#include "kit/ui/MaskedBoxes.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/SpeedButtons.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace kit::ui {
namespace {

using uitest::showActive;
using uitest::type;

TEST(MaskedBoxes, EnteredFromTheKeyboardOrByTheFormTheWholeTextIsTypedOver)
{
    struct Case {
        const char* name;
        Qt::FocusReason reason;
        const char* date;  // what the date box reads after "01022025" is typed
        const char* cpf;   // and the CPF box after "98765432100"
    };
    const Case cases[] = {
        {"Tab (and Enter, which moves as Tab)", Qt::TabFocusReason, "01/02/2025", "987.654.321-00"},
        {"Shift+Tab", Qt::BacktabFocusReason, "01/02/2025", "987.654.321-00"},
        {"a shortcut", Qt::ShortcutFocusReason, "01/02/2025", "987.654.321-00"},
        {"the form's own move", Qt::OtherFocusReason, "01/02/2025", "987.654.321-00"},
        // a click keeps the click's place: the cursor after the last digit
        // takes none
        {"a click", Qt::MouseFocusReason, "15/03/2024", "123.456.789-09"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog form;
        auto* other = new QLineEdit(&form);
        auto* date = new DateEdit(&form);
        auto* cpf = new QLineEdit(&form);
        cpf->setInputMask(QStringLiteral("000.000.000-00;_"));
        auto* l = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{other, date, cpf})
            l->addWidget(w);
        typeOverMaskedBoxes(form);
        showActive(&form);
        date->setDate(QDate(2024, 3, 15));
        cpf->setText(QStringLiteral("12345678909"));

        other->setFocus();
        date->setFocus(c.reason);
        type(date, QStringLiteral("01022025"));
        EXPECT_EQ(date->text(), QLatin1String(c.date));

        other->setFocus();
        cpf->setFocus(c.reason);
        type(cpf, QStringLiteral("98765432100"));
        EXPECT_EQ(cpf->text(), QLatin1String(c.cpf));
    }
}

// Any single-line box, not only a masked one: a number box showing "0,00"
// entered by the keyboard or by the form takes the figure typed whole ("6"
// after "0,00" would be a third decimal, refused); a click keeps its place, a
// box given back its focus its cursor, a memo its cursor always.
TEST(MaskedBoxes, EverySingleLineBoxIsTypedOverAsAMaskedOneIs)
{
    struct Case {
        const char* name;
        Qt::FocusReason reason;
        const char* number;  // what "0,00" reads after "6" is typed
        const char* name_;   // "ANA" after "BIA"
        const char* list;    // an editable list's "ANA" after "BIA"
        const char* memo;    // a memo's "ANA" after "BIA"
    };
    const Case cases[] = {
        {"Tab (and Enter, which moves as Tab)", Qt::TabFocusReason, "6", "BIA", "BIA", "ANABIA"},
        {"Shift+Tab", Qt::BacktabFocusReason, "6", "BIA", "BIA", "ANABIA"},
        {"a shortcut", Qt::ShortcutFocusReason, "6", "BIA", "BIA", "ANABIA"},
        {"the form's own move", Qt::OtherFocusReason, "6", "BIA", "BIA", "ANABIA"},
        {"a click", Qt::MouseFocusReason, "0,00", "ANABIA", "ANABIA", "ANABIA"},
        {"given back after a message", Qt::ActiveWindowFocusReason, "0,00", "ANABIA", "ANABIA", "ANABIA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog form;
        auto* other = new QPushButton(QStringLiteral("&Gravar"), &form);
        auto* number = new RealEdit(&form);
        auto* name = new QLineEdit(&form);
        auto* list = new QComboBox(&form);
        list->setEditable(true);
        auto* memo = new QPlainTextEdit(&form);
        auto* l = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{other, number, name, list, memo})
            l->addWidget(w);
        typeOverMaskedBoxes(form);
        showActive(&form);
        testsupport::ScriptedPromptsGuard prompts;
        const auto enter = [&](QWidget* box) {
            other->setFocus();
            box->setFocus(c.reason);
        };

        number->setValue(0);
        number->setCursorPosition(4);
        enter(number);
        if (QLatin1String(c.number) == QLatin1String("0,00"))  // the cursor after it: a third decimal
            prompts->expectWarning(RealEdit::refusalOf(QStringLiteral("0,006"), 2));
        type(number, QStringLiteral("6"));
        EXPECT_EQ(number->text(), QLatin1String(c.number));

        name->setText(QStringLiteral("ANA"));
        enter(name);
        type(name, QStringLiteral("BIA"));
        EXPECT_EQ(name->text(), QLatin1String(c.name_));

        list->setEditText(QStringLiteral("ANA"));
        enter(list);
        type(list, QStringLiteral("BIA"));
        EXPECT_EQ(list->currentText(), QLatin1String(c.list));

        memo->setPlainText(QStringLiteral("ANA"));
        memo->moveCursor(QTextCursor::End);
        enter(memo);
        type(memo, QStringLiteral("BIA"));
        EXPECT_EQ(memo->toPlainText(), QLatin1String(c.memo));
    }
}

TEST(MaskedBoxes, TheFocusGivenBackAfterAMessageKeepsTheCursor)
{
    QDialog form;
    auto* date = new DateEdit(&form);
    (new QVBoxLayout(&form))->addWidget(date);
    typeOverMaskedBoxes(form);
    showActive(&form);
    date->setFocus(Qt::MouseFocusReason);
    date->setText(QStringLiteral("01/02/20"));
    date->setCursorPosition(8);
    date->clearFocus();
    date->setFocus(Qt::ActiveWindowFocusReason);
    type(date, QStringLiteral("25"));
    EXPECT_EQ(date->text(), QLatin1String("01/02/2025"));
}

// A message (another window) stands over the form while the form moves the
// focus to a box: the box takes its focus only as the form becomes active
// again, and is typed over as if the form had moved it there at once ("6"
// over "0,00" is 6). A box that held the focus before the message keeps its
// cursor.
TEST(MaskedBoxes, ABoxTheFormMovesTheFocusToWhileAMessageStandsIsTypedOver)
{
    struct Case {
        const char* name;
        bool focusedBefore;  // the box held the focus as the message came
        const char* number;  // what "0,00", the cursor after it, reads after "6"
    };
    const Case cases[] = {
        {"moved by the form while a message stood over the window", false, "6"},
        {"the box that held the focus before the message", true, "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog form;
        auto* other = new QPushButton(QStringLiteral("&Grava"), &form);
        auto* number = new RealEdit(&form);
        auto* l = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{other, number})
            l->addWidget(w);
        typeOverMaskedBoxes(form);
        showActive(&form);
        testsupport::ScriptedPromptsGuard prompts;
        number->setValue(0);
        if (c.focusedBefore) {
            number->setFocus(Qt::MouseFocusReason);
            number->setCursorPosition(4);
        } else {
            other->setFocus(Qt::MouseFocusReason);
        }

        uitest::StandingMessage message;
        message.show();
        ASSERT_NE(QApplication::activeWindow(), &form);
        number->setFocus();
        if (!c.focusedBefore)
            number->setCursorPosition(4);
        message.goBackTo(&form);
        ASSERT_EQ(QApplication::focusWidget(), number);

        if (QLatin1String(c.number) == QLatin1String("0,00"))  // the cursor after it: a third decimal
            prompts->expectWarning(RealEdit::refusalOf(QStringLiteral("0,006"), 2));
        type(number, QStringLiteral("6"));
        EXPECT_EQ(number->text(), QLatin1String(c.number));
    }
}

// A click anywhere in a box that holds nothing typed yet starts it at its
// first position: the right half of "__/__/____" takes the whole date.
TEST(MaskedBoxes, AClickIntoAnEmptyBoxStartsItAtItsFirstPosition)
{
    const auto click = [](QLineEdit* box, double across) {
        const QPointF at(box->width() * across, box->height() / 2.0);
        const QPointF global = box->mapToGlobal(at);
        QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box, &up);
    };
    struct Case {
        const char* name;
        bool inForm;  // under the form's masked-box rule, or a date box anywhere
        bool cpf;
        const char* typed;
        const char* read;
    };
    const Case cases[] = {
        {"a date in a form", true, false, "01022025", "01/02/2025"},
        {"a date on its own", false, false, "01022025", "01/02/2025"},
        {"a CPF in a form", true, true, "98765432100", "987.654.321-00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog form;
        QLineEdit* box = c.cpf ? new QLineEdit(&form) : new DateEdit(&form);
        if (c.cpf)
            box->setInputMask(QStringLiteral("000.000.000-00;_"));
        (new QVBoxLayout(&form))->addWidget(box);
        form.resize(300, 60);
        if (c.inForm)
            typeOverMaskedBoxes(form);
        showActive(&form);
        click(box, 0.75);
        EXPECT_EQ(box->cursorPosition(), 0);
        type(box, QString::fromLatin1(c.typed));
        const QString read = c.cpf ? box->text() : static_cast<DateEdit*>(box)->text();
        EXPECT_EQ(read, QLatin1String(c.read));
    }

    // A box with something typed keeps the click's place.
    QDialog form;
    auto* date = new DateEdit(&form);
    (new QVBoxLayout(&form))->addWidget(date);
    form.resize(300, 60);
    typeOverMaskedBoxes(form);
    showActive(&form);
    date->setText(QStringLiteral("01/02/"));
    click(date, 0.99);
    EXPECT_GT(date->cursorPosition(), 5);
}

TEST(SpeedButtons, ToolButtonsAndTheFormsSpeedButtonsTakeNoFocus)
{
    QDialog form;
    auto* tool = new QToolButton(&form);
    auto* named = new QPushButton(QStringLiteral("..."), &form);
    named->setObjectName(QStringLiteral("SpeedButton1"));
    auto* push = new QPushButton(QStringLiteral("&Salvar"), &form);
    keepSpeedButtonsOutOfFocus(form);
    EXPECT_EQ(tool->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(named->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(push->focusPolicy(), Qt::StrongFocus);
}

TEST(FocusAfterClick, AButtonThatGreysItselfHandsTheFocusToTheFirstBox)
{
    enum class Does { GreysItself, GreysItselfAndFocusesSecond, FocusesSecondThenGreys, StaysEnabled };
    struct Case {
        const char* name;
        Does does;
        const char* focusAfter;
    };
    const Case cases[] = {
        {"greys itself, focus placed nowhere: the first box", Does::GreysItself, "first"},
        {"greys itself and focuses a box: that box", Does::GreysItselfAndFocusesSecond, "second"},
        {"focuses a box, then greys itself: that box", Does::FocusesSecondThenGreys, "second"},
        {"stays enabled: the focus stays on it", Does::StaysEnabled, "alterar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog form;
        // the buttons first in the tab order, as in a tool bar above the boxes
        auto* alterar = new QPushButton(QStringLiteral("Alterar"), &form);
        alterar->setObjectName(QStringLiteral("alterar"));
        auto* sair = new QPushButton(QStringLiteral("Sair"), &form);
        sair->setObjectName(QStringLiteral("sair"));
        auto* first = new QLineEdit(&form);
        first->setObjectName(QStringLiteral("first"));
        auto* second = new QLineEdit(&form);
        second->setObjectName(QStringLiteral("second"));
        auto* l = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{alterar, sair, first, second})
            l->addWidget(w);
        onClicked(alterar, &form, [&] {
            if (c.does == Does::FocusesSecondThenGreys)
                second->setFocus();
            if (c.does != Does::StaysEnabled)
                alterar->setEnabled(false);
            if (c.does == Does::GreysItselfAndFocusesSecond)
                second->setFocus();
        });
        showActive(&form);
        alterar->setFocus(Qt::MouseFocusReason);
        alterar->click();
        ASSERT_TRUE(form.focusWidget());
        EXPECT_EQ(form.focusWidget()->objectName(), QLatin1String(c.focusAfter));
    }
}

// Enter on a search button marked to move on goes to the next control and
// presses nothing, whether the dialog made its buttons auto-default or not;
// the space bar still presses it.
TEST(EnterMovesOn, ASearchButtonInThePathPassesEnterOnAndKeepsItsSpaceBar)
{
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "prepared as execModal prepares it" : "as Qt made it");
        QDialog form;
        auto* before = new QLineEdit(&form);
        auto* search = new QPushButton(QStringLiteral("..."), &form);
        auto* after = new QLineEdit(&form);
        auto* l = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{before, search, after})
            l->addWidget(w);
        installEnterNavigation(&form);
        enterMovesOn(search);
        if (prepared)
            prepareEnterKey(form);
        int pressed = 0;
        onClicked(search, &form, [&] { ++pressed; });
        showActive(&form);
        before->setFocus();
        uitest::pressEnter(before);
        ASSERT_EQ(form.focusWidget(), search);
        uitest::pressEnter(search);
        EXPECT_EQ(form.focusWidget(), after);
        EXPECT_EQ(pressed, 0);
        search->setFocus();
        uitest::press(search, Qt::Key_Space, QStringLiteral(" "));
        EXPECT_EQ(pressed, 1);
    }
}

}  // namespace
}  // namespace kit::ui
