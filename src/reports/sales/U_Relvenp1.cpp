/*
 * Lays out the landscape listing of products sold, with the period's total above it and a margin
 * summary below. The constructor places every control and fills in the texts already known. What
 * depends on a row or on the computed summary is left as empty labels, which the two BeforePrint
 * handlers fill as their bands are about to print. Those handlers find the labels through lbQtde,
 * figures_ and control names, so names and positions set in the constructor matter later.
 */
#include "reports/sales/U_Relvenp1.h"

#include "kit/text/Format.h"

namespace reports::sales {

using namespace kit::report;
using kit::text::formatFloat;
using kit::text::Money;

namespace {

// Units of 1/96 inch: (297 - 20) mm / 25.4 * 96 is about 1047.
constexpr double kRelvenpWidth = 1047;  // A4 landscape within 10 mm margins
const QString kRelvenpMoney = QStringLiteral("###########,0.00");

}  // namespace

// The report keeps its own copy of the detail, so a later run in the window can't change the
// figures under it. The summary is worked out once here, and h.byTotal settles the order of the
// rows before the detail band is bound to them.
TF_Relvenp1::TF_Relvenp1(const SalesDetail& detail, const SalesDetailHeading& h)
    : detail_(detail), summary_(summarize(detail)), rows_(printedProducts(detail, h.byTotal))
{
    title = QStringLiteral("Relatório de Vendas por Produtos");
    page = PageSetup::a4Landscape();
    const QFont cap = reportFont(8, true);
    const QFont v = reportFont(8);

    Band* header = addBand(BandKind::PageHeader, 92, QStringLiteral("QRBand1"));
    header->addLabel(QRectF(0, 2, 700, 18), h.company, reportFont(12, true))->name = QStringLiteral("QRLabel1");
    header
        ->addLabel(
            QRectF(0, 24, 800, 16),
            QStringLiteral("Detalhamento Geral de Vendas no Período de:  ") +
                (h.fromTyped.isEmpty() && h.toTyped.isEmpty() ? QString()  // before any run: no period
                                                              : h.fromTyped + QStringLiteral("    Até   ") + h.toTyped),
            reportFont(10, true))
        ->name = QStringLiteral("QRLabel2");
    // The label is created either way and switched off when there is no seller, so the rest of the
    // header keeps its place.
    Label* seller =
        header->addLabel(QRectF(0, 44, 600, 14), QStringLiteral("Referente ao Vendedor: ") + h.seller, reportFont(9));
    seller->name = QStringLiteral("QRLabel3");
    seller->enabled = !h.seller.isEmpty();
    header->add<SysData>(QRectF(900, 2, 147, 14), SysData::Kind::PageNumber, QStringLiteral("Pag.: "))->font = v;
    header->add<SysData>(QRectF(900, 16, 147, 14), SysData::Kind::Date)->font = v;
    header->add<SysData>(QRectF(900, 30, 147, 14), SysData::Kind::Time)->font = v;
    header->addLine(QRectF(0, 68, kRelvenpWidth, 1));
    // Text, left edge, width and whether it is right-aligned. Edges and widths repeat those of the
    // detail controls below (0/80, 90/420, 520/110, 640/40, 690/130); move a heading and its
    // column together.
    const std::tuple<const char*, double, double, bool> headings[] = {{"Código", 0, 80, false},
                                                                      {"Descrição", 90, 420, false},
                                                                      {"Qtde", 520, 110, true},
                                                                      {"UN", 640, 40, false},
                                                                      {"Total", 690, 130, true}};
    for (const auto& [text, x, w, right] : headings) {
        Label* l = header->addLabel(QRectF(x, 72, w, 14), QString::fromUtf8(text), cap);
        l->autoSize = false;
        if (right)
            l->alignment = Qt::AlignRight;
    }
    header->addLine(QRectF(0, 88, kRelvenpWidth, 1));

    Band* once = addBand(BandKind::Title, 22, QStringLiteral("QRBand2"));
    once->addLabel(
            QRectF(0, 3, 820, 16),
            QStringLiteral("TOTAL DE VENDAS NO PERÍODO..........................................:") + h.salesTotal,
            reportFont(10, true))
        ->name = QStringLiteral("QRLabel4");

    // The band and its data controls hold the address of rows_, so the rows have to stay a member
    // that lives as long as the report.
    Band* line = setDetail(&rows_, 15, QStringLiteral("QRBand4"));
    // Returns the control so that a caller can go on to set its alignment, as TOTAL_VISTA does.
    // The control is named after its field.
    auto data = [&](const char* field, double x, double w, const QString& format = {}) {
        auto* d = line->add<DataText>(QRectF(x, 1, w, 14), &rows_, QString::fromLatin1(field), format);
        d->name = QString::fromLatin1(field);
        d->font = v;
        d->autoSize = false;
        return d;
    };
    data("COD_PRODUTO", 0, 80);
    data("DESCRICAO", 90, 420);
    // A plain label and not a DataText, because the field it shows changes from row to row;
    // QRBand4BeforePrint writes the caption.
    lbQtde = line->addLabel(QRectF(520, 1, 110, 14), {}, v);
    lbQtde->name = QStringLiteral("lbQtde");
    lbQtde->autoSize = false;
    lbQtde->alignment = Qt::AlignRight;
    data("UM", 640, 40);
    data("TOTAL_VISTA", 690, 130, kRelvenpMoney)->alignment = Qt::AlignRight;
    line->onBeforePrint(this, &TF_Relvenp1::QRBand4BeforePrint);

    Band* summary = addBand(BandKind::Summary, 150, QStringLiteral("QRBand3"));
    summary->addLine(QRectF(0, 3, kRelvenpWidth, 1));
    // Places caption, optional sign and value side by side: with x = 0 and a caption 300 wide, the
    // sign starts at 300 and the value runs from 320 to 440. The value label is entered in
    // figures_ under its name for QRBand3BeforePrint. What is returned is the caption label, not
    // the value.
    auto figure = [&](const QString& name, const QString& caption, double x, double y, double captionWidth,
                      const QString& sign = {}) {
        Label* c = summary->addLabel(QRectF(x, y, captionWidth, 14), caption, cap);
        c->autoSize = false;
        if (!sign.isEmpty())
            summary->addLabel(QRectF(x + captionWidth, y, 20, 14), sign, cap);
        Label* l = summary->addLabel(QRectF(x + captionWidth + 20, y, 120, 14), {}, v);
        l->name = name;
        l->autoSize = false;
        l->alignment = Qt::AlignRight;
        figures_.insert(name, l);
        return c;
    };
    // Left: the margin; right: the sales by kind.
    figure(QStringLiteral("lbVendas"), QStringLiteral("Valor das Vendas"), 0, 10, 300, QStringLiteral("(+)"));
    figure(QStringLiteral("lbCmv"), QStringLiteral("CMV"), 0, 26, 300, QStringLiteral("(-)"));
    figure(QStringLiteral("lbMargem"), QStringLiteral("Margem Bruta"), 0, 42, 300, QStringLiteral("(=)"));
    figure(QStringLiteral("lbCustos"), QStringLiteral("Custos Operacionais"), 0, 58, 300, QStringLiteral("(-)"));
    figure(QStringLiteral("lbResultado"), QStringLiteral("Resultado Com Custos Operacionais"), 0, 74, 300,
           QStringLiteral("(=)"));
    figure(QStringLiteral("lbM2"), QStringLiteral("Total de Matéria Prima (m2)"), 0, 96, 300);
    figure(QStringLiteral("lbMargemM2"), QStringLiteral("Apuração de Valor da Margem Bruta Por M2 no Período:"), 0, 112,
           300);
    figure(QStringLiteral("lbGanho"), QStringLiteral("Apuração do Ganho no Período (%)"), 0, 128, 300);
    // Sits 2 units after the lbGanho value, which ends at 0 + 300 + 20 + 120 = 440.
    summary->addLabel(QRectF(442, 128, 14, 14), QStringLiteral("%"), v);
    figure(QStringLiteral("lbMateria"), QStringLiteral("Matéria Prima"), 600, 10, 160);
    figure(QStringLiteral("lbRevenda"), QStringLiteral("Prod. Revenda"), 600, 26, 160);
    figure(QStringLiteral("lbServicos"), QStringLiteral("Serviços"), 600, 42, 160);
    figure(QStringLiteral("lbColocacao"), QStringLiteral("Colocação"), 600, 58, 160);
    figure(QStringLiteral("lbSubTotal"), QStringLiteral("SUB-TOTAL"), 600, 78, 160);
    // The caption is left empty here because it will contain the percentage. Naming it lets
    // QRBand3BeforePrint find it, since figures_ holds only the value label.
    figure(QStringLiteral("lbDesconto"), {}, 600, 94, 160)->name = QStringLiteral("lbDescontoCaption");
    figure(QStringLiteral("lbTotalGeral"), QStringLiteral("TOTAL GERAL:"), 600, 114, 160);
    summary->onBeforePrint(this, &TF_Relvenp1::QRBand3BeforePrint);
}

// Reads the current row of rows_ and picks the quantity field by LINHA. A row with LINHA "1", QTDE
// 3 and QTDE_M2 4.5 shows the 4.5; with another LINHA it shows the 3. Both use the two-decimal
// format.
void TF_Relvenp1::QRBand4BeforePrint(Band&, bool&)
{
    // Raw material is sold by the m².
    const bool raw = rows_.value(QStringLiteral("LINHA")).toString() == QLatin1String("1");
    lbQtde->caption =
        formatFloat(kRelvenpMoney, rows_.value(raw ? QStringLiteral("QTDE_M2") : QStringLiteral("QTDE")).toDouble());
}

void TF_Relvenp1::QRBand3BeforePrint(Band& band, bool&)
{
    const SalesDetailFigures& f = detail_.figures;
    // The left column opens with totalGeral, the same figure that closes the right column, so the
    // margin starts from the sales after the discount line.
    const SalesDetailSummary& s = summary_;
    // Each name has to match one given to figure() in the constructor: for an unknown one
    // QHash::value() returns a null pointer, which is dereferenced here.
    auto set = [this](const char* name, const QString& text) { figures_.value(QLatin1String(name))->caption = text; };
    set("lbVendas", formatFloat(kRelvenpMoney, s.totalGeral));
    set("lbCmv", formatFloat(kRelvenpMoney, f.cmv));
    set("lbMargem", formatFloat(kRelvenpMoney, f.grossMargin));
    set("lbCustos", formatFloat(kRelvenpMoney, f.operatingCosts));
    set("lbResultado", formatFloat(kRelvenpMoney, s.result));
    set("lbM2", formatFloat(kRelvenpMoney, s.rawM2));
    set("lbMargemM2", formatFloat(kRelvenpMoney, s.marginPerM2));
    set("lbGanho", formatFloat(kRelvenpMoney, s.gainPercent));
    set("lbMateria", formatFloat(kRelvenpMoney, s.byKind[0]));
    set("lbRevenda", formatFloat(kRelvenpMoney, s.byKind[1]));
    set("lbServicos", formatFloat(kRelvenpMoney, s.byKind[2]));
    set("lbColocacao", formatFloat(kRelvenpMoney, s.byKind[3]));
    set("lbSubTotal", formatFloat(kRelvenpMoney, s.subTotal));
    // The cast holds because figure() created this control as a Label. The percentage has four
    // decimals, unlike the amounts.
    static_cast<Label*>(band.control(QStringLiteral("lbDescontoCaption")))->caption =
        QStringLiteral("Desconto: (") + formatFloat(QStringLiteral("#########,0.0000"), s.discountPercent) +
        QStringLiteral("%)");
    set("lbDesconto", formatFloat(kRelvenpMoney, f.discount));
    set("lbTotalGeral", formatFloat(kRelvenpMoney, s.totalGeral));
}

}  // namespace reports::sales
