// imaging: the 24-bit bottom-up pixel buffer that every pixel operation works on.
//
// Row 0 is the picture's bottom row; a pixel is blue, green, red; every row is padded to a
// multiple of four bytes and the padding is zeroed. Sizes are computed in 64 bits and a buffer is
// only made when its byte count fits the 32-bit size that the pixel library is handed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Bytes per row of a 24-bit picture: 3 x width rounded up to a multiple of four (0 for a width
// of 0 or less).
int64_t dibRowStride(int64_t width);
// Bytes per row of an 8-bit index picture: width rounded up to a multiple of four.
int64_t indexRowStride(int64_t width);

struct DibPixelBuffer
{
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0;
    std::vector<uint8_t> bits;

    // A zeroed buffer for a picture of this size; empty for a negative size or when the byte
    // count does not fit 32 bits.
    static std::optional<DibPixelBuffer> create(int32_t width, int32_t height);

    // The byte count as the pixel operations are handed it.
    int32_t size() const { return static_cast<int32_t>(bits.size()); }
    // Byte index of pixel x of buffer row y (row 0 is the bottom row).
    int64_t pixelIndex(int32_t x, int32_t y) const { return int64_t(y) * stride + int64_t(3) * x; }
};

// An 8-bit index buffer for a picture of this size, rows of indexRowStride(width) bytes, all 0;
// empty when the byte count does not fit 32 bits.
std::optional<std::vector<uint8_t>> createIndexBuffer(int32_t width, int32_t height);
