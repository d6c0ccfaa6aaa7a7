// Tests of the bitmap access: header bytes, row rounding, reading pictures as bottom-up buffers
// and painting buffers back, 1:1 and stretched.
#include "imaging/dib_access.h"

#include "platform/forms/picture.h"
#include "platform/forms/surface.h"

#include <gtest/gtest.h>

namespace {

// Each int is narrowed to one char, so literals from 0 to 255 give exactly that byte, and the
// header tests compare whole arrays, so both length and byte order count.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// Every pixel different: red = 10 x, green = 10 y, blue = 200.
forms::Picture gradientPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(10 * x, 10 * y, 200));
    return forms::Picture(image);
}

TEST(BmpHeaders, FileHeaderIsFourteenLittleEndianBytesWithoutGap)
{
    BitmapFileHeader header;
    // 19778 is 0x4D42 and comes out low byte first as 0x42 0x4D; 1000 is 0x03E8, which gives E8 03
    // in the size field.
    header.bfType = 19778;
    header.bfSize = 1000;
    header.bfOffBits = 54;
    EXPECT_EQ(BmpFileHeaderToStr(header),
              bytesOf({0x42, 0x4D, 0xE8, 0x03, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0}));

    // The second round puts a different byte in every position of every field, so a swapped byte,
    // a dropped reserved field or padding between fields would move some value out of place.
    header.bfSize = 0x12345678;
    header.bfReserved1 = 0xA1B2;
    header.bfReserved2 = 0xC3D4;
    header.bfOffBits = 0xFFFFFFFE;
    EXPECT_EQ(BmpFileHeaderToStr(header), bytesOf({0x42, 0x4D, 0x78, 0x56, 0x34, 0x12, 0xB2, 0xA1,
                                                   0xD4, 0xC3, 0xFE, 0xFF, 0xFF, 0xFF}));
}

// Forty bytes are three 4-byte fields, two 2-byte fields and six 4-byte fields; 11811 is 0x2E23
// and goes out as 23 2E, and the height -2 goes out as its two's-complement bytes FE FF FF FF.
TEST(BmpHeaders, InfoHeaderIsFortyBytesInFieldOrder)
{
    BitmapInfoHeader header;
    header.biSize = 40;
    header.biWidth = 0x01020304;
    header.biHeight = -2; // top-down heights keep their sign bits
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = 0x05060708;
    header.biSizeImage = 0x090A0B0C;
    header.biXPelsPerMeter = 11811;
    header.biYPelsPerMeter = 0x0D0E0F10;
    header.biClrUsed = 256;
    header.biClrImportant = 0x11121314;
    EXPECT_EQ(BmpInfoHeaderToStr(header),
              bytesOf({40,   0,    0,    0,    4, 3, 2,    1,    0xFE, 0xFF, 0xFF, 0xFF, 1, 0,
                       24,   0,    8,    7,    6, 5, 0x0C, 0x0B, 0x0A, 0x09, 0x23, 0x2E, 0, 0,
                       0x10, 0x0F, 0x0E, 0x0D, 0, 1, 0,    0,    0x14, 0x13, 0x12, 0x11}));
}

TEST(RoundUpToFour, RoundsPositiveValuesUpWithinSixteenBits)
{
    // A value moves only if its next multiple of four fits int16_t: 5 becomes 8, while 32765 to
    // 32767 would need 32768 and, like 0 and the negatives, come back unchanged.
    const std::pair<int16_t, int16_t> cases[] = {
        {0, 0}, {1, 4},   {2, 4},           {3, 4},         {4, 4},         {5, 8},
        {8, 8}, {-3, -3}, {-32768, -32768}, {32764, 32764}, {32765, 32765}, {32767, 32767}};
    for (auto [n, expected] : cases)
        EXPECT_EQ(RoundUpToFour(n), expected) << n;
}

TEST(BmpGetInfoHeader, DescribesTheOpaqueTwentyFourBitPicture)
{
    // Only the fields checked below are the procedure's; the resolution preset to 7 must survive,
    // and an empty picture gives width and height 0.
    BitmapInfoHeader header;
    header.biXPelsPerMeter = 7; // not the procedure's to set
    BmpGetInfoHeader(header, gradientPicture(5, 3));
    EXPECT_EQ(header.biSize, 40u);
    EXPECT_EQ(header.biWidth, 5);
    EXPECT_EQ(header.biHeight, 3);
    EXPECT_EQ(header.biPlanes, 1);
    EXPECT_EQ(header.biBitCount, 24);
    EXPECT_EQ(header.biCompression, 0u);
    EXPECT_EQ(header.biXPelsPerMeter, 7);

    BitmapInfoHeader empty;
    BmpGetInfoHeader(empty, forms::Picture());
    EXPECT_EQ(empty.biWidth, 0);
    EXPECT_EQ(empty.biHeight, 0);
}

TEST(BmpGetBits, ReadsRowsBottomUpAsBlueGreenRedWithZeroPadding)
{
    for (int width : {1, 4, 5}) {
        const forms::Picture picture = gradientPicture(width, 3);
        BitmapInfoHeader header;
        BmpGetInfoHeader(header, picture);
        std::vector<uint8_t> bits;
        ASSERT_EQ(BmpGetBits(header, bits, picture), 3) << width;
        // Rows hold 3 bytes a pixel rounded up to four: width 1 gives 3 -> 4, width 4 gives 12,
        // width 5 gives 15 -> 16, and biSizeImage and the vector length are three such rows.
        const int stride = width == 1 ? 4 : (width == 4 ? 12 : 16);
        EXPECT_EQ(header.biSizeImage, uint32_t(3 * stride)) << width;
        ASSERT_EQ(bits.size(), size_t(3 * stride));
        for (int row = 0; row < 3; ++row) {
            const int y = 2 - row; // buffer row 0 is the picture's bottom row
            for (int x = 0; x < width; ++x) {
                const uint8_t *pixel = bits.data() + row * stride + 3 * x;
                EXPECT_EQ(pixel[0], 200);
                EXPECT_EQ(pixel[1], 10 * y);
                EXPECT_EQ(pixel[2], 10 * x);
            }
            // The bytes between the last pixel and the end of the row are padding and must all be
            // zero.
            for (int i = 3 * width; i < stride; ++i)
                EXPECT_EQ(bits[size_t(row * stride + i)], 0);
        }
    }
}

TEST(BmpGetBits, FailsWithoutTouchingTheArray)
{
    std::vector<uint8_t> bits{1, 2, 3};
    BitmapInfoHeader header;
    BmpGetInfoHeader(header, forms::Picture());
    // An empty picture yields 0 rows, and the vector keeps its old contents rather than being
    // cleared.
    EXPECT_EQ(BmpGetBits(header, bits, forms::Picture()), 0);

    // A header that does not describe the picture is refused rather than read past its rows.
    const forms::Picture picture = gradientPicture(4, 4);
    BmpGetInfoHeader(header, picture);
    // Nine rows against a four-row picture fail as a whole, again leaving the three old bytes in
    // place.
    header.biHeight = 9;
    EXPECT_EQ(BmpGetBits(header, bits, picture), 0);
    EXPECT_EQ(bits, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(BmpGetBits, TakesTheColourOfTranslucentPixels)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(200, 100, 50, 128));
    const forms::Picture picture(image);
    // A half-transparent pixel must come out as its own colour, 200, 100, 50, not darkened by the
    // alpha; one level of rounding either way is allowed per channel.
    std::optional<DibPixelBuffer> buffer = dibPixelBufferFromPicture(picture);
    ASSERT_TRUE(buffer);
    EXPECT_NEAR(buffer->bits[2], 200, 1);
    EXPECT_NEAR(buffer->bits[1], 100, 1);
    EXPECT_NEAR(buffer->bits[0], 50, 1);
}

TEST(BmpPaintBits, PaintsTheBufferOneToOneAndSizesTheSurface)
{
    const forms::Picture picture = gradientPicture(5, 3);
    BitmapInfoHeader header;
    BmpGetInfoHeader(header, picture);
    std::vector<uint8_t> bits;
    ASSERT_EQ(BmpGetBits(header, bits, picture), 3);

    forms::Surface surface(QSize(20, 20));
    // Painting resizes the 20 x 20 surface to the header's 5 x 3 and reproduces the picture
    // exactly, so reading and painting undo each other for this picture.
    EXPECT_TRUE(BmpPaintBits(surface, header, bits));
    EXPECT_EQ(surface.size(), QSize(5, 3));
    EXPECT_EQ(surface.image(), picture.image());
}

TEST(BmpPaintBits, AShortBufferPaintsOnlyItsWholeRows)
{
    const forms::Picture picture = gradientPicture(5, 3);
    BitmapInfoHeader header;
    BmpGetInfoHeader(header, picture);
    std::vector<uint8_t> bits;
    ASSERT_EQ(BmpGetBits(header, bits, picture), 3);
    bits.resize(bits.size() - 1); // the top row lacks its last padding byte only: 2 rows whole

    // With stride 16 the full buffer is 48 bytes; 47 still holds the top row's 15 pixel bytes
    // starting at byte 32, so all three rows count.
    const PaintedRows painted = imageFromDibBits(header, bits);
    EXPECT_EQ(painted.rows, 3); // padding is not needed for the row's pixels
    // 30 bytes are one full row and 14 of the 15 pixel bytes of the next, so only one row can be
    // painted.
    bits.resize(16 + 14);
    EXPECT_EQ(imageFromDibBits(header, bits).rows, 1);

    forms::Surface surface(QSize(5, 3));
    // A partial paint returns false but still draws the rows it has; buffer row 0 lands on the
    // picture's bottom row, y = 2.
    EXPECT_FALSE(BmpPaintBits(surface, header, bits));
    EXPECT_EQ(surface.image().pixel(0, 2), picture.image().pixel(0, 2)); // bottom row painted

    BitmapInfoHeader eightBit = header;
    eightBit.biBitCount = 8;
    EXPECT_FALSE(BmpPaintBits(surface, eightBit, bits));
}

TEST(BmpStretchPicture, StretchesAndMirrorsByTheSignsOfTheExtents)
{
    // 2 x 2 picture: top left red, top right green, bottom left blue, bottom right white.
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    image.setPixel(1, 0, qRgb(0, 255, 0));
    image.setPixel(0, 1, qRgb(0, 0, 255));
    image.setPixel(1, 1, qRgb(255, 255, 255));
    const forms::Picture picture(image);

    struct Case
    {
        int32_t width;
        int32_t height;
        QRgb topLeft;
        QRgb bottomRight;
    };
    // The target becomes 100 x 50 whatever the signs; a negative width swaps left and right, a
    // negative height top and bottom, so the four quadrant colours trade places.
    const Case cases[] = {
        {100, 50, qRgb(255, 0, 0), qRgb(255, 255, 255)},
        {-100, 50, qRgb(0, 255, 0), qRgb(0, 0, 255)},
        {100, -50, qRgb(0, 0, 255), qRgb(0, 255, 0)},
        {-100, -50, qRgb(255, 255, 255), qRgb(255, 0, 0)},
    };
    for (const Case &c : cases) {
        forms::Surface target(QSize(7, 7));
        EXPECT_TRUE(BmpStretchPicture(picture, target, c.width, c.height));
        ASSERT_EQ(target.size(), QSize(100, 50));
        const QImage &result = target.image();
        EXPECT_EQ(result.pixel(0, 0), c.topLeft) << c.width << " " << c.height;
        // Each source pixel covers 50 x 25 target pixels, so (49, 24) is the last of the top-left
        // block and (50, 25) the first of the bottom-right one.
        EXPECT_EQ(result.pixel(49, 24), c.topLeft);
        EXPECT_EQ(result.pixel(99, 49), c.bottomRight);
        EXPECT_EQ(result.pixel(50, 25), c.bottomRight);
    }
}

TEST(BmpStretchPicture, ASourceWithoutPixelsLeavesTheTargetAlone)
{
    forms::Surface target(QSize(3, 3), qRgb(1, 2, 3));
    // An empty source returns false and neither resizes nor repaints the 3 x 3 target.
    EXPECT_FALSE(BmpStretchPicture(forms::Picture(), target, 10, 10));
    EXPECT_EQ(target.size(), QSize(3, 3));
    EXPECT_EQ(target.image().pixel(1, 1), qRgb(1, 2, 3));

    // A size beyond the drawing limit paints nothing, yet the source had pixels.
    EXPECT_TRUE(BmpStretchPicture(gradientPicture(2, 2), target, 1 << 15, 1 << 15));
    // INT32_MIN has no positive counterpart in int32_t, yet the call still reports true for a
    // source with pixels.
    EXPECT_TRUE(BmpStretchPicture(gradientPicture(2, 2), target, INT32_MIN, 1));
}

} // namespace
