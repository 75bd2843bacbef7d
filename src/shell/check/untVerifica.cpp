/*
 * Runs the database check inside a dialog and tells the caller how it ended. The first show queues
 * runCheck() on the event loop; the check feeds the progress bar, label and memo through
 * callbacks, and its outcome is kept for showDatabaseCheck() to read once the modal loop ends.
 */
#include "shell/check/untVerifica.h"

#include "kit/db/Error.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"
#include "kit/ui/Prompts.h"
#include "ui_untVerifica.h"

#include <QCoreApplication>

namespace shell {

TfrmVerifica::TfrmVerifica(kit::db::Database& db, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmVerifica>()), db_(db)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmVerifica"));
    // No caption; closable only from the window's own menu.
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    tmrFechar.setSingleShot(true);
    tmrFechar.setInterval(1000);
    kit::ui::onEvent(&tmrFechar, &QTimer::timeout, this, &QDialog::accept);
}

TfrmVerifica::~TfrmVerifica() = default;

void TfrmVerifica::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog hidden and shown again gets another show event; ran_ keeps that from queuing a
    // second check.
    if (ran_)
        return;
    ran_ = true;
    // Once the dialog is on screen.
    QTimer::singleShot(0, this, [this] {
        if (runCheck())
            tmrFechar.start();
    });
}

bool TfrmVerifica::runCheck()
{
    tmrFechar.stop();
    ui->Memo1->clear();
    CheckDisplay display;
    display.progress = [this](int v) { ui->ProgressBar1->setValue(v); };
    display.status = [this](const QString& s) {
        ui->lblStatus->setText(s);
        // The check runs in the GUI thread, so the new text would not be painted until it ended;
        // key presses and clicks stay queued meanwhile.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    display.log = [this](const QString& line) { ui->Memo1->appendPlainText(line); };
    try {
        outcome_ = runDatabaseCheck(db_, display);
        return true;
    } catch (...) {
        // told, and written to the seat's log with the server's own text
        kit::ui::showCurrentFailure();
    }
    // False leaves tmrFechar stopped, which is what keeps the dialog open after a failure.
    return false;
}

bool showDatabaseCheck(kit::db::Database& db)
{
    TfrmVerifica frmVerifica(db);
    kit::ui::execModal(frmVerifica);
    return frmVerifica.outcome().columnsNotChanged.isEmpty();
}

}  // namespace shell
