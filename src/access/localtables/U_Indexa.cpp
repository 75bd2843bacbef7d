/*
 * Runs the index rebuild on the window's own thread and shows its progress through two callbacks,
 * one filling the status bar and one moving the progress bar; the finished message is set only
 * when opening, rebuilding and closing have all returned.
 */
#include "access/localtables/U_Indexa.h"

#include "ui_U_Indexa.h"

#include "access/localtables/LocalTables.h"
#include "kit/db/Database.h"
#include "kit/ui/Actions.h"

#include <QCoreApplication>
#include <QLabel>

namespace admin::localtables {

TFrmIndexa::TFrmIndexa(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TFrmIndexa>())
{
    ui->setupUi(this);
    panel0_ = new QLabel;
    panel0_->setMinimumWidth(80);
    panel1_ = new QLabel;
    ui->StatusBar1->addWidget(panel0_);
    ui->StatusBar1->addWidget(panel1_, 1);
    ui->StatusBar1->setSizeGripEnabled(false);
    kit::ui::onClicked(ui->SpeedButton1, this, &TFrmIndexa::SpeedButton1Click);
    kit::ui::onClicked(ui->SpeedButton2, this, [this] { close(); });
}

TFrmIndexa::~TFrmIndexa() = default;

void TFrmIndexa::SpeedButton1Click()
{
    // once per opening
    ui->SpeedButton1->setEnabled(false);
    kit::db::Database local;
    openLocalTables(local);
    RebuildProgress progress;
    progress.table = [this](const QString& number, const QString& file) {
        panel0_->setText(number);
        panel1_->setText(file);
        ui->StatusBar1->repaint();
        // The rebuild holds the event loop, so pending events are handled here to keep the window
        // painted; user input is left out, so no click or key acts halfway through.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    progress.step = [this](int position) { ui->ProgressBar1->setValue(position); };
    rebuildIndexes(local, progress);
    local.close();
    ui->Label1->setText(QStringLiteral("Operação Concluida com Sucesso"));
}

}  // namespace admin::localtables
