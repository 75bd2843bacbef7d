/*
 * Hands its boxes, the TABDES chart query and postDebit to a ManualPostingForm, and itself handles
 * only the button that closes the dialog.
 */
#include "finance/postings/U_Landeb.h"

#include "kit/ui/Actions.h"
#include "ui_U_Landeb.h"

namespace finance::postings {

TF_Landeb::TF_Landeb(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Landeb>())
{
    ui->setupUi(this);
    // The form is the parent, so Qt deletes this object with it; posting_ is a plain pointer.
    posting_ = new ManualPostingForm(
        this,
        {ui->DBLookupComboBox1, ui->DBLookupComboBox2, ui->MaskEdit1, ui->RealEdit1, ui->Edit1, ui->Edit2, ui->BitBtn1},
        ctx, QStringLiteral("Select PLCON, DESCRI from TABDES Order By Descri"), &postDebit);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Landeb::~TF_Landeb() = default;

}  // namespace finance::postings
