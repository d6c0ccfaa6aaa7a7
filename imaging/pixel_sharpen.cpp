// imaging: own loop of the sharpen operation.
#include "imaging/pixel_sharpen.h"

#include "imaging/pixel_common.h"
#include "imaging/pixel_library.h"

using namespace pixels;

int32_t PixSharpen(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                   int32_t height, int16_t factor)
{
    const int32_t answer = callPixelLibrary("VxPixOpSharpenA", bits.data(), &size, stride, width,
                                            height, int32_t(factor));
    if (answer > 0)
        return answer;
    // Held in single precision: factor 10 gives a k slightly above 0.1, which decides ties.
    const float singleK = static_cast<float>(factor / 100.0);
    // Widening keeps the single-precision value exactly, so a tie lands on the side the float
    // representation chose.
    const double k = singleK;
    const NearestRoundingScope rounding;
    const int32_t rows = fittingRows(bits.size(), stride, width, height);
    // Row 0 is skipped because its neighbour lies one stride lower. Rows go upwards, so the
    // neighbour row has already been sharpened.
    for (int32_t y = 1; y < rows; ++y) {
        uint8_t *row = bits.data() + int64_t(y) * stride;
        // The neighbour sits one row lower and one pixel to the left, so i starts at 3 (pixel 1).
        // With k = 0.5, c = 100 and d = 60, the byte becomes 120.
        const uint8_t *below = row - stride - 3;
        for (int32_t i = 3; i < 3 * width; ++i) {
            const int32_t c = row[i];
            const double sharpened = k * (c - below[i]) + c;
            row[i] = ClampToByte(static_cast<int32_t>(roundHalfEvenSmall(sharpened)));
        }
    }
    // The count is height - 1 even when fewer rows fit in the buffer.
    return answer + (height > 1 ? height - 1 : 0);
}
