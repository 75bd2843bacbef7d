// Every register of the pattern, wherever its area is: outside Incluir and
// Alterar its bound boxes take no typing (what was typed there would be lost
// on "Sair" without a question); Incluir opens them.
#include "EveryWindow.h"
#include "kit/ui/DataLink.h"
#include "kit/ui/Keys.h"
#include "registers/pattern/RegisterForm.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

class RegisterTypingTest : public testsupport::DbTest {};

// The bound boxes of the register that a key would change now.
QStringList typeable(registers::RegisterForm& f)
{
    QStringList open;
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!f.link().binds(w) || !w->isVisibleTo(&f) || !w->isEnabled())
            continue;
        const auto* line = qobject_cast<QLineEdit*>(w);
        const auto* plain = qobject_cast<QPlainTextEdit*>(w);
        const auto* rich = qobject_cast<QTextEdit*>(w);
        if ((line && !line->isReadOnly()) || (plain && !plain->isReadOnly()) || (rich && !rich->isReadOnly()))
            open << w->objectName();
    }
    open.sort();
    return open;
}

TEST_F(RegisterTypingTest, EveryRegisterTakesTypingOnlyWhileARowIsEdited)
{
    QStringList faults;
    QStringList registersSeen;
    apptest::EveryWindow walk(db());
    walk.visit([&](const QString& name, QDialog& form) {
        auto* f = qobject_cast<registers::RegisterForm*>(&form);
        if (!f)
            return;
        registersSeen << name;
        if (const QStringList open = typeable(*f); !open.isEmpty())
            faults << name + QStringLiteral(" at opening: ") + open.join(QStringLiteral(", "));
        // The boxes of its own (an order number, a search typed in) list
        // other rows; still none of them in editing.
        for (QLineEdit* box : f->findChildren<QLineEdit*>()) {
            if (f->link().binds(box) || !box->isVisibleTo(f) || !box->isEnabled() || box->isReadOnly())
                continue;
            box->setFocus(Qt::OtherFocusReason);
            box->setText(QStringLiteral("1"));
            uitest::pressEnter(box);
            if (!f->isVisible())
                return;
        }
        if (const QStringList open = typeable(*f); !open.isEmpty())
            faults << name + QStringLiteral(" after its own boxes: ") + open.join(QStringLiteral(", "));
        if (!f->buttons().inclui || !f->buttons().inclui->isEnabled())
            return;
        f->bt_incluiClick();
        if (f->query().isEditing() && typeable(*f).isEmpty())
            faults << name + QStringLiteral(": Incluir opens no box");
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const char* name : {"TF_Cpinst", "TF_PlconD", "TF_PlconDG", "TF_Grupos"})
        EXPECT_TRUE(registersSeen.contains(QLatin1String(name))) << "not walked: " << name;
}

}  // namespace
