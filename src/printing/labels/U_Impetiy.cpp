/*
 * Lays out the price label as a single band holding the text lines, beside a logo read from a file
 * when one is asked for.
 */
#include "printing/labels/U_Impetiy.h"

#include <QFile>

namespace printing {

using namespace kit::report;

TF_Impetiy::TF_Impetiy(const QStringList& text, bool withLogo, const QString& logoPath)
{
    title = QStringLiteral("Impressão de Etiqueta Avulsa com Valores");
    page = PageSetup::custom(100, 25, 4);
    Band* b = setDetail(nullptr, mm(17) - 0.5, QStringLiteral("QRBand1"));
    if (withLogo) {
        Image* logo = b->add<Image>(QRectF(0, 0, mm(18.3), mm(17) - 1));
        logo->name = QStringLiteral("QRImage1");
        logo->keepAspect = true;
        // A missing or unreadable file leaves the picture blank and the label still prints; the
        // text keeps its place beside it.
        if (!QFile::exists(logoPath) || !logo->loadFile(logoPath))
            logo->clear();
    }
    // The logo takes its room from the text's left side: the text ends at 90.8 mm with it and at
    // 90.5 mm without.
    RichText* r = b->add<RichText>(withLogo ? QRectF(mm(21.2), 0, mm(69.6), mm(17) - 1)
                                            : QRectF(mm(1.3), 0, mm(89.2), mm(17) - 1));
    r->name = QStringLiteral("QRRichText1");
    r->font = reportFont(8, true);
    r->setLines(text);
}

}  // namespace printing
