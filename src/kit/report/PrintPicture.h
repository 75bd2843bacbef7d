// Pictures kept in the database (products, modules) printed in a report's
// box: decoded once, at the size the paper shows them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSizeF>

namespace kit::report {

// A photo decoded at the size its box prints it (three times the box, about
// 300 dpi), never larger than the photo: a JPEG is then decoded at a fraction
// of its size, much faster, and the PDF carries no more than the paper
// shows. A null image for no bytes, or bytes that are no picture.
QImage pictureAtPrintSize(const QByteArray& bytes, QSizeF box);

// The same for many photos printed in boxes of one size, in the order given:
// decoded side by side on a few threads, as a print of many products spends
// most of its first pass decoding them.
QVector<QImage> picturesAtPrintSize(const QList<QByteArray>& photos, QSizeF box);

}  // namespace kit::report
