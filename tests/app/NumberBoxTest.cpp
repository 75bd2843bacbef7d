// A number box of any window says when it cannot take a key: a decimal past
// its places is refused with a warning, and the box keeps what it showed and
// the focus (a quote once read "0,0017122026" as 0,00 without a word); and a
// box the window gives the focus is typed over.
#include "EveryWindow.h"
#include "kit/ui/Keys.h"
#include "kit/ui/RealEdit.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QPointer>

namespace numberboxtest {
namespace {

class NumberBoxTest : public testsupport::DbTest {};

TEST_F(NumberBoxTest, EveryNumberBoxSaysWhenItCannotTakeADecimal)
{
    QStringList faults;
    int boxes = 0;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        for (kit::ui::RealEdit* found : form.findChildren<kit::ui::RealEdit*>()) {
            QPointer<kit::ui::RealEdit> box(found);
            if (!alive || !form.isVisible())
                break;
            if (!box || !box->isVisibleTo(&form) || !box->isEnabled() || box->isReadOnly())
                continue;
            const QString at = name + u'.' + box->objectName();
            box->setFocus(Qt::OtherFocusReason);
            if (QApplication::focusWidget() != box)
                continue;  // a box the window gives no focus now
            walk.takeAsked();
            // Up to its places with zeros, which change no value and wake no
            // rule, then one digit more.
            box->setCursorPosition(int(box->text().size()));
            if (!box->text().contains(u','))
                uitest::type(box, QStringLiteral(","));
            while (box && box->text().section(u',', 1).size() < box->decimals())
                uitest::type(box, QStringLiteral("0"));
            if (!box || !alive)
                continue;
            ++boxes;
            const QString shown = box->text();
            uitest::type(box, QStringLiteral("1"));
            const QStringList asked = walk.takeAsked();
            if (!alive || !box)
                continue;
            const QString told =
                QStringLiteral("warning: ") + kit::ui::RealEdit::refusalOf(shown + u'1', box->decimals());
            if (asked != QStringList{told})
                faults << at + QStringLiteral(": typed past its places, it asked ") +
                              (asked.isEmpty() ? QStringLiteral("nothing") : asked.join(QStringLiteral("; ")));
            if (box->text() != shown)
                faults << at + QStringLiteral(": shows ") + box->text() + QStringLiteral(" after ") + shown +
                              QStringLiteral(" and a refused key");
            if (QApplication::focusWidget() != box)
                faults << at + QStringLiteral(": the focus left it");
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(boxes, 50);
}

// Wherever the window puts the focus in a number box (its "Incluir", a
// refusal taking the focus back, its opening), the figure typed at once
// replaces what the box showed: "6,1" over "0,00" is 6,1, never "0,006"
// refused and the quote lost.
TEST_F(NumberBoxTest, AFigureTypedAsTheWindowGivesTheFocusIsHeld)
{
    QStringList faults;
    int boxes = 0;
    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        for (kit::ui::RealEdit* found : form.findChildren<kit::ui::RealEdit*>()) {
            QPointer<kit::ui::RealEdit> box(found);
            if (!alive || !form.isVisible())
                break;
            if (!box || !box->isVisibleTo(&form) || !box->isEnabled() || box->isReadOnly())
                continue;
            const QString at = name + u'.' + box->objectName();
            box->setFocus(Qt::OtherFocusReason);
            if (QApplication::focusWidget() != box)
                continue;  // a box the window gives no focus now
            walk.takeAsked();
            const QString figure = box->decimals() > 0 ? QStringLiteral("6,1") : QStringLiteral("6");
            uitest::type(box, figure);
            const QStringList asked = walk.takeAsked();
            if (!alive || !box)
                continue;
            ++boxes;
            if (box->text() != figure)
                faults << at + QStringLiteral(": shows ") + box->text() + QStringLiteral(" after ") + figure +
                              QStringLiteral(" typed") +
                              (asked.isEmpty() ? QString() : QStringLiteral(", asking ") + asked.join(u';'));
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(boxes, 50);
}

}  // namespace
}  // namespace numberboxtest
