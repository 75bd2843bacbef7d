// A document window's panels, ticks and modes end with its document.
#include "kit/ui/DocumentScope.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>

using kit::ui::DocumentScope;

namespace {

// A document window: a panel typed into, a listing of the document's stored
// rows, a tick of the document, a kept print choice and a pending mode.
struct Window {
    Window()
    {
        // Member initialisers have already built the children, so show() brings both frames up
        // with the window; they are hidden again so that each test decides what is open. The
        // window itself must stay shown, since a child's isVisible() is false under a hidden
        // parent.
        window.show();
        for (QWidget* w : {panel, listing})
            w->hide();
        scope.panel(panel, [this] { typed.clear(); });
        // A listing takes two callbacks: the first empties it, the second fills and shows it
        // again. The second reads number when it runs, not when it is registered, which is how
        // "rows of A" becomes "rows of B" after a load.
        scope.listing(
            listing, [this] { listed.clear(); },
            [this] {
                listed = QStringLiteral("rows of ") + number;
                listing->show();
            });
        scope.tick(tick);
        scope.kept(photo, QStringLiteral("the photo is printed on every order until unticked"));
        scope.state(QStringLiteral("mode"), [this] { mode.clear(); });
        // The emptiness check matters for a new document: number and stored are both "" there, and
        // equality alone would count that as a stored document on screen.
        scope.storedWhen([this] { return !number.isEmpty() && number == stored; });
    }
    // Document A loaded, its panels open and its choices made.
    void openEverything()
    {
        number = stored = QStringLiteral("A");
        panel->show();
        typed = QStringLiteral("typed on A");
        listing->show();
        listed = QStringLiteral("rows of A");
        tick->setChecked(true);
        photo->setChecked(true);
        mode = QStringLiteral("2");
    }
    QDialog window;
    // window is declared before the scope and the widgets because members are initialised in
    // declaration order and all of these take its address.
    DocumentScope& scope = DocumentScope::install(&window);
    QFrame* panel = new QFrame(&window);
    QFrame* listing = new QFrame(&window);
    QCheckBox* tick = new QCheckBox(&window);
    QCheckBox* photo = new QCheckBox(&window);
    QString typed, listed, mode, number, stored;
};

}  // namespace

TEST(DocumentScope, EveryWayOfLeavingADocumentEndsWhatWasItsOwn)
{
    struct Case {
        const char* name;
        const char* numberShown;  // the document on screen afterwards
        const char* stored;       // the stored header afterwards
        bool storedShown;
        bool listingOpen;
        const char* listed;
    };
    const Case cases[] = {
        {"Novo: a new document, nothing stored shown", "", "", false, false, ""},
        {"Cancelar: the header still on A, an empty screen", "", "A", false, false, ""},
        {"a load of B", "B", "B", true, true, "rows of B"},
        {"a save shows the document saved", "A", "A", true, true, "rows of A"},
        {"a derived budget shows A's number over no stored header", "A", "", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.openEverything();
        EXPECT_TRUE(w.scope.storedShown());
        // end() runs while A is still on screen, then the number and header change, then shown()
        // judges the new state. For B the predicate holds, so the listing that was open returns as
        // "rows of B"; for Cancelar number is "" against a stored "A", so it stays closed and
        // empty.
        w.scope.end();
        w.number = QString::fromLatin1(c.numberShown);
        w.stored = QString::fromLatin1(c.stored);
        w.scope.shown();
        EXPECT_FALSE(w.panel->isVisible());
        EXPECT_TRUE(w.typed.isEmpty());
        EXPECT_FALSE(w.tick->isChecked());
        EXPECT_TRUE(w.photo->isChecked()) << "a kept print choice stays";
        EXPECT_TRUE(w.mode.isEmpty());
        EXPECT_EQ(w.scope.storedShown(), c.storedShown);
        EXPECT_EQ(w.listing->isVisible(), c.listingOpen);
        EXPECT_EQ(w.listed, QString::fromLatin1(c.listed));
    }
}

TEST(DocumentScope, AListingClosedBeforeTheEndStaysClosedAndTheWalkFindsWhatWasRegistered)
{
    Window w;
    w.openEverything();
    // Document A stays stored and on screen, so the predicate is true throughout. Only the listing
    // being hidden before end() keeps shown() from opening it again.
    w.listing->hide();
    w.scope.end();
    w.scope.shown();
    EXPECT_FALSE(w.listing->isVisible());
    EXPECT_EQ(w.scope.panels(), QList<QWidget*>{w.panel});
    EXPECT_EQ(w.scope.listings(), QList<QWidget*>{w.listing});
    EXPECT_EQ(w.scope.ticks(), QList<QAbstractButton*>{w.tick});
    EXPECT_EQ(w.scope.keptChoices(), QList<QAbstractButton*>{w.photo});
    EXPECT_EQ(w.scope.states(), QStringList{"mode"});
    EXPECT_EQ(DocumentScope::of(&w.window), &w.scope);
    EXPECT_EQ(&DocumentScope::install(&w.window), &w.scope) << "one scope per window";
}
