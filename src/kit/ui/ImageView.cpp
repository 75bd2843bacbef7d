/*
 * Keeps the bytes and the pixmap decoded from them side by side, so painting decodes nothing. The
 * setters only ask for a repaint, and paintEvent() works out the target rectangle afresh, which
 * follows any resize.
 */
#include "kit/ui/ImageView.h"

#include "kit/ui/Pictures.h"

#include <QPainter>

namespace kit::ui {

ImageView::ImageView(QWidget* parent) : QWidget(parent) {}

void ImageView::setBytes(const QByteArray& bytes)
{
    bytes_ = bytes;
    pixmap_ = pixmapFromBytes(bytes);
    update();
    Q_EMIT bytesChanged();
}

void ImageView::setScaling(Scaling s)
{
    scaling_ = s;
    update();
}

QSize ImageView::sizeHint() const
{
    return pixmap_.isNull() ? QSize(100, 100) : pixmap_.size();
}

QRect ImageView::targetRect() const
{
    switch (scaling_) {
    case Scaling::Stretch: return rect();
    case Scaling::Proportional: {
        QSize s = pixmap_.size().scaled(size(), Qt::KeepAspectRatio);
        // A 200x100 picture in a 100x100 widget scales to 100x50 and lands at (0, 25).
        return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    }
    case Scaling::None: break;
    }
    const QSize s = pixmap_.size();
    return QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (pixmap_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(targetRect(), pixmap_);
}

}  // namespace kit::ui
