/*
 * Prints the payables of a typed period grouped by cost centre. The centres chosen in the two
 * inherited grids are stored in the database, and request reads them back together with the
 * options ticked in the dialog. Printing turns that request into a statement, reads its rows and
 * passes them with the grouping and labels to the layout for the preview. The choice is cleared
 * when the dialog is first shown and again when it closes.
 */
#include "finance/costcentres/untCentroCustoRelatorio.h"

#include "ui_untCentroCustoRelatorio.h"

#include "finance/payablesc/RelPagar.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/ui/Actions.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QCloseEvent>
#include "kit/ui/EnterNavigation.h"

namespace finance::costcentres {

TfrmCentroCustoRelatorio::TfrmCentroCustoRelatorio(kit::db::Database& db, const QDate& from, const QDate& to,
                                                   QWidget* parent)
    : CentreChoiceForm(db, parent), ui(std::make_unique<Ui::TfrmCentroCustoRelatorio>())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    setObjectName(QStringLiteral("frmCentroCustoRelatorio"));
    attach(ui->gridCentroCusto, ui->gridTempCentroCusto);
    ui->edtDataIni->setDate(from);
    ui->edtDataFim->setDate(to);
    // Escape triggers the close button, so it also goes through close() and closeEvent, where the
    // choice is cleared.
    ui->btnFechar->setShortcut(QKeySequence(Qt::Key_Escape));
    kit::ui::onClicked(ui->btnCentroCustoAdd, this, &CentreChoiceForm::gridCentroCustoDblClick);
    kit::ui::onClicked(ui->btnCentroCustoDel, this, &CentreChoiceForm::gridTempCentroCustoDblClick);
    kit::ui::onClicked(ui->btnImprimir, this, &TfrmCentroCustoRelatorio::btnImprimirClick);
    kit::ui::onClicked(ui->btnFechar, this, [this] { close(); });
}

TfrmCentroCustoRelatorio::~TfrmCentroCustoRelatorio() = default;

void TfrmCentroCustoRelatorio::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

void TfrmCentroCustoRelatorio::closeEvent(QCloseEvent* e)
{
    // Clearing is guarded so that an error in it does not keep the base class from handling the
    // close.
    kit::ui::guarded([this] { clearChoice(db()); });
    QDialog::closeEvent(e);
}

void TfrmCentroCustoRelatorio::FormShow()
{
    // Empties the choice before reopen lists it; otherwise centres chosen earlier on this
    // connection would show up as chosen and narrow the report.
    clearChoice(db());
    ui->edtNivel->clear();
    const int top = largestLevel(db());
    for (int n = 1; n <= top; ++n)
        ui->edtNivel->addItem(QString::number(n));
    // With no cost centre the loop adds nothing. The 1 keeps request from converting an empty text
    // to level 0, which is the level of the accounts.
    if (ui->edtNivel->count() == 0)
        ui->edtNivel->addItem(QStringLiteral("1"));
    ui->edtNivel->setCurrentIndex(0);
    reopen();
}

CentreReportRequest TfrmCentroCustoRelatorio::request(const QDate& from, const QDate& to)
{
    CentreReportRequest r;
    // With neither of the first two buttons checked the launch date applies; the classification
    // below likewise falls back to empty, meaning all.
    r.by = ui->rbVencimento->isChecked()  ? ReportDate::Vencimento
           : ui->rbPagamento->isChecked() ? ReportDate::Pagamento
                                          : ReportDate::Lancamento;
    r.from = from;
    r.to = to;
    r.nivel = ui->edtNivel->currentText().toInt();
    r.classificacao = ui->rbNormal->isChecked()     ? QStringLiteral("NORMAL")
                      : ui->rbEspecial->isChecked() ? QStringLiteral("ESPECIAL")
                                                    : QString();
    r.byAccount = ui->chkPlanoContas->isChecked();
    kit::db::Transaction tr(db());
    r.chosen = chosenCodes(tr);
    return r;
}

void TfrmCentroCustoRelatorio::btnImprimirClick()
{
    QDate from, to;
    if (!kit::ui::typedPeriod(ui->edtDataIni, ui->edtDataFim, from, to))
        return;
    const CentreReportRequest r = request(from, to);
    const Statement st = centreReportStatement(r);
    QVector<QVariantMap> rows;
    {
        // The transaction lives only in this block, so it is not kept open while a warning or the
        // preview is on screen.
        kit::db::Transaction tr(db());
        rows = kit::report::queryRows(tr, st.sql, st.params);
    }
    if (rows.isEmpty()) {
        kit::ui::prompts().warning(payablesc::kRelatorioSemDados);
        return;
    }
    const payablesc::Empresa empresa = payablesc::readEmpresa(db());
    payablesc::RelPagarOptions o;
    o.companyName = empresa.nome;
    o.logo = empresa.logo;
    // The group fields have to match the row order of the statement. Totalled by account, the rows
    // come by centre, account and date; in date order alone, a centre with accounts A, B, A would
    // break into three groups, not two.
    o.groupFields = ui->chkPlanoContas->isChecked()
                        ? QStringList{QStringLiteral("CCUDESCRICAO"), QStringLiteral("HIST")}
                        : QStringList{QStringLiteral("CCUDESCRICAO")};
    o.groupCaption = QStringLiteral("CCUDESCRICAO");
    o.fileName = QStringLiteral("Relatório de Contas a Pagar / Pagas");
    const QString by = r.by == ReportDate::Vencimento  ? QStringLiteral("Data de Vencimento")
                       : r.by == ReportDate::Pagamento ? QStringLiteral("Data de Pagamento")
                                                       : QStringLiteral("Data de Lançamento");
    o.periodLabel = QStringLiteral("Período: ") + ui->edtDataIni->text() + QStringLiteral(" até ") +
                    ui->edtDataFim->text() + QStringLiteral(" - Filtrado por: ") + by;
    payablesc::RelPagar layout(rows, o);
    kit::report::preview(layout, this);
}

}  // namespace finance::costcentres
