// The save walk's tools: a walker that types into a window's boxes what they
// take and keeps it to be read back, the drivers that open each window of
// the kit's box table and save through its own buttons, and the rows they
// work on.
#pragma once

#include "../EveryWindow.h"
#include "support/AnsweringYes.h"
#include "support/DbFixture.h"

#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <vector>

class QAction;

namespace boxsavewalk {

using Answering = testsupport::AnsweringYes;

// The forms a window opens while it is driven: each by its name as the
// driver scripts it; any other is refused.
class Forms : public kit::ui::ModalHandler {
public:
    int exec(QDialog& form) override
    {
        const QString name = kit::ui::formName(form);
        opened << name;
        const auto it = scripts.find(name);
        if (it == scripts.end())
            return QDialog::Rejected;
        form.show();
        QCoreApplication::processEvents();
        const int result = it.value()(form);
        if (form.isVisible())
            form.close();
        return result;
    }
    QMap<QString, std::function<int(QDialog&)>> scripts;
    QStringList opened;
};

class BoxSaveWalkTest;

// What a driver works with: the database, the window's boxes and buttons.
class Walker {
public:
    Walker(BoxSaveWalkTest& t, QString window) : test(t), window_(std::move(window)) {}

    // Types into the box what it takes, and keeps it to be read back.
    void type(QDialog& form, const char* box, bool digits = false);
    // The same for each box named, in order.
    void typeAll(QDialog& form, std::initializer_list<const char*> boxes)
    {
        for (const char* b : boxes)
            type(form, b);
    }
    // Clicks a button (by name) when it is enabled; false when it is not.
    bool click(QDialog& form, const char* button);
    // The focus leaves the box, as a Tab leaves it.
    void leave(QDialog& form, const char* box);
    void setDate(QDialog& form, const char* box, const QDate& date);
    void setValue(QDialog& form, const char* box, double value);
    void setText(QDialog& form, const char* box, const QString& text);
    // Chooses the item of a list whose text starts with `start` (the first
    // one when empty).
    void choose(QDialog& form, const char* list, const QString& start = {});
    // Types `text` into the box (a code that must name a row, as long as the
    // box takes), and keeps it.
    void typeText(QDialog& form, const char* box, const QString& text);
    // A box the window fills from the row a picker chose, not typed: keeps
    // the text the row holds, to be read back whole from its columns.
    // It is read back in the row the save wrote: one that holds a box typed
    // in the same window in another of its columns.
    void picked(const char* box, const QString& text)
    {
        typed.insert(QLatin1String(box), text);
        pickedBoxes.insert(QLatin1String(box));
    }
    // A text of `width` characters ending in a marker of its own (digits
    // only where asked), for a row a window reads what it shows from.
    static QString textOf(int width, bool digits = false);
    // Each run of the walk counts its markers afresh.
    static void startRun();
    void exec(const QString& sql, const QVariantMap& params = {});
    QVariant scalar(const QString& sql, const QVariantMap& params = {});

    BoxSaveWalkTest& test;
    Answering prompts;
    Forms forms;
    // box -> what it showed once typed
    QMap<QString, QString> typed;
    // the boxes of `typed` filled by a picker, not typed
    QSet<QString> pickedBoxes;

private:
    template <class W>
    W* find(QDialog& form, const char* name);
    QString window_;
};

// A window of the table and how it is driven.
struct Driver {
    const char* window;  // as the kit's table knows it
    // Rows the window works on, put in before it opens.
    std::function<void(Walker&)> before;
    // Types the boxes and saves (and takes the later action).
    std::function<void(Walker&, QDialog&)> save;
    // The name the menu opens it by (the window's own when empty).
    const char* opens = nullptr;
    // Opens it otherwise, as the window's command does (a dialog only a
    // command of another window opens): builds it and shows it modally.
    std::function<void(Walker&, QWidget* owner)> open = nullptr;
    // Columns of the table this way of saving does not write, each written
    // by another way of the same action (a credit's journal, not a debit's).
    QStringList notHere = {};
};

class BoxSaveWalkTest : public testsupport::DbTest, public ::testing::WithParamInterface<const char*> {
public:
    using DbTest::db;
    using DbTest::exec;
    using DbTest::scalar;
    apptest::EveryWindow* walk = nullptr;
};

template <class W>
W* Walker::find(QDialog& form, const char* name)
{
    W* w = form.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << window_.toStdString() << "." << name;
    return w;
}

// ---- the rows the drivers work on (Walker.cpp) ----------------------------

// Account 100 (bank 341), the expense and the revenue of code 1.
void account(Walker& w);
void expense(Walker& w);
void revenue(Walker& w);
// Client 1, the seller PEDRO and the granite 10 the sales form sells.
void salesRows(Walker& w);
// A budget of client 1 (50) with one item (5001), for the consultation.
void storedBudget(Walker& w);
// The sales form's client search choosing client 1; its product picker
// choosing the granite, as they write into the form.
void salesPickers(Walker& w);
// A service order (40) of order 1532 with one item (502), for its editors.
void storedServiceOrder(Walker& w);
QAction* action(QDialog& f, const char* name);

// ---- the drivers of each area (boxwalk/*.cpp) -----------------------------

std::vector<Driver> financeDrivers();
std::vector<Driver> operationsDrivers();
std::vector<Driver> purchasingDrivers();
std::vector<Driver> salesDrivers();

}  // namespace boxsavewalk
