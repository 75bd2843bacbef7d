/*
 * Dialog that searches the catalogue for a service, prices it by quantity and adds it as a manual
 * line to the plan of the line it was opened from. A search fills the grid, choosing a row copies
 * its code, description and price into members, and leaving the quantity box recalculates the
 * total. Saving uses those copies and the boxes, not the grid's cursor, and closes the dialog only
 * when a line key comes back.
 */
#include "operations/production/U_PesqServico.h"
#include "kit/ui/RowFollow.h"

#include "ui_U_PesqServico.h"

#include "operations/production/FormBits.h"

#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QLabel>
#include <QLineEdit>
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/OnExit.h"

namespace operations::production {

using namespace bits;

TfrmPesqServico::TfrmPesqServico(const PcpLine& from, const registers::Context& ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmPesqServico>()), from_(from), ctx_(ctx), tr_(ctx.database())
{
    qrServico_ = std::make_unique<kit::db::DataSet>(tr_);
    qrServico_->setSql(
        QStringLiteral("select CODIGO, DESCRICAO, VL_VENDA, UN, GRUPO, MARCA, FORNECEDOR from PRODUTOS "
                       "where LINHA = '3' and DESCRICAO like :xDescricao order by DESCRICAO"));
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    edtServico = ui->edtServico;
    btnPesquisar = ui->btnPesquisar;
    btnSelecionar = ui->btnSelecionar;
    btnCancelar = ui->btnCancelar;
    btnSalvar = ui->btnSalvar;
    edtQuantidade = ui->edtQuantidade;
    edtTotal = ui->edtTotal;
    lblServico = ui->lblServico;
    lblUnitario = ui->lblUnitario;
    gridDados = showIn(ui->gridDados, qrServico_.get(),
                       {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                        {QStringLiteral("UN"), QStringLiteral("UN"), 40},
                        {QStringLiteral("VL_VENDA"), QStringLiteral("Valor"), 80, QStringLiteral("#,##0.00")},
                        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 260},
                        {QStringLiteral("GRUPO"), QStringLiteral("Grupo"), 60},
                        {QStringLiteral("MARCA"), QStringLiteral("Marca"), 60},
                        {QStringLiteral("FORNECEDOR"), QStringLiteral("Fornecedor"), 60}});
    ui->Label1->setText(QStringLiteral("OP ") + QString::number(from.op));
    // The customer's name is substituted last, so a sequence such as %1 inside it is not taken for
    // a placeholder.
    ui->Label3->setText(QStringLiteral("OP %1   PCP %2   Cliente %3 - %4")
                            .arg(from.op)
                            .arg(from.cpcp)
                            .arg(from.codcli)
                            .arg(from.nomcli));
    // Starting values until a service is chosen: one unit and a zero total, as there is no price
    // to multiply yet.
    edtQuantidade->setValue(1);
    edtTotal->setValue(0);

    kit::ui::onClicked(btnPesquisar, this, &TfrmPesqServico::btnPesquisarClick);
    // Enter in the search box runs the search; in the other boxes it moves on.
    kit::ui::keepEnterInWidget(edtServico);
    kit::ui::onEvent(edtServico, &QLineEdit::returnPressed, this, &TfrmPesqServico::btnPesquisarClick);
    kit::ui::onClicked(btnSelecionar, this, &TfrmPesqServico::chooseService);
    gridDados->setEnterChoosesRow(true);
    // One gesture may reach chooseService through several of these connections. That does no harm,
    // because each call just copies the current row again and recalculates the total.
    kit::ui::onEvent(gridDados, &kit::ui::DbGrid::rowActivated, this, &TfrmPesqServico::chooseService);
    // The service shown, priced and saved is the one the user picks in the
    // list by either button, a press and a release on another row, a letter
    // or the keys, as by a click.
    kit::ui::onEvent(gridDados, &kit::ui::DbGrid::clicked, this, &TfrmPesqServico::chooseService);
    kit::ui::onEvent(gridDados, &kit::ui::DbGrid::keyReleased, this, &TfrmPesqServico::chooseService);
    kit::ui::followChosenRow(*gridDados, this, [this] { chooseService(); });
    kit::ui::onExit(edtQuantidade, this, &TfrmPesqServico::edtQuantidadeExit);
    kit::ui::onClicked(btnSalvar, this, &TfrmPesqServico::btnSalvarClick);
    // Cancelar, Esc and the close box alike: nothing was written.
    kit::ui::onClicked(btnCancelar, this, [this] { reject(); });
    // The first search runs once the events are connected, and the focus is set after it so that
    // typing starts in the search box.
    btnPesquisarClick();
    edtServico->setFocus();
}

TfrmPesqServico::~TfrmPesqServico() = default;

// Runs the query with the text now in the search box. It does not touch the chosen code,
// description or price, which change only in chooseService.
void TfrmPesqServico::btnPesquisarClick()
{
    qrServico_->close();
    // The text matches anywhere in the description: "corte" becomes "%corte%". An empty box gives
    // "%%", which lets through each description that is not null, and a % or _ typed by the user
    // acts as a wildcard too.
    qrServico_->bind(QStringLiteral("xDescricao"),
                     QString(QStringLiteral("%") + edtServico->text() + QStringLiteral("%")));
    qrServico_->open();
}

void TfrmPesqServico::chooseService()
{
    // An empty result has no row to read, so the previous choice, if there is one, stays as it
    // was.
    if (!qrServico_->isActive() || qrServico_->isEmpty())
        return;
    // Copies are kept because the next search closes the dataset and these fields with it.
    codigo_ = qrServico_->field(QStringLiteral("CODIGO")).asInt64();
    descricao_ = qrServico_->field(QStringLiteral("DESCRICAO")).asString();
    vlVenda_ = qrServico_->field(QStringLiteral("VL_VENDA")).money();
    lblServico->setText(QStringLiteral("Serviço ") + descricao_);
    lblUnitario->setText(QStringLiteral("Valor Unitário ") +
                         kit::text::formatFloat(QStringLiteral("#,##0.00"), vlVenda_));
    // Replaces whatever the total box held: a price of 12.50 with quantity 3 shows 37.50.
    edtTotal->setMoney(vlVenda_.times(edtQuantidade->value(), kit::text::kCents));
    // The quantity is the next thing to fill in; leaving that box runs edtQuantidadeExit.
    edtQuantidade->setFocus();
}

// Same product as in chooseService, run when the box is left and not at each keystroke, so
// half-typed quantities are not priced.
void TfrmPesqServico::edtQuantidadeExit()
{
    edtTotal->setMoney(vlVenda_.times(edtQuantidade->value(), kit::text::kCents));
}

void TfrmPesqServico::btnSalvarClick()
{
    // The optional tells "nothing chosen yet" apart from any code value, zero included.
    if (!codigo_) {
        kit::ui::prompts().information(QStringLiteral("Selecione um serviço antes de salvar."));
        return;
    }
    PcpPosting rules(ctx_.database());
    // The total is passed as it stands in its box, not recalculated from price and quantity here.
    saved_ = rules.addManualLine(from_, *codigo_, descricao_, edtQuantidade->value(), edtTotal->money());
    // Without a positive key the dialog stays open with its boxes as they are, and savedLine()
    // returns what came back.
    if (saved_ > 0)
        accept();
}

}  // namespace operations::production
