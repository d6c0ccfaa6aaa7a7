#include "imaging/pixel_emboss.h"
#include "imaging/tests/pixel_test_support.h"

using namespace pixeltest;

namespace {

using Emboss = PixelTest;

int32_t emboss(DibPixelBuffer &buffer, int16_t value, int16_t extended, int16_t grey)
{
    return PixEmboss(buffer.bits, buffer.size(), buffer.stride, buffer.width, buffer.height, value,
                     extended, grey);
}

TEST_F(Emboss, AgainstTheRowAboveThenTheTopRowCopiesTheRowBelow)
{
    // Buffer row 0 first.
    DibPixelBuffer buffer = makeBuffer(
        {{{10, 20, 30}, {200, 100, 50}}, {{5, 25, 30}, {0, 255, 40}}, {{1, 2, 3}, {4, 5, 6}}});
    EXPECT_EQ(emboss(buffer, 100, 0, 0), 2);
    // Row 0 against row 1: 10 - 5 + 100, 20 - 25 + 100, 30 - 30 + 100; 200 - 0 + 100 saturates.
    EXPECT_EQ(pixelAt(buffer, 0, 0), (Pixel{105, 95, 100}));
    EXPECT_EQ(pixelAt(buffer, 1, 0), (Pixel{255, 0, 110}));
    // Row 1 against the still unchanged row 2.
    EXPECT_EQ(pixelAt(buffer, 0, 1), (Pixel{104, 123, 127}));
    EXPECT_EQ(pixelAt(buffer, 1, 1), (Pixel{96, 255, 134}));
    // The top row is a copy of the embossed row below it.
    EXPECT_EQ(pixelAt(buffer, 0, 2), (Pixel{104, 123, 127}));
    EXPECT_EQ(pixelAt(buffer, 1, 2), (Pixel{96, 255, 134}));
    EXPECT_TRUE(paddingIntact(buffer));
}

TEST_F(Emboss, FlatAreaWithValue128GivesMiddleGrey)
{
    DibPixelBuffer buffer = makeBuffer(3, 3, {17, 99, 201});
    emboss(buffer, 128, 1, 0);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 2; ++x)
            EXPECT_EQ(pixelAt(buffer, x, y), grey(128));
}

TEST_F(Emboss, GreyResultHasThreeEqualBytes)
{
    DibPixelBuffer buffer = makeBuffer({{{10, 20, 30}}, {{0, 0, 0}}});
    emboss(buffer, 0, 0, 1);
    // grey of red 30, green 20, blue 10: 9 + 11.8 + 1.1 = 21.9
    EXPECT_EQ(pixelAt(buffer, 0, 0), grey(22));
    EXPECT_EQ(pixelAt(buffer, 0, 1), grey(22));
}

TEST_F(Emboss, ExtendedUsesTheDiagonalNeighbourAndTheNextRowsPadding)
{
    // Width 2: stride 8, two padding bytes per row, which the last pixel's diagonal neighbour
    // reaches into (then the first byte of the row after it).
    DibPixelBuffer buffer = makeBuffer(
        {{{100, 100, 100}, {100, 100, 100}}, {{1, 2, 3}, {40, 50, 60}}, {{7, 8, 9}, {0, 0, 0}}});
    emboss(buffer, 0, 1, 0);
    // Pixel 0 of row 0 against pixel 1 of row 1.
    EXPECT_EQ(pixelAt(buffer, 0, 0), (Pixel{60, 50, 40}));
    // Pixel 1 of row 0 against the padding of row 1 (0xEE, 0xEE) and blue 7 of row 2.
    EXPECT_EQ(pixelAt(buffer, 1, 0), (Pixel{0, 0, 93}));
    EXPECT_TRUE(paddingIntact(buffer));
}

TEST_F(Emboss, ExtendedNeverReadsPastTheBuffer)
{
    // Width 4 has no padding: the diagonal neighbour of the last pixel of the second-last row
    // would lie past the end, so that pixel uses its straight neighbour.
    DibPixelBuffer buffer = makeBuffer({{{9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}},
                                        {{50, 50, 50}, {50, 50, 50}, {50, 50, 50}, {3, 4, 5}}});
    ASSERT_EQ(buffer.stride, 12);
    EXPECT_EQ(emboss(buffer, 10, 1, 0), 1);
    EXPECT_EQ(pixelAt(buffer, 2, 0), (Pixel{16, 15, 14}));
    EXPECT_EQ(pixelAt(buffer, 3, 0), (Pixel{16, 15, 14}));
}

TEST_F(Emboss, ShortPicturesAndExtremeValues)
{
    DibPixelBuffer single = makeBuffer({{{1, 2, 3}, {4, 5, 6}}});
    const std::vector<uint8_t> before = single.bits;
    EXPECT_EQ(emboss(single, 50, 0, 0), 0);
    EXPECT_EQ(single.bits, before);

    DibPixelBuffer two = makeBuffer({{{200, 0, 100}}, {{0, 200, 100}}});
    emboss(two, 0, 0, 0);
    EXPECT_EQ(pixelAt(two, 0, 0), (Pixel{200, 0, 0}));
    EXPECT_EQ(pixelAt(two, 0, 1), pixelAt(two, 0, 0));

    // The sums are formed in 32 bits: the extreme values only saturate.
    DibPixelBuffer high = makeBuffer({{{255, 255, 255}}, {{0, 0, 0}}});
    emboss(high, 32767, 0, 0);
    EXPECT_EQ(pixelAt(high, 0, 0), grey(255));
    DibPixelBuffer low = makeBuffer({{{0, 0, 0}}, {{255, 255, 255}}});
    emboss(low, -32768, 0, 0);
    EXPECT_EQ(pixelAt(low, 0, 0), grey(0));
}

} // namespace
