// A window released while it is still on the screen, a number just typed in
// its focused box: its release runs none of its handlers (the base
// destructor takes the focus away, and the box's editingFinished once ran a
// handler over the form's members already gone).
#include "EveryWindow.h"
#include "kit/ui/Keys.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>

namespace {

// A window its opener keeps on its own stack is released by the opener's
// scope, after it closed; only a window made with new can be released while
// it is shown.
bool onThisStack(const void* p)
{
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
        return true;  // unknown: leave it to its opener
    void* base = nullptr;
    size_t size = 0;
    pthread_attr_getstack(&attr, &base, &size);
    pthread_attr_destroy(&attr);
    const auto* low = static_cast<const char*>(base);
    const auto* at = static_cast<const char*>(p);
    return at >= low && at < low + size;
}

// The box the user types in: the focused one, or else the first edit that
// takes typing.
QWidget* boxToType(QDialog& form)
{
    QWidget* focused = QApplication::focusWidget();
    if (focused && form.isAncestorOf(focused) && qobject_cast<QLineEdit*>(focused))
        return focused;
    for (QLineEdit* e : form.findChildren<QLineEdit*>())
        if (e->isVisibleTo(&form) && e->isEnabled() && !e->isReadOnly()) {
            e->setFocus(Qt::OtherFocusReason);
            return e;
        }
    return nullptr;
}

class ReleasedWhileShown : public testsupport::DbTest {};

TEST_F(ReleasedWhileShown, AWindowReleasedWhileShownWithANumberTypedEndsCleanly)
{
    QStringList released;
    apptest::EveryWindow walk(db());
    walk.visit([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        QWidget* box = boxToType(form);
        if (!box)
            return;
        uitest::type(box, QStringLiteral("1"));
        if (!alive || !form.isVisible() || onThisStack(&form))
            return;
        delete &form;
        released << name;
    });
    // the windows the fault was met on are among those released
    for (const char* name : {"TF_Agencol", "TF_Lancol", "TF_Relcolo"})
        EXPECT_TRUE(released.contains(QLatin1String(name))) << "not released while shown: " << name;
}

}  // namespace
