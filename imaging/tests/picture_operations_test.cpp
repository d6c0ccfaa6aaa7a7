// Tests of the picture operation dispatcher: each code runs its pixel operation, the BMP it
// builds, 8-bit results with their palettes, the parsers, and the front procedures between
// picture boxes.
#include "imaging/picture_operations.h"

#include "imaging/dib_access.h"
#include "imaging/memory_picture.h"
#include "imaging/pixel_operations.h"
#include "pixel_test_support.h"
#include "platform/forms/form.h"
#include "platform/forms/picture.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/twips.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using pixeltest::PixelTest;

// Reads count bytes from offset as an unsigned little-endian number, the byte order of BMP header
// fields. For example, bytes 0x36 0x00 0x00 0x00 give 54. Each byte is cast to uint8_t first, so a
// char above 0x7F is not sign-extended into the higher bits.
uint32_t readLittleEndian(const QByteArray &bytes, int offset, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= uint32_t(uint8_t(bytes[offset + i])) << (8 * i);
    return value;
}

// A picture whose pixel (x, y) is red 40 x + 7, green 60 y + 3, blue 90.
forms::Picture testPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 * x + 7, 60 * y + 3, 90));
    return forms::Picture(image);
}

// Sets only the three short arguments. The other members keep the values a default-constructed
// PictureOperationArguments has.
PictureOperationArguments withShorts(int16_t a, int16_t b, int16_t c)
{
    PictureOperationArguments arguments;
    arguments.a = a;
    arguments.b = b;
    arguments.c = c;
    return arguments;
}

// Sets only the text argument, used by the codes that parse letters or a channel order.
PictureOperationArguments withText(const QString &t)
{
    PictureOperationArguments arguments;
    arguments.t = t;
    return arguments;
}

// Sets only the three long arguments; l3 carries the factor for the filter codes from 101 up.
PictureOperationArguments withLongs(int32_t l1, int32_t l2, int32_t l3)
{
    PictureOperationArguments arguments;
    arguments.l1 = l1;
    arguments.l2 = l2;
    arguments.l3 = l3;
    return arguments;
}

using DirectOperation = std::function<void(DibPixelBuffer &)>;

// Pairs an operation code and its arguments with the direct pixel-operation call it must
// reproduce. An empty lambda means the code must leave the pixels as they were.
struct DispatchCase
{
    int16_t code;
    PictureOperationArguments arguments;
    DirectOperation direct;
};

// Shorthand for the common arguments of a direct call.
#define COMMON b.bits, b.size(), b.stride, b.width, b.height

TEST_F(PixelTest, EveryTrueColourCodeGivesItsPixelOperationsResult)
{
    // Codes 7, 8 and 9 are a -255 change of the third, second and first argument of
    // PixModifyChannels. Code 6 parses its text as a channel order, and "xyz" falls back to 2, 1,
    // 0, which leaves the pixels unchanged. Codes 101 to 119 run filter code - 100 with factor
    // FilterFactorScale(code - 100, l3): 106 with 25 gives 2.5, 116 with 25 gives 20.0, and 119
    // gives 0.0. Codes 100, 50, -7 and 120 change nothing.
    const std::vector<DispatchCase> cases = {
        {1, {}, [](DibPixelBuffer &b) { PixInvert(COMMON); }},
        {2, {}, [](DibPixelBuffer &b) { PixFlipHorz(COMMON); }},
        {3, {}, [](DibPixelBuffer &b) { PixFlipVert(COMMON); }},
        {4, {}, [](DibPixelBuffer &b) { PixRotate180(COMMON); }},
        {5, withShorts(30, -20, 100),
         [](DibPixelBuffer &b) { PixModifyChannels(COMMON, 30, -20, 100); }},
        {6, withText(" brg"), [](DibPixelBuffer &b) { PixSwapChannels(COMMON, 0, 2, 1); }},
        {6, withText("xyz"), [](DibPixelBuffer &) {}},
        {7, {}, [](DibPixelBuffer &b) { PixModifyChannels(COMMON, 0, 0, -255); }},
        {8, {}, [](DibPixelBuffer &b) { PixModifyChannels(COMMON, 0, -255, 0); }},
        {9, {}, [](DibPixelBuffer &b) { PixModifyChannels(COMMON, -255, 0, 0); }},
        {10, withShorts(128, 1, 1), [](DibPixelBuffer &b) { PixEmboss(COMMON, 128, 1, 1); }},
        {11, {}, [](DibPixelBuffer &b) { PixGrey(COMMON); }},
        {12, withShorts(2, 1, 0),
         [](DibPixelBuffer &b) {
             int32_t size = b.size();
             PixChannel(b.bits, size, b.stride, b.width, b.height, 2, 1);
         }},
        {13, withShorts(1, 0, 0), [](DibPixelBuffer &b) { PixInvertChannel(COMMON, 1); }},
        {14, withShorts(40, 0, 0), [](DibPixelBuffer &b) { PixBrightProz(COMMON, 40); }},
        {15, {}, [](DibPixelBuffer &b) { PixBlur3(COMMON); }},
        {16, {}, [](DibPixelBuffer &b) { PixBlur5(COMMON); }},
        {17, withShorts(150, 0, 0), [](DibPixelBuffer &b) { PixSharpen(COMMON, 150); }},
        {18, withShorts(-30, 0, 0), [](DibPixelBuffer &b) { PixContrast(COMMON, -30); }},
        {19, {}, [](DibPixelBuffer &b) { PixBlur7(COMMON); }},
        {22, withLongs(0x0000FF, 0x00FF00, 0),
         [](DibPixelBuffer &b) { PixReplaceColor(COMMON, 0x0000FF, 0x00FF00); }},
        {23, withShorts(4, 0, 0), [](DibPixelBuffer &b) { PixBlurX(COMMON, 4); }},
        {100, {}, [](DibPixelBuffer &) {}},
        {50, {}, [](DibPixelBuffer &) {}},
        {-7, {}, [](DibPixelBuffer &) {}},
        {106, withLongs(0, 0, 25), [](DibPixelBuffer &b) { PixFilter(COMMON, 6, 2.5); }},
        {116, withLongs(0, 0, 25), [](DibPixelBuffer &b) { PixFilter(COMMON, 16, 20.0); }},
        {101, withLongs(0, 0, 77), [](DibPixelBuffer &b) { PixFilter(COMMON, 1, 77.0); }},
        {119, withLongs(0, 0, 77), [](DibPixelBuffer &b) { PixFilter(COMMON, 19, 0.0); }},
        {120, withLongs(0, 0, 77), [](DibPixelBuffer &) {}},
    };
    for (const DispatchCase &c : cases) {
        SCOPED_TRACE(c.code);
        // Every case starts from a buffer built with the same size and seed, so one case's changes
        // cannot carry into the next.
        const DibPixelBuffer source = pixeltest::randomBuffer(9, 8, 1234);
        DibPixelBuffer expected = source;
        c.direct(expected);
        std::optional<BmpInMemory> result = runPictureOperation(source, c.code, c.arguments);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->infoHeader.biBitCount, 24);
        EXPECT_EQ(result->infoHeader.biWidth, 9);
        EXPECT_EQ(result->infoHeader.biHeight, 8);
        EXPECT_TRUE(result->palette.isEmpty());
        // A 24-bit result has no palette, keeps the 9 by 8 size and must hold exactly the bytes
        // the direct call wrote.
        EXPECT_EQ(result->pixels, expected.bits);
    }
}

TEST_F(PixelTest, RandomFiltersDrawTheSameSequenceAsADirectCall)
{
    const DibPixelBuffer source = pixeltest::randomBuffer(5, 4, 99);
    DibPixelBuffer expected = source;
    // Both runs reset the shared random generator to the same state, so filter 17 draws the same
    // sequence. The dispatcher's l3 = 10 becomes factor 50.0, since FilterFactorScale(17, 10) is
    // 50.
    services->random().setState(4711);
    PixFilter(expected.bits, expected.size(), expected.stride, 5, 4, 17, 50.0);
    services->random().setState(4711);
    std::optional<BmpInMemory> result = runPictureOperation(source, 117, withLongs(0, 0, 10));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->pixels, expected.bits);
}

TEST_F(PixelTest, QuarterTurnsExchangeWidthAndHeight)
{
    const DibPixelBuffer source = pixeltest::randomBuffer(3, 2, 5);
    for (int16_t code : {20, 21}) {
        SCOPED_TRACE(code);
        std::vector<uint8_t> expected = source.bits;
        // Code 20 turns with direction 1 and code 21 with direction 2, that is, code - 19.
        PixRotate90(expected, source.size(), source.stride, 3, 2, 8, code - 19);
        std::optional<BmpInMemory> result = runPictureOperation(source, code, {});
        ASSERT_TRUE(result);
        EXPECT_EQ(result->infoHeader.biWidth, 2);
        EXPECT_EQ(result->infoHeader.biHeight, 3);
        // The 2 by 3 result has rows of 2 x 3 = 6 bytes, padded to 8, so the 3 rows take 24 bytes.
        EXPECT_EQ(result->infoHeader.biSizeImage, 24u); // rows of 8 bytes
        EXPECT_EQ(result->pixels, expected);
    }
}

TEST_F(PixelTest, EightBitCodesWriteAnIndexBuffer)
{
    const DibPixelBuffer source = pixeltest::randomBuffer(10, 3, 77);
    struct Case
    {
        int16_t code;
        PictureOperationArguments arguments;
        std::function<void(std::vector<uint8_t> &)> direct;
        int16_t paletteKind;
    };
    const DibPixelBuffer &b = source;
    // A copy of the source bytes that the direct 8-bit calls read from.
    std::vector<uint8_t> scratch = source.bits;
    // The second short selects a coloured palette for the colour named by the first: (2, 1) gives
    // the red palette, and a colour with no coloured palette, 5 here, gives grey. Code 600 writes
    // no indices, so its expected buffer stays all zero, and only its palette depends on the
    // arguments.
    const std::vector<Case> cases = {
        {501,
         {},
         [&](std::vector<uint8_t> &out) {
             PixGrey256(scratch, b.size(), b.stride, b.width, b.height, out);
         },
         PaletteGrey},
        {502, withShorts(2, 1, 0),
         [&](std::vector<uint8_t> &out) {
             PixChannel256(scratch, b.size(), b.stride, b.width, b.height, out, 2);
         },
         PaletteRed},
        {502, withShorts(5, 0, 0),
         [&](std::vector<uint8_t> &out) {
             PixChannel256(scratch, b.size(), b.stride, b.width, b.height, out, 5);
         },
         PaletteGrey},
        {600, withShorts(4, 1, 0), [](std::vector<uint8_t> &) {}, PaletteYellow},
        // A ramp the palette does not know shows grey.
        {600, withShorts(9, 1, 0), [](std::vector<uint8_t> &) {}, PaletteGrey},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // 10 index bytes per row are padded to 12, so the 3 rows take 36 bytes.
        std::vector<uint8_t> expected(36, 0); // rows of 12 bytes
        c.direct(expected);
        std::optional<BmpInMemory> result = runPictureOperation(source, c.code, c.arguments);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->pixels, expected);
        EXPECT_EQ(result->palette, BmpBuildPalette(c.paletteKind));
        EXPECT_EQ(result->infoHeader.biBitCount, 8);
        EXPECT_EQ(result->infoHeader.biClrUsed, 256u);
        EXPECT_EQ(result->infoHeader.biClrImportant, 256u);
        EXPECT_EQ(result->infoHeader.biSizeImage, 36u);
    }
}

TEST_F(PixelTest, CodeZeroBuildsNothing)
{
    // Code 0 produces no BMP at all, unlike unknown codes, which copy the source.
    EXPECT_FALSE(runPictureOperation(pixeltest::randomBuffer(2, 2, 1), 0, {}));
}

TEST_F(PixelTest, TheBmpOfATwentyFourBitResult)
{
    std::optional<BmpInMemory> result =
        runPictureOperation(pixeltest::randomBuffer(2, 2, 3), 100, {}, 1);
    ASSERT_TRUE(result);
    const QByteArray bytes = result->toBytes();
    // Rows of 2 x 3 = 6 bytes are padded to 8, so 16 pixel bytes follow the 14-byte file header
    // and the 40-byte info header: 54 + 16 = 70.
    ASSERT_EQ(bytes.size(), 70);
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(readLittleEndian(bytes, 2, 4), 70u);  // bfSize
    EXPECT_EQ(readLittleEndian(bytes, 6, 4), 0u);   // reserved
    EXPECT_EQ(readLittleEndian(bytes, 10, 4), 54u); // bfOffBits
    EXPECT_EQ(readLittleEndian(bytes, 14, 4), 40u); // biSize
    EXPECT_EQ(readLittleEndian(bytes, 18, 4), 2u);  // width
    EXPECT_EQ(readLittleEndian(bytes, 22, 4), 2u);  // height
    EXPECT_EQ(readLittleEndian(bytes, 26, 2), 1u);  // planes
    EXPECT_EQ(readLittleEndian(bytes, 28, 2), 24u); // bit count
    EXPECT_EQ(readLittleEndian(bytes, 30, 4), 0u);  // compression
    EXPECT_EQ(readLittleEndian(bytes, 34, 4), 16u); // size image: stride 8
    // The two resolution fields at offsets 38 and 42 both hold 11811. The colour counts at 46 and
    // 50 are zero because a 24-bit result carries no palette.
    EXPECT_EQ(readLittleEndian(bytes, 38, 4), 11811u);
    EXPECT_EQ(readLittleEndian(bytes, 42, 4), 11811u);
    EXPECT_EQ(readLittleEndian(bytes, 46, 4), 0u);
    EXPECT_EQ(readLittleEndian(bytes, 50, 4), 0u);
    EXPECT_EQ(bytes.mid(54), QByteArray(reinterpret_cast<const char *>(result->pixels.data()), 16));
}

TEST_F(PixelTest, TheBmpOfAnEightBitResult)
{
    std::optional<BmpInMemory> result =
        runPictureOperation(pixeltest::randomBuffer(2, 2, 3), 501, {});
    ASSERT_TRUE(result);
    const QByteArray bytes = result->toBytes();
    // Rows of 2 index bytes are padded to 4, making 8 pixel bytes. The pixels start after the
    // 1024-byte palette at 54 + 1024 = 1078, so the file is 1078 + 8 = 1086 bytes.
    ASSERT_EQ(bytes.size(), 1086);
    EXPECT_EQ(readLittleEndian(bytes, 2, 4), 1086u);
    EXPECT_EQ(readLittleEndian(bytes, 10, 4), 1078u);
    EXPECT_EQ(readLittleEndian(bytes, 28, 2), 8u);
    EXPECT_EQ(readLittleEndian(bytes, 34, 4), 8u); // rows of 4 bytes
    EXPECT_EQ(readLittleEndian(bytes, 46, 4), 256u);
    EXPECT_EQ(readLittleEndian(bytes, 50, 4), 256u);
    EXPECT_EQ(bytes.mid(54, 1024), BmpBuildPalette(PaletteGrey));
}

TEST_F(PixelTest, EightBitResultsLoadBackWithTheirPalettes)
{
    const forms::Picture source = testPicture(10, 3);
    struct Case
    {
        int16_t code;
        PictureOperationArguments arguments;
        std::function<QRgb(QRgb)> expected;
    };
    // With (2, 1) the red palette shows the red value as pure red, and with (2, 0) the same value
    // shows as grey. Code 600 with default arguments writes index 0 everywhere, which its palette
    // shows as black.
    const std::vector<Case> cases = {
        {502, withShorts(2, 1, 0), [](QRgb p) { return qRgb(qRed(p), 0, 0); }},
        {502, withShorts(2, 0, 0), [](QRgb p) { return qRgb(qRed(p), qRed(p), qRed(p)); }},
        {502, withShorts(1, 1, 0), [](QRgb p) { return qRgb(0, qGreen(p), 0); }},
        {502, withShorts(6, 1, 0),
         [](QRgb p) { // cyan: 255 - red, shown in blue and green
             return qRgb(0, 255 - qRed(p), 255 - qRed(p));
         }},
        {600, {}, [](QRgb) { return qRgb(0, 0, 0); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        // The target starts 1 by 1, so the 10 by 3 size check proves it was replaced.
        forms::Picture target = testPicture(1, 1);
        EXPECT_TRUE(ExecPictureOperation(source, target, c.code, c.arguments));
        ASSERT_EQ(target.width(), 10);
        ASSERT_EQ(target.height(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 10; ++x)
                EXPECT_EQ(target.image().pixel(x, y), c.expected(source.image().pixel(x, y)))
                    << x << "," << y;
    }
}

TEST_F(PixelTest, ExecPictureOperationOnPictures)
{
    const forms::Picture source = testPicture(3, 2);
    forms::Picture target = testPicture(5, 5);
    // Code 0 and a null source both return false and leave the target null, not as it was.
    EXPECT_FALSE(ExecPictureOperation(source, target, 0));
    EXPECT_TRUE(target.isNull());

    target = testPicture(5, 5);
    EXPECT_FALSE(ExecPictureOperation(forms::Picture(), target, 1));
    EXPECT_TRUE(target.isNull());

    // Code 100 and unknown code 50 both copy the source unchanged.
    for (int16_t code : {100, 50}) {
        EXPECT_TRUE(ExecPictureOperation(source, target, code));
        EXPECT_EQ(target.image(), source.image());
    }

    // A quarter turn counter-clockwise: the top right pixel comes to the top left.
    EXPECT_TRUE(ExecPictureOperation(source, target, 20));
    ASSERT_EQ(target.width(), 2);
    ASSERT_EQ(target.height(), 3);
    // The source is 3 by 2, so the result is 2 by 3 and new (x, y) takes old (2 - y, x). For
    // example, new (1, 2) takes old (0, 1).
    EXPECT_EQ(target.image().pixel(0, 0), source.image().pixel(2, 0));
    EXPECT_EQ(target.image().pixel(1, 2), source.image().pixel(0, 1));

    // Operation 2 reverses the rows: the picture mirrored top to bottom.
    EXPECT_TRUE(ExecPictureOperation(source, target, 2));
    EXPECT_EQ(target.image(), source.image().mirrored(false, true));
    // Code 3 in turn reverses each row, giving the left-right mirror.
    EXPECT_TRUE(ExecPictureOperation(source, target, 3));
    EXPECT_EQ(target.image(), source.image().mirrored(true, false));
}

TEST(ParseColorLetter, FirstCharacterOfTheTrimmedText)
{
    // Letters B, G, R, K, Y, M, C in either case give 0 to 6, and digits 0 to 6 give themselves.
    // Spaces around the text are skipped but a tab is not, so "\tR" gives -1, as do "7", "-1",
    // empty text and spaces only.
    const std::pair<QString, int16_t> cases[] = {{" r ", 2}, {"B", 0},    {"green", 1}, {"k", 3},
                                                 {"Y", 4},   {"m", 5},    {"Cyan", 6},  {"4", 4},
                                                 {"0", 0},   {"6", 6},    {"7", -1},    {"X", -1},
                                                 {"", -1},   {"   ", -1}, {"\tR", -1},  {"-1", -1}};
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(ParseColorLetter(text), expected) << text.toStdString();
}

TEST(ParseChannelOrder, LooksUpTheFirstThreeCharacters)
{
    struct Case
    {
        QString text;
        int16_t r, g, b;
    };
    // Only the first three characters after spaces count, in either case, so "bgrx" reads as BGR.
    // Digits 1, 3, 4 and 5 name orders too. Empty or unknown text, "6" and "55" fall back to 2, 1,
    // 0, the same as "RGB".
    const Case cases[] = {
        {"bRg", 0, 2, 1}, {"5", 0, 2, 1},   {" BRG ", 0, 2, 1}, {"RGB", 2, 1, 0},
        {"rbg", 2, 0, 1}, {"1", 2, 0, 1},   {"GRB", 1, 2, 0},   {"gbr", 1, 0, 2},
        {"3", 1, 0, 2},   {"BGR", 0, 1, 2}, {"4", 0, 1, 2},     {"bgrx", 0, 1, 2},
        {"xyz", 2, 1, 0}, {"", 2, 1, 0},    {"6", 2, 1, 0},     {"55", 2, 1, 0},
    };
    for (const Case &c : cases) {
        // Starting at 9 shows that every output is written, even when the text names no order.
        int16_t r = 9, g = 9, b = 9;
        ParseChannelOrder(c.text, r, g, b);
        EXPECT_EQ(r, c.r) << c.text.toStdString();
        EXPECT_EQ(g, c.g) << c.text.toStdString();
        EXPECT_EQ(b, c.b) << c.text.toStdString();
    }
}

TEST(FilterFactorScale, ScalesTheRequestPerFilter)
{
    // Filters 1 to 5, 9 to 11 and 18 use the request unchanged, and filters 6 to 8 and 12 to 15
    // divide it by 10.
    for (int16_t filter : {1, 2, 3, 4, 5, 9, 10, 11, 18})
        EXPECT_EQ(FilterFactorScale(filter, 40), 40.0) << filter;
    for (int16_t filter : {6, 7, 8, 12, 13, 14, 15})
        EXPECT_EQ(FilterFactorScale(filter, 25), 2.5) << filter;
    // Filter 16 scales by 0.8 and filter 17 by 5. The largest int32 times 5 gives 10737418235,
    // beyond int32, so the result must be computed in double. Filter 19 always gives 0.
    EXPECT_EQ(FilterFactorScale(16, 50), 40.0);
    EXPECT_EQ(FilterFactorScale(17, 10), 50.0);
    EXPECT_EQ(FilterFactorScale(17, 2147483647), 10737418235.0);
    EXPECT_EQ(FilterFactorScale(19, 1234), 0.0);
}

// A picture whose pixel (x, y) is red 40 x + 7, green 60 y + 3, blue 90 + x.
QImage boxTestImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 * x + 7, 60 * y + 3, 90 + x));
    return image;
}

QImage premultiplied(const QImage &image)
{
    // Pictures hand back their images in this format, so expected images are converted before
    // comparing.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class PictureBoxOperations : public pixeltest::PixelTest
{
protected:
    PictureBoxOperations()
        : source(&form, "source")
        , target(&form, "target")
    {
        // With pixel scale mode and no borders, Move sizes are pixels: the source box matches its
        // 5 by 4 picture, and the target starts 30 by 30.
        form.setScaleMode(forms::ScaleModeValue::Pixels);
        source.setBorderStyle(0);
        target.setBorderStyle(0);
        source.Move(0, 0, 5, 4);
        target.Move(0, 0, 30, 30);
        source.setPicture(forms::Picture(boxTestImage(5, 4)));
    }

    // What the operation gives on pictures, for comparison.
    QImage expected(int16_t code, const PictureOperationArguments &arguments = {})
    {
        forms::Picture result;
        EXPECT_TRUE(ExecPictureOperation(source.Picture(), result, code, arguments));
        return result.image();
    }

    forms::Form form;
    forms::PictureBox source;
    forms::PictureBox target;
};

PictureOperationArguments shorts(int16_t a, int16_t b = 0, int16_t c = 0)
{
    PictureOperationArguments arguments;
    arguments.a = a;
    arguments.b = b;
    arguments.c = c;
    return arguments;
}

TEST_F(PictureBoxOperations, FrontProceduresRunTheirOperations)
{
    using Front = std::function<bool()>;
    // BmpSwapChannels is expected to pass its text through as order.t, shown here in upper case.
    PictureOperationArguments order;
    order.t = "GBR";
    PictureOperationArguments replace;
    replace.l1 = 0x5A0307; // the pixel at (0, 0): red 7, green 3, blue 90
    replace.l2 = 0x00FF00;
    PictureOperationArguments filter;
    filter.l3 = 30;
    PictureOperationArguments defaultFilter;
    defaultFilter.l3 = 30; // FilterDefaultParam(6)
    struct Case
    {
        const char *name;
        Front front;
        int16_t code;
        PictureOperationArguments arguments;
    };
    // Blur radii 3, 5 and 7 map to codes 15, 16 and 19, and radius 9 goes to code 23 with the
    // radius as a. In BmpChannel the last argument picks the 8-bit code 502 over 12. With
    // BmpGreyScale, 1 picks 501 over 11. BmpInvert with channel 1 runs 13, and with 3 runs the
    // whole-pixel code 1. Killing blue is code 7 and killing red (letter "2") is 9. A filter
    // factor of 0 is replaced by the filter's default.
    const std::vector<Case> cases = {
        {"brightness", [&] { return BmpBrightness(source, target, 30); }, 14, shorts(30)},
        {"blur 3", [&] { return BmpBlur(source, target, 3); }, 15, {}},
        {"blur 5", [&] { return BmpBlur(source, target, 5); }, 16, {}},
        {"blur 7", [&] { return BmpBlur(source, target, 7); }, 19, {}},
        {"blur 9", [&] { return BmpBlur(source, target, 9); }, 23, shorts(9)},
        {"channel", [&] { return BmpChannel(source, target, " g", 1, 0); }, 12, shorts(1, 1)},
        {"channel 8", [&] { return BmpChannel(source, target, "R", 1, 1); }, 502, shorts(2, 1)},
        {"channel grey", [&] { return BmpChannel(source, target, "2", 0, 1); }, 502, shorts(2)},
        {"emboss", [&] { return BmpEmboss(source, target, 100, 1, 0); }, 10, shorts(100, 1)},
        {"flip horz", [&] { return BmpFlipHorz(source, target); }, 2, {}},
        {"flip vert", [&] { return BmpFlipVert(source, target); }, 3, {}},
        {"rotate 180", [&] { return BmpRotate180(source, target); }, 4, {}},
        {"sharpen", [&] { return BmpSharpen(source, target, 120); }, 17, shorts(120)},
        {"contrast", [&] { return BmpContrast(source, target, 40); }, 18, shorts(40)},
        {"replace", [&] { return BmpReplaceColor(source, target, 0x5A0307, 0x00FF00); }, 22,
         replace},
        {"grey", [&] { return BmpGreyScale(source, target, 0); }, 11, {}},
        {"grey 8", [&] { return BmpGreyScale(source, target, 1); }, 501, {}},
        {"invert green", [&] { return BmpInvert(source, target, 1); }, 13, shorts(1)},
        {"invert", [&] { return BmpInvert(source, target, 3); }, 1, {}},
        {"kill blue", [&] { return BmpKillChannel(source, target, "b"); }, 7, {}},
        {"kill red", [&] { return BmpKillChannel(source, target, "2"); }, 9, {}},
        {"modify", [&] { return BmpModifyChannels(source, target, 10, -20, 30); }, 5,
         shorts(10, -20, 30)},
        {"rotate 1", [&] { return BmpRotate90(source, target, 1); }, 20, {}},
        {"rotate 2", [&] { return BmpRotate90(source, target, 2); }, 21, {}},
        {"filter", [&] { return BmpFilter(source, target, 6, 30); }, 106, filter},
        {"filter default", [&] { return BmpFilter(source, target, 6, 0); }, 106, defaultFilter},
        {"swap", [&] { return BmpSwapChannels(source, target, "gbr"); }, 6, order},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage wanted = expected(c.code, c.arguments);
        // The target starts 2 by 2, so a result of the source's size shows it was replaced.
        target.setPicture(forms::Picture(boxTestImage(2, 2)));
        EXPECT_TRUE(c.front());
        EXPECT_EQ(target.Picture().image(), wanted);
        // The target's drawing store must take the result's size too.
        EXPECT_EQ(target.hdc().size(), wanted.size());
    }
}

TEST_F(PictureBoxOperations, ArgumentsThatNameNoOperationLeaveTheTarget)
{
    const QImage before = premultiplied(boxTestImage(2, 2));
    using Front = std::function<bool()>;
    // Each case is outside its front procedure's range: invert channel -1 or 4, grey depth 2,
    // rotate direction 3, an unknown letter, channel depth 2, black and cyan for killing a
    // channel, and an empty name.
    const std::vector<std::pair<const char *, Front>> cases = {
        {"invert -1", [&] { return BmpInvert(source, target, -1); }},
        {"invert 4", [&] { return BmpInvert(source, target, 4); }},
        {"grey 2", [&] { return BmpGreyScale(source, target, 2); }},
        {"rotate 3", [&] { return BmpRotate90(source, target, 3); }},
        {"channel X", [&] { return BmpChannel(source, target, "X", 0, 0); }},
        {"channel depth 2", [&] { return BmpChannel(source, target, "R", 0, 2); }},
        {"kill black", [&] { return BmpKillChannel(source, target, "K"); }},
        {"kill cyan", [&] { return BmpKillChannel(source, target, "6"); }},
        {"kill empty", [&] { return BmpKillChannel(source, target, ""); }},
    };
    for (const auto &[name, front] : cases) {
        SCOPED_TRACE(name);
        // The picture is stored premultiplied, so before is premultiplied as well for the
        // comparison after the call.
        target.setPicture(forms::Picture(before));
        EXPECT_FALSE(front());
        EXPECT_EQ(target.Picture().image(), before);
    }
}

TEST_F(PictureBoxOperations, NothingToDoEmptiesTheTarget)
{
    // Filter numbers 0, 20 and -1, code 0, and a source box with no picture all return false and
    // empty the target, unlike the rejected arguments above, which leave it as it was.
    for (int16_t filter : {0, 20, -1}) {
        target.setPicture(forms::Picture(boxTestImage(2, 2)));
        EXPECT_FALSE(BmpFilter(source, target, filter, 5)) << filter;
        EXPECT_TRUE(target.Picture().isNull());
    }
    target.setPicture(forms::Picture(boxTestImage(2, 2)));
    EXPECT_FALSE(ExecPictureOperation(source, target, 0));
    EXPECT_TRUE(target.Picture().isNull());

    forms::PictureBox empty(&form, "empty");
    target.setPicture(forms::Picture(boxTestImage(2, 2)));
    EXPECT_FALSE(BmpFlipVert(empty, target));
    EXPECT_TRUE(target.Picture().isNull());
}

TEST_F(PictureBoxOperations, CopiesAndUnknownCodesShowTheSource)
{
    // Copy code 100 and unknown code 50 both put the source's picture in the target unchanged.
    for (int16_t code : {100, 50}) {
        EXPECT_TRUE(ExecPictureOperation(source, target, code));
        EXPECT_EQ(target.Picture().image(), source.Picture().image());
    }
}

TEST_F(PictureBoxOperations, TheRedChannelAsAnEightBitPictureShowsTheRedRamp)
{
    ASSERT_TRUE(BmpChannel(source, target, "red", 1, 1));
    const QImage result = target.Picture().image();
    ASSERT_EQ(result.size(), QSize(5, 4));
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(result.pixel(x, 2), qRgb(40 * x + 7, 0, 0));
    ASSERT_TRUE(BmpChannel(source, target, "red", 0, 1));
    // With depth 1 and the grey palette, red 127 at (3, 1) shows as grey 127.
    EXPECT_EQ(target.Picture().image().pixel(3, 1), qRgb(127, 127, 127));
}

TEST_F(PictureBoxOperations, TheTargetIsSizedInItsContainersUnits)
{
    forms::Form twips;
    forms::PictureBox box(&twips, "box");
    box.setBorderStyle(1);
    ASSERT_TRUE(BmpRotate90(source, box, 2));
    // The form's scale mode is left as it is, and the expected sizes are 15 units per pixel.
    // Border style 1 adds 4 pixels to each side length, so the turned 4 by 5 picture gives (4 + 4)
    // x 15 by (5 + 4) x 15.
    EXPECT_DOUBLE_EQ(box.Width(), (4 + 4) * 15.0);
    EXPECT_DOUBLE_EQ(box.Height(), (5 + 4) * 15.0);
    EXPECT_TRUE(box.AutoRedraw());
    // The drawing store excludes the border and takes the picture's own 4 by 5.
    EXPECT_EQ(box.hdc().size(), QSize(4, 5));
    // A quarter turn clockwise: the bottom left pixel comes to the top left.
    EXPECT_EQ(box.Picture().image().pixel(0, 0), source.Picture().image().pixel(0, 3));

    ASSERT_TRUE(BmpGreyScale(source, box, 1)); // 8-bit results are sized too
    EXPECT_DOUBLE_EQ(box.Width(), (5 + 4) * 15.0);
    EXPECT_EQ(box.Picture().image().size(), QSize(5, 4));
}

TEST_F(PictureBoxOperations, StretchPictureSizesAndMirrorsTheTarget)
{
    // A negative width mirrors left to right, and the box is sized to the absolute values, 10 by 8
    // pixels here. So result (0, 0) takes original (4, 0), and (9, 7) takes original (0, 3).
    ASSERT_TRUE(BmpStretchPicture(source, target, -10, 8));
    EXPECT_DOUBLE_EQ(target.Width(), 10.0);
    EXPECT_DOUBLE_EQ(target.Height(), 8.0);
    const QImage result = target.Picture().image();
    ASSERT_EQ(result.size(), QSize(10, 8));
    const QImage original = source.Picture().image();
    EXPECT_EQ(result.pixel(0, 0), original.pixel(4, 0));
    EXPECT_EQ(result.pixel(9, 7), original.pixel(0, 3));

    ASSERT_TRUE(BmpStretchPicture(source, target, -5, -4));
    // Negating both sizes at the original size mirrors the picture both ways.
    EXPECT_EQ(target.Picture().image(), original.mirrored(true, true));

    forms::PictureBox empty(&form, "empty");
    target.setPicture(forms::Picture(boxTestImage(2, 2)));
    // A source with no picture returns false but leaves the target as it was, unlike BmpFlipVert
    // above, which empties it.
    EXPECT_FALSE(BmpStretchPicture(empty, target, 10, 10));
    EXPECT_EQ(target.Picture().image(), premultiplied(boxTestImage(2, 2)));
}

TEST_F(PictureBoxOperations, PaintBitsAllowsForTheBorder)
{
    BitmapInfoHeader header;
    std::vector<uint8_t> bits;
    BmpGetInfoHeader(header, source);
    // The header and bits are read from the 5 by 4 source, and BmpGetBits returns 4 for it.
    ASSERT_EQ(BmpGetBits(header, bits, source), 4);
    target.setBorderStyle(1);
    EXPECT_TRUE(BmpPaintBits(target, header, bits));
    // With border style 1, the 5 by 4 bits make the box 5 + 4 by 4 + 4 in the form's pixel units.
    EXPECT_DOUBLE_EQ(target.Width(), 9.0);
    EXPECT_DOUBLE_EQ(target.Height(), 8.0);
    EXPECT_EQ(target.Picture().image(), source.Picture().image());
}

} // namespace
