// In the windows whose users move with the arrows, Down goes from a box to
// the next control (where Tab goes) and Up comes back; memos and grids keep
// their arrows for themselves.
#include "EveryWindow.h"
#include "kit/ui/ArrowWindows.h"
#include "kit/ui/Keys.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>

namespace arrowkeystest {
namespace {

bool takesTab(QDialog& form, QWidget* w)
{
    return form.isAncestorOf(w) && w->isVisibleTo(&form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// A one-line box of its own (not the edit inside a list or a number box).
bool isLineBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
           !qobject_cast<QAbstractSpinBox*>(w->parentWidget()) && !static_cast<const QLineEdit*>(w)->isReadOnly();
}

// Where Tab goes from `w`: the control Down must reach.
QWidget* tabFrom(QDialog& form, QWidget* w)
{
    w->setFocus(Qt::OtherFocusReason);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&form, &tab);
    return form.focusWidget();
}

// The first one-line box whose next control is a one-line box too, so that
// Up there has no list to turn; else the first one-line box. Boxes whose
// leaving refuses them empty (a type to be typed) are passed over:
// `leftQuietly` says whether the last leaving asked nothing.
QWidget* firstPair(QDialog& form, const std::function<bool()>& leftQuietly)
{
    QWidget* first = nullptr;
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) {
        if (!takesTab(form, w) || !isLineBox(w))
            continue;
        QWidget* next = tabFrom(form, w);
        if (next == w || !leftQuietly())
            continue;
        if (!first)
            first = w;
        if (!isLineBox(next))
            continue;
        tabFrom(form, next);
        if (leftQuietly())
            return w;
    }
    return first;
}

// A register browsing keeps its boxes shut: they are opened by hand, the
// arrows not caring whether a row is being edited (and no leaving check
// runs while none is).
void openBoxes(QDialog& form)
{
    for (QLineEdit* e : form.findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(e->parentWidget()) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
            e->isVisibleTo(&form)) {
            e->setEnabled(true);
            e->setReadOnly(false);
        }
}

QString nameOf(const QWidget* w)
{
    return w ? w->objectName() : QStringLiteral("nothing");
}

class ArrowKeysTest : public testsupport::DbTest {};

TEST_F(ArrowKeysTest, DownReachesTheNextControlAndUpComesBack)
{
    QStringList listed;
    for (const char* name : kit::ui::kArrowWindows)
        listed << QLatin1String(name);
    QStringList faults;
    QStringList walked;
    apptest::EveryWindow walk(db());
    walk.visit(
        [&](const QString& name, QDialog& form) {
            walked << name;
            walk.takeAsked();
            const auto quiet = [&] { return walk.takeAsked().isEmpty(); };
            QWidget* box = firstPair(form, quiet);
            if (!box) {
                openBoxes(form);
                box = firstPair(form, quiet);
            }
            if (!box) {
                faults << name + QStringLiteral(": no box to move from");
                return;
            }
            QWidget* next = tabFrom(form, box);
            box->setFocus(Qt::OtherFocusReason);
            uitest::press(box, Qt::Key_Down);
            QWidget* reached = form.focusWidget();
            if (reached != next || reached == box) {
                faults << name + QStringLiteral(": Down from ") + nameOf(box) + QStringLiteral(" reached ") +
                              nameOf(reached) + QStringLiteral(", not ") + nameOf(next);
                return;
            }
            uitest::press(reached, Qt::Key_Up);
            if (isLineBox(reached) && form.focusWidget() != box)
                faults << name + QStringLiteral(": Up from ") + nameOf(reached) + QStringLiteral(" reached ") +
                              nameOf(form.focusWidget()) + QStringLiteral(", not ") + nameOf(box);

            // memos and grids keep their arrows
            for (QWidget* w : form.findChildren<QWidget*>()) {
                const bool keeps = qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                                   qobject_cast<QAbstractItemView*>(w);
                if (!keeps || !takesTab(form, w) || qobject_cast<QComboBox*>(w->parentWidget()))
                    continue;
                for (const int key : {Qt::Key_Down, Qt::Key_Up}) {
                    w->setFocus(Qt::OtherFocusReason);
                    uitest::press(w, key);
                    if (form.focusWidget() != w)
                        faults << name + u'.' + w->objectName() + QStringLiteral(": an arrow left it");
                }
            }
        },
        listed);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    walked.sort();
    listed.sort();
    EXPECT_EQ(walked, listed) << walk.notOpened().join(u'\n').toStdString();
}

}  // namespace
}  // namespace arrowkeystest
