// The service-order searches with a period: Enter in the first date moves to
// the second, and Enter in the second moves on and lists the period, the
// window staying open.
#include "../serviceorders/OsFixture.h"

#include "kit/ui/Keys.h"
#include "operations/osside/U_Consped_cq.h"
#include "operations/serviceorders/U_Consped_rm.h"
#include "operations/serviceorders/U_Consped_rmd.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <memory>

namespace {

class SearchDatesEnter : public ostest::OsTest {};

TEST_F(SearchDatesEnter, EnterMovesThroughThePeriodAndListsIt)
{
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
        ASSERT_EQ(QApplication::focusWidget(), first);
        uitest::type(first, QStringLiteral("01032025"));
        uitest::pressEnter(first);
        ASSERT_EQ(QApplication::focusWidget(), second);
        uitest::type(second, QStringLiteral("31032025"));
        uitest::pressEnter(second);
        EXPECT_NE(QApplication::focusWidget(), second);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(form->findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"))->model()->rowCount(), 2);
    }
}

// A half-typed "Até" is told as no date, and no list stays on show for the
// print to take as the period's.
TEST_F(SearchDatesEnter, AHalfTypedPeriodIsToldAndLeavesNoList)
{
    storeOs(40, 1532, 1, {{"DATA", QDate(2025, 3, 5)}});
    operations::serviceorders::TF_Consped_rm form(nullptr, ctx);
    uitest::showActive(&form);
    auto* grid = form.findChild<QAbstractItemView*>(QStringLiteral("DBGrid1"));
    ASSERT_EQ(grid->model()->rowCount(), 1);
    auto* first = form.findChild<QLineEdit*>(QStringLiteral("MaskEdit1"));
    auto* second = form.findChild<QLineEdit*>(QStringLiteral("MaskEdit2"));
    form.findChild<QRadioButton*>(QStringLiteral("RadioButton3"))->setChecked(true);
    uitest::type(first, QStringLiteral("01032025"));
    uitest::pressEnter(first);
    uitest::type(second, QStringLiteral("3103"));
    prompts->expectInformation(QStringLiteral("'31/03/    ' não é uma data válida"));
    uitest::pressEnter(second);
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

}  // namespace
