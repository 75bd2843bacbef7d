/*
 * Wires the dialog's one button to checkExpenseAccounts, which reports back through two callbacks:
 * text lines for the memo and a done and total pair for the progress bar.
 */
#include "access/maintenance/U_Cortabdes.h"

#include "ui_U_Cortabdes.h"

#include "access/maintenance/ExpenseAccountCheck.h"
#include "kit/ui/Actions.h"
#include "shell/Dm.h"

namespace admin::maintenance {

TF_Cortabdes::TF_Cortabdes(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TF_Cortabdes>())
{
    ui->setupUi(this);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Cortabdes::BitBtn1Click);
}

TF_Cortabdes::~TF_Cortabdes() = default;

void TF_Cortabdes::BitBtn1Click()
{
    // Back to zero first, since the bar still holds the last value of an earlier run.
    ui->ProgressBar1->setValue(0);
    checkExpenseAccounts(
        shell::dm->database(), [this](const QString& line) { ui->Memo1->appendPlainText(line); },
        [this](int done, int total) {
            ui->ProgressBar1->setMaximum(total);
            ui->ProgressBar1->setValue(done);
        });
}

}  // namespace admin::maintenance
