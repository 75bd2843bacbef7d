/*
 * Holds what the service-order layouts share: the loaded document, the pairing of items with
 * rooms, the page header and footer, the client and item texts, and the running totals. The rooms
 * drive the printing, and the filter on the items lets through those of the current room. A page
 * header has to be built before startPass runs, because startPass fills its logo and company name.
 * During a pass countItem adds each item to fig_, from which piecesTotal makes its text.
 */
#include "printing/serviceorders/ServiceOrderLayout.h"

#include "printing/layouts/LayoutSkeleton.h"

#include "kit/text/Format.h"

namespace printing::serviceorders {

using namespace kit::report;

// doc_ is loaded from ctx_, and C++ initialises members in the order of their declaration, so ctx_
// has to be declared before doc_.
ServiceOrderLayout::ServiceOrderLayout(ServiceOrderPrintContext ctx, double width)
    : ctx_(std::move(ctx)), doc_(ServiceOrderDocument::load(ctx_)), width_(width)
{
    firstPageHeader = true;
    lastPageFooter = true;
    printIfEmpty = true;
    // An O.S. without items has no rooms: one room band still prints, its
    // column captions under no name, so the sheet shows its empty table.
    tAmbiente.setRows(doc_.rooms.isEmpty() ? QVector<QVariantMap>{QVariantMap()} : doc_.rooms);
    tMovitemp.setRows(doc_.items);
    // Sets the room match with no further test, so items follow their room even when no other
    // filter is set.
    setItemFilter({});
}

// Replaces the extra test and keeps the room match, which comes first. An empty function lets all
// items of the room through. The room is read from tAmbiente's current row when the filter runs,
// so tAmbiente must stand on the right room before the items are walked. With the single blank row
// used for an order without rooms, items with an empty AMBIENTE match.
void ServiceOrderLayout::setItemFilter(std::function<bool(const QVariantMap&)> keep)
{
    keep_ = std::move(keep);
    tMovitemp.setFilter([this](const QVariantMap& i) {
        // Rooms match as typed: "Cozinha" and "cozinha" are two rooms.
        if (i.value(QStringLiteral("AMBIENTE")).toString() != tAmbiente.value(QStringLiteral("NOME")).toString())
            return false;
        return !keep_ || keep_(i);
    });
}

// Without 'V' at position 46 of the control string each item passes; with it only those whose LIB
// is exactly "X" do.
bool ServiceOrderLayout::releasedOnly(const QVariantMap& i) const
{
    return !ctx_.controleIs(46, u'V') || i.value(QStringLiteral("LIB")).toString() == QStringLiteral("X");
}

// Clears the totals, or a second pass over the same rows would print them doubled, and puts the
// rooms back to the start. Needs QRImage1 and lbEmpresa, so one of the page headers must exist by
// now.
void ServiceOrderLayout::startPass()
{
    fig_ = {};
    tAmbiente.reset();
    loadCompanyLogo();
}

Label* ServiceOrderLayout::label(Band* b, const QString& name, const QRectF& r, const QString& caption,
                                 const QFont& font)
{
    Label* l = b->addLabel(r, caption, font);
    l->name = name;
    return l;
}

// Builds the header with the page number, dates and time in two rows under the document box. The
// caller chooses the height, which has to reach mm(21.6) + 25 to hold both rows. The company name,
// caption and number are left empty here.
Band* ServiceOrderLayout::buildPageHeader(double captionPt, double numberPt, double height)
{
    Band* b = addBand(BandKind::PageHeader, height, QStringLiteral("QRBand1"));
    QRImage1 = b->add<Image>(QRectF(0, 2, mm(119), mm(18.5)));
    QRImage1->name = QStringLiteral("QRImage1");
    lbEmpresa = label(b, QStringLiteral("lbEmpresa"), QRectF(4, 2, mm(115), 24), {}, reportFont(16, true));
    // A long company name stops at its cell, short of the document box.
    lbEmpresa->overflow = TextControl::Overflow::Cut;
    // The right-hand fields are all placed from boxX, which keeps the box flush with the right
    // edge for any sheet width.
    const double boxX = width_ - mm(70);
    b->addFrame(QRectF(boxX, 2, mm(70), mm(19.6)));
    lbCaption = label(b, QStringLiteral("lbCaption"), QRectF(boxX + 4, 4, mm(70) - 8, captionPt + 6), {},
                      reportFont(captionPt, true));
    lbCaption->autoSize = false;
    // The number starts below the caption by the caption's own size: a 12 pt caption puts it at 6
    // + 12 + 4 = 22.
    lbNumber = label(b, QStringLiteral("lbNumber"), QRectF(boxX + 4, 6 + captionPt + 4, mm(70) - 8, numberPt + 8), {},
                     reportFont(numberPt, true));
    lbNumber->autoSize = false;
    const QFont f = reportFont(7);
    const QFont bold = reportFont(7, true);
    const double y = mm(21.6) + 2;
    label(b, {}, QRectF(boxX, y, 28, 11), QStringLiteral("Pag.:"), bold);
    b->add<SysData>(QRectF(boxX + 28, y, 30, 11), SysData::Kind::PageNumber)->font = f;
    label(b, {}, QRectF(boxX + 60, y, 24, 11), QStringLiteral("Data"), bold);
    Label* data = label(b, QStringLiteral("lbData"), QRectF(boxX + 84, y, 60, 11), ctx_.MaskEdit1, f);
    data->autoSize = false;
    label(b, {}, QRectF(boxX, y + 12, 36, 11), QStringLiteral("Dt.Imp."), bold);
    b->add<SysData>(QRectF(boxX + 36, y + 12, 60, 11), SysData::Kind::Date)->font = f;
    label(b, {}, QRectF(boxX + 100, y + 12, 30, 11), QStringLiteral("Hora:"), bold);
    b->add<SysData>(QRectF(boxX + 130, y + 12, 60, 11), SysData::Kind::Time)->font = f;
    b->frame.bottom = true;
    return b;
}

// The compact header: page number, dates and time stand inside the document box, and the height is
// fixed. Larger captionPt or numberPt values push the rows down, so they have to be chosen to fit
// that height. It sets the same three labels and image as buildPageHeader, and so takes its place.
Band* ServiceOrderLayout::buildFramedPageHeader(double captionPt, double numberPt, bool roomUnderNumber)
{
    // The box is the band's height: every line of it has to be inside.
    Band* b = addBand(BandKind::PageHeader, mm(19.8), QStringLiteral("QRBand1"));
    QRImage1 = b->add<Image>(QRectF(0, 0.5, mm(119), mm(18.5)));
    QRImage1->name = QStringLiteral("QRImage1");
    lbEmpresa = label(b, QStringLiteral("lbEmpresa"), QRectF(4, 2, mm(115), 24), {}, reportFont(16, true));
    // A long company name stops at its cell, short of the document box.
    lbEmpresa->overflow = TextControl::Overflow::Cut;
    const double boxX = width_ - mm(70);
    b->addFrame(QRectF(boxX, 0.5, mm(70), mm(19.6)));
    const QFont bold = reportFont(8, true);
    // Makes a bold field with a fixed box; the caption and the number get their own font
    // afterwards.
    const auto value = [&](const QString& name, const QRectF& r, const QString& text) {
        Label* l = label(b, name, r, text, bold);
        l->autoSize = false;
        return l;
    };
    lbCaption = value(QStringLiteral("lbCaption"), QRectF(boxX + 4, 1, 180, captionPt + 6), {});
    lbCaption->font = reportFont(captionPt, true);
    label(b, QStringLiteral("hdPagina"), QRectF(boxX + 190, 3, 30, 12), QStringLiteral("Pag.:"), bold);
    b->add<SysData>(QRectF(boxX + 222, 3, 38, 13), SysData::Kind::PageNumber)->font = bold;
    // With a 10 pt caption and a 12 pt number, the number starts at 17 and the two rows at 37 and
    // 49. roomUnderNumber moves them to 47 and 59, and the 10 units gained are left blank for a
    // line the caller adds.
    const double numberTop = 1 + captionPt + 6;
    lbNumber = value(QStringLiteral("lbNumber"), QRectF(boxX + 4, numberTop, mm(70) - 8, numberPt + 8), {});
    lbNumber->font = reportFont(numberPt, true);
    // With a line under the number the rows close up so the last stays
    // inside the box.
    const double y = numberTop + numberPt + 8 + (roomUnderNumber ? 10 : 0);
    const double step = 12;
    label(b, QStringLiteral("hdData"), QRectF(boxX + 4, y, 28, 12), QStringLiteral("Data"), bold);
    value(QStringLiteral("lbData"), QRectF(boxX + 34, y, 80, 13), ctx_.MaskEdit1);
    label(b, QStringLiteral("hdDtImp"), QRectF(boxX + 4, y + step, 44, 12), QStringLiteral("Dt.Imp."), bold);
    SysData* printed = b->add<SysData>(QRectF(boxX + 50, y + step, 76, 13), SysData::Kind::Date);
    printed->name = QStringLiteral("lbDtImp");
    printed->font = bold;
    label(b, QStringLiteral("hdHora"), QRectF(boxX + 134, y + step, 32, 12), QStringLiteral("Hora:"), bold);
    SysData* time = b->add<SysData>(QRectF(boxX + 168, y + step, 70, 13), SysData::Kind::Time);
    time->name = QStringLiteral("lbHora");
    time->font = bold;
    b->frame.bottom = true;
    return b;
}

// The name is set whether or not there is a logo. Clearing the image also drops a picture left
// from an earlier pass.
void ServiceOrderLayout::loadCompanyLogo()
{
    lbEmpresa->caption = columnText(ctx_.empresa, "NOME");
    // Decoded in memory; bytes that are no picture leave the box empty.
    if (doc_.logo.isEmpty() || !QRImage1->loadData(doc_.logo))
        QRImage1->clear();
}

// The line is asked for each time the band prints, not when it is built.
Band* ServiceOrderLayout::buildCompanyLineFooter(double height)
{
    Band* b = addBand(BandKind::PageFooter, height, QStringLiteral("QRBand2"));
    Label* l = label(b, QStringLiteral("lbEmpresaLinha"), QRectF(0, 3, width_, 13), {}, reportFont(7));
    l->alignment = Qt::AlignHCenter;
    l->autoSize = false;
    b->beforePrint = [this, l](Band&, bool&) { l->caption = companyLine(); };
    return b;
}

QString ServiceOrderLayout::companyLine() const
{
    return layouts::companyLine(ctx_.empresa);
}

// For the client record whose CPF is layouts::kCpfAvulso the name typed in the editor is printed,
// as that record does not name the buyer. A client that was not found gives "".
QString ServiceOrderLayout::clientName() const
{
    if (columnText(doc_.cliente, "CLI_CPF") == layouts::kCpfAvulso)
        return ctx_.Edit2;
    return columnText(doc_.cliente, "CLI_NOME");
}

// The address comes from the sales order, not from the client's record. A complement that is null
// or "-.-" is left out.
QString ServiceOrderLayout::orderAddress() const
{
    QString s = columnText(doc_.movped, "ENDERECO");
    const QVariant complemento = doc_.movped.value(QStringLiteral("COMPLEMENTO"));
    if (!complemento.isNull() && complemento.toString() != QStringLiteral("-.-"))
        s += QStringLiteral(", Compl.: ") + complemento.toString();
    return s;
}

// Reads the current item row, so it is meaningful only while the items are being walked; the same
// holds for itemNumber and the two descriptions.
QString ServiceOrderLayout::item(const char* column) const
{
    const QVariant v = tMovitemp.value(QString::fromLatin1(column));
    return v.isNull() ? QString() : v.toString();
}

double ServiceOrderLayout::itemNumber(const char* column) const
{
    return tMovitemp.value(QString::fromLatin1(column)).toDouble();
}

// "Pia" with the second text "polida" gives "Pia ( polida ) ", closing blank included; without a
// second text just "Pia".
QString ServiceOrderLayout::descriptionA() const
{
    const QString d1 = item("DESCRICAO1");
    return d1.isEmpty() ? item("DESCRICAO") : item("DESCRICAO") + QStringLiteral(" ( ") + d1 + QStringLiteral(" ) ");
}

// The same two texts joined with a dash: "Pia - polida".
QString ServiceOrderLayout::descriptionB() const
{
    const QString d1 = item("DESCRICAO1");
    return d1.isEmpty() ? item("DESCRICAO") : item("DESCRICAO") + QStringLiteral(" - ") + d1;
}

// Adds the current item to the pass's totals, so it has to run exactly once per printed item.
// LINHA "1" adds area, weight and pieces; LINHA "2" adds only weight, and only if resale is set.
// Other kinds count just in the general totals, which totals switches on for all kinds alike.
void ServiceOrderLayout::countItem(bool resale, bool totals, bool m2AsPrinted)
{
    QVariantMap row;
    row.insert(QStringLiteral("COD_PRODUTO"), tMovitemp.value(QStringLiteral("COD_PRODUTO")));
    // Without a known weight the item adds nothing to kg or revenda, but its area, pieces and
    // value still count.
    const std::optional<double> peso = doc_.pesoOf(row);
    const QString linha = item("LINHA");
    // Three slabs of 0,333 m² print 0,33 each: their total is 0,99, not the
    // 1,00 their sum would round to.
    const double m2 = m2AsPrinted ? kit::text::roundHalfUp(itemNumber("QTDE_M2"), 2) : itemNumber("QTDE_M2");
    if (linha == QStringLiteral("1")) {
        fig_.m2 += m2;
        // The weight uses the full area even when m2AsPrinted rounds the printed one: 0,333 m² at
        // 80 kg per m² adds 26,64 kg, not 26,40.
        if (peso)
            fig_.kg += itemNumber("QTDE_M2") * *peso;
        // Each line's pieces as it prints them, to the hundredth: three of
        // 1,333 print 1,33 each and total 3,99.
        fig_.pecas += kit::text::roundHalfUp(itemNumber("QTDE"), 2);
    } else if (resale && linha == QStringLiteral("2") && peso) {
        // Resale goods are weighed by the piece, so PESO is multiplied by QTDE and not by the
        // area.
        fig_.revenda += itemNumber("QTDE") * *peso;
    }
    // The area and value of each kind go in here, so totalM2 can exceed m2, which holds LINHA "1"
    // alone.
    if (totals) {
        fig_.totalM2 += m2;
        fig_.valor += kit::text::Money::fromVariant(tMovitemp.value(QStringLiteral("TOTAL_VISTA")));
    }
}

QString ServiceOrderLayout::piecesTotal() const
{
    // The lines print a fraction of a piece (1,50 and 3,25): the total shows
    // the 4,75 they add up to, never the 5 it would round to.
    const double pecas = kit::text::roundHalfUp(fig_.pecas, 2);
    // The fraction is tested on the rounded sum. Adding hundredths as doubles leaves tiny
    // remainders, and without the rounding a total of 5 could be taken for a broken number and
    // print decimals.
    return layouts::fmt(kit::text::frac(pecas) != 0 ? QStringLiteral("#######,0.00") : QStringLiteral("#######,0"),
                        pecas);
}

// A fixed line of blanks for the start and end of a stage, to be filled in by hand; it takes
// nothing from the order.
QString ServiceOrderLayout::stageBlanks()
{
    return QStringLiteral(
        "_________________________________Incio ____/____/________ Hr ____:____ Termino ____/____/________ Hr "
        "____:____");
}

}  // namespace printing::serviceorders
