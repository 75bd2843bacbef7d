#include "printing/labels/U_Impetiz.h"

namespace printing {

using namespace kit::report;

TF_Impetiz::TF_Impetiz(const QString& code, const QStringList& text)
{
    title = QStringLiteral("Impressão de Etiqueta");
    page = PageSetup::custom(100, 25, 2);
    Band* b = setDetail(nullptr, mm(21) - 0.5, QStringLiteral("QRBand1"));
    int n = 0;
    for (double left : {3.2, 47.6}) {
        ++n;
        Memo* m = b->add<Memo>(QRectF(mm(left), 0, mm(36), mm(10.6)));
        m->name = QStringLiteral("QRMemo%1").arg(n);
        m->font = reportFont(8);
        m->wordWrap = true;
        m->lines = text;
        // Code 39, no check character, narrow 1 pixel, wide twice narrow,
        // 34 pixels of bars from 2 in, no text under them.
        Barcode* bar = b->add<Barcode>(QRectF(mm(left), mm(11), 134, 33), code);
        bar->name = QStringLiteral("QRImage%1").arg(n);
        bar->narrow = 1;
        bar->margin = 2;
        bar->barHeight = 34;
    }
}

}  // namespace printing
