#include "imaging/pixel_point_operations.h"
#include "imaging/tests/pixel_test_support.h"

using namespace pixeltest;

namespace {

using PointOperations = PixelTest;

TEST_F(PointOperations, GreyRoundsTheDoubleSumHalfToEven)
{
    struct Case
    {
        Pixel in;
        uint8_t expected;
    };
    const Case cases[] = {
        {{255, 255, 255}, 255},                  // white stays white
        {{0, 0, 255}, 76},                       // 0.3 x 255 = 76.5, to the even 76
        {{0, 0, 100}, 30},      {{50, 0, 0}, 6}, // 0.11 x 50 = 5.5, to the even 6
        {{14, 44, 0}, 27}, // the double sum is 27.499999999999996, not the decimal 27.5
        {{0, 0, 0}, 0},
    };
    DibPixelBuffer buffer = makeBuffer(3, 2);
    for (size_t i = 0; i < std::size(cases); ++i)
        setPixel(buffer, int32_t(i % 3), int32_t(i / 3), cases[i].in);

    EXPECT_EQ(PixGrey(buffer.bits, buffer.size(), buffer.stride, 3, 2), 2);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(pixelAt(buffer, int32_t(i % 3), int32_t(i / 3)), grey(cases[i].expected))
            << cases[i].in;
    EXPECT_TRUE(paddingIntact(buffer));
}

TEST_F(PointOperations, Grey256WritesIndexRowsAndLeavesTheirPadding)
{
    DibPixelBuffer buffer = makeBuffer(5, 2, {0, 0, 255});
    setPixel(buffer, 4, 1, {14, 44, 0});
    std::vector<uint8_t> out(8 * 2, 0xEE); // rows of 8 bytes for 5 pixels
    const std::vector<uint8_t> before = buffer.bits;

    EXPECT_EQ(PixGrey256(buffer.bits, buffer.size(), buffer.stride, 5, 2, out), 5);
    EXPECT_EQ(out, (std::vector<uint8_t>{76, 76, 76, 76, 76, 0xEE, 0xEE, 0xEE, //
                                         76, 76, 76, 76, 27, 0xEE, 0xEE, 0xEE}));
    EXPECT_EQ(buffer.bits, before);
}

TEST_F(PointOperations, ChannelValuesForEveryChannel)
{
    const Pixel in{10, 20, 200};
    // channel, value, colour triple of PixChannel's colour mode
    struct Case
    {
        int16_t channel;
        uint8_t value;
        Pixel colored;
    };
    const Case cases[] = {
        {0, 10, {10, 0, 0}},   {1, 20, {0, 20, 0}},     {2, 200, {0, 0, 200}},
        {3, 55, {55, 55, 55}}, {4, 245, {0, 245, 245}}, {5, 235, {235, 0, 235}},
        {6, 55, {55, 55, 0}},  {7, 0, {0, 0, 0}},       {-1, 0, {0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.channel);
        DibPixelBuffer buffer = makeBuffer(2, 2, in);
        std::vector<uint8_t> out(4 * 2, 0xEE);
        EXPECT_EQ(PixChannel256(buffer.bits, buffer.size(), buffer.stride, 2, 2, out, c.channel),
                  2);
        EXPECT_EQ(out, (std::vector<uint8_t>{c.value, c.value, 0xEE, 0xEE, //
                                             c.value, c.value, 0xEE, 0xEE}));
        EXPECT_EQ(pixelAt(buffer, 1, 1), in);

        int32_t size = buffer.size();
        EXPECT_EQ(PixChannel(buffer.bits, size, buffer.stride, 2, 2, c.channel, 0), 2);
        EXPECT_EQ(pixelAt(buffer, 1, 1), grey(c.value));

        buffer = makeBuffer(2, 2, in);
        PixChannel(buffer.bits, size, buffer.stride, 2, 2, c.channel, 1);
        EXPECT_EQ(pixelAt(buffer, 0, 0), c.colored);
        EXPECT_TRUE(paddingIntact(buffer));

        buffer = makeBuffer(2, 2, in);
        EXPECT_EQ(PixChannel(buffer.bits, size, buffer.stride, 2, 2, c.channel, 2), 2);
        EXPECT_EQ(pixelAt(buffer, 0, 0), in);
    }
}

TEST_F(PointOperations, ReplaceColorNeedsAnExactMatch)
{
    // Source colour red 10, green 20, blue 30 (red in the low byte; the high byte is ignored).
    const int32_t source = int32_t(0xFF1E140Au);
    const int32_t target = 0x00030201;
    DibPixelBuffer buffer = makeBuffer({{{30, 20, 10}, {31, 20, 10}, {30, 21, 10}, {30, 20, 11}}});

    EXPECT_EQ(PixReplaceColor(buffer.bits, buffer.size(), buffer.stride, 4, 1, source, target), 1);
    EXPECT_EQ(pixelAt(buffer, 0, 0), (Pixel{3, 2, 1}));
    EXPECT_EQ(pixelAt(buffer, 1, 0), (Pixel{31, 20, 10}));
    EXPECT_EQ(pixelAt(buffer, 2, 0), (Pixel{30, 21, 10}));
    EXPECT_EQ(pixelAt(buffer, 3, 0), (Pixel{30, 20, 11}));
}

TEST_F(PointOperations, ContrastUsesASinglePrecisionFactor)
{
    struct Case
    {
        int32_t contrast;
        uint8_t in;
        uint8_t expected;
    };
    const Case cases[] = {
        {0, 100, 100},
        {0, 200, 200},
        {100, 100, 75},
        {100, 200, 250},
        {100, 128, 160}, // 128 counts as bright
        {100, 0, 0},
        {100, 255, 255},
        {-100, 100, 125},
        {-100, 200, 150},
        {400, 100, 0},
        {400, 200, 255}, // clamped
        // k = -394 / 400 in single precision lies just below -0.985: 198.5000014 rounds up,
        // where a double factor would give the tie 198.5 and round to 198.
        {-394, 100, 199},
        {2147483647, 100, 0},
        {2147483647, 200, 255},
    };
    for (const Case &c : cases) {
        DibPixelBuffer buffer = makeBuffer(1, 2, grey(c.in));
        EXPECT_EQ(PixContrast(buffer.bits, buffer.size(), buffer.stride, 1, 2, c.contrast), 2);
        EXPECT_EQ(pixelAt(buffer, 0, 1), grey(c.expected)) << c.contrast << " " << int(c.in);
        EXPECT_TRUE(paddingIntact(buffer));
    }
}

TEST_F(PointOperations, InvertTwiceRestoresAndSparesPadding)
{
    DibPixelBuffer buffer = randomBuffer(5, 3, 7);
    const std::vector<uint8_t> before = buffer.bits;
    EXPECT_EQ(PixInvert(buffer.bits, buffer.size(), buffer.stride, 5, 3), 3);
    EXPECT_EQ(buffer.bits[0], 255 - before[0]);
    EXPECT_EQ(buffer.bits[14], 255 - before[14]);
    EXPECT_TRUE(paddingIntact(buffer));
    PixInvert(buffer.bits, buffer.size(), buffer.stride, 5, 3);
    EXPECT_EQ(buffer.bits, before);
}

TEST_F(PointOperations, EmptyPicturesChangeNothing)
{
    DibPixelBuffer buffer = randomBuffer(3, 3, 1);
    const std::vector<uint8_t> before = buffer.bits;
    std::vector<uint8_t> out(12, 0xEE);
    int32_t size = buffer.size();
    EXPECT_EQ(PixInvert(buffer.bits, size, buffer.stride, 0, 3), 3);
    EXPECT_EQ(PixGrey(buffer.bits, size, buffer.stride, 3, 0), 0);
    EXPECT_EQ(PixContrast(buffer.bits, size, buffer.stride, -2, 3, 50), 3);
    EXPECT_EQ(PixChannel(buffer.bits, size, buffer.stride, 3, -1, 2, 0), 0);
    EXPECT_EQ(PixGrey256(buffer.bits, size, buffer.stride, 3, 0, out), 0);
    EXPECT_EQ(buffer.bits, before);
    EXPECT_EQ(out, std::vector<uint8_t>(12, 0xEE));
}

// A stride, width or height that claims more than the buffer holds: only the rows inside it are
// touched (the sanitizer build catches any access beyond).
TEST_F(PointOperations, GeometryBeyondTheBufferTouchesOnlyRowsInside)
{
    DibPixelBuffer buffer = makeBuffer(2, 2, grey(10));
    std::vector<uint8_t> bits(buffer.bits.begin(), buffer.bits.end() - 3); // last row cut short
    EXPECT_EQ(PixInvert(bits, buffer.size(), buffer.stride, 2, 5), 5);
    EXPECT_EQ(bits[0], 245);
    EXPECT_EQ(bits[8], 10); // row 1 does not fit whole: untouched

    std::vector<uint8_t> out(3, 0); // too short for one index row of 4 pixels
    DibPixelBuffer wide = makeBuffer(4, 1, grey(10));
    EXPECT_EQ(PixGrey256(wide.bits, wide.size(), wide.stride, 4, 1, out), 4);
    EXPECT_EQ(out, std::vector<uint8_t>(3, 0));

    // A stride below the pixel bytes of a row describes no buffer of separate rows.
    DibPixelBuffer narrow = makeBuffer(4, 2, grey(10));
    const std::vector<uint8_t> before = narrow.bits;
    EXPECT_EQ(PixInvert(narrow.bits, narrow.size(), 4, 4, 2), 2);
    EXPECT_EQ(narrow.bits, before);
}

} // namespace
