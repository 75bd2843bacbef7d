// A button that starts an edit ("Incluir", "Alterar", "Novo") and goes grey
// as it does leaves the focus on a box, never on the next button: the text
// the user types next goes into the record, and a space typed does not
// press "Sair".
#include "EveryWindow.h"
#include "kit/ui/FirstFocus.h"
#include "kit/ui/Keys.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

namespace disabledbutton {

class DisabledButtonFocusTest : public testsupport::DbTest {};

bool startsAnEdit(const QAbstractButton& b)
{
    const QString caption = b.text().remove(u'&').trimmed();
    return caption == QLatin1String("Incluir") || caption == QLatin1String("Alterar") ||
           caption == QLatin1String("Novo");
}

TEST_F(DisabledButtonFocusTest, AButtonThatGreysItselfLeavesTheFocusOnABox)
{
    QStringList faults;
    int greyed = 0;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        for (const QPointer<QAbstractButton> b : form.findChildren<QAbstractButton*>()) {
            if (!alive || !form.isVisible())
                break;
            if (!b || !b->isVisibleTo(&form) || !b->isEnabled() || !startsAnEdit(*b))
                continue;
            // the user's click takes the focus onto the button, then presses it
            b->setFocus(Qt::MouseFocusReason);
            b->click();
            walk.takeAsked();
            if (!alive || !form.isVisible() || !b || b->isEnabled())
                continue;
            ++greyed;
            QWidget* focus = form.focusWidget();
            if (!kit::ui::isTypingBox(focus))
                faults << name + u'.' + b->objectName() + QStringLiteral(" leaves the focus on ") +
                              (focus ? focus->objectName() : QStringLiteral("nothing"));
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(greyed, 0);
}

// The company's data: "Alterar", then the new address typed at once.
TEST_F(DisabledButtonFocusTest, TheCompanysNewAddressTypedAfterAlterarReachesEndereco)
{
    bool walked = false;
    apptest::EveryWindow walk(db());
    walk.open(QStringLiteral("TF_Empresa"), [&](const QString&, QDialog& form) {
        walked = true;
        QPointer<QDialog> alive(&form);
        auto* alterar = form.findChild<QAbstractButton*>(QStringLiteral("bt_alterar"));
        auto* endereco = form.findChild<QLineEdit*>(QStringLiteral("edtEndereco"));
        ASSERT_TRUE(alterar && endereco);
        alterar->setFocus(Qt::MouseFocusReason);
        alterar->click();
        endereco->clear();
        // typed where the focus is, as the keyboard types
        for (const QChar c : QStringLiteral("RUA NOVA 10")) {
            if (!alive || !form.isVisible() || !form.focusWidget())
                break;
            uitest::type(form.focusWidget(), QString(c));
        }
        ASSERT_TRUE(alive && form.isVisible()) << "the window closed";
        EXPECT_EQ(endereco->text(), QStringLiteral("RUA NOVA 10"));
    });
    EXPECT_TRUE(walked);
}

}  // namespace disabledbutton
