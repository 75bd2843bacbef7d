/*
 * Moves payables and cash-book postings from one chart code to another, and lists postings whose
 * code is inconsistent with the chart. Entering Edit9 drops the chosen old code and lists all
 * payables; leaving it with a code fixes chosenOld_ and narrows the grid and memo to that code.
 * Substituir then works from chosenOld_ and the text of Edit10, for the whole code or the grid's
 * current payable. The grid reads through the form's own transaction, while checks, the re-coding
 * and the search for inconsistencies are given the database or a transaction of their own.
 */
#include "finance/maintenance/U_Mdcontas.h"
#include "kit/ui/EnterNavigation.h"

#include "finance/charts/ChartSearches.h"
#include "finance/maintenance/ChartRecode.h"
#include "kit/db/DataSet.h"
#include "kit/db/DataSetModel.h"
#include "kit/db/Transaction.h"
#include "kit/ui/Actions.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/Prompts.h"
#include "ui_U_Mdcontas.h"

#include <QEvent>

namespace finance::maintenance {

using kit::ui::prompts;

TF_Mdcontas::TF_Mdcontas(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Mdcontas>()), ctx_(ctx)
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    tr_ = std::make_unique<kit::db::Transaction>(ctx_.database());
    payables_ = std::make_unique<kit::db::DataSet>(*tr_);
    // The list must be open before the columns are built, because fieldNames is read from it
    // below.
    list(kPayablesAtOpeningSql);

    // Every column of the payables, the chart code first.
    auto* model = new kit::db::DataSetModel(payables_.get(), this);
    QVector<kit::db::GridColumn> cols{{QStringLiteral("PLCON"), QStringLiteral("PLCON"), 60}};
    for (const QString& name : payables_->fieldNames())
        if (name != QStringLiteral("PLCON"))
            cols.append({name, name, 0});
    model->setColumns(cols);
    ui->DBGrid1->setDataSetModel(model);

    // QLineEdit has no signal for gaining focus, so entering is caught by the event filter and
    // leaving by onExit.
    ui->Edit9->installEventFilter(this);
    kit::ui::onExit(ui->Edit9, this, [this] { Edit9Exit(); });
    kit::ui::onClicked(ui->SpeedButton1, this, [this] { pesquisar(); });
    kit::ui::onClicked(ui->BitBtn2, this, [this] { substituir(); });
    kit::ui::onClicked(ui->Button1, this, [this] { localizar(); });
}

TF_Mdcontas::~TF_Mdcontas() = default;

bool TF_Mdcontas::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->Edit9 && e->type() == QEvent::FocusIn)
        Edit9Enter();
    // The event is passed on, so the edit still handles its own focus.
    return QDialog::eventFilter(watched, e);
}

void TF_Mdcontas::list(const QString& sql, const QVariantMap& params)
{
    payables_->close();
    payables_->setSql(sql);
    payables_->bindAll(params);
    payables_->open();
}

void TF_Mdcontas::Edit9Enter()
{
    chosenOld_.clear();
    list(kAllPayablesSql);
    ui->Memo1->clear();
}

void TF_Mdcontas::Edit9Exit()
{
    const QString code = ui->Edit9->text().trimmed();
    // Left empty, the full list from Edit9Enter stays and chosenOld_ remains empty.
    if (code.isEmpty())
        return;
    chosenOld_ = code;
    list(kPayablesOfCodeSql, {{QStringLiteral("c"), code}});
    for (const QString& line : cashBookLinesOf(*tr_, code))
        ui->Memo1->appendPlainText(line);
    // An old code the chart lacks is only told: its rows can still move.
    if (const auto descri = expenseDescription(*tr_, code)) {
        ui->Label16->setText(*descri);
    } else {
        ui->Label16->clear();
        prompts().information(kCodigoInexistente);
    }
}

void TF_Mdcontas::pesquisar()
{
    const charts::ExpenseAccount chosen = charts::runPesplano(ctx_, this);
    ui->Edit10->setText(chosen.plcon);
    ui->Label12->setText(chosen.descri);
}

bool TF_Mdcontas::substituir()
{
    // The old code is the one whose rows are listed, not whatever Edit9 holds now; the new one may
    // be typed or come from pesquisar, since only the text of Edit10 is read.
    Recode r{.oldCode = chosenOld_, .newCode = ui->Edit10->text().trimmed(), .scope = RecodeScope::AllOfCode};
    if (ui->RadioButton2->isChecked()) {
        if (!payables_->isActive() || payables_->isEmpty())
            return false;
        r.scope = RecodeScope::SelectedPayable;
        r.payable = payables_->field(QStringLiteral("CODIGO")).asInt();
    }
    // Refused before the question: nothing is asked that cannot be done.
    {
        // The block ends this transaction before the question, so none of the check's stays open
        // while the user decides.
        kit::db::Transaction check(ctx_.database());
        if (const auto refusal = recodeRefusal(check, r)) {
            prompts().information(*refusal);
            return false;
        }
    }
    if (!prompts().confirm(QStringLiteral("Confirma a substituição?")))
        return false;
    const RecodeEnd end = recode(ctx_.database(), r);
    if (end.end != ledger::ActionEnd::Committed)
        return false;
    // For a single payable the memo keeps its lines, as the rest of the old code has not moved.
    if (r.scope == RecodeScope::AllOfCode) {
        ui->Memo1->clear();
        for (const QString& line : end.cashBookLines)
            ui->Memo1->appendPlainText(line);
    }
    // The grid shows what is written now: the re-coded payables leave the
    // old code's list.
    payables_->refresh();
    return true;
}

void TF_Mdcontas::localizar()
{
    ui->Button1->setEnabled(false);
    // The button comes back however the search ends.
    struct Enable {
        QWidget* w;
        ~Enable() { w->setEnabled(true); }
    } enable{ui->Button1};
    kit::db::Transaction tr(ctx_.database());
    const QStringList lines = inconsistentCashBook(tr, [this](int done, int total) {
        ui->ProgressBar1->setRange(0, total);
        ui->ProgressBar1->setValue(done);
    });
    for (const QString& line : lines)
        ui->Memo1->appendPlainText(line);
}

}  // namespace finance::maintenance
