// imaging: own loops of the box blurs.
#include "imaging/pixel_blur.h"

#include "imaging/pixel_common.h"
#include "imaging/pixel_library.h"

#include <algorithm>
#include <vector>

using namespace pixels;

namespace {

// sum / divisor rounded half to even, as the double quotient would round: for sums below 2^24
// and divisors below 2^15 the quotient never falls within double precision of a half.
class RoundedDivision
{
public:
    explicit RoundedDivision(uint32_t divisor)
        : divisor_(divisor)
        , reciprocal_((uint64_t(1) << 40) / divisor + 1)
    {}
    uint8_t operator()(uint32_t sum) const
    {
        // Exact floor for sum < 2^24: the reciprocal's error stays below 1 / divisor.
        const uint32_t quotient = uint32_t((uint64_t(sum) * reciprocal_) >> 40);
        const uint32_t twiceRemainder = 2 * (sum - quotient * divisor_);
        // Without branches: the averages of random pixels defeat the branch predictor.
        const uint32_t up =
            uint32_t(twiceRemainder > divisor_) | (uint32_t(twiceRemainder == divisor_) & quotient);
        return uint8_t(quotient + (up & 1));
    }

private:
    uint32_t divisor_;
    uint64_t reciprocal_;
};

// The in-place block blur with running sums. columnSums holds, for every byte position of a row,
// the sum over the block's rows of the current buffer; a stored pixel updates it at once, so
// later blocks see the blurred value exactly as the direct block sum would.
void blurInPlace(std::span<uint8_t> bits, int32_t stride, int32_t width, int32_t height,
                 int32_t blockSize)
{
    const int32_t rows = fittingRows(bits.size(), stride, width, height);
    const int32_t half = blockSize / 2;
    const int32_t firstRow = half;
    const int32_t lastRow = std::min(height - 1 - half, rows - blockSize + half);
    const int32_t firstPixel = half;
    const int32_t lastPixel = width - 1 - half;
    if (firstRow > lastRow || firstPixel > lastPixel)
        return;

    const RoundedDivision average(uint32_t(blockSize) * uint32_t(blockSize));
    const int32_t rowBytes = 3 * width;
    auto rowAt = [&](int32_t y) { return bits.data() + int64_t(y) * stride; };

    std::vector<uint32_t> columnSums(size_t(rowBytes), 0);
    for (int32_t j = 0; j < blockSize; ++j) {
        const uint8_t *row = rowAt(firstRow - half + j);
        for (int32_t i = 0; i < rowBytes; ++i)
            columnSums[i] += row[i];
    }

    for (int32_t y = firstRow;; ++y) {
        uint8_t *row = rowAt(y);
        uint32_t sums[3] = {0, 0, 0};
        for (int32_t c = firstPixel - half; c < firstPixel - half + blockSize; ++c)
            for (int k = 0; k < 3; ++k)
                sums[k] += columnSums[3 * c + k];
        for (int32_t p = firstPixel;; ++p) {
            for (int k = 0; k < 3; ++k) {
                const int32_t index = 3 * p + k;
                const uint8_t blurred = average(sums[k]);
                const uint32_t delta = uint32_t(blurred) - row[index];
                row[index] = blurred;
                columnSums[index] += delta;
                sums[k] += delta;
            }
            if (p == lastPixel)
                break;
            const int32_t entering = 3 * (p + 1 - half + blockSize - 1);
            const int32_t leaving = 3 * (p - half);
            for (int k = 0; k < 3; ++k)
                sums[k] += columnSums[entering + k] - columnSums[leaving + k];
        }
        if (y == lastRow)
            break;
        const uint8_t *leavingRow = rowAt(y - half);
        const uint8_t *enteringRow = rowAt(y - half + blockSize);
        for (int32_t i = 0; i < rowBytes; ++i)
            columnSums[i] += uint32_t(enteringRow[i]) - leavingRow[i];
    }
}

// Blocks of 182 and more pixels a side have a pixel count beyond 16 bits: they change nothing.
constexpr int32_t largestBlockSize = 181;

int32_t blur(const char *libraryFunction, std::span<uint8_t> bits, int32_t size, int32_t stride,
             int32_t width, int32_t height, int32_t blockSize)
{
    const int32_t answer =
        callPixelLibrary(libraryFunction, bits.data(), &size, stride, width, height);
    if (answer > 0)
        return answer;
    blurInPlace(bits, stride, width, height, blockSize);
    return answer + std::max(0, height - 2 * (blockSize / 2));
}

} // namespace

int32_t PixBlur3(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                 int32_t height)
{
    return blur("VxPixOpBlur3A", bits, size, stride, width, height, 3);
}

int32_t PixBlur5(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                 int32_t height)
{
    return blur("VxPixOpBlur5A", bits, size, stride, width, height, 5);
}

int32_t PixBlur7(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                 int32_t height)
{
    return blur("VxPixOpBlur7A", bits, size, stride, width, height, 7);
}

int32_t PixBlurX(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                 int32_t height, int32_t blockSize)
{
    const int32_t answer =
        callPixelLibrary("VxPixOpBlurXA", bits.data(), &size, stride, width, height, blockSize);
    if (answer > 0)
        return answer;
    if (blockSize < 0)
        return answer;
    if (blockSize >= 1 && blockSize <= largestBlockSize)
        blurInPlace(bits, stride, width, height, blockSize);
    // Computed in 64 bits: half of a huge block size doubled leaves 32 bits.
    const int64_t visited = int64_t(height) - 2 * int64_t(blockSize / 2);
    return answer + static_cast<int32_t>(std::max<int64_t>(0, visited));
}

void PixBlurBlock(std::span<uint8_t> bits, int32_t index, int32_t blockOffset, int32_t stride,
                  int16_t blockSize, int16_t divisor)
{
    const int64_t start = int64_t(index) - blockOffset;
    const int64_t length = int64_t(bits.size());
    int32_t sums[3] = {0, 0, 0};
    for (int32_t j = 0; j < blockSize; ++j) {
        for (int32_t c = 0; c < blockSize; ++c) {
            const int64_t at = start + int64_t(j) * stride + 3 * int64_t(c);
            for (int k = 0; k < 3; ++k) {
                if (at + k >= 0 && at + k < length)
                    sums[k] += bits[size_t(at + k)];
            }
        }
    }
    if (divisor == 0)
        return;
    for (int k = 0; k < 3; ++k) {
        const int64_t at = int64_t(index) + k;
        const std::optional<int32_t> average = base::toInt32(double(sums[k]) / divisor);
        if (average && at >= 0 && at < length)
            bits[size_t(at)] = ClampToByte(*average);
    }
}
