// Run-length coded BMPs: legitimate streams with skips, and streams that try to write outside
// the picture or declare a picture their data cannot fill.
#include "platform/gfx/bmp_codec.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

using gfx::Status;

enum class Coding { Rle8 = 1, Rle4 = 2 };

// Index i of the palette is the opaque colour qRgb(i * 10, 100, 200 - i * 10).
QRgb paletteColor(int index)
{
    return qRgb(index * 10, 100, 200 - index * 10);
}

std::vector<uint8_t> rleBitmap(Coding coding, int32_t width, int32_t height,
                               std::initializer_list<int> stream)
{
    std::vector<uint8_t> file;
    auto put16 = [&file](uint32_t value) {
        file.push_back(uint8_t(value));
        file.push_back(uint8_t(value >> 8));
    };
    auto put32 = [&](uint32_t value) {
        put16(value & 0xFFFF);
        put16(value >> 16);
    };
    const int colors = 16;
    file.push_back('B');
    file.push_back('M');
    put32(0);
    put32(0);
    put32(14 + 40 + colors * 4);
    put32(40);
    put32(uint32_t(width));
    put32(uint32_t(height));
    put16(1);
    put16(coding == Coding::Rle8 ? 8 : 4);
    put32(uint32_t(coding));
    put32(uint32_t(stream.size()));
    put32(0);
    put32(0);
    put32(colors);
    put32(0);
    for (int i = 0; i < colors; ++i)
        put32(paletteColor(i) & 0xFFFFFF);
    for (int value : stream)
        file.push_back(uint8_t(value));
    return file;
}

Status decode(const std::vector<uint8_t> &file, gfx::Image *image)
{
    return gfx::decodeBmp(file.data(), file.size(), image);
}

QRgb pixelAt(const gfx::Image &image, int x, int y)
{
    const uint8_t *pixel = image.row(y) + x * 4;
    return qRgba(pixel[2], pixel[1], pixel[0], pixel[3]);
}

// The picture as rows of palette indexes from the top, "." for a pixel left transparent.
std::vector<QString> indexRows(const gfx::Image &image)
{
    std::vector<QString> rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = pixelAt(image, x, y);
            int index = -1;
            for (int i = 0; i < 16; ++i) {
                if (pixel == paletteColor(i))
                    index = i;
            }
            row += pixel == 0 ? QChar(u'.') : index < 0 ? QChar(u'?') : QChar(u'0' + index);
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(BmpRunLength, SkipsLeaveTransparentPixelsAndEveryCodeLandsWhereItSays)
{
    // 5 x 4. Bottom row: a run and an absolute run filling it, end of line. Second row: a delta
    // two right and one up, which skips the rest of it and the start of the third row; one pixel;
    // end of line. Top row: one pixel, then the end of the bitmap skips the rest.
    const std::vector<uint8_t> rle8 = rleBitmap(
        Coding::Rle8, 5, 4, {2, 1, 0, 3, 2, 3, 4, 0, 0, 0, 0, 2, 2, 1, 1, 5, 0, 0, 1, 6, 0, 1});
    const std::vector<uint8_t> rle4 =
        rleBitmap(Coding::Rle4, 5, 4,
                  {2, 0x11, 0, 3, 0x23, 0x40, 0, 0, 0, 2, 2, 1, 1, 0x55, 0, 0, 1, 0x66, 0, 1});
    const std::vector<QString> expected = {"6....", "..5..", ".....", "11234"};
    for (const auto &file : {rle8, rle4}) {
        gfx::Image image;
        ASSERT_EQ(decode(file, &image), Status::Ok);
        ASSERT_EQ(image.width(), 5);
        ASSERT_EQ(image.height(), 4);
        EXPECT_EQ(indexRows(image), expected);
    }

    // An end of line on the top row ends the picture without an end-of-bitmap code; what
    // follows is never read.
    gfx::Image image;
    ASSERT_EQ(decode(rleBitmap(Coding::Rle8, 2, 2, {2, 7, 0, 0, 1, 8, 0, 0, 9, 9}), &image),
              Status::Ok);
    EXPECT_EQ(indexRows(image), (std::vector<QString>{"8.", "77"}));
}

struct StreamCase
{
    const char *what;
    Coding coding;
    std::initializer_list<int> stream; // for a 4 x 2 picture
    Status expected;
};

TEST(BmpRunLength, RunsAndSkipsThatLeaveThePictureFail)
{
    const StreamCase cases[] = {
        {"run that fills the row exactly", Coding::Rle8, {4, 1, 0, 0, 4, 2, 0, 1}, Status::Ok},
        {"run one longer than the row", Coding::Rle8, {5, 1, 0, 1}, Status::GenericError},
        {"run one longer than the row", Coding::Rle4, {5, 0x12, 0, 1}, Status::GenericError},
        {"run after a full row without end of line",
         Coding::Rle8,
         {4, 1, 1, 2, 0, 1},
         Status::GenericError},
        {"absolute run leaving the row",
         Coding::Rle8,
         {2, 1, 0, 3, 1, 2, 3, 0, 0, 1},
         Status::GenericError},
        {"absolute run leaving the row",
         Coding::Rle4,
         {2, 0x11, 0, 3, 0x12, 0x30, 0, 1},
         Status::GenericError},
        {"delta to the right edge", Coding::Rle8, {0, 2, 4, 0, 0, 1}, Status::Ok},
        {"delta past the right edge", Coding::Rle8, {1, 1, 0, 2, 4, 0, 0, 1}, Status::GenericError},
        {"delta past the right edge", Coding::Rle4, {0, 2, 5, 0, 0, 1}, Status::GenericError},
        {"delta up to the end of the picture", Coding::Rle8, {0, 2, 0, 2}, Status::Ok},
        {"delta above the picture", Coding::Rle8, {0, 2, 0, 3, 1, 1}, Status::GenericError},
        {"delta above the picture", Coding::Rle4, {0, 0, 0, 2, 1, 2, 0, 1}, Status::GenericError},
        {"stream ending before the picture", Coding::Rle8, {4, 1, 0, 0}, Status::GenericError},
        {"absolute run cut short", Coding::Rle8, {0, 4, 1, 2}, Status::GenericError},
    };
    for (const StreamCase &c : cases) {
        gfx::Image image;
        const Status status = decode(rleBitmap(c.coding, 4, 2, c.stream), &image);
        EXPECT_EQ(gfx::statusCode(status), gfx::statusCode(c.expected))
            << c.what << (c.coding == Coding::Rle4 ? " (RLE4)" : "");
        EXPECT_EQ(image.isNull(), status != Status::Ok) << c.what;
    }
}

TEST(BmpRunLength, AColumnCounterBeyondTwoToTheThirtyOneFails)
{
    // A 1 x 1 picture followed by runs that, without an end of line, push the column past
    // 2^31 and then store one more pixel: a 32-bit counter would wrap and the store would land
    // far below the picture.
    const int64_t runs = (int64_t(1) << 31) / 255 + 1;
    std::vector<uint8_t> file = rleBitmap(Coding::Rle8, 1, 1, {1, 1});
    // Runs of 255 pixels of colour 255: every byte 0xFF.
    file.resize(file.size() + size_t(runs) * 2, 0xFF);
    for (int value : {1, 3, 0, 1})
        file.push_back(uint8_t(value));
    gfx::Image image;
    EXPECT_EQ(decode(file, &image), Status::GenericError);
    EXPECT_TRUE(image.isNull());
}

TEST(BmpRunLength, APictureItsDataCannotFillFails)
{
    struct SizeCase
    {
        int32_t width, height;
        Status expected;
    };
    // Nothing but an end-of-bitmap code: a small picture is simply transparent, a large one
    // is refused (16384 x 16384 would take a gigabyte for a 60-byte stream).
    const SizeCase cases[] = {
        {1024, 1024, Status::Ok},
        {1025, 1024, Status::GenericError},
        {16384, 16384, Status::GenericError},
    };
    for (Coding coding : {Coding::Rle8, Coding::Rle4}) {
        for (const SizeCase &c : cases) {
            gfx::Image image;
            EXPECT_EQ(gfx::statusCode(decode(rleBitmap(coding, c.width, c.height, {0, 1}), &image)),
                      gfx::statusCode(c.expected))
                << c.width << " x " << c.height;
            if (c.expected == Status::Ok) {
                EXPECT_EQ(pixelAt(image, 0, 0), 0u);
                EXPECT_EQ(pixelAt(image, c.width - 1, c.height - 1), 0u);
            }
        }
    }
}

TEST(BmpRunLength, ALargePictureCodedInFullRunsIsRead)
{
    // 2048 x 1024 in runs of 255 with an end of line per row: about 100 pixels per byte, near
    // the densest coding there is, well above the size accepted without looking at the data.
    const int width = 2048, height = 1024;
    std::vector<uint8_t> file = rleBitmap(Coding::Rle8, width, height, {});
    for (int line = 0; line < height; ++line) {
        for (int x = 0; x < width; x += 255) {
            file.push_back(uint8_t(std::min(255, width - x)));
            file.push_back(uint8_t(line % 16));
        }
        file.push_back(0);
        file.push_back(0);
    }
    gfx::Image image;
    ASSERT_EQ(decode(file, &image), Status::Ok);
    EXPECT_EQ(pixelAt(image, 0, height - 1), paletteColor(0));
    EXPECT_EQ(pixelAt(image, width - 1, height - 1), paletteColor(0));
    EXPECT_EQ(pixelAt(image, width - 1, 0), paletteColor((height - 1) % 16));
    EXPECT_EQ(pixelAt(image, 1000, 1), paletteColor((height - 2) % 16));
}

} // namespace
