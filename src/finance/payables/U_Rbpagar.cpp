/*
 * Lays out the whole report in the constructor and leaves a single job for print time. A page
 * header carries the heading and captions, a detail band repeats for the rows of the dataset, and
 * a summary band adds up DEBIT and CREDI. Most detail fields read their column through rows_, but
 * the two amounts are plain labels that QRSubDetail1BeforePrint fills and colours line by line.
 * The three bands agree only through repeated x positions, so moving a column means changing its
 * caption, its field and, for the amounts, its total.
 */
#include "finance/payables/U_Rbpagar.h"

#include "kit/report/Band.h"
#include "kit/report/Controls.h"
#include "kit/report/Fonts.h"
#include "kit/report/PageSetup.h"
#include "kit/text/Format.h"
#include "kit/text/Money.h"

namespace finance::payables {

using namespace kit::report;
using kit::text::Money;

namespace {
// Shared by the lines and the totals, so a figure and its sum are written alike.
const QString kRbpagarAmount = QStringLiteral("#######,0.00");
}

// Dates go in exactly as given. Paid with "01/03/2024" and "31/03/2024" gives "Relação de Contas
// Pagas no Período de: 01/03/2024  Até  31/03/2024"; a state other than Paid or All gets the "a
// Pagar" wording.
QString TF_Rbpagar::heading(ListState state, const QString& from, const QString& to)
{
    QString head;
    switch (state) {
    case ListState::Paid: head = QStringLiteral("Relação de Contas Pagas no Período de: "); break;
    case ListState::All: head = QStringLiteral("Relação de Contas no Período de: "); break;
    default: head = QStringLiteral("Relação de Contas a Pagar no Período de: "); break;
    }
    return head + from + QStringLiteral("  Até  ") + to;
}

TF_Rbpagar::TF_Rbpagar(const kit::db::DataSet& titles, ListState state, const QString& from, const QString& to,
                       std::optional<int> preprintedHeader)
    : rows_(titles)
{
    page = PageSetup::letter();
    title = QStringLiteral("Relação de Contas a Pagar");
    Band* QRBand1 = addBand(BandKind::PageHeader, 58);
    leaveHeaderBlank(preprintedHeader);
    Label* QRLabel1 = QRBand1->addLabel(QRectF(0, 0, 560, 18), heading(state, from, to), reportFont(11, true));
    QRLabel1->name = QStringLiteral("QRLabel1");
    QRBand1->add<SysData>(QRectF(600, 0, 110, 16), SysData::Kind::Date);
    QRBand1->add<SysData>(QRectF(600, 16, 110, 16), SysData::Kind::Time);
    const QFont bold = reportFont(8, true);
    const std::pair<double, const char*> caps[] = {
        {0, "Vencimento"}, {70, "Descrição - Conta"}, {240, "Fornecedor"}, {420, "Dt.Pgto"},
        {490, "Valor"},    {570, "Vl. Pago"},         {650, "N.Doc."}};
    for (const auto& [x, text] : caps) {
        // The test below compares x exactly, which holds because these are whole numbers; an
        // amount column moved in caps must be moved in the test too, or its caption loses the
        // right alignment.
        Label* cap = QRBand1->addLabel(QRectF(x, 38, 75, 14), QString::fromUtf8(text), bold);
        // The amounts' captions stand over their right-aligned figures.
        if (x == 490 || x == 570) {
            cap->alignment = Qt::AlignRight;
            cap->autoSize = false;
        }
    }

    Band* QRSubDetail1 = setDetail(&rows_, 16);
    QRSubDetail1->shading = Shading{};
    const QFont f = reportFont(8);
    QRSubDetail1->add<DataText>(QRectF(0, 0, 66, 14), &rows_, QStringLiteral("PRED"))->font = f;
    auto* hist = QRSubDetail1->add<DataText>(QRectF(70, 0, 165, 14), &rows_, QStringLiteral("HIST"));
    hist->font = f;
    // Fixed width: the text starts at 70 and is 165 wide, so it ends at 235, short of the supplier
    // at 240.
    hist->autoSize = false;
    auto* nomfor = QRSubDetail1->add<DataText>(QRectF(240, 0, 175, 14), &rows_, QStringLiteral("NOMFOR"));
    nomfor->font = f;
    nomfor->autoSize = false;
    paidOn_ = QRSubDetail1->add<DataText>(QRectF(420, 0, 66, 14), &rows_, QStringLiteral("DTPAG"));
    paidOn_->font = f;
    paidOn_->name = QStringLiteral("QRDBText4");
    // Created empty; the caption depends on the row and is set just before each line prints.
    QRLabel8 = QRSubDetail1->addLabel(QRectF(490, 0, 75, 14), {}, f);
    QRLabel9 = QRSubDetail1->addLabel(QRectF(570, 0, 75, 14), {}, f);
    for (Label* l : {QRLabel8, QRLabel9}) {
        l->alignment = Qt::AlignRight;
        l->autoSize = false;
    }
    QRLabel8->name = QStringLiteral("QRLabel8");
    QRLabel9->name = QStringLiteral("QRLabel9");
    QRSubDetail1->add<DataText>(QRectF(650, 0, 70, 14), &rows_, QStringLiteral("NUMD"))->font = f;
    QRSubDetail1->onBeforePrint(this, &TF_Rbpagar::QRSubDetail1BeforePrint);

    Band* QRBand2 = addBand(BandKind::Summary, 24);
    QRBand2->addLabel(QRectF(240, 4, 240, 16), QStringLiteral("Valores Totais.....................:"), bold);
    // Each total in its column's cell, under the line's amount: a long one
    // prints smaller there, never over its neighbour.
    auto* QRLabel11 = QRBand2->add<MoneySum>(QRectF(490, 4, 75, 16), &rows_, QStringLiteral("DEBIT"), kRbpagarAmount);
    // The sums take their figures from the dataset columns, not from the captions of the labels
    // above.
    auto* QRLabel12 = QRBand2->add<MoneySum>(QRectF(570, 4, 75, 16), &rows_, QStringLiteral("CREDI"), kRbpagarAmount);
    QRLabel11->name = QStringLiteral("QRLabel11");
    QRLabel12->name = QStringLiteral("QRLabel12");
    for (MoneySum* s : {QRLabel11, QRLabel12}) {
        s->alignment = Qt::AlignRight;
        s->autoSize = false;
        s->font = bold;
    }
}

void TF_Rbpagar::QRSubDetail1BeforePrint(Band&, bool&)
{
    // Read from the row rows_ stands on at that moment, so this works only as the handler of the
    // detail band.
    const Money debit = Money::fromVariant(rows_.value(QStringLiteral("DEBIT")));
    const Money credi = Money::fromVariant(rows_.value(QStringLiteral("CREDI")));
    // A title paid in part reads red.
    const QColor c = credi > Money() && credi < debit ? QColor(Qt::red) : QColor(Qt::black);
    // Set on every line, black included, because the same two labels serve all rows and a red
    // would otherwise carry over. With a value of 100,00, a payment of 40,00 turns both red; 0,00
    // or 100,00 leaves them black.
    QRLabel8->color = c;
    QRLabel9->color = c;
    QRLabel8->caption = kit::text::formatFloat(kRbpagarAmount, debit);
    QRLabel9->caption = kit::text::formatFloat(kRbpagarAmount, credi);
}

}  // namespace finance::payables
