// controls/picture: preview sizes and zoom steps.
#include "controls/picture/display_size.h"

#include <array>
#include <limits>

namespace {

// The steps must stay ascending, because nextZoomStep takes the first larger step forwards and the
// first smaller step backwards.
constexpr std::array<float, 15> zoomLadder = {0.05f, 0.07f, 0.1f, 0.15f, 0.2f, 0.3f, 0.5f, 0.7f,
                                              1.0f,  1.5f,  2.0f, 3.0f,  5.0f, 7.0f, 10.0f};

// Single-precision ratio, as the sizing compares them; a zero height reads as infinitely wide.
float ratio(int32_t width, int32_t height)
{
    // The sign follows the width. A zero work height makes the work ratio +infinity, so modes 0
    // and 1 then fit by height.
    if (height == 0)
        return width >= 0 ? std::numeric_limits<float>::infinity()
                          : -std::numeric_limits<float>::infinity();
    return float(width) / float(height);
}

} // namespace

std::optional<PictureDisplaySize> previewDisplaySize(int32_t mode, int32_t pictureWidth,
                                                     int32_t pictureHeight, int32_t workWidth,
                                                     int32_t workHeight, int32_t offset,
                                                     int32_t thumbnailHeight, float zoom)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return std::nullopt;
    const double w = pictureWidth;
    const double h = pictureHeight;
    const float pictureRatio = ratio(pictureWidth, pictureHeight);
    const double p = pictureRatio;
    PictureDisplaySize size;
    switch (mode) {
    case 0:
    case 1: {
        const double availableWidth = double(workWidth) - 2.0 * offset;
        const double availableHeight = double(workHeight) - 2.0 * offset;
        // With an 800x600 picture, a 500x400 area and offset 10, the available area is 480x380.
        // The ratio 1.333 >= 1.25, so the size is 478 x 358.
        if (mode == 0 && w <= availableWidth && h <= availableHeight) {
            size = {w, h, false};
        } else if (pictureRatio >= ratio(workWidth, workHeight)) {
            // The orientation test uses the whole work area, and the 2 comes off afterwards.
            size = {availableWidth - 2, availableWidth / p - 2, true};
        } else {
            size = {p * availableHeight - 2, availableHeight - 2, true};
        }
        break;
    }
    case 2:
        size = {w, h, true};
        break;
    case 3:
    case 4:
    case 5:
    case 6: {
        // Modes 3 to 6 scale by 2 to 5.
        const double factor = mode - 1;
        size = {w * factor, h * factor, true};
        break;
    }
    case 7:
    case 8:
    case 9:
    case 10: {
        constexpr double factors[] = {0.75, 0.5, 0.25, 0.1};
        const double factor = factors[mode - 7];
        size = {w * factor, h * factor, true};
        break;
    }
    case 11: {
        const double thumbnail = thumbnailHeight;
        // The test is in single precision. With thumbnail 100, a 400x100 picture (ratio 4) is
        // capped to 250 x 62.5.
        if (pictureRatio < 2.5f) {
            size = {thumbnail * p, thumbnail, true};
        } else {
            const double width = 2.5 * thumbnail;
            size = {width, width / p, true};
        }
        break;
    }
    case 12:
        size = {double(zoom) * w, double(zoom) * h, true};
        break;
    default:
        return std::nullopt;
    }
    return size;
}

// From 1.2, zooming in gives 1.5 and zooming out gives 1.0. From exactly 1.0, zooming out gives
// 0.7, because the comparisons are strict.
float nextZoomStep(float zoom, bool zoomIn)
{
    if (zoomIn) {
        for (const float step : zoomLadder) {
            if (step > zoom)
                return step;
        }
        // At or above 10, zooming in stays at 10.
        return zoomLadder.back();
    }
    if (zoom > zoomLadder.back())
        return zoomLadder.back();
    for (auto step = zoomLadder.rbegin(); step != zoomLadder.rend(); ++step) {
        if (*step < zoom)
            return *step;
    }
    // At or below 0.05, zooming out stays at 0.05.
    return zoomLadder.front();
}
