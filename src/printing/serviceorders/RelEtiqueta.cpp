/*
 * Prints the editor's label in one of two forms, with a logo column at the left or with the text
 * over the full width. The constructor reads the user's label rows in a short transaction, works
 * out the text column from the left edge x and the width w, and places the fields in it; the
 * band's beforePrint handler then fills the captions row by row. The client line is the same on
 * each label, so it is built once.
 */
#include "printing/serviceorders/RelEtiqueta.h"

#include "printing/layouts/LayoutSkeleton.h"
#include "printing/serviceorders/LabelRows.h"

#include "kit/db/Transaction.h"

#include <QFile>

namespace printing::serviceorders {

using namespace kit::report;

// The two forms share the positions of their lines and differ in the names of the band and fields,
// the left edge and the width.
RelEtiqueta::RelEtiqueta(const ServiceOrderPrintContext& ctx, bool withLogo)
{
    title = QStringLiteral("Etiquetas");
    page = PageSetup::custom(100, 30, 0);
    printIfEmpty = false;
    {
        kit::db::Transaction tr(*ctx.db, kit::db::EndAction::Rollback);
        tMovitemp2.setRows(labelRows(tr, ctx.user));
    }
    // The band keeps 1 mm from the paper's edges.
    const double m = mm(1);
    const double bandH = mm(30) - 2 * m - 0.5;
    // The page has no margins, so the 1 mm is kept inside the band: contents start at m and the
    // band is m taller than they are.
    Band* b = setDetail(&tMovitemp2, bandH + m,
                        withLogo ? QStringLiteral("RelEtiquetaImp") : QStringLiteral("relEtiquetaSemLogo"));
    double x = m;
    if (withLogo) {
        RelLogo = b->add<Image>(QRectF(m, m, mm(30), bandH));
        RelLogo->name = QStringLiteral("RelLogo");
        RelLogo->stretch = true;
        // The picture of the configured folder; without it the label prints bare.
        if (!QFile::exists(ctx.labelLogoPath) || !RelLogo->loadFile(ctx.labelLogoPath))
            RelLogo->clear();
        // The picture takes 1 to 31 mm, so the text starts at 32 mm, 1 mm clear of it. This step
        // is made even if the picture did not load, so the text stays in the same place.
        x += mm(31);
    }
    // The text is 100 - 1 - 32 = 67 mm wide with the logo and 98 mm without.
    const double w = mm(100) - m - x;
    const QFont f = reportFont(8);
    auto text = [b, &f, x, w](const QString& name, double y) {
        Label* l = b->addLabel(QRectF(x, y, w, 13), {}, f);
        l->name = name;
        l->autoSize = false;
        return l;
    };
    const bool logo = withLogo;
    Label* cliente = text(logo ? QStringLiteral("relNomeCliente") : QStringLiteral("relEtiquetaSemLogoCliente"), m);
    Label* ambiente = text(logo ? QStringLiteral("RLDBText2") : QStringLiteral("relEtiquetaSemLogoAmbiente"), m + 19);
    Label* itemServ = text(logo ? QStringLiteral("RLDBText1") : QStringLiteral("relEtiquetaSemLogoItemServ"), m + 19);
    itemServ->alignment = Qt::AlignRight;
    // The room stops short of the item's number at the right of its line.
    const double numberW = mm(12);
    ambiente->rect.setWidth(w - numberW - 2);
    // setLeft moves the left edge and keeps the right one, so the number stays flush with the text
    // column. Its 12 mm come out of the room's share of the line.
    itemServ->rect.setLeft(x + w - numberW);
    Label* descricao = text(logo ? QStringLiteral("RLDBText5") : QStringLiteral("relEtiquetaSemLogoDescricao"), m + 38);
    // Set from the foot of the band and not from the description: the 13 units of text end 1 above
    // the contents' lower edge.
    const double bottom = m + bandH - 14;
    Label* comp = b->addLabel(QRectF(x, bottom, w / 2, 13), {}, f);
    comp->name = logo ? QStringLiteral("relComprimento") : QStringLiteral("relEtiquetaSemLogoComprimento");
    comp->autoSize = false;
    Label* larg = b->addLabel(QRectF(x + w / 2, bottom, w / 2, 13), {}, f);
    larg->name = logo ? QStringLiteral("relLargura") : QStringLiteral("relEtiquetaSemLogoLargura");
    larg->autoSize = false;
    const QString clientLine = ctx.Edit9 + QStringLiteral(" - ") + ctx.Edit2;
    // Called for each row once the constructor is done, hence the copies of the pointers and of
    // the client line.
    b->beforePrint = [=, this](Band&, bool&) {
        const auto v = [this](const char* c) { return tMovitemp2.value(QString::fromLatin1(c)); };
        cliente->caption = clientLine;
        ambiente->caption = v("AMBIENTE").toString();
        itemServ->caption = v("ITEM_SERV").toString();
        descricao->caption = v("DESCRICAO").toString();
        comp->caption =
            QStringLiteral("COMP.: ") + layouts::fmt(QStringLiteral("##0.000"), v("COMPRIMENTO").toDouble());
        larg->caption = QStringLiteral("LARG.: ") + layouts::fmt(QStringLiteral("##0.000"), v("LARGURA").toDouble());
    };
}

}  // namespace printing::serviceorders
