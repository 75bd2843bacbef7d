#include "printing/layouts/customer/Letterhead.h"

#include <QPainter>

namespace printing::layouts::customer {

QImage neutralLetterhead(QSize size)
{
    // Drawn at twice the report's resolution, so it prints as sharp as text.
    const QSize px = size * 2;
    QImage img(px, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(QColor(170, 170, 170), 2));
    p.drawRect(QRect(QPoint(1, 1), px - QSize(3, 3)));
    p.fillRect(QRect(12, px.height() - 22, px.width() - 24, 6), QColor(205, 205, 205));
    return img;
}

}  // namespace printing::layouts::customer
