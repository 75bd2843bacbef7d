// Shows a picture from its file bytes (a blob column), scaled to the widget.
// Bytes that are not a picture show nothing.
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QWidget>

namespace kit::ui {

class ImageView : public QWidget {
    Q_OBJECT
public:
    enum class Scaling {
        Stretch,       // fills the widget, proportions not kept
        Proportional,  // as large as fits, proportions kept, centred
        None,          // natural size, centred
    };
    Q_ENUM(Scaling)
    Q_PROPERTY(Scaling scaling READ scaling WRITE setScaling)

    explicit ImageView(QWidget* parent = nullptr);

    void setBytes(const QByteArray& bytes);
    const QByteArray& bytes() const { return bytes_; }
    void clear() { setBytes({}); }
    bool hasImage() const { return !pixmap_.isNull(); }

    Scaling scaling() const { return scaling_; }
    void setScaling(Scaling s);

    QSize sizeHint() const override;

Q_SIGNALS:
    // The bytes were replaced (by code or by a data link).
    void bytesChanged();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QRect targetRect() const;

    QByteArray bytes_;
    QPixmap pixmap_;
    Scaling scaling_ = Scaling::Proportional;
};

}  // namespace kit::ui
