/*
 * Runs a production analysis over two dates, shows four totals and a product grid, and lays the
 * same figures out as an A4 report. The dialog reads the model setting once when it is built. Each
 * run then passes that setting, the dates and a transaction to analyseProduction, and show()
 * stores the result and fills the labels and grid. Printing never queries again: it builds the
 * report from the stored result and the period recorded with it, so a run has to come first for
 * the page to carry a period.
 */
#include "operations/production/analysis/U_Relprodu.h"

#include "ui_U_Relprodu.h"

#include "operations/common/PrintedDescription.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"
#include "kit/report/Preview.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"
#include "kit/ui/Actions.h"
#include "kit/ui/DateEdit.h"
#include "kit/ui/EnterNavigation.h"
#include "kit/ui/GridTitles.h"
#include "kit/ui/OnExit.h"
#include "kit/ui/ProgressOn.h"
#include "kit/ui/Prompts.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

namespace operations::production {

namespace {

const QString kTotalMask = QStringLiteral("#########,0.00");

// Shared by the dialog's labels and the report's head, so a total reads the same on screen and on
// paper.
QString total(double v)
{
    return kit::text::formatFloat(kTotalMask, v);
}

}  // namespace

TF_Relprodu::TF_Relprodu(QWidget* parent, const registers::Context& ctx)
    : QDialog(parent), ui(std::make_unique<Ui::TF_Relprodu>()), ctx_(ctx)
{
    ui->setupUi(this);
    MaskEdit1 = ui->MaskEdit1;
    MaskEdit2 = ui->MaskEdit2;
    Label4 = ui->Label4;
    Label5 = ui->Label5;
    Label9 = ui->Label9;
    Label7 = ui->Label7;
    EvDBGrid3D1 = ui->EvDBGrid3D1;
    BitBtn1 = ui->BitBtn1;
    BitBtn2 = ui->BitBtn2;
    BitBtn19 = ui->BitBtn19;
    // Parented to the dialog because setModel takes no ownership. The four columns must stay in
    // the order in which show() appends its cells.
    model_ = new QStandardItemModel(0, 4, this);
    model_->setHorizontalHeaderLabels(
        {QStringLiteral("COD_PRODUTO"), QStringLiteral("DESCRICAO"), QStringLiteral("QTDE"), QStringLiteral("UN")});
    EvDBGrid3D1->setModel(model_);
    EvDBGrid3D1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EvDBGrid3D1->setSelectionBehavior(QAbstractItemView::SelectRows);
    EvDBGrid3D1->setAlternatingRowColors(true);
    EvDBGrid3D1->setColumnWidth(1, 300);
    EvDBGrid3D1->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section { background-color: rgb(64, 128, 128); color: white; font-weight: bold; }"));
    kit::ui::readableTitles(*EvDBGrid3D1);  // measured in the header's own style
    {
        // The inner scope ends this transaction before the user can start a run, which opens its
        // own. A change to PARAM is only seen by a dialog opened later.
        kit::db::Transaction tr(ctx.database());
        initial_ = isInitialModel(kit::db::scalar(tr, QStringLiteral("select first 1 ENTREGA from PARAM")).toString());
    }
    kit::ui::onClicked(BitBtn2, this, &TF_Relprodu::ProcessarClick);
    kit::ui::onClicked(BitBtn19, this, &TF_Relprodu::ImprimirClick);
    kit::ui::onClicked(BitBtn1, this, [this] { close(); });
    // Another run once the last date is left again.
    kit::ui::onExit(MaskEdit2, this, [this] { BitBtn2->setEnabled(true); });
    // Enter and the down arrow move on, the up arrow back.
    kit::ui::installArrowNavigation(this);
}

// Defined here, where Ui::TF_Relprodu is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TF_Relprodu::~TF_Relprodu() = default;

void TF_Relprodu::ProcessarClick()
{
    // Both dates are read before anything runs.
    for (kit::ui::DateEdit* e : {MaskEdit1, MaskEdit2})
        if (!e->date().isValid()) {
            // Only the first invalid date is reported. Returning here leaves the button enabled
            // and the earlier figures in place.
            kit::ui::prompts().error(e->refusal());
            e->setFocus();
            return;
        }
    // Stays disabled after the run until the focus leaves MaskEdit2, so the same period isn't run
    // twice by repeated clicks.
    BitBtn2->setEnabled(false);
    // The gauge counts the orders read; a period without any shows the run
    // ended at once.
    const auto gauge = kit::ui::progressOn(ui->Gauge1);
    kit::db::Transaction tr(ctx_.database());
    show(analyseProduction(tr, initial_, MaskEdit1->date(), MaskEdit2->date(), [&gauge](int done, int total) {
        if (total > 0)
            gauge(done, total);
        else
            gauge(1, 1);
    }));
    // Recorded only after show() has stored the new result: if the analysis throws, the old
    // figures keep their old period.
    run_.start();
    run_.setPeriod(MaskEdit1->date(), MaskEdit2->date());
}

void TF_Relprodu::show(const ProductionAnalysisResult& r)
{
    // Kept as a copy because ImprimirClick prints from it later.
    result_ = r;
    Label4->setText(total(r.m2));
    Label5->setText(total(r.serviceMl));
    Label9->setText(total(r.serviceM2));
    Label7->setText(total(r.others));
    // Removing the rows keeps the column titles; clear() would drop them too.
    model_->removeRows(0, model_->rowCount());
    for (const ProducedLine& l : r.lines) {
        // The cell holds formatted text, while the unrounded number stays in result_ for the
        // report.
        auto* q = new QStandardItem(kit::text::formatFloat(QStringLiteral("#,##0.00"), l.qtde));
        q->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model_->appendRow({new QStandardItem(l.code), new QStandardItem(l.descricao), q, new QStandardItem(l.um)});
    }
}

void TF_Relprodu::ImprimirClick()
{
    // The page names the period its figures were worked out for, whatever
    // the boxes hold now; before any run it names none.
    const QString fmt = QStringLiteral("dd/MM/yyyy");
    // The layout is a local, so preview must be finished with it by the time it returns.
    TF_Relproducao layout(result_, run_.from().toString(fmt), run_.to().toString(fmt));
    kit::report::preview(layout, this);
}

TF_Relproducao::TF_Relproducao(const ProductionAnalysisResult& r, const QString& from, const QString& to)
{
    using namespace kit::report;
    // The keys must match the field names given to the DataText items below. QTDE stays a number
    // so that its column's mask can format it.
    QVector<QVariantMap> rows;
    for (const ProducedLine& l : r.lines)
        rows.append({{QStringLiteral("COD_PRODUTO"), l.code},
                     {QStringLiteral("DESCRICAO"), operations::withoutSubLineMark(l.descricao)},
                     {QStringLiteral("QTDE"), l.qtde},
                     {QStringLiteral("UM"), l.um}});
    // Held in a member because the detail band and its fields keep its address; a local would be
    // gone once the constructor ends.
    rows_ = VariantRows(rows);
    page = PageSetup::a4();
    title = QStringLiteral("Relação de Produção em M2 E ML");
    // The 62 mm must hold everything placed in this band: the totals start at 18, 25, 32 and 39
    // mm, the last ending at 45, and the column titles run from 56 to 61.
    Band* head = addBand(BandKind::Title, mm(62), QStringLiteral("QRBand1"));
    head->addLabel(QRectF(0, 0, mm(120), mm(8)), QStringLiteral("Relatório de Produção"), reportFont(14, true));
    head->addLabel(QRectF(0, mm(10), mm(150), mm(6)),
                   QStringLiteral("Relatório no Período de: ") + from + QStringLiteral("   Até   ") + to);
    const std::pair<const char*, double> totals[] = {{"Metragem Quadrada (M2):", r.m2},
                                                     {"Serviço.........................(ML):", r.serviceMl},
                                                     {"Serviço.........................(M2):", r.serviceM2},
                                                     {"Outros....... (UN, PC, CX...):", r.others}};
    double y = 18;
    int n = 0;
    for (const auto& [caption, value] : totals) {
        head->addLabel(QRectF(0, mm(y), mm(70), mm(6)), QString::fromUtf8(caption));
        // The counter rises before use, so the names run from Total1 (r.m2) to Total4 (r.others),
        // following the array's order.
        head->addLabel(QRectF(mm(70), mm(y), mm(40), mm(6)), total(value))->name = QStringLiteral("Total%1").arg(++n);
        y += 7;
    }
    // These offsets are repeated in the detail fields below; move a column in both places or its
    // title no longer stands above its values.
    const std::pair<double, const char*> heads[] = {{0, "Código"}, {25, "Serviço"}, {150, "Qtde"}, {175, "UN"}};
    for (const auto& [x, t] : heads)
        head->addLabel(QRectF(mm(x), mm(56), mm(24), mm(5)), QString::fromUtf8(t), reportFont(9, true));
    Band* detail = setDetail(&rows_, mm(5), QStringLiteral("QRBand2"));
    detail->add<DataText>(QRectF(0, 0, mm(24), mm(5)), &rows_, QStringLiteral("COD_PRODUTO"));
    // Starts at 25 mm and is 120 wide, so it ends at 145 and leaves 5 mm before the quantity.
    detail->add<DataText>(QRectF(mm(25), 0, mm(120), mm(5)), &rows_, QStringLiteral("DESCRICAO"))->name =
        QStringLiteral("Servico");
    detail
        ->add<DataText>(QRectF(mm(150), 0, mm(22), mm(5)), &rows_, QStringLiteral("QTDE"),
                        QStringLiteral("########,0.00"))
        ->name = QStringLiteral("Qtde");
    detail->add<DataText>(QRectF(mm(175), 0, mm(15), mm(5)), &rows_, QStringLiteral("UM"));
}

}  // namespace operations::production
