/*
 * Runs the receivables dialog: four lists read through one transaction of the form, a totals
 * panel, the prints and a spreadsheet export. The controls hold the state; options() turns them
 * into one ReceivablesOptions, which print() hands to the run and to the layout. The totals and
 * the export do not go through options(): the first takes the two dates, the second the lines
 * stored for the user. FormShow must have set the lists' SQL before the tick boxes and search
 * fields can work on them.
 */
#include "reports/receivables/U_Ctarec.h"

#include "ui_U_Ctarec.h"

#include "reports/common/ReportContext.h"
#include "reports/receivables/ReceivablesPrint.h"
#include "reports/receivables/ReceivablesTotals.h"
#include "reports/receivables/U_Ctarec1.h"
#include "reports/receivables/U_Ctarec3.h"

#include "kit/db/DataSetModel.h"
#include "kit/export/Export.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Guarded.h"
#include "kit/ui/Prompts.h"

#include <QFocusEvent>
#include <QTimer>

namespace reports::receivables {

namespace {

const QString kNenhumRegistro = QStringLiteral("Nenhum registro encontrado!");
const QString kFigure = QStringLiteral("###########,0.00");

}  // namespace

// The handlers are connected after setupUi, so values set by the form's design do not trigger
// them. The list models are declared after the data sets they point to, and so are destroyed
// before them.
TF_Ctarec::TF_Ctarec(kit::db::Database& db, CtarecContext ctx, QWidget* parent)
    : QDialog(parent),
      tr_(db),
      Qy_Cliente(tr_),
      Qy_Fpgto(tr_),
      Qy_Movimento(tr_),
      Qy_Vend(tr_),
      ui(std::make_unique<Ui::TF_Ctarec>()),
      db_(db),
      ctx_(ctx)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    kit::ui::installArrowNavigation(this);

    // The grid gets a bare pointer; the returned owner must be kept in a member, or the model
    // would be gone as soon as the constructor ends.
    const auto grid = [](kit::ui::DbGrid* g, kit::db::DataSet* ds, QVector<kit::db::GridColumn> cols) {
        auto m = std::make_unique<kit::db::DataSetModel>(ds);
        m->setColumns(cols);
        g->setDataSetModel(m.get());
        return m;
    };
    clientes_ = grid(ui->EvDBGrid3D1, &Qy_Cliente, {{QStringLiteral("CLI_NOME"), QStringLiteral("NOME"), 400}});
    formas_ = grid(ui->EvDBGrid3D2, &Qy_Fpgto, {{QStringLiteral("DESCRI"), QStringLiteral("DESCRIÇÃO"), 400}});
    obras_ = grid(ui->EvDBGrid3D3, &Qy_Movimento,
                  {{QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
                   {QStringLiteral("OBRA"), QStringLiteral("OBRA"), 200},
                   {QStringLiteral("ENDERECO"), QStringLiteral("ENDERECO"), 200},
                   {QStringLiteral("BAIRRO"), QStringLiteral("BAIRRO"), 120},
                   {QStringLiteral("CIDADE"), QStringLiteral("CIDADE"), 120},
                   {QStringLiteral("REFERENCIA"), QStringLiteral("REFERENCIA"), 150}});
    vendedores_ = grid(ui->EvDBGrid3D4, &Qy_Vend, {{QStringLiteral("NOME"), QStringLiteral("NOME"), 300}});

    kit::ui::onClicked(ui->BitBtn1, this, &TF_Ctarec::BitBtn1Click);
    kit::ui::onClicked(ui->cmdImprimir, this, &TF_Ctarec::cmdImprimirClick);
    ui->MaskEdit2->installEventFilter(this);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Ctarec::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn2, this, &TF_Ctarec::BitBtn2Click);
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) { CheckBox1Click(on); });
    kit::ui::onToggled(ui->CheckBox2, this, [this](bool on) { CheckBox2Click(on); });
    kit::ui::onToggled(ui->CheckBox3, this, [this](bool on) { CheckBox3Click(on); });
    kit::ui::onEvent(ui->Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    kit::ui::onEvent(ui->Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    // A change of period toggles two buttons, the one left and the one chosen. Acting on the
    // chosen one alone runs periodChanged once, when the new state is in place.
    for (QRadioButton* rb : {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton10})
        kit::ui::onToggled(rb, this, [this](bool on) {
            if (on)
                periodChanged();
        });
}

TF_Ctarec::~TF_Ctarec() = default;

// A dialog can be shown more than once, but the lists are set up the first time only, so a later
// show keeps the searches made.
void TF_Ctarec::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    // Set before the call, so a FormShow that fails is not tried again at the next show.
    shown_ = true;
    kit::ui::guarded([this] { FormShow(); });
}

// Clients and salespeople are opened at once; the other two lists only get their SQL here.
void TF_Ctarec::FormShow()
{
    Qy_Cliente.setSql(QStringLiteral("select * from CLIENTES order by CLI_NOME"));
    Qy_Cliente.open();
    Qy_Vend.setSql(QStringLiteral("select * from FUNCIONARIOS where SETOR = '1' order by NOME"));
    Qy_Vend.open();
    // the payment forms and job sites are listed once their boxes are ticked
    Qy_Fpgto.setSql(QStringLiteral("select * from TABDESH order by CODIGO"));
    // Edit2Change binds N again but never sets the SQL, so it depends on this statement. The "%"
    // bound below lists the sites until something is typed.
    Qy_Movimento.setSql(QStringLiteral("select * from END_OBRA where upper(OBRA) like :N order by OBRA"));
    Qy_Movimento.bind(QStringLiteral("N"), QStringLiteral("%"));
}

// The three selection boxes exclude one another: ticking one unticks the others, whose handlers
// then run with false. Those calls untick nothing further, so the chain ends there.
void TF_Ctarec::CheckBox1Click(bool on)
{
    ui->Edit1->setEnabled(on);
    if (on) {
        ui->CheckBox2->setChecked(false);
        ui->CheckBox3->setChecked(false);
    } else {
        // Clearing a text that was not empty fires Edit1Change, which brings the wider client list
        // back.
        ui->Edit1->clear();
    }
}

// Runs at each change of the text. The SQL is set anew because FormShow's has no parameter: typing
// "sil" binds "%SIL%", which finds the letters anywhere in the name. A typed % or _ works as a
// wildcard.
void TF_Ctarec::Edit1Change()
{
    Qy_Cliente.close();
    Qy_Cliente.setSql(QStringLiteral("select * from CLIENTES where upper(CLI_NOME) like :N order by CLI_NOME"));
    Qy_Cliente.bind(QStringLiteral("N"),
                    QString(QStringLiteral("%") + ui->Edit1->text().toUpper() + QStringLiteral("%")));
    Qy_Cliente.open();
    if (Qy_Cliente.isEmpty())
        kit::ui::prompts().information(kNenhumRegistro);
}

// The list of payment forms is open only while the box is ticked; once closed, options() can take
// no code from it.
void TF_Ctarec::CheckBox2Click(bool on)
{
    if (on) {
        Qy_Fpgto.open();
        ui->CheckBox1->setChecked(false);
        ui->CheckBox3->setChecked(false);
    } else {
        Qy_Fpgto.close();
    }
}

void TF_Ctarec::CheckBox3Click(bool on)
{
    // Must come before setFocus below, since a disabled field cannot take the focus.
    ui->Edit2->setEnabled(on);
    if (on) {
        Qy_Movimento.open();
        ui->CheckBox1->setChecked(false);
        ui->CheckBox2->setChecked(false);
        ui->Edit2->setFocus();
    } else {
        // The text in Edit2 and the value bound to N both stay, so ticking the box again reopens
        // the list with the same search.
        Qy_Movimento.close();
    }
}

// Filters the job sites as Edit1Change does the clients, but keeps the SQL and changes only the
// bound value.
void TF_Ctarec::Edit2Change()
{
    Qy_Movimento.close();
    Qy_Movimento.bind(QStringLiteral("N"),
                      QString(QStringLiteral("%") + ui->Edit2->text().toUpper() + QStringLiteral("%")));
    Qy_Movimento.open();
    if (Qy_Movimento.isEmpty())
        kit::ui::prompts().information(kNenhumRegistro);
}

// The period's column governs the conditions that make sense for it.
void TF_Ctarec::periodChanged()
{
    // By due date, these four conditions can be chosen.
    if (ui->RadioButton1->isChecked()) {
        for (QRadioButton* rb : {ui->RadioButton4, ui->RadioButton5, ui->RadioButton6, ui->RadioButton11})
            rb->setEnabled(true);
    } else if (ui->RadioButton2->isChecked()) {
        for (QRadioButton* rb : {ui->RadioButton4, ui->RadioButton5, ui->RadioButton6})
            rb->setEnabled(true);
        // By entry date, the protested condition is not offered.
        ui->RadioButton11->setEnabled(false);
    } else if (ui->RadioButton3->isChecked()) {
        // By payment date, of these four only the settled condition stays open to choice.
        for (QRadioButton* rb : {ui->RadioButton4, ui->RadioButton6, ui->RadioButton11})
            rb->setEnabled(false);
        ui->RadioButton5->setEnabled(true);
        // Disabling a radio button does not uncheck it, so the choice has to be moved to the
        // settled condition explicitly.
        ui->RadioButton5->setChecked(true);
    } else {
        ui->RadioButton4->setEnabled(false);
        ui->RadioButton6->setEnabled(false);
        ui->RadioButton5->setEnabled(true);
        ui->RadioButton5->setChecked(true);
    }
}

// Takes a snapshot of the controls without checking it; cmdImprimirClick tests the period before
// calling this. Both the dates and their typed text are kept, the text for the titles of the
// prints.
ReceivablesOptions TF_Ctarec::options() const
{
    ReceivablesOptions o;
    o.from = ui->MaskEdit1->date();
    o.to = ui->MaskEdit2->date();
    o.fromText = ui->MaskEdit1->text();
    o.toText = ui->MaskEdit2->text();
    // Due date is the fallback, used when none of the three buttons tested is checked.
    o.period = ui->RadioButton2->isChecked()    ? PeriodBy::Lancamento
               : ui->RadioButton3->isChecked()  ? PeriodBy::Pagamento
               : ui->RadioButton10->isChecked() ? PeriodBy::Realizacao
                                                : PeriodBy::Vencimento;
    // RadioButton4 is not tested: the open condition is what remains when the other four are
    // unchecked.
    o.condition = ui->RadioButton5->isChecked()    ? Condition::Liquidadas
                  : ui->RadioButton6->isChecked()  ? Condition::Todas
                  : ui->RadioButton9->isChecked()  ? Condition::Recebidas
                  : ui->RadioButton11->isChecked() ? Condition::Protestados
                                                   : Condition::AReceber;
    // Gives 0 when the list is closed or empty, for instance after a search that found no client,
    // so no field is read without a row.
    const auto current = [](const kit::db::DataSet& ds, const char* field) {
        return ds.isActive() && !ds.isEmpty() ? ds.field(QLatin1String(field)).asInt() : 0;
    };
    // With no box ticked, selection and selectionCode keep the defaults of ReceivablesOptions.
    if (ui->CheckBox1->isChecked()) {
        o.selection = Selection::Cliente;
        o.selectionCode = current(Qy_Cliente, "CLI_NUMERO");
    } else if (ui->CheckBox3->isChecked()) {
        o.selection = Selection::Obra;
        o.selectionCode = current(Qy_Movimento, "CODIGO");
    } else if (ui->CheckBox2->isChecked()) {
        o.selection = Selection::FormaPagamento;
        o.selectionCode = current(Qy_Fpgto, "CODIGO");
    }
    o.special = ui->CheckBox5->isChecked();
    o.standard = ui->CheckBox6->isChecked();
    o.orderByDue = ui->RadioButton7->isChecked();
    o.orderByClient = ui->CheckBox9->isChecked();
    o.perSeller = ui->CheckBox7->isChecked();
    // The seller is the list's current row, filled in even when the print per salesperson is not
    // asked for; perSeller tells whether it was.
    if (Qy_Vend.isActive() && !Qy_Vend.isEmpty())
        o.seller = Qy_Vend.field(QStringLiteral("NOME")).asString();
    o.perClientTotals = ui->CheckBox8->isChecked();
    o.clientSearch = ui->CheckBox1->isChecked() ? ui->Edit1->text() : QString();
    return o;
}

bool TF_Ctarec::periodTyped(QDate& from, QDate& to)
{
    return typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to);
}

// Clears the panel before looking at the dates, so figures of an earlier period never stand beside
// a period that was refused.
void TF_Ctarec::BitBtn1Click()
{
    for (QLabel* l :
         {ui->Label_AVencerPeriodo, ui->Label_VencidasPeriodo, ui->Label_RecebidasPeriodo, ui->Label_TotalAReceber,
          ui->Label_TotalAVencer, ui->Label_TotalVencidas, ui->Label_TotalRecebidas, ui->Label_TotalGeral})
        l->setText(QStringLiteral("0.00"));  // the run's starting figure, as the shop has always seen it
    // and every gauge empty with it: a refused run shows no full gauge over a zero
    for (QProgressBar* g :
         {ui->Gauge_AVencerPeriodo, ui->Gauge_VencidasPeriodo, ui->Gauge_RecebidasPeriodo, ui->Gauge_TotalAReceber,
          ui->Gauge_TotalAVencer, ui->Gauge_TotalVencidas, ui->Gauge_TotalRecebidas, ui->Gauge_TotalGeral})
        g->setValue(0);
    QDate from;
    QDate to;
    if (!periodTyped(from, to))
        return;
    // The rate is read first, as an argument, and its transaction has ended when the totals open
    // theirs. Lateness is counted to the date in the context, not to the machine's clock.
    const ReceivablesTotals t = computeReceivablesTotals(db_, from, to, ctx_.today, parametroJuros(db_));
    // A gauge jumps from empty to full: it marks a figure as computed and measures no progress.
    const auto show = [](QLabel* l, QProgressBar* g, const kit::text::Money& m) {
        l->setText(kit::text::formatFloat(kFigure, m));
        g->setValue(g->maximum());
    };
    show(ui->Label_AVencerPeriodo, ui->Gauge_AVencerPeriodo, t.aVencerPeriodo);
    show(ui->Label_VencidasPeriodo, ui->Gauge_VencidasPeriodo, t.vencidasPeriodo);
    show(ui->Label_RecebidasPeriodo, ui->Gauge_RecebidasPeriodo, t.recebidasPeriodo);
    show(ui->Label_TotalAReceber, ui->Gauge_TotalAReceber, t.totalAReceber);
    show(ui->Label_TotalAVencer, ui->Gauge_TotalAVencer, t.totalAVencer);
    show(ui->Label_TotalVencidas, ui->Gauge_TotalVencidas, t.totalVencidas);
    show(ui->Label_TotalRecebidas, ui->Gauge_TotalRecebidas, t.totalRecebidas);
    show(ui->Label_TotalGeral, ui->Gauge_TotalGeral, t.totalGeral);
}

bool TF_Ctarec::eventFilter(QObject* watched, QEvent* e)
{
    // The period typed, leaving "Até" (Enter, Tab or a click) goes on to
    // "Imprimir", once the focus has settled where the key or the click put
    // it; another window or a popup taking the focus is no leaving.
    if (watched == ui->MaskEdit2 && e->type() == QEvent::FocusOut) {
        // The cast relies on the event type tested just above, as only focus events carry a
        // reason.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] {
                // Checked when the timer fires, not when it is set: by then the dialog may be
                // closed, a print may have disabled the button, or the focus may be back in the
                // field.
                if (isVisible() && ui->cmdImprimir->isEnabled() && ui->MaskEdit2->isAcceptable() &&
                    !ui->MaskEdit2->hasFocus())
                    ui->cmdImprimir->setFocus(Qt::OtherFocusReason);
            });
    }
    // The event is passed on in every case, so the field still handles its own loss of focus.
    return QDialog::eventFilter(watched, e);
}

// Both checks come before the buttons are disabled, so an early return has nothing to restore.
// From there on the guard object gives the buttons back as it goes out of scope.
void TF_Ctarec::cmdImprimirClick()
{
    if (!ui->CheckBox5->isChecked() && !ui->CheckBox6->isChecked()) {
        kit::ui::prompts().information(QStringLiteral(
            "É necessário que pelo menos uma das opções Cliente Especial ou Cliente Padrão deve estar marcada"));
        return;
    }
    QDate from;
    QDate to;
    if (!periodTyped(from, to))
        return;
    ui->BitBtn1->setEnabled(false);
    ui->cmdImprimir->setEnabled(false);
    // The buttons come back however the print ends; the rest of the closing
    // steps (the payment-form tick and its list) only after something was
    // printed: with nothing to print, or a run whose writes the database
    // refused, the choices stay as they were.
    struct ButtonsBack {
        TF_Ctarec* f;
        bool printed = true;
        ~ButtonsBack()
        {
            if (printed)
                f->closingSteps();
            else
                f->buttonsBack();
        }
    } back{this};
    // The options are read once, so each print of this run works on the same choices even if a
    // control changes meanwhile.
    back.printed = print(options());
}

// The salesperson's print and the client totals can both run, in that order; the detailed print
// runs only when neither is asked for. The first one refused or empty ends the run with false.
bool TF_Ctarec::print(const ReceivablesOptions& o)
{
    ui->Gauge17->setValue(0);
    if (o.perSeller || o.perClientTotals) {
        if (o.perSeller) {
            // Two outcomes are kept apart: writeOrTell returning false means the writes were
            // refused, while an empty optional after success means there were no data.
            std::optional<ReceivablesPrintData> seller;
            if (!kit::ui::writeOrTell([&] { seller = runSellerReport(db_, o, ctx_.user); }, kErroGravacaoLinhas))
                return false;
            if (!seller) {
                kit::ui::prompts().information(kSemDados);
                return false;
            }
            // The last argument leaves the sums per payment form out of the salesperson's print;
            // the detailed print below passes true.
            TF_Ctarec1 layout(o, *seller, obraLine(o), false);
            kit::report::preview(layout, this);
        }
        if (o.perClientTotals) {
            QVector<QVariantMap> lines;
            if (!kit::ui::writeOrTell([&] { lines = runClientTotals(db_, o, ctx_.user); }, kErroGravacaoLinhas))
                return false;
            // Tested before the layout is built, because the lines are moved into it.
            if (lines.isEmpty()) {
                kit::ui::prompts().information(kSemDados);
                return false;
            }
            TF_Ctarec3 layout(o.fromText, o.toText, std::move(lines));
            kit::report::preview(layout, this);
        }
        return true;
    }
    std::optional<ReceivablesPrintData> printed;
    if (!kit::ui::writeOrTell([&] { printed = runReceivablesPrint(db_, o, ctx_.user); }, kErroGravacaoLinhas))
        return false;
    // Filled as soon as the run succeeds, before the test for data, so it is full even when there
    // is nothing to print. The two variants above leave it at zero.
    ui->Gauge17->setValue(ui->Gauge17->maximum());
    if (!printed) {
        kit::ui::prompts().information(kSemDados);
        return false;
    }
    TF_Ctarec1 layout(o, *printed, obraLine(o), true);
    kit::report::preview(layout, this);
    return true;
}

// "Por Obra" heads every print of its run, the salesperson's too, with the
// job site chosen in the list.
QString TF_Ctarec::obraLine(const ReceivablesOptions& o)
{
    // An empty result makes TF_Ctarec1 leave the line out of its header. With a job site chosen,
    // code 12 and name CENTRO give "Obra: 12 - CENTRO".
    if (o.selection != Selection::Obra || !Qy_Movimento.isActive() || Qy_Movimento.isEmpty())
        return {};
    return QStringLiteral("Obra: ") + Qy_Movimento.field(QStringLiteral("CODIGO")).asString() + QStringLiteral(" - ") +
           Qy_Movimento.field(QStringLiteral("OBRA")).asString();
}

void TF_Ctarec::buttonsBack()
{
    ui->BitBtn1->setEnabled(true);
    ui->cmdImprimir->setEnabled(true);
}

void TF_Ctarec::closingSteps()
{
    buttonsBack();
    // Unticking runs CheckBox2Click with false, and that closes the list of payment forms.
    ui->CheckBox2->setChecked(false);
}

// Runs no report: it exports the lines stored under the user's code, whatever the dates and
// options on the form are now.
void TF_Ctarec::BitBtn3Click()
{
    const QVector<QVariantMap> lines = userReportLines(db_, ctx_.user);
    if (lines.isEmpty()) {
        kit::ui::prompts().information(QStringLiteral("Não existe lançamentos para gerar o arquivo EXCEL"));
        return;
    }
    kit::xport::exportToView(reportLinesTable(lines), exportOptions(windowTitle()), this);
}

void TF_Ctarec::BitBtn2Click()
{
    close();
}

// Static and fed by the title alone, so the settings can be had without an open dialog.
kit::xport::Options TF_Ctarec::exportOptions(const QString& title)
{
    kit::xport::Options o;
    o.header = title;
    o.footer = title;
    o.exportDate = true;
    // "&P" is the spreadsheet's own code for the page number.
    o.pageFooter = QStringLiteral("&P");
    o.columnWidth = 20;
    o.dateFormat = QStringLiteral("dd/MM/yyyy");
    o.progressWindow = true;
    return o;
}

}  // namespace reports::receivables
