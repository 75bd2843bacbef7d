/*
 * Prints a consultation's documents, one detail line each, and closes with a block of counts and
 * values. The constructor runs documentListing once and keeps its result: the lines feed the
 * detail band, the summary feeds the closing one. It lays out empty labels and keeps pointers to
 * them, and the two BeforePrint handlers write the captions as each band is about to print.
 * Amounts are therefore formatted at print time from rows already in memory, without another
 * query.
 */
#include "sales/consult/lists/U_Relped.h"

#include "kit/db/Transaction.h"
#include "kit/text/Format.h"

namespace sales::consult {

using namespace kit::report;
using kit::text::formatFloat;
using kit::text::Money;

namespace {

constexpr double kRelpedPageWidth = 1047;  // A4 landscape within 10 mm margins
const QColor kRelpedShade(238, 238, 238);

}  // namespace

// Makes an empty label in the small font; its caption is left for a BeforePrint handler. The size
// is fixed so that an aligned figure stays within its column.
Label* TF_Relped::label(Band* b, const QString& name, double x, double y, double w, Qt::Alignment a)
{
    Label* l = b->addLabel(QRectF(x, y, w, 14), {}, reportFont(8));
    l->name = name;
    l->autoSize = false;
    l->alignment = a;
    return l;
}

TF_Relped::TF_Relped(kit::db::Database& db, const Consultation& c)
{
    {
        // Needed only while the listing is collected; the rows and the summary outlive it in
        // listing_.
        kit::db::Transaction tr(db, kit::db::EndAction::Rollback);
        listing_ = documentListing(tr, c);
    }
    Qy_Movimento.setRows(listing_.lines);
    // Kept as a member because the detail handler needs it during printing, when the consultation
    // passed in may be gone.
    finalizados_ = c.finalizados;
    title = QStringLiteral("Relação de Orçamentos e Pedidos");
    page = PageSetup::a4Landscape();
    const QFont cap = reportFont(8, true);
    const Qt::Alignment right = Qt::AlignRight;

    Band* header = addBand(BandKind::PageHeader, 76, QStringLiteral("QRBand1"));
    Label* titulo = header->addLabel(QRectF(0, 2, 700, 18),
                                     c.finalizados ? QStringLiteral("RELAÇÃO DE PEDIDOS CONCLUIDOS")
                                                   : QStringLiteral("RELAÇÃO DE ORÇAMENTO E PEDIDOS"),
                                     reportFont(12, true));
    titulo->name = QStringLiteral("QRLabel1");
    header->add<SysData>(QRectF(900, 2, 147, 14), SysData::Kind::PageNumber, QStringLiteral("Pag.: "))->font =
        reportFont(8);
    header->add<SysData>(QRectF(900, 16, 147, 14), SysData::Kind::Date, QStringLiteral("Data: "))->font = reportFont(8);
    header->add<SysData>(QRectF(900, 30, 147, 14), SysData::Kind::Time, QStringLiteral("Data: "))->font = reportFont(8);
    Label* digitador = header->addLabel(QRectF(0, 24, 600, 14), QStringLiteral("Relação do Digitador: ") + c.digitador,
                                        reportFont(9, true));
    digitador->name = QStringLiteral("QRLabel2");
    // Without a typist's name the whole line is hidden, so its fixed text does not print alone.
    digitador->enabled = !c.digitador.isEmpty();
    header->addLine(QRectF(0, 54, kRelpedPageWidth, 1));
    // Left edge, width and right alignment of each heading repeat those of its detail column, so a
    // column must be moved in both places: "Valor" at 975 with width 72 stands over lbValor at 975
    // with width 72. The entry with a null text marks the column whose heading depends on
    // finalizados.
    const std::tuple<const char*, double, double, bool> headings[] = {{"Ped/Orç", 28, 50, false},
                                                                      {"Descr/Histórico", 80, 200, false},
                                                                      {"Rep. Comercial", 282, 100, false},
                                                                      {"D.(%)", 384, 45, true},
                                                                      {"Arquiteto", 432, 170, false},
                                                                      {"RT(%)", 604, 40, true},
                                                                      {"Vlr. RT.", 646, 60, true},
                                                                      {"MJ", 708, 30, true},
                                                                      {"Data", 746, 60, false},
                                                                      {"Total Bruto", 806, 74, true},
                                                                      {nullptr, 890, 80, false},
                                                                      {"Valor", 975, 72, true}};
    for (const auto& [text, x, w, toRight] : headings) {
        const QString t = text ? QString::fromUtf8(text)
                               : (c.finalizados ? QStringLiteral("Conclusão") : QStringLiteral("Marketing"));
        Label* l = header->addLabel(QRectF(x, 58, w, 14), t, cap);
        l->autoSize = false;
        if (toRight)
            l->alignment = right;
    }
    header->addLine(QRectF(0, 73, kRelpedPageWidth, 1));

    Band* detail = setDetail(&Qy_Movimento, 15, QStringLiteral("QRSubDetail1"));
    lbStatus = label(detail, QStringLiteral("lbStatus"), 0, 1, 12);
    lbMarca = label(detail, QStringLiteral("lbMarca"), 14, 1, 12);
    // Columns printed just as the row holds them are bound by field name. Those that need a
    // condition, a colour or a money format are plain labels filled by the handler.
    auto data = [&](const char* field, double x, double w, const QString& format = {}) {
        auto* d = detail->add<DataText>(QRectF(x, 1, w, 14), &Qy_Movimento, QString::fromLatin1(field), format);
        d->name = QString::fromLatin1(field);
        d->font = reportFont(8);
        d->autoSize = false;
        return d;
    };
    data("CODIGO", 28, 50);
    data("NOMCLI", 80, 200);
    data("VENDEDOR", 282, 100);
    lbDesc = label(detail, QStringLiteral("lbDesc"), 384, 1, 45, right);
    lbArquiteto = label(detail, QStringLiteral("lbArquiteto"), 432, 1, 170);
    lbRt = label(detail, QStringLiteral("lbRt"), 604, 1, 40, right);
    lbVlrRt = label(detail, QStringLiteral("lbVlrRt"), 646, 1, 60, right);
    lbMj = label(detail, QStringLiteral("lbMj"), 708, 1, 30, right);
    data("DATA", 746, 60, QStringLiteral("dd/MM/yyyy"));
    lbBruto = label(detail, QStringLiteral("lbBruto"), 806, 1, 74, right);
    lbMarketing = label(detail, QStringLiteral("lbMarketing"), 890, 1, 80);
    lbValor = label(detail, QStringLiteral("lbValor"), 975, 1, 72, right);
    // Starts at 15, below the line of columns, and so lies outside the band's initial height of
    // 15. The handler makes room for it when a document has a comment.
    lbComentario = label(detail, QStringLiteral("lbComentario"), 80, 15, 890);
    detail->shading = Shading{Qt::white, kRelpedShade};
    detail->onBeforePrint(this, &TF_Relped::QRSubDetail1BeforePrint);

    Band* summary = addBand(BandKind::Summary, 110, QStringLiteral("QRBand2"));
    summary->addLine(QRectF(0, 2, kRelpedPageWidth, 1));
    // Places one summary entry: the caption takes 120 units, the value the next 90 and, if asked
    // for, the share 50 more from x + 215, followed by a percent sign at x + 267. An entry is thus
    // at most 279 wide, and the first group, at 0, ends before the second one at 330. The share
    // pointer stays null without a share, and the summary handler tests it.
    auto figure = [&](const char* caption, const QString& name, double x, double y, bool withShare) {
        Label* l = summary->addLabel(QRectF(x, y, 120, 14), QString::fromUtf8(caption), cap);
        l->autoSize = false;
        Figure f{label(summary, name, x + 120, y, 90, right), nullptr};
        if (withShare) {
            f.share = label(summary, name + QStringLiteral("Pct"), x + 215, y, 50, right);
            summary->addLabel(QRectF(x + 267, y, 12, 14), QStringLiteral("%"), reportFont(8));
        }
        return f;
    };
    fOrcamentos = figure("N. ORÇAMENTOS:", QStringLiteral("lbOrcamentos"), 0, 8, true);
    fDescPerd = figure("N. DESC/PERD.", QStringLiteral("lbDescPerd"), 0, 24, true);
    fPedidos = figure("N. PEDIDOS:", QStringLiteral("lbPedidos"), 0, 40, true);
    fCancel = figure("N. CANCEL.:", QStringLiteral("lbCancel"), 0, 56, true);
    fTodos = figure("TODOS:", QStringLiteral("lbTodos"), 0, 72, false);
    fBruto = figure("VLR. TOTAL BRUTO:", QStringLiteral("lbVlrBruto"), 330, 8, false);
    fVlrOrc = figure("VLR. ORÇAMENTOS:", QStringLiteral("lbVlrOrc"), 330, 24, true);
    fVlrDescart = figure("VLR. DESCART.", QStringLiteral("lbVlrDescart"), 330, 40, true);
    fVlrPed = figure("VLR. PEDIDOS:", QStringLiteral("lbVlrPed"), 330, 56, true);
    fVlrCancel = figure("VLR. CANCEL.:", QStringLiteral("lbVlrCancel"), 330, 72, true);
    fValorTotal = figure("VALOR TOTAL:", QStringLiteral("lbValorTotal"), 330, 88, false);
    fMedDesc = figure("Med.Desc.(%):", QStringLiteral("lbMedDesc"), 720, 8, false);
    fTotal = figure("Total", QStringLiteral("lbTotal"), 720, 24, false);
    fRt = figure("RT", QStringLiteral("lbRT"), 720, 40, false);
    fTotalRt = figure("TOTAL - RT", QStringLiteral("lbTotalRT"), 720, 56, false);
    summary->onBeforePrint(this, &TF_Relped::QRBand2BeforePrint);
}

// Fills the labels from the current row. The same label objects serve every document, so each
// caption, colour and flag is set on every call, also when the value is blank; a skipped one would
// show the previous document's.
void TF_Relped::QRSubDetail1BeforePrint(Band& band, bool&)
{
    auto v = [this](const char* f) { return Qy_Movimento.value(QString::fromLatin1(f)); };
    const QString money = QStringLiteral("#########,0.00");
    lbStatus->caption = v("_STATUS").toString();
    lbStatus->color = v("_STATUS_RED").toBool() ? QColor(Qt::red) : QColor(Qt::black);
    lbMarca->caption = v("_MARK").toString();
    lbMarca->color = v("_MARK_RED").toBool() ? QColor(Qt::red) : QColor(Qt::black);
    // Only a null discount prints blank; a discount of zero prints as a figure. RT and MJ below
    // differ, since they go blank at zero too.
    lbDesc->caption = v("_DESC").isNull() ? QString() : formatFloat(money, v("_DESC").toDouble());
    lbArquiteto->caption = v("_ARQ").toString();
    // The percentage governs both RT columns: when it is zero or null, the commission amount is
    // left blank as well, even if the row holds one.
    const bool rt = v("IND_COMARQ").toDouble() > 0;
    lbRt->caption = rt ? formatFloat(money, v("IND_COMARQ").toDouble()) : QString();
    lbVlrRt->caption =
        rt ? formatFloat(QStringLiteral("############,0.00"), Money::fromVariant(v("COMISSAO_ARQ"))) : QString();
    lbMj->caption = v("IND_MJ").toDouble() > 0 ? formatFloat(money, v("IND_MJ").toDouble()) : QString();
    lbBruto->caption = formatFloat(QStringLiteral("##########,0.00"), Money::fromVariant(v("TOTAL_BRUTO")));
    // Under "Finalizados" the conclusion takes the marketing's place.
    lbMarketing->caption =
        finalizados_ ? displayText(v("CONCLUSAO"), QStringLiteral("dd/MM/yyyy")) : v("COLOCADOR").toString();
    lbValor->caption = formatFloat(QStringLiteral("##########,0.00"), Money::fromVariant(v("_VALOR")));
    const QString comment = v("COMENTARIO").toString();
    lbComentario->caption = comment;
    lbComentario->enabled = !comment.isEmpty();
    // The comment label spans 15 to 29, so 30 units hold both lines. The height is set back to 15
    // for a document without a comment, or it would keep the taller band of an earlier one.
    band.height = comment.isEmpty() ? 15 : 30;
}

// Writes the closing figures from the summary computed along with the lines; nothing is added up
// during printing, so they do not depend on the pages printed.
void TF_Relped::QRBand2BeforePrint(Band&, bool&)
{
    const DocumentListSummary& s = listing_.summary;
    const QString count = QStringLiteral("######,0"), value = QStringLiteral("######,0.00");
    const QString big = QStringLiteral("##########,0.00");
    // The number shown and the number whose share is taken are passed separately, and the share is
    // used only by a figure that has a label for it.
    auto countLine = [&](Figure& f, int n, int share) {
        f.value->caption = formatFloat(count, double(n));
        if (f.share)
            f.share->caption = formatFloat(value, s.countShare(share));
    };
    // Lost or discarded budgets are taken out here because they have the next line to themselves:
    // 10 budgets with 3 of them lost print as 7 and 3, not 10 and 3.
    countLine(fOrcamentos, s.budgets - s.lostOrDiscarded, s.budgets - s.lostOrDiscarded);
    countLine(fDescPerd, s.lostOrDiscarded, s.lostOrDiscarded);
    countLine(fPedidos, s.orders, s.orders);
    countLine(fCancel, s.cancelled, s.cancelled);
    // fTodos was made without a share label, so the 0 is never used.
    countLine(fTodos, s.rows, 0);
    fBruto.value->caption = formatFloat(big, s.gross);
    // The amount's counterpart of countLine: the share comes from the very amount printed, so one
    // argument is enough.
    auto valueLine = [&](Figure& f, Money m) {
        f.value->caption = formatFloat(value, m);
        if (f.share)
            f.share->caption = formatFloat(value, s.valueShare(m));
    };
    valueLine(fVlrOrc, s.budgetValue);
    valueLine(fVlrDescart, s.discardedValue);
    valueLine(fVlrPed, s.orderValue);
    valueLine(fVlrCancel, s.cancelledValue);
    // Discarded value is subtracted from the withLabour total: 1000 with 150 discarded prints 850.
    valueLine(fValorTotal, s.withLabour - s.discardedValue);
    fMedDesc.value->caption = formatFloat(QStringLiteral("#########,0.00"), s.meanDiscount());
    fTotal.value->caption = formatFloat(big, s.listed);
    fRt.value->caption = formatFloat(big, s.rt);
    // Derived here from the two amounts printed just above, so the three lines agree: 5000 less an
    // RT of 200 gives 4800.
    fTotalRt.value->caption = formatFloat(big, s.listed - s.rt);
}

}  // namespace sales::consult
