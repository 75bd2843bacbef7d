/*
 * Builds the delivery sheet as a stack of bands and fills it while it prints. The constructor
 * fixes the layout once: page header, client block, rooms with their items, summary and company
 * footer. Values that depend on the document or the context are written by beforePrint hooks,
 * which run later and reach the labels through captured pointers. The report's own before-print
 * handler starts the pass and settles the logo.
 */
#include "printing/serviceorders/U_Impedido_rm.h"

#include "printing/layouts/LayoutSkeleton.h"

#include "kit/text/Format.h"

namespace printing::serviceorders {

using namespace kit::report;

TF_Impedido_rm::TF_Impedido_rm(ServiceOrderPrintContext ctx) : ServiceOrderLayout(std::move(ctx), mm(190))
{
    title = QStringLiteral("Romaneio de Entrega");
    page = PageSetup::a4();
    // The test compares text, not numbers: LINHA "1" and "2" pass, "3" and "4" are left out. A row
    // with no LINHA reads as empty text, which sorts before "3", so it passes too.
    setItemFilter(
        [](const QVariantMap& i) { return i.value(QStringLiteral("LINHA")).toString() < QStringLiteral("3"); });
    Band* header = buildPageHeader(8, 12);
    // The captions are set when the band prints; an ORC_ORIGEM of 12 with a CODIGO of 3 gives
    // "12-3".
    header->beforePrint = [this](Band&, bool&) {
        lbCaption->caption = QStringLiteral("Romaneio de Entrega: ");
        lbNumber->caption = columnText(doc_.header, "ORC_ORIGEM") + u'-' + columnText(doc_.header, "CODIGO");
    };
    buildClientBlock();
    buildRoomAndItems();
    buildSummary();
    buildCompanyLineFooter();
    onBeforePrint(this, &TF_Impedido_rm::QuickRep1BeforePrint);
}

void TF_Impedido_rm::buildClientBlock()
{
    Band* b = addBand(BandKind::Title, 116, QStringLiteral("QRBand3"));
    const ClientLines lines = buildClientLines(b);
    b->addLine(QRectF(0, 79, width_, 1));
    addCaption(b, 0, 83, QStringLiteral("Arquiteto:"));
    Label* arquiteto = addValue(b, "lbArquiteto", 60, 83, 250);
    addCaption(b, 320, 83, QStringLiteral("Celular:"));
    Label* arqCelular = addValue(b, "lbArqCelular", 362, 83, 140);
    addCaption(b, 510, 83, QStringLiteral("Telefone:"));
    Label* arqTelefone = addValue(b, "lbArqTelefone", 562, 83, 150);
    b->addLine(QRectF(0, 100, width_, 1));
    // The hook outlives this method, so it copies the label pointers and the ClientLines;
    // capturing the locals by reference would leave it reading dead variables.
    b->beforePrint = [=, this](Band&, bool&) {
        fillClientLines(lines, ClientSource::ClientRegister);
        arquiteto->caption = ctx_.DBLookupComboBox2;
        // The architect's name comes from the lookup text, the two phones from the architect
        // record. Without a record the name is still set, but both phone values are switched off.
        const bool chosen = !ctx_.arquiteto.isEmpty();
        arqCelular->caption = columnText(ctx_.arquiteto, "CELULAR");
        arqTelefone->caption = columnText(ctx_.arquiteto, "TELEFONE");
        arqCelular->enabled = arqTelefone->enabled = chosen;
    };
}

void TF_Impedido_rm::buildRoomAndItems()
{
    // The size prints for materials sold by m² (LINHA "1").
    ItemColumns c;
    c.descriptionWidth = 378;
    c.sizeByLine = true;
    addRoomAndItems(c);
}

void TF_Impedido_rm::buildSummary()
{
    Band* b = addBand(BandKind::Summary, 190, QStringLiteral("QRBand5"));
    auto* texto = b->add<RichText>(QRectF(0, 4, width_, 14));
    texto->name = QStringLiteral("QRRichText1");
    texto->font = reportFont(8);
    texto->autoStretch = true;
    const QFont f = reportFont(8);
    const double y = 60;
    b->addLine(QRectF(0, y, 300, 1));
    label(b, {}, QRectF(0, y + 3, 300, 13), QStringLiteral("Entregador:"), reportFont(8, true));
    label(b, {}, QRectF(0, y + 20, 300, 13), QStringLiteral("Nome:_________________________________________"), f);
    label(b, {}, QRectF(0, y + 36, 300, 13), QStringLiteral("RG/CPF:_______________________________________"), f);
    b->addLine(QRectF(width_ - 300, y, 300, 1));
    label(b, {}, QRectF(width_ - 300, y + 3, 300, 13), QStringLiteral("Responsável pela Obra"), reportFont(8, true));
    label(b, {}, QRectF(width_ - 300, y + 20, 300, 13),
          QStringLiteral("Nome:_________________________________________"), f);
    label(b, {}, QRectF(width_ - 300, y + 36, 300, 13),
          QStringLiteral("RG/CPF:_______________________________________"), f);
    Label* capData =
        label(b, QStringLiteral("capDataEntrega"), QRectF(width_ - 300, y + 58, 110, 13), {}, reportFont(8, true));
    Label* data = label(b, QStringLiteral("lbDataEntrega"), QRectF(width_ - 190, y + 58, 190, 13), {}, f);
    label(b, {}, QRectF(0, y + 80, width_, 13),
          QStringLiteral("Obs.:____________________________________________________________________________________"
                         "______________________________"),
          f);
    label(b, {}, QRectF(0, y + 96, width_, 13),
          QStringLiteral("_________________________________________________________________________________________"
                         "________________________________"),
          f);
    // DT_ENTREGA decides both captions. A valid date prints as a delivery done; a missing or null
    // one converts to an invalid QDate, and the sheet shows a ruled blank to fill in by hand.
    b->beforePrint = [=, this](Band&, bool&) {
        texto->setPlainText(doc_.textoEntrega);
        const QDate entregue = doc_.header.value(QStringLiteral("DT_ENTREGA")).toDate();
        if (entregue.isValid()) {
            capData->caption = QStringLiteral("Entregue em:");
            data->caption = kit::text::formatDate(entregue);
        } else {
            capData->caption = QStringLiteral("Data da Entrega:");
            data->caption = QStringLiteral("_____/_____/__________");
        }
    };
}

// Runs before the report prints, through the handler set in the constructor. Only TIPO "1" keeps
// the logo, so a company record with a blank TIPO prints none.
void TF_Impedido_rm::QuickRep1BeforePrint()
{
    startPass();
    // A company of another kind prints no logo on its romaneios.
    if (columnText(ctx_.empresa, "TIPO") != QStringLiteral("1"))
        QRImage1->clear();
}

}  // namespace printing::serviceorders
