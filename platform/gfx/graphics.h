// platform/gfx: drawing an image resized into pixels that someone else owns (a surface's
// store), under the five quality settings a graphics object keeps.
#pragma once

#include "platform/gfx/image.h"
#include "platform/gfx/resampler.h"
#include "platform/gfx/status.h"

#include <memory>

namespace gfx {

enum class InterpolationMode {
    Default = 0,
    LowQuality = 1,
    HighQuality = 2,
    Bilinear = 3,
    Bicubic = 4,
    NearestNeighbor = 5,
    HighQualityBilinear = 6,
    HighQualityBicubic = 7,
};
enum class SmoothingMode { Default = 0, HighSpeed = 1, HighQuality = 2, None = 3, AntiAlias = 4 };
enum class PixelOffsetMode { Default = 0, HighSpeed = 1, HighQuality = 2, None = 3, Half = 4 };
enum class CompositingQuality {
    Default = 0,
    HighSpeed = 1,
    HighQuality = 2,
    GammaCorrected = 3,
    AssumeLinear = 4,
};
enum class CompositingMode { SourceOver = 0, SourceCopy = 1 };

// The filter an interpolation mode stands for. Nearest neighbour samples; Default, LowQuality
// and Bilinear are a plain tent and Bicubic a plain cubic (both alias when shrinking, as these
// modes are defined); the high-quality modes widen their kernel by the shrink factor.
FilterSpec filterFor(InterpolationMode mode);

// Whether the mode looks at every source pixel when shrinking, so that a decoder may hand over
// a reduced image that is still at least the drawn size.
bool prefersReducedSource(InterpolationMode mode);

class Graphics
{
public:
    // NotInitialized before start-up, InvalidParameter for no pixels.
    static Status create(PixelView target, std::unique_ptr<Graphics> *graphics);

    // Each returns InvalidParameter for a value outside its enumeration and keeps the old one.
    Status setInterpolationMode(int mode);
    Status setSmoothingMode(int mode);
    Status setPixelOffsetMode(int mode);
    Status setCompositingQuality(int quality);
    Status setCompositingMode(int mode);

    InterpolationMode interpolationMode() const { return interpolation_; }
    PixelOffsetMode pixelOffsetMode() const { return pixelOffset_; }

    // Draws the whole source into the rectangle (x, y, width, height) of the target, clipped to
    // the target. A negative width or height mirrors; zero draws nothing.
    Status drawImage(ConstPixelView source, float x, float y, float width, float height);

private:
    explicit Graphics(PixelView target)
        : target_(target)
    {}

    PixelView target_;
    InterpolationMode interpolation_ = InterpolationMode::Default;
    SmoothingMode smoothing_ = SmoothingMode::Default;
    PixelOffsetMode pixelOffset_ = PixelOffsetMode::Default;
    CompositingQuality compositingQuality_ = CompositingQuality::Default;
    CompositingMode compositingMode_ = CompositingMode::SourceOver;
};

} // namespace gfx
