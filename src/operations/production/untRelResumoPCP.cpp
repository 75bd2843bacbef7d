/*
 * Searches the production postings of a period, for everybody or for one employee, and shows and
 * prints the result. btnPesquisarClick is the only place that reads them: it fills rows_, notes in
 * run_ what they were read for, and fills the grid. The report is built from rows_ and run_ alone,
 * so changing the dates or the employee after a search does not alter what is printed until the
 * next search.
 */
#include "operations/production/untRelResumoPCP.h"
#include "kit/ui/EnterNavigation.h"

#include "ui_untRelResumoPCP.h"

#include "operations/production/EmployeePicker.h"
#include "operations/production/FormBits.h"
#include "operations/production/PcpReports.h"

#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/Prompts.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>

namespace operations::production {

using namespace bits;

TfrmRelResumoPCP::TfrmRelResumoPCP(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmRelResumoPCP>()), ctx_(ctx), tr_(ctx.database())
{
    funciona_ = std::make_unique<kit::db::DataSet>(tr_);
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    edtDataIni = ui->edtDataIni;
    edtDataFim = ui->edtDataFim;
    btnFechar = ui->btnFechar;
    btnRelatorio = ui->btnRelatorio;
    btnPesquisar = ui->btnPesquisar;
    chkFuncionario = ui->chkFuncionario;
    gridDados = ui->gridDados;
    kit::ui::readableTitles(*gridDados);
    gridFuncionario = showIn(ui->gridFuncionario, funciona_.get(),
                             {{QStringLiteral("CODIGO"), QStringLiteral("Código"), 60},
                              {QStringLiteral("NOME"), QStringLiteral("Nome do Funcionário"), 240}});
    // The first period spans a week on each side of today: opened on the 15th, it runs from the
    // 8th to the 22nd. It must be set before the search that ends this constructor.
    edtDataIni->setDate(QDate::currentDate().addDays(-7));
    edtDataFim->setDate(QDate::currentDate().addDays(7));
    searchProductionStaff(*funciona_, {});
    kit::ui::onClicked(btnFechar, this, [this] { close(); });
    kit::ui::onClicked(btnPesquisar, this, &TfrmRelResumoPCP::btnPesquisarClick);
    kit::ui::onClicked(btnRelatorio, this, &TfrmRelResumoPCP::btnRelatorioClick);
    btnPesquisarClick();
}

TfrmRelResumoPCP::~TfrmRelResumoPCP() = default;

void TfrmRelResumoPCP::btnPesquisarClick()
{
    // A refused period returns before anything is touched, so the previous rows, their run_ and
    // the grid still belong together.
    if (!periodTyped(edtDataIni, edtDataFim))
        return;
    // Left unset in two cases: with the box unticked the search has no employee limit, and with it
    // ticked the staff list was empty.
    std::optional<int> who;
    QString name;
    if (chkFuncionario->isChecked() && !funciona_->isEmpty()) {
        who = funciona_->field(QStringLiteral("CODIGO")).asInt();
        name = funciona_->field(QStringLiteral("NOME")).asString();
    }
    // Limited to the employee under the cursor: with nobody listed there,
    // nobody's postings.
    if (chkFuncionario->isChecked() && !who) {
        rows_.clear();
    } else {
        // Lives only for this read, apart from tr_, which the staff list uses.
        kit::db::Transaction tr(ctx_.database());
        rows_ = summaryRows(tr, edtDataIni->date(), edtDataFim->date(), who);
    }
    // The report names the period and the employee these rows were read for.
    run_.start();
    run_.setPeriod(edtDataIni->date(), edtDataFim->date());
    run_.set(QStringLiteral("funcionario"), name);
    gridDados->setRowCount(static_cast<int>(rows_.size()));
    // This order is the grid's column order, and the indexes tested below depend on it: 2, 4 and 6
    // are QTDE_CERRA, QTDE_ACABA and VALOR. Those are formatted with two decimals, so a null there
    // shows as zero, while in the other columns it shows as empty text.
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
    // Also true after a search that found nothing, not just before a first one.
    if (rows_.isEmpty()) {
        kit::ui::prompts().warning(QStringLiteral("Relatório sem dados, efetue uma Pesquisa primeiro..."));
        return;
    }
    RelResumoPCP layout(rows_, ctx_.companyName, run_.from(), run_.to(), run_.text(QStringLiteral("funcionario")));
    kit::report::preview(layout, this);
}

}  // namespace operations::production
