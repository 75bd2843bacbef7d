/*
 * Lays out the receivables print on landscape Letter. The constructor builds the page header, one
 * detail line per row and a summary, driving captions, fields and totals from a single column
 * table so that they line up. While printing, QRSubDetail1BeforePrint recolours the line's texts,
 * which the constructor gathered in lineTexts_. ctarecTitle words the heading from the period and
 * the condition.
 */
#include "reports/receivables/U_Ctarec1.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace reports::receivables {

using namespace kit::report;

// The order of the tests matters: the last match wins. A period and condition with no wording of
// their own, such as payment date with Condition::Todas, give an empty title.
QString ctarecTitle(const ReceivablesOptions& o)
{
    const QString between = o.fromText + QStringLiteral("  E  ") + o.toText;
    const QString until = o.fromText + QStringLiteral("  ATÉ  ") + o.toText;
    QString t;
    const bool venc = o.period == PeriodBy::Vencimento;
    const bool lanc = o.period == PeriodBy::Lancamento;
    // each match replaces the one before, as the layout always tested them
    if (venc && o.condition == Condition::AReceber)
        t = QStringLiteral("CONTAS A RECEBER COM VENCIMENTO ENTRE:  ") + between;
    if (venc && o.condition == Condition::Liquidadas)
        t = QStringLiteral("CONTAS RECEBIDAS COM VENCIMENTO ENTRE:  ") + between;
    if (venc && o.condition == Condition::Todas)
        t = QStringLiteral("CONTAS A RECEBER E RECEBIDAS COM VENCIMENTO ENTRE:  ") + between;
    if (lanc && o.condition == Condition::AReceber)
        t = QStringLiteral("CONTAS A RECEBER COM DATA DE LANÇAMENTO ENTRE:  ") + between;
    if (lanc && o.condition == Condition::Liquidadas)
        t = QStringLiteral("CONTAS RECEBIDAS COM DATA DE LANÇAMENTO ENTRE:  ") + between;
    if (lanc && o.condition == Condition::Todas)
        t = QStringLiteral("CONTAS A RECEBER E RECEBIDAS COM DATA DE LANÇAMENTO ENTRE:  ") + between;
    // Tests the period alone, so it serves each condition except the two that replace it below.
    if (o.period == PeriodBy::Realizacao)
        t = QStringLiteral("CONTAS LANÇADAS NO PERÍODO DE:  ") + between;
    if (o.period == PeriodBy::Pagamento && o.condition == Condition::Liquidadas)
        t = QStringLiteral("CONTAS RECEBIDAS COM DATA DE PAGAMENTO ENTRE:  ") + between;
    // The last two tests look at the condition alone and so override a title chosen by period: due
    // date with Condition::Recebidas prints "VALORES RECEBIDOS NO PERÍODO DE:".
    if (o.condition == Condition::Recebidas)
        t = QStringLiteral("VALORES RECEBIDOS NO PERÍODO DE:  ") + until;
    if (o.condition == Condition::Protestados)
        t = QStringLiteral("TITULOS PROTESTADOS NO PERÍODO DE:  ") + until;
    return t;
}

TF_Ctarec1::TF_Ctarec1(const ReceivablesOptions& o, const ReceivablesPrintData& data, const QString& obraLine,
                       bool withPaymentForms)
    : rows_(data.rows)
{
    title = QStringLiteral("Contas a Receber");
    page = PageSetup::letter();
    // Swaps width and height. Upright Letter is about 216 mm wide, too narrow for the 259 mm the
    // columns and rules take.
    page.paperMm.transpose();
    lastPageFooter = true;

    QFont bold = reportFont(10, true);
    QFont small = reportFont(7);
    QFont smallBold = reportFont(7, true);

    // The 24 mm hold, from the top, the title, the job site at 7, a rule at 15, the captions at 17
    // and a rule at 22. A line added here has to fit between these.
    Band* header = addBand(BandKind::PageHeader, mm(24));
    header->addLine(QRectF(0, 0, mm(259), 0));
    Label* t = header->addLabel(QRectF(mm(0), mm(1), mm(200), mm(5)), ctarecTitle(o), bold);
    t->name = QStringLiteral("QRTitulo");
    if (!obraLine.isEmpty()) {
        Label* ob = header->addLabel(QRectF(mm(0), mm(7), mm(200), mm(5)), obraLine, reportFont(8, true));
        ob->name = QStringLiteral("QRObra");
    }
    header->addLabel(QRectF(mm(225), mm(1), mm(12), mm(4)), QStringLiteral("Pag.:"), small);
    header->add<SysData>(QRectF(mm(238), mm(1), mm(20), mm(4)), SysData::Kind::PageNumber)->font = small;
    header->addLabel(QRectF(mm(225), mm(5), mm(12), mm(4)), QStringLiteral("Data:"), small);
    header->add<SysData>(QRectF(mm(238), mm(5), mm(20), mm(4)), SysData::Kind::Date)->font = small;
    header->addLabel(QRectF(mm(225), mm(9), mm(12), mm(4)), QStringLiteral("Hora:"), small);
    header->add<SysData>(QRectF(mm(238), mm(9), mm(20), mm(4)), SysData::Kind::Time)->font = small;
    header->addLine(QRectF(0, mm(15), mm(259), 0));

    // One column of the print, x and w in millimetres. A null mask marks a text column; a mask
    // makes it an amount, aligned right and totalled in the summary.
    struct Col {
        const char* caption;
        const char* field;
        double x, w;
        const char* mask;  // amounts right-aligned
    };
    // Each column starts 1 mm after the one before it ends: Pedido takes 0 to 11 and Cliente
    // starts at 12. The last ends at 215 + 44 = 259, the length of the rules, so widening one
    // means narrowing another.
    const char* money = "#########,0.00";
    // Laid out to the landscape Letter sheet: the seller's name and the
    // payment form print whole inside the margins; the client is clipped.
    const Col cols[] = {{"Pedido", "C_VENDA", 0, 11, nullptr},
                        {"Cliente", "CLIENTE_TXT", 12, 32, nullptr},
                        {"Dt.Venda.", "DTLAN", 45, 14, nullptr},
                        {o.period == PeriodBy::Realizacao ? "Dt.Lcto" : "Dt.Vcto.", "DT_COL", 60, 14, nullptr},
                        {"Dt.Pgto.", "DTPGTO", 75, 14, nullptr},
                        {"Vr. Parc.", "VALOR_PA", 90, 17, money},
                        {"Juros", "JUROS", 108, 14, money},
                        {"Vr. Desc.", "CARTORIO", 123, 14, money},
                        {"Vr. Pago", "VALOR_PG", 138, 17, money},
                        {"Aberto", "ABERTO_L", 156, 17, money},
                        {"Parc", "SEQU", 174, 6, nullptr},
                        {"Localização", "FORMA", 181, 27, nullptr},
                        {"", "EM", 209, 5, nullptr},
                        {"Vendedor", "VEND", 215, 44, nullptr}};
    Band* detail = setDetail(&rows_, mm(4));
    detail->name = QStringLiteral("QRSubDetail1");
    // Caption and field take the same x and w, which keeps each heading over its values.
    for (const Col& c : cols) {
        // The captions hold accented letters and are decoded as UTF-8; the field names are plain
        // ASCII, for which Latin-1 is enough.
        Label* h = header->addLabel(QRectF(mm(c.x), mm(17), mm(c.w), mm(4)), QString::fromUtf8(c.caption), smallBold);
        auto* d = detail->add<DataText>(QRectF(mm(c.x), 0, mm(c.w), mm(4)), &rows_, QLatin1String(c.field),
                                        c.mask ? QLatin1String(c.mask) : QString());
        d->name = QLatin1String(c.field);
        d->font = small;
        // A fixed width keeps a long text out of the next column and gives right-aligned amounts a
        // steady edge.
        d->autoSize = false;
        if (c.mask) {
            h->alignment = Qt::AlignRight;
            d->alignment = Qt::AlignRight;
        }
        lineTexts_.push_back(d);
    }
    header->addLine(QRectF(0, mm(22), mm(259), 0));
    detail->onBeforePrint(this, &TF_Ctarec1::QRSubDetail1BeforePrint);

    // totals, then the open amount per payment form
    const int forms = withPaymentForms ? int(data.paymentForms.size()) : 0;
    // Each payment form adds 4 mm. With three forms the band is 21 mm high, the last form starts
    // at 15 and the closing rule lies at 19.5.
    Band* summary = addBand(BandKind::Summary, mm(9 + 4 * forms));
    summary->addLine(QRectF(0, mm(0.5), mm(259), 0));
    summary->addLabel(QRectF(mm(49), mm(1.5), mm(40), mm(4)), QStringLiteral("Valores Totais...:"), smallBold);
    // Text columns are skipped; each amount is summed over the same rows and printed under its own
    // column.
    for (const Col& c : cols) {
        if (!c.mask)
            continue;
        auto* s = summary->add<MoneySum>(QRectF(mm(c.x), mm(1.5), mm(c.w), mm(4)), &rows_, QLatin1String(c.field),
                                         QLatin1String(c.mask));
        s->name = QStringLiteral("Total_") + QLatin1String(c.field);
        s->font = smallBold;
        s->alignment = Qt::AlignRight;
        s->autoSize = false;
    }
    summary->addLine(QRectF(0, mm(6), mm(259), 0));
    // These sums arrive ready in data, so they are formatted here as plain labels instead of being
    // added up by the report.
    for (int i = 0; i < forms; ++i) {
        const PaymentFormSum& f = data.paymentForms[i];
        Label* n = summary->addLabel(QRectF(mm(0), mm(7 + 4 * i), mm(60), mm(4)), f.name, small);
        n->name = QStringLiteral("QRFormaNome");
        Label* v = summary->addLabel(QRectF(mm(61), mm(7 + 4 * i), mm(25), mm(4)),
                                     kit::text::formatFloat(QStringLiteral("##########,0.00"), f.amount), small);
        v->name = QStringLiteral("QRFormaValor");
        v->alignment = Qt::AlignRight;
        v->autoSize = false;
    }
    // the report closes with a rule under the payment forms
    summary->addLine(QRectF(0, mm(7.5 + 4 * forms), mm(259), 0))->name = QStringLiteral("QRFechamento");
}

// Runs before each detail line. The same controls print every row, so black has to be set as well
// as red, or the rows after a credit would stay red. Zero prints in black.
void TF_Ctarec1::QRSubDetail1BeforePrint(Band&, bool&)
{
    // a negative instalment (a credit to the client) prints in red
    const bool negative = rows_.value(rows_.currentRow(), QStringLiteral("VALOR_PA")).toDouble() < 0;
    for (TextControl* c : lineTexts_)
        c->color = negative ? Qt::red : Qt::black;
}

}  // namespace reports::receivables
