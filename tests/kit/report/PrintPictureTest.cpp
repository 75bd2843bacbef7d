// Photos kept in the database, decoded for a report's boxes: many at once
// give each photo as decoding it alone gives it, in the order given.
#include "kit/report/PrintPicture.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>

namespace {

QByteArray jpegOf(QColor colour, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 90);
    return bytes;
}

TEST(PrintPictureTest, ManyPhotosComeBackInTheirOrderEachAsDecodedAlone)
{
    // More photos than threads, of several sizes, among them no bytes and
    // bytes that are no picture.
    QList<QByteArray> photos;
    for (int i = 0; i < 23; ++i) {
        if (i % 7 == 3)
            photos << QByteArray();
        else if (i % 7 == 5)
            photos << QByteArray("nao e uma foto");
        else
            photos << jpegOf(QColor::fromHsv(i * 15, 255, 220), i % 2 ? QSize(480, 360) : QSize(60, 40));
    }
    const QSizeF box(40, 30);
    const QVector<QImage> many = kit::report::picturesAtPrintSize(photos, box);
    ASSERT_EQ(many.size(), photos.size());
    for (int i = 0; i < photos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(many[i], kit::report::pictureAtPrintSize(photos[i], box));
        EXPECT_EQ(many[i].isNull(), i % 7 == 3 || i % 7 == 5);
    }
    // A large photo comes at three times its box, a small one as it is.
    EXPECT_EQ(many[1].size(), QSize(120, 90));
    EXPECT_EQ(many[0].size(), QSize(60, 40));
    EXPECT_TRUE(kit::report::picturesAtPrintSize({}, box).isEmpty());
}

}  // namespace
