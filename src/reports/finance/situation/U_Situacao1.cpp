/*
 * Lays out the printed situation from texts that are already formatted; no figure is computed
 * here. Static tables pair each printed caption with the name of the screen label whose text goes
 * beside it. The constructor builds a page header and one body band, and places three blocks in
 * it, each with a period column on the left and an overall column on the right. A running position
 * in millimetres carries from block to block and finally sets the band's height.
 */
#include "reports/finance/situation/U_Situacao1.h"

#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/Units.h"

namespace reports::situation {

using namespace kit::report;

namespace {

// One printed line, looked up by name and not by position on the screen.
struct Line {
    const char* caption;
    const char* label;  // the screen's value label
};

// The tables are passed as bare pointers, so the line counts given to `column` below must match
// their lengths: 8 for receivables, 4 for payables, 6 for results.
const Line kReceberPeriodo[] = {
    {"A Vencer no Período:", "LabelRAVencerPeriodo"},    {"Vencidas no Período:", "LabelRVencidasPeriodo"},
    {"Juros no Período:", "LabelRJurosPeriodo"},         {"Cartório no Período:", "LabelRCartorioPeriodo"},
    {"Tarífas no Período:", "LabelRTarifasPeriodo"},     {"Multas no Período:", "LabelRMultasPeriodo"},
    {"Recebidas no Período:", "LabelRRecebidasPeriodo"}, {"Total a Receber:", "LabelRTotalAReceber"}};
const Line kReceberGeral[] = {
    {"Total a Vencer:", "LabelRTotalAVencer"},    {"Total Vencidas:", "LabelRTotalVencidas"},
    {"Total de Juros:", "LabelRTotalJuros"},      {"Total em Cartório:", "LabelRTotalCartorio"},
    {"Total de Tarifas:", "LabelRTotalTarifas"},  {"Total de Multas:", "LabelRTotalMultas"},
    {"Total Recebidas:", "LabelRTotalRecebidas"}, {"Total Geral:", "LabelRTotalGeral"}};
const Line kPagarPeriodo[] = {{"A Vencer no Período:", "LabelPAVencerPeriodo"},
                              {"Vencidas no Período:", "LabelPVencidasPeriodo"},
                              {"Pagas no Período:", "LabelPPagasPeriodo"},
                              {"Total a Pagar:", "LabelPTotalAPagar"}};
const Line kPagarGeral[] = {{"Total a Vencer:", "LabelPTotalAVencer"},
                            {"Total Vencidas:", "LabelPTotalVencidas"},
                            {"Total Pagas:", "LabelPTotalPagas"},
                            {"Total Geral:", "LabelPTotalGeral"}};
// The result has to stay the last entry in both result tables, because `column` colours only the
// final line.
const Line kResultadoPeriodo[] = {
    {"Receber a vencer", "LabelAVencerReceberPeriodo"}, {"Receber Vencidas", "LabelVencidasReceberPeriodo"},
    {"Pagar a Vencer", "LabelAVencerPagarPeriodo"},     {"Pagar Vencidas", "LabelVencidasPagarPeriodo"},
    {"Saldo das Contas", "LabelSaldoContasPeriodo"},    {"Resultado", "LabelResultadoPeriodo"}};
const Line kResultadoGeral[] = {
    {"Receber a vencer", "LabelAVencerReceberGeral"}, {"Receber Vencidas", "LabelVencidasReceberGeral"},
    {"Pagar a Vencer", "LabelAVencerPagarGeral"},     {"Pagar Vencidas", "LabelVencidasPagarGeral"},
    {"Saldo das Contas", "LabelSaldoContasGeral"},    {"Valor Apurado", "LabelResultadoGeral"}};

}  // namespace

TF_Situacao1::TF_Situacao1(const QMap<QString, QString>& texts, const QString& caption, const QString& company,
                           const QColor& resultadoPeriodo, const QColor& resultadoGeral,
                           std::optional<int> preprintedHeader)
{
    title = QStringLiteral("Situação Financeira - relatório");
    page = PageSetup::a4();
    const QFont f = reportFont(9);
    const QFont bold = reportFont(9, true);
    const QFont head = reportFont(11, true);

    Band* header = addBand(BandKind::PageHeader, mm(16), QStringLiteral("QRBand1"));
    leaveHeaderBlank(preprintedHeader);
    header->addLabel(QRectF(0, 0, mm(150), mm(6)), company, reportFont(10, true));
    header->addLabel(QRectF(mm(160), 0, mm(10), mm(5)), QStringLiteral("Data:"), reportFont(8));
    header->add<SysData>(QRectF(mm(170), 0, mm(20), mm(5)), SysData::Kind::Date)->font = reportFont(8);
    header->addLabel(QRectF(0, mm(7), mm(180), mm(5)), caption, bold)->name = QStringLiteral("QRCaption");
    header->addLine(QRectF(0, mm(14), mm(190), 0));

    // The 200 mm are provisional; the height is set again once the last block has been placed.
    Band* body = addBand(BandKind::Title, mm(200), QStringLiteral("QRBand2"));
    double y = 0;
    // Prints a heading at `top` and `n` lines under it, and returns the position just below the
    // last one. All positions are in millimetres until mm() converts them. `last` colours the
    // final value; its default QColor is invalid, which means no special colour.
    const auto column = [&](double x, double top, const char* heading, const Line* lines, int n,
                            const QColor& last = QColor()) {
        body->addLabel(QRectF(mm(x), mm(top), mm(60), mm(5)), QString::fromUtf8(heading), bold);
        for (int i = 0; i < n; ++i) {
            // The lines start 6 mm under the heading and are 5 mm apart: with top 7 they stand at
            // 13, 18, 23 and so on.
            const double yy = top + 6 + 5 * i;
            // The captions contain accented letters and are decoded as UTF-8; the label names are
            // plain ASCII, for which Latin-1 is enough.
            body->addLabel(QRectF(mm(x), mm(yy), mm(50), mm(5)), QString::fromUtf8(lines[i].caption), f);
            // A name absent from `texts` prints "0.00", so a mistyped key shows up as a zero and
            // not as an error.
            Label* v = body->addLabel(QRectF(mm(x + 50), mm(yy), mm(32), mm(5)),
                                      texts.value(QString::fromLatin1(lines[i].label), QStringLiteral("0.00")), f);
            v->name = QString::fromLatin1(lines[i].label);
            // Every value box runs from x + 50 to x + 82, so the right-aligned amounts of a column
            // share one edge.
            v->alignment = Qt::AlignRight;
            v->autoSize = false;
            if (i == n - 1 && last.isValid()) {
                v->color = last;
                v->font = bold;
            }
        }
        return top + 6 + 5 * n;
    };
    body->addLabel(QRectF(0, mm(y), mm(60), mm(6)), QStringLiteral("A RECEBER"), head);
    // The next block starts below the longer of the two columns. Both end at 7 + 6 + 5 * 8 = 53
    // here, so "A PAGAR" begins at 57.
    y = std::max(column(0, y + 7, "Por Período:", kReceberPeriodo, 8), column(95, y + 7, "Geral", kReceberGeral, 8));
    y += 4;
    body->addLabel(QRectF(0, mm(y), mm(60), mm(6)), QStringLiteral("A PAGAR"), head);
    y = std::max(column(0, y + 7, "Por Período:", kPagarPeriodo, 4), column(95, y + 7, "Geral", kPagarGeral, 4));
    y += 4;
    body->addLabel(QRectF(0, mm(y), mm(60), mm(6)), QStringLiteral("RESULTADO"), head);
    y = std::max(column(0, y + 7, "Por Período:", kResultadoPeriodo, 6, resultadoPeriodo),
                 column(95, y + 7, "Geral", kResultadoGeral, 6, resultadoGeral));
    // With the present tables the payables end at 90 and the results at 137, which makes the band
    // 139 mm high.
    body->height = mm(y + 2);
}

}  // namespace reports::situation
