// Enter through the item line as a seller types an item: from "Hist." it
// walks "Qtde", "Comprimento", "Largura" and "Acres." where they take the
// item, each box's rule running as it is left, and ends on the unit price or
// "Confirma"; it never lands on "Inc&luir", whose Enter would open the
// product picker again.
#include "SalesFormFixture.h"

#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Keys.h"
#include "kit/ui/SpeedButtons.h"

#include <QApplication>

using namespace sales;
using namespace salesformtest;

namespace {

class ItemLineEnterTest : public SalesFormTest {
protected:
    // Types `text` over the focused box and presses Enter; the box Enter
    // reached.
    QString enter(const QString& text = {})
    {
        QWidget* at = QApplication::focusWidget();
        if (auto* edit = qobject_cast<QLineEdit*>(at); edit && !text.isNull()) {
            edit->selectAll();
            uitest::type(edit, text);
        }
        uitest::pressEnter(at);
        QWidget* now = QApplication::focusWidget();
        return now ? now->objectName() : QStringLiteral("nothing");
    }
};

TEST_F(ItemLineEnterTest, EnterWalksTheMeasuresOfTheItemInTheirOrder)
{
    struct Case {
        const char* what;
        int product;
        std::vector<std::pair<const char*, const char*>> steps;  // typed, then the box Enter reaches
        double confirmed;                                        // the item's total once confirmed
    };
    const Case cases[] = {
        {"a slab by the m²",
         kGranito,
         {{"PIA", "Edit6"},
          {"", "RealEdit1"},
          {"2", "RealEdit2"},
          {"1,5", "RealEdit3"},
          {"0,6", "RealEdit4"},
          {nullptr, "BitBtn13"}},
         900},
        {"a sink by the unit: no measures to walk",
         kCuba,
         {{"CUBA", "Edit6"}, {"", "RealEdit1"}, {"3", "RealEdit4"}, {nullptr, "BitBtn13"}},
         300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TF_Vendas& f = open();
        // as every form is shown (execModal)
        kit::ui::keepSpeedButtonsOutOfFocus(f);
        kit::ui::prepareEnterKey(f);
        uitest::showActive(&f);
        startNew();
        include(c.product);
        ASSERT_EQ(QApplication::focusWidget(), f.ui->Edit15);  // the room, as the picker closes
        uitest::type(f.ui->Edit15, QStringLiteral("COZINHA"));
        ASSERT_EQ(enter(), QStringLiteral("Edit3"));  // "Desc.", the picker's choice
        for (const auto& [typed, reached] : c.steps)
            ASSERT_EQ(enter(typed ? QString::fromLatin1(typed) : QString()), QString::fromLatin1(reached))
                << "after " << (typed ? typed : "nothing typed");
        uitest::pressEnter(f.ui->BitBtn13);  // "Confirma"
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdNovo"));
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select TOTAL_VISTA from X_MOVITEMP")).toDouble(), c.confirmed);
        exec(QStringLiteral("delete from X_MOVITEMP"));
        form.reset();
    }
}

}  // namespace
