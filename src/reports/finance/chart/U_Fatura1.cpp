/*
 * Lays out the printed chart in the constructor: one title band holds the period, the three totals
 * and five chart boxes stacked by fixed millimetre offsets. The chart specs come from the same
 * builders the window uses and are adjusted here for paper.
 */
#include "reports/finance/chart/U_Fatura1.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace reports::chart {

using namespace kit::report;

TF_Fatura1::TF_Fatura1(const QString& period, const FaturaChart& chart)
{
    title = QStringLiteral("Gráfico de Faturamento, Recebimento e Despesa");
    page = PageSetup::a4();
    const QFont bold = reportFont(10, true);
    const QFont normal = reportFont(9);
    const QString mask = QStringLiteral("##########,0.00");
    Band* QRBand1 = addBand(BandKind::Title, mm(275), QStringLiteral("QRBand1"));
    QRBand1->addLabel(QRectF(0, 0, mm(190), mm(5)), period, bold)->name = QStringLiteral("QRPeriodo");
    const std::pair<const char*, kit::text::Money> totals[] = {
        {"Total do Faturamento no Período:  ", chart.totalFatura},
        {"Total de Recebimentos no Período:  ", chart.totalRcto},
        {"Total de Pagamentos no Período:  ", chart.totalPgto}};
    // The totals start at 7, 12 and 17 mm and the last ends at 21.5, clear of the charts that
    // begin at 24.
    double y = 7;
    for (const auto& [caption, value] : totals) {
        QRBand1
            ->addLabel(QRectF(0, mm(y), mm(190), mm(4.5)),
                       QString::fromUtf8(caption) + kit::text::formatFloat(mask, value), normal)
            ->name = QStringLiteral("QRTotal");
        y += 5;
    }
    // On paper the legends give each month's value.
    const auto withLegend = [](ChartSpec s) {
        // The spec is a by-value copy, so it can be changed freely. The legend is forced on even
        // for a day-by-day chart, which the window draws without one in two of its charts.
        s.legend = true;
        s.legendAt = Qt::AlignBottom;
        s.legendValues = true;
        return s;
    };
    const ChartSpec charts[] = {withLegend(faturaChart(chart)), withLegend(recebimentoChart(chart, true)),
                                withLegend(pagamentosChart(chart, true)),
                                receitaDespesaChart(chart, QStringLiteral("RECEBIMENTOS/PAGAMENTOS")),
                                withLegend(resultadoChart(chart))};
    // Five steps of 50 mm put the last box at 224 to 273 mm, inside the band's 275; a taller box
    // or a sixth chart would not fit.
    y = 24;
    for (const ChartSpec& s : charts) {
        QRBand1->add<ChartBox>(QRectF(0, mm(y), mm(190), mm(49)), s)->name = s.title;
        y += 50;
    }
}

}  // namespace reports::chart
