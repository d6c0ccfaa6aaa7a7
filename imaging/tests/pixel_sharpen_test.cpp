#include "imaging/pixel_sharpen.h"
#include "imaging/tests/pixel_test_support.h"

using namespace pixeltest;

namespace {

using Sharpen = PixelTest;

TEST_F(Sharpen, AgainstTheLowerLeftNeighbour)
{
    struct Case
    {
        int16_t factor;
        uint8_t c, d, expected;
    };
    const Case cases[] = {
        {50, 100, 60, 120},
        {100, 200, 100, 255}, // 300, clamped
        {0, 200, 100, 200},
        {-100, 100, 60, 60},
        {-300, 10, 200, 255},
        {300, 10, 200, 0},
        // k = 0.1 in single precision lies slightly above 0.1: 100.50000000149 rounds up.
        {10, 100, 95, 101},
    };
    for (const Case &c : cases) {
        // Buffer row 0: d at pixel 0; row 1: c at pixel 1.
        DibPixelBuffer buffer = makeBuffer({{grey(c.d), grey(0)}, {grey(0), grey(c.c)}});
        EXPECT_EQ(PixSharpen(buffer.bits, buffer.size(), buffer.stride, 2, 2, c.factor), 1);
        EXPECT_EQ(pixelAt(buffer, 1, 1), grey(c.expected)) << c.factor;
        EXPECT_EQ(pixelAt(buffer, 0, 0), grey(c.d)); // row 0 and column 0 keep their values
        EXPECT_EQ(pixelAt(buffer, 0, 1), grey(0));
        EXPECT_TRUE(paddingIntact(buffer));
    }
}

TEST_F(Sharpen, NeighboursAreAlreadySharpened)
{
    // A diagonal 10, 20, 40 from the bottom left; factor 100 (k = 1): the middle becomes
    // 2 x 20 - 10 = 30, the top right 2 x 40 - 30 = 50 against the sharpened middle.
    DibPixelBuffer buffer = makeBuffer(3, 3, grey(0));
    setPixel(buffer, 0, 0, grey(10));
    setPixel(buffer, 1, 1, grey(20));
    setPixel(buffer, 2, 2, grey(40));
    EXPECT_EQ(PixSharpen(buffer.bits, buffer.size(), buffer.stride, 3, 3, 100), 2);
    EXPECT_EQ(pixelAt(buffer, 1, 1), grey(30));
    EXPECT_EQ(pixelAt(buffer, 2, 2), grey(50));
    EXPECT_EQ(pixelAt(buffer, 2, 1), grey(0));
    EXPECT_EQ(pixelAt(buffer, 1, 2), grey(0));
}

TEST_F(Sharpen, PicturesOfOneRowOrColumnStay)
{
    DibPixelBuffer row = randomBuffer(5, 1, 2);
    EXPECT_EQ(PixSharpen(row.bits, row.size(), row.stride, 5, 1, 100), 0);
    EXPECT_EQ(row.bits, randomBuffer(5, 1, 2).bits);
    DibPixelBuffer column = randomBuffer(1, 4, 2);
    EXPECT_EQ(PixSharpen(column.bits, column.size(), column.stride, 1, 4, 100), 3);
    EXPECT_EQ(column.bits, randomBuffer(1, 4, 2).bits);
}

} // namespace
