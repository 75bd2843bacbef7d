// A box whose value a save writes takes no more than its column holds, from
// the moment its window shows: the key past the column does nothing, and the
// value stays as the column will keep it, on the screen.
#include "Keys.h"
#include "kit/ui/BoxColumns.h"
#include "kit/ui/Modal.h"
#include "support/DbFixture.h"
#include "support/ScriptedPromptsGuard.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QLineEdit>

namespace {

class BoxColumnsTest : public testsupport::DbTest {
protected:
    void TearDown() override
    {
        kit::ui::setBoxColumnsDatabase(nullptr);
        DbTest::TearDown();
    }
    // The cheques of an order: the bank's number and name are written into
    // CHEQUES.BANCO (5) and CHEQUES.N_BANCO (30).
    struct Window {
        QDialog form;
        QLineEdit* bank = new QLineEdit(&form);
        QLineEdit* bankName = new QLineEdit(&form);
        QLineEdit* search = new QLineEdit(&form);
        Window()
        {
            form.setObjectName(QStringLiteral("TF_Lanchec"));
            bank->setObjectName(QStringLiteral("Edit4"));
            bankName->setObjectName(QStringLiteral("Edit2"));
            bankName->setMaxLength(20);  // the form keeps it shorter
            search->setObjectName(QStringLiteral("Edit9"));
        }
    };
    void show(Window& w)
    {
        testsupport::ScriptedModalsGuard forms;
        forms->expect("TF_Lanchec", [](QDialog& d) { d.accept(); });
        kit::ui::execModal(w.form);
    }
};

TEST_F(BoxColumnsTest, AListedBoxTakesItsColumnsWidthWhenItsWindowShows)
{
    const int unlimited = QLineEdit().maxLength();
    {
        Window w;  // no database yet: the boxes as the form made them
        show(w);
        EXPECT_EQ(w.bank->maxLength(), unlimited);
    }
    kit::ui::setBoxColumnsDatabase(&db());
    Window w;
    show(w);
    EXPECT_EQ(w.bank->maxLength(), 5);
    EXPECT_EQ(w.bankName->maxLength(), 20);
    EXPECT_EQ(w.search->maxLength(), unlimited);

    uitest::type(w.bank, QStringLiteral("12345"));
    uitest::press(w.bank, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(w.bank->text(), QStringLiteral("12345"));
    w.bank->setText(QStringLiteral("1234-5"));
    EXPECT_EQ(w.bank->text(), QStringLiteral("1234-"));
}

}  // namespace
