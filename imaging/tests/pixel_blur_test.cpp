/*
 * Checks the in-place box blur against hand-traced bytes and a direct per-pixel walk: PixBlurX for
 * any block size, the fixed PixBlur3, PixBlur5 and PixBlur7, and the single-block PixBlurBlock.
 * Each test compares the returned row count, every byte, the unvisited border band and the row
 * padding. Blocks are written back in place from the bottom row up, so an already blurred pixel
 * feeds the blocks of the rows above it.
 */
#include "imaging/pixel_blur.h"
#include "imaging/tests/pixel_test_support.h"

using namespace pixeltest;

namespace {

using Blur = PixelTest;

// The blur as the direct in-place block walk: one PixBlurBlock per pixel, bottom row first.
void referenceBlur(DibPixelBuffer &buffer, int32_t blockSize)
{
    // half sets both the unvisited band and how far a block reaches. Block 5 gives half 2, a block
    // centred on its pixel. Block 2 gives half 1, so the block covers the pixel and its left,
    // lower and lower-left neighbours.
    const int32_t half = blockSize / 2;
    // Bytes from a block's first byte to its centre pixel; stride 12 and half 1 give 12 + 3 = 15.
    const int32_t blockOffset = half * buffer.stride + 3 * half;
    for (int32_t y = half; y <= buffer.height - 1 - half; ++y)
        for (int32_t p = half; p <= buffer.width - 1 - half; ++p)
            PixBlurBlock(buffer.bits, y * buffer.stride + 3 * p, blockOffset, buffer.stride,
                         int16_t(blockSize), int16_t(blockSize * blockSize));
}

int32_t blurX(DibPixelBuffer &buffer, int32_t blockSize)
{
    return PixBlurX(buffer.bits, buffer.size(), buffer.stride, buffer.width, buffer.height,
                    blockSize);
}

TEST_F(Blur, InPlaceExampleGivesTenThenOne)
{
    DibPixelBuffer buffer = makeBuffer(3, 4);
    setPixel(buffer, 1, 0, grey(90));
    // Height 4 and block 3 visit rows 1 and 2, column 1 only. (1,1) averages the 90 over 9 pixels
    // to 10, then (1,2) sees that 10 and gets 10 / 9, about 1. Row 0 keeps its 90.
    EXPECT_EQ(PixBlur3(buffer.bits, buffer.size(), buffer.stride, 3, 4), 2);
    DibPixelBuffer expected = makeBuffer(3, 4);
    setPixel(expected, 1, 0, grey(90));
    setPixel(expected, 1, 1, grey(10));
    setPixel(expected, 1, 2, grey(1)); // the blurred 10 below it, / 9
    EXPECT_EQ(buffer.bits, expected.bits);
}

TEST_F(Blur, EvenSizeReachesDownAndLeftAndRoundsHalfToEven)
{
    DibPixelBuffer buffer = makeBuffer(3, 3, grey(200));
    setPixel(buffer, 0, 0, grey(10));
    setPixel(buffer, 1, 0, grey(20));
    setPixel(buffer, 0, 1, grey(30));
    setPixel(buffer, 1, 1, grey(42));
    // With block 2 only (1,1) is visited, and its block is (0,0), (1,0), (0,1) and itself: 10 + 20
    // + 30 + 42 = 102.
    EXPECT_EQ(blurX(buffer, 2), 1);
    EXPECT_EQ(pixelAt(buffer, 1, 1), grey(26)); // 102 / 4 = 25.5
    // The top row and right column are never visited, though a block of 2 never reaches up or
    // right.
    EXPECT_EQ(pixelAt(buffer, 2, 2), grey(200));
    EXPECT_EQ(pixelAt(buffer, 2, 1), grey(200));
}

TEST_F(Blur, RunningSumsMatchTheDirectBlockWalk)
{
    struct Size
    {
        int32_t width, height;
    };
    for (const Size size : {Size{20, 17}, Size{9, 9}, Size{13, 30}, Size{7, 3}, Size{1, 12}}) {
        for (int32_t blockSize : {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16}) {
            SCOPED_TRACE(testing::Message()
                         << size.width << " x " << size.height << ", block " << blockSize);
            DibPixelBuffer buffer = randomBuffer(size.width, size.height, uint32_t(blockSize));
            DibPixelBuffer expected = buffer;
            referenceBlur(expected, blockSize);
            // The count follows the height only. 7 x 3 with block 5 gives max(0, 3 - 4) = 0, while
            // 1 x 12 with block 3 gives 10 although no column fits.
            const int32_t rows = std::max(0, size.height - 2 * (blockSize / 2));
            EXPECT_EQ(blurX(buffer, blockSize), rows);
            EXPECT_EQ(buffer.bits, expected.bits);
        }
    }
}

TEST_F(Blur, FixedSizesEqualTheGeneralBlurAndKeepTheirBorders)
{
    using FixedBlur = int32_t (*)(std::span<uint8_t>, int32_t, int32_t, int32_t, int32_t);
    const std::pair<FixedBlur, int32_t> blurs[] = {{PixBlur3, 3}, {PixBlur5, 5}, {PixBlur7, 7}};
    for (const auto &[blur, blockSize] : blurs) {
        SCOPED_TRACE(blockSize);
        const DibPixelBuffer original = randomBuffer(15, 12, 5);
        DibPixelBuffer fixed = original;
        EXPECT_EQ(blur(fixed.bits, fixed.size(), fixed.stride, 15, 12), 12 - 2 * (blockSize / 2));
        DibPixelBuffer general = original;
        blurX(general, blockSize);
        EXPECT_EQ(fixed.bits, general.bits);
        EXPECT_NE(fixed.bits, original.bits);

        const int32_t band = blockSize / 2;
        for (int32_t y = 0; y < 12; ++y) {
            for (int32_t x = 0; x < 15; ++x) {
                if (y < band || y >= 12 - band || x < band || x >= 15 - band) {
                    EXPECT_EQ(pixelAt(fixed, x, y), pixelAt(original, x, y)) << x << "," << y;
                }
            }
        }
        EXPECT_TRUE(paddingIntact(fixed));
    }
}

TEST_F(Blur, PicturesTooSmallForTheBlockStayAsTheyAre)
{
    DibPixelBuffer low = randomBuffer(4, 2, 3);
    EXPECT_EQ(PixBlur3(low.bits, low.size(), low.stride, 4, 2), 0);
    EXPECT_EQ(low.bits, randomBuffer(4, 2, 3).bits);

    DibPixelBuffer narrow = randomBuffer(2, 5, 3);
    // Width 2 leaves no column to blur, yet the 3 inner rows of 5 are still counted; the same
    // randomBuffer arguments rebuild the original for the comparison.
    EXPECT_EQ(PixBlur3(narrow.bits, narrow.size(), narrow.stride, 2, 5), 3);
    EXPECT_EQ(narrow.bits, randomBuffer(2, 5, 3).bits);
}

TEST_F(Blur, BlockSizesWithoutABlurKeepThePicture)
{
    const DibPixelBuffer original = randomBuffer(6, 5, 9);
    struct Case
    {
        int32_t blockSize;
        int32_t result;
    };
    // 0 has no pixel count to divide by; 1 averages each pixel with itself; from 182 on the pixel
    // count leaves 16 bits; a negative size visits no row.
    for (const Case c : {Case{0, 5}, Case{1, 5}, Case{182, 0}, Case{40000, 0}, Case{-3, 0}}) {
        DibPixelBuffer buffer = original;
        EXPECT_EQ(blurX(buffer, c.blockSize), c.result) << c.blockSize;
        EXPECT_EQ(buffer.bits, original.bits) << c.blockSize;
    }
}

TEST_F(Blur, Size181StillBlursAndSize182DoesNot)
{
    const DibPixelBuffer original = randomBuffer(183, 190, 4);
    DibPixelBuffer largest = original;
    // Half is 90, so rows 90 to 99 make 10, and only columns 90 to 92 are blurred.
    EXPECT_EQ(blurX(largest, 181), 10);
    EXPECT_NE(pixelAt(largest, 91, 95), pixelAt(original, 91, 95));
    EXPECT_EQ(pixelAt(largest, 89, 95), pixelAt(original, 89, 95)); // in the band

    DibPixelBuffer tooLarge = original;
    // Half 91 still counts 190 - 182 = 8 rows, but 182 x 182 = 33124 exceeds int16_t and no byte
    // changes.
    EXPECT_EQ(blurX(tooLarge, 182), 8);
    EXPECT_EQ(tooLarge.bits, original.bits);
}

TEST_F(Blur, BlurBlockStaysInsideTheBuffer)
{
    // Width 2 gives stride 8, so offset 8 + 3 starts the block 11 bytes before byte 0. Of its two
    // rows, only the three bytes of pixel 0 lie inside.
    DibPixelBuffer buffer = makeBuffer(2, 2, grey(90));
    // A block reaching below the buffer's start adds only the bytes inside it.
    PixBlurBlock(buffer.bits, 0, 8 + 3, buffer.stride, 2, 4);
    EXPECT_EQ(pixelAt(buffer, 0, 0), grey(22)); // 90 / 4 = 22.5, to the even 22
    // No divisor: no store.
    PixBlurBlock(buffer.bits, 3, 0, buffer.stride, 2, 0);
    EXPECT_EQ(pixelAt(buffer, 1, 0), grey(90));
}

} // namespace
