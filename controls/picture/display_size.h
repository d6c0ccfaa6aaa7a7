// controls/picture: the arithmetic of VxPict's preview sizes and zoom steps, free of widgets.
#pragma once

#include <cstdint>
#include <optional>

// The size a picture is shown at, in the picture container's pixels (fractions are kept; the
// display rounds them), and whether the shown picture stretches its picture to that size.
struct PictureDisplaySize
{
    double width = 0;
    double height = 0;
    bool stretch = true;
};

// What the preview mode makes of a picture of pictureWidth x pictureHeight pixels in a work area
// of workWidth x workHeight with the container inset by offset on every side. Empty for a mode
// outside 0-12 (the shown size then stays as it was) and for a picture without pixels.
std::optional<PictureDisplaySize> previewDisplaySize(int32_t mode, int32_t pictureWidth,
                                                     int32_t pictureHeight, int32_t workWidth,
                                                     int32_t workHeight, int32_t offset,
                                                     int32_t thumbnailHeight, float zoom);

// The next step of the zoom ladder 0.05 ... 10 from zoom: the smallest step above it when
// zooming in, the largest below it when zooming out, held at both ends.
float nextZoomStep(float zoom, bool zoomIn);
