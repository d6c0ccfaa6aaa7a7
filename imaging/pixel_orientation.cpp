// imaging: own loops of the mirrors and rotations.
#include "imaging/pixel_orientation.h"

#include "imaging/pixel_common.h"
#include "imaging/pixel_library.h"

#include <algorithm>
#include <cstring>
#include <limits>

using namespace pixels;

int32_t PixFlipHorz(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                    int32_t height)
{
    const int32_t answer =
        callPixelLibrary("VxPixOpFlipHorzA", bits.data(), &size, stride, width, height);
    if (answer > 0)
        return answer;
    // rows is below height when the buffer is too short. Rows past it are never touched.
    const int32_t rows = fittingRows(bits.size(), stride, width, height);
    // Row y is paired with height - 1 - y, and the loop stops at the middle. For height 5 it swaps
    // rows 0 and 4, then rows 1 and 3, and row 2 stays in place.
    for (int32_t y = 0; y < height - 1 - y; ++y) {
        const int32_t mirror = height - 1 - y;
        // Checking only the upper row is enough: y < mirror, so if mirror fits, y fits too.
        if (mirror >= rows)
            continue;
        uint8_t *lower = bits.data() + int64_t(y) * stride;
        uint8_t *upper = bits.data() + int64_t(mirror) * stride;
        std::swap_ranges(lower, lower + 3 * width, upper);
    }
    // The middle row of an odd height is counted, so height 5 gives 3.
    return answer + (height > 0 ? (height + 1) / 2 : 0);
}

int32_t PixFlipVert(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                    int32_t height)
{
    const int32_t answer =
        callPixelLibrary("VxPixOpFlipVertA", bits.data(), &size, stride, width, height);
    if (answer > 0)
        return answer;
    forEachRow(bits, stride, width, height, [&](uint8_t *row) {
        // i and mirror walk toward each other. The middle pixel of an odd width stays put, and a
        // width of 0 or 1 swaps nothing.
        for (int32_t i = 0, mirror = width - 1; i < mirror; ++i, --mirror) {
            uint8_t *left = row + 3 * i;
            uint8_t *right = row + 3 * mirror;
            std::swap(left[0], right[0]);
            std::swap(left[1], right[1]);
            std::swap(left[2], right[2]);
        }
    });
    return answer + allRows(height);
}

int32_t PixRotate180(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                     int32_t height)
{
    const int32_t answer =
        callPixelLibrary("VxPixOpRotate180A", bits.data(), &size, stride, width, height);
    if (answer > 0)
        return answer;
    // The result is discarded. Each of the two calls first offers the library its own operation
    // name.
    PixFlipVert(bits, size, stride, width, height);
    return PixFlipHorz(bits, size, stride, width, height);
}

int32_t PixRotate90(std::vector<uint8_t> &bits, int32_t size, int32_t stride, int32_t width,
                    int32_t height, int32_t newStride, int32_t direction)
{
    // The rotated buffer holds width rows of newStride bytes. The product is formed in 64 bits so
    // the check against the int32_t maximum catches overflow.
    const int64_t rotatedSize = int64_t(width) * newStride;
    if (width < 0 || newStride < 0 || rotatedSize > std::numeric_limits<int32_t>::max())
        return 0;
    // Zero-filled, so padding and any pixels that are not written stay 0.
    std::vector<uint8_t> rotated(static_cast<size_t>(rotatedSize), 0);

    int32_t answer = 0;
    // The library takes the direction as a 16-bit value; one that does not fit is not offered.
    if (direction >= std::numeric_limits<int16_t>::min() &&
        direction <= std::numeric_limits<int16_t>::max()) {
        // rotated.data() lets the library write the result directly. Only an answer above 0 makes
        // it replace bits.
        answer = callPixelLibrary("VxPixOpRotate90A", bits.data(), &size, stride, width, height,
                                  newStride, static_cast<int16_t>(direction), rotated.data());
    }
    if (answer > 0) {
        bits = std::move(rotated);
        return answer;
    }
    // With an unknown direction, bits stays as it is and the library's answer (0 or below) is
    // returned.
    if (direction != 1 && direction != 2)
        return answer;

    const int32_t rows = fittingRows(bits.size(), stride, width, height);
    const bool counterClockwise = direction == 1;
    // Tiles keep both the source rows and the target rows of a block in the cache.
    constexpr int32_t tile = 32;
    for (int32_t rowTile = 0; rowTile < rows; rowTile += tile) {
        const int32_t rowEnd = std::min(rows, rowTile + tile);
        for (int32_t pixelTile = 0; pixelTile < width; pixelTile += tile) {
            const int32_t pixelEnd = std::min(width, pixelTile + tile);
            for (int32_t y = rowTile; y < rowEnd; ++y) {
                const uint8_t *row = bits.data() + int64_t(y) * stride;
                // Counter-clockwise, source row y lands in column height - 1 - y. With height 4,
                // row 0 goes to column 3.
                const int64_t targetColumn = counterClockwise ? height - 1 - y : y;
                // Only a newStride below 3 x height can send a pixel past a row's end.
                if (3 * targetColumn + 3 > newStride)
                    continue;
                for (int32_t p = pixelTile; p < pixelEnd; ++p) {
                    // Counter-clockwise, pixel p lands in target row p. Clockwise, it lands in
                    // width - 1 - p, so with width 3, pixel 0 goes to row 2.
                    const int64_t targetRow = counterClockwise ? p : width - 1 - p;
                    std::memcpy(rotated.data() + targetRow * newStride + 3 * targetColumn,
                                row + 3 * p, 3);
                }
            }
        }
    }
    // bits is replaced even when rows is below height. Source rows beyond the buffer leave zeroed
    // columns.
    bits = std::move(rotated);
    return answer + allRows(height);
}
