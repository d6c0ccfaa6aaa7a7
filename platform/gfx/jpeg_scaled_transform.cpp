// platform/gfx: reduced inverse DCT by group means, and YCbCr conversion.
#include "platform/gfx/jpeg_scaled_transform.h"

#include "platform/gfx/jpeg_syntax.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace gfx {

namespace {

// Mean of the 1-D inverse transform's basis function of `frequency` over output pixel `index`
// of `size` (each covering 8 / size input pixels).
double groupMean(int size, int index, int frequency)
{
    // Each output pixel averages group input pixels along that side: size 2 gives a group of 4.
    const int group = 8 / size;
    // The basis is C(u)/2 times the cosine, C(0) being 1/sqrt 2; at frequency 0 every cosine is 1,
    // so every mean is 0.5/sqrt 2.
    const double scale = frequency == 0 ? 0.5 / std::numbers::sqrt2 : 0.5;
    double sum = 0;
    for (int x = index * group; x < (index + 1) * group; ++x)
        sum += std::cos((2 * x + 1) * frequency * std::numbers::pi / 16);
    // Example: size 2, index 0, frequency 2 averages cos(pi/8), cos(3pi/8), cos(5pi/8) and
    // cos(7pi/8), which cancel to zero.
    return scale * sum / group;
}

bool frequencyMatters(int size, int frequency)
{
    for (int index = 0; index < size; ++index) {
        // Cosines that cancel leave rounding noise rather than an exact zero, hence the tolerance.
        if (std::abs(groupMean(size, index, frequency)) > 1e-9)
            return true;
    }
    return false;
}

} // namespace

uint64_t coefficientsReadByScaledTransform(int columns, int rows)
{
    uint64_t mask = 0;
    for (int k = 0; k < 64; ++k) {
        const int row = jpegNaturalOrder[k] / 8, column = jpegNaturalOrder[k] % 8;
        // The 2-D basis is the product of a vertical and a horizontal one, so a coefficient counts
        // only when both means survive.
        if (frequencyMatters(rows, row) && frequencyMatters(columns, column))
            mask |= uint64_t(1) << k;
    }
    return mask;
}

uint64_t lowFrequencyCorner(int columns, int rows)
{
    uint64_t mask = 0;
    for (int k = 0; k < 64; ++k) {
        const int row = jpegNaturalOrder[k] / 8, column = jpegNaturalOrder[k] % 8;
        // Example: 2 x 2 keeps natural positions 0, 1, 8 and 9, which are zig-zag 0, 1, 2 and 4,
        // giving mask 0x17.
        if (row < rows && column < columns)
            mask |= uint64_t(1) << k;
    }
    return mask;
}

ScaledTransform::ScaledTransform(int columns, int rows,
                                 const std::array<uint16_t, 64> &quantization,
                                 const std::array<int8_t, 64> &slotOfCoefficient, int slotCount)
    : columns_(columns)
    , rows_(rows)
    , slotCount_(slotCount)
{
    const int pixels = columns * rows;
    // The DC basis is flat, so one weight serves every pixel: (0.5/sqrt 2) squared times the
    // quantizer, which is quantization[0] / 8 at any size.
    dcWeight_ = float(groupMean(rows, 0, 0) * groupMean(columns, 0, 0) * quantization[0]);
    // Rows padded to whole vectors of four.
    weightStride_ = (pixels + 3) / 4 * 4;
    weights_.assign(size_t(slotCount) * size_t(weightStride_), 0.0f);
    // DC is left to dcWeight_, hence k from 1; a negative slot marks a coefficient that is not
    // kept, and it gets no weights.
    for (int k = 1; k < 64; ++k) {
        const int slot = slotOfCoefficient[size_t(k)];
        if (slot < 0)
            continue;
        const int frequencyRow = jpegNaturalOrder[k] / 8;
        const int frequencyColumn = jpegNaturalOrder[k] % 8;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x)
                weights_[size_t(slot) * size_t(weightStride_) + size_t(y * columns + x)] =
                    float(groupMean(rows, y, frequencyRow) *
                          groupMean(columns, x, frequencyColumn) * quantization[size_t(k)]);
        }
    }
}

namespace {

// Four lanes the compiler maps onto whatever vector unit the target has.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int32_t __attribute__((vector_size(16)));

} // namespace

template<int Pixels>
void ScaledTransform::applyFixed(int16_t dc, const int16_t *ac, uint8_t *output,
                                 ptrdiff_t stride) const
{
    constexpr int lanes = 4;
    // Example: 2 pixels take one vector, 8 take two, 64 take sixteen.
    constexpr int vectors = (Pixels + lanes - 1) / lanes;
    // Small blocks get several chains of sums, added at the end: one chain would wait for
    // each addition to finish before the next.
    constexpr int chains = vectors >= 4 ? 1 : 4 / vectors;
    // 128 undoes JPEG's level shift; only chain 0 starts from base, so summing the chains counts
    // it once.
    const float base = float(dc) * dcWeight_ + 128.0f;
    Float4 sums[chains][vectors] = {};
    for (int v = 0; v < vectors; ++v)
        sums[0][v] = Float4{base, base, base, base};
    const float *weights = weights_.data();
    auto add = [&](int slot, Float4 *chain) {
        const float value = float(ac[slot]);
        const Float4 factor{value, value, value, value};
        const float *row = weights + ptrdiff_t(slot) * weightStride_;
        for (int v = 0; v < vectors; ++v) {
            Float4 weight;
            std::memcpy(&weight, row + v * lanes, sizeof weight);
            chain[v] += factor * weight;
        }
    };
    int slot = 0;
    if constexpr (Pixels <= 16) {
        // Few sums per coefficient: adding zeros costs less than the mispredicted branches of
        // skipping them.
        for (; slot + chains <= slotCount_; slot += chains) {
            // Slots go round the chains: with 4 chains and 10 slots, slots 0 to 7 make two rounds
            // and slots 8 and 9 go to chain 0 below.
            for (int c = 0; c < chains; ++c)
                add(slot + c, sums[c]);
        }
        for (; slot < slotCount_; ++slot)
            add(slot, sums[0]);
    } else {
        // Many sums: most coefficients are zero and worth skipping.
        for (; slot < slotCount_; ++slot) {
            if (ac[slot] != 0)
                add(slot, sums[0]);
        }
    }
    for (int c = 1; c < chains; ++c) {
        for (int v = 0; v < vectors; ++v)
            sums[0][v] += sums[c][v];
    }
    uint8_t pixels[vectors * lanes];
    const Float4 zero{}, top{255.0f, 255.0f, 255.0f, 255.0f}, half{0.5f, 0.5f, 0.5f, 0.5f};
    for (int v = 0; v < vectors; ++v) {
        Float4 sum = sums[0][v];
        sum = sum < zero ? zero : sum;
        sum = sum > top ? top : sum;
        // Rounds halves up, as the integer transforms of JPEG decoders do.
        const Int4 rounded = __builtin_convertvector(sum + half, Int4);
        // The conversion truncates; on clamped sums, which are never negative, the added 0.5 makes
        // 12.5 give 13 and 12.49 give 12.
        for (int lane = 0; lane < lanes; ++lane)
            pixels[v * lanes + lane] = uint8_t(rounded[lane]);
    }
    for (int y = 0; y < rows_; ++y)
        std::memcpy(output + ptrdiff_t(y) * stride, pixels + y * columns_, size_t(columns_));
}

void ScaledTransform::apply(int16_t dc, const int16_t *ac, uint8_t *output, ptrdiff_t stride) const
{
    // columns and rows are each 1, 2, 4 or 8; 2x4 and 4x2 share applyFixed<8>, as Pixels sets only
    // the vector count and the copy-out uses columns_ and rows_.
    switch (columns_ * rows_) {
    case 1:
        return applyFixed<1>(dc, ac, output, stride);
    case 2:
        return applyFixed<2>(dc, ac, output, stride);
    case 4:
        return applyFixed<4>(dc, ac, output, stride);
    case 8:
        return applyFixed<8>(dc, ac, output, stride);
    case 16:
        return applyFixed<16>(dc, ac, output, stride);
    case 32:
        return applyFixed<32>(dc, ac, output, stride);
    default:
        return applyFixed<64>(dc, ac, output, stride);
    }
}

namespace {

constexpr int fractionBits = 16;
constexpr int32_t half = int32_t(1) << (fractionBits - 1);

constexpr int32_t fixedPoint(double value)
{
    // Example: fixedPoint(1.402) is 1.402 * 65536 = 91881.47, rounded to 91881.
    return int32_t(value * (1 << fractionBits) + 0.5);
}

uint8_t clampedByte(int32_t value)
{
    return uint8_t(std::clamp(value, 0, 255));
}

} // namespace

YCbCrToBgra::YCbCrToBgra()
{
    for (int i = 0; i < 256; ++i) {
        const int32_t centred = i - 128;
        // Right shift floors, so adding half rounds to nearest: centred -128 gives (91881 * -128 +
        // 32768) >> 16 = -179, as 1.402 * -128 = -179.46 rounds.
        redFromCr_[size_t(i)] = (fixedPoint(1.40200) * centred + half) >> fractionBits;
        blueFromCb_[size_t(i)] = (fixedPoint(1.77200) * centred + half) >> fractionBits;
        // Green's terms stay unshifted and are summed in convertRow before one shift, so they are
        // rounded once; half sits only in greenFromCb_ so that it is added once.
        greenFromCr_[size_t(i)] = -fixedPoint(0.71414) * centred;
        greenFromCb_[size_t(i)] = -fixedPoint(0.34414) * centred + half;
    }
}

void YCbCrToBgra::convertRow(const uint8_t *luma, const uint8_t *blue, const uint8_t *red,
                             int width, uint8_t *output) const
{
    for (int x = 0; x < width; ++x) {
        const int32_t y = luma[x];
        const uint8_t cb = blue[x], cr = red[x];
        uint8_t *pixel = output + ptrdiff_t(x) * 4;
        pixel[0] = clampedByte(y + blueFromCb_[cb]);
        pixel[1] = clampedByte(y + ((greenFromCb_[cb] + greenFromCr_[cr]) >> fractionBits));
        pixel[2] = clampedByte(y + redFromCr_[cr]);
        // With alpha at 255 these pixels are already premultiplied.
        pixel[3] = 255;
    }
}

void grayToBgraRow(const uint8_t *gray, int width, uint8_t *output)
{
    for (int x = 0; x < width; ++x) {
        uint8_t *pixel = output + ptrdiff_t(x) * 4;
        pixel[0] = pixel[1] = pixel[2] = gray[x];
        pixel[3] = 255;
    }
}

} // namespace gfx
