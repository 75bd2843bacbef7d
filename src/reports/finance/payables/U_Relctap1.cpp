/*
 * Lays out the payables listing as a landscape report and computes its running figures while it
 * prints. The constructor places the bands, with positions in millimetres, and binds the text
 * fields to rows_, which printedLines has already put in order. The before-print handlers do the
 * arithmetic: a head band clears the group sums, each detail line adds to them before showing
 * them, and the group footer and the summary print what has accumulated. The sums are therefore
 * right only if the bands are prepared in print order, each line once.
 */
#include "reports/finance/payables/U_Relctap1.h"

#include "kit/report/Units.h"
#include "kit/text/Format.h"

namespace reports::payables {

using namespace kit::report;
using kit::text::Money;

namespace {

const QString kLine = QStringLiteral("#########,0.00");
const QString kRunning = QStringLiteral("############,0.00");
const QColor kZebra(0xF7, 0xF7, 0xF7);

QString figure(const QString& mask, const Money& m)
{
    return kit::text::formatFloat(mask, m);
}

}  // namespace

// rows_ is filled before the body runs because the detail band and its fields are given its
// address; it has to outlive the printing.
TF_Relctap1::TF_Relctap1(const PayablesOptions& o, const PayablesListing& listing, const QString& company)
    : o_(o), rows_(printedLines(listing, o))
{
    title = QStringLiteral("Relatório de Despesas");
    page = PageSetup::letter();
    // Letter is 215.9 mm wide upright, too narrow for the 259 mm of columns; turned, it offers
    // 279.4 mm.
    page.paperMm.transpose();
    firstPageHeader = true;
    lastPageFooter = true;
    printIfEmpty = true;
    onBeforePrint(this, &TF_Relctap1::QuickRep1BeforePrint);

    // The cash postings take precedence over the due-date grouping. When this holds, the lines and
    // grand totals use a larger font and the TIPO mark is left out.
    const bool byDue = o.byDueDate && !o.cash;
    const QFont lineFont = reportFont(byDue ? 8 : 7);
    const QFont small = reportFont(7);
    const QFont smallBold = reportFont(7, true);
    const double width = mm(259);

    Band* QRBand1 = addBand(BandKind::PageHeader, mm(27), QStringLiteral("QRBand1"));
    QRBand1->addLabel(QRectF(0, 0, mm(200), mm(5)), company, reportFont(10, true))->name = QStringLiteral("Empresa");
    Label* QRLabel12 = QRBand1->addLabel(QRectF(0, mm(6), mm(200), mm(5)), relctapSubtitle(o), reportFont(9, true));
    QRLabel12->name = QStringLiteral("QRLabel12");
    Label* QRLabel1 = QRBand1->addLabel(QRectF(0, mm(12), mm(220), mm(5)), relctapTitle(o), reportFont(9, true));
    QRLabel1->name = QStringLiteral("QRLabel1");
    QRBand1->addLabel(QRectF(mm(228), mm(1), mm(10), mm(4)), QStringLiteral("Pag.:"), small);
    QRBand1->add<SysData>(QRectF(mm(239), mm(1), mm(20), mm(4)), SysData::Kind::PageNumber)->font = small;
    QRBand1->addLabel(QRectF(mm(228), mm(5), mm(10), mm(4)), QStringLiteral("Data:"), small);
    QRBand1->add<SysData>(QRectF(mm(239), mm(5), mm(20), mm(4)), SysData::Kind::Date)->font = small;
    QRBand1->addLabel(QRectF(mm(228), mm(9), mm(10), mm(4)), QStringLiteral("Hora:"), small);
    QRBand1->add<SysData>(QRectF(mm(239), mm(9), mm(20), mm(4)), SysData::Kind::Time)->font = small;
    QRBand1->addLine(QRectF(0, mm(18.5), width, 0));
    QRBand1->addLine(QRectF(0, mm(25), width, 0));

    // "Todas" by entry date: the entry date first, the due date where the
    // payment date stands
    const bool entryFirst = o.status == Status::Todas && o.period == PeriodBy::Lancamento;
    // Position and width in millimetres. The detail fields below repeat these numbers by hand, so
    // a column moved here must be moved there and, if it is totalled, in the footers too.
    struct Col {
        const char* caption;
        double x, w;
        bool right;
    };
    // Columns stand 1 mm apart: 116 + 17 = 133, and the next starts at 134. The exception is after
    // "Sub-Total", which ends at 243 while "F.Pgto" starts at 248, leaving room for the 3 mm TIPO
    // mark at 244. The last column ends at 248 + 11 = 259, the full width.
    const Col heads[] = {{entryFirst ? "Dt. Lanç." : "Conta/Vcto", 0, 15, false},
                         {"N.Doc./HIstórico", 16, 46, false},
                         {"Fornecedor", 63, 42, false},
                         {"Par.", 106, 9, false},
                         {"Vlr.Devido", 116, 17, true},
                         {"Total Devido", 134, 19, true},
                         {"Vlr. Pago", 154, 17, true},
                         {entryFirst ? "Dt. Vcto" : "Dt. Pgto", 172, 15, false},
                         {"Total Pago", 188, 19, true},
                         {"Diferença", 208, 17, true},
                         {"Sub-Total", 226, 17, true},
                         {"F.Pgto", 248, 11, false}};
    // Counts the columns so that the two whose caption depends on entryFirst, 0 and 7, receive a
    // name.
    int i = 0;
    for (const Col& c : heads) {
        Label* h = QRBand1->addLabel(QRectF(mm(c.x), mm(20), mm(c.w), mm(4)), QString::fromUtf8(c.caption), smallBold);
        h->autoSize = false;
        if (c.right)
            h->alignment = Qt::AlignRight;
        if (i == 0)
            h->name = QStringLiteral("QRLabel14");
        if (i == 7)
            h->name = QStringLiteral("QRLabel4");
        ++i;
    }

    QRSubDetail1 = setDetail(&rows_, mm(4), QStringLiteral("QRSubDetail1"));
    // "Rel. Zebrado": each group's lines grey first, then white, in turn
    if (o.zebra)
        QRSubDetail1->shading = Shading{kZebra, Qt::white, true};
    // one group per head; "Simples" is one group without its head
    Group& g = addGroup({QStringLiteral("GRP_CODE")}, mm(5), mm(6), QStringLiteral("QRBand2"));
    // The group breaks on GRP_CODE, so the lines of one head must be adjacent in rows_;
    // printedLines delivers them that way.
    Band* QRBand2 = g.header;
    QRBand2->enabled = !o.simple;
    const bool inverted = o.invertTitle;
    // Normally the code takes 0 to 22 and the name starts at 23. Inverted, the name takes 0 to 90
    // and the code starts at 92.
    auto* QRDBText4 = QRBand2->add<DataText>(QRectF(inverted ? mm(92) : 0, mm(0.5), mm(22), mm(4)), &rows_,
                                             QStringLiteral("GRP_CODE"));
    QRDBText4->name = QStringLiteral("QRDBText4");
    QRDBText4->font = reportFont(8, true);
    auto* QRDBText1 = QRBand2->add<DataText>(QRectF(inverted ? 0 : mm(23), mm(0.5), mm(90), mm(4)), &rows_,
                                             QStringLiteral("GRP_NAME"));
    QRDBText1->name = QStringLiteral("QRDBText1");
    QRDBText1->font = reportFont(8, true);
    QRBand2->onBeforePrint(this, &TF_Relctap1::QRBand2BeforePrint);

    // Fields made here are bound to a column of rows_ and follow the current row. Those made by
    // amount() below start empty and get their caption in QRSubDetail1BeforePrint.
    const auto text = [&](const char* field, double x, double w) {
        auto* d = QRSubDetail1->add<DataText>(QRectF(mm(x), 0, mm(w), mm(4)), &rows_, QLatin1String(field));
        d->font = lineFont;
        d->autoSize = false;
        return d;
    };
    const auto amount = [&](const char* name, double x, double w) {
        Label* l = QRSubDetail1->addLabel(QRectF(mm(x), 0, mm(w), mm(4)), {}, lineFont);
        l->name = QLatin1String(name);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        return l;
    };
    // Has to follow the same condition as the first heading, or dates would print under the wrong
    // caption; the field at 172 pairs with its heading likewise.
    text(entryFirst ? "DTLAN" : "DTVEN", 0, 15)->name = QStringLiteral("QRDBText2");
    text("HIST1", 16, 46)->name = QStringLiteral("HIST1");
    text("FORNEC", 63, 42)->name = QStringLiteral("FORNEC");
    text("PARC", 106, 9)->name = QStringLiteral("PARC");
    QRLabel7 = amount("QRLabel7", 116, 17);
    QRLabel26 = amount("QRLabel26", 134, 19);
    QRLabel8 = amount("QRLabel8", 154, 17);
    QRDBText5 = text(entryFirst ? "DTVEN" : "DTPGTO", 172, 15);
    QRDBText5->name = QStringLiteral("QRDBText5");
    QRLabel27 = amount("QRLabel27", 188, 19);
    QRLabel16 = amount("QRLabel16", 208, 17);
    QRLabel2 = amount("QRLabel2", 226, 17);
    QRLabel19 = QRSubDetail1->addLabel(QRectF(mm(244), 0, mm(3), mm(4)), {}, lineFont);
    QRLabel19->name = QStringLiteral("QRLabel19");
    QRLabel19->enabled = !byDue;
    QRLabel29 = QRSubDetail1->addLabel(QRectF(mm(248), 0, mm(11), mm(4)), {}, lineFont);
    QRLabel29->name = QStringLiteral("QRLabel29");
    QRLabel29->autoSize = false;
    QRSubDetail1->onBeforePrint(this, &TF_Relctap1::QRSubDetail1BeforePrint);

    Band* relTotalizacao = g.footer;
    relTotalizacao->name = QStringLiteral("relTotalizacao");
    relTotalizacao->addLine(QRectF(mm(116), mm(0.5), mm(143), 0));
    relTotalizacao->addLabel(QRectF(mm(63), mm(1.5), mm(40), mm(4)), QStringLiteral("Totalizações"), smallBold);
    // Used with the x and width of "Total Devido", "Total Pago" and "Diferença", so that the sums
    // stand under their columns in both the group footer and the summary.
    const auto total = [&](Band* b, const char* name, double x, double w, const QFont& f) {
        Label* l = b->addLabel(QRectF(mm(x), mm(1.5), mm(w), mm(4)), {}, f);
        l->name = QLatin1String(name);
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
        return l;
    };
    groupDue_ = total(relTotalizacao, "GrupoDevido", 134, 19, smallBold);
    groupPaid_ = total(relTotalizacao, "GrupoPago", 188, 19, smallBold);
    groupDiff_ = total(relTotalizacao, "GrupoDiferenca", 208, 17, smallBold);
    relTotalizacao->onBeforePrint(this, &TF_Relctap1::relTotalizacaoBeforePrint);

    Band* QRBand3 = addBand(BandKind::Summary, mm(8), QStringLiteral("QRBand3"));
    QRBand3->addLine(QRectF(0, mm(0.5), width, 0));
    const QFont totals = byDue ? reportFont(8, true) : smallBold;
    QRBand3->addLabel(QRectF(mm(63), mm(1.5), mm(50), mm(4)), QStringLiteral("Valores Totais.......:"), totals);
    grandDue_ = total(QRBand3, "TotalDevido", 134, 19, totals);
    grandPaid_ = total(QRBand3, "TotalPago", 188, 19, totals);
    grandDiff_ = total(QRBand3, "TotalDiferenca", 208, 17, totals);
    QRBand3->onBeforePrint(this, &TF_Relctap1::QRBand3BeforePrint);
}

void TF_Relctap1::QuickRep1BeforePrint()
{
    // Clears the grand totals as well, so that preparing the same report object again does not add
    // to the figures of the previous pass.
    grandDue = grandPaid = grandDiff = subtotal = groupDue = groupPaid = groupDiff = RealEdit1 = RealEdit2 = Money();
}

void TF_Relctap1::QRBand2BeforePrint(Band&, bool&)
{
    // A new head starts its sums at zero; the grand totals are left out because they run across
    // all groups.
    subtotal = groupDue = groupPaid = groupDiff = RealEdit1 = RealEdit2 = Money();
}

void TF_Relctap1::QRSubDetail1BeforePrint(Band& band, bool&)
{
    const int row = rows_.currentRow();
    // "Simples" has no head band: its one group starts here
    if (o_.simple && row == 0)
        subtotal = groupDue = groupPaid = groupDiff = RealEdit1 = RealEdit2 = Money();
    // Hides the field when the title has no payment date. It is set again for every row, so one
    // unpaid line does not blank the next. When the column holds DTVEN it is left alone.
    if (QRDBText5->field == QLatin1String("DTPGTO"))
        QRDBText5->enabled = rows_.value(row, QStringLiteral("DTPGTO")).toDate().isValid();
    const Money due = Money::fromVariant(rows_.value(row, QStringLiteral("VALOR_PA")));
    const Money paid = Money::fromVariant(rows_.value(row, QStringLiteral("VALOR_PG")));
    const Money diff = due - paid;
    // Red marks a part payment: 40 paid of 100 is red, while 0 or 100 paid is black. So is 120
    // paid of 100, although its difference is -20.
    const QColor ink = paid > Money() && paid < due ? QColor(Qt::red) : QColor(Qt::black);
    for (Label* l : {QRLabel7, QRLabel8, QRLabel16})
        l->color = ink;
    // Sums what was paid when listing "Pagas", and otherwise what is still open. Lines of 100 with
    // 40 paid and 50 with 0 paid show 60 and then 110; under "Pagas" they show 40 and 40.
    subtotal += o_.status == Status::Pagas ? paid : diff;
    QRLabel2->caption = figure(kLine, subtotal);
    QRLabel7->caption = figure(kLine, due);
    QRLabel8->caption = figure(kLine, paid);
    QRLabel16->caption = figure(kLine, diff);
    QRLabel19->caption = rows_.value(row, QStringLiteral("TIPO")).toString();
    QRLabel29->caption = rows_.value(row, QStringLiteral("FORFPGTO")).toString();
    groupDue += due;
    groupPaid += paid;
    groupDiff += diff;
    grandDue += due;
    grandPaid += paid;
    grandDiff += diff;
    // These feed the "Total Devido" and "Total Pago" columns and must be added to before the
    // captions are set, as each line shows the total including itself: dues of 100 and 50 print
    // 100 and 150.
    RealEdit1 += due;
    RealEdit2 += paid;
    QRLabel26->caption = figure(kRunning, RealEdit1);
    QRLabel27->caption = figure(kRunning, RealEdit2);
}

void TF_Relctap1::relTotalizacaoBeforePrint(Band&, bool&)
{
    // Prints the sums without clearing them; the next head band does that. Under "Simples" the
    // single group's figures equal the grand totals.
    groupDue_->caption = figure(kRunning, groupDue);
    groupPaid_->caption = figure(kRunning, groupPaid);
    groupDiff_->caption = figure(kRunning, groupDiff);
}

void TF_Relctap1::QRBand3BeforePrint(Band&, bool&)
{
    // Belongs to the summary band, so by now every detail line has been added.
    grandDue_->caption = figure(kLine, grandDue);
    grandPaid_->caption = figure(kLine, grandPaid);
    grandDiff_->caption = figure(kLine, grandDiff);
}

}  // namespace reports::payables
