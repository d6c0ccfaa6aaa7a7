// controls/frame: the 21 border styles (BorderStyleIndex 0-20): their names for the style list,
// their eight-letter patterns for elements 1-8, the ring distance the painter returns and where
// their colours come from.
//
// Pattern letters: "." hides the element; W lighter, L light, G shadow, B dark shadow; X the
// caller's X colour.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

constexpr int32_t BorderStyleCount = 21;

// The ring distance a style reports to its caller.
enum class BorderRingDistance {
    Caller, // the caller's ringDist (and the style obeys the caller's ring switches)
    Zero,
    One,
};

enum class BorderColorSource {
    BaseShades,     // shades of the caller's base colour
    SystemColors,   // the four system 3D colours, whatever the base
    BaseShadesAndX, // shades, and X in the caller's X colour
};

struct BorderStyleDefinition
{
    const char16_t *name;
    const char *pattern;
    BorderRingDistance ringDistance;
    BorderColorSource colorSource;
};

// The style's row, or empty for a value outside 0-20 (no style).
std::optional<BorderStyleDefinition> borderStyleDefinition(int32_t style);
