/*
 * Carries out the main window's database check, data fix-ups and message start by handing its data
 * module and session to the code that does the work. For the fix-ups it also supplies callbacks
 * that drive one shared progress panel.
 */
#include "shell/AberturaSteps.h"

#include "shell/Dm.h"
#include "shell/U_Abertura.h"
#include "shell/check/untVerifica.h"
#include "shell/fixups/LoginFixUps.h"
#include "shell/messages/MessageIndicator.h"
#include "ui_U_Abertura.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace shell {

bool checkDatabase(TF_Abertura& w)
{
    return showDatabaseCheck(w.dataModule().database());
}

void runFixUps(TF_Abertura& w)
{
    // One panel serves every fix-up: its red text names the one running.
    QLabel* text = w.ui->Panel3->findChild<QLabel*>(QStringLiteral("lblFixUp"));
    // Both widgets must already exist beneath Panel3, because the callbacks below use them
    // directly.
    QProgressBar* bar = w.ui->Panel3->findChild<QProgressBar*>(QStringLiteral("pbFixUp"));
    FixUpDisplay display;
    display.showPanel = [&w, text, bar](const QString& t) {
        text->setText(t);
        // A 0 to 0 range shows a busy bar until setRange supplies a count. Excluding user input
        // lets the panel repaint without clicks or keys starting other work midway.
        bar->setRange(0, 0);
        bar->setValue(0);
        w.ui->Panel3->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    display.setRange = [bar](int count) {
        bar->setRange(0, count);
        bar->setValue(0);
    };
    display.step = [bar] {
        bar->setValue(bar->value() + 1);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // the panel goes when the step ends, also when a fix-up failed
    struct HidePanel {
        QWidget* panel;
        ~HidePanel() { panel->hide(); }
    } hide{w.ui->Panel3};
    runLoginFixUps(w.dataModule().database(), w.session().IBTransaction1, display);
}

void startMessages(TF_Abertura& w)
{
    w.messageIndicator().start(w.session().userCode());
}

}  // namespace shell
