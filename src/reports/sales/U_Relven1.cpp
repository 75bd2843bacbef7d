/*
 * Draws the daily sales chart for screen and paper and lays out the printed list of orders. The
 * TF_Relven1 constructor adds up the orders once, gives the rows their TOTAL and builds all bands
 * from these sums. While printing, detailBeforePrint colours each line by its discount, using the
 * limit and the text controls the constructor stored.
 */
#include "reports/sales/U_Relven1.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace reports::sales {

using namespace kit::report;
using kit::text::Money;

ChartSpec dailyChart(const QVector<DayRow>& days)
{
    ChartSpec spec;
    spec.kind = ChartSpec::Kind::Line;
    spec.legend = false;
    ChartSeries s;
    s.name = QStringLiteral("Vendas");
    s.color = Qt::blue;
    // Label and value are added in pairs, so each value sits at the index of its day.
    for (const DayRow& d : days) {
        spec.categories << d.data.toString(QStringLiteral("dd/MM"));
        s.values << d.total.toDouble();
    }
    spec.series << s;
    spec.axisFormat = QStringLiteral("#,##0.##");
    return spec;
}

// Starts from the screen chart, so a change to its points or axis reaches the print too; just the
// look differs.
ChartSpec dailyPrintChart(const QVector<DayRow>& days)
{
    ChartSpec spec = dailyChart(days);
    spec.gradientBackground = true;
    spec.colourPerCategory = true;  // each day's point in its own colour
    return spec;
}

namespace {

// A part of 50 in a whole of 2000 gives 2.5. The whole is tested first because it is the divisor.
QString percentOf(const Money& part, const Money& whole)
{
    // no sales in the period: the percentages read 0,00
    const double p = whole == Money() ? 0.0 : part / whole * 100.0;
    return kit::text::formatFloat(QStringLiteral("#######,0.00"), p);
}

}  // namespace

TF_Relven1::TF_Relven1(const QString& company, const QString& fromText, const QString& toText,
                       const QVector<QVariantMap>& orders, const QVector<DayRow>& days, double limiteC5)
    : limit_(limiteC5)
{
    // Works on a copy, since the caller's orders are const and each row gains a TOTAL field, which
    // the last column prints.
    QVector<QVariantMap> rows = orders;
    Money total;
    Money desconto;
    Money comVen;
    Money comArq;
    for (QVariantMap& r : rows) {
        const Money t = orderAmount(r);
        r.insert(QStringLiteral("TOTAL"), QVariant(t));
        total += t;
        desconto += Money::fromVariant(r.value(QStringLiteral("DESCONTO")));
        comVen += Money::fromVariant(r.value(QStringLiteral("COMISSAO_VEN")));
        comArq += Money::fromVariant(r.value(QStringLiteral("COMISSAO_ARQ")));
    }
    // The rows go in after the loop, so that they carry TOTAL.
    rows_.setRows(rows);
    title = QStringLiteral("Relatório de Vendas.");
    page = PageSetup::letter();
    // Turns the letter sheet on its side, 279.4 mm wide, to hold the 259 mm of columns.
    page.paperMm.transpose();
    const QFont small = reportFont(7);
    const QFont bold = reportFont(8, true);
    const QString money = QStringLiteral("###########,0.00");

    Band* header = addBand(BandKind::PageHeader, mm(22));
    header->addLabel(QRectF(0, 0, mm(180), mm(6)), company, reportFont(11, true))->name = QStringLiteral("QREmpresa");
    header->addLabel(QRectF(mm(225), 0, mm(12), mm(4)), QStringLiteral("Pag.:"), small);
    header->add<SysData>(QRectF(mm(238), 0, mm(20), mm(4)), SysData::Kind::PageNumber)->font = small;
    header->add<SysData>(QRectF(mm(225), mm(4), mm(33), mm(4)), SysData::Kind::Date)->font = small;
    header->add<SysData>(QRectF(mm(225), mm(8), mm(33), mm(4)), SysData::Kind::Time)->font = small;
    header
        ->addLabel(QRectF(0, mm(7), mm(180), mm(5)),
                   QStringLiteral("Movimentação de Vendas:  ") +
                       (fromText.isEmpty() && toText.isEmpty() ? QString()  // before any run: no period
                                                               : fromText + QStringLiteral("    Até   ") + toText),
                   bold)
        ->name = QStringLiteral("QRPeriodo");
    header->addLine(QRectF(0, mm(14), mm(259), 0));
    struct Col {
        const char* caption;
        const char* field;
        double x, w;
        const char* mask;
    };
    // Positions in millimetres. Each column starts 1 mm after the one before ends: 0 + 17 is
    // followed by 18, and the last ends at 235 + 24 = 259, the length of the rules. A null mask
    // marks a text column.
    const Col cols[] = {{"Data", "DATA", 0, 17, nullptr},
                        {"Descrição", "NOMCLI", 18, 62, nullptr},
                        {"Contrato", "CONTRATO", 81, 18, nullptr},
                        {"Pedido", "CODIGO", 100, 14, nullptr},
                        {"C.Vend.", "COMISSAO_VEN", 115, 18, "###########,0.00"},
                        {"Desc.", "DESCONTO", 134, 18, "###########,0.00"},
                        {"Arquiteto", "ARQUITETO", 153, 42, nullptr},
                        {"R.T.", "COMISSAO_ARQ", 196, 18, "###########,0.00"},
                        {"%", "IND_COMARQ", 215, 8, "######,0"},
                        {"MJ", "IND_MJ", 224, 10, nullptr},
                        {"Total", "TOTAL", 235, 24, "###########,0.00"}};
    Band* titleBand = addBand(BandKind::Title, mm(62));
    titleBand->addLabel(QRectF(0, mm(1), mm(150), mm(5)),
                        QStringLiteral("TOTAL DE VENDAS NO PERÍODO..........................................:"), bold);
    Label* tot = titleBand->addLabel(QRectF(mm(150), mm(1), mm(40), mm(5)), kit::text::formatFloat(money, total), bold);
    tot->name = QStringLiteral("QRTotalPeriodo");
    // From 7 to 61 mm, inside the 62 mm of the band.
    titleBand->add<ChartBox>(QRectF(0, mm(7), mm(259), mm(54)), dailyPrintChart(days))->name =
        QStringLiteral("DBChart1");

    // rows_ is a member because the detail band reads it while printing, long after the
    // constructor has returned.
    Band* detail = setDetail(&rows_, mm(4.5));
    for (const Col& c : cols) {
        // Caption and value are placed from the same entry, the caption in the page header and the
        // value in the detail, so they stay one above the other.
        Label* h = header->addLabel(QRectF(mm(c.x), mm(16), mm(c.w), mm(4)), QString::fromUtf8(c.caption), bold);
        auto* d = detail->add<DataText>(QRectF(mm(c.x), mm(0.3), mm(c.w), mm(4)), &rows_, QLatin1String(c.field),
                                        c.mask ? QLatin1String(c.mask) : QString());
        d->name = QLatin1String(c.field);
        d->font = small;
        d->autoSize = false;
        if (c.mask) {
            d->alignment = Qt::AlignRight;
            h->alignment = Qt::AlignRight;
            h->autoSize = false;
        }
        // Kept so that detailBeforePrint can recolour the whole line.
        lineTexts_.push_back(d);
    }
    header->addLine(QRectF(0, mm(21), mm(259), 0));
    detail->shading = Shading{};
    detail->onBeforePrint(this, &TF_Relven1::detailBeforePrint);

    Band* summary = addBand(BandKind::Summary, mm(30));
    summary->addLine(QRectF(0, mm(0.5), mm(259), 0));
    summary->addLabel(QRectF(0, mm(1.5), mm(60), mm(4)), QStringLiteral("TOTAL GERAL..........:"), bold);
    // Places a sum under its column. The calls below repeat x and width from cols, such as 115 and
    // 18 for COMISSAO_VEN, so a moved column must be moved here as well.
    const auto figure = [&](double x, double w, const QString& text, const char* name) {
        Label* l = summary->addLabel(QRectF(mm(x), mm(1.5), mm(w), mm(4)), text, bold);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        l->name = QLatin1String(name);
    };
    figure(115, 18, kit::text::formatFloat(money, comVen), "QRTotalComVen");
    figure(134, 18, kit::text::formatFloat(money, desconto), "QRTotalDesconto");
    figure(196, 18, kit::text::formatFloat(money, comArq), "QRTotalComArq");
    figure(235, 24, kit::text::formatFloat(money, total), "QRTotalGeral");
    // One line of the closing block, y in millimetres; the calls step by 4.
    const auto line = [&](double y, const QString& caption, const QString& value, const char* name) {
        summary->addLabel(QRectF(0, mm(y), mm(60), mm(4)), caption, small);
        Label* v = summary->addLabel(QRectF(mm(60), mm(y), mm(25), mm(4)), value, small);
        v->alignment = Qt::AlignRight;
        v->autoSize = false;
        v->name = QLatin1String(name);
    };
    line(7, QStringLiteral("Nº de Pedidos:"), QString::number(rows.size()), "QRPedidos");
    // The three percentages are all taken on the total of the orders, the same figure as the
    // general total above.
    line(11, QStringLiteral("Comissão do Vendedor (%)"), percentOf(comVen, total), "QRPercVen");
    line(15, QStringLiteral("Comissão do Arquiteto  (%)"), percentOf(comArq, total), "QRPercArq");
    line(19, QStringLiteral("Desconto   (%)"), percentOf(desconto, total), "QRPercDesc");
    line(23, QStringLiteral("Total Vendido.....:"), kit::text::formatFloat(QStringLiteral("#######,0.00"), total),
         "QRVendido");
}

// Runs before each detail line. The same controls serve every row, so black has to be set as well:
// without it the lines after a red one would stay red.
void TF_Relven1::detailBeforePrint(Band& band, bool&)
{
    const bool red = discountOverLimit(rows_.allRows().at(rows_.currentRow()), limit_);
    for (TextControl* c : lineTexts_)
        c->color = red ? Qt::red : Qt::black;
}

}  // namespace reports::sales
