// platform/gfx: geometry, clipping and compositing around the resampler.
#include "platform/gfx/graphics.h"

#include "platform/gfx/startup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>

namespace gfx {

namespace {

// Destination pixels [first, end) whose centres lie inside [start, start + length).
void coveredRange(double start, double length, double offset, int limit, int *first, int *end)
{
    // A negative length gives the same span with its ends swapped, so a mirrored rectangle covers
    // the same pixels. Pixel i is covered when i + offset lies in [low, high). For example, start
    // 10.2, length 5 and offset 0.5 give ceil(9.7) = 10 and ceil(14.7) = 15, so pixels 10 to 14;
    // offset 0 gives 11 to 15. Both ends are then clamped to [0, limit].
    const double low = length < 0 ? start + length : start;
    const double high = length < 0 ? start : start + length;
    const double from = std::ceil(low - offset);
    const double to = std::ceil(high - offset);
    *first = int(std::clamp(from, 0.0, double(limit)));
    *end = int(std::clamp(to, 0.0, double(limit)));
}

// The sRGB transfer curve. Decoding a byte uses a 256-entry table; encoding is computed on each
// call.
struct GammaTables
{
    std::array<float, 256> toLinear{};
    GammaTables()
    {
        for (int i = 0; i < 256; ++i) {
            const double value = i / 255.0;
            toLinear[size_t(i)] =
                float(value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
        }
    }
    static uint8_t fromLinear(double linear)
    {
        linear = std::clamp(linear, 0.0, 1.0);
        const double value =
            linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
        // Because the input is clamped to [0, 1], the result always fits 0 to 255.
        return uint8_t(std::lround(value * 255.0));
    }
};

const GammaTables &gammaTables()
{
    // Built on first use; initialising a function-local static is thread-safe in C++11.
    static const GammaTables tables;
    return tables;
}

// Premultiplied source over target: each channel is source + target × (255 − alpha) / 255. The
// division by 255 is approximated by (p + (p >> 8)) >> 8, with 128 added to round. For target 200
// and alpha 128: p = 25528, 25528 >> 8 = 99, and (25528 + 99) >> 8 = 100, against an exact 99.6.
// Alpha 255 copies the source and alpha 0 leaves the target as it is. The min keeps a source
// colour above its alpha from wrapping.
void blendOver(const uint8_t *source, uint8_t *target, int pixels)
{
    for (int x = 0; x < pixels; ++x, source += 4, target += 4) {
        const unsigned alpha = source[3];
        if (alpha == 255) {
            std::memcpy(target, source, 4);
        } else if (alpha != 0) {
            const unsigned inverse = 255 - alpha;
            for (int channel = 0; channel < 4; ++channel) {
                const unsigned product = target[channel] * inverse + 128;
                const unsigned value = source[channel] + ((product + (product >> 8)) >> 8);
                target[channel] = uint8_t(std::min(value, 255u));
            }
        }
    }
}

// Source over with the colours mixed in linear light.
void blendOverLinear(const uint8_t *source, uint8_t *target, int pixels)
{
    const GammaTables &tables = gammaTables();
    for (int x = 0; x < pixels; ++x, source += 4, target += 4) {
        const unsigned sourceAlpha = source[3];
        if (sourceAlpha == 255) {
            std::memcpy(target, source, 4);
            continue;
        }
        if (sourceAlpha == 0)
            continue;
        // Here sourceAlpha is 1 to 254, so resultAlpha is above 0 and the division below is
        // defined.
        const double sa = sourceAlpha / 255.0, da = target[3] / 255.0;
        const double resultAlpha = sa + da * (1.0 - sa);
        uint8_t sourceStraight[3], targetStraight[3];
        // Both colours are unpremultiplied, decoded to linear light, weighted by their coverage,
        // and divided by the result alpha. The straight colour is then encoded again and
        // premultiplied by the result alpha.
        unpremultiplyPixel(source, &sourceStraight[0], &sourceStraight[1], &sourceStraight[2]);
        unpremultiplyPixel(target, &targetStraight[0], &targetStraight[1], &targetStraight[2]);
        for (int channel = 0; channel < 3; ++channel) {
            const double linear = tables.toLinear[sourceStraight[channel]] * sa +
                                  tables.toLinear[targetStraight[channel]] * da * (1.0 - sa);
            const uint8_t straight = GammaTables::fromLinear(linear / resultAlpha);
            target[channel] = uint8_t(std::lround(straight * resultAlpha));
        }
        target[3] = uint8_t(std::lround(resultAlpha * 255.0));
    }
}

} // namespace

FilterSpec filterFor(InterpolationMode mode)
{
    switch (mode) {
    case InterpolationMode::NearestNeighbor:
        return {FilterKind::Nearest, false};
    case InterpolationMode::Bicubic:
        return {FilterKind::Bicubic, false};
    case InterpolationMode::HighQualityBilinear:
        return {FilterKind::Bilinear, true};
    case InterpolationMode::HighQuality:
    case InterpolationMode::HighQualityBicubic:
        return {FilterKind::Bicubic, true};
    case InterpolationMode::Default:
    case InterpolationMode::LowQuality:
    case InterpolationMode::Bilinear:
        break;
    }
    // Default, LowQuality and Bilinear arrive here, since setInterpolationMode admits only 0 to 7.
    return {FilterKind::Bilinear, false};
}

bool prefersReducedSource(InterpolationMode mode)
{
    // True exactly for HighQualityBilinear, HighQuality and HighQualityBicubic.
    return filterFor(mode).widenWhenShrinking;
}

Status Graphics::create(PixelView target, std::unique_ptr<Graphics> *graphics)
{
    graphics->reset();
    if (!isStarted())
        return Status::NotInitialized;
    // Each row must hold four bytes per pixel; a negative stride is refused too.
    if (target.isNull() || target.stride < ptrdiff_t(target.width) * 4)
        return Status::InvalidParameter;
    // nothrow new turns an allocation failure into OutOfMemory instead of an exception.
    graphics->reset(new (std::nothrow) Graphics(target));
    return *graphics ? Status::Ok : Status::OutOfMemory;
}

Status Graphics::setInterpolationMode(int mode)
{
    // The accepted ranges match the enumerators' values, so the cast below always names one.
    if (mode < 0 || mode > 7)
        return Status::InvalidParameter;
    interpolation_ = InterpolationMode(mode);
    return Status::Ok;
}

Status Graphics::setSmoothingMode(int mode)
{
    // Smoothing concerns lines and shapes; for images it is only validated.
    if (mode < 0 || mode > 4)
        return Status::InvalidParameter;
    smoothing_ = SmoothingMode(mode);
    return Status::Ok;
}

Status Graphics::setPixelOffsetMode(int mode)
{
    if (mode < 0 || mode > 4)
        return Status::InvalidParameter;
    pixelOffset_ = PixelOffsetMode(mode);
    return Status::Ok;
}

Status Graphics::setCompositingQuality(int quality)
{
    if (quality < 0 || quality > 4)
        return Status::InvalidParameter;
    compositingQuality_ = CompositingQuality(quality);
    return Status::Ok;
}

Status Graphics::setCompositingMode(int mode)
{
    if (mode < 0 || mode > 1)
        return Status::InvalidParameter;
    compositingMode_ = CompositingMode(mode);
    return Status::Ok;
}

Status Graphics::drawImage(ConstPixelView source, float x, float y, float width, float height)
{
    if (!isStarted())
        return Status::NotInitialized;
    // Non-finite values are rejected because the ceil and clamp in coveredRange would give
    // meaningless pixel bounds.
    if (source.isNull() || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(width) ||
        !std::isfinite(height))
        return Status::InvalidParameter;
    if (width == 0 || height == 0)
        return Status::Ok;

    // HighQuality and Half shift the pixel sample point by half a pixel, and every other mode uses
    // none; see coveredRange for what this moves.
    const double offset =
        pixelOffset_ == PixelOffsetMode::HighQuality || pixelOffset_ == PixelOffsetMode::Half ? 0.5
                                                                                              : 0.0;
    int firstX = 0, endX = 0, firstY = 0, endY = 0;
    coveredRange(x, width, offset, target_.width, &firstX, &endX);
    coveredRange(y, height, offset, target_.height, &firstY, &endY);
    // A rectangle entirely outside the target returns Ok without resampling.
    if (firstX >= endX || firstY >= endY)
        return Status::Ok;

    const FilterSpec filter = filterFor(interpolation_);
    AxisWeights horizontal, vertical;
    // Weights are built only for the visible span firstX to endX and firstY to endY, so
    // clipped-away pixels cost nothing. A bad_alloc from them becomes OutOfMemory.
    try {
        horizontal =
            computeAxisWeights(source.width, x, width, firstX, endX - firstX, offset, filter);
        vertical =
            computeAxisWeights(source.height, y, height, firstY, endY - firstY, offset, filter);
    } catch (const std::bad_alloc &) {
        return Status::OutOfMemory;
    }

    // SourceCopy overwrites colour and alpha. GammaCorrected blends in linear light. Default,
    // HighSpeed, HighQuality and AssumeLinear all use the plain premultiplied blend.
    const bool copy = compositingMode_ == CompositingMode::SourceCopy;
    const bool linear = compositingQuality_ == CompositingQuality::GammaCorrected;
    const PixelView target = target_;
    const int pixels = endX - firstX;
    // The callback's row counts from firstY, and result holds endX − firstX pixels of four bytes
    // each. The status from resample is returned as it is.
    return resample(source, horizontal, vertical, [&](int row, const uint8_t *result) {
        uint8_t *out = target.row(firstY + row) + ptrdiff_t(firstX) * 4;
        if (copy)
            std::memcpy(out, result, size_t(pixels) * 4);
        else if (linear)
            blendOverLinear(result, out, pixels);
        else
            blendOver(result, out, pixels);
    });
}

} // namespace gfx
