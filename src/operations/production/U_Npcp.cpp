/*
 * Takes a period and a choice of three control lists, reads the rows of that list and shows them
 * in a print preview. The dates start at today, and a click stops early, with no preview, when
 * periodTyped refuses the dates or the period has no rows.
 */
#include "operations/production/U_Npcp.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_U_Npcp.h"

#include "operations/production/EmployeePicker.h"
#include "operations/production/PcpReports.h"

#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"

#include <QRadioButton>

namespace operations::production {

TF_Npcp::TF_Npcp(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Npcp>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    RadioButton1 = ui->RadioButton1;
    RadioButton2 = ui->RadioButton2;
    RadioButton3 = ui->RadioButton3;
    BitBtn8 = ui->BitBtn8;
    BitBtn2 = ui->BitBtn2;
    MaskEdit1->setDate(QDate::currentDate());
    MaskEdit2->setDate(QDate::currentDate());
    kit::ui::onClicked(BitBtn8, this, &TF_Npcp::BitBtn8Click);
    kit::ui::onClicked(BitBtn2, this, [this] { close(); });
}

TF_Npcp::~TF_Npcp() = default;

void TF_Npcp::BitBtn8Click()
{
    if (!periodTyped(MaskEdit1, MaskEdit2))
        return;
    // NotGenerated is the fallback: RadioButton1 is never read, so it also applies when no button
    // is checked.
    const ControlList which = RadioButton2->isChecked()   ? ControlList::Generated
                              : RadioButton3->isChecked() ? ControlList::Postings
                                                          : ControlList::NotGenerated;
    kit::db::Transaction tr(ctx_.database());
    QVector<QVariantMap> rows = controlRows(tr, which, MaskEdit1->date(), MaskEdit2->date());
    if (rows.isEmpty()) {
        kit::ui::prompts().information(QStringLiteral("Não possui registros à serem impressos"));
        return;
    }
    // The rows are moved into the layout, so the variable is not to be read after this line and
    // the empty check has to come before it.
    TF_Npcp_Lista layout(which, std::move(rows), MaskEdit1->date(), MaskEdit2->date());
    kit::report::preview(layout, this);
}

}  // namespace operations::production
