// Enter in a box of any window moves on, or does the job the box has for it
// (a search, a confirmation); it never closes the window, presses a button by
// itself or asks anything.
#include "EveryWindow.h"
#include "kit/ui/Keys.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSet>

namespace {

// The boxes whose Enter has a job of its own, and the job.
struct EnterJob {
    const char* form;
    const char* box;
    const char* job;
};
const EnterJob kEnterJobs[] = {
    {"", "", ""},
};

// Every box the user can type in: edits, combo boxes, date and number
// boxes (an edit inside a combo or a spin box counts as its box).
QList<QWidget*> boxesOf(QDialog& form)
{
    QList<QWidget*> out;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const bool edit = qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()) &&
                          !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
        if (edit || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            out << w;
    }
    return out;
}

class EveryWindowTest : public testsupport::DbTest {};

TEST_F(EveryWindowTest, EnterInABoxLeavesTheWindowOpenAndAsksNothing)
{
    QSet<QString> jobs;
    for (const EnterJob& j : kEnterJobs)
        jobs << QLatin1String(j.form) + u'.' + QLatin1String(j.box);
    QSet<QString> jobsMet;
    QStringList faults;

    apptest::EveryWindow walk(db());
    walk.visit([&](const QString& name, QDialog& form) {
        QPointer<QDialog> alive(&form);
        walk.takeAsked();  // what the opening asked
        for (QWidget* found : boxesOf(form)) {
            QPointer<QWidget> box(found);
            if (!alive || !form.isVisible())
                break;
            if (!box || !box->isVisibleTo(&form) || !box->isEnabled())
                continue;
            const QString pair = name + u'.' + box->objectName();
            if (jobs.contains(pair)) {
                jobsMet << pair;
                continue;
            }
            box->setFocus(Qt::OtherFocusReason);
            uitest::pressEnter(box);
            const QStringList asked = walk.takeAsked();
            if (!alive || !form.isVisible())
                faults << pair + QStringLiteral(": the window closed");
            else if (!asked.isEmpty())
                faults << pair + QStringLiteral(": ") + asked.join(QStringLiteral("; "));
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(walk.notOpened().isEmpty()) << walk.notOpened().join(u'\n').toStdString();
    for (const QString& j : jobs)
        EXPECT_TRUE(jobsMet.contains(j)) << "no such box: " << j.toStdString();
}

}  // namespace
