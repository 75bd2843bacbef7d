/*
 * Shows the payables and receivables summary in a dialog. Each show event reads the figures again
 * for the date given at construction and fills four pairs of labels, a count and an amount. The
 * database is kept by reference and must outlive the dialog.
 */
#include "finance/lists/untContasResumo.h"

#include "ui_untContasResumo.h"

#include "finance/lists/ContasResumo.h"

#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"

namespace finance::lists {

TfrmContasResumo::TfrmContasResumo(kit::db::Database& db, const QDate& today, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmContasResumo>()), db_(db), today_(today)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmContasResumo"));
    kit::ui::onClicked(ui->btnFechar, this, &TfrmContasResumo::btnFecharClick);
}

// Defined here, where ui_untContasResumo.h makes the Ui class complete, because the unique_ptr
// needs the full type to delete it.
TfrmContasResumo::~TfrmContasResumo() = default;

void TfrmContasResumo::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // There is no first-time flag, so showing the dialog again refreshes the figures.
    kit::ui::guarded([this] { FormShow(); });
}

void TfrmContasResumo::FormShow()
{
    const ContasResumo r = readContasResumo(db_, today_);
    const auto show = [](QLabel* count, QLabel* amount, const TitleCount& t) {
        count->setText(QString::number(t.count));
        amount->setText(resumoAmount(t.open));
    };
    show(ui->txtPagarVencidos, ui->txtValorPagarVencidos, r.pagarVencidos);
    show(ui->txtPagarVencer, ui->txtValorPagarVencer, r.pagarVencer);
    show(ui->txtReceberVencidos, ui->txtValorReceberVencidos, r.receberVencidos);
    show(ui->txtReceberVencer, ui->txtValorReceberVencer, r.receberVencer);
}

void TfrmContasResumo::btnFecharClick()
{
    close();
}

}  // namespace finance::lists
