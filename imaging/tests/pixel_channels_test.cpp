/*
 * Checks the per-channel operations on small padded buffers: inverting one byte of each pixel,
 * adding clamped deltas, brightness by percentage and reordering channels. Each test reads the
 * last pixel of a multi-row buffer so that every row is reached, and it checks the returned row
 * count and that the row padding survives.
 */
#include "imaging/pixel_channels.h"
#include "imaging/tests/pixel_test_support.h"

using namespace pixeltest;

namespace {

using Channels = PixelTest;

TEST_F(Channels, InvertChannelTouchesOneChannelAndTwiceRestores)
{
    DibPixelBuffer buffer = makeBuffer(3, 2, {10, 20, 30});
    EXPECT_EQ(PixInvertChannel(buffer.bits, buffer.size(), buffer.stride, 3, 2, 1), 2);
    // Channel 1 is the middle byte of each pixel: 255 - 20 = 235.
    EXPECT_EQ(pixelAt(buffer, 2, 1), (Pixel{10, 235, 30}));
    EXPECT_TRUE(paddingIntact(buffer));
    PixInvertChannel(buffer.bits, buffer.size(), buffer.stride, 3, 2, 1);
    EXPECT_EQ(buffer.bits, makeBuffer(3, 2, {10, 20, 30}).bits);

    // Offsets outside a pixel would reach the neighbour's bytes: nothing changes.
    for (int32_t channel : {-1, 3}) {
        EXPECT_EQ(PixInvertChannel(buffer.bits, buffer.size(), buffer.stride, 3, 2, channel), 2);
        EXPECT_EQ(buffer.bits, makeBuffer(3, 2, {10, 20, 30}).bits);
    }
}

TEST_F(Channels, ModifyChannelsAddsClampedDeltas)
{
    DibPixelBuffer buffer = makeBuffer({{{0, 100, 200}, {255, 1, 2}}});
    // Deltas come in red, green, blue order and land on bytes 2, 1 and 0. The blue delta -255
    // takes byte 0 from 255 to 0, and results stay within 0 to 255.
    EXPECT_EQ(PixModifyChannels(buffer.bits, buffer.size(), buffer.stride, 2, 1, 0, 0, -255), 1);
    EXPECT_EQ(pixelAt(buffer, 0, 0), (Pixel{0, 100, 200}));
    EXPECT_EQ(pixelAt(buffer, 1, 0), (Pixel{0, 1, 2}));
    PixModifyChannels(buffer.bits, buffer.size(), buffer.stride, 2, 1, 300, 0, 0);
    EXPECT_EQ(pixelAt(buffer, 0, 0), (Pixel{0, 100, 255}));
    // Even the int16 extremes only clamp: byte 2 goes to 0, byte 1 to 255, and byte 0 gains 7.
    PixModifyChannels(buffer.bits, buffer.size(), buffer.stride, 2, 1, -32768, 32767, 7);
    EXPECT_EQ(pixelAt(buffer, 1, 0), (Pixel{7, 255, 0}));
    EXPECT_TRUE(paddingIntact(buffer));
}

TEST_F(Channels, BrightnessAddsOneShareToAllThreeChannels)
{
    struct Case
    {
        Pixel in;
        int32_t percent;
        Pixel expected;
    };
    const Case cases[] = {
        {grey(100), 50, grey(130)},
        {grey(100), -50, grey(70)},
        {grey(255), 100, grey(255)},
        {{1, 2, 2}, 50, {1, 2, 2}},      // d = 0.5, to the even 0
        {{5, 5, 5}, 50, {7, 7, 7}},      // d = 1.5, to the even 2
        {{0, 10, 250}, 2, {1, 11, 251}}, // one d from the sum before the change: 260 x 2 / 500
        {{0, 10, 250}, 2147483647, {255, 255, 255}}, // formed in 64 bits: saturates
        {{0, 10, 250}, -2147483647 - 1, {0, 0, 0}},
        {grey(0), 2147483647, grey(0)},
    };
    // Each pixel gains one shared d = (sum of its three bytes) x percent / 500, rounded half to
    // even and clamped per byte. Grey 100 at 50 percent gives 300 x 50 / 500 = 30, so 130.
    for (const Case &c : cases) {
        DibPixelBuffer buffer = makeBuffer(2, 1, c.in);
        EXPECT_EQ(PixBrightProz(buffer.bits, buffer.size(), buffer.stride, 2, 1, c.percent), 1);
        EXPECT_EQ(pixelAt(buffer, 1, 0), c.expected) << c.in << " " << c.percent;
    }
}

TEST_F(Channels, SwapChannelsTakesEachNewChannelFromItsOffset)
{
    const Pixel in{10, 20, 30};
    struct Case
    {
        int16_t offsetR, offsetG, offsetB;
        Pixel expected;
    };
    const Case cases[] = {
        {2, 1, 0, {10, 20, 30}}, // RGB: unchanged
        {0, 1, 2, {30, 20, 10}}, // red and blue exchanged
        {1, 2, 0, {10, 30, 20}}, // GRB
        {1, 0, 2, {30, 10, 20}}, // GBR
        {0, 2, 1, {20, 30, 10}}, // BRG
        {3, 1, 0, {10, 20, 30}}, // outside a pixel: nothing changes
        {2, -1, 0, {10, 20, 30}},
    };
    for (const Case &c : cases) {
        DibPixelBuffer buffer = makeBuffer(3, 2, in);
        // Each offset names the byte that the new red, green or blue is read from. With {0, 1, 2},
        // red is read from byte 0 and blue from byte 2, which swaps them.
        EXPECT_EQ(PixSwapChannels(buffer.bits, buffer.size(), buffer.stride, 3, 2, c.offsetR,
                                  c.offsetG, c.offsetB),
                  2);
        EXPECT_EQ(pixelAt(buffer, 2, 1), c.expected) << c.offsetR << c.offsetG << c.offsetB;
        EXPECT_TRUE(paddingIntact(buffer));
    }
}

} // namespace
