/*
 * Lists what was sold of one item kind in a period, then prints or exports that same result. A run
 * fills `lines_` and records its period in `run_`; the grid, the print and the spreadsheet all
 * read from there without querying again, so a run has to come first. The two members must change
 * together, or a heading would name a period its lines do not belong to. Blank zeros are made on a
 * copy for paper, and `lines_` keeps every figure.
 */
#include "reports/sales/U_RelMatv.h"

#include "ui_U_RelMatv.h"

#include "reports/common/RowsModel.h"
#include "reports/sales/ProductSales.h"
#include "reports/sales/U_Vendia.h"

#include "kit/db/Transaction.h"
#include "kit/export/Export.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/ProgressOn.h"
#include "kit/ui/Prompts.h"

namespace reports::sales {

using kit::text::Money;

namespace {

const QString kQty = QStringLiteral("##########,0.000");

// On paper a zero figure stays blank; the screen and the spreadsheet show
// them all. A negative one (a return) prints: left out, the rooms would not
// add up to their order's total nor the values to "VALOR TOTAL".
QVariantMap shownLine(QVariantMap l, bool withValue)
{
    // Rounded to the three printed decimals before the test: 0.0004 would print as 0.000 and is
    // dropped, while -0.25 stays. Removing the key leaves the column without a value, hence blank.
    // `l` is a copy, so the caller's line keeps its figures.
    for (const char* f : {"QTDE", "QTDE_P", "QTDET"})
        if (kit::text::roundHalfUp(l.value(QLatin1String(f)).toDouble(), 3) == 0)
            l.remove(QLatin1String(f));
    // The same test at two decimals: 0.004 counts as zero here.
    if (!withValue || Money::fromVariant(l.value(QStringLiteral("VL_VENDA"))).rounded(kit::text::kCents).isZero())
        l.remove(QStringLiteral("VL_VENDA"));
    return l;
}

}  // namespace

TF_RelMatv::TF_RelMatv(ReportContext ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_RelMatv>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    kit::ui::installEnterNavigation(this);
    model_ = std::make_unique<RowsModel>(QVector<RowsColumn>{
        {QStringLiteral("DESCRI"), QStringLiteral("DESCRI")},
        {QStringLiteral("DATA"), QStringLiteral("DATA")},
        {QStringLiteral("QTDE"), QStringLiteral("QTDE"), kQty, true},
        {QStringLiteral("QTDE_P"), QStringLiteral("QTDE_PED."), kQty, true},
        {QStringLiteral("QTDET"), QStringLiteral("QTDE_PROD."), kQty, true},
        {QStringLiteral("VL_VENDA"), QStringLiteral("VL_VENDA"), QStringLiteral("###########,0.00"), true}});
    ui->EvDBGrid3D1->setModel(model_.get());
    kit::ui::readableTitles(*ui->EvDBGrid3D1);
    ui->EvDBGrid3D1->setColumnWidth(0, 420);
    QCheckBox* boxes[] = {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4};
    // Ticking one box clears the other three. Clearing them fires this handler again with `on`
    // false, and the early return ends it there. A user can still untick the last box, leaving
    // none; kind() is then empty and a run is refused.
    for (QCheckBox* b : boxes)
        kit::ui::onToggled(b, this, [this, b](bool on) {
            if (!on)
                return;
            for (QCheckBox* other : {ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4})
                if (other != b)
                    other->setChecked(false);
        });
    // RadioButton1 decides which pair of boxes can be used. The tick at the end also clears the
    // pair just disabled, through the handler above: with CheckBox4 ticked, choosing RadioButton1
    // ticks CheckBox1, and that unticks CheckBox4. Without it a disabled box could still decide
    // the kind.
    kit::ui::onToggled(ui->RadioButton1, this, [this](bool on) {
        ui->CheckBox1->setEnabled(on);
        ui->CheckBox2->setEnabled(on);
        ui->CheckBox3->setEnabled(!on);
        ui->CheckBox4->setEnabled(!on);
        (on ? ui->CheckBox1 : ui->CheckBox3)->setChecked(true);
    });
    kit::ui::onClicked(ui->BitBtn1, this, &TF_RelMatv::BitBtn1Click);
    kit::ui::onClicked(ui->cmdImprimir, this, &TF_RelMatv::cmdImprimirClick);
    kit::ui::onClicked(ui->sBitBtn1, this, &TF_RelMatv::sBitBtn1Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

// Both Ui::TF_RelMatv and RowsModel are only forward-declared in the header, so their unique_ptrs
// have to be destroyed where the full types are known.
TF_RelMatv::~TF_RelMatv() = default;

// The code handed to materialLines as the item kind. Empty means no box is ticked, which callers
// must test for.
QString TF_RelMatv::kind() const
{
    if (ui->CheckBox1->isChecked())
        return QStringLiteral("1");
    if (ui->CheckBox2->isChecked())
        return QStringLiteral("2");
    if (ui->CheckBox3->isChecked())
        return QStringLiteral("3");
    if (ui->CheckBox4->isChecked())
        return QStringLiteral("4");
    return {};
}

void TF_RelMatv::BitBtn1Click()
{
    // A run refused leaves no lines of an earlier one: the boxes no longer
    // say what they were.
    const auto refused = [this] {
        lines_.clear();
        model_->setRows(lines_);
        run_.clear();
    };
    // Both checks come before the transaction, so a refused run reads nothing from the database.
    if (kind().isEmpty()) {
        refused();
        kit::ui::prompts().warning(QStringLiteral("Marque o tipo de item do relatório"));
        return;
    }
    QDate from;
    QDate to;
    if (!typedPeriod(ui->MaskEdit1, ui->MaskEdit2, from, to)) {
        refused();
        return;
    }
    // Set back first, as the bars may still stand where an earlier run left them.
    for (QProgressBar* p : {ui->ProgressBar1, ui->ProgressBar2, ui->ProgressBar3})
        p->setValue(0);
    kit::db::Transaction tr(ctx_.database());
    lines_ = materialLines(tr, from, to, kind(),
                           {kit::ui::progressOn(ui->ProgressBar1), kit::ui::progressOn(ui->ProgressBar2),
                            kit::ui::progressOn(ui->ProgressBar3)});
    // Recorded only after the lines have arrived: should the reading throw, `lines_` and `run_`
    // both still describe the earlier run.
    run_.start();
    run_.setPeriod(from, to);
    model_->setRows(lines_);  // on screen every figure shows, a zero too
}

ListingSpec TF_RelMatv::printSpec() const
{
    const bool values = ui->CheckBox5->isChecked();
    ListingSpec s;
    s.windowTitle = QStringLiteral("Relação de Materiais Vendidos");
    s.company = ctx_.companyName;
    // the period of the lines; "Imprimir Valor de Venda" is read now
    s.heading = QStringLiteral("RELAÇÃO DE MATERIAIS/PRODUTOS VENDIDOS NO PERÍODO DE: ") +
                run_.periodText(QStringLiteral("%1  ATÉ  %2"));
    // The numbers are start and width, with a gap of one between columns: DATA starts at 96 and
    // takes 18, so QTDE starts at 115. The value column, when asked for, fills 172 to 190.
    s.columns = {{QString(), QStringLiteral("DESCRI"), 0, 95},
                 {QString(), QStringLiteral("DATA"), 96, 18},
                 {QString(), QStringLiteral("QTDE"), 115, 18, kQty},
                 {QString(), QStringLiteral("QTDE_P"), 134, 18, kQty},
                 {QString(), QStringLiteral("QTDET"), 153, 18, kQty}};
    if (values)
        s.columns << ListingColumn{QString(), QStringLiteral("VL_VENDA"), 172, 18, QStringLiteral("##########,0.00")};
    ListingGroup g;
    Money total;
    for (const QVariantMap& l : lines_) {
        QVariantMap shown = shownLine(l, values);
        // A line whose ID is "0" prints its figures without a description. A line with no ID at
        // all reads as empty text, not "0", and keeps it.
        if (shown.value(QStringLiteral("ID")).toString() == QLatin1String("0"))
            shown.remove(QStringLiteral("DESCRI"));
        g.rows << shown;
        // Summed from `l`, since `shown` may have lost its value. Each amount is rounded before it
        // is added, so the total matches the printed column: 1.004 twice gives 2.00, where
        // rounding the sum would give 2.01.
        total += Money::fromVariant(l.value(QStringLiteral("VL_VENDA"))).rounded(kit::text::kCents);
    }
    s.groups << g;
    if (values) {
        s.summaryCaption = QStringLiteral("VALOR TOTAL");
        s.summaryValue = kit::text::formatFloat(QStringLiteral("############,0.00"), total);
    }
    return s;
}

void TF_RelMatv::cmdImprimirClick()
{
    // Empty covers three cases alike: no run yet, a refused run, and a run that found nothing.
    if (lines_.isEmpty()) {
        kit::ui::prompts().information(kSemDadosImpressao);
        return;
    }
    GroupedListing layout(printSpec());
    kit::report::preview(layout, this);
}

void TF_RelMatv::sBitBtn1Click()
{
    if (lines_.isEmpty()) {
        kit::ui::prompts().information(kSemDadosImpressao);
        return;
    }
    kit::xport::exportToView(exportTable(), exportOptions(windowTitle()), this);
}

kit::xport::Table TF_RelMatv::exportTable() const
{
    kit::xport::Table t;
    t.columns = {{QStringLiteral("DESCRI"), QStringLiteral("DESCRI")},
                 {QStringLiteral("DATA"), QStringLiteral("DATA")},
                 {QStringLiteral("QTDE"), QStringLiteral("QTDE"), 0, Qt::AlignRight, kQty},
                 {QStringLiteral("QTDE_PED."), QStringLiteral("QTDE_P"), 0, Qt::AlignRight, kQty},
                 {QStringLiteral("QTDE_PROD."), QStringLiteral("QTDET"), 0, Qt::AlignRight, kQty},
                 {QStringLiteral("VL_VENDA"), QStringLiteral("VL_VENDA"), 0, Qt::AlignRight,
                  QStringLiteral("###########,0.00")}};
    // Cells are looked up by the field names of the columns above, so the two cannot get out of
    // step, and a new column needs only its entry there. A field the line lacks gives an empty
    // cell.
    for (const QVariantMap& l : lines_) {
        QVector<QVariant> row;
        for (const auto& c : t.columns)
            row << l.value(c.field);
        t.rows << row;
    }
    return t;
}

kit::xport::Options TF_RelMatv::exportOptions(const QString& title)
{
    kit::xport::Options o;
    o.header = title;
    return o;
}

}  // namespace reports::sales
