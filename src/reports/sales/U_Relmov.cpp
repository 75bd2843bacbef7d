#include "reports/sales/U_Relmov.h"

#include "ui_U_Relmov.h"

#include "reports/sales/SalesUtilities.h"

#include "kit/ui/Actions.h"

namespace reports::sales {

TF_Relmov::TF_Relmov(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relmov>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Relmov::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Relmov::~TF_Relmov() = default;

void TF_Relmov::BitBtn1Click()
{
    const QStringList lines = correctItemDates(ctx_.database());
    for (const QString& l : lines)
        ui->Memo1->appendPlainText(l);
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
}

}  // namespace reports::sales
