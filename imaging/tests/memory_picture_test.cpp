// Tests of pictures from image files in memory and of reading one pixel's colour.
#include "imaging/memory_picture.h"

#include "imaging/bmp_in_memory.h"
#include "imaging/pixel_color.h"
#include "platform/forms/surface.h"

#include <QBuffer>
#include <QImageWriter>

#include "platform/forms/form.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/twips.h"
#include <gtest/gtest.h>

namespace {

// Builds a 7 by 5 RGB32 image where neighbouring pixels all differ, so an exact comparison after
// decoding would catch swapped rows, columns or channels. For example, pixel (2, 3) is red 60,
// green 150, blue 195, and every channel stays within 0 to 255.
QImage sampleImage()
{
    QImage image(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            image.setPixel(x, y, qRgb(30 * x, 50 * y, 255 - 30 * x));
    return image;
}

// Encodes the image in the named Qt format into a byte array through a QBuffer. A failed save is
// recorded as a non-fatal test failure, and the bytes are returned anyway.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

// A 24-bit BMP header claiming this size, followed by a few pixel bytes only.
QByteArray bmpClaiming(int32_t width, int32_t height)
{
    BmpInMemory bmp;
    bmp.infoHeader.biSize = 40;
    bmp.infoHeader.biWidth = width;
    bmp.infoHeader.biHeight = height;
    bmp.infoHeader.biPlanes = 1;
    bmp.infoHeader.biBitCount = 24;
    // Only 64 bytes of pixels follow the header, so for the sizes the tests pass, the data is far
    // shorter than the header says.
    bmp.pixels.assign(64, 0x55);
    return bmp.toBytes();
}

TEST(LoadPictureFromString, NoBytesAndNoImageGiveNoPicture)
{
    // Empty input, plain text, a run of 0xFF bytes and a bare two-byte BMP signature must each
    // give a null picture.
    EXPECT_TRUE(LoadPictureFromString(QByteArray()).isNull());
    EXPECT_TRUE(LoadPictureFromString(QByteArray("this is no image at all")).isNull());
    EXPECT_TRUE(LoadPictureFromString(QByteArray(3000, '\xFF')).isNull());
    EXPECT_TRUE(LoadPictureFromString(QByteArray("BM")).isNull());
}

TEST(LoadPictureFromString, DecodesPngAndBmpExactly)
{
    const QImage image = sampleImage();
    // PNG and BMP are lossless, so the decoded picture must equal the source pixel for pixel once
    // both are premultiplied ARGB32, the format the loader hands back.
    for (const char *format : {"PNG", "BMP"}) {
        SCOPED_TRACE(format);
        const forms::Picture picture = LoadPictureFromString(encoded(image, format));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.type(), forms::PictureType::Bitmap);
        EXPECT_EQ(picture.image().format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(picture.image(), image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

TEST(LoadPictureFromString, DecodesJpegAndGifToTheirSize)
{
    const QImage image = sampleImage();
    // JPEG is lossy and GIF is palettised, so only the size is checked here, not the pixels.
    for (const char *format : {"JPEG", "GIF"}) {
        SCOPED_TRACE(format);
        if (!QImageWriter::supportedImageFormats().contains(QByteArray(format).toLower()))
            continue; // Qt writes no GIF; the reader is what matters and is tested by PNG/BMP
        const forms::Picture picture = LoadPictureFromString(encoded(image, format));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), 7);
        EXPECT_EQ(picture.height(), 5);
    }
}

TEST(LoadPictureFromString, ReadsAnEightBitBmpThroughItsColourTable)
{
    BmpInMemory bmp;
    bmp.infoHeader.biSize = 40;
    bmp.infoHeader.biWidth = 2;
    bmp.infoHeader.biHeight = 2;
    bmp.infoHeader.biPlanes = 1;
    bmp.infoHeader.biBitCount = 8;
    // Each row of 2 index bytes is padded to 4, so the 2 rows take 8 bytes.
    bmp.infoHeader.biSizeImage = 8;
    bmp.infoHeader.biClrUsed = 256;
    bmp.infoHeader.biClrImportant = 256;
    // 256 palette entries of 4 bytes each, stored blue, green, red, reserved as BMP lays them out.
    // Every entry starts black, and only entries 1 and 2 are then given a colour.
    bmp.palette = QByteArray(1024, '\0');
    bmp.palette[4 * 1 + 2] = char(200);    // entry 1: red 200
    bmp.palette[4 * 2 + 0] = char(90);     // entry 2: blue 90
    // The first row in the file is the bottom row of the picture. So indices 1, 2 become row y = 1
    // (red then blue), and 2, 1 become row y = 0.
    bmp.pixels = {1, 2, 0, 0, 2, 1, 0, 0}; // bottom row first
    const forms::Picture picture = LoadPictureFromString(bmp.toBytes());
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.image().pixel(0, 1), qRgb(200, 0, 0));
    EXPECT_EQ(picture.image().pixel(1, 1), qRgb(0, 0, 90));
    EXPECT_EQ(picture.image().pixel(0, 0), qRgb(0, 0, 90));
    EXPECT_EQ(picture.image().pixel(1, 0), qRgb(200, 0, 0));
}

TEST(LoadPictureFromString, RefusesHeadersBeyondTheDrawingLimit)
{
    // 2^28 + 1 pixels and far beyond: refused from the header, no pixel memory is asked for.
    EXPECT_TRUE(LoadPictureFromString(bmpClaiming(16385, 16384)).isNull());
    // Each dimension alone is far past the limit, and their product, about 4 x 10^18, does not fit
    // in 32 bits. This case covers a size check that would wrap around.
    EXPECT_TRUE(LoadPictureFromString(bmpClaiming(2000000000, 2000000000)).isNull());
    // A negative width is refused as well.
    EXPECT_TRUE(LoadPictureFromString(bmpClaiming(-5, 3)).isNull());
}

TEST(GetPixelColor, GivesTheRgbValueInsideAndMinusOneOutside)
{
    // GetPixelColor returns 0x00BBGGRR, so red 0x11, green 0x22, blue 0x33 reads back as 0x332211.
    forms::Surface surface(QSize(4, 3), qRgb(0x11, 0x22, 0x33));
    surface.image().setPixel(3, 2, qRgb(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(GetPixelColor(surface, 0, 0), 0x332211);
    EXPECT_EQ(GetPixelColor(surface, 3, 2), 0xEFCDAB);
    // One past each edge, negative coordinates and the int32 extremes all give -1. So does a
    // default-constructed surface.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {INT32_MIN, INT32_MAX}})
        EXPECT_EQ(GetPixelColor(surface, x, y), -1) << x << "," << y;
    EXPECT_EQ(GetPixelColor(forms::Surface(), 0, 0), -1);

    surface.image().setPixel(1, 1, qRgba(200, 100, 50, 128)); // premultiplied by QImage
    const int32_t translucent = GetPixelColor(surface, 1, 1);
    // The expected values are the unpremultiplied ones, so each channel may differ by one for
    // rounding.
    EXPECT_NEAR(translucent & 0xFF, 200, 1);
    EXPECT_NEAR((translucent >> 8) & 0xFF, 100, 1);
    EXPECT_NEAR((translucent >> 16) & 0xFF, 50, 1);
}

TEST(PixelColorConversion, RgbValuesAndSurfacePixels)
{
    EXPECT_EQ(pixelFromRgb(0x00332211), qRgb(0x11, 0x22, 0x33));
    // The top byte is ignored: 0x80332211 gives the same opaque pixel as 0x00332211.
    EXPECT_EQ(pixelFromRgb(0x80332211), qRgb(0x11, 0x22, 0x33));
    EXPECT_EQ(rgbFromPixel(qRgb(0x11, 0x22, 0x33)), 0x332211u);
}

TEST(GetPixelColor, ReadsTheDrawingOfAnObjectWithADrawingStore)
{
    forms::Form form;
    forms::PictureBox box(&form, "box");
    box.setBorderStyle(0);
    box.setScaleMode(forms::ScaleModeValue::Pixels);
    // The box is moved in its container's units, 15 per pixel here, so 150 gives a 10 by 10
    // drawing, and x = 10 is just outside it.
    box.Move(0, 0, 10 * 15, 10 * 15);
    box.setBackColor(0x123456);
    EXPECT_EQ(GetPixelColor(&box, 2, 3), 0x123456);
    EXPECT_EQ(GetPixelColor(&box, 10, 3), -1);
    QObject plain;
    // An object without a drawing store, or a null pointer, gives 0 rather than the -1 returned
    // for points outside.
    EXPECT_EQ(GetPixelColor(&plain, 0, 0), 0);
    EXPECT_EQ(GetPixelColor(static_cast<QObject *>(nullptr), 0, 0), 0);
}

} // namespace
