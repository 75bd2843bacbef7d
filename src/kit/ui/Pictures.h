// Pictures kept as file bytes in blob columns (product pictures, logos) are
// decoded in memory; nothing goes through a temporary file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace kit::ui {

// A null image / pixmap when the bytes are empty or not a picture.
QImage imageFromBytes(const QByteArray& bytes);
QPixmap pixmapFromBytes(const QByteArray& bytes);
// Whether the bytes decode as a picture (JPEG, PNG, BMP, GIF ...), so a store
// can refuse a file that is not one.
bool isImage(const QByteArray& bytes);

}  // namespace kit::ui
