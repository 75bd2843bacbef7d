/*
 * Works out the stock position of a set of products up to a chosen day, valued at cost or at sale
 * price, then shows, prints and exports it. Two boxes pick the products; a run copies them from
 * the grid, builds the user's position rows and records its choices in run_. The other boxes only
 * filter the rows already built. Headings are taken from run_, so they describe the run that
 * produced the rows even if the boxes have changed since.
 */
#include "purchasing/stock/U_Movestoquel.h"

#include "ui_U_Movestoquel.h"

#include "purchasing/stock/StockModel.h"
#include "purchasing/stock/U_Movestoque.h"

#include "kit/db/DataSet.h"
#include "kit/export/Export.h"
#include "kit/report/Preview.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/CheckRules.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/Prompts.h"

#include <QApplication>

namespace purchasing::stock {

namespace {
// Two decimals, for the money columns; the position grid uses it for the balances too, so the
// screen shows them shorter than the print does.
const QString kMask = QStringLiteral("############,0.00");
// The balances carry three decimals (m² of stone): printed with two, the
// lines would not add up to their totals.
const QString kBalanceMask = QStringLiteral("############,0.000");
}  // namespace

// Decides which column pairs the print shows; the grid keeps its columns whatever the boxes say.
// The order of the steps matters, as a later one can overrule an earlier one.
PositionColumns positionColumns(bool physicalPositive, bool availablePositive, bool negative)
{
    // The boxes' rules, in this order.
    PositionColumns c;
    if (!physicalPositive)
        c.physical = false;
    if (!availablePositive)
        c.available = false;
    if (negative)
        c.available = false;
    // Must come after the negative rule, which it overrules: with all three boxes ticked,
    // available is first set to false and then back to true, so both pairs print.
    if (physicalPositive && availablePositive) {
        c.physical = true;
        c.available = true;
    }
    // True when only the physical box of the two is ticked. The available pair is then off, and
    // printSpec moves the physical pair into its place.
    c.physicalInAvailablePlace = physicalPositive && !availablePositive;
    return c;
}

TF_Movestoquel::TF_Movestoquel(Context ctx, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Movestoquel>()), ctx_(std::move(ctx))
{
    ui->setupUi(this);
    products_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->DBGrid1,
        QVector<kit::db::GridColumn>{
            {QStringLiteral("CODIGO"), QStringLiteral("CODIGO"), 60},
            {QStringLiteral("C_FABRICANTE"), QStringLiteral("C_FABRICANTE"), 90},
            {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO"), 240},
            {QStringLiteral("UN"), QStringLiteral("UN"), 40},
            {QStringLiteral("SALDO_M2"), QStringLiteral("EST. DISP."), 80, QStringLiteral("#,##0.00"), kRight}});
    // The rows reuse the stock card's field names with other meanings: PV holds the product code,
    // CLI_FOR its description, ENTRADA the value of the physical stock and SAIDA the value of the
    // available stock.
    position_ = std::make_unique<ListGrid>(
        ctx_.database(), ui->DBGrid2,
        QVector<kit::db::GridColumn>{{QStringLiteral("PV"), QStringLiteral("COD. PROD."), 80},
                                     {QStringLiteral("CLI_FOR"), QStringLiteral("PRODUTO"), 300},
                                     {QStringLiteral("EST_FISICO"), QStringLiteral("EST_FISICO"), 100, kMask, kRight},
                                     {QStringLiteral("ENTRADA"), QStringLiteral("VLR. ES.FIS."), 110, kMask, kRight},
                                     {QStringLiteral("EST_DISPO"), QStringLiteral("EST_DISPO"), 100, kMask, kRight},
                                     {QStringLiteral("SAIDA"), QStringLiteral("VLR. ES. DIS"), 110, kMask, kRight}});
    paintSelectedCell(ui->DBGrid2);
    ui->MaskEdit2->setDate(ctx_.today);
    kit::ui::installEnterNavigation(this);
    // Fills the product list from the boxes' initial state; their toggles are connected only
    // afterwards.
    Button2Click();
    for (QCheckBox* b : {ui->CheckBox1, ui->CheckBox4})
        kit::ui::onToggled(b, this, [this] { Button2Click(); });
    // These three boxes filter rows that are already built, so toggling them queries again without
    // a new run.
    for (QCheckBox* b : {ui->CheckBox2, ui->CheckBox3, ui->CheckBox5})
        kit::ui::onToggled(b, this, [this] { Button1Click(); });
    kit::ui::onClicked(ui->BitBtn1, this, &TF_Movestoquel::BitBtn1Click);
    kit::ui::onClicked(ui->BitBtn3, this, &TF_Movestoquel::BitBtn3Click);
    kit::ui::onClicked(ui->BitBtn4, this, &TF_Movestoquel::BitBtn4Click);
    kit::ui::onClicked(ui->BitBtn2, this, [this] { close(); });
}

TF_Movestoquel::~TF_Movestoquel() = default;

void TF_Movestoquel::Button2Click()
{
    const bool raw = ui->CheckBox1->isChecked();
    const bool resale = ui->CheckBox4->isChecked();
    // Neither box: no product at all (not every kind).
    const QString cond = raw && resale ? QStringLiteral("LINHA < '3'")
                         : raw         ? QStringLiteral("LINHA = '1'")
                         : resale      ? QStringLiteral("LINHA = '2'")
                                       : QStringLiteral("1 = 0");
    // CUSTO, VL_VENDA, LINHA and ORIGEM have no column in the grid, but BitBtn1Click reads them
    // from these rows to build the position, so they must stay in the select.
    products_->reopen(QStringLiteral("select CODIGO, C_FABRICANTE, DESCRICAO, UN, SALDO_M2, CUSTO, VL_VENDA, LINHA, "
                                     "ORIGEM from PRODUTOS where ") +
                      cond + QStringLiteral(" order by CODIGO"));
}

void TF_Movestoquel::Button1Click()
{
    // Before any run the user's rows are an older run's, or a stock card's:
    // nothing to show under today's day.
    if (!run_.isSet()) {
        position_->close();
        return;
    }
    // The print passes the same three boxes to positionColumns, so they choose both the rows and
    // the printed columns.
    const PositionFilter f{ui->CheckBox2->isChecked(), ui->CheckBox3->isChecked(), ui->CheckBox5->isChecked()};
    position_->reopen(positionSql(f), {{"u", ctx_.user()}});
}

// Runs the position: copies the listed products, builds their rows for the day, records the run
// and then shows the result through Button1Click. Without a valid day it returns before touching
// the run on screen.
void TF_Movestoquel::BitBtn1Click()
{
    const std::optional<QDate> day = typedDate(ui->MaskEdit2->text());
    if (!day)
        return;
    QVector<PositionProduct> list;
    kit::db::DataSet& set = products_->set();
    set.fetchAll();
    // Read once, so that the value used by the build and the one recorded in run_ for the heading
    // are the same.
    const bool sale = ui->RadioButton2->isChecked();
    for (int r = 0; set.hasRow(r); ++r) {
        PositionProduct p;
        p.codigo = set.fieldAt(r, QStringLiteral("CODIGO")).asInt();
        p.descricao = set.fieldAt(r, QStringLiteral("DESCRICAO")).asString();
        p.raw = set.fieldAt(r, QStringLiteral("LINHA")).asString() == QLatin1String("1");
        // Both prices are copied for each product; the PositionValue passed to buildPosition says
        // which one the run is about.
        p.custo = set.fieldAt(r, QStringLiteral("CUSTO")).asDouble();
        p.origem = set.fieldAt(r, QStringLiteral("ORIGEM")).asString();
        p.venda = set.fieldAt(r, QStringLiteral("VL_VENDA")).asDouble();
        list << p;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BitBtn1, ui->BitBtn3, ui->RadioButton1, ui->RadioButton2,
                                                      ui->CheckBox1, ui->CheckBox2, ui->CheckBox3, ui->CheckBox4})
        w->setEnabled(false);
    // The destructor enables the controls again however the method ends, so an exception from
    // buildPosition does not leave the form locked.
    struct Enable {
        Ui::TF_Movestoquel* u;
        ~Enable()
        {
            for (QWidget* w : std::initializer_list<QWidget*>{u->BitBtn1, u->BitBtn3, u->RadioButton1, u->RadioButton2,
                                                              u->CheckBox1, u->CheckBox2, u->CheckBox3, u->CheckBox4})
                w->setEnabled(true);
        }
    } enable{ui.get()};
    // A run that fails leaves no earlier run's rows under the new boxes.
    run_.clear();
    position_->close();
    buildPosition(ctx_.database(), ctx_.user(), list, *day, deliveredRule(ctx_.controle1),
                  sale ? PositionValue::Sale : PositionValue::Cost, [this](int d, int t) {
                      ui->ProgressBar1->setMaximum(t);
                      ui->ProgressBar1->setValue(d);
                      QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                  });
    // The run is recorded only after the build has returned, and before Button1Click, which closes
    // the grid as long as run_ is not set.
    run_.start();
    run_.setPeriod(*day, *day);
    // The product boxes have been disabled since the list was copied, so they still tell which
    // kinds it holds.
    run_.set(QStringLiteral("materiaPrima"), ui->CheckBox1->isChecked());
    run_.set(QStringLiteral("revenda"), ui->CheckBox4->isChecked());
    run_.set(QStringLiteral("venda"), sale);
    Button1Click();
}

// Builds the title from the recorded run. With raw material only and cost, it reads "Estoque de
// Materia Prima com Valor de Custo", followed by the day; with both kinds or neither, it falls
// back to the general wording.
QString TF_Movestoquel::heading() const
{
    const bool raw = run_.value(QStringLiteral("materiaPrima")).toBool();
    const bool resale = run_.value(QStringLiteral("revenda")).toBool();
    const QString value = run_.value(QStringLiteral("venda")).toBool() ? QStringLiteral("Valor de Venda")
                                                                       : QStringLiteral("Valor de Custo");
    const QString what = raw && !resale   ? QStringLiteral("Estoque de Materia Prima com ")
                         : resale && !raw ? QStringLiteral("Estoque de Produtos de Revenda com ")
                                          : QStringLiteral("Estoque dos Produtos com ");
    return what + value + QStringLiteral("   Movimento Realizado Até a Data: ") + kit::text::formatDate(run_.to());
}

// Lays out the print from the rows now in the position grid, so rows filtered out there are
// neither printed nor totalled. The columns follow the boxes at the time of printing, the heading
// follows the run.
reports::ListingSpec TF_Movestoquel::printSpec() const
{
    reports::ListingSpec s;
    s.windowTitle = QStringLiteral("Movimentação do Estoque por Produto");
    s.company = ctx_.companyName;
    s.heading = heading();
    s.landscape = true;
    const PositionColumns shown =
        positionColumns(ui->CheckBox2->isChecked(), ui->CheckBox3->isChecked(), ui->CheckBox5->isChecked());
    s.columns = {{QStringLiteral("COD. PROD."), QStringLiteral("PV"), 0, 22},
                 {QStringLiteral("DESCRIÇÃO"), QStringLiteral("CLI_FOR"), 24, 110}};
    // The physical pair stands at 140 mm, or where the available one would
    // when it prints alone in its place.
    if (shown.physical) {
        // Alone, the physical quantity stands at 210 and its value at 244, the places of the
        // available pair; otherwise they stand at 140 and 174, clear of it.
        const double x = shown.physicalInAvailablePlace ? 210.0 : 140.0;
        s.columns << reports::ListingColumn{QStringLiteral("EST. FÍSICO"), QStringLiteral("EST_FISICO"), x, 32,
                                            kBalanceMask}
                  << reports::ListingColumn{QStringLiteral("VR. EST.FISIC"), QStringLiteral("ENTRADA"), x + 34, 32,
                                            kMask};
    }
    if (shown.available) {
        s.columns << reports::ListingColumn{QStringLiteral("EST. DISPO."), QStringLiteral("EST_DISPO"), 210, 32,
                                            kBalanceMask}
                  << reports::ListingColumn{QStringLiteral("VR. EST. DISP."), QStringLiteral("SAIDA"), 244, 33, kMask};
    }
    QVector<QVariantMap> rows;
    double fisico = 0;
    double dispo = 0;
    kit::text::Money valorFisico;
    kit::text::Money valorDispo;
    kit::db::DataSet& set = position_->set();
    for (int r = 0; set.isActive() && set.hasRow(r); ++r) {
        QVariantMap row;
        // Each row carries all six fields; s.columns decides which of them are printed.
        for (const char* f : {"PV", "CLI_FOR", "EST_FISICO", "ENTRADA", "EST_DISPO", "SAIDA"})
            row.insert(QString::fromLatin1(f), set.fieldAt(r, QString::fromLatin1(f)).value());
        // Rounding to three decimals at each step keeps binary error from building up: 0.1 + 0.2
        // is stored as 0.3 and not as 0.30000000000000004. The values are summed as Money instead.
        fisico = kit::text::roundHalfUp(fisico + set.fieldAt(r, QStringLiteral("EST_FISICO")).asDouble(), 3);
        dispo = kit::text::roundHalfUp(dispo + set.fieldAt(r, QStringLiteral("EST_DISPO")).asDouble(), 3);
        valorFisico += set.fieldAt(r, QStringLiteral("ENTRADA")).money();
        valorDispo += set.fieldAt(r, QStringLiteral("SAIDA")).money();
        rows << row;
    }
    s.groups << reports::ListingGroup{{}, {}, rows};
    s.summaryCaption = QStringLiteral("TOTAIS");
    const QHash<QString, QString> totals{{QStringLiteral("EST_FISICO"), kit::text::formatFloat(kBalanceMask, fisico)},
                                         {QStringLiteral("ENTRADA"), kit::text::formatFloat(kMask, valorFisico)},
                                         {QStringLiteral("EST_DISPO"), kit::text::formatFloat(kBalanceMask, dispo)},
                                         {QStringLiteral("SAIDA"), kit::text::formatFloat(kMask, valorDispo)}};
    // Only printed columns get a total: with the physical pair alone, the EST_DISPO and SAIDA sums
    // are left out. The code and description have no entry in totals and are skipped.
    for (const reports::ListingColumn& c : s.columns)
        if (totals.contains(c.field))
            s.summaryUnder << std::pair{c.field, totals.value(c.field)};
    return s;
}

void TF_Movestoquel::BitBtn3Click()
{
    if (position_->isEmpty()) {
        kit::ui::prompts().information(kSemDadosImpressao);
        return;
    }
    reports::GroupedListing layout(printSpec());
    kit::report::preview(layout, this);
}

void TF_Movestoquel::BitBtn4Click()
{
    // The export takes the grid's own model, so the boxes affect its rows but not its columns,
    // unlike the print. The heading is passed only when a run is set, as its kinds, value and day
    // come from run_.
    kit::xport::exportWithDialog(kit::xport::Table::fromDataSetModel(position_->model()),
                                 run_.isSet() ? exportOptions(heading()) : exportOptions(), this,
                                 kit::xport::Format::Xlsx);
}

kit::xport::Options TF_Movestoquel::exportOptions(const QString& header)
{
    kit::xport::Options o;
    o.header = header;
    o.exportDate = true;
    return o;
}

}  // namespace purchasing::stock
