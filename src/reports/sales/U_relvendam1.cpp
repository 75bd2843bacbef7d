/*
 * Lays out the printed statistics in the constructor: a page header with company, period and
 * column headings, then a title band with the chart that marketingChart builds from the
 * statistics. The object is complete once constructed, and the heading's texts are used as the
 * caller prepared them.
 */
#include "reports/sales/U_relvendam1.h"

#include "kit/report/Charts.h"

namespace reports::sales {

using namespace kit::report;

TF_relvendam1::TF_relvendam1(const MarketingStats& stats, const MarketingHeading& h)
{
    title = QStringLiteral("Relatório Analítico de Vendas");
    page = PageSetup::a4();
    // Positions are counted against this width; the right-hand fields end exactly on it (600 + 118
    // = 718), so a change here means moving them too.
    const double w = 718;  // A4 portrait within 10 mm margins
    const QFont v = reportFont(8);
    Band* header = addBand(BandKind::PageHeader, 80, QStringLiteral("QRBand1"));
    header->addLabel(QRectF(0, 2, 560, 18), h.company, reportFont(12, true))->name = QStringLiteral("QRLabel1");
    header->add<SysData>(QRectF(600, 2, 118, 14), SysData::Kind::PageNumber, QStringLiteral("Pag.: "))->font = v;
    header->add<SysData>(QRectF(600, 16, 118, 14), SysData::Kind::Date)->font = v;
    header->add<SysData>(QRectF(600, 30, 118, 14), SysData::Kind::Time)->font = v;
    header->addLabel(QRectF(0, 30, 590, 16), h.period, reportFont(9, true))->name = QStringLiteral("QRLabel2");
    header->addLine(QRectF(0, 56, w, 1));
    const std::pair<const char*, double> headings[] = {
        {"Data", 0}, {"Pedido", 80}, {"Descrição", 160}, {"Vl. Unit.", 500}, {"Total", 610}};
    for (const auto& [text, x] : headings)
        header->addLabel(QRectF(x, 60, 100, 14), QString::fromUtf8(text), reportFont(8, true));
    header->addLine(QRectF(0, 76, w, 1));

    Band* chartBand = addBand(BandKind::Title, 560, QStringLiteral("QRBand2"));
    // The label is added in both cases and stays empty unless the statistics are by value.
    chartBand
        ->addLabel(QRectF(0, 4, w, 18), h.byValue ? QStringLiteral("ESTATISTICA POR VALOR VENDIDO") : QString(),
                   reportFont(11, true))
        ->name = QStringLiteral("QRLabel3");
    // The chart ends at 28 + 520 = 548, inside the band's height of 560.
    auto* chart = chartBand->add<ChartBox>(QRectF(0, 28, w, 520), marketingChart(stats));
    chart->name = QStringLiteral("DBChart1");
}

}  // namespace reports::sales
