// Leaving a box runs what the window does on leaving it, whether the user
// changed the box or only passed through it.
#include "EveryWindow.h"
#include "kit/ui/Keys.h"
#include "kit/ui/OnExit.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace leavingboxtest {
namespace {

// Boxes whose leaving wakes a button the window keeps asleep until then.
struct Wakes {
    const char* form;
    const char* box;
    const char* button;
    const char* rule;
};
const Wakes kWakes[] = {
    {"TF_Relprodu", "MaskEdit2", "BitBtn2", "\"Processar\" is enabled again when the focus leaves the last date"},
    {"TF_Pgvende", "DBLookupComboBox2", "BitBtn1", "\"&Confirma\" is enabled by leaving the expense box"},
    {"TF_Lancre", "DBLookupComboBox1", "BitBtn1", "\"&Confirma\" is enabled each time the \"Conta:\" list is left"},
};

// Tab out of the box, as the user passes through it.
void tabOut(QDialog& form, QWidget* box)
{
    box->setFocus(Qt::OtherFocusReason);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&form, &tab);
}

class LeavingBoxTest : public testsupport::DbTest {};

TEST_F(LeavingBoxTest, LeavingABoxUnchangedRunsItsHandlerEveryTime)
{
    QHash<QString, const Wakes*> wakes;
    for (const Wakes& w : kWakes)
        wakes.insert(QLatin1String(w.form) + u'.' + QLatin1String(w.box), &w);
    QSet<QString> wakesMet;
    QStringList faults;
    int boxes = 0;

    apptest::EveryWindow walk(db());
    walk.visitEverything([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        for (QWidget* found : form.findChildren<QWidget*>()) {
            QPointer<QWidget> box(found);
            if (!alive || !form.isVisible())
                break;
            const QString pair = name + u'.' + box->objectName();
            const Wakes* row = wakes.value(pair);
            const bool handled = kit::ui::hasExitHandler(box);
            if ((!handled && !row) || !box->isVisibleTo(&form) || !box->isEnabled())
                continue;
            QPushButton* button =
                row ? form.findChild<QPushButton*>(QLatin1String(row->button)) : static_cast<QPushButton*>(nullptr);
            if (button) {
                wakesMet << pair;
                button->setEnabled(false);  // as the window leaves it after its last run
            }
            ++boxes;
            const int before = kit::ui::exitRuns(box);
            for (int pass = 0; pass < 2 && box && alive && box->isEnabled(); ++pass)
                tabOut(form, box);
            walk.takeAsked();  // a handler may ask, with nothing typed
            if (handled && box && kit::ui::exitRuns(box) - before != 2)
                faults << pair + QStringLiteral(": two passes ran its handler ") +
                              QString::number(kit::ui::exitRuns(box) - before) + QStringLiteral(" times");
            if (button && !button->isEnabled())
                faults << pair + QStringLiteral(": left unchanged, it did not wake ") + QLatin1String(row->button);
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(boxes, 0);
    for (const Wakes& w : kWakes)
        EXPECT_TRUE(wakesMet.contains(QLatin1String(w.form) + u'.' + QLatin1String(w.box)))
            << "no such box: " << w.form << '.' << w.box;
}

}  // namespace
}  // namespace leavingboxtest
