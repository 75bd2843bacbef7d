/*
 * Hands its boxes, the Tabrec chart query and postCredit to a ManualPostingForm, and itself
 * handles only the button that closes the dialog.
 */
#include "finance/postings/U_Lancre.h"

#include "kit/ui/Actions.h"
#include "ui_U_Lancre.h"

namespace finance::postings {

TF_Lancre::TF_Lancre(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Lancre>())
{
    ui->setupUi(this);
    // The braces fill PostingBoxes by position: two combos or two line edits swapped would still
    // compile.
    posting_ = new ManualPostingForm(
        this,
        {ui->DBLookupComboBox1, ui->DBLookupComboBox2, ui->MaskEdit1, ui->RealEdit1, ui->Edit1, ui->Edit2, ui->BitBtn1},
        ctx, QStringLiteral("Select PLCON, DESCRI from Tabrec order by Descri"), &postCredit);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Lancre::~TF_Lancre() = default;

}  // namespace finance::postings
