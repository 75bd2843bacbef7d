/*
 * Decodes along a single path, so isImage() accepts exactly the bytes imageFromBytes() can decode,
 * at the cost of a full decode.
 */
#include "kit/ui/Pictures.h"

namespace kit::ui {

QImage imageFromBytes(const QByteArray& bytes)
{
    QImage image;
    if (!bytes.isEmpty())
        image.loadFromData(bytes);
    return image;
}

QPixmap pixmapFromBytes(const QByteArray& bytes)
{
    return QPixmap::fromImage(imageFromBytes(bytes));
}

bool isImage(const QByteArray& bytes)
{
    return !imageFromBytes(bytes).isNull();
}

}  // namespace kit::ui
