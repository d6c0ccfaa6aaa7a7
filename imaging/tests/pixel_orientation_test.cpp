#include "imaging/pixel_orientation.h"
#include "imaging/tests/pixel_test_support.h"

using namespace pixeltest;

namespace {

using Orientation = PixelTest;

// A picture whose every pixel tells its position: blue x, green y, red a tag.
DibPixelBuffer positions(int32_t width, int32_t height)
{
    DibPixelBuffer buffer = makeBuffer(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            setPixel(buffer, x, y, {uint8_t(x), uint8_t(y), 77});
    return buffer;
}

Pixel position(int32_t x, int32_t y)
{
    return {uint8_t(x), uint8_t(y), 77};
}

TEST_F(Orientation, FlipHorzReversesTheRowsAndKeepsPadding)
{
    struct Case
    {
        int32_t height;
        int32_t result;
    };
    for (const Case c : {Case{4, 2}, Case{3, 2}, Case{1, 1}}) {
        SCOPED_TRACE(c.height);
        DibPixelBuffer buffer = positions(2, c.height);
        EXPECT_EQ(PixFlipHorz(buffer.bits, buffer.size(), buffer.stride, 2, c.height), c.result);
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < 2; ++x)
                EXPECT_EQ(pixelAt(buffer, x, y), position(x, c.height - 1 - y));
        EXPECT_TRUE(paddingIntact(buffer));
    }
}

TEST_F(Orientation, FlipVertReversesThePixelsOfEachRow)
{
    for (int32_t width : {1, 2, 5}) {
        SCOPED_TRACE(width);
        DibPixelBuffer buffer = positions(width, 2);
        EXPECT_EQ(PixFlipVert(buffer.bits, buffer.size(), buffer.stride, width, 2), 2);
        for (int32_t y = 0; y < 2; ++y)
            for (int32_t x = 0; x < width; ++x)
                EXPECT_EQ(pixelAt(buffer, x, y), position(width - 1 - x, y));
        EXPECT_TRUE(paddingIntact(buffer));
    }
}

TEST_F(Orientation, Rotate180IsBothFlipsAtEverySize)
{
    for (int32_t width = 1; width <= 5; ++width) {
        for (int32_t height = 1; height <= 4; ++height) {
            SCOPED_TRACE(testing::Message() << width << " x " << height);
            DibPixelBuffer buffer = positions(width, height);
            EXPECT_EQ(PixRotate180(buffer.bits, buffer.size(), buffer.stride, width, height),
                      (height + 1) / 2);
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x)
                    EXPECT_EQ(pixelAt(buffer, x, y), position(width - 1 - x, height - 1 - y));
            EXPECT_TRUE(paddingIntact(buffer));
            PixRotate180(buffer.bits, buffer.size(), buffer.stride, width, height);
            EXPECT_EQ(buffer.bits, positions(width, height).bits);
        }
    }
}

TEST_F(Orientation, Rotate90MovesEveryPixelIntoANewBuffer)
{
    // 3 pixels wide, 2 rows high; the rotated picture is 2 wide and 3 high, rows of 8 bytes.
    DibPixelBuffer buffer = positions(3, 2);
    std::vector<uint8_t> bits = buffer.bits;
    EXPECT_EQ(PixRotate90(bits, buffer.size(), buffer.stride, 3, 2, 8, 1), 2);
    ASSERT_EQ(bits.size(), 24u);
    // Direction 1, counter-clockwise: target row = x, target column = height - 1 - y.
    const std::vector<uint8_t> counterClockwise = {
        0, 1, 77, 0, 0, 77, 0, 0, // row 0: (x0,y1) (x0,y0)
        1, 1, 77, 1, 0, 77, 0, 0, //
        2, 1, 77, 2, 0, 77, 0, 0,
    };
    EXPECT_EQ(bits, counterClockwise);

    bits = buffer.bits;
    EXPECT_EQ(PixRotate90(bits, buffer.size(), buffer.stride, 3, 2, 8, 2), 2);
    // Direction 2, clockwise: target row = width - 1 - x, target column = y.
    const std::vector<uint8_t> clockwise = {
        2, 0, 77, 2, 1, 77, 0, 0, //
        1, 0, 77, 1, 1, 77, 0, 0, //
        0, 0, 77, 0, 1, 77, 0, 0,
    };
    EXPECT_EQ(bits, clockwise);
}

TEST_F(Orientation, Rotate90OfOneRowPutsTheRightPixelOnTopForDirectionOne)
{
    const Pixel a{1, 2, 3}, b{4, 5, 6};
    DibPixelBuffer buffer = makeBuffer({{a, b}});
    std::vector<uint8_t> bits = buffer.bits;
    PixRotate90(bits, buffer.size(), buffer.stride, 2, 1, 4, 1);
    // One pixel wide, two high: buffer row 1 is the top.
    EXPECT_EQ(bits, (std::vector<uint8_t>{1, 2, 3, 0, 4, 5, 6, 0}));
    bits = buffer.bits;
    PixRotate90(bits, buffer.size(), buffer.stride, 2, 1, 4, 2);
    EXPECT_EQ(bits, (std::vector<uint8_t>{4, 5, 6, 0, 1, 2, 3, 0}));
}

TEST_F(Orientation, Rotate90BothWaysRestores)
{
    DibPixelBuffer buffer = randomBuffer(5, 3, 11);
    std::vector<uint8_t> bits = buffer.bits;
    PixRotate90(bits, buffer.size(), buffer.stride, 5, 3, 12, 1);
    PixRotate90(bits, int32_t(bits.size()), 12, 3, 5, 16, 2);
    // The padding of the restored rows is 0, not the sentinel.
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t i = 0; i < 15; ++i)
            EXPECT_EQ(bits[size_t(16 * y + i)], buffer.bits[size_t(16 * y + i)]);
    EXPECT_EQ(bits[15], 0);
}

TEST_F(Orientation, Rotate90RefusesWhatItCannotBuild)
{
    DibPixelBuffer buffer = positions(3, 2);
    std::vector<uint8_t> bits = buffer.bits;
    // An unknown direction keeps the picture rather than replacing it by a blank one.
    EXPECT_EQ(PixRotate90(bits, buffer.size(), buffer.stride, 3, 2, 8, 3), 0);
    EXPECT_EQ(bits, buffer.bits);
    // A rotated buffer beyond 32 bits, or a negative stride, is not made.
    EXPECT_EQ(PixRotate90(bits, buffer.size(), buffer.stride, 3, 2, 0x7FFFFFFF, 1), 0);
    EXPECT_EQ(PixRotate90(bits, buffer.size(), buffer.stride, 3, 2, -8, 1), 0);
    EXPECT_EQ(bits, buffer.bits);
    // A stride too short for the rotated rows drops the pixels that do not fit.
    EXPECT_EQ(PixRotate90(bits, buffer.size(), buffer.stride, 3, 2, 4, 1), 2);
    EXPECT_EQ(bits, (std::vector<uint8_t>{0, 1, 77, 0, 1, 1, 77, 0, 2, 1, 77, 0}));
}

} // namespace
