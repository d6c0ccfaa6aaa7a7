// imaging: own loop of the emboss operation.
#include "imaging/pixel_emboss.h"

#include "imaging/pixel_common.h"
#include "imaging/pixel_library.h"

#include <cstring>

using namespace pixels;

namespace {

void embossBytes(uint8_t *target, const uint8_t *neighbour, int32_t count, int32_t value)
{
    for (int32_t j = 0; j < count; ++j)
        target[j] = ClampToByte(int32_t(target[j]) - int32_t(neighbour[j]) + value);
}

} // namespace

int32_t PixEmboss(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                  int32_t height, int16_t value, int16_t extended, int16_t grey)
{
    const int32_t answer = callPixelLibrary("VxPixOpEmbossA", bits.data(), &size, stride, width,
                                            height, value, extended, grey);
    if (answer > 0)
        return answer;
    const int32_t rows = fittingRows(bits.size(), stride, width, height);
    const int32_t rowBytes = 3 * width;
    const NearestRoundingScope rounding;
    const GreyWeights &weights = greyWeights();
    for (int32_t y = 0; y + 1 < rows; ++y) {
        uint8_t *row = bits.data() + int64_t(y) * stride;
        const uint8_t *above = row + stride;
        if (extended == 1) {
            // The diagonal neighbour of the last pixel lies in the padding of the next row (or
            // the start of the row after it). Where that would reach past the buffer's end, the
            // pixel falls back to its straight neighbour.
            embossBytes(row, above + 3, rowBytes - 3, value);
            const int64_t lastNeighbour = int64_t(y + 1) * stride + rowBytes;
            const uint8_t *neighbour = lastNeighbour + 3 <= int64_t(bits.size())
                                           ? bits.data() + lastNeighbour
                                           : above + rowBytes - 3;
            embossBytes(row + rowBytes - 3, neighbour, 3, value);
        } else {
            embossBytes(row, above, rowBytes, value);
        }
        if (grey == 1) {
            for (int32_t i = 0; i < rowBytes; i += 3)
                row[i] = row[i + 1] = row[i + 2] = weights.grey(row[i + 2], row[i + 1], row[i]);
        }
    }
    if (rows >= 2 && rows == height) {
        uint8_t *top = bits.data() + int64_t(rows - 1) * stride;
        std::memmove(top, top - stride, size_t(rowBytes));
    }
    return answer + (height > 1 ? height - 1 : 0);
}
