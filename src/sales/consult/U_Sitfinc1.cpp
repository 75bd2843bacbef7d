/*
 * Lays out the financial situation report entirely in its constructor: a page header with the
 * client and column titles, a detail band repeated over the data set's rows, and a summary band
 * with the totals. One pair of position and width arrays places all three, which keeps titles,
 * values and totals aligned. The totals are passed in, not added up from the rows.
 */
#include "sales/consult/U_Sitfinc1.h"

#include "kit/db/DataSet.h"
#include "kit/report/Fonts.h"
#include "kit/text/Format.h"

namespace sales::consult {

using kit::report::reportFont;

TF_Sitfinc1::TF_Sitfinc1(const kit::db::DataSet& rows, const QString& clientCode, const QString& clientName,
                         const SituationTotals& totals)
    : rows_(rows)
{
    page = kit::report::PageSetup::a4Landscape();
    title = QStringLiteral("Situação Financeira");
    const double width = page.printableRect().width();
    // column places: Pedido, Data, Vencimento, Parcela, Juros, Desconto, Vl. Pago, Vl. a Pagar, Dt. Pgto
    const double x[] = {0, 80, 170, 260, 370, 470, 570, 680, 790};
    // Both arrays are read with the same index as the titles and fields below, so a new column
    // needs an entry in all four and a higher loop bound. Column 3 starts at 260 and is 100 wide,
    // ending at 360, 10 short of column 4.
    const double w[] = {70, 85, 85, 100, 90, 90, 100, 100, 90};

    kit::report::Band* header = addBand(kit::report::BandKind::PageHeader, 70, QStringLiteral("QRBand1"));
    header->addLabel(QRectF(0, 0, width, 22), QStringLiteral("Situação Financeira"), reportFont(14, true))->name =
        QStringLiteral("QRLabel1");
    header->addLabel(QRectF(0, 26, width, 18), clientCode + QStringLiteral(" - ") + clientName, reportFont(11, true))
        ->name = QStringLiteral("QRLabel2");
    const char* titles[] = {"Pedido",   "Data",     "Vencimento",  "Parcela", "Juros",
                            "Desconto", "Vl. Pago", "Vl. a Pagar", "Dt. Pgto"};
    for (int i = 0; i < 9; ++i)
        header->addLabel(QRectF(x[i], 50, w[i], 16), QString::fromUtf8(titles[i]), reportFont(9, true));
    header->frame.bottom = true;

    kit::report::Band* detail = setDetail(&rows_, 18, QStringLiteral("QRBand2"));
    const char* fields[] = {"PEDIDO", "DATA", "VCTO", "PARCELA", "JUROS", "DESCONTO", "VL_PAGO", "VL_PAGAR", "DT_PGTO"};
    for (int i = 0; i < 9; ++i) {
        // The format follows the position: 3 to 7 are amounts, 1, 2 and 8 are dates, and 0, the
        // order number, gets an empty format.
        const bool money = i >= 3 && i <= 7;
        const bool date = i == 1 || i == 2 || i == 8;
        auto* t = detail->add<kit::report::DataText>(
            QRectF(x[i], 1, w[i], 16), &rows_, QString::fromLatin1(fields[i]),
            money ? QStringLiteral("###########,0.00") : (date ? QStringLiteral("dd/MM/yyyy") : QString()));
        t->font = reportFont(9);
        t->name = QString::fromLatin1(fields[i]);
    }

    kit::report::Band* summary = addBand(kit::report::BandKind::Summary, 24, QStringLiteral("QRBand3"));
    summary->addLabel(QRectF(0, 4, 200, 16), QStringLiteral("TOTAIS"), reportFont(10, true));
    // Each number is a column index into x and w: the instalment total has 3 and so prints at 260,
    // right under the PARCELA values.
    const std::pair<int, kit::text::Money> sums[] = {
        {3, totals.parcela}, {4, totals.juros}, {5, totals.desconto}, {6, totals.pagamento}, {7, totals.aberto}};
    // The index also goes into the label's name, giving Total3 to Total7; moving a column renames
    // its total.
    for (const auto& [i, m] : sums)
        summary
            ->addLabel(QRectF(x[i], 4, w[i], 16), kit::text::formatFloat(QStringLiteral("###########,0.00"), m),
                       reportFont(10, true))
            ->name = QStringLiteral("Total%1").arg(i);
    summary->frame.top = true;
}

}  // namespace sales::consult
