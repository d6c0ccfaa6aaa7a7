// imaging: buffer layout of the pixel operations.
#include "imaging/dib_pixel_buffer.h"

#include <limits>

namespace {

int64_t roundUpToFourBytes(int64_t length)
{
    // Rounds a byte count up to the next multiple of four; e.g. 7 gives 8, 12 stays 12, and 0 or
    // less gives 0.
    return length <= 0 ? 0 : (length + 3) / 4 * 4;
}

bool fitsSize(int64_t rowBytes, int32_t height)
{
    // The product is formed in 64 bits, so it is compared with the 32-bit limit without wrapping.
    return rowBytes * height <= std::numeric_limits<int32_t>::max();
}

} // namespace

int64_t dibRowStride(int64_t width)
{
    // A width of 5 gives 15 bytes, which round up to 16.
    return width <= 0 ? 0 : roundUpToFourBytes(3 * width);
}

int64_t indexRowStride(int64_t width)
{
    return roundUpToFourBytes(width);
}

std::optional<DibPixelBuffer> DibPixelBuffer::create(int32_t width, int32_t height)
{
    // Negative sizes are refused; a zero width or height gives a valid, empty buffer.
    if (width < 0 || height < 0)
        return std::nullopt;
    const int64_t stride = dibRowStride(width);
    if (!fitsSize(stride, height))
        return std::nullopt;
    DibPixelBuffer buffer;
    buffer.width = width;
    buffer.height = height;
    buffer.stride = static_cast<int32_t>(stride);
    buffer.bits.assign(static_cast<size_t>(stride * height), 0);
    return buffer;
}

std::optional<std::vector<uint8_t>> createIndexBuffer(int32_t width, int32_t height)
{
    if (width < 0 || height < 0)
        return std::nullopt;
    const int64_t stride = indexRowStride(width);
    if (!fitsSize(stride, height))
        return std::nullopt;
    return std::vector<uint8_t>(static_cast<size_t>(stride * height), 0);
}
