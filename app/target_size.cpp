#include "app/target_size.h"

#include "app/status_sink.h"
#include "platform/base/number.h"

#include <cmath>

namespace {

// The requested value in pixels: as given, or as a percentage of the source side.
double pixelValue(double value, int32_t unit, double sourceSide)
{
    return unit == SizeUnitPixels ? value : sourceSide * value / 100.0;
}

// Assigns the value rounded half to even; a value that has no int32 form leaves target alone.
void assignRounded(int32_t &target, double value)
{
    if (const auto rounded = base::toInt32(value))
        target = *rounded;
}

// Forms dividend / divisor into result, unless the divisor is 0: then result keeps its value.
void assignQuotient(double &result, double dividend, double divisor)
{
    if (divisor != 0.0)
        result = dividend / divisor;
}

// A rounded side divided by a ratio, rounded again; not formed for a ratio of 0.
void assignSideFromRatio(int32_t &target, int32_t side, double ratio)
{
    if (ratio != 0.0)
        assignRounded(target, side / ratio);
}

// Mode 4. The candidate sides are compared with the rounded limits, so that a percentage whose
// limit is a half (511.5 for 1023 px at 50 %) still admits the side that rounding produces.
bool fitInRectangle(double wd, double hg, int32_t wu, int32_t hu, double srcW, double srcH,
                    int32_t &outW, int32_t &outH)
{
    const double limitWidth = base::roundHalfEven(pixelValue(wd, wu, srcW));
    const double limitHeight = base::roundHalfEven(pixelValue(hg, hu, srcH));

    int32_t width1 = 0;
    int32_t height1 = 0;
    double landscapeRatio = 0.0;
    assignRounded(width1, pixelValue(wd, wu, srcW));
    assignQuotient(landscapeRatio, srcW, srcH);
    assignSideFromRatio(height1, width1, landscapeRatio);
    if (height1 <= limitHeight) {
        outW = width1;
        outH = height1;
        return true;
    }

    int32_t width2 = 0;
    int32_t height2 = 0;
    double portraitRatio = 0.0;
    assignRounded(height2, pixelValue(hg, hu, srcH));
    assignQuotient(portraitRatio, srcH, srcW);
    assignSideFromRatio(width2, height2, portraitRatio);
    if (width2 <= limitWidth) {
        outW = width2;
        outH = height2;
        return true;
    }
    return false;
}

} // namespace

bool CalcTargetSize(double wd, double hg, int32_t wu, int32_t hu, int32_t typ, int32_t &outW,
                    int32_t &outH, double srcW, double srcH, StatusSink &sink)
{
    outW = 0;
    outH = 0;
    bool result = false;
    double ratio = 0.0;

    switch (typ) {
    case ResizeModeWidthAndHeight:
        assignRounded(outW, pixelValue(wd, wu, srcW));
        assignRounded(outH, pixelValue(hg, hu, srcH));
        result = true;
        break;
    case ResizeModeFixedHeight: {
        int32_t height = 0;
        assignRounded(height, pixelValue(hg, hu, srcH));
        assignQuotient(ratio, srcW, srcH);
        assignRounded(outW, ratio * height);
        outH = height;
        result = true;
        break;
    }
    case ResizeModeFixedWidth: {
        int32_t width = 0;
        assignRounded(width, pixelValue(wd, wu, srcW));
        assignQuotient(ratio, srcW, srcH);
        assignSideFromRatio(outH, width, ratio);
        outW = width;
        result = true;
        break;
    }
    case ResizeModeLongSide:
        if (srcW > srcH) {
            int32_t width = 0;
            assignRounded(width, pixelValue(wd, wu, srcW));
            assignQuotient(ratio, srcW, srcH);
            assignSideFromRatio(outH, width, ratio);
            outW = width;
        } else {
            // Portrait and square: the width field still holds the long side's length.
            int32_t height = 0;
            assignRounded(height, pixelValue(wd, wu, srcH));
            assignQuotient(ratio, srcH, srcW);
            assignSideFromRatio(outW, height, ratio);
            outH = height;
        }
        result = true;
        break;
    case ResizeModeFitInRectangle:
        result = fitInRectangle(wd, hg, wu, hu, srcW, srcH, outW, outH);
        break;
    default:
        break;
    }

    sink.AddStatusLine(QStringLiteral("Bildgröße : %1x%2").arg(outW).arg(outH), StatusKindInfo,
                       QString());
    return result;
}

bool IsDrawableTargetSize(int32_t width, int32_t height)
{
    constexpr int32_t maximumSide = 65535;
    constexpr int64_t maximumPixels = int64_t(1) << 28;
    if (width < 1 || height < 1 || width > maximumSide || height > maximumSide)
        return false;
    return int64_t(width) * height <= maximumPixels;
}
