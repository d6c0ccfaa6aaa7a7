// imaging: own loops of the point operations.
#include "imaging/pixel_point_operations.h"

#include "imaging/dib_pixel_buffer.h"
#include "imaging/pixel_common.h"
#include "imaging/pixel_library.h"

#include <algorithm>

using namespace pixels;

namespace {

// The channel value of PixChannel256 and PixChannel, read from one pixel.
template<int Channel>
uint8_t channelValue(const uint8_t *pixel)
{
    // Every branch is resolved by if constexpr, so each instantiation holds a single expression.
    // Channels 4 to 6 read bytes 0 to 2. For the pixel bytes (10, 200, 50), channel 3 gives 255 -
    // 200 = 55 and channel 4 gives 255 - 10 = 245.
    if constexpr (Channel <= 2)
        return pixel[Channel];
    else if constexpr (Channel == 3)
        return 255 - std::max({pixel[0], pixel[1], pixel[2]});
    else
        return 255 - pixel[Channel - 4];
}

// Writes the channel value of each pixel of a row through store(pixel, value).
template<typename Store>
void forEachChannelValue(int16_t channel, const uint8_t *row, int32_t width, Store &&store)
{
    // store receives the pixel index i, not the byte offset, and valueOf reads the pixel 3 * i
    // bytes into the row.
    auto run = [&](auto valueOf) {
        for (int32_t i = 0; i < width; ++i)
            store(i, valueOf(row + 3 * i));
    };
    // The runtime channel picks one instantiation per row, so no per-pixel branch remains. Any
    // channel outside 0 to 6, negatives included, stores 0 for every pixel.
    switch (channel) {
    case 0:
        run(channelValue<0>);
        break;
    case 1:
        run(channelValue<1>);
        break;
    case 2:
        run(channelValue<2>);
        break;
    case 3:
        run(channelValue<3>);
        break;
    case 4:
        run(channelValue<4>);
        break;
    case 5:
        run(channelValue<5>);
        break;
    case 6:
        run(channelValue<6>);
        break;
    default:
        run([](const uint8_t *) { return uint8_t(0); });
        break;
    }
}

// Rows of an 8-bit output: each source row that fits both buffers, with its output row.
template<typename RowFunction>
void forEachIndexRow(std::span<uint8_t> bits, int32_t stride, int32_t width, int32_t height,
                     std::span<uint8_t> outBits, RowFunction &&function)
{
    // The output row length comes from width alone and is independent of the source stride.
    const int64_t outStride = indexRowStride(width);
    // Taking the smaller row count keeps both the source read and the output write inside their
    // spans.
    const int32_t rows = std::min(fittingRows(bits.size(), stride, width, height),
                                  fittingIndexRows(outBits.size(), outStride, width, height));
    for (int32_t y = 0; y < rows; ++y)
        function(bits.data() + int64_t(y) * stride, outBits.data() + y * outStride);
}

// The result of the 8-bit operations: their pixel counter restarts on each row.
int32_t indexResult(int32_t libraryAnswer, int32_t width, int32_t height)
{
    // Callers only reach this after a non-positive library answer. With height > 0 the result is
    // the width (a negative width counts as 0), whatever the answer was: width 640 and height 480
    // give 640. Otherwise the library's answer is passed back.
    return height > 0 ? std::max(width, 0) : libraryAnswer;
}

} // namespace

int32_t PixChannel256(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                      int32_t height, std::span<uint8_t> outBits, int16_t channel)
{
    // &size is the address of this function's own by-value parameter, so anything the library
    // writes there does not reach the caller.
    const int32_t answer = callPixelLibrary("VxPixOpChannel256A", bits.data(), &size, stride, width,
                                            height, outBits.data(), channel);
    // A positive answer means the library did the whole job. Zero or below falls through to the
    // own loop.
    if (answer > 0)
        return answer;
    forEachIndexRow(bits, stride, width, height, outBits, [&](const uint8_t *row, uint8_t *out) {
        forEachChannelValue(channel, row, width, [out](int32_t i, uint8_t v) { out[i] = v; });
    });
    return indexResult(answer, width, height);
}

int32_t PixChannel(std::span<uint8_t> bits, int32_t &size, int32_t stride, int32_t width,
                   int32_t height, int16_t channel, int16_t colorMode)
{
    const int32_t answer = callPixelLibrary("VxPixOpChannelA", bits.data(), &size, stride, width,
                                            height, channel, colorMode);
    if (answer > 0)
        return answer;
    // Mode 0 copies the value into all three bytes, so the pixel becomes grey. Channel 2 on (10,
    // 200, 50) gives (50, 50, 50). A colorMode other than 0 and 1 takes neither branch, yet the
    // result still counts the rows.
    if (colorMode == 0) {
        forEachRow(bits, stride, width, height, [&](uint8_t *row) {
            forEachChannelValue(channel, row, width, [row](int32_t i, uint8_t v) {
                row[3 * i] = row[3 * i + 1] = row[3 * i + 2] = v;
            });
        });
    } else if (colorMode == 1) {
        // Which of blue, green and red carry the value; the others become 0.
        static constexpr uint8_t masks[7][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1},
                                                {0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
        static constexpr uint8_t none[3] = {0, 0, 0};
        // An out-of-range channel gets the all-zero mask. forEachChannelValue writes 0 for it
        // anyway. Channel 4 uses {0, 1, 1}: (10, 200, 50) becomes (0, 245, 245).
        const uint8_t *mask = (channel >= 0 && channel <= 6) ? masks[channel] : none;
        forEachRow(bits, stride, width, height, [&](uint8_t *row) {
            forEachChannelValue(channel, row, width, [row, mask](int32_t i, uint8_t v) {
                row[3 * i] = mask[0] ? v : 0;
                row[3 * i + 1] = mask[1] ? v : 0;
                row[3 * i + 2] = mask[2] ? v : 0;
            });
        });
    }
    // Here answer is 0 or below, and allRows(height) is added to it.
    return answer + allRows(height);
}

int32_t PixGrey(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                int32_t height)
{
    const int32_t answer =
        callPixelLibrary("VxPixOpGreyA", bits.data(), &size, stride, width, height);
    if (answer > 0)
        return answer;
    // The scope object lives until the function returns, so every weights.grey call runs inside
    // it.
    const NearestRoundingScope rounding;
    const GreyWeights &weights = greyWeights();
    forEachRow(bits, stride, width, height, [&](uint8_t *row) {
        for (int32_t i = 0; i < 3 * width; i += 3) {
            // The pixel is stored blue first, so bytes 2, 1 and 0 are passed in the order red,
            // green, blue.
            const uint8_t grey = weights.grey(row[i + 2], row[i + 1], row[i]);
            row[i] = row[i + 1] = row[i + 2] = grey;
        }
    });
    return answer + allRows(height);
}

int32_t PixGrey256(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                   int32_t height, std::span<uint8_t> outBits)
{
    const int32_t answer = callPixelLibrary("VxPixOpGrey256A", bits.data(), &size, stride, width,
                                            height, outBits.data());
    if (answer > 0)
        return answer;
    // As in PixGrey, every grey call runs while the rounding scope exists.
    const NearestRoundingScope rounding;
    const GreyWeights &weights = greyWeights();
    forEachIndexRow(bits, stride, width, height, outBits, [&](const uint8_t *row, uint8_t *out) {
        for (int32_t i = 0; i < width; ++i)
            out[i] = weights.grey(row[3 * i + 2], row[3 * i + 1], row[3 * i]);
    });
    return indexResult(answer, width, height);
}

int32_t PixReplaceColor(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                        int32_t height, int32_t srcColor, int32_t dstColor)
{
    const int32_t answer = callPixelLibrary("VxPixOpReplaceColorA", bits.data(), &size, stride,
                                            width, height, srcColor, dstColor);
    if (answer > 0)
        return answer;
    // The red byte is the lowest and blue the third. The top byte is ignored: 0x00FF8000 gives red
    // 0x00, green 0x80, blue 0xFF.
    const uint8_t fromRed = srcColor & 0xFF, fromGreen = (srcColor >> 8) & 0xFF,
                  fromBlue = (srcColor >> 16) & 0xFF;
    const uint8_t toRed = dstColor & 0xFF, toGreen = (dstColor >> 8) & 0xFF,
                  toBlue = (dstColor >> 16) & 0xFF;
    forEachRow(bits, stride, width, height, [&](uint8_t *row) {
        for (int32_t i = 0; i < 3 * width; i += 3) {
            // Only an exact match on all three bytes is replaced. The comparison follows the
            // buffer's blue, green, red order.
            if (row[i] == fromBlue && row[i + 1] == fromGreen && row[i + 2] == fromRed) {
                row[i] = toBlue;
                row[i + 1] = toGreen;
                row[i + 2] = toRed;
            }
        }
    });
    return answer + allRows(height);
}

int32_t PixContrast(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                    int32_t height, int32_t contrast)
{
    const int32_t answer =
        callPixelLibrary("VxPixOpContrastA", bits.data(), &size, stride, width, height, contrast);
    if (answer > 0)
        return answer;
    // The factor is defined in single precision; the products are not.
    const float k = static_cast<float>(contrast) / 400.0f;
    // The table maps each of the 256 byte values once, so the pixel loop only looks values up.
    uint8_t table[256];
    for (int c = 0; c < 256; ++c) {
        // Values below 128 shrink by k x c and the others grow by k x c. With contrast 100, k =
        // 0.25, so 100 becomes 75, 200 becomes 250, and 240 becomes 300, which ClampToByte limits
        // to a byte. A negative contrast turns both directions around.
        const double changed = c < 128 ? c - double(k) * c : c + double(k) * c;
        const std::optional<int32_t> rounded = base::toInt32(changed);
        // When base::toInt32 yields no value, the byte keeps its own value.
        table[c] = rounded ? ClampToByte(*rounded) : uint8_t(c);
    }
    forEachRow(bits, stride, width, height, [&](uint8_t *row) {
        // The loop runs over 3 * width bytes, so blue, green and red all go through the same
        // table.
        for (int32_t i = 0; i < 3 * width; ++i)
            row[i] = table[row[i]];
    });
    return answer + allRows(height);
}

int32_t PixInvert(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                  int32_t height)
{
    const int32_t answer =
        callPixelLibrary("VxPixOpInvertA", bits.data(), &size, stride, width, height);
    if (answer > 0)
        return answer;
    // Only rows inside the buffer are visited, as with the other in-place loops.
    forEachRow(bits, stride, width, height, [&](uint8_t *row) {
        for (int32_t i = 0; i < 3 * width; ++i)
            row[i] = 255 - row[i];
    });
    return answer + allRows(height);
}
