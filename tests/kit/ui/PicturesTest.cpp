/*
 * Checks picture decoding and display on images built in memory, so no picture files are needed.
 * Encoded bytes go to the decoding functions or to an ImageView, whose drawing is grabbed and
 * judged by the colour of single pixels.
 */
#include "kit/ui/ImageView.h"
#include "kit/ui/Pictures.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageWriter>

using namespace kit::ui;

namespace {

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // The format is named in the message, so a missing encoder is told apart from a decoding
    // fault.
    EXPECT_TRUE(image.save(&buf, format)) << format;
    return bytes;
}

QImage solid(int w, int h, Qt::GlobalColor c)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

bool isRed(const QImage& shot, int x, int y)
{
    const QColor c = shot.pixelColor(x, y);
    // Loose limits let a slightly blended red count, while white still fails on its green of 255.
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

}  // namespace

TEST(Pictures, DecodesPictureBytesInMemoryAndRefusesTheRest)
{
    // Unequal sides, so a decoder that swapped width and height would be caught.
    const QImage red = solid(4, 3, Qt::red);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool image;
    };
    // The cut JPEG keeps its opening marker, so a check of the first bytes alone would wrongly
    // accept it.
    const Case cases[] = {
        {"jpeg", encoded(red, "JPG"), true},
        {"png", encoded(red, "PNG"), true},
        {"bmp", encoded(red, "BMP"), true},
        {"empty", QByteArray(), false},
        {"text", QByteArray("Marmoraria Pedra Bonita"), false},
        {"truncated jpeg", encoded(red, "JPG").left(10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isImage(c.bytes), c.image);
        const QPixmap p = pixmapFromBytes(c.bytes);
        EXPECT_EQ(p.isNull(), !c.image);
        if (c.image) {
            EXPECT_EQ(p.size(), QSize(4, 3));
        }
    }
}

TEST(ImageView, ScalesThePictureAsAsked)
{
    // A red square in a wide 20 x 10 view: stretched it fills the view,
    // proportional it is a centred 10 x 10 square, unscaled a 2 x 2 in the middle.
    struct Case {
        ImageView::Scaling scaling;
        QList<QPoint> red, notRed;
    };
    // Proportional leaves (20 - 10) / 2 = 5 columns on each side, so red covers x 5 to 14: 6 and
    // 13 are in, 2 and 17 out. Unscaled, red covers x 9 to 10 and y 4 to 5.
    const Case cases[] = {
        {ImageView::Scaling::Stretch, {{1, 1}, {18, 8}, {10, 5}}, {}},
        {ImageView::Scaling::Proportional, {{6, 1}, {13, 8}}, {{2, 5}, {17, 5}}},
        {ImageView::Scaling::None, {{9, 4}, {10, 5}}, {{6, 5}, {13, 5}, {10, 1}}},
    };
    const QByteArray png = encoded(solid(2, 2, Qt::red), "PNG");
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.scaling));
        ImageView view;
        view.resize(20, 10);
        view.setScaling(c.scaling);
        view.setBytes(png);
        ASSERT_TRUE(view.hasImage());
        const QImage shot = view.grab().toImage();
        for (const QPoint& p : c.red)
            EXPECT_TRUE(isRed(shot, p.x(), p.y())) << p.x() << "," << p.y();
        for (const QPoint& p : c.notRed)
            EXPECT_FALSE(isRed(shot, p.x(), p.y())) << p.x() << "," << p.y();
    }
}

TEST(ImageView, BytesThatAreNoPictureShowNothing)
{
    ImageView view;
    view.resize(20, 10);
    // A good picture goes first, so one left over from it would show.
    view.setBytes(encoded(solid(2, 2, Qt::red), "PNG"));
    view.setBytes("not a picture");
    EXPECT_FALSE(view.hasImage());
    EXPECT_EQ(view.bytes(), QByteArray("not a picture")) << "the bytes are kept as they came";
    const QImage shot = view.grab().toImage();
    // The point (10, 5) would be red under each of the three scalings, so the view's default does
    // not matter.
    EXPECT_FALSE(isRed(shot, 10, 5)) << "the previous picture is gone";
}
