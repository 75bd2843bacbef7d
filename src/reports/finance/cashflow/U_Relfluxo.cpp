/*
 * Lays out the computed cash flow as a printed report. The constructor does all the work: it
 * flattens the days and their lines into two row sources, then adds the bands that read them. The
 * day rows drive the detail band, and a filtered sub-detail prints the lines of the current day.
 * Totals and opening balance are formatted into labels at once, while the day and line figures are
 * read from the row sources during printing.
 */
#include "reports/finance/cashflow/U_Relfluxo.h"

#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace reports::cashflow {

using namespace kit::report;

namespace {
const QString kRelfluxoAmount = QStringLiteral("#########,0.00");
}

TF_Relfluxo::TF_Relfluxo(const CashFlowData& data, const QString& company, const QString& fromText,
                         const QString& toText, std::optional<int> preprintedHeader)
{
    title = QStringLiteral("Fluxo de Caixa");
    page = PageSetup::letter();
    const QFont small = reportFont(8);
    const QFont bold = reportFont(8, true);

    QVector<QVariantMap> days;
    QVector<QVariantMap> lines;
    // DIA holds the day's index in `days`, the only link between the two row sources; both must be
    // filled in the same order. The amount goes under RECEBER or PAGAR according to the line's
    // kind, and the other column gets a zero Money.
    for (int i = 0; i < data.days.size(); ++i) {
        const CashFlowDay& d = data.days[i];
        days.push_back({{QStringLiteral("DTVEN"), d.data}, {QStringLiteral("SALDO_DIA"), QVariant(d.saldoDoDia)}});
        for (const CashFlowLine& l : d.lines) {
            const bool rec = l.kind == LineKind::Receber;
            lines.push_back({{QStringLiteral("DIA"), i},
                             {QStringLiteral("DESCRICAO"), l.descricao},
                             {QStringLiteral("RECEBER"), QVariant(rec ? l.valor : Money())},
                             {QStringLiteral("PAGAR"), QVariant(rec ? Money() : l.valor)},
                             {QStringLiteral("SALDO"), QVariant(l.saldo)}});
        }
    }
    days_.setRows(days);
    lines_.setRows(lines);

    Band* header = addBand(BandKind::PageHeader, mm(14), QStringLiteral("QRBand1"));
    leaveHeaderBlank(preprintedHeader);
    header->addLabel(QRectF(0, 0, mm(150), mm(5)), company, reportFont(10, true));
    header
        ->addLabel(QRectF(0, mm(6), mm(160), mm(5)),
                   QStringLiteral("FLUXO DE CAIXA DO PERIODO:   ") + fromText + QStringLiteral("   ATÉ   ") + toText,
                   bold)
        ->name = QStringLiteral("QRLabel2");
    // Three rows 4 mm apart start at 0, 4 and 8 mm, so the last ends at 12 mm, just above the rule
    // at 12.5 mm.
    const std::pair<const char*, SysData::Kind> sys[] = {
        {"Pag.:", SysData::Kind::PageNumber}, {"Data:", SysData::Kind::Date}, {"Hora:", SysData::Kind::Time}};
    for (int i = 0; i < 3; ++i) {
        header->addLabel(QRectF(mm(165), mm(4 * i), mm(9), mm(4)), QString::fromUtf8(sys[i].first), reportFont(7));
        header->add<SysData>(QRectF(mm(175), mm(4 * i), mm(20), mm(4)), sys[i].second)->font = reportFont(7);
    }
    header->addLine(QRectF(0, mm(12.5), mm(196), 0));

    // With autoSize off the box keeps its 28 mm, so right-aligned figures end at the same edge
    // whatever their length.
    const auto amount = [&](Band* b, double x, double y, const Money& v, const char* name) {
        Label* l = b->addLabel(QRectF(mm(x), mm(y), mm(28), mm(4)), kit::text::formatFloat(kRelfluxoAmount, v), bold);
        l->name = QString::fromLatin1(name);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
    };
    Band* titleBand = addBand(BandKind::Title, mm(7), QStringLiteral("QRBand2"));
    titleBand->addLabel(QRectF(0, mm(1), mm(40), mm(4)), QStringLiteral("Saldo das Contas"), bold);
    amount(titleBand, 120, 1, data.saldoContas, "QRSaldoContas");

    // A mask marks a numeric column and right-aligns it; an empty mask leaves the text at the
    // left. The control takes the field's name.
    const auto text = [&](Band* b, RowSource* src, double x, double w, const char* field, const QString& mask,
                          const QFont& font) {
        auto* t = b->add<DataText>(QRectF(mm(x), mm(0.5), mm(w), mm(4)), src, QString::fromLatin1(field), mask);
        t->name = QString::fromLatin1(field);
        t->font = font;
        t->autoSize = false;
        if (!mask.isEmpty())
            t->alignment = Qt::AlignRight;
    };
    Band* day = setDetail(&days_, mm(6), QStringLiteral("QRBand3"));
    day->addLine(QRectF(0, 0, mm(196), 0));
    text(day, &days_, 0, 25, "DTVEN", {}, bold);
    // These positions and the 28 mm width match the RECEBER, PAGAR and SALDO fields of the
    // sub-detail below; move them together.
    const std::pair<double, const char*> captions[] = {{60, "Receber"}, {90, "Pagar"}, {120, "Saldo"}};
    for (const auto& [x, caption] : captions) {
        Label* l = day->addLabel(QRectF(mm(x), mm(0.5), mm(28), mm(4)), QString::fromLatin1(caption), bold);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
    }

    // The filter asks for the current day each time it runs, so the same source yields other lines
    // for each day. With the third day current, currentRow() is 2 and the rows with DIA 2 pass.
    lines_.setFilter(
        [this](const QVariantMap& r) { return r.value(QStringLiteral("DIA")).toInt() == days_.currentRow(); });
    Section& sub = addSubDetail(&lines_, mm(5), QStringLiteral("QRSubDetail1"));
    sub.detail->shading = Shading{};
    text(sub.detail, &lines_, 5, 50, "DESCRICAO", {}, small);
    text(sub.detail, &lines_, 60, 28, "RECEBER", kRelfluxoAmount, small);
    text(sub.detail, &lines_, 90, 28, "PAGAR", kRelfluxoAmount, small);
    text(sub.detail, &lines_, 120, 28, "SALDO", kRelfluxoAmount, small);
    Band* dayEnd = addSectionFooter(sub, mm(6), QStringLiteral("QRBand4"));
    dayEnd->addLabel(QRectF(mm(60), mm(0.5), mm(40), mm(4)), QStringLiteral("Saldo do Dia"), bold);
    // Read from the day source, not the lines: the closing balance belongs to the day row, which
    // is still current when its footer prints.
    text(dayEnd, &days_, 120, 28, "SALDO_DIA", kRelfluxoAmount, bold);

    Band* summary = addBand(BandKind::Summary, mm(34), QStringLiteral("QRBand5"));
    summary->addLine(QRectF(0, mm(1), mm(196), 0));
    const std::tuple<const char*, Money, const char*> figures[] = {
        {"Valor à Receber no Período:", data.totalReceber, "QRTotalReceber"},
        {"Valor à Pagar no Período:", data.totalPagar, "QRTotalPagar"},
        {"Saldo:", data.saldoPeriodo(), "QRSaldoPeriodo"},
        {"Contas a receber antes do periodo:", data.receberAntes, "QRReceberAntes"},
        {"Contas a pagar antes do período", data.pagarVencidas, "QRPagarAntes"},
        {"Saldo Final", data.saldoFinal(), "QRSaldoFinal"}};
    // Six figures at 5 mm steps start at 2.5 mm and the last at 27.5 mm, ending at 31.5 mm inside
    // the 34 mm band. Another figure needs a taller band.
    double y = 2.5;
    for (const auto& [caption, value, name] : figures) {
        summary->addLabel(QRectF(mm(40), mm(y), mm(75), mm(4)), QString::fromUtf8(caption), bold);
        amount(summary, 120, y, value, name);
        y += 5;
    }
}

}  // namespace reports::cashflow
