// The service-order searches with a period: Enter in the first date moves to
// the second, and Enter in the second moves on and lists the period, the
// window staying open.
#include "../serviceorders/OsFixture.h"

#include "kit/report/PreviewDialog.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Keys.h"
#include "operations/OperationsForms.h"
#include "operations/osside/U_Consped_cq.h"
#include "operations/osside/U_DOS.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Consped_rmd.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <memory>

namespace {

// Drives the search windows from the keyboard as a user would, with the same steps repeated over a
// table of windows. Each table entry pairs a name for the trace with a function that builds the
// window, so every pass starts from a new one while the stored orders are shared. Controls are
// found by object name, which lets one loop serve different classes. The steps depend on real
// focus: the window must be shown active first, and leaving a date field is what sets off its
// check.
class SearchDatesEnter : public ostest::OsTest {};

TEST_F(SearchDatesEnter, EnterMovesThroughThePeriodAndListsIt)
{
    // The dates sit around the limits of March 2025: the 5th is inside, the 31st falls on the last
    // day and must still count, and 28 February must stay out. Hence two rows at the end.
    storeOs(40, 1532, 1, {{"DATA", QDate(2025, 3, 5)}});
    storeOs(41, 1533, 1, {{"DATA", QDate(2025, 3, 31)}});
    storeOs(42, 1534, 1, {{"DATA", QDate(2025, 2, 28)}});
    using Make = std::function<std::unique_ptr<QDialog>()>;
    const std::pair<const char*, Make> forms[] = {
        {"TF_Consped_rm", [this] { return std::make_unique<operations::serviceorders::TF_Consped_rm>(nullptr, ctx); }},
        {"TF_Consped_rmd",
         [this] { return std::make_unique<operations::serviceorders::TF_Consped_rmd>(nullptr, ctx); }},
        {"TF_Consped_cq", [this] { return std::make_unique<operations::osside::TF_Consped_cq>(nullptr, ctx); }},
    };
    for (const auto& [name, make] : forms) {
        SCOPED_TRACE(name);
        const auto form = make();
        uitest::showActive(form.get());
        auto* first = form->findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
        auto* second = form->findChild<QLineEdit*>(QStringLiteral("MaskEdit2"));
        form->findChild<QRadioButton*>(QStringLiteral("RadioButton3"))->setChecked(true);
        // Choosing the period option must itself put the focus in the first date, since the test
        // never sets it.
        ASSERT_EQ(QApplication::focusWidget(), first);
        // Only digits are typed, and the field's mask supplies the slashes: 01032025 reads as
        // 01/03/2025.
        uitest::type(first, QStringLiteral("01032025"));
        uitest::pressEnter(first);
        ASSERT_EQ(QApplication::focusWidget(), second);
        uitest::type(second, QStringLiteral("31032025"));
        uitest::pressEnter(second);
        EXPECT_NE(QApplication::focusWidget(), second);
        // Enter in a QDialog can also press a default button and close the window, so staying
        // visible is checked apart from the move of focus.
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"))->model()->rowCount(), 2);
    }
}

// A half-typed "Até" is told as no date, and no list of the last filter
// stays on show: not for the print to take as the period's, nor for the
// cutting list's "Adicionar Todos" to take from.
TEST_F(SearchDatesEnter, AHalfTypedPeriodIsToldAndLeavesNoList)
{
    storeOs(40, 1532, 1, {{"DATA", QDate(2025, 3, 5)}});
    // Gives the cutting list something it could add. Without an item, X_DOS would stay empty at
    // the end whatever the window did.
    storeItem(501, 40, "1", 1, {{"COMPRIMENTO", 2.0}, {"LARGURA", 0.6}});
    using Make = std::function<std::unique_ptr<QDialog>()>;
    const std::pair<const char*, Make> forms[] = {
        {"TF_Consped_rm", [this] { return std::make_unique<operations::serviceorders::TF_Consped_rm>(nullptr, ctx); }},
        {"TF_DOS", [this] { return std::make_unique<operations::osside::TF_DOS>(nullptr, ctx); }},
        {"TF_Consped_cq", [this] { return std::make_unique<operations::osside::TF_Consped_cq>(nullptr, ctx); }},
    };
    for (const auto& [name, make] : forms) {
        SCOPED_TRACE(name);
        const auto form = make();
        uitest::showActive(form.get());
        auto* grid = form->findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"));
        // The order is listed before any period is typed, so the zero rows further down mean that
        // the list was cleared, not that it never filled.
        ASSERT_EQ(grid->model()->rowCount(), 1);
        auto* first = form->findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
        auto* second = form->findChild<QLineEdit*>(QStringLiteral("MaskEdit2"));
        form->findChild<QRadioButton*>(QStringLiteral("RadioButton3"))->setChecked(true);
        first->setFocus();
        first->selectAll();
        uitest::type(first, QStringLiteral("01032025"));
        second->setFocus();
        second->selectAll();
        // Four digits fill the day and month only, and the mask leaves the year as four blanks,
        // which is why the message quotes '31/03/    '.
        uitest::type(second, QStringLiteral("3103"));
        // Must be set before the focus moves: leaving the second field is what brings the message
        // up.
        prompts->expectInformation(QStringLiteral("'31/03/    ' não é uma data válida"));
        first->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->model()->rowCount(), 0);
        // The focus was sent to the first date, yet it ends in the second, so the user is returned
        // to the field that has to be completed.
        EXPECT_EQ(QApplication::focusWidget(), second);
        // The cast is null for the other windows, so only the cutting list is asked to add
        // everything. With its list closed, nothing may reach X_DOS.
        if (qobject_cast<operations::osside::TF_DOS*>(form.get())) {
            form->findChild<QAbstractButton*>(QStringLiteral("BitBtn3"))->click();
            EXPECT_EQ(count("X_DOS"), 0);
        }
    }
}

// "Relação de O.S." names the period its list was searched for: dates
// typed since, not yet searched, are not the list's.
TEST_F(SearchDatesEnter, TheListsPrintNamesThePeriodSearched)
{
    storeOs(40, 1532, 1, {{"DATA", QDate(2025, 3, 5)}});
    operations::registerForms();
    using Make = std::function<std::unique_ptr<operations::serviceorders::TF_Consped_rm>()>;
    // The factories return TF_Consped_rm, from which TF_Consped_rmd must derive for its pointer to
    // convert. The print action is reached through that common type.
    const std::pair<const char*, Make> forms[] = {
        {"TF_Consped_rm", [this] { return std::make_unique<operations::serviceorders::TF_Consped_rm>(nullptr, ctx); }},
        {"TF_Consped_rmd",
         [this] { return std::make_unique<operations::serviceorders::TF_Consped_rmd>(nullptr, ctx); }},
    };
    for (const auto& [name, make] : forms) {
        SCOPED_TRACE(name);
        const auto form = make();
        uitest::showActive(form.get());
        auto* first = form->findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit1"));
        auto* second = form->findChild<kit::ui::DateEdit*>(QStringLiteral("MaskEdit2"));
        form->findChild<QRadioButton*>(QStringLiteral("RadioButton3"))->setChecked(true);
        uitest::type(first, QStringLiteral("01032025"));
        uitest::pressEnter(first);
        uitest::type(second, QStringLiteral("31032025"));
        uitest::pressEnter(second);
        // The fields now read April, but no Enter follows, so the list on show is still the one
        // searched for March.
        first->setDate(QDate(2025, 4, 1));
        second->setDate(QDate(2025, 4, 30));
        testsupport::ScriptedModalsGuard previews;
        // Scripted before the print is triggered, because the preview opens and is closed again
        // within that call.
        previews->expect(QStringLiteral("PreviewDialog"), [](QDialog& d) {
            const auto& page = static_cast<kit::report::PreviewDialog&>(d).document().pages[0];
            const kit::report::Item* title = page.findText(QStringLiteral("REF. AO PERÍODO DE:"));
            // An ASSERT inside the lambda leaves only the lambda, so a missing title skips
            // accept() and the lines after it, while the outer test goes on.
            ASSERT_NE(title, nullptr);
            EXPECT_TRUE(title->text.endsWith(QStringLiteral("01/03/2025 Até 31/03/2025"))) << title->text.toStdString();
            d.accept();
        });
        form->item(QStringLiteral("RelaodeOS1"))->trigger();
    }
}

}  // namespace
