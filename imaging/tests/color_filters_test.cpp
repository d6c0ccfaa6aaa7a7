#include "imaging/color_filters.h"
#include "imaging/tests/pixel_test_support.h"

using namespace pixeltest;

namespace {

using ColorFilters = PixelTest;

// Filters are written red, green, blue.
Pixel rgb(uint8_t red, uint8_t green, uint8_t blue)
{
    return {blue, green, red};
}

struct FilterCase
{
    int16_t filter;
    double factor;
    Pixel in;
    Pixel expected;
};

void PrintTo(const FilterCase &c, std::ostream *out)
{
    *out << "filter " << c.filter << ", factor " << c.factor << ", in " << c.in;
}

class FilterGolden
    : public PixelTest
    , public testing::WithParamInterface<FilterCase>
{
};

TEST_P(FilterGolden, OnePixel)
{
    const FilterCase &c = GetParam();
    DibPixelBuffer buffer = makeBuffer(1, 2, c.in);
    EXPECT_EQ(PixFilter(buffer.bits, buffer.size(), buffer.stride, 1, 2, c.filter, c.factor), 2);
    EXPECT_EQ(pixelAt(buffer, 0, 0), c.expected);
    EXPECT_EQ(pixelAt(buffer, 0, 1), c.expected);
    EXPECT_TRUE(paddingIntact(buffer));
}

INSTANTIATE_TEST_SUITE_P(
    EachStepSeesTheValuesWrittenBeforeIt, FilterGolden,
    testing::Values(
        // 1: R = 255 x 255 / 256 = 254.004, G = 255 x 254 / 256, B = 254 x 253 / 256.
        FilterCase{1, 256, rgb(255, 255, 255), rgb(254, 253, 251)},
        FilterCase{1, 0, rgb(255, 255, 255), rgb(255, 255, 255)}, // division by 0: unchanged
        // 2: R = 30^2 / 125 = 7.2, G = (7 - 20)^2 / 125 = 1.35, B = (7 - 1)^2 / 125 = 0.29.
        FilterCase{2, 125, rgb(10, 50, 20), rgb(7, 1, 0)},
        FilterCase{2, 0, rgb(10, 50, 20), rgb(10, 50, 20)},
        // 3: B = 40^2 / 125 = 12.8, R = 37^2 / 125 = 10.95, G = 24^2 / 125 = 4.61.
        FilterCase{3, 125, rgb(10, 50, 20), rgb(11, 5, 13)},
        // 4: R = |10 - 64|, then G and B from the new R.
        FilterCase{4, 64, rgb(10, 200, 100), rgb(54, 10, 10)},
        // |255 + 64| is no byte: each step fails and keeps its channel.
        FilterCase{4, -64, rgb(255, 7, 9), rgb(255, 7, 9)},
        // 5: R and G = |100 - 64|, B from the new G: |36 - 64|.
        FilterCase{5, 64, rgb(1, 100, 3), rgb(36, 36, 28)},
        // 6: 100 / 30 + 50, 50 / 30 + 20, 20 / 30 + 53.
        FilterCase{6, 30, rgb(100, 50, 20), rgb(53, 22, 54)},
        FilterCase{6, 0, rgb(100, 50, 20), rgb(100, 50, 20)},
        // 7: G = 50 / 20 + 100 = 102.5, to the even 102; B = 20 / 20 + 100; R stays.
        FilterCase{7, 20, rgb(100, 50, 20), rgb(100, 102, 101)},
        // 8: t = 170 / 30 = 5.67 -> 6, added to R and taken from B because R > B.
        FilterCase{8, 30, rgb(100, 50, 20), rgb(106, 50, 14)},
        FilterCase{8, 30, rgb(20, 50, 100), rgb(20, 50, 100)},
        FilterCase{8, 0, rgb(100, 50, 20), rgb(100, 50, 20)},
        FilterCase{8, 0.1, rgb(100, 50, 20), rgb(255, 50, 0)}, // t = 1700
        // t = 1.7e10 does not fit 32 bits: it keeps its start value 0.
        FilterCase{8, 1e-8, rgb(100, 50, 20), rgb(100, 50, 20)},
        // 9: R = 10 x 20 / 10, G = 20 x 60 / 10, B = |120 x -40| / 10 -> 255, R = 395 / 3.
        FilterCase{9, 10, rgb(10, 20, 30), rgb(132, 120, 255)},
        FilterCase{9, 0, rgb(10, 20, 30), rgb(20, 20, 30)}, // only the mean step succeeds
        // 10: G = 0 sets G and B to 1; then sin(atan(1)) x 125 + 80, sin(atan(168)) x 125 + 80,
        // sin(atan(168 / 205)) x 125 + 80.
        FilterCase{10, 80, rgb(0, 0, 7), rgb(168, 205, 159)},
        // |sin(atan(1)) x 125 - 100| = 11.6; then sin(atan(12 / 9)) = 0.8 gives a new G of 0, so
        // the last quotient divides by 0 and B keeps its value.
        FilterCase{10, -100, rgb(5, 9, 9), rgb(12, 0, 9)},
        // 11: all below f: doubled (a double beyond 255 keeps its value), else halved to even.
        FilterCase{11, 128, rgb(100, 50, 127), rgb(200, 100, 254)},
        FilterCase{11, 128, rgb(3, 5, 255), rgb(2, 2, 128)},
        FilterCase{11, 200, rgb(150, 10, 10), rgb(150, 20, 20)},
        // 12 and 13: |(100 - 20 - 30) x 1.2|, |(20 - 30 - 60) x 1.2|, |(30 - 60 - 84) x 1.2|.
        FilterCase{12, 1.2, rgb(100, 20, 30), rgb(60, 84, 137)},
        FilterCase{13, 1.2, rgb(100, 20, 30), rgb(60, 84, 137)},
        // 15: 100 xor 67, 7 xor 5, 255 xor 170.
        FilterCase{15, 1.5, rgb(100, 7, 255), rgb(39, 2, 85)},
        FilterCase{15, 0, rgb(100, 7, 255), rgb(100, 7, 255)},
        // 16: xor 40; xor -1 gives -(v + 1), whose absolute value is v + 1.
        FilterCase{16, 40, rgb(100, 7, 255), rgb(76, 47, 215)},
        FilterCase{16, -1, rgb(100, 7, 255), rgb(101, 8, 255)},
        // 17 with f = 0: t = -2 whatever is drawn; negatives fold back.
        FilterCase{17, 0, rgb(0, 1, 5), rgb(2, 1, 3)},
        // 19: the rounded mean, f ignored.
        FilterCase{19, 12345, rgb(10, 20, 31), rgb(20, 20, 20)},
        FilterCase{20, 1, rgb(10, 20, 31), rgb(10, 20, 31)},
        FilterCase{-1, 1, rgb(10, 20, 31), rgb(10, 20, 31)}));

TEST_F(ColorFilters, FilterZeroDoesNothingAtAll)
{
    DibPixelBuffer buffer = makeBuffer(2, 2, rgb(10, 20, 31));
    EXPECT_EQ(PixFilter(buffer.bits, buffer.size(), buffer.stride, 2, 2, 0, 5), 0);
    EXPECT_EQ(buffer.bits, makeBuffer(2, 2, rgb(10, 20, 31)).bits);
}

TEST_F(ColorFilters, Filter7NeverChangesRed)
{
    DibPixelBuffer buffer = randomBuffer(16, 16, 3);
    const DibPixelBuffer original = buffer;
    PixFilter(buffer.bits, buffer.size(), buffer.stride, 16, 16, 7, 0.7);
    for (int32_t y = 0; y < 16; ++y)
        for (int32_t x = 0; x < 16; ++x)
            EXPECT_EQ(pixelAt(buffer, x, y).red, pixelAt(original, x, y).red);
}

// The random filters draw from the services' generator, which starts at its classic state.
TEST_F(ColorFilters, Filter14DrawsThreeValuesPerPixel)
{
    DibPixelBuffer buffer = makeBuffer({{rgb(100, 50, 200), rgb(10, 255, 0)}});
    PixFilter(buffer.bits, buffer.size(), buffer.stride, 2, 1, 14, 2.0);
    // First draw 0.7055475: (0.7055 x 100 + 100) / 2 = 85.3.
    EXPECT_EQ(pixelAt(buffer, 0, 0), rgb(85, 38, 158));
    EXPECT_EQ(pixelAt(buffer, 1, 0), rgb(6, 166, 0));
    EXPECT_EQ(services->random().state(), 12997982u); // six draws
}

TEST_F(ColorFilters, Filter17DrawsOneOffsetPerPixel)
{
    DibPixelBuffer buffer = makeBuffer({{rgb(0, 1, 5), rgb(100, 100, 100), rgb(255, 0, 128)}});
    PixFilter(buffer.bits, buffer.size(), buffer.stride, 3, 1, 17, 10.0);
    // Offsets 5, 3 and 4.
    EXPECT_EQ(pixelAt(buffer, 0, 0), rgb(5, 6, 10));
    EXPECT_EQ(pixelAt(buffer, 1, 0), rgb(103, 103, 103));
    EXPECT_EQ(pixelAt(buffer, 2, 0), rgb(255, 4, 132));
}

TEST_F(ColorFilters, Filter18DrawsOneOffsetPerRow)
{
    DibPixelBuffer buffer = makeBuffer({{rgb(0, 1, 5), rgb(100, 100, 100)}, //
                                        {rgb(0, 1, 5), rgb(100, 100, 100)}});
    EXPECT_EQ(PixFilter(buffer.bits, buffer.size(), buffer.stride, 2, 2, 18, 60.0), 2);
    // Row 0 adds 40, row 1 adds 30.
    EXPECT_EQ(pixelAt(buffer, 0, 0), rgb(40, 41, 45));
    EXPECT_EQ(pixelAt(buffer, 1, 0), rgb(140, 140, 140));
    EXPECT_EQ(pixelAt(buffer, 0, 1), rgb(30, 31, 35));
    EXPECT_EQ(pixelAt(buffer, 1, 1), rgb(130, 130, 130));
    EXPECT_TRUE(paddingIntact(buffer));
}

TEST_F(ColorFilters, RandomSequenceGoesOnAcrossCalls)
{
    DibPixelBuffer first = makeBuffer(1, 1, grey(100));
    DibPixelBuffer second = makeBuffer(1, 1, grey(100));
    PixFilter(first.bits, first.size(), first.stride, 1, 1, 17, 10.0);
    PixFilter(second.bits, second.size(), second.stride, 1, 1, 17, 10.0);
    EXPECT_EQ(pixelAt(first, 0, 0), grey(105));  // offset 5
    EXPECT_EQ(pixelAt(second, 0, 0), grey(103)); // offset 3

    services->random().setState(base::RandomGenerator::initialState);
    DibPixelBuffer again = makeBuffer(1, 1, grey(100));
    PixFilter(again.bits, again.size(), again.stride, 1, 1, 17, 10.0);
    EXPECT_EQ(pixelAt(again, 0, 0), grey(105));
}

} // namespace
