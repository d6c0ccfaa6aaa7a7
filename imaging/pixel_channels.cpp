// imaging: own loops of the channel operations and brightness.
#include "imaging/pixel_channels.h"

#include "imaging/pixel_common.h"
#include "imaging/pixel_library.h"

#include <algorithm>
#include <array>

using namespace pixels;

namespace {

using ByteTable = std::array<uint8_t, 256>;

// Builds a lookup from each channel value 0-255 to that value plus delta, clamped to 0-255. For
// example, delta -30 maps 20 to 0 and 200 to 170. Because delta is int16_t, c + delta cannot
// overflow int32_t.
ByteTable deltaTable(int16_t delta)
{
    ByteTable table;
    for (int c = 0; c < 256; ++c)
        table[c] = ClampToByte(c + delta);
    return table;
}

// True only for 0, 1 and 2, the byte offsets of blue, green and red within a 3-byte pixel.
bool isChannelOffset(int32_t offset)
{
    return offset >= 0 && offset <= 2;
}

} // namespace

int32_t PixInvertChannel(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                         int32_t height, int32_t channel)
{
    // The library is asked first. Any answer above 0 means it did the work, and that answer is
    // returned unchanged.
    const int32_t answer = callPixelLibrary("VxPixOpInvertChannelA", bits.data(), &size, stride,
                                            width, height, channel);
    if (answer > 0)
        return answer;
    // An offset outside 0-2 skips the loop, but the result still counts every row as visited.
    if (isChannelOffset(channel)) {
        forEachRow(bits, stride, width, height, [&](uint8_t *row) {
            // Starting at the channel's offset and stepping by 3 touches exactly one byte of each
            // pixel in the row.
            for (int32_t i = channel; i < 3 * width; i += 3)
                row[i] = 255 - row[i];
        });
    }
    return answer + allRows(height);
}

int32_t PixModifyChannels(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                          int32_t height, int16_t deltaR, int16_t deltaG, int16_t deltaB)
{
    const int32_t answer = callPixelLibrary("VxPixOpModifyChannelsA", bits.data(), &size, stride,
                                            width, height, deltaR, deltaG, deltaB);
    if (answer > 0)
        return answer;
    // Three 256-entry tables replace clamping for every byte, so each pixel costs three lookups.
    const ByteTable blue = deltaTable(deltaB), green = deltaTable(deltaG), red = deltaTable(deltaR);
    forEachRow(bits, stride, width, height, [&](uint8_t *row) {
        for (int32_t i = 0; i < 3 * width; i += 3) {
            // Bytes within a pixel run blue, green, red, so deltaB applies at offset 0 and deltaR
            // at offset 2.
            row[i] = blue[row[i]];
            row[i + 1] = green[row[i + 1]];
            row[i + 2] = red[row[i + 2]];
        }
    });
    return answer + allRows(height);
}

int32_t PixBrightProz(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                      int32_t height, int32_t percent)
{
    const int32_t answer =
        callPixelLibrary("VxPixOpBrightProzA", bits.data(), &size, stride, width, height, percent);
    if (answer > 0)
        return answer;
    // d depends on the channel sum only. It is limited to +-256, which saturates every channel
    // just as a larger d would; the product itself is exact in 64 bits.
    std::array<int16_t, 766> shift;
    // A few worked values: sum 300 at percent 10 gives 3000 / 500 = 6. Sum 750 at percent 1 gives
    // 1.5, which rounds to 2. Sum 250 at percent 1 gives 0.5, which rounds to 0.
    for (int sum = 0; sum <= 765; ++sum) {
        const double d = base::roundHalfEven(double(int64_t(sum) * percent) / 500.0);
        shift[sum] = static_cast<int16_t>(std::clamp(d, -256.0, 256.0));
    }
    forEachRow(bits, stride, width, height, [&](uint8_t *row) {
        for (int32_t i = 0; i < 3 * width; i += 3) {
            // A sum of three bytes is at most 765, the table's last index.
            const int32_t d = shift[row[i] + row[i + 1] + row[i + 2]];
            row[i] = ClampToByte(row[i] + d);
            row[i + 1] = ClampToByte(row[i + 1] + d);
            row[i + 2] = ClampToByte(row[i + 2] + d);
        }
    });
    return answer + allRows(height);
}

int32_t PixSwapChannels(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                        int32_t height, int16_t offsetR, int16_t offsetG, int16_t offsetB)
{
    const int32_t answer = callPixelLibrary("VxPixOpSwapChannelsA", bits.data(), &size, stride,
                                            width, height, offsetR, offsetG, offsetB);
    if (answer > 0)
        return answer;
    // Nothing changes unless all three offsets are valid.
    if (isChannelOffset(offsetR) && isChannelOffset(offsetG) && isChannelOffset(offsetB)) {
        forEachRow(bits, stride, width, height, [&](uint8_t *row) {
            for (int32_t i = 0; i < 3 * width; i += 3) {
                // All three source bytes are read before any byte is written. An offset that names
                // a byte overwritten in the same pixel still sees its old value, so 0, 1, 2 really
                // swaps red and blue.
                const uint8_t red = row[i + offsetR], green = row[i + offsetG],
                              blue = row[i + offsetB];
                row[i] = blue;
                row[i + 1] = green;
                row[i + 2] = red;
            }
        });
    }
    return answer + allRows(height);
}
