// platform/gfx: the two passes. The horizontal pass turns source rows into 16-bit intermediate
// rows (value x 64, room for the overshoot of bicubic lobes); the vertical pass combines them
// into 8-bit rows. Weights sum to exactly 2^14 per pixel, so a uniform image stays uniform.
#include "platform/gfx/resampler.h"

#include "platform/gfx/parallel_bands.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace gfx {

namespace {

// The horizontal pass multiplies 8-bit values by weights that sum to 2^14 and shifts right by 8,
// which leaves value × 64. So 255 becomes 16320, and an int16 still has room for lobe overshoot up
// to about 511 × 64.
constexpr int intermediateShift = 8; // 8-bit value x 2^14 weight >> 8 = value x 64
// 14 + 14 - 8 = 20. The vertical pass multiplies value × 64 by weights that sum to 2^14, which
// gives value × 2^20, and shifting by 20 brings the result back to 8 bits.
constexpr int outputShift =
    AxisWeights::precisionBits + AxisWeights::precisionBits - intermediateShift;

// The bilinear kernel is 1 at distance 0 and falls linearly to 0 at distance 1.
double tent(double t)
{
    t = std::fabs(t);
    return t < 1.0 ? 1.0 - t : 0.0;
}

// Keys' cubic convolution with a = -0.5.
double cubic(double t)
{
    constexpr double a = -0.5;
    t = std::fabs(t);
    if (t < 1.0)
        return ((a + 2.0) * t - (a + 3.0)) * t * t + 1.0;
    // Between 1 and 2 the curve is negative; for example cubic(1.5) = -0.0625. This lobe is what
    // lets results overshoot. At t = 0 the curve is 1, and at t = 1 and t = 2 it is 0, so a sample
    // that lands exactly on a source pixel reproduces that pixel.
    if (t < 2.0)
        return ((a * t - 5.0 * a) * t + 8.0 * a) * t - 4.0 * a;
    return 0.0;
}

} // namespace

// For each destination pixel, the source centre is found, the kernel taps are gathered with taps
// past the edges folded onto the edge pixels, and the weights are normalised to sum 1 and
// quantised to int16 so that they sum to exactly AxisWeights::one.
AxisWeights computeAxisWeights(int sourceLength, double start, double length, int first, int count,
                               double pixelOffset, FilterSpec filter)
{
    AxisWeights axis;
    axis.first = first;
    axis.tapStart.resize(size_t(count));
    axis.tapCount.resize(size_t(count));
    axis.tapOffset.resize(size_t(count));

    // For a negative length, origin becomes the lower end of the mirrored span, and each position
    // is then reflected about sourceLength.
    const bool mirrored = length < 0;
    const double span = std::fabs(length);
    const double origin = mirrored ? start + length : start;
    // Example: 100 source pixels onto a span of 50 gives step 2. With widenWhenShrinking, widen is
    // also 2, so the bilinear radius becomes 2 and the bicubic radius becomes 4.
    const double step = double(sourceLength) / span; // source pixels per destination pixel
    const double widen = filter.widenWhenShrinking ? std::max(1.0, step) : 1.0;
    const double radius = filter.kind == FilterKind::Bicubic ? 2.0 * widen : widen;

    std::vector<double> raw;
    for (int index = 0; index < count; ++index) {
        const int j = first + index;
        // Example: start 0, length 50, sourceLength 100, pixelOffset 0.5, j = 0. The position is
        // 0.5 × 2 = 1.0 and the centre is 0.5, halfway between source pixels 0 and 1.
        double position = (j + pixelOffset - origin) * step;
        if (mirrored)
            position = sourceLength - position;
        const double center = position - pixelOffset;

        int low = 0, high = 0;
        raw.clear();
        if (filter.kind == FilterKind::Nearest) {
            // Rounds halves upwards and clamps to the edge pixels. A Nearest pixel always gets
            // exactly one tap.
            const double nearest = std::floor(center + 0.5);
            low = high = int(std::clamp(nearest, 0.0, double(sourceLength - 1)));
            raw.push_back(1.0);
        } else {
            // Example: centre 0.5, radius 1. The taps run from ceil(-0.5) = 0 to floor(1.5) = 1,
            // and each gets weight 0.5.
            const double from = std::ceil(center - radius);
            const double to = std::floor(center + radius);
            // Taps beyond the edges fold onto the edge pixels.
            low = int(std::clamp(from, 0.0, double(sourceLength - 1)));
            high = int(std::clamp(to, 0.0, double(sourceLength - 1)));
            raw.assign(size_t(high - low + 1), 0.0);
            // Out-of-range taps add their weight to the clamped edge pixel. Example: centre -0.25,
            // bilinear. Tap -1 gets 0.25 and tap 0 gets 0.75, both land on pixel 0, so raw is
            // {1.0}.
            for (double tap = from; tap <= to; tap += 1.0) {
                const double t = (tap - center) / widen;
                const double weight = filter.kind == FilterKind::Bicubic ? cubic(t) : tent(t);
                const int target = int(std::clamp(tap, double(low), double(high)));
                raw[size_t(target - low)] += weight;
            }
            // Drop zero weights at both ends (a tent exactly on a pixel has only one tap).
            while (high > low && raw.back() == 0.0) {
                raw.pop_back();
                --high;
            }
            size_t leading = 0;
            while (leading + 1 < raw.size() && raw[leading] == 0.0)
                ++leading;
            raw.erase(raw.begin(), raw.begin() + ptrdiff_t(leading));
            low += int(leading);
        }

        double sum = 0.0;
        for (double weight : raw)
            sum += weight;
        // The negated comparison also catches NaN. A sum at or near zero cannot be normalised, so
        // the pixel falls back to a single nearest tap with weight 1.
        if (!(std::fabs(sum) > 1e-12)) {
            const int nearest =
                int(std::clamp(std::floor(center + 0.5), 0.0, double(sourceLength - 1)));
            low = high = nearest;
            raw.assign(1, 1.0);
            sum = 1.0;
        }
        axis.tapStart[size_t(index)] = low;
        axis.tapCount[size_t(index)] = int(raw.size());
        // Each pixel's weights are appended consecutively to one flat vector, and tapOffset marks
        // where they begin.
        axis.tapOffset[size_t(index)] = int(axis.weights.size());
        int total = 0;
        size_t largest = 0;
        for (size_t i = 0; i < raw.size(); ++i) {
            const int quantised = int(std::lround(raw[i] / sum * AxisWeights::one));
            axis.weights.push_back(int16_t(std::clamp(quantised, -32768, 32767)));
            total += axis.weights.back();
            if (std::fabs(raw[i]) > std::fabs(raw[largest]))
                largest = i;
        }
        // The rounding remainder goes to the weight of largest magnitude, the earliest one on
        // ties. Example: three taps of 1/3 each quantise to 5461, which totals 16383, so the first
        // tap becomes 5462.
        axis.weights[size_t(axis.tapOffset[size_t(index)]) + largest] +=
            int16_t(AxisWeights::one - total);
    }
    return axis;
}

namespace {

// Four channels at once: one 128-bit lane per pixel.
using Lanes = int32_t __attribute__((vector_size(16)));

// Widens the four bytes of one pixel into four 32-bit lanes, so the products with int16 weights
// cannot overflow.
[[gnu::always_inline]] inline Lanes loadPixel(const uint8_t *pixel)
{
    return Lanes{pixel[0], pixel[1], pixel[2], pixel[3]};
}

// Built twice, for AVX2 and for the baseline; the loader picks one for the machine.
#define VX_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))

// Writes count × 4 int16 values: for each destination pixel, a weighted sum of taps consecutive
// source pixels starting at tapStart. The sum starts at 128 so that the shift by 8 rounds to
// nearest.
VX_VECTOR_CLONES void horizontalPass(const uint8_t *source, const AxisWeights &axis, int16_t *out)
{
    const int count = axis.count();
    constexpr int32_t rounding = 1 << (intermediateShift - 1);
    for (int index = 0; index < count; ++index) {
        const uint8_t *pixel = source + ptrdiff_t(axis.tapStart[size_t(index)]) * 4;
        const int16_t *weight = axis.weights.data() + axis.tapOffset[size_t(index)];
        const int taps = axis.tapCount[size_t(index)];
        Lanes sum = {rounding, rounding, rounding, rounding};
        for (int tap = 0; tap < taps; ++tap, pixel += 4)
            sum += loadPixel(pixel) * int32_t(weight[tap]);
        sum >>= intermediateShift;
        out[0] = int16_t(sum[0]);
        out[1] = int16_t(sum[1]);
        out[2] = int16_t(sum[2]);
        out[3] = int16_t(sum[3]);
        out += 4;
    }
}

// Sums the taps rows, each holding value × 64, with their weights, rounds, shifts by 20 and clamps
// to 0..255. values must be a multiple of 4 because the alpha step walks whole pixels.
VX_VECTOR_CLONES void verticalPass(const int16_t *const *rows, const int16_t *weights, int taps,
                                   int values, int32_t *accumulator, uint8_t *out)
{
    // The accumulator is reused for every row of a band, so it must be cleared first.
    std::fill(accumulator, accumulator + values, 0);
    for (int tap = 0; tap < taps; ++tap) {
        const int32_t w = weights[tap];
        const int16_t *row = rows[tap];
        for (int i = 0; i < values; ++i)
            accumulator[i] += w * row[i];
    }
    constexpr int32_t rounding = 1 << (outputShift - 1);
    for (int i = 0; i < values; ++i) {
        // Example: a uniform 200 is 12800 in the intermediate; 12800 × 16384 = 209715200, and
        // shifting right by 20 gives exactly 200.
        const int32_t value = (accumulator[i] + rounding) >> outputShift;
        out[i] = uint8_t(std::clamp(value, 0, 255));
    }
    // Overshooting lobes can leave a colour above its alpha; premultiplied data never has that.
    for (int i = 0; i < values; i += 4) {
        const uint8_t alpha = out[i + 3];
        out[i] = std::min(out[i], alpha);
        out[i + 1] = std::min(out[i + 1], alpha);
        out[i + 2] = std::min(out[i + 2], alpha);
    }
}

} // namespace

// Splits the destination rows into bands that may run on separate threads. Each band runs the
// horizontal pass once per source row its taps read, then builds every output row from those
// intermediates and hands it to emit. A band that fails to allocate returns false, which is
// reported as OutOfMemory.
Status resample(ConstPixelView source, const AxisWeights &horizontal, const AxisWeights &vertical,
                const std::function<void(int row, const uint8_t *pixels)> &emit)
{
    const int width = horizontal.count();
    const int height = vertical.count();
    // An empty axis produces nothing; emit is never called.
    if (width <= 0 || height <= 0)
        return Status::Ok;
    const int values = width * 4;
    // Enough output pixels per band to be worth a thread.
    const int minimumRows = std::max(1, (128 * 1024) / std::max(1, width));

    const bool done = runInBands(height, minimumRows, [&](int begin, int end) {
        // The source rows this band reads.
        int low = vertical.tapStart[size_t(begin)];
        int high = low;
        for (int row = begin; row < end; ++row) {
            low = std::min(low, vertical.tapStart[size_t(row)]);
            high =
                std::max(high, vertical.tapStart[size_t(row)] + vertical.tapCount[size_t(row)] - 1);
        }
        const int rows = high - low + 1;
        // nothrow allocations let a band report failure by returning false instead of throwing
        // inside the banding code.
        std::unique_ptr<int16_t[]> intermediate(new (std::nothrow)
                                                    int16_t[size_t(rows) * size_t(values)]);
        std::unique_ptr<int32_t[]> accumulator(new (std::nothrow) int32_t[size_t(values)]);
        std::unique_ptr<uint8_t[]> output(new (std::nothrow) uint8_t[size_t(values)]);
        std::unique_ptr<const int16_t *[]> tapRows(new (std::nothrow)
                                                       const int16_t *[size_t(rows)]);
        if (!intermediate || !accumulator || !output || !tapRows)
            return false;
        // Only the source rows some tap reads: the plain modes skip rows when they shrink.
        std::vector<bool> needed;
        try {
            needed.assign(size_t(rows), false);
        } catch (const std::bad_alloc &) {
            return false;
        }
        // Marks only the source rows some tap reads. Rows left unmarked are never run through the
        // horizontal pass, and no output row reads them.
        for (int row = begin; row < end; ++row) {
            const int first = vertical.tapStart[size_t(row)] - low;
            for (int tap = 0; tap < vertical.tapCount[size_t(row)]; ++tap)
                needed[size_t(first + tap)] = true;
        }
        for (int row = 0; row < rows; ++row) {
            if (needed[size_t(row)])
                horizontalPass(source.row(low + row), horizontal,
                               intermediate.get() + size_t(row) * size_t(values));
        }
        // Every tap of a band row lies within low..high, so rows pointers are always enough for
        // tapRows.
        for (int row = begin; row < end; ++row) {
            const int first = vertical.tapStart[size_t(row)] - low;
            const int taps = vertical.tapCount[size_t(row)];
            for (int tap = 0; tap < taps; ++tap)
                tapRows[size_t(tap)] = intermediate.get() + size_t(first + tap) * size_t(values);
            verticalPass(tapRows.get(), vertical.weights.data() + vertical.tapOffset[size_t(row)],
                         taps, values, accumulator.get(), output.get());
            // output is reused for the band's next row, so emit must copy the pixels before it
            // returns.
            emit(row, output.get());
        }
        return true;
    });
    return done ? Status::Ok : Status::OutOfMemory;
}

} // namespace gfx
