/*
 * Exercises the kit's number, date and upper-case edits and the form rules around them: Enter
 * moving between controls, check box rules, and the control a modal form opens on. Many tests walk
 * a table of cases, checking both the text shown and the value read back from it. Keys go through
 * the uitest helpers, and where focus matters the form is first shown and activated. Expected
 * messages and modal forms are scripted before the action that raises them, because they are
 * answered while that action is still running.
 */
#include "Keys.h"
#include "kit/text/Format.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/FirstFocus.h"
#include "kit/ui/Modal.h"
#include "kit/ui/RealEdit.h"
#include "kit/ui/UpperEdit.h"

#include <QInputMethodEvent>
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <functional>

using namespace kit::ui;
using uitest::press;
using uitest::pressEnter;
using uitest::type;

// ---- RealEdit ---------------------------------------------------------------

TEST(RealEdit, AValuePutInIsRoundedHalfAwayFromZeroThroughItsText)
{
    // readBack is the value after rounding, not the one put in: the box keeps what its text says,
    // so 1234567.891 at two places reads back as 1234567.89.
    struct Case {
        int decimals;
        double put;
        const char* shown;
        double readBack;
    };
    const Case cases[] = {
        {2, 2.675, "2,68", 2.68},  // binary 2.67499.. still rounds up
        {2, 1.005, "1,01", 1.01},
        {2, -2.675, "-2,68", -2.68},  // away from zero
        {2, 1234.5, "1.234,50", 1234.5},
        {2, 1234567.891, "1.234.567,89", 1234567.89},
        {3, 1.23456, "1,235", 1.235},
        {3, 10.0005, "10,001", 10.001},
        {0, 2.5, "3", 3.0},
        {0, -2.5, "-3", -3.0},
        {2, 0.0, "0,00", 0.0},
        {4, 0.12345, "0,1235", 0.1235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        RealEdit e;
        // The places are set before the value because the value is rounded on its way in, and
        // digits lost to a smaller number of places do not come back.
        e.setDecimals(c.decimals);
        e.setValue(c.put);
        EXPECT_EQ(e.text(), c.shown);
        EXPECT_DOUBLE_EQ(e.value(), c.readBack);
    }
}

TEST(RealEdit, ReadsItsTextWithBlanksDotsAndALoneMinusAsTheOldEditDid)
{
    struct Case {
        const char* text;
        int decimals;
        double value;
    };
    // The comma is the decimal mark and dots only group thousands, so "1.000" is a thousand.
    // Characters such as "R$" are skipped, and a text with no digits reads as zero. Digits past
    // the places are rounded away from zero: "-1,235" at two places gives -1.24.
    const Case cases[] = {
        {"", 2, 0.0},         {" ", 2, 0.0},         {"-", 2, 0.0},      {" - ", 2, 0.0},      {"1.234,56", 2, 1234.56},
        {" 12,5 ", 2, 12.5},  {"R$ 10,00", 2, 10.0}, {"1,235", 2, 1.24}, {"-1,235", 2, -1.24}, {"12,3456", 3, 12.346},
        {"1.000", 2, 1000.0}, {"abc", 2, 0.0},       {"7", 0, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The static parse and a box holding the same raw text must agree, as a double and as
        // Money, so callers may use either.
        EXPECT_DOUBLE_EQ(RealEdit::parse(c.text, c.decimals), c.value);
        RealEdit e;
        e.setDecimals(c.decimals);
        e.setText(c.text);
        EXPECT_DOUBLE_EQ(e.value(), c.value);
        EXPECT_EQ(e.money(), kit::text::Money::fromDouble(c.value));  // the same reading, exactly
    }
}

TEST(RealEdit, AmountsGoInAndOutExactly)
{
    using kit::text::Money;
    RealEdit e;
    e.setDecimals(4);
    // Sixteen digits: a double would lose the last one on the way.
    const Money big = Money::parse(QStringLiteral("123.456.789.012,3456")).value();
    e.setMoney(big);
    EXPECT_EQ(e.text(), "123.456.789.012,3456");
    EXPECT_EQ(e.money(), big);
    // For an amount this long the double from value() no longer gives the same Money, so code that
    // needs every digit has to go through setMoney() and money().
    EXPECT_NE(Money::fromDouble(e.value()), big);

    // Fewer places reformat the text already in the box, and ",3456" becomes ",35". From then on
    // money() reads the shorter text.
    e.setDecimals(2);
    EXPECT_EQ(e.text(), "123.456.789.012,35");
    e.setMoney(Money::parse(QStringLiteral("2,675")).value());
    EXPECT_EQ(e.text(), "2,68");
    EXPECT_EQ(e.money(), Money::parse(QStringLiteral("2,68")).value());
    e.setText(QStringLiteral("1.000,005"));  // typed past the decimals: read rounded to them
    EXPECT_EQ(e.money(), Money::parse(QStringLiteral("1000,01")).value());
    e.setDecimals(0);
    e.setMoney(Money::parse(QStringLiteral("-2,5")).value());
    EXPECT_EQ(e.text(), "-3");
}

TEST(RealEdit, TypingTakesDigitsCommaAndMinusAndIsFormattedOnEnter)
{
    struct Case {
        const char* typed;
        const char* whileTyping;
        double value;
        const char* afterEnter;
    };
    // Characters that do not fit are dropped one by one as they arrive, so "1a2b,x3" leaves
    // "12,3". The thousands dots and missing decimals are added at Enter, which keeps the text
    // from shifting under the cursor during typing.
    const Case cases[] = {
        {"-1234,5", "-1234,5", -1234.5, "-1.234,50"},
        {"1a2b,x3", "12,3", 12.3, "12,30"},
        {"-", "-", 0.0, "0,00"},
        {"5-", "5", 5.0, "5,00"},  // a minus only leads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RealEdit e;
        // Starts from an empty text, so that the typed characters are all the box holds.
        e.clear();
        QList<double> changed;
        QObject::connect(&e, &RealEdit::valueChanged, [&changed](double v) { changed << v; });
        type(&e, c.typed);
        EXPECT_EQ(e.text(), c.whileTyping);
        EXPECT_DOUBLE_EQ(e.value(), c.value);
        // A lone "-" reads as zero, the same as the cleared box, so no signal is demanded for it.
        // For the others the last signal must carry the final value; the intermediate ones, one
        // for each digit that changes it, are not pinned.
        if (c.value != 0.0) {
            ASSERT_FALSE(changed.isEmpty());
            EXPECT_DOUBLE_EQ(changed.last(), c.value);
        }
        pressEnter(&e);
        EXPECT_EQ(e.text(), c.afterEnter);
    }
}

// A key the box cannot take (a digit past its places, a number past what
// it holds) is refused and told, never dropped unseen at the next Enter: the
// box keeps what it showed and the focus.
TEST(RealEdit, AKeyTheBoxCannotTakeIsRefusedAndTold)
{
    // The wording depends on the places: a plural for two or more, a singular for one, and a
    // sentence about whole numbers for none.
    const QString twoPlaces = QStringLiteral("Este campo aceita no máximo 2 casas decimais.");
    struct Case {
        int decimals;
        const char* before;  // the box's text, the cursor at its end
        const char* typed;
        const char* shown;
        // One entry for each refused key, in order: "17" typed after "0,00" is two keys and
        // therefore two warnings.
        QStringList told;
        const char* afterEnter;
    };
    // With no places the comma itself is accepted and only the digit after it is refused, so "7,5"
    // shows "7," until Enter tidies it to "7". In the last case fifteen digits fit and the
    // sixteenth is refused, leaving the first fifteen unchanged.
    const Case cases[] = {
        // the quote typed over "0,00" without clearing it: "0,0017122026"
        // read as 0,00 at the Enter
        {2, "0,00", "17", "0,00", {twoPlaces, twoPlaces}, "0,00"},
        {2, "", "0,125", "0,12", {twoPlaces}, "0,12"},
        {2, "", "1,200", "1,20", {twoPlaces}, "1,20"},  // not even a zero past the places
        {3, "", "1,2345", "1,234", {QStringLiteral("Este campo aceita no máximo 3 casas decimais.")}, "1,234"},
        {1, "", "2,55", "2,5", {QStringLiteral("Este campo aceita no máximo 1 casa decimal.")}, "2,5"},
        {0, "", "7,5", "7,", {QStringLiteral("Este campo aceita só números inteiros.")}, "7"},
        {2,
         "",
         "1234567890123456",
         "123456789012345",
         {QStringLiteral("Este número é grande demais para este campo.")},
         "123.456.789.012.345,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        testsupport::ScriptedPromptsGuard prompts;
        QDialog form;
        auto* e = new RealEdit(&form);
        auto* next = new QLineEdit(&form);
        auto* layout = new QVBoxLayout(&form);
        layout->addWidget(e);
        layout->addWidget(next);
        installEnterNavigation(&form);
        uitest::showActive(&form);
        e->setDecimals(c.decimals);
        // Setting the text also puts the cursor at its end, so the keys that follow land after the
        // last decimal.
        e->setText(QString::fromLatin1(c.before));
        e->setFocus();
        // Scripted before any key is sent, since each warning comes up during the key press that
        // causes it.
        for (const QString& t : c.told)
            prompts->expectWarning(t);
        type(e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.shown));
        // Checked before Enter, because with the navigator installed Enter is what moves on to the
        // next box.
        EXPECT_EQ(QApplication::focusWidget(), e);
        pressEnter(e);
        EXPECT_EQ(e->text(), QString::fromLatin1(c.afterEnter));
    }
}

TEST(RealEdit, KeypadDecimalKeyTypesTheComma)
{
    RealEdit e;
    e.clear();
    type(&e, "1");
    // The event carries a dot as its text, and the keypad modifier is what tells it from an
    // ordinary period. A dot left in the text would be read as a thousands mark, not as the
    // decimal one.
    press(&e, Qt::Key_Period, ".", Qt::KeypadModifier);
    type(&e, "5");
    EXPECT_EQ(e.text(), "1,5");
    EXPECT_DOUBLE_EQ(e.value(), 1.5);
}

TEST(RealEdit, SignalsOnlyARealChangeOfValue)
{
    RealEdit e;
    // Set before the signal is connected, so that this first change is not recorded.
    e.setValue(3.0);
    QList<double> changed;
    QObject::connect(&e, &RealEdit::valueChanged, [&changed](double v) { changed << v; });
    // Neither step may signal: 3.001 rounds to the "3,00" already there, and "3,0" is a different
    // text with the same value. The comparison is therefore on the value read, not on the text.
    e.setValue(3.001);  // "3,00": the same value
    e.setText("3,0");
    EXPECT_TRUE(changed.isEmpty());
    e.setValue(4.0);
    EXPECT_EQ(changed, QList<double>{4.0});
}

TEST(RealEdit, ChangingTheDecimalsKeepsTheValueRoundedAnew)
{
    RealEdit e;
    e.setDecimals(3);
    // Rounding works on what the box shows, not on the number first put in: 1.2345 becomes 1,235
    // and then 1,24, while two places straight from 1.2345 would give 1,23.
    e.setValue(1.2345);
    EXPECT_EQ(e.text(), "1,235");  // 1.2345 -> 1.235 (half up on the text)
    e.setDecimals(2);
    EXPECT_EQ(e.text(), "1,24");
}

// ---- DateEdit ---------------------------------------------------------------

TEST(DateEdit, EmptyReadsAsTheBlankMaskAndNoDate)
{
    DateEdit e;
    // An empty date box still returns its slashes and blanks, so text().isEmpty() cannot tell
    // whether a date was entered; isEmpty() of the box is the check to use.
    EXPECT_EQ(e.text(), "  /  /    ");
    EXPECT_EQ(e.text(), kit::text::kEmptyDateMask);
    EXPECT_TRUE(e.isEmpty());
    EXPECT_FALSE(e.date().isValid());
}

TEST(DateEdit, DatesGoInAndComeBack)
{
    struct Case {
        QDate put;
        const char* text;
        QDate back;
    };
    const Case cases[] = {
        {QDate(2024, 3, 15), "15/03/2024", QDate(2024, 3, 15)},
        {QDate(2000, 2, 29), "29/02/2000", QDate(2000, 2, 29)},
        {QDate(), "  /  /    ", QDate()},
        {QDate(1899, 12, 30), "  /  /    ", QDate()},  // the zero date means none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DateEdit e;
        // Puts a date in first, so that the two cases meaning "none" have something to clear and
        // cannot pass just because the box was new.
        e.setDate(QDate(1999, 1, 1));
        e.setDate(c.put);
        EXPECT_EQ(e.text(), c.text);
        EXPECT_EQ(e.date(), c.back);
    }
}

TEST(DateEdit, TypedDigitsFillTheMask)
{
    struct Case {
        const char* typed;
        const char* text;
        QDate date;
        bool empty;
    };
    // An invalid date() does not mean an empty box: "3112" and "31022023" both leave text that is
    // no date, and isEmpty() is false for them. Letters are refused by the mask and leave it
    // blank.
    const Case cases[] = {
        {"31122023", "31/12/2023", QDate(2023, 12, 31), false},
        {"3112", "31/12/    ", QDate(), false},
        {"31022023", "31/02/2023", QDate(), false},
        {"ab", "  /  /    ", QDate(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        DateEdit e;
        // The mask is filled from the cursor onwards, so typing has to begin at its first
        // position.
        e.setCursorPosition(0);
        type(&e, c.typed);
        EXPECT_EQ(e.text(), c.text);
        EXPECT_EQ(e.date(), c.date);
        EXPECT_EQ(e.isEmpty(), c.empty);
    }
}

TEST(DateEdit, SettingTheBlankMaskOrNothingEmptiesIt)
{
    for (const char* blank : {"", "  /  /    "}) {
        DateEdit e;
        // Starts from a real date so that clearing it is a visible change. The blank mask has to
        // work as well as "", because it is what text() returns for an empty box and may be copied
        // back in.
        e.setText("01/01/2020");
        e.setText(blank);
        EXPECT_TRUE(e.isEmpty()) << blank;
        EXPECT_EQ(e.text(), "  /  /    ");
    }
}

// Leaving the box with a text that is no date says so and the focus comes
// back; an empty box or a date is left freely.
TEST(DateEdit, LeavingWithNoDateSaysSoAndTheFocusComesBack)
{
    // A date only partly typed, such as "0102", is refused like an impossible one, and the message
    // quotes the text with its blanks.
    const struct {
        const char* typed;
        const char* refusal;  // nullptr: left freely
    } cases[] = {
        {"31022026", "'31/02/2026' não é uma data válida"},
        {"99999999", "'99/99/9999' não é uma data válida"},
        {"0102", "'01/02/    ' não é uma data válida"},
        {"29022024", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QWidget form;
        auto* date = new DateEdit(&form);
        auto* next = new QLineEdit(&form);
        auto* l = new QVBoxLayout(&form);
        l->addWidget(date);
        l->addWidget(next);
        uitest::showActive(&form);
        date->setFocus(Qt::OtherFocusReason);
        date->setCursorPosition(0);
        type(date, QString::fromLatin1(c.typed));
        testsupport::ScriptedPromptsGuard prompts;
        // The script expects an error just for the cases with a refusal; a date that exists, such
        // as 29 February 2024, and an empty box must be left without one.
        if (c.refusal)
            prompts->expectError(QString::fromUtf8(c.refusal));
        next->setFocus(Qt::TabFocusReason);
        // The message and the return of the focus may be queued behind the focus change, so
        // pending events are run before looking at where the focus ended.
        QCoreApplication::processEvents();
        EXPECT_EQ(form.focusWidget(), c.refusal ? static_cast<QWidget*>(date) : next);
    }
}

// ---- UpperEdit --------------------------------------------------------------

TEST(UpperEdit, TextIsUpperCasedAccentsIncludedWhetherTypedOrSet)
{
    UpperEdit e;
    type(&e, QString::fromUtf8("ação são joão"));
    EXPECT_EQ(e.text(), QString::fromUtf8("AÇÃO SÃO JOÃO"));
    // Typing in the middle is the delicate case: replacing the whole text to upper-case it would
    // send the cursor to the end, and the next letter would land there. Here "x" goes in at 4 and
    // the cursor stands at 5.
    e.setCursorPosition(4);
    type(&e, "x");
    EXPECT_EQ(e.text(), QString::fromUtf8("AÇÃOX SÃO JOÃO"));
    EXPECT_EQ(e.cursorPosition(), 5) << "typing goes on where it was";
    e.setText(QString::fromUtf8("código"));
    EXPECT_EQ(e.text(), QString::fromUtf8("CÓDIGO"));
}

// An accented letter made with a dead key reaches the box from the input
// method, not as a key: it is upper-cased too ("são paulo").
TEST(UpperEdit, AnAccentFromTheInputMethodIsUpperCased)
{
    UpperEdit e;
    type(&e, "s");
    // A commit string carries text without a key press, so upper-casing done only in a key handler
    // would miss it. It is sent between two typed parts to show that it also lands at the cursor.
    QInputMethodEvent composed;
    composed.setCommitString(QString::fromUtf8("ã"));
    QCoreApplication::sendEvent(&e, &composed);
    type(&e, "o paulo");
    EXPECT_EQ(e.text(), QString::fromUtf8("SÃO PAULO"));
}

// ---- Enter moves to the next control --------------------------------------

namespace {

// Qt's default tab order is the order in which the children are created, here the order of these
// members. The expected next control in the test below depends on it, so a control added or moved
// here changes the steps.
struct EnterForm : QDialog {
    QLineEdit* e1 = new QLineEdit(this);
    UpperEdit* e2 = new UpperEdit(this);
    QPlainTextEdit* memo = new QPlainTextEdit(this);
    QCheckBox* chk = new QCheckBox(this);
    RealEdit* valor = new RealEdit(this);
    QComboBox* lista = new QComboBox(this);
    QLineEdit* busca = new QLineEdit(this);
    QTableView* grid = new QTableView(this);
    QLineEdit* last = new QLineEdit(this);
    EnterForm()
    {
        auto* l = new QFormLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{e1, e2, memo, chk, valor, lista, busca, grid, last})
            l->addRow(w);
        lista->setEditable(true);
        // Marks an ordinary line edit as having its own use for Enter, such as starting a search,
        // so the navigator leaves the focus there.
        keepEnterInWidget(busca);
        installEnterNavigation(this);
    }
};

}  // namespace

TEST(EnterNavigation, EnterMovesToTheNextControlExceptWhereEnterHasAJob)
{
    EnterForm f;
    uitest::showActive(&f);
    // Each step sets its own starting control, so one step's result does not carry into the next.
    // The steps whose expected control is the starting one are those where Enter must not move the
    // focus.
    const struct {
        const char* name;
        QWidget* from;
        QWidget* expected;
    } steps[] = {
        {"line edit", f.e1, f.e2},
        {"upper-case edit", f.e2, f.memo},
        {"multi-line edit keeps Enter", f.memo, f.memo},
        {"check box", f.chk, f.valor},
        {"number edit", f.valor, f.lista},
        {"editable combo box", f.lista, f.busca},
        {"edit that keeps Enter", f.busca, f.busca},
        {"grid moves on from the row", f.grid, f.last},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.from->setFocus(Qt::OtherFocusReason);
        // Without this check a control that never took the focus could make a step fail or pass
        // for the wrong reason.
        ASSERT_EQ(f.focusWidget(), s.from);
        pressEnter(s.from);
        EXPECT_EQ(f.focusWidget(), s.expected);
    }
    EXPECT_EQ(f.memo->toPlainText(), "\n") << "Enter in the memo is a new line";
}

TEST(EnterNavigation, EnterOnAFocusedButtonClicksIt)
{
    QWidget form;  // not a dialog: its buttons have no default behaviour of their own
    auto* edit = new QLineEdit(&form);
    auto* bt = new QPushButton(QStringLiteral("Gravar"), &form);
    auto* after = new QLineEdit(&form);
    auto* l = new QVBoxLayout(&form);
    l->addWidget(edit);
    l->addWidget(bt);
    l->addWidget(after);
    installEnterNavigation(&form);
    uitest::showActive(&form);
    int clicks = 0;
    QObject::connect(bt, &QPushButton::clicked, [&clicks] { ++clicks; });

    // Two presses with different effects: the first only brings the focus from the edit to the
    // button, and the second, now on the button, clicks it. One press must not do both, or leaving
    // the last field would already save.
    edit->setFocus();
    pressEnter(edit);
    EXPECT_EQ(form.focusWidget(), bt);
    EXPECT_EQ(clicks, 0);
    pressEnter(bt);
    EXPECT_EQ(clicks, 1);
}

// Every form shown through execModal: Enter presses no button by itself.
TEST(EnterNavigation, EnterPressesOnlyAButtonMarkedDefaultOrFocused)
{
    // The values index the targets array below, so both must keep the same order.
    enum class Target { Edit, Date, Combo, Sair, Gravar };
    struct Case {
        const char* name;
        Target at;
        bool gravarDefault;
        bool navigator;
        // Joined with commas, so an empty text means that nothing was pressed and a double press
        // would show up as two names.
        const char* clicked;  // the buttons Enter pressed
    };
    const Case cases[] = {
        {"edit", Target::Edit, false, false, ""},
        {"date", Target::Date, false, false, ""},
        {"combo box", Target::Combo, false, false, ""},
        {"edit, with the navigator", Target::Edit, false, true, ""},
        {"edit, a button marked default", Target::Edit, true, false, "Gravar"},
        {"focused button", Target::Sair, false, false, "Sair"},
        {"focused button, with the navigator", Target::Sair, false, true, "Sair"},
        {"focused button, another marked default", Target::Sair, true, false, "Sair"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog form;
        // The script recognises the modal form by this object name, so it must match the one
        // passed to expect().
        form.setObjectName(QStringLiteral("TF_Enter"));
        // "Sair" first: the button Qt would have made the default
        auto* sair = new QPushButton(QStringLiteral("Sair"), &form);
        auto* edit = new QLineEdit(&form);
        auto* date = new DateEdit(&form);
        auto* combo = new QComboBox(&form);
        combo->setEditable(true);
        auto* gravar = new QPushButton(QStringLiteral("Gravar"), &form);
        auto* l = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{sair, edit, date, combo, gravar})
            l->addWidget(w);
        gravar->setDefault(c.gravarDefault);
        // Run both with and without the navigator, since the rule has to come from execModal
        // itself and still hold when the navigator handles Enter as well.
        if (c.navigator)
            installEnterNavigation(&form);
        QStringList clicked;
        QObject::connect(sair, &QPushButton::clicked, &form, [&] { clicked << "Sair"; });
        QObject::connect(gravar, &QPushButton::clicked, &form, [&] { clicked << "Gravar"; });
        QWidget* const targets[] = {edit, date, combo, sair, gravar};
        QWidget* at = targets[static_cast<int>(c.at)];

        testsupport::ScriptedModalsGuard forms;
        // This stands in for the user while execModal runs. The form is activated first so that
        // the focus and the key reach it, and reject() at the end is what lets execModal return.
        forms->expect(QStringLiteral("TF_Enter"), [&](QDialog& f) {
            QApplication::setActiveWindow(&f);
            at->setFocus();
            pressEnter(at);
            f.reject();
        });
        execModal(form);
        EXPECT_EQ(clicked.join(u','), QLatin1String(c.clicked));
    }
}

TEST(EnterNavigation, AFileDialogKeepsItsOwnButtons)
{
    QFileDialog dialog;
    // Qt's own dialog is built from widgets, so its push buttons can be found as children; a
    // platform dialog would offer none to compare.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList before;
    // Each button is noted by its text and a sign for its auto-default flag, so a changed flag, a
    // renamed button or a different order would all show in the comparison.
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        before << b->text() + (b->autoDefault() ? "+" : "-");
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(before.isEmpty());
    prepareEnterKey(dialog);
    QStringList after;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        after << b->text() + (b->autoDefault() ? "+" : "-");
    EXPECT_EQ(after, before);
}

// ---- Check box rules --------------------------------------------------------

TEST(CheckRules, ARuleRunsWhenCodeSetsTheBoxUnlessTheLoadIsQuiet)
{
    QCheckBox a, b;
    QStringList ran;
    QObject ctx;
    onToggled(&a, &ctx, [&ran](bool on) { ran << (on ? "a on" : "a off"); });
    onToggled(&b, &ctx, [&ran](bool on) { ran << (on ? "b on" : "b off"); });

    // The box starts unchecked, so this is a real change. Setting a box to the state it already
    // has emits no toggled signal in Qt.
    a.setChecked(true);  // by code, as a form loading stored options
    EXPECT_EQ(ran, QStringList{"a on"});
    {
        // Quiet lasts as long as this object, hence the inner block. The boxes do change inside
        // it, but their rules are not run afterwards to catch up, so code loading a form this way
        // must apply their effects itself.
        QuietLoad quiet{&a, &b};
        a.setChecked(false);
        b.setChecked(true);
    }
    EXPECT_EQ(ran, QStringList{"a on"}) << "no rule ran during the quiet load";
    EXPECT_FALSE(a.isChecked());
    EXPECT_TRUE(b.isChecked());
    // The click turns b off, which is possible only because the quiet load had turned it on; it
    // also shows that the rules are live again.
    b.click();  // and by the user, once the load is over
    EXPECT_EQ(ran, (QStringList{"a on", "b off"}));
}

namespace {

// A form whose show handler may enable a box, as forms that load first do.
struct ShowingForm : QDialog {
    std::function<void()> onShow;
    void showEvent(QShowEvent* e) override
    {
        // The base handler runs first and the case's own step after it. The step is optional, and
        // calling an empty std::function would throw, hence the check.
        QDialog::showEvent(e);
        if (onShow)
            onShow();
    }
};

}  // namespace

// Every form shown through execModal opens on its first box, or where it put
// the focus, never on a push button the first Enter would press.
TEST(FirstFocus, AFormOpensOnItsFirstBoxNeverOnAButton)
{
    // The values index the expected array at the end of the test, so first, second and sair must
    // stay in this order there.
    enum class At { First, Second, Sair };
    struct Case {
        const char* name;
        // Runs once the form is laid out and before it is shown, the point where a real form would
        // set up its controls.
        std::function<void(ShowingForm&, QPushButton& sair, QLineEdit& first, QLineEdit& second)> setUp;
        At expected;
    };
    // Focus the form gives to a text box is respected, but focus it gives to a button is not: a
    // form that really wants to open on a button has to say so with opensOn().
    const Case cases[] = {
        {"a button first in the tab order", [](auto&, auto&, auto&, auto&) {}, At::First},
        {"a disabled box is passed over", [](auto&, auto&, auto& first, auto&) { first.setEnabled(false); },
         At::Second},
        {"a read-only box is passed over", [](auto&, auto&, auto& first, auto&) { first.setReadOnly(true); },
         At::Second},
        {"a hidden box is passed over", [](auto&, auto&, auto& first, auto&) { first.hide(); }, At::Second},
        {"the box the form focused", [](auto&, auto&, auto&, auto& second) { second.setFocus(); }, At::Second},
        {"a button the form focused", [](auto&, auto& sair, auto&, auto&) { sair.setFocus(); }, At::First},
        {"a box the show handler enables",
         [](auto& form, auto&, auto& first, auto&) {
             // The box is disabled until the show handler runs, so the opening control must be
             // chosen after that handler; chosen earlier, it would be the second box.
             first.setEnabled(false);
             form.onShow = [&first] { first.setEnabled(true); };
         },
         At::First},
        {"the button the form's rules open on", [](auto&, auto& sair, auto&, auto&) { opensOn(&sair); }, At::Sair},
        {"no box to type in: the first control that is no button",
         [](auto&, auto&, auto& first, auto& second) {
             // With both boxes read-only there is nothing to type in, and the fallback accepts a
             // read-only control rather than the button that comes before it.
             first.setReadOnly(true);
             second.setReadOnly(true);
         },
         At::First},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowingForm form;
        form.setObjectName(QStringLiteral("TF_Foco"));
        auto* sair = new QPushButton(QStringLiteral("Sair"), &form);
        auto* first = new QLineEdit(&form);
        auto* second = new QLineEdit(&form);
        auto* l = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{sair, first, second})
            l->addWidget(w);
        c.setUp(form, *sair, *first, *second);
        QWidget* focus = nullptr;
        testsupport::ScriptedModalsGuard forms;
        forms->expect(QStringLiteral("TF_Foco"), [&](QDialog& f) {
            QApplication::setActiveWindow(&f);
            // Read while the form is still open and active, because closing it takes the focus
            // away.
            focus = QApplication::focusWidget();
            f.reject();
        });
        execModal(form);
        QWidget* const expected[] = {first, second, sair};
        EXPECT_EQ(focus, expected[static_cast<int>(c.expected)]);
    }
}
