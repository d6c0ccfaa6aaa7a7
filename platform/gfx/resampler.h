// platform/gfx: separable resampling with precomputed fixed-point weights.
//
// Coordinates: a destination pixel j is sampled at the source position
//     (j + offset - start) * sourceLength / length - offset
// in source pixel indices, where offset is 0.5 when pixel centres lie at +0.5 and 0 otherwise.
// Source positions outside the image take the edge pixel (edges clamp).
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/status.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace gfx {

enum class FilterKind { Nearest, Bilinear, Bicubic };

struct FilterSpec
{
    FilterKind kind = FilterKind::Bilinear;
    // Widen the kernel by the shrink factor, so every source pixel contributes (no aliasing).
    bool widenWhenShrinking = false;
};

// Weights of one axis, for the destination pixels first .. first + count - 1.
struct AxisWeights
{
    static constexpr int precisionBits = 14;
    static constexpr int one = 1 << precisionBits;

    int first = 0;
    std::vector<int32_t> tapStart;  // first source index per destination pixel
    std::vector<int32_t> tapCount;  // number of taps per destination pixel
    std::vector<int32_t> tapOffset; // index of the first weight in weights
    std::vector<int16_t> weights;   // each pixel's weights sum to exactly `one`

    int count() const { return int(tapStart.size()); }
};

// start and length describe where the whole source lands on the destination axis; a negative
// length mirrors. Throws std::bad_alloc only.
AxisWeights computeAxisWeights(int sourceLength, double start, double length, int first, int count,
                               double pixelOffset, FilterSpec filter);

// Resamples the source into a block of horizontal.count() x vertical.count() premultiplied
// pixels and hands each finished row to emit(rowIndex, pixels) (rowIndex counts from
// vertical.first). Rows are produced on several threads at once; emit must only touch its row.
// OutOfMemory when the working buffers cannot be had.
Status resample(ConstPixelView source, const AxisWeights &horizontal, const AxisWeights &vertical,
                const std::function<void(int row, const uint8_t *pixels)> &emit);

} // namespace gfx
