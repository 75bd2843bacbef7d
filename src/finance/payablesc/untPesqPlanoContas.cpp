/*
 * Searches the expense accounts by a piece of their description and hands back the one picked. The
 * first show runs an unfiltered search; each later search closes, rebinds and reopens the same
 * dataset, which the grid shows through model_. Choosing copies the current row into chosen_ and
 * accepts the dialog. pesquisaPlanoContas wraps this in one modal call.
 */
#include "finance/payablesc/untPesqPlanoContas.h"

#include "ui_untPesqPlanoContas.h"

#include "kit/db/DataSetModel.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Modal.h"

namespace finance::payablesc {

// tr_ is declared ahead of qrPlanoContas in the class, so it is built before the dataset that runs
// on it and destroyed after it.
TfrmPesqPlanoContas::TfrmPesqPlanoContas(kit::db::Database& db, QWidget* parent)
    : QDialog(parent), tr_(db), qrPlanoContas(tr_), ui(std::make_unique<Ui::TfrmPesqPlanoContas>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPesqPlanoContas"));
    qrPlanoContas.setSql(QStringLiteral("select * from TABDES where DESCRI like :xDescricao order by DESCRI"));
    model_ = std::make_unique<kit::db::DataSetModel>(&qrPlanoContas);
    model_->setColumns({{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                        {QStringLiteral("DESCRI"), QStringLiteral("Descrição"), 320},
                        {QStringLiteral("PLCON"), QStringLiteral("Plano"), 70}});
    ui->gridDados->setDataSetModel(model_.get());
    kit::ui::onClicked(ui->btnPesquisar, this, &TfrmPesqPlanoContas::btnPesquisarClick);
    kit::ui::onEvent(ui->edtDescricao, &QLineEdit::returnPressed, this, &TfrmPesqPlanoContas::btnPesquisarClick);
    kit::ui::onClicked(ui->btnSelecionar, this, &TfrmPesqPlanoContas::btnSelecionarClick);
    // "&Selecionar", a double click or Enter in the grid choose the account.
    ui->gridDados->setEnterChoosesRow(true);
    kit::ui::onEvent(ui->gridDados, &kit::ui::DbGrid::rowActivated, this, &TfrmPesqPlanoContas::btnSelecionarClick);
}

TfrmPesqPlanoContas::~TfrmPesqPlanoContas() = default;

// Qt sends a show event each time the window is shown again; shown_ keeps FormShow to the first,
// so a later one does not wipe the search.
void TfrmPesqPlanoContas::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TfrmPesqPlanoContas::FormShow()
{
    // An empty box gives the pattern "%%", which matches every account that has a description.
    ui->edtDescricao->clear();
    btnPesquisarClick();
    ui->edtDescricao->setFocus();
}

void TfrmPesqPlanoContas::btnPesquisarClick()
{
    qrPlanoContas.close();
    qrPlanoContas.bind(QStringLiteral("xDescricao"), QString(u'%' + ui->edtDescricao->text() + u'%'));
    qrPlanoContas.open();
}

void TfrmPesqPlanoContas::btnSelecionarClick()
{
    // With no current row there is nothing to copy, so the dialog stays open and chosen_ stays
    // empty.
    if (!qrPlanoContas.isActive() || qrPlanoContas.isEmpty())
        return;
    chosen_ = shell::AccountChoice{qrPlanoContas.field(QStringLiteral("PLCON")).asString(),
                                   qrPlanoContas.field(QStringLiteral("DESCRI")).asString()};
    accept();
}

std::optional<shell::AccountChoice> pesquisaPlanoContas(kit::db::Database& db)
{
    TfrmPesqPlanoContas form(db);
    kit::ui::execModal(form);
    // The return by value copies the choice out before the local form is destroyed.
    return form.chosen();
}

}  // namespace finance::payablesc
