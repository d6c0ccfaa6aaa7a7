// app: the pixel size an image is converted to, from the resize mode, the two requested values
// and their units. Pure arithmetic plus the one status line that reports the result.
#pragma once

#include <QString>

#include <cstdint>

class StatusSink;

// How the two requested values are applied (the mode combo's ItemData).
enum ResizeMode : int32_t {
    ResizeModeWidthAndHeight = 0, // both sides as given
    ResizeModeFixedHeight = 1,    // height as given, width keeps the proportions
    ResizeModeFixedWidth = 2,     // width as given, height keeps the proportions
    ResizeModeLongSide = 3,       // the width value is the length of the long side
    ResizeModeFitInRectangle = 4, // largest proportional size inside width x height
};

// Unit of a requested value (the unit combos' ItemData). Any value but 0 counts as percent.
enum SizeUnit : int32_t {
    SizeUnitPixels = 0,
    SizeUnitPercent = 1,
};

// Writes the target size into outW and outH (both 0 first), adds the line "Bildgröße : WxH"
// (kind 4, no tag) and returns whether a target size results: false for an unknown mode and when
// mode 4 finds no fitting size. Whole numbers are formed half to even; a quotient whose divisor
// is 0 is not formed and a side that cannot be represented (overflow, NaN) is not assigned, so
// the affected side keeps 0. Sides below 1 are left to the caller to refuse.
bool CalcTargetSize(double wd, double hg, int32_t wu, int32_t hu, int32_t typ, int32_t &outW,
                    int32_t &outH, double srcW, double srcH, StatusSink &sink);

// The largest target the conversion draws: each side 1..65535 and at most 2^28 pixels in all.
bool IsDrawableTargetSize(int32_t width, int32_t height);
