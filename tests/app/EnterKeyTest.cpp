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

// The boxes whose Enter has a job of its own, and the job: there Enter may
// ask (a search that finds nothing, a period left blank), the window stays.
struct EnterJob {
    const char* form;
    const char* box;
    const char* job;
};
const EnterJob kEnterJobs[] = {
    {"frmHistorico", "edtLocal", "runs the search and moves on to the history text"},
    {"frmHistorico", "edtHistorico", "runs the search"},
    {"frmCliente", "edtNome", "runs the search"},
    {"frmFornecedor", "edtNome", "runs the search"},
    {"frmBanco", "edtNome", "runs the search"},
    {"frmCentroCusto", "edtDescricao", "runs the search"},
    {"frmCentroCustoConta", "edtDescricao", "runs the search"},
    {"frmCompra", "edtNomeFornecedor", "runs the supplier search"},
    {"TF_Marcos", "Edit1", "lists the order typed"},
    {"TF_Altcaixa", "MaskEdit2", "leaving \"Até\" lists the period, or asks for it"},
    {"TF_Medicao", "MaskEdit4", "leaving the day refreshes the agenda, or says the date is wrong"},
    {"TF_Medicaor_01", "MaskEdit4", "leaving the day refreshes the agenda, or says the date is wrong"},
};

// Windows whose Enter once closed them or pressed a button by itself.
const char* const kOnceFaulty[] = {"TF_DOS", "TF_Consped_cq", "TF_Excluped_mod", "TF_Imagem_mod"};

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
    QSet<QString> visited;
    QStringList faults;

    apptest::EveryWindow walk(db());
    walk.visit([&](const QString& name, QDialog& form) {
        visited << name;
        QPointer<QDialog> alive(&form);
        walk.takeAsked();  // what the opening asked
        for (QWidget* found : boxesOf(form)) {
            QPointer<QWidget> box(found);
            if (!alive || !form.isVisible())
                break;
            if (!box || !box->isVisibleTo(&form) || !box->isEnabled())
                continue;
            const QString pair = name + u'.' + box->objectName();
            const bool job = jobs.contains(pair);
            if (job)
                jobsMet << pair;
            box->setFocus(Qt::OtherFocusReason);
            uitest::pressEnter(box);
            const QStringList asked = walk.takeAsked();
            if (!alive || !form.isVisible())
                faults << pair + QStringLiteral(": the window closed");
            else if (!asked.isEmpty() && !job)
                faults << pair + QStringLiteral(": ") + asked.join(QStringLiteral("; "));
        }
    });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (const char* name : kOnceFaulty)
        EXPECT_TRUE(visited.contains(QLatin1String(name))) << "not walked: " << name;
    for (const QString& j : jobs)
        EXPECT_TRUE(jobsMet.contains(j)) << "no such box: " << j.toStdString();
}

}  // namespace
