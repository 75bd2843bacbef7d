/*
 * Runs an income statement for the current user and shows, prints or exports its lines. The
 * statement function passed to the constructor computes the lines, which are stored in X_DEMORESUL
 * and read back from there into the grid. Printing reads the stored rows again, while the export
 * works from the grid's model. The period of the last successful run is kept in run_, so that a
 * print can name the dates its lines belong to.
 */
#include "reports/finance/dre/DreWindow.h"

#include "reports/finance/dre/U_Result_DRE1.h"
#include "ui_DreWindow.h"

#include "reports/common/RowsExport.h"

#include "kit/export/Export.h"
#include "kit/report/Preview.h"
#include "kit/report/RowSource.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/CommitOrTell.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

namespace reports::dre {

namespace {

const QString kGridMask = QStringLiteral("##########,0.00");

// Gives the first character of the field, or a null QChar when it is empty, as the key for the
// colour lookup.
QChar markOf(const kit::db::DataSet& ds, int row, const char* field)
{
    const QString s = ds.fieldAt(row, QString::fromLatin1(field)).asString();
    return s.isEmpty() ? QChar() : s.at(0);
}

}  // namespace

// Members are built in the order the class declares them, so ctx_ must stay declared before
// readTr_, which takes its database from it. The ctx parameter itself has been moved from by then.
DreWindow::DreWindow(ReportContext ctx, Statement statement, bool grouped, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::DreWindow>()),
      ctx_(std::move(ctx)),
      statement_(std::move(statement)),
      grouped_(grouped),
      readTr_(ctx_.database())
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    ui->MaskEdit1->setDate(ctx_.today);
    ui->MaskEdit2->setDate(ctx_.today);

    // The data set reads through readTr_ and the model points at the data set. Their declaration
    // order in the class destroys the model first and the transaction last.
    lines_ = std::make_unique<kit::db::DataSet>(readTr_);
    lines_->setSql(QStringLiteral("select * from X_DEMORESUL where USUARIO = :u order by CODIGO"));
    lines_->bind(QStringLiteral("u"), ctx_.user);
    model_ = std::make_unique<kit::db::DataSetModel>(lines_.get());
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    model_->setColumns({{QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 400},
                        {QStringLiteral("VL2"), QStringLiteral("VL. VENDA"), 110, kGridMask, right},
                        {QStringLiteral("VL3"), QStringLiteral("DESC."), 110, kGridMask, right},
                        {QStringLiteral("VL1"), QStringLiteral("VALOR"), 120, kGridMask, right}});
    model_->setRowBackground([](const kit::db::DataSet& ds, int row) -> std::optional<QColor> {
        if (auto c = gridColours(markOf(ds, row, "CD1"), markOf(ds, row, "CD2")))
            return c->background;
        return std::nullopt;
    });
    model_->setRowForeground([](const kit::db::DataSet& ds, int row) -> std::optional<QColor> {
        if (auto c = gridColours(markOf(ds, row, "CD1"), markOf(ds, row, "CD2")))
            return c->text;
        return std::nullopt;
    });
    // Shows whatever lines the user already has stored, before any run in this window.
    openLines();
    ui->DBGrid1->setDataSetModel(model_.get());

    // "Cons. C.M.V." brings the other three options with it.
    kit::ui::onToggled(ui->CheckBox1, this, [this](bool on) {
        // Only ticking carries over: unticking leaves the other three as they are, and each can
        // still be unticked by itself afterwards.
        if (on) {
            ui->CheckBox2->setChecked(true);
            ui->CheckBox3->setChecked(true);
            ui->CheckBox4->setChecked(true);
        }
    });
    kit::ui::onClicked(ui->BitBtn1, this, &DreWindow::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn3, this, &DreWindow::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn4, this, &DreWindow::BitBtn4Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

DreWindow::~DreWindow() = default;

void DreWindow::openLines()
{
    lines_->close();
    lines_->open();
}

// Leaves from and to unset; BitBtn1Click fills them from the typed period.
DreOptions DreWindow::options() const
{
    DreOptions o;
    o.cmv = ui->CheckBox1->isChecked();
    o.commissions = ui->CheckBox2->isChecked();
    o.rt = ui->CheckBox3->isChecked();
    o.taxes = ui->CheckBox4->isChecked();
    o.byCashBook = ui->RadioButton1->isChecked();
    return o;
}

// Computes the statement in one transaction and stores it in a second, then reloads the grid. The
// progress bar steps from 0 to 1 after computing and to 2 after storing.
void DreWindow::BitBtn1Click()
{
    DreOptions o = options();
    // Leaving here comes before the buttons are disabled, so there is nothing to restore.
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, o.from, o.to))
        return;
    ui->BitBtn1->setEnabled(false);
    ui->BitBtn3->setEnabled(false);
    // Enabled again however the run ends.
    const std::unique_ptr<void, std::function<void(void*)>> again(this, [this](void*) {
        // Called when the pointer goes out of scope, by a return or an exception. It holds this
        // only because unique_ptr skips its deleter for a null pointer; the window is not deleted.
        ui->BitBtn1->setEnabled(true);
        ui->BitBtn3->setEnabled(true);
    });
    ui->ProgressBar1->setRange(0, 2);
    ui->ProgressBar1->setValue(0);
    // Declared outside the block so that the lines outlive the transaction that computed them,
    // which ends before the writing one begins.
    QVector<DreLine> computed;
    {
        kit::db::Transaction tr(ctx_.database());
        computed = statement_(tr, o);
    }
    ui->ProgressBar1->setValue(1);
    // The user's previous lines stay as they were unless the whole new
    // statement is written.
    kit::db::Transaction tr(ctx_.database());
    if (!kit::ui::writeOrTell(tr, [&] { writeLines(tr, ctx_.user, computed); }))
        return;  // the stored lines, and the period they were worked out for, stay
    run_.start();
    run_.setPeriod(o.from, o.to);
    ui->ProgressBar1->setValue(2);
    openLines();
}

// Works without a run in this window, since the rows come from the table and not from the grid.
void DreWindow::BitBtn3Click()
{
    DrePrintHeading h;
    h.company = ctx_.companyName;
    // The user's stored lines print under the period they were worked out
    // for; those found at opening (an earlier session's) under no period.
    h.fromTyped = run_.fromText();
    h.toTyped = run_.toText();
    QVector<QVariantMap> rows = storedLines(ctx_.database(), ctx_.user);
    if (grouped_) {
        // The layout takes over the rows and is a local object, so it exists only until preview()
        // returns.
        TF_Result_DREG1 layout(std::move(rows), h);
        kit::report::preview(layout, this);
    } else {
        // Only the standard print honours pre-printed paper; for the grouped one the height stays
        // empty.
        h.preprintedHeader = ctx_.preprintedHeader;
        TF_Result_DRE1 layout(std::move(rows), h);
        kit::report::preview(layout, this);
    }
}

void DreWindow::BitBtn4Click()
{
    // Tested on the grid's data set, the same rows the export table is built from through the
    // model.
    if (lines_->isEmpty()) {
        kit::ui::prompts().information(kSemRegistrosExportar);
        return;
    }
    const kit::xport::Table table = kit::xport::Table::fromDataSetModel(*model_);
    // The grouped statement offers the formats, Excel chosen; the other
    // opens its sheet at once.
    if (grouped_)
        kit::xport::exportWithDialog(table, exportOptions(windowTitle()), this, kit::xport::Format::Xlsx);
    else
        kit::xport::exportToView(table, exportOptions(windowTitle()), this);
}

kit::xport::Options DreWindow::exportOptions(const QString& title)
{
    // the settings of the finance windows that list rows
    return rowsExportOptions(title);
}

}  // namespace reports::dre
