/*
 * Lays out the printed statement, all of it in the constructor: page header, movement lines with
 * their totals, then the optional cheque lines, account lines and summary. Movements, cheques and
 * accounts are sub-details under a single master row and print in the order they are added. Detail
 * cells read their row source by field name at print time, while totals and summary figures are
 * formatted at once into fixed labels. The row sources are members because the cells keep pointers
 * to them.
 */
#include "reports/finance/statement/U_Extcon1.h"

#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace reports::statement {

using namespace kit::report;

namespace {

const QString kExtcon1Amount = QStringLiteral("#########,0.00");
const QString kExtcon1AccountAmount = QStringLiteral("########,0.00");

// The fixed width keeps the right edge where the column puts it, so amounts of different lengths
// line up. Taking the base type lets labels and data cells share the helper.
TextControl* right(TextControl* t)
{
    t->alignment = Qt::AlignRight;
    t->autoSize = false;
    return t;
}

}  // namespace

// The days and the account appear exactly as the form's text gives them; nothing is parsed or
// reformatted here.
QString extconTitle(const ExtconPrint& p)
{
    if (p.caixaGeral)
        return QStringLiteral("MOVIMENTO DE CAIXA NO PERÍODO DE:   ") + p.fromText + QStringLiteral("   ATÉ   ") +
               p.toText;
    return QStringLiteral("EXTRATO DA CONTA ") + p.contaText + QStringLiteral("  NO PERÍODO DE:   ") + p.fromText +
           QStringLiteral("   ATÉ   ") + p.toText;
}

// moves_ points into data_, the report's own copy, and not into the parameter, which may be gone
// by print time. This needs data_ declared before moves_ in the class, since members are built in
// declaration order.
TF_Extcon1::TF_Extcon1(const StatementData& data, const ExtconPrint& p) : data_(data), moves_(&data_.movements)
{
    title = QStringLiteral("Extrato de Conta Corrente");
    page = PageSetup::letter();
    const QFont small = reportFont(7);
    const QFont smallBold = reportFont(7, true);
    const QFont bold = reportFont(8, true);

    Band* header = addBand(BandKind::PageHeader, mm(25), QStringLiteral("QRBand1"));
    leaveHeaderBlank(p.preprintedHeader);
    header->addLabel(QRectF(0, 0, mm(150), mm(5)), p.company, reportFont(10, true))->name = QStringLiteral("QRLabel1");
    header->addLabel(QRectF(0, mm(6), mm(160), mm(5)), extconTitle(p), bold)->name = QStringLiteral("QRLabel2");
    header->addLabel(QRectF(0, mm(12), mm(40), mm(4)), QStringLiteral("Saldo Anterior.............."), smallBold);
    Label* anterior = header->addLabel(QRectF(mm(41), mm(12), mm(25), mm(4)),
                                       kit::text::formatFloat(kExtcon1Amount, data.saldoAnterior), smallBold);
    anterior->name = QStringLiteral("QRSaldoAnterior");
    right(anterior);
    const std::pair<const char*, SysData::Kind> sys[] = {
        {"Pag.:", SysData::Kind::PageNumber}, {"Data:", SysData::Kind::Date}, {"Hora:", SysData::Kind::Time}};
    // Caption and value pairs are stacked 4 mm apart, at 0, 4 and 8 mm from the top.
    for (int i = 0; i < 3; ++i) {
        header->addLabel(QRectF(mm(165), mm(4 * i), mm(9), mm(4)), QString::fromUtf8(sys[i].first), small);
        header->add<SysData>(QRectF(mm(175), mm(4 * i), mm(20), mm(4)), sys[i].second)->font = small;
    }
    header->addLine(QRectF(0, mm(18), mm(196), 0));

    struct Col {
        const char* caption;
        const char* field;
        double x, w;
        bool amount;
    };
    // Positions are in millimetres and fill the 196 mm of the ruled lines: the last column starts
    // at 189 and is 7 wide. A column must begin after the previous one ends, as credit does by
    // ending at 101 with debit starting at 102. Each field must be a name MovementRows::value
    // knows, or printing a row throws. The sixth column shows the account when all accounts are
    // listed, and PLCON when the account is already in the title.
    const Col cols[] = {{"Data", "DTLAN", 0, 16, false},
                        {"Histórico", "HISTORICO", 17, 64, false},
                        {"Crédito", "CREDI", 82, 19, true},
                        {"Débito", "DEBIT", 102, 19, true},
                        {"Saldo", "SALDO", 122, 21, true},
                        {p.caixaGeral ? "CONTA" : "C_CUSTO", p.caixaGeral ? "CONTA" : "PLCON", 145, 13, false},
                        {"Doc.", "NUMD", 159, 14, false},
                        {"N.Cheque", "N_CHEQUE", 174, 14, false},
                        {"Parc.", "PARC", 189, 7, false}};

    // the sections print in turn under one master row
    master_.setRows({QVariantMap()});
    // The master band has no height and its row no fields; it exists only so that the sections
    // below print once.
    setDetail(&master_, 0, QStringLiteral("QRBand5"));

    Section& lines = addSubDetail(&moves_, mm(4), QStringLiteral("QRBand2"));
    // Caption and cell take the same x and width from one entry, so a heading cannot drift from
    // its column.
    for (const Col& c : cols) {
        Label* h = header->addLabel(QRectF(mm(c.x), mm(19.5), mm(c.w), mm(4)), QString::fromUtf8(c.caption), smallBold);
        auto* d = lines.detail->add<DataText>(QRectF(mm(c.x), 0, mm(c.w), mm(4)), &moves_, QString::fromLatin1(c.field),
                                              c.amount ? kExtcon1Amount : QString());
        d->name = QString::fromLatin1(c.field);
        d->font = small;
        d->autoSize = false;
        if (c.amount) {
            right(h);
            right(d);
        }
    }
    header->addLine(QRectF(0, mm(24), mm(196), 0));
    // white, then the straw colour, in turn
    lines.detail->shading = Shading{Qt::white, QColor(0xDF, 0xDF, 0xBB)};

    // the totals; a single account adds its limit
    Band* totals = addSectionFooter(lines, mm(p.caixaGeral ? 6 : 15), QStringLiteral("QRBand3"));
    totals->addLine(QRectF(0, mm(0.5), mm(196), 0));
    totals->addLabel(QRectF(mm(17), mm(1.5), mm(60), mm(4)), QStringLiteral("TOTAIS................:"), smallBold);
    // Formats the amount immediately, so a later change to the data would not reach the label. The
    // name given here is how a label can be found again, and the returned label lets the caller
    // change its font.
    const auto figure = [&](Band* b, double x, double y, double w, const Money& v, const char* name,
                            const QString& mask = kExtcon1Amount) {
        Label* l = b->addLabel(QRectF(mm(x), mm(y), mm(w), mm(4)), kit::text::formatFloat(mask, v), smallBold);
        l->name = QString::fromLatin1(name);
        right(l);
        return l;
    };
    figure(totals, 82, 1.5, 19, data.totalCredi, "QRTotalCredito");
    figure(totals, 102, 1.5, 19, data.totalDebit, "QRTotalDebito");
    figure(totals, 122, 1.5, 21, data.saldoFinal, "QRSaldoFinal");
    // These two lines are why the footer is 15 mm here instead of 6: the last one starts at 10.5
    // and is 4 high, ending at 14.5.
    if (!p.caixaGeral) {
        totals->addLabel(QRectF(mm(82), mm(6), mm(30), mm(4)), QStringLiteral("Limite:"), smallBold);
        figure(totals, 122, 6, 21, data.limite, "QRLimite");
        totals->addLabel(QRectF(mm(82), mm(10.5), mm(30), mm(4)), QStringLiteral("Saldo c/Limite"), smallBold);
        // With a closing balance of -200.00 and a limit of 500.00 this prints 300.00.
        figure(totals, 122, 10.5, 21, data.limite + data.saldoFinal, "QRSaldoLimite");
    }

    if (p.chequesPre) {
        QVector<QVariantMap> rows;
        Money saldo = data.saldoFinal;
        for (const PreCheque& c : data.cheques) {
            // The balance carries on from the statement's closing balance, so each row depends on
            // the ones before it and the order of data.cheques matters.
            saldo += c.valor;
            rows.push_back({{QStringLiteral("CONTA"), c.conta},
                            {QStringLiteral("DTVEN"), c.dtven},
                            {QStringLiteral("DATA"), c.data},
                            {QStringLiteral("DOCUMENTO"), c.documento},
                            {QStringLiteral("VALOR"), QVariant(c.valor)},
                            {QStringLiteral("SALDO"), QVariant(saldo)}});
        }
        cheques_.setRows(rows);
        Band* b = addSubDetail(&cheques_, mm(5), QStringLiteral("QRSubDetail1")).detail;
        // The field name must match a key put into the rows above; the mask stays empty for dates
        // and text.
        const auto text = [&](double x, double w, const char* field, const QString& mask = {}) {
            auto* t =
                b->add<DataText>(QRectF(mm(x), mm(0.5), mm(w), mm(4)), &cheques_, QString::fromLatin1(field), mask);
            t->font = small;
            t->name = QStringLiteral("QRPre") + QString::fromLatin1(field);
            t->autoSize = false;
            return t;
        };
        // Each caption ends where its value starts, for example 27 + 9 = 36 for the due date, so
        // moving one means moving the other.
        b->addLabel(QRectF(0, mm(0.5), mm(10), mm(4)), QStringLiteral("Conta: "), smallBold);
        text(10, 16, "CONTA");
        b->addLabel(QRectF(mm(27), mm(0.5), mm(9), mm(4)), QStringLiteral("Venc.: "), smallBold);
        text(36, 16, "DTVEN");
        b->addLabel(QRectF(mm(53), mm(0.5), mm(9), mm(4)), QStringLiteral("Data : "), smallBold);
        text(62, 16, "DATA");
        b->addLabel(QRectF(mm(79), mm(0.5), mm(9), mm(4)), QStringLiteral("Doc. : "), smallBold);
        text(88, 18, "DOCUMENTO");
        b->addLabel(QRectF(mm(108), mm(0.5), mm(9), mm(4)), QStringLiteral("Valor:"), smallBold);
        right(text(117, 24, "VALOR", kExtcon1Amount));
        b->addLabel(QRectF(mm(145), mm(0.5), mm(9), mm(4)), QStringLiteral("Saldo:"), smallBold);
        right(text(154, 24, "SALDO", kExtcon1Amount));
    }

    if (p.caixaGeral) {
        QVector<QVariantMap> rows;
        // The account goes under the key HIST1 and its balance under VALOR_PA; the cells below use
        // those same keys.
        for (const AccountLine& a : data.accounts)
            rows.push_back({{QStringLiteral("HIST1"), a.conta},
                            {QStringLiteral("VALOR_PA"), QVariant(a.saldo)},
                            {QStringLiteral("DEBIT"), QVariant(a.debit)},
                            {QStringLiteral("CREDI"), QVariant(a.credi)}});
        accounts_.setRows(rows);
        Band* b = addSubDetail(&accounts_, mm(5), QStringLiteral("QRSubDetail2")).detail;
        const auto text = [&](double x, double w, const char* field, const QString& mask = {}) {
            auto* t =
                b->add<DataText>(QRectF(mm(x), mm(0.5), mm(w), mm(4)), &accounts_, QString::fromLatin1(field), mask);
            t->font = small;
            t->name = QStringLiteral("QRConta") + QString::fromLatin1(field);
            t->autoSize = false;
            return t;
        };
        b->addLabel(QRectF(0, mm(0.5), mm(12), mm(4)), QStringLiteral("Conta.:  "), smallBold);
        text(12, 25, "HIST1");
        b->addLabel(QRectF(mm(40), mm(0.5), mm(10), mm(4)), QStringLiteral("Saldo:"), smallBold);
        right(text(50, 25, "VALOR_PA", kExtcon1AccountAmount));
        // The sums are in the rows either way, but are printed only with this option, as otherwise
        // the account lines carry just the current balance.
        if (p.saldoNaData) {
            b->addLabel(QRectF(mm(80), mm(0.5), mm(11), mm(4)), QStringLiteral("Debito:"), smallBold);
            right(text(91, 25, "DEBIT", kExtcon1AccountAmount));
            b->addLabel(QRectF(mm(120), mm(0.5), mm(12), mm(4)), QStringLiteral("Crédito:"), smallBold);
            right(text(132, 25, "CREDI", kExtcon1AccountAmount));
        }

        // Seven lines of 4.5 mm starting at 2.5 bring y to 34. The extra cheque line then takes 34
        // to 38, hence the taller band when cheques are printed.
        Band* summary = addBand(BandKind::Summary, mm(p.chequesPre ? 43 : 38), QStringLiteral("QRBand4"));
        summary->addLine(QRectF(0, mm(1), mm(196), 0));
        const StatementFigures& f = data.figures;
        // The plus and minus signs are only caption text; each amount prints as it is held. The
        // third item names the label, and the names must stay unique for the lookup below to find
        // the right one.
        const std::tuple<const char*, Money, const char*> summaryLines[] = {
            {"Total de Vendas no Perído:", f.vendasPeriodo, "QRVendas"},
            {"(+) Receber a Vencer....:", f.receberAVencer, "QRReceberAVencer"},
            {"(+) Receber Vencidas...:", f.receberVencidas, "QRReceberVencidas"},
            {"(+) Saldo das Contas....:", data.saldoDasContas, "QRSaldoContas"},
            {"(-) Pagar a Vencer........:", f.pagarAVencer, "QRPagarAVencer"},
            {"(-) Pagar Vencidas.......:", f.pagarVencidas, "QRPagarVencidas"},
            {"Resultado....................:", data.resultado(), "QRResultado"}};
        double y = 2.5;
        for (const auto& [caption, value, name] : summaryLines) {
            summary->addLabel(QRectF(0, mm(y), mm(45), mm(4)), QString::fromUtf8(caption), bold);
            Label* l = figure(summary, 46, y, 30, value, name);
            l->font = bold;
            y += 4.5;
        }
        // The cast holds because figure created this control as a Label. The name must match the
        // last entry of summaryLines.
        Label* result = static_cast<Label*>(summary->control(QStringLiteral("QRResultado")));
        // A result of exactly zero counts as not positive and prints red.
        result->color = data.resultado().sign() > 0 ? Qt::blue : Qt::red;
        if (p.chequesPre) {
            // y still holds the position after the last summary line, so this goes directly under
            // the result. The cheques are shown beside it and change neither the result nor its
            // colour.
            summary->addLabel(QRectF(0, mm(y), mm(45), mm(4)), QStringLiteral("+ Pré:"), bold);
            figure(summary, 46, y, 30, data.chequesTotal(), "QRPre")->font = bold;
        }
    }
}

}  // namespace reports::statement
