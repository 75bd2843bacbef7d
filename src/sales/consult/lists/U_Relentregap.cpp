/*
 * Takes a period and options from the form, has fillServicesToDeliver write the user's work rows,
 * and previews them with TF_Relentregap1. The two steps share only the database and the user code,
 * so the rows must be committed before the layout is built.
 */
#include "sales/consult/lists/U_Relentregap.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Relentregap.h"

#include "sales/consult/lists/ServicesToDeliver.h"
#include "sales/consult/lists/U_Relentregap1.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/ProgressOn.h"

namespace sales::consult {

TF_Relentregap::TF_Relentregap(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relentregap>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    kit::ui::onClicked(ui->BitBtn6, this, &TF_Relentregap::BitBtn6Click);
    kit::ui::onClicked(ui->BitBtn3, this, [this] { close(); });
}

TF_Relentregap::~TF_Relentregap() = default;

void TF_Relentregap::BitBtn6Click()
{
    ServicesToDeliverRequest r;
    if (!kit::ui::typedPeriod(ui->MaskEdit1, ui->MaskEdit2, r.from, r.to))
        return;
    r.considerGifts = ui->CheckBox2->isChecked();
    r.user = ctx_.userCode.toInt();
    r.today = today;
    int listed = 0;
    {
        kit::db::Transaction tr(ctx_.database(), kit::db::EndAction::Rollback);
        listed = fillServicesToDeliver(tr, r, kit::ui::progressOn(ui->ProgressBar1));
        // The transaction ends in a rollback unless committed, and the layout reads through
        // another one: without this line it would not find the new rows.
        tr.commit();
    }
    // Nothing in the period: nothing printed, nothing said.
    if (listed == 0)
        return;
    TF_Relentregap1 layout(ctx_.database(), r.user, ui->MaskEdit1->text(), ui->MaskEdit2->text(),
                           ui->CheckBox1->isChecked());
    kit::report::preview(layout, this);
}

}  // namespace sales::consult
