#include "operations/production/U_PesqServico.h"

#include "operations/production/FormBits.h"

#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DbGrid.h"
#include "kit/ui/Prompts.h"
#include "kit/ui/RealEdit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace operations::production {

using namespace bits;

TfrmPesqServico::TfrmPesqServico(const PcpLine& from, const registers::Context& ctx, QWidget* parent)
    : QDialog(parent), from_(from), ctx_(ctx), tr_(ctx.database())
{
    setObjectName(QStringLiteral("frmPesqServico"));
    setWindowTitle(QStringLiteral("Pesquisa de Fornecedor"));
    qrServico_ = std::make_unique<kit::db::DataSet>(tr_);
    qrServico_->setSql(
        QStringLiteral("select CODIGO, DESCRICAO, VL_VENDA, UN, GRUPO, MARCA, FORNECEDOR from PRODUTOS "
                       "where LINHA = '3' and DESCRICAO like :xDescricao order by DESCRICAO"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(new QLabel(QStringLiteral("OP ") + QString::number(from.op)));
    auto* pesquisa = new QGroupBox(QStringLiteral("  Pesquisa  "));
    auto* prow = new QHBoxLayout(pesquisa);
    edtServico = named(new QLineEdit, "edtServico");
    labeled(prow, QStringLiteral("Serviço"), edtServico);
    btnPesquisar = button(pesquisa, "btnPesquisar", QStringLiteral("&Pesquisar"));
    btnSelecionar = button(pesquisa, "btnSelecionar", QStringLiteral("&Selecionar"));
    prow->addWidget(btnPesquisar);
    prow->addWidget(btnSelecionar);
    root->addWidget(pesquisa);
    auto* servicos = new QGroupBox(QStringLiteral("  SERVIÇOS  "));
    gridDados = grid(servicos, "gridDados", qrServico_.get(),
                     {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                      {QStringLiteral("UN"), QStringLiteral("UN"), 40},
                      {QStringLiteral("VL_VENDA"), QStringLiteral("Valor"), 80, QStringLiteral("#,##0.00")},
                      {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 260},
                      {QStringLiteral("GRUPO"), QStringLiteral("Grupo"), 60},
                      {QStringLiteral("MARCA"), QStringLiteral("Marca"), 60},
                      {QStringLiteral("FORNECEDOR"), QStringLiteral("Fornecedor"), 60}});
    (new QVBoxLayout(servicos))->addWidget(gridDados);
    root->addWidget(servicos);
    auto* lanc = new QGroupBox(QStringLiteral("  Lançamento do Serviço no PCP   "));
    auto* lcol = new QVBoxLayout(lanc);
    lcol->addWidget(new QLabel(QStringLiteral("OP %1   PCP %2   Cliente %3 - %4")
                                   .arg(from.op)
                                   .arg(from.cpcp)
                                   .arg(from.codcli)
                                   .arg(from.nomcli)));
    lblServico = named(new QLabel(QStringLiteral("Serviço")), "lblServico");
    lblUnitario = named(new QLabel(QStringLiteral("Valor Unitário")), "lblUnitario");
    lcol->addWidget(lblServico);
    lcol->addWidget(lblUnitario);
    auto* lrow = new QHBoxLayout;
    edtQuantidade = named(new kit::ui::RealEdit, "edtQuantidade");
    edtTotal = named(new kit::ui::RealEdit, "edtTotal");
    labeled(lrow, QStringLiteral("Quantidade"), edtQuantidade);
    labeled(lrow, QStringLiteral("Valor"), edtTotal);
    btnCancelar = button(lanc, "btnCancelar", QStringLiteral("&Cancelar"));
    btnSalvar = button(lanc, "btnSalvar", QStringLiteral("&Salvar"));
    lrow->addWidget(btnCancelar);
    lrow->addWidget(btnSalvar);
    lcol->addLayout(lrow);
    root->addWidget(lanc);
    edtQuantidade->setValue(1);
    edtTotal->setValue(0);

    kit::ui::onClicked(btnPesquisar, this, &TfrmPesqServico::btnPesquisarClick);
    kit::ui::onEvent(edtServico, &QLineEdit::returnPressed, this, &TfrmPesqServico::btnPesquisarClick);
    kit::ui::onClicked(btnSelecionar, this, &TfrmPesqServico::chooseService);
    kit::ui::onEvent(gridDados, &kit::ui::DbGrid::rowActivated, this, &TfrmPesqServico::chooseService);
    kit::ui::onEvent(gridDados, &kit::ui::DbGrid::clicked, this, &TfrmPesqServico::chooseService);
    kit::ui::onEvent(edtQuantidade, &QLineEdit::editingFinished, this, &TfrmPesqServico::edtQuantidadeExit);
    kit::ui::onClicked(btnSalvar, this, &TfrmPesqServico::btnSalvarClick);
    // Cancelar, Esc and the close box alike: nothing was written.
    kit::ui::onClicked(btnCancelar, this, [this] { reject(); });
    btnPesquisarClick();
    edtServico->setFocus();
    resize(760, 560);
}

TfrmPesqServico::~TfrmPesqServico() = default;

void TfrmPesqServico::btnPesquisarClick()
{
    qrServico_->close();
    qrServico_->bind(QStringLiteral("xDescricao"),
                     QString(QStringLiteral("%") + edtServico->text() + QStringLiteral("%")));
    qrServico_->open();
}

void TfrmPesqServico::chooseService()
{
    if (!qrServico_->isActive() || qrServico_->isEmpty())
        return;
    codigo_ = qrServico_->field(QStringLiteral("CODIGO")).asInt64();
    descricao_ = qrServico_->field(QStringLiteral("DESCRICAO")).asString();
    vlVenda_ = qrServico_->field(QStringLiteral("VL_VENDA")).asDouble();
    lblServico->setText(QStringLiteral("Serviço ") + descricao_);
    lblUnitario->setText(QStringLiteral("Valor Unitário ") +
                         kit::text::formatFloat(QStringLiteral("#,##0.00"), vlVenda_));
    edtTotal->setValue(edtQuantidade->value() * vlVenda_);
    edtQuantidade->setFocus();
}

void TfrmPesqServico::edtQuantidadeExit()
{
    edtTotal->setValue(edtQuantidade->value() * vlVenda_);
}

void TfrmPesqServico::btnSalvarClick()
{
    if (!codigo_) {
        kit::ui::prompts().information(QStringLiteral("Selecione um serviço antes de salvar."));
        return;
    }
    PcpPosting rules(ctx_.database());
    saved_ = rules.addManualLine(from_, *codigo_, descricao_, edtQuantidade->value(), edtTotal->value());
    if (saved_ > 0)
        accept();
}

}  // namespace operations::production
