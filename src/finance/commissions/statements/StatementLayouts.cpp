/*
 * Lays out the printed account statements and the list of balances to pay. StatementLayout turns
 * the statement into one flat list of rows, each marked with a Kind, and feeds them through a
 * single detail band; before each row prints, lineBeforePrint fills the shared labels, shows those
 * that fit the row's Kind and sets the band's height. Rows and callback therefore have to agree on
 * the field names. TF_RelRTpg needs no callback: its controls read their fields straight from the
 * rows, and the summary adds up the balances.
 */
#include "finance/commissions/statements/StatementLayouts.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"
#include "kit/text/Format.h"

namespace finance::commissions::statements {

using namespace kit::report;

namespace {

const QString kAmount = QStringLiteral("#########,0.00");
const QString kOpening = QStringLiteral("##########,0.00");
// The RT list's lines alternate white (the first) and this pale khaki.
const QColor kShade(228, 228, 203);

// What each printed line of a statement is.
enum Kind { Line = 0, Available, SectionHead, Future };

QString amount(const Money& m)
{
    return kit::text::formatFloat(kAmount, m);
}

// An invalid date gives empty text, so a line without a date leaves its column blank.
QString dateText(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Turns a statement line into ready text under the keys lineBeforePrint reads. The amount goes
// into one column only: a debit of 50 fills DEBITO and leaves CREDITO empty. A null pedido or
// indice becomes blank text, so a missing percentage does not print as 0.00.
QVariantMap printed(Kind kind, const StatementLine& l)
{
    return {{QStringLiteral("KIND"), int(kind)},
            {QStringLiteral("DATA"), dateText(l.date)},
            {QStringLiteral("PEDIDO"), l.pedido.isNull() ? QString() : l.pedido.toString()},
            {QStringLiteral("CLIENTE"), l.cliente},
            {QStringLiteral("CREDITO"), l.debit ? QString() : amount(l.amount)},
            {QStringLiteral("DEBITO"), l.debit ? amount(l.amount) : QString()},
            {QStringLiteral("SALDO"), amount(l.balance)},
            {QStringLiteral("INDICE"),
             l.indice.isNull() ? QString() : kit::text::formatFloat(QStringLiteral("0.00"), l.indice.toDouble())}};
}

// A heading row carries no movement fields; lineBeforePrint hides those columns on it and shows
// TITULO instead.
QVariantMap head(const QString& title)
{
    return {{QStringLiteral("KIND"), int(SectionHead)}, {QStringLiteral("TITULO"), title}};
}

// Automatic sizing is turned off so that the label keeps its given width and the text lines up at
// the column's right edge. The label is returned so that calls can be chained.
Label* right(Label* l)
{
    l->alignment = Qt::AlignRight;
    l->autoSize = false;
    return l;
}

}  // namespace

// Builds the page from top to bottom: header, rows, detail band, summary. showIndex_ needs both an
// architect's statement and the option, so the default of true in StatementPrint has no effect for
// a seller.
StatementLayout::StatementLayout(const Statement& st, const StatementPrint& p)
    : architect_(st.payee == Payee::Architect), showIndex_(architect_ && p.showIndex)
{
    page = PageSetup::a4();
    title = architect_ ? QStringLiteral("Extrato de Arquiteto") : QStringLiteral("Extrato de Vendedor");
    const double width = page.printableRect().width();
    // The three money columns touch: 385 + 85 = 470 and 470 + 85 = 555. The balance ends at 640,
    // which leaves room for the percentage column from 650 to the page edge. Header, detail and
    // summary share these positions, so a change here moves a column in all three.
    const double xCredit = 385, xDebit = 470, xSaldo = 555, wAmount = 85;
    const QFont text = reportFont(8);
    const QFont bold = reportFont(8, true);

    // Page header, on every page.
    Band* header = addBand(BandKind::PageHeader, architect_ ? 130 : 96);
    header->addLabel(QRectF(0, 0, 450, 18), p.companyName, reportFont(11, true, false, true))->name =
        QStringLiteral("QRLabel1");
    header->add<SysData>(QRectF(width - 100, 0, 100, 16), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    header->add<SysData>(QRectF(width - 200, 18, 90, 16), SysData::Kind::Date);
    header->add<SysData>(QRectF(width - 100, 18, 100, 16), SysData::Kind::Time);
    header->addLabel(QRectF(0, 22, 500, 16),
                     QStringLiteral("Extrato de Movimento do Período de:  ") + dateText(st.from) +
                         QStringLiteral("    Até   ") + dateText(st.to),
                     reportFont(9, true));
    header->addLabel(QRectF(0, 42, 420, 16),
                     (architect_ ? QStringLiteral("Arquiteto:  ") : QStringLiteral("Vendedor:  ")) + p.payee.name,
                     reportFont(9, true));
    header->addLabel(QRectF(xDebit - 40, 42, 110, 16),
                     architect_ ? QStringLiteral("S. Ant.") : QStringLiteral("Saldo Anterior:"), reportFont(9, true));
    right(header->addLabel(QRectF(xSaldo, 42, wAmount, 16), kit::text::formatFloat(kOpening, st.opening),
                           reportFont(9, true)))
        ->name = QStringLiteral("QRLabelSaldoAnterior");
    // y is where the column captions' rule goes. A seller's stays at 62, with captions ending at
    // 82 in a band of 96; the architect's two extra lines push it to 102, with captions ending at
    // 122 in a band of 130. Another header line needs a taller band as well.
    double y = 62;
    if (architect_) {
        header->addLabel(QRectF(0, y, 340, 14), QStringLiteral("CPF/CNPJ: ") + p.payee.cpf, text);
        header->addLabel(QRectF(350, y, width - 350, 14), QStringLiteral("E-Mail: ") + p.payee.email, text);
        header->addLabel(QRectF(0, y + 16, 240, 14), QStringLiteral("Banco: ") + p.payee.banco, text);
        header->addLabel(QRectF(250, y + 16, 180, 14), QStringLiteral("Agência: ") + p.payee.agencia, text);
        header->addLabel(QRectF(440, y + 16, 200, 14), QStringLiteral("Conta ") + p.payee.conta, text);
        y += 40;
    }
    header->add<Shape>(QRectF(0, y, width, 1), Shape::Kind::HorzLine);
    header->addLabel(QRectF(0, y + 6, 70, 14), QStringLiteral("Data"), bold);
    header->addLabel(QRectF(80, y + 6, 48, 14), QStringLiteral("Pedido"), bold);
    header->addLabel(QRectF(130, y + 6, 250, 14), QStringLiteral("Cliente"), bold);
    right(header->addLabel(QRectF(xCredit, y + 6, wAmount, 14), QStringLiteral("Crédito"), bold));
    right(header->addLabel(QRectF(xDebit, y + 6, wAmount, 14), QStringLiteral("Débito"), bold));
    right(header->addLabel(QRectF(xSaldo, y + 6, wAmount, 14), QStringLiteral("Saldo"), bold));
    // Only the caption is left out here. The cell below is always created, and lineBeforePrint
    // switches it off.
    if (showIndex_)
        right(header->addLabel(QRectF(650, y + 6, width - 650, 14), QStringLiteral("%"), bold));
    leaveHeaderBlank(p.preprintedHeader);

    // The lines: the period's movements, the available balance, then (by
    // release date) the two sections of amounts to come.
    QVector<QVariantMap> lines;
    for (const StatementLine& l : st.lines)
        lines << printed(Line, l);
    // Only the balance is set. The amount text that printed makes from the untouched amount does
    // not show, because credit and debit are both hidden on an Available row.
    StatementLine available;
    available.balance = st.available;
    lines << printed(Available, available);
    // Without release dates the rows end at the available balance. With them both headings are
    // added even when their lists are empty.
    if (st.byRelease) {
        lines << head(QStringLiteral("Lançamentos Futuros, Vinculados ao Recebimento"));
        for (const StatementLine& l : st.awaiting)
            lines << printed(Future, l);
        lines << head(QStringLiteral("Lançamentos Futuros, Não Liberados"));
        for (const StatementLine& l : st.releasedAfter)
            lines << printed(Future, l);
    }
    rows_.setRows(lines);

    Band* detail = setDetail(&rows_, 16);
    detail->shading = Shading{};
    // Creates an empty label of fixed width in the detail band. The same label serves every row,
    // its text being replaced before each one prints.
    auto cell = [&](double x, double w, const char* name) {
        Label* l = detail->addLabel(QRectF(x, 0, w, 14), {}, text);
        l->name = QString::fromLatin1(name);
        l->autoSize = false;
        return l;
    };
    date_ = cell(0, 70, "QRDBText1");
    pedido_ = cell(80, 48, "QRDBText2");
    cliente_ = cell(130, 250, "QRDBText3");
    credit_ = right(cell(xCredit, wAmount, "QRLabelCredito"));
    debit_ = right(cell(xDebit, wAmount, "QRLabelDebito"));
    saldo_ = right(cell(xSaldo, wAmount, "QRLabelSaldo"));
    indice_ = right(cell(650, width - 650, "QRDBText4"));
    // Starts at the same place as cliente_, which works because the two are not enabled on the
    // same row. It ends at 550, just short of the balance that prints beside it on the Available
    // row.
    caption_ = cell(130, 420, "QRLabelTitulo");
    caption_->font = reportFont(9, true);
    // Column captions for a section of future amounts, placed at 20 so that they sit under the
    // section's title in the same band. There is none for the debit because Future rows hide that
    // column.
    const std::pair<double, const char*> heads[] = {
        {0, "Data Prevista"}, {80, "Pedido"}, {130, "Cliente"}, {xCredit, "Crédito"}, {xSaldo, "Saldo"}};
    for (auto [x, t] : heads) {
        // Captions from xCredit onwards are money columns and take their width and right
        // alignment; the others start at the left edge of their column.
        Label* h = detail->addLabel(QRectF(x, 20, x >= xCredit ? wAmount : 78, 14), QString::fromUtf8(t), bold);
        if (x >= xCredit)
            right(h);
        heads_ << h;
    }
    detail->onBeforePrint(this, &StatementLayout::lineBeforePrint);

    Band* summary = addBand(BandKind::Summary, architect_ ? 80 : 40);
    summary->add<Shape>(QRectF(0, 2, width, 1), Shape::Kind::HorzLine);
    summary->addLabel(QRectF(xDebit - 40, 8, 120, 16), QStringLiteral("Saldo Total"), reportFont(9, true));
    right(summary->addLabel(QRectF(xSaldo, 8, wAmount, 16), amount(st.total()), reportFont(9, true)))->name =
        QStringLiteral("QRLabelSaldoTotal");
    if (architect_) {
        // The note starts one line high; wrapping and stretching let a longer text take the height
        // it needs.
        auto* note = summary->add<Memo>(QRectF(0, 30, width, 16));
        note->name = QStringLiteral("QRMemo1");
        note->font = reportFont(9, true, true);
        note->wordWrap = true;
        note->autoStretch = true;
        note->setText(p.note);
    } else {
        summary
            ->addLabel(QRectF(0, 8, 300, 16),
                       QStringLiteral("Tot. Débito: ") + kit::text::formatFloat(kAmount, st.debitTotal),
                       reportFont(9, true))
            ->name = QStringLiteral("QRLabelTotDebito");
    }
}

// Prepares the shared labels for the current row. Each label's enabled state is set on every call,
// both on and off, because otherwise it would carry over from the row before: a heading would
// leave the next movement without its columns. The second parameter is unnamed and unused, so no
// row is suppressed here.
void StatementLayout::lineBeforePrint(Band& band, bool&)
{
    const int kind = rows_.value(QStringLiteral("KIND")).toInt();
    auto v = [&](const char* f) { return rows_.value(QLatin1String(f)).toString(); };
    const bool movement = kind == Line || kind == Future;
    date_->caption = v("DATA");
    pedido_->caption = v("PEDIDO");
    cliente_->caption = v("CLIENTE");
    credit_->caption = v("CREDITO");
    debit_->caption = v("DEBITO");
    saldo_->caption = v("SALDO");
    indice_->caption = v("INDICE");
    for (Label* l : {date_, pedido_, cliente_, credit_})
        l->enabled = movement;
    debit_->enabled = kind == Line;
    saldo_->enabled = kind != SectionHead;
    // Future rows leave the percentage blank even when the column is shown.
    indice_->enabled = kind == Line && showIndex_;
    caption_->enabled = kind == Available || kind == SectionHead;
    caption_->caption = kind == Available
                            ? (architect_ ? QStringLiteral("Saldo Disponivel") : QString::fromUtf8("Saldo Disponível"))
                            : v("TITULO");
    for (Label* h : heads_)
        h->enabled = kind == SectionHead;
    // A heading needs 40 because its column captions run from 20 to 34 under the title. Movements
    // take 16 for their cells of 14, and the available balance gets 22, which sets it apart.
    band.height = kind == SectionHead ? 40 : kind == Available ? 22 : 16;
}

// Fills the rows first, then builds header, detail and summary over the same column positions.
TF_RelRTpg::TF_RelRTpg(const QVector<RtBalance>& list, const QDate& to, const QString& companyName,
                       std::optional<int> preprintedHeader)
{
    page = PageSetup::a4Landscape();
    title = QStringLiteral("Relação de RT a Pagar");
    const double width = page.printableRect().width();
    QVector<QVariantMap> rows;
    // The keys do not describe what they hold: DESCRICAO1 carries the e-mail, GRUPO the cpf,
    // COD_PRODUTO the bank, N_FABRICANTE the branch and MARCA the account. The column table below
    // must use the same keys. The balance is stored as a value, not as text, because it is both
    // formatted and summed from the row.
    for (const RtBalance& b : list)
        rows << QVariantMap{
            {QStringLiteral("CODCLI"), b.code},       {QStringLiteral("DESCRICAO"), b.name},
            {QStringLiteral("DESCRICAO1"), b.email},  {QStringLiteral("GRUPO"), b.cpf},
            {QStringLiteral("COD_PRODUTO"), b.banco}, {QStringLiteral("N_FABRICANTE"), b.agencia},
            {QStringLiteral("MARCA"), b.conta},       {QStringLiteral("TOTAL_VISTA"), QVariant(b.balance)}};
    rows_.setRows(rows);

    const QFont bold = reportFont(9, true);
    Band* header = addBand(BandKind::PageHeader, 70);
    header->addLabel(QRectF(0, 0, 500, 18), companyName, reportFont(11, true, false, true));
    header->add<SysData>(QRectF(width - 100, 0, 100, 16), SysData::Kind::PageNumber, QStringLiteral("Pag.: "));
    header->add<SysData>(QRectF(width - 100, 18, 100, 16), SysData::Kind::Date);
    header->addLabel(
        QRectF(0, 24, 600, 18),
        QStringLiteral("Relação de RT a pagar até a data de: ") + to.toString(QStringLiteral("dd/MM/yyyy")),
        reportFont(10, true));
    struct Column {
        double x, w;
        const char* title;
        const char* field;
    };
    // The last of these columns ends at 850 + 90 = 940; the amount starts at 945 and takes the
    // rest of the page, so widening a column means moving those after it.
    const Column listed[] = {{0, 60, "Código", "CODCLI"},        {65, 240, "Profissional", "DESCRICAO"},
                             {310, 210, "E-mail", "DESCRICAO1"}, {525, 120, "CPF/CNPJ", "GRUPO"},
                             {650, 120, "Banco", "COD_PRODUTO"}, {775, 70, "Agência", "N_FABRICANTE"},
                             {850, 90, "Conta", "MARCA"}};
    Band* detail = setDetail(&rows_, 18);
    // Caption and field are placed from the same entry, which keeps them aligned.
    for (const Column& c : listed) {
        header->addLabel(QRectF(c.x, 50, c.w, 16), QString::fromUtf8(c.title), bold);
        auto* t = detail->add<DataText>(QRectF(c.x, 1, c.w, 16), &rows_, QString::fromLatin1(c.field));
        t->font = reportFont(8);
        t->autoSize = false;
    }
    right(header->addLabel(QRectF(945, 50, width - 945, 16), QStringLiteral("Valor"), bold));
    leaveHeaderBlank(preprintedHeader);
    auto* value =
        detail->add<DataText>(QRectF(945, 1, width - 945, 16), &rows_, QStringLiteral("TOTAL_VISTA"), kOpening);
    value->name = QStringLiteral("QRDBTextValor");
    value->font = reportFont(8);
    value->alignment = Qt::AlignRight;
    value->autoSize = false;
    detail->shading = Shading{Qt::white, kShade};

    Band* summary = addBand(BandKind::Summary, 26);
    summary->addLabel(QRectF(775, 6, 160, 16), QStringLiteral("Valor Total"), bold);
    // Sums the field that the amount column prints, at the same position and in the same format,
    // so the total stands under its column.
    auto* total =
        summary->add<MoneySum>(QRectF(945, 6, width - 945, 16), &rows_, QStringLiteral("TOTAL_VISTA"), kOpening);
    total->name = QStringLiteral("QRExprTotal");
    total->font = bold;
    total->alignment = Qt::AlignRight;
    total->autoSize = false;
}

}  // namespace finance::commissions::statements
