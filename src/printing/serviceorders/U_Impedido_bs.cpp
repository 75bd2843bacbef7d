/*
 * Lays out a service or installation order, in portrait or, when dkt_ is set, in landscape. The
 * constructor sets the page and the item filter, then builds the header, client block, rooms and
 * items, summary and footer, and the bands' callbacks fill in the captions at print time.
 * QuickRep1BeforePrint switches the room, item and summary bands on or off from the user's
 * options. It uses the band pointers stored by the build methods, so those must have run first.
 */
#include "printing/serviceorders/U_Impedido_bs.h"

#include "printing/layouts/LayoutSkeleton.h"

namespace printing::serviceorders {

using namespace kit::report;

TF_Impedido_bs::TF_Impedido_bs(ServiceOrderPrintContext ctx) : TF_Impedido_bs(std::move(ctx), false) {}

// The base class is initialised before dkt_, so the width is chosen from the parameter. 277 and
// 190 mm are the A4 widths of 297 and 210 mm less 20 mm.
TF_Impedido_bs::TF_Impedido_bs(ServiceOrderPrintContext ctx, bool dkt)
    : ServiceOrderLayout(std::move(ctx), dkt ? mm(277) : mm(190)), dkt_(dkt)
{
    title = QStringLiteral("Ordem de Serviço");
    page = dkt ? PageSetup::a4Landscape() : PageSetup::a4();
    setItemFilter([this](const QVariantMap& i) { return releasedOnly(i); });
    Band* header = buildPageHeader(8, 12);
    header->beforePrint = [this](Band&, bool&) {
        // Any other TIPO_V, or none, gives the service order wording.
        const bool instalacao = columnText(doc_.header, "TIPO_V") == QStringLiteral("1");
        lbCaption->caption =
            instalacao ? QStringLiteral("Ordem de Instalação n.: ") : QStringLiteral("Ordem de Serviço n.: ");
        lbNumber->caption = columnText(doc_.header, "ORC_ORIGEM");
    };
    buildClientBlock();
    buildRoomAndItems();
    buildSummary();
    buildCompanyLineFooter();
    onBeforePrint(this, &TF_Impedido_bs::QuickRep1BeforePrint);
}

void TF_Impedido_bs::buildClientBlock()
{
    QRBand3 = addBand(BandKind::Title, 196, QStringLiteral("QRBand3"));
    const ClientLines lines = buildClientLines(QRBand3);
    addCaption(QRBand3, 0, 77, QStringLiteral("Referência.........:"));
    Label* referencia = addValue(QRBand3, "lbReferencia", 100, 77, 600);
    QRBand3->addLine(QRectF(0, 93, width_, 1));
    addCaption(QRBand3, 0, 97, QStringLiteral("Medidor:"));
    Label* medidor = addValue(QRBand3, "lbMedidor", 50, 97, 250);
    addCaption(QRBand3, 320, 97, QStringLiteral("Vendedor:"));
    Label* vendedor = addValue(QRBand3, "lbVendedor", 375, 97, 250);
    QRBand3->addLine(QRectF(0, 113, width_, 1));
    const QStringList stages{QStringLiteral("Serrador:"), QStringLiteral("Acabador:"), QStringLiteral("Poliborda:"),
                             dkt_ ? QStringLiteral("Meia Esquadria") : QStringLiteral("Cuba/Jateamento")};
    const QFont v = reportFont(8);
    // The four rows start at 118, 136, 154 and 172, and the last ends at 185 within the band's
    // 196. A fifth would start at 190 and run past the bottom, so it needs a taller band.
    double y = 118;
    for (const QString& s : stages) {
        // A stage's name is read whole, smaller where it would reach its blanks.
        QRBand3->addLabel(QRectF(0, y, 90, 13), s, reportFont(8, true))->overflow = TextControl::Overflow::Shrink;
        QRBand3->addLabel(QRectF(90, y, width_ - 90, 13), stageBlanks(), v);
        y += 18;
    }
    QRBand3->beforePrint = [=, this](Band&, bool&) {
        fillClientLines(lines, ClientSource::Document);
        referencia->caption = doc_.referencia;
        medidor->caption = ctx_.DBLookupComboBox2;
        vendedor->caption = ctx_.DBLookupComboBox1;
    };
}

void TF_Impedido_bs::buildRoomAndItems()
{
    // The landscape copy moves the columns right and adds quality control.
    ItemColumns c;
    c.qtyX = dkt_ ? 470 : 440;
    // Derived from qtyX so that the description follows the quantity column: 410 wide in
    // landscape, 380 in portrait.
    c.descriptionWidth = c.qtyX - 60;
    c.qualityControl = dkt_;
    const RoomBands bands = addRoomAndItems(c);
    // Kept so that QuickRep1BeforePrint can switch both bands off.
    QRBand4 = bands.room;
    QRSubDetail1 = bands.line;
}

void TF_Impedido_bs::buildSummary()
{
    // In portrait the totals box starts at mm(96.6) + 10 and is 50 high, which leaves 10 units
    // below it. In landscape there is no picture, so the box runs from 4 to 54 in a band of 60.
    QRBand5 = addBand(BandKind::Summary, dkt_ ? 60 : mm(96.6) + 70, QStringLiteral("QRBand5"));
    double boxY = 4;
    if (!dkt_) {
        imgOsi = QRBand5->add<Image>(QRectF(0, 4, mm(188), mm(96.6)));
        imgOsi->name = QStringLiteral("imgOsi");
        // The memo lies over the top of the picture, not below it, so the two share the same space
        // when both print.
        mmRelacao = QRBand5->add<Memo>(QRectF(4, 6, mm(180), 60));
        mmRelacao->name = QStringLiteral("mmRelacao");
        mmRelacao->font = reportFont(8);
        mmRelacao->wordWrap = true;
        boxY = mm(96.6) + 10;
    }
    QRBand5->addFrame(QRectF(0, boxY, 360, 50));
    label(QRBand5, {}, QRectF(4, boxY + 3, 350, 13), QStringLiteral("METRAGEM DA ORDEM DE SERVIÇO"),
          reportFont(8, true))
        ->alignment = Qt::AlignHCenter;
    label(QRBand5, {}, QRectF(10, boxY + 18, 100, 13), QStringLiteral("M2"), reportFont(8, true));
    label(QRBand5, {}, QRectF(125, boxY + 18, 100, 13), QStringLiteral("PESO - KG"), reportFont(8, true));
    label(QRBand5, {}, QRectF(240, boxY + 18, 100, 13), QStringLiteral("UNIDADES"), reportFont(8, true));
    lbM2 = label(QRBand5, QStringLiteral("lbM2"), QRectF(10, boxY + 33, 100, 13), {}, reportFont(8));
    lbKg = label(QRBand5, QStringLiteral("lbKg"), QRectF(125, boxY + 33, 100, 13), {}, reportFont(8));
    lbPecas = label(QRBand5, QStringLiteral("lbPecas"), QRectF(240, boxY + 33, 100, 13), {}, reportFont(8));
    QRBand5->beforePrint = [this](Band&, bool&) {
        // Null in landscape, where mmRelacao is not created either; this one test guards both.
        if (imgOsi) {
            // Clearing covers both a missing picture and one that fails to load.
            if (doc_.osiImagem.isEmpty() || !imgOsi->loadData(doc_.osiImagem))
                imgOsi->clear();
            mmRelacao->setText(ctx_.Memo4);
            mmRelacao->enabled = ctx_.CheckBox14;
        }
        lbM2->caption = layouts::fmt(QStringLiteral("#######,0.00"), fig_.m2);
        lbKg->caption = layouts::fmt(QStringLiteral("#######,0.00"), fig_.kg);
        lbPecas->caption = piecesTotal();
    };
}

void TF_Impedido_bs::QuickRep1BeforePrint()
{
    startPass();
    // Measures and descriptions hidden: no rooms, no items, figures at zero.
    const bool hidden = ctx_.CheckBox13;
    QRBand4->enabled = !hidden;
    QRSubDetail1->enabled = !hidden;
    // The picture and the totals only when there is a picture or the
    // client's materials are asked for; hidden measures leave them out too.
    const bool picture = !doc_.osiImagem.isEmpty();
    // With CheckBox14 set the band prints whatever the other two say. Without it, the band needs a
    // picture and visible measures: a picture with CheckBox13 set prints nothing. The picture
    // counts in landscape too, although only the totals box is drawn there.
    QRBand5->enabled = (picture || ctx_.CheckBox14) && (!hidden || ctx_.CheckBox14);
}

}  // namespace printing::serviceorders
