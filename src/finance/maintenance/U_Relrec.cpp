/*
 * Checks orders against their receivables and appends the lines found to a memo. Each run of
 * iniciar opens its own transaction, picks one of two checks by CheckBox1 and shows progress
 * through a callback.
 */
#include "finance/maintenance/U_Relrec.h"

#include "finance/maintenance/OrderReceivablesCheck.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "ui_U_Relrec.h"

namespace finance::maintenance {

TF_Relrec::TF_Relrec(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relrec>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::onClicked(ui->Button1, this, [this] { iniciar(); });
    kit::ui::onClicked(ui->Button2, this, [this] { close(); });
}

TF_Relrec::~TF_Relrec() = default;

void TF_Relrec::iniciar()
{
    kit::db::Transaction tr(ctx_.database());
    const OrderCheck check = ui->CheckBox1->isChecked() ? OrderCheck::ReceivablesAbove : OrderCheck::WithoutReceivables;
    const QStringList lines = checkOrders(tr, check, [this](int done, int total) {
        // The total is known only inside the callback, so the range is set again with each step.
        ui->ProgressBar1->setRange(0, total);
        ui->ProgressBar1->setValue(done);
    });
    // Successive runs add to what the memo holds.
    for (const QString& line : lines)
        ui->Memo1->appendPlainText(line);
}

}  // namespace finance::maintenance
