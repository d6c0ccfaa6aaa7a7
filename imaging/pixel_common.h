// imaging: helpers shared by the pixel operations' own loops.
#pragma once

#include "platform/base/number.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The byte clamp through which the own loops store computed channel values: 0 for 0 or less,
// 255 above 255, else the value.
inline uint8_t ClampToByte(int32_t value)
{
    // The same as base::clampToByte, written so that it compiles without branches: pixel data
    // is random to the branch predictor.
    return static_cast<uint8_t>(std::min(std::max(value, 0), 255));
}

namespace pixels {

// Number of leading buffer rows whose 3 x width pixel bytes lie inside a buffer of bufferSize
// bytes. A stride below 3 x width does not describe a buffer of separate rows: no row is used.
inline int32_t fittingRows(size_t bufferSize, int32_t stride, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || int64_t(stride) < 3 * int64_t(width))
        return 0;
    const int64_t rowBytes = 3 * int64_t(width);
    if (rowBytes > int64_t(bufferSize))
        return 0;
    const int64_t rows = (int64_t(bufferSize) - rowBytes) / stride + 1;
    return rows < height ? static_cast<int32_t>(rows) : height;
}

// Number of leading rows of an 8-bit index buffer (rows of rowStride bytes) that hold width
// bytes inside a buffer of bufferSize bytes.
inline int32_t fittingIndexRows(size_t bufferSize, int64_t rowStride, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0 || rowStride < width || int64_t(width) > int64_t(bufferSize))
        return 0;
    const int64_t rows = (int64_t(bufferSize) - width) / rowStride + 1;
    return rows < height ? static_cast<int32_t>(rows) : height;
}

// The rows an own loop visits and counts in its result: all of 0 to height - 1.
inline int32_t allRows(int32_t height)
{
    return height > 0 ? height : 0;
}

// Calls function(rowPointer) for each buffer row that lies inside the buffer, bottom row first.
template<typename RowFunction>
void forEachRow(std::span<uint8_t> bits, int32_t stride, int32_t width, int32_t height,
                RowFunction &&function)
{
    const int32_t rows = fittingRows(bits.size(), stride, width, height);
    for (int32_t y = 0; y < rows; ++y)
        function(bits.data() + int64_t(y) * stride);
}

// The pixel loops round with plain floating-point additions, which honour the rounding mode; the
// program never changes it from nearest-even, but a library could, so an operation pins it.
class NearestRoundingScope
{
public:
    NearestRoundingScope()
        : previous_(std::fegetround())
    {
        if (previous_ != FE_TONEAREST)
            std::fesetround(FE_TONEAREST);
    }
    ~NearestRoundingScope()
    {
        if (previous_ != FE_TONEAREST)
            std::fesetround(previous_);
    }
    NearestRoundingScope(const NearestRoundingScope &) = delete;
    NearestRoundingScope &operator=(const NearestRoundingScope &) = delete;

private:
    int previous_;
};

// Nearest integer, halves to even, for |value| < 2^51 under a NearestRoundingScope: adding and
// removing 2^52 leaves no fraction bits, so the addition itself rounds. Cheaper than nearbyint.
inline double roundHalfEvenSmall(double value)
{
    const double shift = std::copysign(4503599627370496.0, value);
    return (value + shift) - shift;
}

// round(value) as a 32-bit integer, empty beyond its range or for NaN; under a
// NearestRoundingScope. The fast form of base::toInt32 for per-pixel use.
inline std::optional<int32_t> roundToInt32(double value)
{
    // Written so that NaN fails the first test.
    if (!(std::fabs(value) < 4503599627370496.0))
        return std::nullopt;
    const double rounded = roundHalfEvenSmall(value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

// The grey value of a pixel: 0.3 r + 0.59 g + 0.11 b, summed left to right in double precision
// and rounded half to even. The double sum is the definition: exact decimal arithmetic rounds
// some ties differently (green 44, blue 14 gives 27.499999999999996, so 27, not 28).
class GreyWeights
{
public:
    GreyWeights()
    {
        for (int value = 0; value < 256; ++value) {
            red_[value] = 0.3 * value;
            green_[value] = 0.59 * value;
            blue_[value] = 0.11 * value;
        }
    }
    // Needs a NearestRoundingScope.
    uint8_t grey(uint8_t red, uint8_t green, uint8_t blue) const
    {
        return static_cast<uint8_t>(roundHalfEvenSmall(red_[red] + green_[green] + blue_[blue]));
    }

private:
    double red_[256];
    double green_[256];
    double blue_[256];
};

const GreyWeights &greyWeights();

} // namespace pixels
