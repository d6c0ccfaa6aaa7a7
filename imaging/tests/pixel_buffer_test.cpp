#include "imaging/dib_pixel_buffer.h"

#include <gtest/gtest.h>

namespace {

TEST(DibPixelBuffer, RowsArePaddedToFourBytes)
{
    struct Case
    {
        int32_t width;
        int64_t stride;
        int64_t indexStride;
    };
    for (const Case c : {Case{1, 4, 4}, Case{4, 12, 4}, Case{5, 16, 8}, Case{10, 32, 12},
                         Case{0, 0, 0}, Case{-3, 0, 0}, Case{40000, 120000, 40000}}) {
        EXPECT_EQ(dibRowStride(c.width), c.stride) << c.width;
        EXPECT_EQ(indexRowStride(c.width), c.indexStride) << c.width;
    }
}

TEST(DibPixelBuffer, CreatesZeroedBuffersThatFitThirtyTwoBits)
{
    const std::optional<DibPixelBuffer> buffer = DibPixelBuffer::create(5, 3);
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->stride, 16);
    EXPECT_EQ(buffer->size(), 48);
    EXPECT_EQ(buffer->pixelIndex(2, 1), 22);
    EXPECT_EQ(buffer->bits, std::vector<uint8_t>(48, 0));

    // 3 x 40000 x 20000 bytes do not fit the 32-bit size handed to the pixel library; the
    // product is formed in 64 bits rather than wrapping to a small buffer.
    EXPECT_FALSE(DibPixelBuffer::create(40000, 20000));
    EXPECT_FALSE(DibPixelBuffer::create(-1, 2));
    EXPECT_TRUE(DibPixelBuffer::create(0, 0));

    EXPECT_EQ(createIndexBuffer(10, 2)->size(), 24u);
    EXPECT_FALSE(createIndexBuffer(70000, 70000));
}

} // namespace
