// Pictures kept in the database (products, modules) printed in a report's
// box: decoded once, at the size the paper shows them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSizeF>

namespace kit::report {

// A photo decoded at the size its box prints it (three times the box, about
// 300 dpi), never larger than the photo: a JPEG is then decoded at a fraction
// of its size, much faster, and the PDF carries no more than the paper
// shows. A null image for no bytes, or bytes that are no picture.
QImage pictureAtPrintSize(const QByteArray& bytes, QSizeF box);

}  // namespace kit::report
