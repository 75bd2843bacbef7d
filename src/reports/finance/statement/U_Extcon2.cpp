/*
 * Lays out a current-account statement as a master-detail report, entirely inside the constructor.
 * The account list becomes rows_, which feeds the account band and section footer and whose
 * current row tells moves_ which movements to hand to the sub-detail band. Balances and the grand
 * total are taken during construction, but movements are looked up later through the accounts_
 * reference. The caller's vector must therefore stay alive and unchanged while the report is in
 * use.
 */
#include "reports/finance/statement/U_Extcon2.h"

#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace reports::statement {

using namespace kit::report;

namespace {
const QString kExtcon2Amount = QStringLiteral("#########,0.00");
// Opening, closing and summed balances use this wider mask; the running balance in the SALDO
// column takes kExtcon2Amount like the credit and debit beside it.
const QString kExtcon2Balance = QStringLiteral("###########,0.00");
}  // namespace

TF_Extcon2::TF_Extcon2(const QVector<AccountMovements>& accounts, const QString& company, const QString& fromText,
                       const QString& toText, std::optional<int> preprintedHeader)
    : accounts_(accounts)
{
    title = QStringLiteral("Extrato de Conta Corrente");
    page = PageSetup::letter();
    const QFont small = reportFont(7);
    const QFont smallBold = reportFont(7, true);
    const QFont bold = reportFont(8, true);

    Band* header = addBand(BandKind::PageHeader, mm(20), QStringLiteral("QRBand1"));
    leaveHeaderBlank(preprintedHeader);
    header->addLabel(QRectF(0, 0, mm(150), mm(5)), company, reportFont(10, true));
    header
        ->addLabel(QRectF(0, mm(6), mm(160), mm(5)),
                   QStringLiteral("Movimento das Contas Referente ao Período de  ") + fromText +
                       QStringLiteral("  Até  ") + toText,
                   bold)
        ->name = QStringLiteral("QRLabel2");
    const std::pair<const char*, SysData::Kind> sys[] = {
        {"Pag.:", SysData::Kind::PageNumber}, {"Data:", SysData::Kind::Date}, {"Hora:", SysData::Kind::Time}};
    for (int i = 0; i < 3; ++i) {
        header->addLabel(QRectF(mm(165), mm(4 * i), mm(9), mm(4)), QString::fromUtf8(sys[i].first), small);
        header->add<SysData>(QRectF(mm(175), mm(4 * i), mm(20), mm(4)), sys[i].second)->font = small;
    }
    header->addLine(QRectF(0, mm(13), mm(196), 0));

    QVector<QVariantMap> rows;
    Money total;
    // One row per account in the order of accounts, even without movements. moves_.pick uses the
    // row index to look into accounts_, so skipping or sorting here would show another account's
    // lines.
    for (const AccountMovements& a : accounts) {
        rows.push_back({{QStringLiteral("CONTA"), a.conta},
                        {QStringLiteral("DESCRI"), a.descri},
                        {QStringLiteral("ANTERIOR"), QVariant(a.saldoAnterior)},
                        {QStringLiteral("ATUAL"), QVariant(a.saldoAtual)}});
        total += a.saldoAtual;
    }
    rows_.setRows(rows);
    Band* account = setDetail(&rows_, mm(6), QStringLiteral("QRBand2"));
    const auto text = [&](Band* b, const RowSource* src, double x, double y, double w, const char* field,
                          const QString& mask, const QFont& font) {
        auto* t = b->add<DataText>(QRectF(mm(x), mm(y), mm(w), mm(4)), src, QString::fromLatin1(field), mask);
        t->name = QString::fromLatin1(field);
        t->font = font;
        t->autoSize = false;
        if (!mask.isEmpty())
            t->alignment = Qt::AlignRight;
        return t;
    };
    account->addLine(QRectF(0, mm(0.5), mm(196), 0));
    text(account, &rows_, 0, 1.5, 18, "CONTA", {}, bold);
    text(account, &rows_, 19, 1.5, 50, "DESCRI", {}, bold);
    account->addLabel(QRectF(mm(95), mm(1.5), mm(25), mm(4)), QStringLiteral("Saldo Anterior:"), bold);
    text(account, &rows_, 120, 1.5, 25, "ANTERIOR", kExtcon2Balance, bold);

    struct Col {
        const char* caption;
        const char* field;
        double x, w;
        bool amount;
    };
    // Positions are in millimetres with a 1 mm gap: Crédito covers 78 to 97 and Débito starts at
    // 98. The last column ends at 182 + 14 = 196, the length of the ruled lines, so widening one
    // means narrowing another.
    const Col cols[] = {{"Data", "DTLAN", 0, 16, false},    {"Histórico", "HISTORICO", 17, 60, false},
                        {"Crédito", "CREDI", 78, 19, true}, {"Débito", "DEBIT", 98, 19, true},
                        {"Saldo", "SALDO", 118, 21, true},  {"Conta", "CONTA", 140, 13, false},
                        {"Doc.", "NUMD", 154, 13, false},   {"N.Cheque", "N_CHEQUE", 168, 13, false},
                        {"", "PLCON_NOME", 182, 14, false}};
    // Captures this, so the report must keep its address while the callback can run. currentRow()
    // indexes accounts_ directly and has to be a valid account row at that moment.
    moves_.pick = [this] { return &accounts_[rows_.currentRow()].movements; };
    Section& lines = addSubDetail(&moves_, mm(4), QStringLiteral("QRSubDetail1"));
    for (const Col& c : cols) {
        Label* h = header->addLabel(QRectF(mm(c.x), mm(14.5), mm(c.w), mm(4)), QString::fromUtf8(c.caption), smallBold);
        auto* d = text(lines.detail, &moves_, c.x, 0, c.w, c.field, c.amount ? kExtcon2Amount : QString(), small);
        // Amount captions get right alignment and a fixed width to match what text() does for the
        // masked values below them.
        if (c.amount) {
            h->alignment = Qt::AlignRight;
            h->autoSize = false;
        }
        (void)d;
    }
    header->addLine(QRectF(0, mm(19), mm(196), 0));
    // each account's lines: white, then pale straw, in turn
    lines.detail->shading = Shading{Qt::white, QColor(0xED, 0xED, 0xD8), true};

    Band* footer = addSectionFooter(lines, mm(5), QStringLiteral("QRBand3"));
    footer->addLabel(QRectF(mm(95), mm(0.5), mm(22), mm(4)), QStringLiteral("Saldo Atual:"), bold);
    // Position 118 and width 21 repeat those of the SALDO column, so the closing balance stands
    // under the running balances; the summary total uses the same pair.
    text(footer, &rows_, 118, 0.5, 21, "ATUAL", kExtcon2Balance, bold);

    Band* summary = addBand(BandKind::Summary, mm(8), QStringLiteral("QRBand4"));
    summary->addLine(QRectF(0, mm(1), mm(196), 0));
    summary->addLabel(QRectF(mm(85), mm(2.5), mm(32), mm(4)), QStringLiteral("Saldo das Contas:"), bold);
    Label* l = summary->addLabel(QRectF(mm(118), mm(2.5), mm(21), mm(4)),
                                 kit::text::formatFloat(kExtcon2Balance, total), bold);
    l->name = QStringLiteral("QRSaldoContas");
    l->alignment = Qt::AlignRight;
    l->autoSize = false;
}

}  // namespace reports::statement
