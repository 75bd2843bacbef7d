#include "operations/production/untRelResumoPCP.h"

#include "operations/production/EmployeePicker.h"
#include "operations/production/FormBits.h"
#include "operations/production/PcpReports.h"

#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/Prompts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace operations::production {

using namespace bits;

TfrmRelResumoPCP::TfrmRelResumoPCP(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ctx_(ctx), tr_(ctx.database())
{
    setObjectName(QStringLiteral("frmRelResumoPCP"));
    setWindowTitle(QStringLiteral("Relatório PCP - Resumo"));
    funciona_ = std::make_unique<kit::db::DataSet>(tr_);
    auto* root = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    btnFechar = button(this, "btnFechar", QStringLiteral("Fechar"));
    btnFechar->setToolTip(QStringLiteral("Fechar essa Tela"));
    btnRelatorio = button(this, "btnRelatorio", QStringLiteral("Relatório"));
    btnRelatorio->setToolTip(QStringLiteral("Relatório de Contas a Pagar / Pagas"));
    bar->addWidget(btnFechar);
    bar->addWidget(btnRelatorio);
    bar->addStretch();
    root->addLayout(bar);
    auto* pesquisa = new QGroupBox(QStringLiteral("  Pesquisa  "));
    auto* pcol = new QVBoxLayout(pesquisa);
    auto* per = new QHBoxLayout;
    edtDataIni = named(new kit::ui::DateEdit, "edtDataIni");
    edtDataFim = named(new kit::ui::DateEdit, "edtDataFim");
    labeled(per, QStringLiteral("Período"), edtDataIni);
    labeled(per, QStringLiteral("até"), edtDataFim);
    btnPesquisar = button(pesquisa, "btnPesquisar", QStringLiteral("&Pesquisar"));
    btnPesquisar->setToolTip(QStringLiteral("Pesquisar os Dados"));
    per->addWidget(btnPesquisar);
    pcol->addLayout(per);
    gridFuncionario = grid(pesquisa, "gridFuncionario", funciona_.get(),
                           {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                            {QStringLiteral("NOME"), QStringLiteral("Nome do Funcionário"), 240}});
    pcol->addWidget(gridFuncionario);
    chkFuncionario =
        named(new QCheckBox(QStringLiteral("Exibir dados somente do Funcionário selecionado")), "chkFuncionario");
    pcol->addWidget(chkFuncionario);
    root->addWidget(pesquisa);
    gridDados = named(new QTableWidget(0, 7), "gridDados");
    gridDados->setHorizontalHeaderLabels({QStringLiteral("Código Serviço"), QStringLiteral("Serviço"),
                                          QStringLiteral("Qtde Cerrada - m2"), QStringLiteral("Tempo Cerrada (horas)"),
                                          QStringLiteral("Qtde Acabamento - ml"),
                                          QStringLiteral("Tempo Acabamento (horas)"), QStringLiteral("Total Serviço")});
    gridDados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    root->addWidget(gridDados, 1);
    edtDataIni->setDate(QDate::currentDate().addDays(-7));
    edtDataFim->setDate(QDate::currentDate().addDays(7));
    searchProductionStaff(*funciona_, {});
    kit::ui::onClicked(btnFechar, this, [this] { close(); });
    kit::ui::onClicked(btnPesquisar, this, &TfrmRelResumoPCP::btnPesquisarClick);
    kit::ui::onClicked(btnRelatorio, this, &TfrmRelResumoPCP::btnRelatorioClick);
    btnPesquisarClick();
    resize(900, 600);
}

TfrmRelResumoPCP::~TfrmRelResumoPCP() = default;

void TfrmRelResumoPCP::btnPesquisarClick()
{
    if (!periodTyped(edtDataIni, edtDataFim))
        return;
    std::optional<int> who;
    if (chkFuncionario->isChecked() && !funciona_->isEmpty())
        who = funciona_->field(QStringLiteral("CODIGO")).asInt();
    kit::db::Transaction tr(ctx_.database());
    rows_ = summaryRows(tr, edtDataIni->date(), edtDataFim->date(), who);
    gridDados->setRowCount(static_cast<int>(rows_.size()));
    const char* fields[] = {"SERVICO", "DSERVICO", "QTDE_CERRA", "TCERRA", "QTDE_ACABA", "TACABA", "VALOR"};
    for (int r = 0; r < rows_.size(); ++r)
        for (int c = 0; c < 7; ++c) {
            const QVariant v = rows_[r].value(QLatin1String(fields[c]));
            const QString text = (c == 2 || c == 4 || c == 6)
                                     ? kit::text::formatFloat(QStringLiteral("#,##0.00"), v.toDouble())
                                     : v.toString();
            gridDados->setItem(r, c, new QTableWidgetItem(text));
        }
}

void TfrmRelResumoPCP::btnRelatorioClick()
{
    if (rows_.isEmpty()) {
        kit::ui::prompts().warning(QStringLiteral("Relatório sem dados, efetue uma Pesquisa primeiro..."));
        return;
    }
    const QString who = chkFuncionario->isChecked() && !funciona_->isEmpty()
                            ? funciona_->field(QStringLiteral("NOME")).asString()
                            : QString();
    RelResumoPCP layout(rows_, ctx_.companyName, edtDataIni->date(), edtDataFim->date(), who);
    kit::report::preview(layout, this);
}

}  // namespace operations::production
