// imaging: own loop of the colour filters.
//
// Most steps depend on one or two byte values or on an integer of small range (a product or a
// square of channels), so each call first tabulates its step for every possible input with the
// exact arithmetic of the filter, and the pixel loop only looks values up. Only the random
// filters compute per pixel.
#include "imaging/color_filters.h"

#include "imaging/pixel_common.h"
#include "imaging/pixel_library.h"
#include "platform/forms/services.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

using namespace pixels;

namespace {

// A step's outcome for each input: the byte to store, or -1 where the step fails and the
// channel keeps its value.
class StepTable
{
public:
    template<typename Compute>
    StepTable(int32_t inputCount, Compute &&compute)
        : entries_(size_t(inputCount))
    {
        for (int32_t input = 0; input < inputCount; ++input)
            entries_[size_t(input)] = compute(input);
    }
    void apply(uint8_t &channel, int32_t input) const
    {
        const int16_t entry = entries_[size_t(input)];
        if (entry >= 0)
            channel = uint8_t(entry);
    }

private:
    std::vector<int16_t> entries_;
};

constexpr int16_t failed = -1;

// clamp(round(x)): rounded to a 32-bit integer (failing beyond it), then clamped to a byte.
int16_t clampedRound(double value)
{
    const std::optional<int32_t> rounded = base::toInt32(value);
    return rounded ? int16_t(ClampToByte(*rounded)) : failed;
}

// byte(x): rounded straight into a byte, failing outside 0-255.
int16_t byteRound(double value)
{
    const std::optional<uint8_t> rounded = base::toByte(value);
    return rounded ? int16_t(*rounded) : failed;
}

// clamp(abs(v)) of a 64-bit exact integer that must fit 32 bits (abs of the smallest 32-bit
// value overflows too).
int16_t clampedAbsolute(int64_t value)
{
    if (value <= std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return failed;
    return ClampToByte(int32_t(std::llabs(value)));
}

void apply(uint8_t &channel, int16_t entry)
{
    if (entry >= 0)
        channel = uint8_t(entry);
}

// Pixel p: blue p[0], green p[1], red p[2].
template<typename PixelFunction>
void forEachPixel(std::span<uint8_t> bits, int32_t stride, int32_t width, int32_t height,
                  PixelFunction &&function)
{
    forEachRow(bits, stride, width, height, [&](uint8_t *row) {
        for (int32_t i = 0; i < 3 * width; i += 3)
            function(row[i + 2], row[i + 1], row[i]);
    });
}

constexpr int32_t byteCount = 256;
constexpr int32_t squareCount = 255 * 255 + 1;

// Filters 1 and 2: a product or a square of channels divided by f.
StepTable quotientTable(int32_t inputCount, double f)
{
    return StepTable(inputCount, [f](int32_t n) { return clampedRound(n / f); });
}

// Filters 6 and 7: round(a / f + b) for two bytes, input a * 256 + b.
StepTable scaledSumTable(double f)
{
    return StepTable(byteCount * byteCount, [f](int32_t input) {
        return clampedRound((input >> 8) / f + (input & 0xFF));
    });
}

int32_t square(int32_t value)
{
    return value * value;
}

// Filters 17 and 18: t = round(r x f - 2), kept when it cannot be formed. Needs a
// NearestRoundingScope.
void drawOffset(base::RandomGenerator &random, int32_t &t, double f)
{
    const float r = random.next();
    if (const std::optional<int32_t> drawn = roundToInt32(double(r) * f - 2))
        t = *drawn;
}

// clamp(channel + t), or fallback where the sum leaves 32 bits.
uint8_t shiftedByte(uint8_t channel, int64_t t, uint8_t fallback)
{
    const int64_t sum = channel + t;
    const bool fits = sum >= std::numeric_limits<int32_t>::min() && sum <= 0x7FFFFFFF;
    return fits ? uint8_t(std::clamp<int64_t>(sum, 0, 255)) : fallback;
}

int16_t shiftedAbsolute(uint8_t channel, int32_t t)
{
    return clampedAbsolute(int64_t(channel) + t);
}

void runFilter(std::span<uint8_t> bits, int32_t stride, int32_t width, int32_t height,
               int16_t filterNo, double f)
{
    const NearestRoundingScope rounding;
    base::RandomGenerator &random = forms::services().random();
    auto each = [&](auto &&function) { forEachPixel(bits, stride, width, height, function); };
    switch (filterNo) {
    case 1: {
        const StepTable t = quotientTable(squareCount, f);
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            t.apply(R, G * B);
            t.apply(G, B * R);
            t.apply(B, R * G);
        });
        break;
    }
    case 2: {
        const StepTable t = quotientTable(squareCount, f);
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            t.apply(R, square(G - B));
            t.apply(G, square(R - B));
            t.apply(B, square(R - G));
        });
        break;
    }
    case 3: {
        const StepTable t = quotientTable(square(510) + 1, f);
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            t.apply(B, square(G - R));
            t.apply(R, square(G - B));
            t.apply(G, square(B + R));
        });
        break;
    }
    case 4:
    case 5: {
        const StepTable t(byteCount, [f](int32_t v) { return byteRound(std::abs(v - f)); });
        if (filterNo == 4) {
            each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
                t.apply(R, R);
                t.apply(G, R);
                t.apply(B, R);
            });
        } else {
            each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
                t.apply(R, G);
                t.apply(G, G);
                t.apply(B, G);
            });
        }
        break;
    }
    case 6: {
        const StepTable t = scaledSumTable(f);
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            t.apply(R, R << 8 | G);
            t.apply(G, G << 8 | B);
            t.apply(B, B << 8 | R);
        });
        break;
    }
    case 7: {
        const StepTable t = scaledSumTable(f);
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            t.apply(G, G << 8 | R);
            t.apply(B, B << 8 | R);
        });
        break;
    }
    case 8: {
        // t carries over from pixel to pixel where it cannot be formed.
        std::vector<std::optional<int32_t>> shifts(766);
        bool allSmall = true;
        for (int32_t sum = 0; sum <= 765; ++sum) {
            shifts[size_t(sum)] = base::toInt32(sum / f);
            allSmall = allSmall && shifts[size_t(sum)] && std::abs(*shifts[size_t(sum)]) <= 512;
        }
        if (allSmall) {
            // The usual case: every t exists and the sums cannot leave 32 bits.
            std::vector<int16_t> small(766);
            for (size_t sum = 0; sum < small.size(); ++sum)
                small[sum] = int16_t(*shifts[sum]);
            each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
                const int32_t t = small[size_t(R + G + B)];
                // Selected rather than branched on: R > B is a coin toss on photographs.
                const bool shifted = R > B;
                const uint8_t raised = ClampToByte(R + t), lowered = ClampToByte(B - t);
                R = shifted ? raised : R;
                B = shifted ? lowered : B;
            });
            break;
        }
        int32_t t = 0;
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            if (const std::optional<int32_t> &shift = shifts[size_t(R + G + B)])
                t = *shift;
            if (R > B) {
                R = shiftedByte(R, t, R);
                B = shiftedByte(B, -int64_t(t), B);
            }
        });
        break;
    }
    case 9: {
        const StepTable t = quotientTable(255 * 765 + 1, f);
        const StepTable mean(766, [](int32_t sum) { return byteRound(sum / 3.0); });
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            t.apply(R, std::abs(R * (G - B + G + R)));
            t.apply(G, std::abs(R * (B - G + B + R)));
            t.apply(B, std::abs(G * (B - G + B + R)));
            mean.apply(R, R + G + B);
        });
        break;
    }
    case 10: {
        // Input a * 256 + b for the quotient a / b; b = 0 fails (a new green of 0 can reach the
        // third step).
        const StepTable t(byteCount * byteCount, [f](int32_t input) {
            const int32_t divisor = input & 0xFF;
            if (divisor == 0)
                return failed;
            return clampedRound(
                std::abs(std::sin(std::atan(double(input >> 8) / divisor)) * 125 + f));
        });
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            if (G == 0 || B == 0)
                G = B = 1;
            t.apply(R, G << 8 | B);
            t.apply(G, R << 8 | B);
            t.apply(B, R << 8 | G);
        });
        break;
    }
    case 11: {
        // Input 256 + v when all three channels lie below f, else v.
        const StepTable t(2 * byteCount, [f](int32_t input) {
            const int32_t v = input & 0xFF;
            return input >= byteCount ? byteRound(2.0 * v) : byteRound(v / 2.0);
        });
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            const int32_t below = int32_t((R < f) & (G < f) & (B < f)) << 8;
            t.apply(R, below | R);
            t.apply(G, below | G);
            t.apply(B, below | B);
        });
        break;
    }
    case 12:
    case 13: {
        // Input difference + 510 for the differences -510 to 255.
        const StepTable t(766,
                          [f](int32_t input) { return clampedRound(std::abs((input - 510) * f)); });
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            t.apply(R, R - G - B + 510);
            t.apply(G, G - B - R + 510);
            t.apply(B, B - R - G + 510);
        });
        break;
    }
    case 14: {
        auto noisy = [&](uint8_t channel) -> int16_t {
            const double r = random.next();
            const std::optional<int32_t> rounded = roundToInt32((r * channel + channel) / f);
            return rounded ? ClampToByte(*rounded) : failed;
        };
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            apply(R, noisy(R));
            apply(G, noisy(G));
            apply(B, noisy(B));
        });
        break;
    }
    case 15:
    case 16: {
        const std::optional<int32_t> pattern = base::toInt32(f);
        const StepTable t(byteCount, [&](int32_t v) {
            const std::optional<int32_t> mask = filterNo == 15 ? base::toInt32(v / f) : pattern;
            return mask ? clampedAbsolute(int64_t(v ^ *mask)) : failed;
        });
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            t.apply(R, R);
            t.apply(G, G);
            t.apply(B, B);
        });
        break;
    }
    case 17: {
        int32_t t = 0;
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            drawOffset(random, t, f);
            apply(R, shiftedAbsolute(R, t));
            apply(G, shiftedAbsolute(G, t));
            apply(B, shiftedAbsolute(B, t));
        });
        break;
    }
    case 18: {
        // One offset per buffer row, drawn for every row of the picture.
        int32_t t = 0;
        const int32_t rows = fittingRows(bits.size(), stride, width, height);
        for (int32_t y = 0; y < height; ++y) {
            drawOffset(random, t, f);
            if (y >= rows)
                continue;
            const StepTable shifted(byteCount, [t](int32_t v) { return shiftedAbsolute(v, t); });
            uint8_t *row = bits.data() + int64_t(y) * stride;
            for (int32_t i = 0; i < 3 * width; ++i)
                shifted.apply(row[i], row[i]);
        }
        break;
    }
    case 19: {
        const StepTable mean(766, [](int32_t sum) { return clampedRound(sum / 3.0); });
        each([&](uint8_t &R, uint8_t &G, uint8_t &B) {
            mean.apply(R, R + G + B);
            G = B = R;
        });
        break;
    }
    default:
        break;
    }
}

} // namespace

int32_t PixFilter(std::span<uint8_t> bits, int32_t size, int32_t stride, int32_t width,
                  int32_t height, int16_t filterNo, double factor)
{
    if (filterNo == 0)
        return 0;
    const int32_t answer = callPixelLibrary("VxPixOpFilterA", bits.data(), &size, stride, width,
                                            height, int32_t(filterNo), factor);
    if (answer > 0)
        return answer;
    runFilter(bits, stride, width, height, filterNo, factor);
    return answer + allRows(height);
}
