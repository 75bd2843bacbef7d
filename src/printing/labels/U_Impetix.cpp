/*
 * Lays out a label of three fixed lines, with or without a picture at the left. Both label classes
 * share this constructor, and differ in where the text starts and in whether a logo is passed.
 */
#include "printing/labels/U_Impetix.h"

namespace printing {

using namespace kit::report;

TF_Impetix::TF_Impetix(const QStringList& lines, double left, const QByteArray* logo)
{
    title = QStringLiteral("Impressão de Etiqueta");
    page = PageSetup::custom(100, 30, 2);
    Band* b = setDetail(nullptr, mm(26) - 0.5, QStringLiteral("QRBand1"));
    if (logo) {
        Image* img = b->add<Image>(QRectF(0, 0, mm(18.3), mm(18.3)));
        img->name = QStringLiteral("QRImage1");
        img->keepAspect = true;
        if (logo->isEmpty() || !img->loadData(*logo))
            img->clear();
    }
    // The text ends at 96 mm wherever it starts: 94.4 mm wide from 1.6, 76.2 mm from 19.8.
    const double width = mm(96) - mm(left);
    const double tops[] = {4.0, 11.4, 19.1};
    for (int i = 0; i < 3; ++i) {
        // value(i) gives an empty text when fewer than three lines are passed.
        Label* l = b->addLabel(QRectF(mm(left), mm(tops[i]), width, 15), lines.value(i), reportFont(10, true));
        l->name = QStringLiteral("QRLabel%1").arg(i + 1);
        l->autoSize = false;
        // The second line wraps when long.
        if (i == 1)
            l->wordWrap = true;
    }
}

}  // namespace printing
