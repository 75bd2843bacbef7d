/*
 * Fits the base class's two-grid choice of cost centres into a dialog with a search box. The
 * constructor hands both grids to the base through attach and wires the buttons. Opening and
 * searching both set descricao_ first and then call reopen(). The first showing also clears the
 * earlier choice before that reload.
 */
#include "finance/costcentres/untCentroCustoSelecao.h"

#include "ui_untCentroCustoSelecao.h"

#include "finance/costcentres/CentreChoice.h"
#include "kit/ui/Actions.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"

namespace finance::costcentres {

TfrmCentroCustoSelecao::TfrmCentroCustoSelecao(kit::db::Database& db, QWidget* parent)
    : CentreChoiceForm(db, parent), ui(std::make_unique<Ui::TfrmCentroCustoSelecao>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    setObjectName(QStringLiteral("frmCentroCustoSelecao"));
    attach(ui->gridCentroCusto, ui->gridTempCentroCusto);
    ui->btnFechar->setShortcut(QKeySequence(Qt::Key_Escape));
    kit::ui::onClicked(ui->btnCentroCustoAdd, this, &CentreChoiceForm::gridCentroCustoDblClick);
    kit::ui::onClicked(ui->btnCentroCustoDel, this, &CentreChoiceForm::gridTempCentroCustoDblClick);
    kit::ui::onClicked(ui->btnPesquisar, this, &TfrmCentroCustoSelecao::btnPesquisarClick);
    kit::ui::onEvent(ui->edtDescricao, &QLineEdit::returnPressed, this, &TfrmCentroCustoSelecao::btnPesquisarClick);
    // accept() ends the dialog as Accepted, and Escape, being this button's shortcut, does the
    // same.
    kit::ui::onClicked(ui->btnFechar, this, [this] { accept(); });
}

TfrmCentroCustoSelecao::~TfrmCentroCustoSelecao() = default;

void TfrmCentroCustoSelecao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set before FormShow, so showing the same dialog again does not clear the centres already
    // chosen.
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TfrmCentroCustoSelecao::FormShow()
{
    // a new choice: every level is offered again
    clearChoice(db());
    descricao_.clear();
    reopen();
}

void TfrmCentroCustoSelecao::btnPesquisarClick()
{
    descricao_ = ui->edtDescricao->text();
    reopen();
}

}  // namespace finance::costcentres
