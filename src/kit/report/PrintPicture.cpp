#include "kit/report/PrintPicture.h"

#include <QBuffer>
#include <QImageReader>

namespace kit::report {

QImage pictureAtPrintSize(const QByteArray& bytes, QSizeF box)
{
    if (bytes.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize full = reader.size();
    const QSize wanted = (box * 3).toSize();
    if (full.isValid() && wanted.isValid() && full.width() > wanted.width() && full.height() > wanted.height())
        reader.setScaledSize(full.scaled(wanted, Qt::KeepAspectRatioByExpanding));
    QImage img;
    reader.read(&img);
    return img;
}

}  // namespace kit::report
