#include "operations/osside/U_Relentrega.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Relentrega.h"

#include "operations/osside/DeliveryReport.h"
#include "operations/osside/U_Relentrega1.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/Prompts.h"

namespace operations::osside {

TF_Relentrega::TF_Relentrega(const OsSearchView& view, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relentrega>()), view_(view)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    kit::ui::onClicked(ui->BitBtn6, this, &TF_Relentrega::BitBtn6Click);
    kit::ui::onClicked(ui->BitBtn3, this, &QDialog::close);
}

TF_Relentrega::~TF_Relentrega() = default;

void TF_Relentrega::BitBtn6Click()
{
    if (!deliveryReportAllowed(view_.status)) {
        kit::ui::prompts().information(kDeliveryStatusRefused);
        return;
    }
    // The period is read as dates before anything is written: a date typed
    // halfway is refused in words and the user's rows stay as they were.
    for (kit::ui::DateEdit* e : {ui->MaskEdit1, ui->MaskEdit2}) {
        if (!e->date().isValid()) {
            kit::ui::prompts().warning(kit::text::notADate(e->text()));
            e->setFocus();
            return;
        }
    }
    DeliveryReportRequest r;
    r.status = view_.status;
    r.from = ui->MaskEdit1->date();
    r.to = ui->MaskEdit2->date();
    r.semEnviados = ui->CheckBox1->isChecked();
    r.user = view_.user;
    r.today = today();

    // The user's rows refused: the window's words (as for its notes), then
    // why; nothing to print.
    kit::db::Transaction tr(*view_.db, kit::db::EndAction::Rollback);
    int listed = 0;
    const auto fill = [&] {
        listed = fillDeliveryReport(tr, r, [this](int done, int total) {
            ui->ProgressBar1->setMaximum(total);
            ui->ProgressBar1->setValue(done);
        });
    };
    if (!kit::ui::writeOrTell(tr, fill))
        return;
    if (listed == 0)
        return;
    TF_Relentrega1 report(*view_.db, view_.user,
                          deliveryReportTitle(view_.status, ui->MaskEdit1->text(), ui->MaskEdit2->text()));
    kit::report::preview(report, this);
}

}  // namespace operations::osside
