// Captions that fit their boxes: the check every window passes, on controls
// made to fit and on controls a few pixels short, and the date box a layout
// never narrows below its whole date.
#include "kit/ui/DateEdit.h"
#include "support/CaptionFit.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// The control named "box", made in `window`; `short_` takes 8 px from the
// width it needs.
template <class W>
W* sized(QWidget& parent, W* w, bool short_)
{
    // The name is what the test looks for at the start of a reported line.
    w->setObjectName(QStringLiteral("box"));
    w->setParent(&parent);
    // The size hint is asked after the parent is set, so a font inherited from the window counts
    // in it. With a hint of 120 the box is 120 wide, or 112 when short_ is set.
    w->setGeometry(10, 10, w->sizeHint().width() - (short_ ? 8 : 0), 24);
    return w;
}

// cut tells whether the check must report the control: exactly one line when true, none when
// false.
struct Case {
    const char* what;
    std::function<void(QWidget& window)> build;
    bool cut;
};

const QString kCaption = QStringLiteral("Valor desse Pagamento");

// An input mask shows its blanks and separators even with nothing typed, here 14 characters, so an
// empty box already has something to cut.
QLineEdit* cpfBox(QWidget& parent, int width)
{
    auto* e = new QLineEdit(&parent);
    e->setObjectName(QStringLiteral("box"));
    e->setInputMask(QStringLiteral("000.000.000-00;_"));
    e->setGeometry(10, 10, width, 24);
    return e;
}

TEST(CaptionFit, FindsEveryCaptionItsBoxCuts)
{
    const Case cases[] = {
        {"label as wide as its text", [](QWidget& w) { sized(w, new QLabel(kCaption), false); }, false},
        {"label 8 px short", [](QWidget& w) { sized(w, new QLabel(kCaption), true); }, true},
        {"push button as wide as its text", [](QWidget& w) { sized(w, new QPushButton(kCaption), false); }, false},
        {"push button half its text",
         [](QWidget& w) {
             auto* b = sized(w, new QPushButton(kCaption), false);
             // A push button's hint includes room around the text, so a few pixels less need not
             // cut it. Half the text's own width does.
             b->resize(b->fontMetrics().horizontalAdvance(kCaption) / 2, b->height());
         },
         true},
        {"check box as wide as its text", [](QWidget& w) { sized(w, new QCheckBox(kCaption), false); }, false},
        {"check box 8 px short", [](QWidget& w) { sized(w, new QCheckBox(kCaption), true); }, true},
        {"radio button as wide as its text", [](QWidget& w) { sized(w, new QRadioButton(kCaption), false); }, false},
        {"radio button 8 px short", [](QWidget& w) { sized(w, new QRadioButton(kCaption), true); }, true},
        {"mnemonic takes no room", [](QWidget& w) { sized(w, new QPushButton(QStringLiteral("&Salvar")), false); },
         false},
        {"masked box wide enough",
         [](QWidget& w) {
             // The width of 0 is only a start: the hint can be asked once the box exists, and the
             // next line applies it.
             auto* e = cpfBox(w, 0);
             e->resize(e->sizeHint().width(), e->height());
         },
         false},
        {"masked box showing part of its mask", [](QWidget& w) { cpfBox(w, 70); }, true},
        {"unmasked narrow box is no caption", [](QWidget& w) { new QLineEdit(QStringLiteral("11 5555-1234"), &w); },
         false},
        {"label wide enough, half hidden by its panel",
         [](QWidget& w) {
             auto* panel = new QFrame(&w);
             auto* l = sized(*panel, new QLabel(kCaption), false);
             // The label has its full width, but the panel ends halfway along it. A label 120 wide
             // at x 10 gives a panel 70 wide, which shows 60 of the 120.
             panel->setGeometry(0, 0, l->x() + l->width() / 2, 40);
         },
         true},
        {"label of a hidden panel, cut where the panel shows it",
         [](QWidget& w) {
             auto* panel = new QFrame(&w);
             panel->setGeometry(0, 0, 300, 40);
             sized(*panel, new QLabel(kCaption), true);
             // Hiding the panel does not mark the label itself as hidden, so its cut must still be
             // found. The button hidden by its own call, in the next case, is passed over.
             panel->hide();
         },
         true},
        {"button hidden on purpose", [](QWidget& w) { sized(w, new QPushButton(kCaption), true)->hide(); }, false},
        {"wrapped label too low for its lines",
         [](QWidget& w) {
             // Two captions are wrapped into the width of one and given the height of a single
             // line, so the lines after the first have no room.
             auto* l = sized(w, new QLabel(kCaption + QLatin1Char(' ') + kCaption), false);
             l->setWordWrap(true);
             l->setGeometry(10, 10, l->fontMetrics().horizontalAdvance(kCaption), l->fontMetrics().height());
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case owns the controls built in it, so none is left over for the
        // next.
        QDialog window;
        window.resize(400, 200);
        c.build(window);
        window.show();
        const QStringList cut = testsupport::cutCaptions(window);
        if (c.cut) {
            // Stops the test here when the count is wrong, so first() is never called on an empty
            // list.
            ASSERT_EQ(cut.size(), 1) << cut.join(u'\n').toStdString();
            EXPECT_TRUE(cut.first().startsWith(QStringLiteral("box \""))) << cut.first().toStdString();
        } else {
            EXPECT_EQ(cut, QStringList{});
        }
    }
}

TEST(CaptionFit, ALayoutKeepsTheWholeDateInADateBox)
{
    QDialog window;
    auto* row = new QHBoxLayout(&window);
    auto* date = new kit::ui::DateEdit;
    date->setObjectName(QStringLiteral("MaskEdit1"));
    row->addWidget(new QLabel(QStringLiteral("Período:")));
    row->addWidget(date);
    row->addWidget(new QLineEdit, 1);  // a greedy neighbour
    window.resize(10, 40);             // as narrow as the layout lets it be
    window.show();
    EXPECT_EQ(testsupport::cutCaptions(window), QStringList{});
    // The date comes after the window has its narrowest size, so the box must already have kept
    // room for all of 31/12/2026.
    date->setDate(QDate(2026, 12, 31));
    EXPECT_TRUE(testsupport::showsWhole(*date, date->text()));
}

}  // namespace
