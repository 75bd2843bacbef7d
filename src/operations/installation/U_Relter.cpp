/*
 * Asks for the sort order of the installers' list, reads the TERCERIZADO rows in that order and
 * previews them through TF_Relter1.
 */
#include "operations/installation/U_Relter.h"

#include "ui_U_Relter.h"

#include "operations/installation/U_Relter1.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"

namespace operations::installation {

TF_Relter::TF_Relter(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relter>()), ctx_(ctx)
{
    ui->setupUi(this);
    RadioButton1 = ui->RadioButton1;
    RadioButton2 = ui->RadioButton2;
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Relter::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Relter::~TF_Relter() = default;

void TF_Relter::BitBtn1Click()
{
    kit::db::Transaction tr(ctx_.database());
    // The database does the sorting, since the layout prints rows as received. Without
    // RadioButton1 checked, even if neither is, the order is by NOME.
    const QString sql = RadioButton1->isChecked() ? QStringLiteral("SELECT * FROM TERCERIZADO order by CODIGO")
                                                  : QStringLiteral("SELECT * FROM TERCERIZADO order by NOME");
    TF_Relter1 layout(kit::report::queryRows(tr, sql), ctx_.companyName);
    kit::report::preview(layout, this);
}

}  // namespace operations::installation
