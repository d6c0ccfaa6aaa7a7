// Decoding, encoding and the hostile-input limits of the engine.
#include "engine_fixture.h"
#include "gif_writer.h"
#include "jpeg_test_files.h"

#include "platform/gfx/bmp_codec.h"
#include "platform/gfx/encoders.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/image_file.h"
#include "platform/gfx/jpeg_codec.h"

#include <QDir>
#include <QImageReader>

#include <turbojpeg.h>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace {

using gfx::Status;
using gfxtest::cmykRedPixels;
using gfxtest::encodeWithQt;
using gfxtest::EngineTest;
using gfxtest::patternImage;
using gfxtest::pixelAt;
using gfxtest::toImage;

// Converts the QImage with toImage and encodes it with the engine. An encode failure is recorded
// by the EXPECT, but the bytes, possibly empty, are still returned.
std::vector<uint8_t> encodedJpeg(const QImage &image, int quality = 90)
{
    const gfx::Image pixels = toImage(image);
    std::vector<uint8_t> bytes;
    EXPECT_EQ(gfx::encodeJpeg(pixels.view(), quality, &bytes), Status::Ok);
    return bytes;
}

// Red rises with x, green with y, and blue stays at 128. The gentle gradient keeps JPEG loss
// small; for width 64 the red channel peaks at 63 × 255 / 64 = 251.
QImage smoothImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    return image;
}

// Largest difference in any channel over the decoded image's extent, against the reference
// converted to premultiplied ARGB. The reference must be at least as large as the image.
int maximumDifference(const gfx::Image &image, const QImage &reference)
{
    const QImage expected = reference.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int worst = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = pixelAt(image, x, y), b = expected.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    }
    return worst;
}

// Offset of the first segment with this marker before the scan, or -1.
qsizetype findSegment(const std::vector<uint8_t> &jpeg, uint8_t marker)
{
    // Starts just after the two-byte start-of-image marker. Each segment's big-endian length
    // counts its own two bytes but not the marker, so an APP0 of length 16 at offset 2 puts the
    // next marker at 20. The walk stops at a non-0xFF byte or at start-of-scan (0xDA), where
    // entropy-coded data begins.
    size_t at = 2;
    while (at + 4 <= jpeg.size() && jpeg[at] == 0xFF) {
        if (jpeg[at + 1] == marker)
            return qsizetype(at);
        if (jpeg[at + 1] == 0xDA)
            break;
        at += 2 + size_t(jpeg[at + 2] << 8 | jpeg[at + 3]);
    }
    return -1;
}

// ---- start-up ----------------------------------------------------------------------------

TEST(EngineStartup, TokensKeepTheEngineRunningUntilTheLastShutdown)
{
    // This test does not use EngineTest, so it relies on no start-up token being outstanding when
    // it begins.
    ASSERT_FALSE(gfx::isStarted());
    uint32_t first = 0, second = 0;
    ASSERT_EQ(gfx::startup(1, &first), Status::Ok);
    ASSERT_EQ(gfx::startup(1, &second), Status::Ok);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    gfx::shutdown(first);
    EXPECT_TRUE(gfx::isStarted());
    // The first shutdown has already removed this token, so the second call finds nothing; only
    // the second token keeps the engine running.
    gfx::shutdown(first); // twice: ignored
    EXPECT_TRUE(gfx::isStarted());
    gfx::shutdown(second);
    EXPECT_FALSE(gfx::isStarted());
}

TEST(EngineStartup, OnlyVersionOneStarts)
{
    // 77 is a sentinel: a failed start-up must leave the token untouched and must not start the
    // engine.
    uint32_t token = 77;
    EXPECT_EQ(gfx::startup(2, &token), Status::UnsupportedVersion);
    EXPECT_EQ(gfx::startup(0, &token), Status::UnsupportedVersion);
    EXPECT_EQ(token, 77u);
    EXPECT_FALSE(gfx::isStarted());
}

TEST(EngineStartup, EveryCallFailsWithNotInitializedWhileStopped)
{
    ASSERT_FALSE(gfx::isStarted());
    int width = 0, height = 0;
    // The path does not exist, so NotInitialized proves the start-up check comes before any file
    // access, which would otherwise give FileNotFound.
    EXPECT_EQ(gfx::readImageFileSize("/nonexistent.jpg", &width, &height), Status::NotInitialized);
    gfx::DecodedImage decoded;
    EXPECT_EQ(gfx::loadImageFile("/nonexistent.jpg", {}, &decoded), Status::NotInitialized);
    gfx::Image pixels;
    // Allocating an Image needs no start-up; only the engine calls are expected to refuse.
    ASSERT_EQ(pixels.allocate(2, 2), Status::Ok);
    EXPECT_EQ(gfx::saveImageFile(pixels.view(), "/tmp/never.png", gfx::Encoder::Png),
              Status::NotInitialized);
    std::unique_ptr<gfx::Graphics> graphics;
    EXPECT_EQ(gfx::Graphics::create(pixels.view(), &graphics), Status::NotInitialized);
    std::vector<gfx::EncoderInfo> encoders;
    EXPECT_EQ(gfx::imageEncoders(&encoders), Status::NotInitialized);
}

// ---- files -------------------------------------------------------------------------------

TEST_F(EngineTest, FileFailuresMapToTheirStatus)
{
    writeFile("plain.txt", QByteArray("not an image at all"));
    writeFile("empty.jpg", QByteArray());
    QDir(folder.path()).mkdir("folder.jpg");
    // Without a writer, opening a pipe for reading would wait for ever.
    ASSERT_EQ(::mkfifo(path("pipe.jpg").c_str(), 0600), 0);
    struct Case
    {
        QString name;
        Status expected;
    };
    // A path through a regular file is reported as not found. A directory and a FIFO are not
    // regular files, so they are refused as AccessDenied. Unrecognised contents and an empty file
    // give UnknownImageFormat.
    const Case cases[] = {
        {"missing.jpg", Status::FileNotFound},
        {"plain.txt/inner.jpg", Status::FileNotFound}, // a path through a regular file
        {"folder.jpg", Status::AccessDenied},
        {"pipe.jpg", Status::AccessDenied},
        {"plain.txt", Status::UnknownImageFormat},
        {"empty.jpg", Status::UnknownImageFormat},
    };
    for (const Case &c : cases) {
        // The -1 sentinels show that a failed size read leaves width untouched; decoded.pixels
        // must likewise stay null.
        int width = -1, height = -1;
        EXPECT_EQ(gfx::readImageFileSize(path(c.name), &width, &height), c.expected)
            << c.name.toStdString();
        EXPECT_EQ(width, -1);
        gfx::DecodedImage decoded;
        EXPECT_EQ(gfx::loadImageFile(path(c.name), {}, &decoded), c.expected)
            << c.name.toStdString();
        EXPECT_TRUE(decoded.pixels.isNull());
    }
}

TEST_F(EngineTest, SizesComeFromEveryFormatsHeader)
{
    // Odd sides 13 × 7 catch a swapped or rounded width and height in any format's header reader.
    const QImage image = patternImage(13, 7);
    struct Case
    {
        QString name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a.jpg",
         [&] {
             auto b = encodedJpeg(image);
             return QByteArray(reinterpret_cast<char *>(b.data()), qsizetype(b.size()));
         }()},
        {"a.png", encodeWithQt(image, "PNG")},
        {"a.bmp", encodeWithQt(image, "BMP")},
        {"a.tif", encodeWithQt(image, "TIFF")},
        {"a.gif", gfxtest::writeGif(13, 7, {qRgb(0, 0, 0)}, QList<int>(13 * 7, 0))},
    };
    for (const Case &c : cases) {
        int width = 0, height = 0;
        EXPECT_EQ(gfx::readImageFileSize(writeFile(c.name, c.bytes), &width, &height), Status::Ok)
            << c.name.toStdString();
        EXPECT_EQ(width, 13) << c.name.toStdString();
        EXPECT_EQ(height, 7) << c.name.toStdString();
    }
}

TEST_F(EngineTest, JpegSizeIsFoundBehindLargeMetadata)
{
    std::vector<uint8_t> jpeg = encodedJpeg(patternImage(21, 9));
    // Two maximal APP2 segments push the frame header past the first read.
    std::vector<uint8_t> padding;
    for (int i = 0; i < 2; ++i) {
        // The APP2 marker is followed by length 0xFFFF, which includes its own two bytes, hence
        // 0xFFFF - 2 payload bytes. The two segments add 131074 bytes right after start-of-image.
        padding.insert(padding.end(), {0xFF, 0xE2, 0xFF, 0xFF});
        padding.insert(padding.end(), 0xFFFF - 2, uint8_t('x'));
    }
    jpeg.insert(jpeg.begin() + 2, padding.begin(), padding.end());
    int width = 0, height = 0;
    EXPECT_EQ(gfx::readImageFileSize(writeFile("big.jpg", jpeg), &width, &height), Status::Ok);
    EXPECT_EQ(width, 21);
    EXPECT_EQ(height, 9);
}

// ---- JPEG --------------------------------------------------------------------------------

TEST_F(EngineTest, JpegOutputStartsWithJfifAndEndsWithEndOfImage)
{
    // A translucent source checks that alpha input still produces a valid JFIF stream.
    QImage translucent(5, 3, QImage::Format_ARGB32);
    translucent.fill(qRgba(200, 10, 10, 100));
    for (const QImage &image : {patternImage(1, 1), patternImage(17, 9), translucent}) {
        const std::vector<uint8_t> jpeg = encodedJpeg(image);
        ASSERT_GE(jpeg.size(), 20u);
        // Start-of-image, the APP0 marker, segment length 16, then "JFIF" and its terminating
        // zero.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(jpeg.data()), 11),
                  QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11));
        EXPECT_EQ(jpeg[jpeg.size() - 2], 0xFF);
        EXPECT_EQ(jpeg.back(), 0xD9);
    }
}

TEST_F(EngineTest, JpegIsBaselineWithChromaHalvedBothWays)
{
    const std::vector<uint8_t> jpeg = encodedJpeg(patternImage(32, 16));
    // A baseline frame header (SOF0) must be present and a progressive one (SOF2) must not.
    const qsizetype frame = findSegment(jpeg, 0xC0);
    ASSERT_GE(frame, 0) << "no baseline frame header";
    EXPECT_EQ(findSegment(jpeg, 0xC2), -1);
    // In the frame header, the marker and length take 4 bytes, then precision 1, height 2 and
    // width 2, so the component count sits at +9. Each component then takes 3 bytes (id, sampling,
    // table), putting the sampling factors at +11, +14 and +17. 0x22 for luma and 0x11 for chroma
    // is 4:2:0.
    ASSERT_EQ(jpeg[size_t(frame) + 9], 3); // components
    EXPECT_EQ(jpeg[size_t(frame) + 11], 0x22);
    EXPECT_EQ(jpeg[size_t(frame) + 14], 0x11);
    EXPECT_EQ(jpeg[size_t(frame) + 17], 0x11);
}

TEST_F(EngineTest, JpegQualityIsClampedToTheValidRange)
{
    gfx::Image pixels = toImage(smoothImage(40, 30));
    // Saves through saveImageFile and reads the file back. Identical bytes mean the two qualities
    // were encoded identically.
    auto saved = [&](int quality) {
        const std::string target = path(QString("q%1.jpg").arg(quality));
        EXPECT_EQ(gfx::saveImageFile(pixels.view(), target, gfx::Encoder::Jpeg, quality),
                  Status::Ok);
        QFile file(QString::fromStdString(target));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    EXPECT_EQ(saved(150), saved(100));
    EXPECT_EQ(saved(-5), saved(0));
    EXPECT_EQ(saved(0), saved(1)); // quality 0 acts as 1
    // Shows that quality really changes the output, so the equalities above are not trivially
    // true.
    EXPECT_NE(saved(100), saved(50));
}

TEST_F(EngineTest, JpegRoundTripKeepsThePicture)
{
    const QImage original = smoothImage(64, 48);
    const std::string file = writeFile("round.jpg", encodedJpeg(original, 95));
    gfx::DecodedImage decoded;
    ASSERT_EQ(gfx::loadImageFile(file, {}, &decoded), Status::Ok);
    EXPECT_EQ(decoded.width, 64);
    EXPECT_EQ(decoded.height, 48);
    ASSERT_EQ(decoded.pixels.width(), 64);
    EXPECT_LE(maximumDifference(decoded.pixels, original), 8);
    // Other readers accept the file too.
    EXPECT_EQ(QImage(QString::fromStdString(file)).size(), QSize(64, 48));
}

TEST_F(EngineTest, JpegIsDecodedAtTheSmallestScaleStillLargeEnough)
{
    // A 64 × 64 file is decoded at the smallest libjpeg scale n/8 that meets the minimum. 17 needs
    // 3/8, giving 24; 33 needs 5/8, giving 40; a minimum of 200 stays at full size, with no
    // enlarging.
    const std::string file = writeFile("scaled.jpg", encodedJpeg(smoothImage(64, 64)));
    struct Case
    {
        int minimum;
        int expected;
    };
    const Case cases[] = {{8, 8}, {16, 16}, {17, 24}, {33, 40}, {64, 64}, {200, 64}};
    for (const Case &c : cases) {
        gfx::DecodedImage decoded;
        ASSERT_EQ(gfx::loadImageFile(file, {c.minimum, c.minimum}, &decoded), Status::Ok);
        EXPECT_EQ(decoded.pixels.width(), c.expected) << c.minimum;
        EXPECT_EQ(decoded.width, 64) << "the file's own size is reported";
    }
}

TEST_F(EngineTest, ARequestChosenFromTheFilesOwnSizeIsHonoured)
{
    const std::string file = writeFile("chosen.jpg", encodedJpeg(smoothImage(64, 48)));
    int askedWidth = 0, askedHeight = 0;
    gfx::DecodedImage decoded;
    ASSERT_EQ(gfx::loadImageFileForSize(
                  file,
                  [&](int width, int height) {
                      askedWidth = width;
                      askedHeight = height;
                      // The callback asks for 16 × 12, which scale 2/8 meets exactly, so 16 pixels
                      // wide is expected.
                      return gfx::DecodeRequest{width / 4, height / 4};
                  },
                  &decoded),
              Status::Ok);
    EXPECT_EQ(askedWidth, 64);
    EXPECT_EQ(askedHeight, 48);
    EXPECT_EQ(decoded.pixels.width(), 16);
    EXPECT_EQ(decoded.width, 64);

    // Without a readable size the request is never asked for and the decode says why.
    bool asked = false;
    EXPECT_EQ(gfx::loadImageFileForSize(
                  writeFile("noise.jpg", QByteArray("not a picture")),
                  [&](int, int) {
                      asked = true;
                      return gfx::DecodeRequest{1, 1};
                  },
                  &decoded),
              Status::UnknownImageFormat);
    EXPECT_FALSE(asked);
}

TEST_F(EngineTest, TruncatedJpegFailsWithGenericError)
{
    const std::vector<uint8_t> jpeg = encodedJpeg(patternImage(64, 64));
    // Offset of the first Huffman table segment. Cutting 40 bytes past it ends the file inside the
    // tables.
    const size_t scan = size_t(findSegment(jpeg, 0xC4));
    // The cuts fall just before end-of-image, in the middle of the scan, inside the Huffman
    // tables, inside the headers at 20 bytes, and right after start-of-image at 3 bytes. Every one
    // must fail outright with no pixels.
    for (size_t length : {jpeg.size() - 2, jpeg.size() / 2, scan + 40, size_t(20), size_t(3)}) {
        const std::vector<uint8_t> cut(jpeg.begin(), jpeg.begin() + ptrdiff_t(length));
        gfx::DecodedImage decoded;
        EXPECT_EQ(gfx::loadImageFile(writeFile("cut.jpg", cut), {}, &decoded), Status::GenericError)
            << length;
        EXPECT_TRUE(decoded.pixels.isNull());
    }
}

TEST_F(EngineTest, JpegWithExtraneousBytesBeforeAMarkerIsAccepted)
{
    std::vector<uint8_t> jpeg = encodedJpeg(smoothImage(16, 16));
    const qsizetype quantisation = findSegment(jpeg, 0xDB);
    ASSERT_GT(quantisation, 0);
    // Three stray bytes go just before the 0xFF of the quantisation table marker. The decoder must
    // skip them and find the marker.
    jpeg.insert(jpeg.begin() + quantisation, {0x00, 0x42, 0x17});
    gfx::DecodedImage decoded;
    EXPECT_EQ(gfx::loadImageFile(writeFile("garbage.jpg", jpeg), {}, &decoded), Status::Ok);
    EXPECT_LE(maximumDifference(decoded.pixels, smoothImage(16, 16)), 12);
}

TEST_F(EngineTest, HugeDeclaredJpegFailsWithOutOfMemory)
{
    std::vector<uint8_t> jpeg = encodedJpeg(patternImage(16, 16));
    const size_t frame = size_t(findSegment(jpeg, 0xC0));
    // In SOF0 the height sits at +5 and the width at +7. Both become 0xFFF0 = 65520, a declared
    // size that must be refused as OutOfMemory even when a small decode is requested. The header
    // itself stays readable, so readImageFileSize still reports the size.
    for (size_t at : {frame + 5, frame + 7}) { // height, width
        jpeg[at] = 0xFF;
        jpeg[at + 1] = 0xF0;
    }
    const std::string file = writeFile("huge.jpg", jpeg);
    gfx::DecodedImage decoded;
    EXPECT_EQ(gfx::loadImageFile(file, {}, &decoded), Status::OutOfMemory);
    EXPECT_EQ(gfx::loadImageFile(file, {100, 100}, &decoded), Status::OutOfMemory);
    int width = 0, height = 0;
    EXPECT_EQ(gfx::readImageFileSize(file, &width, &height), Status::Ok);
    EXPECT_EQ(width, 0xFFF0);
}

TEST_F(EngineTest, AdobeCmykJpegIsReadAsInvertedInk)
{
    // The encoder marks CMYK files with an Adobe segment, the way such files are written.
    const int width = 16, height = 16;
    const std::vector<uint8_t> cmyk = cmykRedPixels(width, height);
    tjhandle handle = tjInitCompress();
    unsigned char *output = nullptr;
    unsigned long size = 0;
    // Pitch 0 lets TurboJPEG take width × 4 bytes per row. Full-resolution chroma at quality 100
    // keeps the colours close to the source.
    ASSERT_EQ(tjCompress2(handle, cmyk.data(), width, 0, height, TJPF_CMYK, &output, &size,
                          TJSAMP_444, 100, 0),
              0);
    const std::vector<uint8_t> jpeg(output, output + size);
    tjFree(output);
    tjDestroy(handle);
    ASSERT_TRUE(gfx::hasAdobeMarker(jpeg.data(), jpeg.size()));

    gfx::DecodedImage decoded;
    ASSERT_EQ(gfx::loadImageFile(writeFile("cmyk.jpg", jpeg), {}, &decoded), Status::Ok);
    const QRgb pixel = pixelAt(decoded.pixels, 8, 8);
    // Decoded as inverted ink, the helper's CMYK pixels must come out as opaque red within a few
    // levels.
    EXPECT_GE(qRed(pixel), 250);
    EXPECT_LE(qGreen(pixel), 5);
    EXPECT_LE(qBlue(pixel), 5);
    EXPECT_EQ(qAlpha(pixel), 255);
}

// ---- PNG ---------------------------------------------------------------------------------

TEST_F(EngineTest, PngIsSavedAsEightBitRgbAndReadBackExactly)
{
    const QImage original = patternImage(23, 11);
    gfx::Image pixels = toImage(original);
    const std::string file = path("round.png");
    ASSERT_EQ(gfx::saveImageFile(pixels.view(), file, gfx::Encoder::Png), Status::Ok);

    QFile saved(QString::fromStdString(file));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    ASSERT_GT(bytes.size(), 26);
    // A PNG file starts with an 8-byte signature and the 4-byte IHDR length, so "IHDR" sits at 12,
    // width at 16, height at 20, bit depth at 24 and colour type at 25.
    EXPECT_EQ(bytes.mid(12, 4), "IHDR");
    EXPECT_EQ(int(bytes[24]), 8); // bit depth
    EXPECT_EQ(int(bytes[25]), 2); // colour type RGB

    gfx::DecodedImage decoded;
    ASSERT_EQ(gfx::loadImageFile(file, {}, &decoded), Status::Ok);
    EXPECT_EQ(maximumDifference(decoded.pixels, original), 0);
    // Qt's reader must get back exactly the original pixels, so both the engine's writer and its
    // reader are lossless.
    EXPECT_EQ(QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32), original);
}

TEST_F(EngineTest, PngWithAlphaIsPremultiplied)
{
    // Alpha runs 15, 95, 175 and 255 down the rows, so every premultiplication level from nearly
    // clear to opaque is exercised.
    QImage original(9, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            original.setPixel(x, y, qRgba(250, x * 28, 40, y * 80 + 15));
    gfx::DecodedImage decoded;
    ASSERT_EQ(
        gfx::loadImageFile(writeFile("alpha.png", encodeWithQt(original, "PNG")), {}, &decoded),
        Status::Ok);
    // A tolerance of 1 allows for rounding differences between the engine's premultiplication and
    // Qt's.
    EXPECT_LE(maximumDifference(decoded.pixels, original), 1);
}

TEST_F(EngineTest, DamagedPngFails)
{
    QByteArray png = encodeWithQt(patternImage(40, 40), "PNG");
    gfx::DecodedImage decoded;
    EXPECT_EQ(gfx::loadImageFile(writeFile("cut.png", png.left(png.size() / 2)), {}, &decoded),
              Status::GenericError);
    EXPECT_EQ(gfx::loadImageFile(writeFile("short.png", png.left(20)), {}, &decoded),
              Status::GenericError);
    // A declared size beyond the limit fails before anything is allocated.
    png[16] = png[20] = char(0x00);
    png[17] = png[21] = char(0x01);
    EXPECT_EQ(gfx::loadImageFile(writeFile("huge.png", png), {}, &decoded), Status::OutOfMemory);
}

// ---- BMP ---------------------------------------------------------------------------------

TEST_F(EngineTest, BmpVariantsWrittenByQtDecodeToTheSamePixels)
{
    const QImage pattern = patternImage(19, 6);
    // Qt writes these as 1-bit and 8-bit palette BMPs; withAlpha gives a 32-bit file.
    QImage mono = pattern.convertToFormat(QImage::Format_Mono);
    QImage indexed = pattern.convertToFormat(QImage::Format_Indexed8);
    QImage withAlpha(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            withAlpha.setPixel(x, y, qRgba(x * 30, y * 50, 77, 40 + x * 30));
    for (const QImage &image : {pattern, mono, indexed, withAlpha}) {
        const QByteArray bytes = encodeWithQt(image, "BMP");
        gfx::DecodedImage decoded;
        ASSERT_EQ(gfx::loadImageFile(writeFile("v.bmp", bytes), {}, &decoded), Status::Ok)
            << image.format();
        QImage reference;
        // The comparison is against Qt's own reading of the same bytes, because the mono and
        // indexed conversions change the colours.
        ASSERT_TRUE(reference.loadFromData(bytes, "BMP"));
        EXPECT_LE(maximumDifference(decoded.pixels, reference), 1) << image.format();
    }
}

TEST_F(EngineTest, OwnBmpRoundTripsAndTopDownRowsAreRead)
{
    const QImage original = patternImage(5, 3);
    gfx::Image pixels = toImage(original);
    std::vector<uint8_t> bmp;
    ASSERT_EQ(gfx::encodeBmp(pixels.view(), &bmp), Status::Ok);
    // 5 pixels × 3 bytes make 15, padded to 16 per row, behind the 54-byte file and info headers,
    // with no palette.
    EXPECT_EQ(bmp.size(), 54u + 16u * 3u); // rows of 15 bytes padded to 16
    gfx::DecodedImage decoded;
    ASSERT_EQ(gfx::loadImageFile(writeFile("own.bmp", bmp), {}, &decoded), Status::Ok);
    EXPECT_EQ(maximumDifference(decoded.pixels, original), 0);

    // The same file stored top-down: negative height, rows in reading order.
    std::vector<uint8_t> topDown(bmp.begin(), bmp.begin() + 54);
    const int32_t negative = -3;
    // The info header's height sits at offset 22. The rows are then copied from the last stored
    // row, which is the top of the picture, to the first.
    std::memcpy(topDown.data() + 22, &negative, 4);
    for (int row = 2; row >= 0; --row)
        topDown.insert(topDown.end(), bmp.begin() + 54 + row * 16,
                       bmp.begin() + 54 + (row + 1) * 16);
    ASSERT_EQ(gfx::loadImageFile(writeFile("topdown.bmp", topDown), {}, &decoded), Status::Ok);
    EXPECT_EQ(maximumDifference(decoded.pixels, original), 0);
}

TEST_F(EngineTest, RunLengthBmpIsDecoded)
{
    // 4 x 2, eight bits RLE: bottom row "1 1 1 2", top row absolute "2 0 1" then a skipped pixel.
    QByteArray bmp("BM");
    auto put32 = [&bmp](uint32_t value) { bmp.append(reinterpret_cast<const char *>(&value), 4); };
    auto put16 = [&bmp](uint16_t value) { bmp.append(reinterpret_cast<const char *>(&value), 2); };
    // Run of 3 of index 1, run of 1 of index 2, end of line, an absolute run of three pixels 2, 0,
    // 1, a padding byte that keeps the run even, then end of bitmap: 14 bytes.
    const QByteArray data("\x03\x01\x01\x02\x00\x00\x00\x03\x02\x00\x01\x00\x00\x01", 14);
    put32(0);
    put32(0);
    // The pixel data begin after the 14-byte file header, the 40-byte info header and three 4-byte
    // palette entries.
    put32(14 + 40 + 3 * 4);
    put32(40);
    put32(4);
    put32(2);
    put16(1);
    put16(8);
    put32(1); // RLE8
    put32(uint32_t(data.size()));
    put32(0);
    put32(0);
    put32(3);
    put32(0);
    // Written little-endian, each QRgb becomes blue, green, red and a reserved byte. Index 0 is
    // black, 1 is red and 2 is blue.
    for (QRgb color : {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)})
        put32(color);
    bmp.append(data);
    gfx::DecodedImage decoded;
    ASSERT_EQ(gfx::loadImageFile(writeFile("rle.bmp", bmp), {}, &decoded), Status::Ok);
    EXPECT_EQ(pixelAt(decoded.pixels, 0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(pixelAt(decoded.pixels, 2, 1), qRgb(255, 0, 0));
    EXPECT_EQ(pixelAt(decoded.pixels, 3, 1), qRgb(0, 0, 255));
    EXPECT_EQ(pixelAt(decoded.pixels, 0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(pixelAt(decoded.pixels, 1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(pixelAt(decoded.pixels, 2, 0), qRgb(255, 0, 0));
    // The pixel the stream never reaches stays fully transparent, not black.
    EXPECT_EQ(pixelAt(decoded.pixels, 3, 0), qRgba(0, 0, 0, 0));

    // Cut inside the stream: a failure, not a partial picture.
    EXPECT_EQ(gfx::loadImageFile(writeFile("rlecut.bmp", bmp.left(bmp.size() - 5)), {}, &decoded),
              Status::GenericError);
}

TEST_F(EngineTest, HostileBmpHeadersFail)
{
    gfx::Image pixels = toImage(patternImage(8, 8));
    std::vector<uint8_t> bmp;
    ASSERT_EQ(gfx::encodeBmp(pixels.view(), &bmp), Status::Ok);
    gfx::DecodedImage decoded;
    // Removing the last 10 bytes leaves the pixel data short of what the header declares.
    const std::vector<uint8_t> cut(bmp.begin(), bmp.end() - 10);
    EXPECT_EQ(gfx::loadImageFile(writeFile("cut.bmp", cut), {}, &decoded), Status::GenericError);

    std::vector<uint8_t> huge = bmp;
    const int32_t side = 40000;
    // Width at 18 and height at 22 become 40000 each. At 4 bytes a pixel that is 6.4 GB, which is
    // refused as OutOfMemory.
    std::memcpy(huge.data() + 18, &side, 4);
    std::memcpy(huge.data() + 22, &side, 4);
    EXPECT_EQ(gfx::loadImageFile(writeFile("huge.bmp", huge), {}, &decoded), Status::OutOfMemory);

    std::vector<uint8_t> wild = bmp;
    const uint32_t offset = 0xFFFFFFF0u;
    // The pixel data offset at byte 10 now points far past the end of the file.
    std::memcpy(wild.data() + 10, &offset, 4);
    EXPECT_EQ(gfx::loadImageFile(writeFile("wild.bmp", wild), {}, &decoded), Status::GenericError);

    // Headers cut to "BM" alone, inside the file and info headers, and inside the info header must
    // all fail as corrupt data.
    for (size_t length : {size_t(2), size_t(20), size_t(40)}) {
        const std::vector<uint8_t> header(bmp.begin(), bmp.begin() + ptrdiff_t(length));
        EXPECT_EQ(gfx::loadImageFile(writeFile("head.bmp", header), {}, &decoded),
                  Status::GenericError)
            << length;
    }
}

// ---- GIF and TIFF ------------------------------------------------------------------------

TEST_F(EngineTest, GifFirstFrameIsDecoded)
{
    const QList<QRgb> palette = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(9, 9, 9)};
    const QList<int> indices = {0, 1, 2, 3, 3, 2, 1, 0};
    gfx::DecodedImage decoded;
    ASSERT_EQ(gfx::loadImageFile(writeFile("a.gif", gfxtest::writeGif(4, 2, palette, indices)), {},
                                 &decoded),
              Status::Ok);
    ASSERT_EQ(decoded.pixels.width(), 4);
    ASSERT_EQ(decoded.pixels.height(), 2);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pixelAt(decoded.pixels, i % 4, i / 4), palette[indices[i]]) << i;
}

TEST_F(EngineTest, HugeDeclaredGifFailsWithOutOfMemory)
{
    QByteArray gif = gfxtest::writeGif(2, 2, {qRgb(1, 2, 3)}, {0, 0, 0, 0});
    // The logical screen size sits at bytes 6 and 8. The offsets assume a 13-byte header and a
    // 12-byte colour table before the image descriptor, whose width and height sit 5 and 7 bytes
    // into it.
    for (int at : {6, 8, 13 + 12 + 5, 13 + 12 + 7}) { // screen and image sizes
        gif[at] = char(0xFF);
        gif[at + 1] = char(0xFF);
    }
    gfx::DecodedImage decoded;
    EXPECT_EQ(gfx::loadImageFile(writeFile("huge.gif", gif), {}, &decoded), Status::OutOfMemory);
}

TEST_F(EngineTest, TiffIsDecoded)
{
    ASSERT_TRUE(QImageReader::supportedImageFormats().contains("tiff"))
        << "the image-formats plugins are missing";
    const QImage original = patternImage(12, 10);
    gfx::DecodedImage decoded;
    ASSERT_EQ(gfx::loadImageFile(writeFile("a.tif", encodeWithQt(original, "TIFF")), {}, &decoded),
              Status::Ok);
    // A difference of 0 shows the TIFF path through Qt is lossless.
    EXPECT_EQ(maximumDifference(decoded.pixels, original), 0);
}

// ---- saving ------------------------------------------------------------------------------

TEST_F(EngineTest, SavesReplaceTheTargetOrLeaveEverythingAsItWas)
{
    gfx::Image pixels = toImage(patternImage(6, 6));
    // The target starts with junk; a successful JPEG save must replace it with a readable 6 × 6
    // picture.
    const std::string target = writeFile("old.jpg", QByteArray("old contents"));
    ASSERT_EQ(gfx::saveImageFile(pixels.view(), target, gfx::Encoder::Jpeg, 80), Status::Ok);
    int width = 0, height = 0;
    EXPECT_EQ(gfx::readImageFileSize(target, &width, &height), Status::Ok);
    EXPECT_EQ(width, 6);

    QDir(folder.path()).mkdir("taken.png");
    const struct
    {
        const char *name;
        gfx::Encoder encoder;
        // The errno expected through systemError: a directory as the target gives EISDIR, a
        // missing parent gives ENOENT, and a regular file used as the parent gives ENOTDIR.
        int systemError;
    } failures[] = {
        {"taken.png", gfx::Encoder::Png, EISDIR},
        {"missing/x.png", gfx::Encoder::Png, ENOENT},
        {"old.jpg/x.jpg", gfx::Encoder::Jpeg, ENOTDIR},
    };
    for (const auto &failure : failures) {
        int systemError = -1;
        EXPECT_EQ(gfx::saveImageFile(pixels.view(), path(failure.name), failure.encoder, 80,
                                     &systemError),
                  Status::Win32Error)
            << failure.name;
        EXPECT_EQ(systemError, failure.systemError) << failure.name;
    }
    int systemError = -1;
    // An empty view is refused as InvalidParameter, and systemError is reset from -1 to 0 because
    // no system call failed.
    EXPECT_EQ(gfx::saveImageFile(gfx::ConstPixelView(), path("none.png"), gfx::Encoder::Png,
                                 std::nullopt, &systemError),
              Status::InvalidParameter);
    EXPECT_EQ(systemError, 0);
    // A PNG may replace the file named old.jpg; the name's extension does not choose the encoder.
    ASSERT_EQ(
        gfx::saveImageFile(pixels.view(), target, gfx::Encoder::Png, std::nullopt, &systemError),
        Status::Ok);
    EXPECT_EQ(systemError, 0);

    // No temporary file stays behind.
    const QStringList names =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Only the two entries made on purpose remain, after both the failed and the successful saves.
    EXPECT_EQ(names, QStringList({"old.jpg", "taken.png"}));
}

// Saves go through the program's one file replacement: the longest names work, a read-only
// target is refused and left as it was, and a replaced file keeps its permission bits.
TEST_F(EngineTest, SavesFollowTheFileReplacementRules)
{
    gfx::Image pixels = toImage(patternImage(5, 4));
    // 251 characters plus ".jpg" make 255, the usual filesystem limit for one name component.
    const std::string longest = path(QString(251, u'b') + ".jpg");
    ASSERT_EQ(gfx::saveImageFile(pixels.view(), longest, gfx::Encoder::Jpeg, 80), Status::Ok);
    ASSERT_EQ(gfx::saveImageFile(pixels.view(), longest, gfx::Encoder::Png), Status::Ok);
    int width = 0, height = 0;
    EXPECT_EQ(gfx::readImageFileSize(longest, &width, &height), Status::Ok);
    EXPECT_EQ(width, 5);

    const std::string shared = writeFile("shared.jpg", QByteArray("old"));
    ASSERT_EQ(::chmod(shared.c_str(), 0640), 0);
    ASSERT_EQ(gfx::saveImageFile(pixels.view(), shared, gfx::Encoder::Jpeg, 80), Status::Ok);
    struct stat status
    {
    };
    ASSERT_EQ(::stat(shared.c_str(), &status), 0);
    // The mask drops the file-type bits, leaving only the permission bits to compare.
    EXPECT_EQ(status.st_mode & 07777, 0640u);

    const std::string readOnly = writeFile("read-only.png", QByteArray("old"));
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    int systemError = 0;
    EXPECT_EQ(
        gfx::saveImageFile(pixels.view(), readOnly, gfx::Encoder::Png, std::nullopt, &systemError),
        Status::Win32Error);
    EXPECT_EQ(systemError, EACCES);
    // The refused target still holds its 3 bytes, "old".
    EXPECT_EQ(QFile(QString::fromStdString(readOnly)).size(), 3);

    const QStringList names =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The long name, shared.jpg and read-only.png: no other file may remain.
    EXPECT_EQ(names.size(), 3);
}

TEST_F(EngineTest, EncodersAreFoundByMimeTypeIgnoringCase)
{
    EXPECT_EQ(gfx::findEncoder("image/jpeg"), gfx::Encoder::Jpeg);
    EXPECT_EQ(gfx::findEncoder("IMAGE/JPEG"), gfx::Encoder::Jpeg);
    EXPECT_EQ(gfx::findEncoder("Image/Png"), gfx::Encoder::Png);
    EXPECT_EQ(gfx::findEncoder("image/gif"), std::nullopt);
    // Matching is on the whole MIME type, so the prefix "image/jpe" finds nothing, and GIF has no
    // encoder at all.
    EXPECT_EQ(gfx::findEncoder("image/jpe"), std::nullopt);
    std::vector<gfx::EncoderInfo> encoders;
    ASSERT_EQ(gfx::imageEncoders(&encoders), Status::Ok);
    // The encoder list has exactly two entries.
    EXPECT_EQ(encoders.size(), 2u);
}

} // namespace
