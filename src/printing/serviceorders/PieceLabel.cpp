/*
 * Lays out and fills one label per row of the user's label table, in one of five styles. The
 * constructor does all the work in a fixed order: it takes the paper from paperOf, reads the rows
 * and the work site in a short transaction, then stacks the text lines from the top with a running
 * y. The captions stay empty until the detail band's beforePrint handler fills them from the
 * current row. Lines that a style lacks are left as null pointers, which the handler tests.
 */
#include "printing/serviceorders/PieceLabel.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/serviceorders/LabelRows.h"
#include "printing/serviceorders/ServiceOrderDocument.h"

#include "kit/db/Query.h"
#include "kit/db/Transaction.h"

#include <algorithm>

namespace printing::serviceorders {

using namespace kit::report;

namespace {

// The values in paperOf are given by position, so the order of these members must not change. The
// band size is the one wanted; the constructor cuts it to what the margins leave.
struct PieceLabelPaper {
    double width, height;             // mm
    double top, bottom, left, right;  // mm
    double bandWidth, bandHeight;     // mm
};

PieceLabelPaper paperOf(PieceLabel::Style s, const ServiceOrderPrintContext& ctx)
{
    switch (s) {
    case PieceLabel::Style::Impeti: return {100, 30, 2, 2, 2, 2, 96, 25.7};
    case PieceLabel::Style::Impetiop: return {100, 30, 2, 2, 2, 2, 85.7, 25.4};
    case PieceLabel::Style::Impetim: return {100, 20, 2, 1, 1, 2, 96, 17.2};
    case PieceLabel::Style::Impeti35: {
        // The size the shop set up; a record without one keeps the usual label.
        double w = columnNumber(ctx.param, "ETI_COMP");
        double h = columnNumber(ctx.param, "ETI_ALTU");
        // The margins take 2 mm on each side, so a paper of 4 mm or less leaves nothing to print
        // on. Width and height fall back together: 80 x 0 becomes 100 x 30, not 80 x 30.
        if (w <= 4 || h <= 4) {
            w = 100;
            h = 30;
        }
        return {w, h, 2, 2, 2, 2, 93.9, 24.3};
    }
    case PieceLabel::Style::Ferlau: return {92, 50, 2, 2, 2, 2, 88.1, 45.8};
    }
    // No listed style gets here; it covers a value outside the enumeration with the measures of
    // Impeti.
    return {100, 30, 2, 2, 2, 2, 96, 25.7};
}

}  // namespace

PieceLabel::PieceLabel(const ServiceOrderPrintContext& ctx, Style style)
{
    // The firm's own label keeps the caption of its window.
    title = style == Style::Ferlau ? QStringLiteral("Impressao de Etiqueta (Ferlau)") : QStringLiteral("Etiquetas");
    const PieceLabelPaper p = paperOf(style, ctx);
    page = PageSetup::custom(p.width, p.height);
    // margins() is given left, top, right, bottom, while the struct holds top, bottom, left,
    // right.
    page.margins(p.left, p.top, p.right, p.bottom);
    // Without label rows no blank label is fed through the printer.
    printIfEmpty = false;
    QString obra;
    {
        kit::db::Transaction tr(*ctx.db, kit::db::EndAction::Rollback);
        tMovitemp2.setRows(labelRows(tr, ctx.user));
        obra = kit::db::scalar(tr, QStringLiteral("select OBRA from MOVENTREGA where CODIGO = :codigo"),
                               {{QStringLiteral("codigo"), ctx.CODIGO}})
                   .toString();
    }
    // One label a page: the band never taller than the paper leaves.
    const double printable = p.height - p.top - p.bottom;
    // For Impetim the paper leaves 20 - 2 - 1 = 17 mm, less than the 17.2 mm wanted, so 17 counts;
    // for Impeti 25.7 fits in 26. The 0.5 taken off keeps a cut band strictly below the printable
    // height, so that a label does not run over to a second page.
    const double bandH = mm(std::min(p.bandHeight, printable)) - 0.5;
    const double w = std::min(mm(p.bandWidth), mm(p.width - p.left - p.right));
    // Has to be set before the first call of line(), which takes its width from here.
    labelWidth_ = w;
    Band* b = setDetail(&tMovitemp2, bandH, QStringLiteral("QRBand1"));

    const bool tradeName = style == Style::Impetiop || style == Style::Impeti35 || style == Style::Ferlau;
    const double pt = style == Style::Impeti ? 9 : 8;
    const QFont f = reportFont(pt);
    const QFont sizeFont = (style == Style::Impeti || style == Style::Impetim) ? f : reportFont(10);
    // Line height follows the font: 14 units for 9 pt, 13 for 8 pt.
    const double lh = pt + 5;
    double y = 0;
    Label* nome = nullptr;
    if (tradeName) {
        nome = line(b, QStringLiteral("lbNomeFantasia"), y, lh, reportFont(pt, true));
        y += lh;
    }
    // Ferlau has the taller paper, so its order line and description get two wrapped lines each,
    // and the item number a line of its own. Its y runs 13, 39, 52, 65 and 91 after each step.
    const bool ferlau = style == Style::Ferlau;
    Label* ordem = line(b, QStringLiteral("lbOrdem"), y, ferlau ? 2 * lh : lh, f, ferlau);
    y += ferlau ? 2 * lh : lh;
    Label* item = nullptr;
    Label* ambiente = nullptr;
    if (ferlau) {
        item = line(b, QStringLiteral("lbItem"), y, lh, reportFont(pt, true));
        y += lh;
        ambiente = line(b, QStringLiteral("lbAmbiente"), y, lh, f);
        y += lh;
    } else {
        ambiente = line(b, QStringLiteral("lbAmbiente"), y, lh, f);
        item = line(b, QStringLiteral("lbItem"), y, lh, f);
        item->alignment = Qt::AlignRight;
        // The room stops short of the item's number at the right of its line.
        const double numberW = mm(18);
        // Both labels were made as wide as the whole line; without this cut a long room name would
        // print over the number.
        ambiente->rect.setWidth(w - numberW - 2);
        item->rect.setLeft(w - numberW);
        y += lh;
    }
    Label* descricao = line(b, QStringLiteral("lbDescricao"), y, ferlau ? 2 * lh : lh, f, ferlau);
    y += ferlau ? 2 * lh : lh;
    Label* descricao1 = nullptr;
    if (style == Style::Impeti) {
        descricao1 = line(b, QStringLiteral("lbDescricao1"), y, lh, f);
        y += lh;
    }
    // Ferlau pins the sizes to the foot of the band: at 10 pt they are 15 units high and start 16
    // above the bottom, leaving 1 free. The other styles put them right under the last text line.
    const double sizeY = ferlau ? bandH - sizeFont.pointSizeF() - 6 : y;
    Label* comp = b->addLabel(QRectF(0, sizeY, w / 2, sizeFont.pointSizeF() + 5), {}, sizeFont);
    comp->name = QStringLiteral("lbComp");
    comp->autoSize = false;
    Label* larg = b->addLabel(QRectF(w / 2, sizeY, w / 2, sizeFont.pointSizeF() + 5), {}, sizeFont);
    larg->name = QStringLiteral("lbLarg");
    larg->autoSize = false;

    const QString numero = ctx.Edit9;
    const QString fantasia = columnText(ctx.empresa, "NOME1");
    // Runs for each row after the constructor has returned, so the label pointers and the texts
    // are captured by value.
    b->beforePrint = [=, this](Band&, bool&) {
        const auto v = [this](const char* c) { return tMovitemp2.value(QString::fromLatin1(c)); };
        if (nome)
            nome->caption = fantasia;
        ordem->caption = QStringLiteral("N° ") + numero + QStringLiteral(" - ") + obra;
        ambiente->caption = v("AMBIENTE").toString();
        // The number is read as a double and rounded, so a value held as 3.0 prints as "Item: 3".
        item->caption = QStringLiteral("Item: ") + QString::number(qRound64(v("ITEM_SERV").toDouble()));
        descricao->caption = v("DESCRICAO").toString();
        if (descricao1)
            descricao1->caption = v("DESCRICAO1").toString();
        comp->caption =
            QStringLiteral("COMP.: ") + layouts::fmt(QStringLiteral("#########,0.000"), v("COMPRIMENTO").toDouble());
        larg->caption =
            QStringLiteral("LARG.: ") + layouts::fmt(QStringLiteral("#########,0.000"), v("LARGURA").toDouble());
    };
}

// Adds an empty label across the full label width. With autoSize off it keeps this box whatever
// caption it gets later, which the side-by-side fields depend on.
PieceLabel::Label* PieceLabel::line(Band* b, const QString& name, double y, double h, const QFont& f, bool wrap)
{
    const double w = labelWidth_;
    Label* l = b->addLabel(QRectF(0, y, w, h), {}, f);
    l->name = name;
    l->autoSize = false;
    l->wordWrap = wrap;
    return l;
}

}  // namespace printing::serviceorders
