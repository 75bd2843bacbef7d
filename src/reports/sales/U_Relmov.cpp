/*
 * Shows the orders of TIPO '2' in a grid and, on BitBtn1, hands the work on their items to
 * correctItemDates. That call reports back through a callback while it runs and returns the text
 * lines for the memo.
 */
#include "reports/sales/U_Relmov.h"

#include "ui_U_Relmov.h"

#include "reports/sales/SalesUtilities.h"

#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"

namespace reports::sales {

TF_Relmov::TF_Relmov(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relmov>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    // Each object is built on the one before it. The members are declared in this same order, so
    // they are destroyed in reverse and none outlives what it reads from.
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    orders_ = std::make_unique<kit::db::DataSet>(*tr_);
    orders_->setSql(QStringLiteral("select * from MOVIMENTO where TIPO = '2'"));
    orders_->open();
    model_ = std::make_unique<kit::db::DataSetModel>(orders_.get());
    model_->setAllColumns();
    ui->DBGrid1->setDataSetModel(model_.get());
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Relmov::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Relmov::~TF_Relmov() = default;

void TF_Relmov::BitBtn1Click()
{
    const QStringList lines = correctItemDates(ctx_.database(), [this](int done, int total, const QDate& orderDate) {
        ui->ProgressBar1->setMaximum(total);
        ui->ProgressBar1->setValue(done);
        ui->MaskEdit1->setDate(orderDate);
    });
    for (const QString& l : lines)
        ui->Memo1->appendPlainText(l);
}

}  // namespace reports::sales
